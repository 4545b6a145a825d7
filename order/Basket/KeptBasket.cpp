#include "Basket/KeptBasket.h"

#include "Articles/Paths.h"
#include "Basket/ArticlesList.h"
#include "Basket/Basket.h"
#include "Basket/GuardedBasketRead.h"

#include "Interpreter/Core/Context.h"

#include "Support/FileReplacement.h"

#include <optional>

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stream.h>

namespace {

const char* const kMaybeSentLine = "sending";
const char* const kSentPrefix = "sent ";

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
    // An empty basket was neither sent nor is it kept.
    return RemoveIfThere(path) && RemoveIfThere(KeptBasketSendingPath(context));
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
    const std::string line = sending.state == KeptBasketSending::kSent
                                 ? std::string(kSentPrefix) + reference.utf8_string() + "\n"
                                 : std::string(kMaybeSentLine) + "\n";
    const wxLogNull quiet;
    wxFileName::Mkdir(wxFileName(path).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    return Halvorn::ReplaceFileContents(path, [&](wxOutputStream& out) { out.Write(line.data(), line.size()); }) ==
           Halvorn::FileReplacement::Replaced;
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
    wxString reference;
    if (text == kMaybeSentLine) {
        sending.state = KeptBasketSending::kMaybeSent;
    } else if (text.StartsWith(kSentPrefix, &reference)) {
        sending.state = KeptBasketSending::kSent;
        sending.reference = IsNotableReference(reference) ? reference : wxString();
    }
    return sending;
}
