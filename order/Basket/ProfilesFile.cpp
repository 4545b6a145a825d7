/*
 * Reads and writes the user's profiles as a text of Lisp data and keeps the interpreter's
 * variables STORED-PROFILES and CURRENT-PROFILE, the state the functions here share. LoadProfiles
 * defines both at start-up from what ReadProfilesFile parses; the entries stay packed, their texts
 * just as read. StoreProfile changes only the list in memory, and WriteProfilesFile turns that
 * list into the file, packing what is still unpacked. Interpreter errors while loading end in
 * SetBrokenFileAside and a report, so that the program starts with an empty list.
 */
#include "Basket/ProfilesFile.h"

#include "Articles/Paths.h"
#include "Basket/Base64Array.h"
#include "Basket/BasketProgram.h"
#include "Basket/FailureDetail.h"
#include "Basket/ProfileSeal.h"
#include "Basket/ProfileStoreKey.h"
#include "Basket/UserProfile.h"

#include "Interpreter/Core/Builtins.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Format.h"
#include "Interpreter/Core/Heap.h"
#include "Interpreter/Core/List.h"
#include "Interpreter/Core/Stream.h"
#include "Interpreter/Syntax/Printer.h"
#include "Interpreter/Text/Text.h"

#include "PWOrder/Crypto.h"
#include "Support/FileReplacement.h"

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include <wx/filefn.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/wfstream.h>

namespace {

using Expr::Object;

// In capitals, because the reader compares it with the upper-cased name of the first symbol.
constexpr const char* kMagic = "PLATEWRIGHT-ORDER-PROFILES-FILE-1";
constexpr int kPrivate = 0600;

// The cast is unchecked: the caller must have tested the object with IsString or EntryElements.
wxString TextOf(Object* o)
{
    return Expr::ToWxString(static_cast<Expr::StringObject*>(o)->text);
}

bool IsString(Object* o)
{
    return o != nullptr && Expr::Is(o, Expr::kStringType);
}

wxString ProfilesPath(Expr::Context& context, const wxString& path)
{
    return path.empty() ? UserFilePath(context, "profiles") : path;
}

// The entry's elements when it is a list of four strings and a symbol; rest
// becomes what follows them.
bool EntryElements(Object* entry, Object* (&elements)[5], Object*& rest)
{
    // Walks the list cell by cell, so a shorter list or a datum that is no list fails at the cell
    // test. For ("A" "k" "i" "x" t 2 65536) rest ends as (2 65536); for an entry that stops at the
    // mark it is the empty end of the list.
    Object* cell = entry;
    for (int i = 0; i < 5; ++i) {
        if (!Expr::IsCons(cell))
            return false;
        elements[i] = Expr::Car(cell);
        if (i < 4 ? !IsString(elements[i]) : !Expr::Is(elements[i], Expr::kSymbolType))
            return false;
        cell = Expr::Cdr(cell);
    }
    rest = cell;
    return true;
}

bool IsInteger(Object* o)
{
    return o != nullptr && Expr::Is(o, Expr::kIntegerType);
}

// The password texts of a read entry into the profile: the sealed form when
// the elements after the fifth begin with its number and the work factor,
// else the Blowfish form when there is a key text. False when they do not
// fit the form.
bool ReadPasswordTexts(UserProfile& profile, Object* rest)
{
    // Null when nothing follows the mark; IsInteger takes null for no integer, so such entries
    // fall through to the older forms.
    Object* form = Expr::IsCons(rest) ? Expr::Car(rest) : nullptr;
    if (IsInteger(form)) {
        Object* factor = Expr::IsCons(Expr::Cdr(rest)) ? Expr::Car(Expr::Cdr(rest)) : nullptr;
        ProfileNonce nonce{};
        // The order matters: factor is cast only after IsInteger has accepted it. The salt is
        // decoded into the profile, while the nonce is decoded only to check its length, since
        // ivstring keeps its text.
        if (static_cast<Expr::Integer*>(form)->value != UserProfile::kSealedForm || !IsInteger(factor) ||
            !IsProfileWorkFactor(static_cast<Expr::Integer*>(factor)->value) ||
            !Base64ToArray(profile.keystring, profile.salt) || !Base64ToArray(profile.ivstring, nonce))
            return false;
        // Narrowing loses nothing, as IsProfileWorkFactor has already bounded the value.
        profile.workFactor = static_cast<std::uint32_t>(static_cast<Expr::Integer*>(factor)->value);
        profile.passwordForm = UserProfile::kSealedForm;
        profile.has_key = true;
        // No password is known while the file is read, so the profile has a key but its contents
        // stay sealed.
        profile.key_decrypted = false;
        return true;
    }
    if (!profile.keystring.empty()) {
        profile.passwordForm = UserProfile::kBlowfishForm;
        profile.has_key = true;
        profile.key_decrypted = false;
        if (!Base64ToArray(profile.keystring, profile.key) || !Base64ToArray(profile.ivstring, profile.iv))
            return false;
        // The key text holds the enciphered key, so for now both fields carry the same enciphered
        // bytes.
        profile.key_enc = profile.key;
    } else if (!profile.ivstring.empty() && !Base64ToArray(profile.ivstring, profile.iv)) {
        // Without a key only an IV of 8 bytes marks a text enciphered
        // under the credential store's key; earlier versions read past
        // any other.
        profile.ivstring.clear();
    }
    return true;
}

// Copies the file to its new name, private, and then removes it.
void CopyThenRemove(const wxString& from, const wxString& to)
{
    wxFFileInputStream in(from);
    if (!in.IsOk())
        return;
    const Halvorn::FileReplacement copied = Halvorn::ReplaceFileContents(
        to,
        [&in](wxOutputStream& out) {
            char chunk[1024];
            while (!in.Eof()) {
                in.Read(chunk, sizeof chunk);
                const size_t count = in.LastRead();
                // A read that meets the end of the file may deliver nothing; there is then no
                // chunk to write.
                if (count == 0)
                    break;
                out.Write(chunk, count);
            }
        },
        kPrivate);
    // When the replacement failed the source stays, and SetBrokenFileAside, finding it still
    // there, returns an empty path.
    if (copied == Halvorn::FileReplacement::Replaced)
        wxRemoveFile(from);
}

// Sets the unreadable file aside as "profiles.broken" ("profiles.broken-2",
// "-3", ... where that is taken: no copy set aside earlier is lost), for
// the user alone, so that the next start does not meet it again. The file
// is renamed in one step; only where the two names lie on different file
// systems is it copied and then removed. The new path; empty when the file
// stays where it is.
wxString SetBrokenFileAside(const wxString& from)
{
    // Silences wxWidgets' own messages in this scope; LoadProfiles reports the outcome in one
    // message of its own.
    wxLogNull quiet;
    const std::filesystem::path fromPath(from.fn_str().data());
    std::error_code error;
    // With no regular file under the name there is nothing to move, and a directory or device of
    // that name is left alone.
    if (!std::filesystem::is_regular_file(fromPath, error))
        return wxString();
    std::filesystem::permissions(fromPath, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 error);
    for (int k = 1; k < 1000; ++k) {
        const wxString to = from + ".broken" + (k == 1 ? wxString() : wxString::Format("-%d", k));
        const std::filesystem::path toPath(to.fn_str().data());
        // symlink_status does not follow links, so a link that leads nowhere counts as taken as
        // well; a test that followed it would call the name free, and the rename would replace the
        // link. A name whose state cannot be determined is skipped too.
        if (std::filesystem::symlink_status(toPath, error).type() != std::filesystem::file_type::not_found)
            continue;
        error.clear();
        std::filesystem::rename(fromPath, toPath, error);
        if (error == std::errc::cross_device_link)
            CopyThenRemove(from, to);
        // Whether the old name is gone decides the result, which covers the rename, the copy and
        // the failure of either. Only the first free name is tried.
        return std::filesystem::exists(fromPath, error) ? wxString() : to;
    }
    return wxString();
}

void ReportLoadFailure(const Expr::Context& context, const wxString& path, const wxString& aside,
                       const wxString& message)
{
    const wxString title = _("Profilfehler");
    // The literal with an umlaut passes through FromUTF8, because a plain narrow literal would be
    // converted by the encoding of the current locale; the other texts are plain ASCII.
    const wxString text =
        wxString::Format(
            wxGetTranslation(wxString::FromUTF8("Konnte Profildaten nicht laden: Die Datei \"%s\" ist beschädigt.")),
            path) +
        "\n" + FailureDetail(message) + "\n" +
        (aside.empty() ? wxString(_("Sie bleibt, wo sie ist; das Programm arbeitet ohne die gespeicherten Profile "
                                    "weiter."))
                       : wxString::Format(_("Sie wurde als \"%s\" beiseitegelegt; das Programm arbeitet ohne die "
                                            "gespeicherten Profile weiter."),
                                          aside));
    // Both the program and its reporter may be missing, as in an interpreter without a basket
    // program; the message box then stands in.
    const BasketProgram* program = BasketProgramOf(context);
    if (program != nullptr && program->profileLoadReporter)
        program->profileLoadReporter(title, text);
    else
        wxMessageBox(text, title, wxOK | wxICON_WARNING, nullptr);
}

// A profile stored in the open form of earlier versions is enciphered under
// the store's key; one whose stored text does not read stays as it is.
void Encipher(Expr::Context& context, UserProfile& profile)
{
    // The work is done on a copy: unpacking fills in the profile's contents and may throw midway,
    // while the stored profile is to stay packed. Only the init text and the IV in its two shapes
    // are taken over, after Pack has succeeded, so the three always belong together.
    UserProfile copy = profile;
    try {
        if (copy.Unpack(context, wxString())) {
            copy.Pack(context);
            profile.initstring = copy.initstring;
            profile.ivstring = copy.ivstring;
            profile.iv = copy.iv;
        }
    } catch (const Expr::Exn&) {
        // Left in the form it was read in.
    }
}

UserProfile* CurrentProfile(Expr::Context& context)
{
    // Null when the variable holds no profile; WriteProfilesFile then marks no entry.
    return AsUserProfile(context.FindValue(u"CURRENT-PROFILE"));
}

Object* AddProfileBuiltin(Expr::Context& context)
{
    // The argument is bound under the upper-cased name from the parameter list "(n)" given at
    // registration; the two must agree.
    Object* name = context.GetVar(u"N");
    if (!IsString(name))
        throw Expr::EvalError(u"ADD-PROFILE expects a string as argument.");
    UserProfile* profile = NewUserProfile(context, TextOf(name));
    StoreProfile(context, *profile);
    // StoreProfile puts a copy into the list, so the object returned is not the stored one: later
    // changes to it reach the list only through another StoreProfile.
    return profile;
}

Object* NotAvailable(Expr::Context&)
{
    throw Expr::EvalError(u"Not available in release version.");
}

} // namespace

// As an Expr::Exn it is caught together with the reader's and the stream's errors by the one
// handler in LoadProfiles.
ProfileError::ProfileError(const wxString& message) : Expr::Exn(Expr::ToUtf16(message))
{
}

Expr::Object* ReadProfilesFile(Expr::Context& context, int& current, const wxString& path)
{
    const wxString file = ProfilesPath(context, path);
    // Set before anything can throw, so the caller's variable is defined on failure as well.
    current = 0;
    // The exception below tells of a file that does not open; without this, wxWidgets would log it
    // a second time.
    wxLogNull quiet;
    wxFFileInputStream in(file);
    if (!in.IsOk()) {
        throw Expr::StreamError(Expr::FormatToString(u"Couldn't create input stream for reading profiles from file %s.",
                                                     {Expr::NewString(Expr::ToUtf16(file))}));
    }
    Expr::Stream stream(in, false, wxConvUTF8);
    Object* first = context.Read(stream);
    // A file without any datum is an empty list and no error; the symbol is demanded only where
    // there is something to read.
    if (first == context.EofObject())
        return Expr::NIL;
    // The type test must precede the cast, since the first datum may be a number, a string or a
    // list.
    if (!Expr::Is(first, Expr::kSymbolType) ||
        Expr::ToWxString(static_cast<Expr::Symbol*>(first)->name).Upper() != kMagic)
        throw ProfileError(_("Datei ist keine Profildatei."));

    Expr::ListBuilder profiles;
    int count = 0;
    for (Object* entry = context.Read(stream); entry != context.EofObject(); entry = context.Read(stream)) {
        ++count;
        Object* elements[5];
        Object* rest = nullptr;
        if (!EntryElements(entry, elements, rest))
            throw ProfileError(_("Defekte Profildatei (ist kein Profileintrag)."));
        const wxString name = TextOf(elements[0]);
        // Positions count from 1, which leaves 0 free for "none". With several marks the last one
        // wins: t on entries 1 and 3 gives 3.
        if (Expr::ToWxString(static_cast<Expr::Symbol*>(elements[4])->name).Upper() == "T")
            current = count;
        UserProfile* profile = NewUserProfile(context, name);
        const wxString broken = wxString::Format(_("Defekte Profildatei (beim Lesen von Profil %s)."), name);
        profile->keystring = TextOf(elements[1]);
        profile->ivstring = TextOf(elements[2]);
        profile->initstring = TextOf(elements[3]);
        // An empty init text has to be refused here, because WriteProfilesFile takes it as the
        // sign of a profile not yet packed and would pack over the key and IV texts just read.
        if (!ReadPasswordTexts(*profile, rest) || profile->initstring.empty())
            throw ProfileError(broken);
        profiles.Add(profile);
    }
    return profiles.List();
}

int LoadProfiles(Expr::Context& context)
{
    Object* list = Expr::NIL;
    int current = 0;
    const wxString path = UserFilePath(context, "profiles");
    // A run that ended while it wrote the file may have left its new
    // contents beside it, never taken over.
    Halvorn::RemoveLeftoverTemporaries(ProfilesPath(context, path));
    try {
        list = ReadProfilesFile(context, current, path);
    } catch (const Expr::Exn& error) {
        // The file is moved before the report, so that the message can name its new place.
        const wxString aside = SetBrokenFileAside(path);
        ReportLoadFailure(context, path, aside, Expr::ToWxString(error.Message()));
        list = Expr::NIL;
        // Reading may have set the position before it failed: with the mark on entry 1 and a
        // defect in entry 2 it would be 1, pointing into a list that is now empty.
        current = 0;
    }
    context.DefineVariable(u"STORED-PROFILES", list, 1);
    // The marked profile is not made current here; only its position goes back to the caller.
    context.DefineVariable(u"CURRENT-PROFILE", NewUserProfile(context, wxString()), 1);
    return current;
}

bool WriteProfilesFile(Expr::Context& context, const wxString& path)
{
    const UserProfile* current = CurrentProfile(context);
    // The last of these lines repeats kMagic and must stay equal to it, or ReadProfilesFile
    // refuses the file; the lines before it are comments to the reader.
    std::u16string text = u"; This file contains your front panel order program user profiles,\n"
                          u"; possibly encrypted. No user-servicable parts inside --\n"
                          u"; don't edit or otherwise change this file manually.\n"
                          u"PLATEWRIGHT-ORDER-PROFILES-FILE-1\n";
    for (Object* cell = context.FindValue(u"STORED-PROFILES"); Expr::IsCons(cell); cell = Expr::Cdr(cell)) {
        UserProfile* profile = AsUserProfile(Expr::Car(cell));
        if (profile == nullptr)
            continue;
        // Three states: an empty init text means not yet packed; an init text with neither key nor
        // IV text is the open form, which is enciphered now if possible; anything else is written
        // as it stands. The store is asked last, so it is not bothered when no entry is in the
        // open form.
        if (profile->initstring.empty())
            profile->Pack(context);
        else if (!profile->has_key && profile->ivstring.empty() && ProfileStoreKey(context))
            Encipher(context, *profile);
        text += u"(";
        // The name is free text and goes through the interpreter's printer, which escapes quotes
        // and backslashes in it. The other three texts are Base64, without such characters, and
        // are simply put between quotes.
        text += Expr::WriteToString(Expr::NewString(Expr::ToUtf16(profile->profileName)))->text;
        for (const wxString* stored : {&profile->keystring, &profile->ivstring, &profile->initstring})
            text += u" \"" + Expr::ToUtf16(*stored) + u"\"";
        // Compared by name and not by object, because the current profile need not be the object
        // in the list.
        text += current != nullptr && current->profileName == profile->profileName ? u" t" : u" nil";
        // The form number and the work factor, such as " 2 65536", are what ReadPasswordTexts
        // recognises the sealed form by. A Blowfish entry must end at its mark, or it would be
        // read as the wrong form.
        if (profile->has_key && profile->passwordForm == UserProfile::kSealedForm)
            text += Expr::ToUtf16(wxString::Format(" %d %u", UserProfile::kSealedForm, profile->workFactor));
        text += u")\n";
    }
    // The whole text exists in memory before the file is touched, so an error thrown while packing
    // leaves the old file as it was.
    const std::string bytes = Expr::ToUtf8(text);
    const wxString file = ProfilesPath(context, path);
    const Halvorn::FileReplacement result = Halvorn::ReplaceFileContents(
        file, [&bytes](wxOutputStream& out) { out.Write(bytes.data(), bytes.size()); }, kPrivate);
    if (result != Halvorn::FileReplacement::Replaced) {
        wxLogError(wxGetTranslation(L"Die Profildatei \"%s\" konnte nicht geschrieben werden; sie behält ihren "
                                    L"bisherigen Inhalt."),
                   file);
        return false;
    }
    return true;
}

int StoreProfile(Expr::Context& context, UserProfile& profile)
{
    // Cleared before the copying below, so that the stored entry is clean too.
    profile.dirty = false;
    profile.Pack(context);
    Object* stored = context.FindValue(u"STORED-PROFILES");
    int index = 0;
    for (Object* cell = stored; Expr::IsCons(cell); cell = Expr::Cdr(cell), ++index) {
        UserProfile* entry = AsUserProfile(Expr::Car(cell));
        if (entry != nullptr && entry->profileName == profile.profileName) {
            // The caller may pass the list's own entry, which needs no copying. Otherwise the
            // contents are assigned into the existing object, so that the list and whoever else
            // refers to that entry see the new state.
            if (entry != &profile)
                *entry = profile;
            return index;
        }
    }
    // The list gets an object of its own, so further editing of the caller's profile does not
    // change what is stored.
    Object* copy = Expr::New<UserProfile>(profile);
    context.SetGlobalValue(context.Intern(u"STORED-PROFILES"),
                           Expr::NewCons(copy, stored != nullptr ? stored : Expr::NIL));
    context.SetGlobalValue(context.Intern(u"CURRENT-PROFILE"), NewUserProfile(context, wxString()));
    return 0;
}

wxString NewProfileName(Expr::Context& context)
{
    std::set<wxString> taken;
    for (Object* cell = context.FindValue(u"STORED-PROFILES"); Expr::IsCons(cell); cell = Expr::Cdr(cell)) {
        if (const UserProfile* profile = AsUserProfile(Expr::Car(cell)))
            taken.insert(profile->profileName);
    }
    const wxString stem = _("Profil");
    wxString name;
    // Gaps are filled: with "Profil 1" and "Profil 3" stored the result is "Profil 2". The bound
    // ends the search, so the last name tried may be one already taken.
    for (int n = 1; n <= 1000; ++n) {
        name = wxString::Format("%s %d", stem, n);
        if (taken.count(name) == 0)
            return name;
    }
    return name;
}

// Prints only the names of differing fields, not their values, so no password or bank data reaches
// the output. A field added to UserProfile has to be entered here by hand, or its differences go
// unnoticed.
void diff_profiles(const UserProfile& a, const UserProfile& b)
{
    auto field = [](bool differs, const std::string& name, const char* note = "") {
        if (differs)
            std::printf("diff_profiles(): %s differs%s\n", name.c_str(), note);
    };
    auto address = [&field](const ProfileAddress& x, const ProfileAddress& y, const char* prefix) {
        // Compares through the member pointers in kFields, with kFieldNames giving the name at the
        // same index; the bound must match the length of both tables.
        for (std::size_t i = 0; i < 15; ++i)
            field(x.*ProfileAddress::kFields[i] != y.*ProfileAddress::kFields[i],
                  std::string(prefix) + ProfileAddress::kFieldNames[i]);
    };
    field(a.profileName != b.profileName, "profileName");
    field(a.has_key != b.has_key, "has_key");
    if (a.has_key) {
        field(a.key != b.key, "key", " (binary comp)");
        field(a.key_enc != b.key_enc, "key_enc", " (binary comp)");
        field(a.iv != b.iv, "iv", " (binary comp)");
        field(a.salt != b.salt, "salt", " (binary comp)");
        field(a.workFactor != b.workFactor, "workFactor");
        field(a.sealKey != b.sealKey, "sealKey", " (binary comp)");
        field(a.passwordForm != b.passwordForm, "passwordForm");
    }
    field(a.key_decrypted != b.key_decrypted, "key_decrypted");
    field(a.dirty != b.dirty, "dirty");
    field(a.initstring != b.initstring, "initstring");
    field(a.keystring != b.keystring, "keystring");
    field(a.ivstring != b.ivstring, "ivstring");
    address(a.shippingAddr, b.shippingAddr, "shippingAddr.");
    address(a.billingAddr, b.billingAddr, "billingAddr.");
    address(a.techAddr, b.techAddr, "techAddr.");
    field(a.shippingUseBillingAddr != b.shippingUseBillingAddr, "shippingUseBillingAddr");
    field(a.techUseShippingAddr != b.techUseShippingAddr, "techUseShippingAddr");
    field(a.shippingMethod != b.shippingMethod, "shippingMethod");
    field(a.shippingCustId != b.shippingCustId, "shippingCustId");
    field(a.shippingCustIdEnabled != b.shippingCustIdEnabled, "shippingCustIdEnabled");
    field(a.paymentType != b.paymentType, "paymentType");
    field(a.CC_issuer != b.CC_issuer, "CC_issuer");
    field(a.CC_holder != b.CC_holder, "CC_holder");
    field(a.CC_cardNo != b.CC_cardNo, "CC_cardNo");
    field(a.CC_ccv != b.CC_ccv, "CC_ccv");
    field(a.CC_validityMonth != b.CC_validityMonth, "CC_validityMonth");
    field(a.CC_validityYear != b.CC_validityYear, "CC_validityYear");
    field(a.CC_useBillingAddr != b.CC_useBillingAddr, "CC_useBillingAddr");
    address(a.CC_Addr, b.CC_Addr, "CC_Addr.");
    field(a.DD_institute != b.DD_institute, "DD_institute");
    field(a.DD_holder != b.DD_holder, "DD_holder");
    field(a.DD_accountNo != b.DD_accountNo, "DD_accountNo");
    field(a.DD_bankCode != b.DD_bankCode, "DD_bankCode");
    field(a.DD_useBicIbanInstead != b.DD_useBicIbanInstead, "DD_useBicIbanInstead");
    field(a.DD_bic != b.DD_bic, "DD_bic");
    field(a.DD_iban != b.DD_iban, "DD_iban");
    // Standard output is buffered when it goes to a file or pipe; flushing brings the lines out at
    // once.
    std::fflush(stdout);
}

void RegisterProfilesFileBuiltins(Expr::BuiltinTable& table)
{
    table.AddNative(u"ADD-PROFILE", u"(n)", AddProfileBuiltin);
    // These three stay defined, so that Lisp code calling them gets a clear error and not that of
    // an undefined function.
    table.AddNative(u"LOAD-RSA-KEYS", u"(pubkfnam privkfnam)", NotAvailable);
    table.AddNative(u"MAKE-CIPHER-BF", u"(&rest r)", NotAvailable);
    table.AddNative(u"MAKE-CIPHER-RSA", u"(pubkfname privkfname)", NotAvailable);
}
