/*
 * Stores the basket, a line-based note about its sending and the rows of a confirmed order as
 * three files in one folder. Nothing is cached, so each question is answered from the disk.
 * NoteKeptBasketSending writes the note and ReadKeptBasketSending parses it, so the two must
 * change together. NoteConfirmedOrder ties the files to each other: it saves the rows, then a note
 * with a digest of the kept basket, which KeptBasketUnchangedSince compares later.
 */
#include "Basket/KeptBasket.h"

#include "Articles/Article.h"
#include "Articles/Paths.h"
#include "Basket/ArticlesList.h"
#include "Basket/Basket.h"
#include "Basket/GuardedBasketRead.h"

#include "Interpreter/Core/Context.h"

#include "Support/FileReplacement.h"

#include <openssl/evp.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include <wx/arrstr.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stream.h>

namespace {

// These words are the note's file format, shared by writer and reader. Changing one makes notes
// already on disk unreadable. The blank at the end of a prefix is part of what the reader matches.
const char* const kMaybeSentLine = "sending";
const char* const kSentPrefix = "sent ";
const char* const kKeptPrefix = "kept ";
// Stands where a digest would; it cannot equal one, since a digest is 64 hexadecimal digits.
const char* const kNoKeptBasket = "none";
const char* const kAttemptedPrefix = "at ";
const char* const kRowPrefix = "row ";

// The text on one line of a note: line breaks and tabs become blanks, and
// it is cut after so many characters.
wxString OneLine(const wxString& text, std::size_t most)
{
    // The cut comes first and each replacement is one for one, so the result never exceeds the
    // limit. A tab left in would be taken for the separator between key and name.
    wxString line = text.Left(most);
    for (wxString::iterator c = line.begin(); c != line.end(); ++c)
        if (*c == '\n' || *c == '\r' || *c == '\t')
            *c = ' ';
    return line;
}

// Whether the reference is one the note can hold: 1 to 40 letters, digits
// or dashes.
bool IsNotableReference(const wxString& reference)
{
    if (reference.empty() || reference.length() > 40)
        return false;
    // The ASCII test keeps out accented letters, which wxIsalnum alone may accept.
    for (const wxUniChar c : reference)
        if (!(c.IsAscii() && (wxIsalnum(c) || c == '-')))
            return false;
    return true;
}

bool RemoveIfThere(const wxString& path)
{
    const wxLogNull quiet;
    // A file that is already absent counts as removed, so callers can repeat a removal without
    // getting false.
    return !wxFileName::FileExists(path) || wxRemoveFile(path);
}

// The SHA-256 digest of the file's bytes in hexadecimal; kNoKeptBasket when
// there is no such file, empty when it cannot be read.
wxString FileDigest(const wxString& path)
{
    // Absent and unreadable must stay distinct: the first is a state that can be compared later,
    // the second is a failure.
    if (!wxFileName::FileExists(path))
        return kNoKeptBasket;
    const wxLogNull quiet;
    wxFFile file(path, "rb");
    if (!file.IsOpened())
        return wxString();
    // A failed step clears ok, which skips the later ones, yet control still reaches
    // EVP_MD_CTX_free, which accepts null.
    EVP_MD_CTX* digest = EVP_MD_CTX_new();
    bool ok = digest != nullptr && EVP_DigestInit_ex(digest, EVP_sha256(), nullptr) == 1;
    std::vector<char> block(65536);
    while (ok && !file.Eof()) {
        const std::size_t read = file.Read(block.data(), block.size());
        if (file.Error())
            ok = false;
        else if (read > 0)
            ok = EVP_DigestUpdate(digest, block.data(), read) == 1;
        // A read of no bytes ends the loop even if the end-of-file flag is not set.
        if (read == 0)
            break;
    }
    unsigned char value[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    ok = ok && EVP_DigestFinal_ex(digest, value, &length) == 1;
    EVP_MD_CTX_free(digest);
    if (!ok)
        return wxString();
    wxString text;
    for (unsigned int i = 0; i < length; ++i)
        text += wxString::Format("%02x", value[i]);
    return text;
}

bool WriteNote(const wxString& path, const std::string& text)
{
    const wxLogNull quiet;
    wxFileName::Mkdir(wxFileName(path).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    return Halvorn::ReplaceFileContents(path, [&](wxOutputStream& out) { out.Write(text.data(), text.size()); }) ==
           Halvorn::FileReplacement::Replaced;
}

} // namespace

wxString KeptBasketPath(Expr::Context& context)
{
    return UserFilePath(context, "baskets") + wxFileName::GetPathSeparator() + "open-basket.pwb";
}

bool KeepBasket(Expr::Context& context)
{
    const wxString path = KeptBasketPath(context);
    const std::optional<ArticlesList> basket = GetBasketList(context);
    // Saving leaves the note alone, so the mark of a sending with unknown outcome outlasts later
    // changes to the basket.
    if (basket && !basket->Entries().empty())
        return SaveBasketToFile(context, path);
    // An empty basket is not kept, nor is it on its way; a confirmed order's
    // rows have left it and wait for the customer's word.
    const bool confirmed = ReadKeptBasketSending(context).state == KeptBasketSending::kSent;
    // If the kept basket cannot be removed, the note is not touched either, so a basket still on
    // disk does not lose its sending mark.
    return RemoveIfThere(path) && (confirmed || RemoveIfThere(KeptBasketSendingPath(context)));
}

bool HasKeptBasket(Expr::Context& context)
{
    return wxFileName::FileExists(KeptBasketPath(context));
}

bool RestoreKeptBasket(Expr::Context& context)
{
    return HasKeptBasket(context) &&
           GuardedBasketRead(context, [&] { return LoadBasketFromFile(context, KeptBasketPath(context), 2); });
}

wxString KeptBasketSendingPath(Expr::Context& context)
{
    return UserFilePath(context, "baskets") + wxFileName::GetPathSeparator() + "open-basket.sent";
}

bool NoteKeptBasketSending(Expr::Context& context, const KeptBasketSending& sending)
{
    const wxString path = KeptBasketSendingPath(context);
    if (sending.state == KeptBasketSending::kNotSent)
        return RemoveIfThere(path);
    // The dash keeps the line recognisable: with nothing after "sent ", the reader's Trim could
    // strip the blank and the prefix would no longer match. It reads back as the reference "-".
    const wxString reference = IsNotableReference(sending.reference) ? sending.reference : wxString("-");
    std::string text = sending.state == KeptBasketSending::kSent
                           ? std::string(kSentPrefix) + reference.utf8_string() + "\n"
                           : std::string(kMaybeSentLine) + "\n";
    if (sending.state == KeptBasketSending::kSent && !sending.keptDigest.empty())
        text += std::string(kKeptPrefix) + sending.keptDigest.utf8_string() + "\n";
    // Only this state carries a time and rows. A full note reads "sending", then "at 1700000000",
    // then one "row" line for each row.
    if (sending.state == KeptBasketSending::kMaybeSent) {
        if (sending.attempted.IsValid())
            text += std::string(kAttemptedPrefix) +
                    std::to_string(static_cast<long long>(sending.attempted.GetTicks())) + "\n";
        for (const NotedRow& row : sending.rows)
            text += std::string(kRowPrefix) + std::to_string(row.quantity) + " " + OneLine(row.key, 4096) + "\t" +
                    OneLine(row.name, 200) + "\n";
    }
    return WriteNote(path, text);
}

namespace {

// The rows and the time of a kMaybeSent note from its lines after the first.
void ReadAttempt(const wxArrayString& lines, KeptBasketSending& sending)
{
    for (std::size_t i = 1; i < lines.size(); ++i) {
        wxString rest;
        long long seconds = 0;
        // A time that is no number, not positive or 2^40 seconds and more is ignored, which leaves
        // attempted invalid as for a note without one.
        if (lines[i].StartsWith(kAttemptedPrefix, &rest) && rest.ToLongLong(&seconds) && seconds > 0 &&
            seconds < (1LL << 40))
            sending.attempted = wxDateTime(static_cast<time_t>(seconds));
        long quantity = 0;
        // "row 3 id AB-4<tab>Door" gives the count 3, the key "id AB-4" and the name "Door". Only
        // the first blank splits, so keys may hold blanks; a line without a tab is skipped.
        if (lines[i].StartsWith(kRowPrefix, &rest) && rest.BeforeFirst(' ').ToLong(&quantity) && rest.Contains("\t")) {
            const wxString keyAndName = rest.AfterFirst(' ');
            sending.rows.push_back(
                {static_cast<std::int32_t>(quantity), keyAndName.BeforeFirst('\t'), keyAndName.AfterFirst('\t')});
        }
    }
}

} // namespace

KeptBasketSending ReadKeptBasketSending(Expr::Context& context)
{
    KeptBasketSending sending;
    const wxString path = KeptBasketSendingPath(context);
    if (!wxFileName::FileExists(path))
        return sending;
    const wxLogNull quiet;
    wxFFile file(path, "rb");
    if (!file.IsOpened())
        return sending;
    const wxFileOffset length = file.Length();
    // A note too large to read whole tells no more than that it is one of a
    // sending not known to have arrived.
    const bool whole = length >= 0 && length <= kMaxSendingNoteBytes;
    // 64 bytes are enough to hold the first line "sending". A length that could not be determined
    // is negative and takes this way too.
    std::string bytes(static_cast<std::size_t>(whole ? length : 64), '\0');
    // Shrinks the buffer to what was really read, so no zero bytes trail the text.
    bytes.resize(file.Read(bytes.data(), bytes.size()));
    if (file.Error())
        return sending;
    if (!whole) {
        if (bytes.starts_with(std::string(kMaybeSentLine) + "\n"))
            sending.state = KeptBasketSending::kMaybeSent;
        return sending;
    }
    wxString text = wxString::FromUTF8(bytes.data(), bytes.size());
    // FromUTF8 gives an empty string for invalid UTF-8, so bytes without text mean a damaged note,
    // which counts as kNotSent.
    if (text.empty() && !bytes.empty())
        return sending;
    // Without the final line break the split yields no empty last line, which the test for exactly
    // two lines below relies on.
    text.Trim();
    // The escape character '\0' turns escaping off; with the default, backslashes in a panel path
    // would be altered.
    wxArrayString lines = wxSplit(text, '\n', '\0');
    if (lines.empty())
        return sending;
    if (lines[0] == kMaybeSentLine) {
        sending.state = KeptBasketSending::kMaybeSent;
        ReadAttempt(lines, sending);
        return sending;
    }
    wxString reference;
    if (lines[0].StartsWith(kSentPrefix, &reference)) {
        sending.state = KeptBasketSending::kSent;
        sending.reference = IsNotableReference(reference) ? reference : wxString();
        wxString digest;
        // With any other number of lines the digest stays empty, and ReadConfirmedRows then
        // returns no rows.
        if (lines.size() == 2 && lines[1].StartsWith(kKeptPrefix, &digest) && !digest.empty())
            sending.keptDigest = digest;
    }
    return sending;
}

std::vector<NotedRow> NotedRows(Expr::Context& context, const std::vector<ArticlesEntry>& rows)
{
    std::vector<NotedRow> noted;
    Expr::Symbol* frontpanel = context.Intern(u"FRONTPANEL");
    Expr::Symbol* pathName = context.Intern(u"FRONTPANEL-PATHNAME");
    for (const ArticlesEntry& row : rows) {
        if (row.article == nullptr)
            continue;
        Expr::Object* path = row.article->GetParameterValue(pathName);
        // Both parameters must fit: with FRONTPANEL set but no string as path, the row is known by
        // its article id.
        const bool panel = row.article->GetParameterValue(frontpanel) != Expr::NIL && IsString(path);
        const wxString name = row.article->nameDe.empty() ? row.article->id : row.article->nameDe;
        noted.push_back({row.quantity, panel ? "plw " + TextOf(path) : "id " + row.article->id, name});
    }
    return noted;
}

bool ConcernsRows(const KeptBasketSending& sending, const std::vector<NotedRow>& rows)
{
    if (sending.state != KeptBasketSending::kMaybeSent || rows.empty())
        return false;
    if (sending.rows.empty())
        return true;
    std::set<wxString> sent;
    for (const NotedRow& row : sending.rows)
        sent.insert(row.key);
    // The noted keys went through OneLine when written, so these must as well, or a path with a
    // tab would never match. Counts are not compared: a row with a changed quantity still concerns
    // the sending.
    for (const NotedRow& row : rows)
        if (sent.count(OneLine(row.key, 4096)) != 0)
            return true;
    return false;
}

wxString ConfirmedRowsPath(Expr::Context& context)
{
    return UserFilePath(context, "baskets") + wxFileName::GetPathSeparator() + "sent-order.pwb";
}

bool NoteConfirmedOrder(Expr::Context& context, const wxString& reference, const ArticlesList& rows)
{
    const wxString rowsPath = ConfirmedRowsPath(context);
    {
        const wxLogNull quiet;
        wxFileName::Mkdir(wxFileName(rowsPath).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    }
    // The rows first: a note that names them is never without them.
    if (!SaveBasketListToFile(context, rows, rowsPath))
        return false;
    KeptBasketSending sending{KeptBasketSending::kSent, reference, FileDigest(KeptBasketPath(context))};
    // A kept basket that cannot be read for its digest is taken as one that
    // changed: the start after it offers it as it is, with the warning.
    if (sending.keptDigest.empty())
        sending.keptDigest = "unreadable";
    return NoteKeptBasketSending(context, sending);
}

std::optional<ArticlesList> ReadConfirmedRows(Expr::Context& context)
{
    const KeptBasketSending sending = ReadKeptBasketSending(context);
    if (sending.state != KeptBasketSending::kSent || sending.keptDigest.empty() ||
        !wxFileName::FileExists(ConfirmedRowsPath(context)))
        return std::nullopt;
    return ReadBasketListFromFile(context, ConfirmedRowsPath(context));
}

bool KeptBasketUnchangedSince(Expr::Context& context, const KeptBasketSending& sending)
{
    if (sending.state != KeptBasketSending::kSent || sending.keptDigest.empty())
        return false;
    // "none" equals "none": with no kept basket then and now, the answer is true. A file
    // unreadable now gives an empty digest, which cannot match.
    return FileDigest(KeptBasketPath(context)) == sending.keptDigest;
}

bool ForgetConfirmedOrder(Expr::Context& context)
{
    // The note first: rows without their note are never read.
    const bool noted = RemoveIfThere(KeptBasketSendingPath(context));
    // The removal stands before noted so that it is tried even when the note could not be removed.
    return RemoveIfThere(ConfirmedRowsPath(context)) && noted;
}
