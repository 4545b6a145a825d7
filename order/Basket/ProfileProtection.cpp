/*
 * Converts a user profile between its fields and the packed texts initstring, keystring and
 * ivstring. Pack prints the fields as an init expression and stores it sealed under the password's
 * key, enciphered under the store's key, or as plain base64 without the bank details. Unpack tells
 * these apart by has_key, passwordForm and ivstring and fills the fields from the expression.
 * SetPassword, or Unpack with the right password, provides the seal key that Pack later uses and
 * wipes.
 */
#include "Basket/ProfileProtection.h"

#include "Basket/Base64Array.h"
#include "Basket/BasketProgram.h"
#include "Basket/ProfileSeal.h"
#include "Basket/ProfileStoreKey.h"

#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Format.h"
#include "Interpreter/Syntax/Printer.h"
#include "Interpreter/Text/Text.h"

#include "PWOrder/Crypto.h"
#include "Support/TextConversion.h"

#include <optional>
#include <string>
#include <vector>

#include <openssl/crypto.h>

#include <wx/intl.h>
#include <wx/strconv.h>

namespace {

using Expr::Object;

std::vector<std::uint8_t> Bytes(const std::string& text)
{
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

// The bytes run through a fresh cipher of the key and IV.
std::vector<std::uint8_t> Run(const UserProfile::Key& key, const UserProfile::IV& iv,
                              const std::vector<std::uint8_t>& in, bool encrypt)
{
    // A new cipher for each call makes the run start at the given IV, which deciphering has to
    // repeat. Cipher feedback needs no padding, so the output is as long as the input.
    Cipher_BF cipher(key.data(), iv.data());
    std::vector<std::uint8_t> out(in.size());
    const auto size = static_cast<unsigned>(in.size());
    if (encrypt)
        cipher.EncryptBlock(in.data(), size, out.data(), size);
    else
        cipher.DecryptBlock(in.data(), size, out.data(), size);
    return out;
}

UserProfile::Key RunKey(const UserProfile::Key& key, const UserProfile::IV& iv, const UserProfile::Key& in,
                        bool encrypt)
{
    const std::vector<std::uint8_t> out = Run(key, iv, std::vector<std::uint8_t>(in.begin(), in.end()), encrypt);
    UserProfile::Key result;
    std::copy(out.begin(), out.end(), result.begin());
    return result;
}

[[noreturn]] void NotAnInitExpression(Object* datum)
{
    throw Expr::EvalError(Expr::FormatToString(u"UserProfile::Unpack(): not an init expression: %S", {datum}));
}

// An element of a stored init expression as the value it stands for.
Object* DataValue(Expr::Context& context, Object* element, Object* datum)
{
    // Elements are taken as data and not evaluated. NIL, T, strings, numbers and quoted forms
    // pass; another symbol or a call such as (F 1) ends in the error, which shows the whole
    // expression.
    if (element == Expr::NIL || element == Expr::T)
        return element;
    switch (Expr::TypeOf(element)) {
    case Expr::kStringType:
    case Expr::kIntegerType:
    case Expr::kFloatType:
    case Expr::kFixpointType:
        return element;
    case Expr::kConsType:
        // Accepts a quote form with exactly one operand: (QUOTE A) gives A, while (QUOTE) and
        // (QUOTE A B) are refused.
        if (Expr::Car(element) == context.QuoteSymbol() && Expr::IsCons(Expr::Cdr(element)) &&
            Expr::Cdr(Expr::Cdr(element)) == Expr::NIL)
            return Expr::Car(Expr::Cdr(element));
        break;
    default:
        break;
    }
    NotAnInitExpression(datum);
}

// The bytes the seal binds besides the text: the form and the profile's
// name, so that an entry put under another name does not open.
std::string Binding(const wxString& profileName)
{
    // Sealing and opening must build the same bytes here. Changing the prefix would close the
    // sealed profiles already stored, and a profile renamed while packed no longer opens.
    return "PLATEWRIGHT-ORDER-PROFILE-2\n" + profileName.utf8_string();
}

// The sealed form's key of the password; a key that cannot be derived
// throws Expr::EvalError.
ProfileSealKey DeriveKey(const UserProfile& profile, const wxString& password)
{
    try {
        return DeriveProfileSealKey(password, profile.salt, profile.workFactor);
    } catch (const CipherError& error) {
        throw Expr::EvalError(Expr::ToUtf16(error.Message()));
    }
}

// The init text of a packed profile of the sealed form opened with the key;
// no value when the texts are not those the key sealed.
std::optional<std::string> OpenSealed(const UserProfile& profile, const ProfileSealKey& key)
{
    ProfileNonce nonce{};
    // In the sealed form ivstring carries the nonce. One that Base64ToArray refuses counts as a
    // profile that does not open, not as an error of its own.
    if (!Base64ToArray(profile.ivstring, nonce))
        return std::nullopt;
    // Base64 text is longer than the bytes it encodes, so its length is room enough, and the extra
    // byte keeps the buffer from being empty. The resize then cuts it to the count decoded.
    std::vector<std::uint8_t> sealed(profile.initstring.length() + 1);
    sealed.resize(
        static_cast<std::size_t>(Base64ToBytes(profile.initstring, sealed.data(), static_cast<int>(sealed.size()))));
    return OpenProfileText(key, nonce, Binding(profile.profileName), sealed);
}

// Whether the candidate key, made from a password, opens the enciphered key
// of a packed profile of the Blowfish form.
bool OpensBlowfishKey(const UserProfile& profile, const UserProfile::Key& candidate)
{
    // The stored key is enciphered under itself, so deciphering it with the right candidate gives
    // that candidate back. This tests a password without touching the init text.
    return RunKey(candidate, profile.iv, profile.key, false) == candidate;
}

} // namespace

UserProfile::Key ProfileKeyFromPassword(const wxString& password)
{
    std::u16string units = Expr::ToUtf16(password);
    // Also keeps the modulo below from dividing by zero.
    if (units.empty())
        units = u" ";
    wxCSConv codePage(wxFONTENCODING_CP1252);
    UserProfile::Key key;
    for (std::size_t k = 0; k < key.size(); ++k) {
        // The password repeats until the 16 bytes are full: "abc" gives "abcabcabcabcabca". Units
        // after the sixteenth have no effect.
        const char16_t unit = units[k % units.size()];
        // Stays "?" unless the unit has a single byte: U+20AC becomes 0x80 in code page 1252,
        // whereas U+0416 has none there.
        std::uint8_t byte = '?';
        if (unit < 128) {
            byte = static_cast<std::uint8_t>(unit);
        } else if (!Expr::IsHighSurrogate(unit) && !Expr::IsLowSurrogate(unit)) {
            const std::optional<std::string> narrow = Halvorn::ToNarrow(wxString(wxUniChar(unit)), codePage);
            if (narrow && narrow->size() == 1)
                byte = static_cast<std::uint8_t>((*narrow)[0]);
        }
        key[k] = byte;
    }
    return key;
}

void UserProfile::Pack(Expr::Context& context)
{
    // The key of a password profile is closed, so its packed texts stay as they are; without the
    // key they could not be sealed again. This also makes a second Pack in a row do nothing.
    if (has_key && !key_decrypted)
        return;
    if (!has_key) {
        keystring.clear();
        if (const std::optional<Key> storeKey = ProfileStoreKey(context)) {
            // Enciphered under the store's key with an IV of its own; the
            // empty key text tells it from a profile with a password.
            const std::string text = Expr::ToUtf8(Expr::WriteToString(ToInitExpr(context))->text);
            // Made only for its IV, which the profile keeps because Unpack has to start from the
            // same one.
            const Cipher_BF fresh;
            std::copy(fresh.GetIV(), fresh.GetIV() + iv.size(), iv.begin());
            const std::vector<std::uint8_t> cipherText = Run(*storeKey, iv, Bytes(text), true);
            initstring = Base64FromBytes(cipherText.data(), static_cast<unsigned>(cipherText.size()));
            ivstring = Base64FromBytes(iv.data(), static_cast<unsigned>(iv.size()));
            return;
        }
        // Without the store nothing can be kept secret: the bank details are
        // not kept at all.
        UserProfile open = *this;
        // Cleared in the copy, so the profile in memory keeps its bank details and only the packed
        // text lacks them.
        open.DD_iban.clear();
        open.DD_bic.clear();
        open.DD_accountNo.clear();
        open.DD_bankCode.clear();
        const std::string text = Expr::ToUtf8(Expr::WriteToString(open.ToInitExpr(context))->text);
        initstring =
            Base64FromBytes(reinterpret_cast<const std::uint8_t*>(text.data()), static_cast<unsigned>(text.size()));
        // With has_key false, an empty ivstring tells Unpack that the decoded bytes are the text
        // itself.
        ivstring.clear();
        return;
    }
    // An open key is always one of the sealed form, whichever form the
    // profile was read in.
    std::string text = Expr::ToUtf8(Expr::WriteToString(ToInitExpr(context))->text);
    // The same password and salt give the same key at each packing, and GCM must not meet a nonce
    // twice under one key, so each sealing takes a new one.
    const ProfileNonce nonce = NewProfileNonce();
    const std::vector<std::uint8_t> sealed = SealProfileText(sealKey, nonce, Binding(profileName), text);
    // The printed text holds the whole profile in the clear, and freeing a string does not erase
    // its memory.
    OPENSSL_cleanse(text.data(), text.size());
    initstring = Base64FromBytes(sealed.data(), static_cast<unsigned>(sealed.size()));
    // The sealed form reuses the older text fields: keystring holds the salt and ivstring the
    // nonce.
    keystring = Base64FromBytes(salt.data(), static_cast<unsigned>(salt.size()));
    ivstring = Base64FromBytes(nonce.data(), static_cast<unsigned>(nonce.size()));
    // Must follow the sealing, which needs the key. Afterwards the profile counts as closed until
    // Unpack or SetPassword provides a key again.
    WipeProfileSealKey(sealKey);
    key.fill(0);
    key_enc.fill(0);
    iv.fill(0);
    key_decrypted = false;
    // A profile read in the Blowfish form has changed form by now, and the next Unpack must take
    // the sealed branch.
    passwordForm = kSealedForm;
}

bool UserProfile::Unpack(Expr::Context& context, const wxString& password)
{
    // Nothing is packed, so the fields are already current. The password is not examined here, so
    // true does not confirm it; CheckPassword does that.
    if (initstring.empty())
        return true;
    std::vector<std::uint8_t> bytes;
    if (has_key && passwordForm == kSealedForm) {
        // With the key already open the password is ignored and the slow derivation is skipped.
        const ProfileSealKey candidate = key_decrypted ? sealKey : DeriveKey(*this, password);
        std::optional<std::string> text = OpenSealed(*this, candidate);
        if (!text)
            return false;
        // Taken over only once the tag has matched, so a wrong password leaves the profile as it
        // was.
        sealKey = candidate;
        key_decrypted = true;
        bytes = Bytes(*text);
        OPENSSL_cleanse(text->data(), text->size());
    } else {
        bytes.resize(initstring.length() + 1);
        bytes.resize(static_cast<std::size_t>(Base64ToBytes(initstring, bytes.data(), static_cast<int>(bytes.size()))));
        if (has_key) {
            if (!key_decrypted) {
                const Key candidate = ProfileKeyFromPassword(password);
                // Has to come before the text is deciphered: this form has no tag, so a wrong key
                // would give garbage instead of a failure.
                if (!OpensBlowfishKey(*this, candidate))
                    return false;
                // From now on the key of the sealed form, from the password as
                // typed.
                salt = NewProfileSalt();
                workFactor = ProfileWorkFactorOf(context);
                // Reads the salt and work factor from the profile, so both must be set before this
                // call.
                sealKey = DeriveKey(*this, password);
                // The Blowfish key is still needed to decipher the present text below; the next
                // Pack clears it.
                key = candidate;
                key_decrypted = true;
            }
            bytes = Run(key, iv, bytes, false);
        } else if (!ivstring.empty()) {
            const std::optional<Key> storeKey = ProfileStoreKey(context);
            // An IV without a password marks a text under the store's key. Its absence throws,
            // because false would tell the caller that the password was wrong.
            if (!storeKey)
                throw Expr::EvalError(Expr::ToUtf16(wxString::Format(
                    _("Das Profil \"%s\" ist mit einem Schlüssel aus dem Schlüsselbund des Systems verschlüsselt, "
                      "der nicht erreichbar ist."),
                    profileName)));
            bytes = Run(*storeKey, iv, bytes, false);
        }
    }
    const wxString text = TextFromUtf8OrLatin1(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    OPENSSL_cleanse(bytes.data(), bytes.size());

    Object* datum = context.ReadFromString(text);
    if (!Expr::IsCons(datum) || Expr::Car(datum) != context.Intern(u"USER-PROFILE"))
        NotAnInitExpression(datum);
    Expr::ListBuilder arguments;
    for (Object* cell = Expr::Cdr(datum); Expr::IsCons(cell); cell = Expr::Cdr(cell))
        arguments.Add(DataValue(context, Expr::Car(cell), datum));
    FromExpr(context, arguments.List());
    // Cleared last, so an expression refused above leaves the packed texts in place. The empty
    // initstring then makes a repeated Unpack return at once.
    initstring.clear();
    keystring.clear();
    ivstring.clear();
    return true;
}

bool UserProfile::CheckPassword(const wxString& password) const
{
    if (!has_key)
        return true;
    // Must be tested before the form: an opened Blowfish profile already holds a key of the sealed
    // form, while passwordForm keeps its old value until Pack.
    if (key_decrypted)
        return SameProfileSealKey(DeriveKey(*this, password), sealKey);
    if (passwordForm == kBlowfishForm)
        return OpensBlowfishKey(*this, ProfileKeyFromPassword(password));
    return OpenSealed(*this, DeriveKey(*this, password)).has_value();
}

void UserProfile::SetPassword(const Expr::Context& context, const wxString& password)
{
    // Gives up what could open the packed texts, so a profile still packed has to be unpacked
    // before its password is changed.
    key.fill(0);
    key_enc.fill(0);
    iv.fill(0);
    WipeProfileSealKey(sealKey);
    passwordForm = kSealedForm;
    key_decrypted = true;
    // An empty password removes the protection: the next Pack uses the store's key, or plain text
    // without it.
    if (password.empty()) {
        has_key = false;
        salt.fill(0);
        workFactor = 0;
        return;
    }
    salt = NewProfileSalt();
    workFactor = ProfileWorkFactorOf(context);
    sealKey = DeriveKey(*this, password);
    has_key = true;
}
