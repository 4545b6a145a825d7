#include "Basket/KeptBasket.h"

#include "Articles/Paths.h"
#include "Basket/ArticlesList.h"
#include "Basket/Basket.h"
#include "Basket/GuardedBasketRead.h"

#include "Interpreter/Core/Context.h"

#include "Support/FileReplacement.h"

#include <openssl/evp.h>

#include <optional>
#include <string>
#include <vector>

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stream.h>

namespace {

const char* const kMaybeSentLine = "sending";
const char* const kSentPrefix = "sent ";
const char* const kKeptPrefix = "kept ";
const char* const kNoKeptBasket = "none";

// Whether the reference is one the note can hold: 1 to 40 letters, digits
// or dashes.
bool IsNotableReference(const wxString& reference)
{
    if (reference.empty() || reference.length() > 40)
        return false;
    for (const wxUniChar c : reference)
        if (!(c.IsAscii() && (wxIsalnum(c) || c == '-')))
            return false;
    return true;
}

bool RemoveIfThere(const wxString& path)
{
    const wxLogNull quiet;
    return !wxFileName::FileExists(path) || wxRemoveFile(path);
}

// The SHA-256 digest of the file's bytes in hexadecimal; kNoKeptBasket when
// there is no such file, empty when it cannot be read.
wxString FileDigest(const wxString& path)
{
    if (!wxFileName::FileExists(path))
        return kNoKeptBasket;
    const wxLogNull quiet;
    wxFFile file(path, "rb");
    if (!file.IsOpened())
        return wxString();
    EVP_MD_CTX* digest = EVP_MD_CTX_new();
    bool ok = digest != nullptr && EVP_DigestInit_ex(digest, EVP_sha256(), nullptr) == 1;
    std::vector<char> block(65536);
    while (ok && !file.Eof()) {
        const std::size_t read = file.Read(block.data(), block.size());
        if (file.Error())
            ok = false;
        else if (read > 0)
            ok = EVP_DigestUpdate(digest, block.data(), read) == 1;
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
    if (basket && !basket->Entries().empty())
        return SaveBasketToFile(context, path);
    // An empty basket is not kept, nor is it on its way; a confirmed order's
    // rows have left it and wait for the customer's word.
    const bool confirmed = ReadKeptBasketSending(context).state == KeptBasketSending::kSent;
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
    const wxString reference = IsNotableReference(sending.reference) ? sending.reference : wxString("-");
    std::string text = sending.state == KeptBasketSending::kSent
                           ? std::string(kSentPrefix) + reference.utf8_string() + "\n"
                           : std::string(kMaybeSentLine) + "\n";
    if (sending.state == KeptBasketSending::kSent && !sending.keptDigest.empty())
        text += std::string(kKeptPrefix) + sending.keptDigest.utf8_string() + "\n";
    return WriteNote(path, text);
}

KeptBasketSending ReadKeptBasketSending(Expr::Context& context)
{
    KeptBasketSending sending;
    const wxString path = KeptBasketSendingPath(context);
    if (!wxFileName::FileExists(path))
        return sending;
    const wxLogNull quiet;
    wxFFile file(path, "rb");
    wxString text;
    if (!file.IsOpened() || file.Length() > 200 || !file.ReadAll(&text, wxConvUTF8))
        return sending;
    text.Trim();
    wxString digest;
    if (text.AfterFirst('\n').StartsWith(kKeptPrefix, &digest) && !digest.empty() && !digest.Contains("\n"))
        text = text.BeforeFirst('\n');
    else
        digest.clear();
    wxString reference;
    if (text == kMaybeSentLine) {
        sending.state = KeptBasketSending::kMaybeSent;
    } else if (text.StartsWith(kSentPrefix, &reference)) {
        sending.state = KeptBasketSending::kSent;
        sending.reference = IsNotableReference(reference) ? reference : wxString();
        sending.keptDigest = digest;
    }
    return sending;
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
    return FileDigest(KeptBasketPath(context)) == sending.keptDigest;
}

bool ForgetConfirmedOrder(Expr::Context& context)
{
    // The note first: rows without their note are never read.
    const bool noted = RemoveIfThere(KeptBasketSendingPath(context));
    return RemoveIfThere(ConfirmedRowsPath(context)) && noted;
}
