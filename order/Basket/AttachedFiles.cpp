/*
 * Judges files by their file system state, and reads and rewrites the ATTACHED-FILES lists of
 * articles and basket rows. A basket file's reader resolves an article's paths first and then
 * marks the resulting entries in the program's unconfirmedAttachments; asking for the unconfirmed
 * ones intersects those marks with what BASKET holds now. Marks go by the identity of the entry
 * object, not by path, so whatever rebuilds an entry must run before the marking. Confirming
 * erases marks, and dropping rewrites the rows' lists and then erases them too.
 */
#include "Basket/AttachedFiles.h"

#include "Articles/Article.h"
#include "Basket/ArticlesList.h"
#include "Basket/Basket.h"
#include "Basket/BasketProgram.h"
#include "Basket/BasketRowRules.h"

#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Object.h"
#include "Interpreter/Text/Text.h"

#include <filesystem>
#include <optional>
#include <set>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

#include <wx/filename.h>
#include <wx/intl.h>

namespace {

wxString Translated(const char* utf8)
{
    return wxGetTranslation(wxString::FromUTF8(utf8));
}

// The path of an attachment's list: its first element when that is a
// STRING, empty otherwise.
wxString PathOf(Expr::Object* entry)
{
    Expr::Object* path = Expr::IsCons(entry) ? Expr::Car(entry) : nullptr;
    return path != nullptr && Expr::Is(path, Expr::kStringType)
               ? Expr::ToWxString(static_cast<Expr::StringObject*>(path)->text)
               : wxString();
}

// The path in the file system's encoding; empty when it has none there.
std::filesystem::path FileSystemPath(const wxString& path)
{
    const wxScopedCharBuffer name = path.fn_str();
    return name.data() != nullptr ? std::filesystem::path(name.data()) : std::filesystem::path();
}

} // namespace

wxString NotARegularFile(const wxString& path)
{
    return wxString::Format(Translated("\"%s\" ist keine gewöhnliche Datei (sondern ein Gerät, eine Pipe oder ein "
                                       "Ordner)."),
                            path);
}

wxString AttachedFileProblem(const wxString& path)
{
    const wxScopedCharBuffer name = path.fn_str();
    struct stat info {};
    // The empty path and the failed conversion are tested first, so stat never gets a null name.
    // stat follows symbolic links, so a link is judged by its target.
    if (path.empty() || name.data() == nullptr || stat(name.data(), &info) != 0)
        return wxString::Format(Translated("Die Datei \"%s\" gibt es nicht."), path);
    if (!S_ISREG(info.st_mode))
        return NotARegularFile(path);
    if (access(name.data(), R_OK) != 0)
        return wxString::Format(Translated("Die Datei \"%s\" kann nicht gelesen werden."), path);
    // The bound itself is allowed: 104857600 bytes pass, 104857601 do not, and the message then
    // shows 100.
    if (info.st_size > kMaxAttachedFileBytes)
        return wxString::Format(Translated("Die Datei \"%s\" ist größer als %d MB."), path,
                                static_cast<int>(kMaxAttachedFileBytes / (1024 * 1024)));
    return wxString();
}

std::vector<RowAttachment> BasketAttachments(Expr::Context& context)
{
    std::vector<RowAttachment> attachments;
    const std::optional<ArticlesList> basket = GetBasketList(context);
    if (!basket)
        return attachments;
    Expr::Symbol* attached = context.Intern(u"ATTACHED-FILES");
    int row = 0;
    for (const ArticlesEntry& entry : basket->Entries()) {
        // Counted before the null check, so an entry without an article still uses up its number:
        // with none in entry 2, the attachments of entry 3 report row 3.
        ++row;
        if (entry.article == nullptr)
            continue;
        for (Expr::Object* cell = entry.article->GetParameterValue(attached); Expr::IsCons(cell);
             cell = Expr::Cdr(cell))
            attachments.push_back({row, PathOf(Expr::Car(cell)), Expr::Car(cell)});
    }
    return attachments;
}

std::vector<wxString> ResolveBasketFileAttachments(Expr::Context& context, Article& article, const wxString& basketPath)
{
    std::vector<wxString> left;
    Expr::Symbol* attached = context.Intern(u"ATTACHED-FILES");
    Expr::Object* list = article.GetParameterValue(attached);
    if (!Expr::IsCons(list))
        return left;
    // Empty for a bare file name as well as for an empty path, so relative attachments are then
    // left out rather than looked up in the working folder.
    const wxString folder = basketPath.empty() ? wxString() : wxFileName(basketPath).GetPath();
    Expr::ListBuilder resolved;
    for (Expr::Object* cell = list; Expr::IsCons(cell); cell = Expr::Cdr(cell)) {
        Expr::Object* entry = Expr::Car(cell);
        const wxString written = PathOf(entry);
        std::filesystem::path path = FileSystemPath(written);
        if (path.empty() || (path.is_relative() && folder.empty())) {
            left.push_back(written.empty() ? DatumText(entry) : written);
            continue;
        }
        // With the basket in /data/orders, "../a.pdf" becomes /data/orders/../a.pdf here and
        // /data/a.pdf below, if no symbolic links are involved.
        if (path.is_relative())
            path = FileSystemPath(folder) / path;
        std::error_code failed;
        // The part of the path that exists is resolved through its links and the rest only
        // normalized, so a missing file is no error here. The fallback after an error works on the
        // text alone and leaves links in place.
        std::filesystem::path real = std::filesystem::weakly_canonical(path, failed);
        if (failed)
            real = path.lexically_normal();
        const wxString full(real.c_str(), *wxConvFileName);
        // The entry is a cons here, because any other gave an empty path and was skipped above.
        // The new entry has a new identity but shares the old one's comment and type.
        resolved.Add(Expr::NewCons(NewText(full), Expr::Cdr(entry)));
    }
    article.SetParameterValue(attached, resolved.List());
    return left;
}

void MarkAttachmentsFromBasketFile(Expr::Context& context, const Article& article)
{
    BasketProgram* program = BasketProgramOf(context);
    if (program == nullptr)
        return;
    for (Expr::Object* cell = article.GetParameterValue(context.Intern(u"ATTACHED-FILES")); Expr::IsCons(cell);
         cell = Expr::Cdr(cell))
        program->unconfirmedAttachments.insert(Expr::Car(cell));
}

std::vector<RowAttachment> UnconfirmedAttachments(Expr::Context& context)
{
    std::vector<RowAttachment> unconfirmed;
    const BasketProgram* program = BasketProgramOf(context);
    if (program == nullptr)
        return unconfirmed;
    for (const RowAttachment& attachment : BasketAttachments(context))
        if (program->unconfirmedAttachments.count(attachment.entry) != 0)
            unconfirmed.push_back(attachment);
    return unconfirmed;
}

void ConfirmAttachments(Expr::Context& context, const std::vector<RowAttachment>& attachments)
{
    BasketProgram* program = BasketProgramOf(context);
    if (program == nullptr)
        return;
    // Erasing an entry that has no mark does nothing, so confirming twice is harmless.
    for (const RowAttachment& attachment : attachments)
        program->unconfirmedAttachments.erase(attachment.entry);
}

void DropAttachments(Expr::Context& context, const std::vector<RowAttachment>& attachments)
{
    const std::set<const Expr::Object*> dropped = [&] {
        std::set<const Expr::Object*> entries;
        for (const RowAttachment& attachment : attachments)
            entries.insert(attachment.entry);
        return entries;
    }();
    const std::optional<ArticlesList> basket = GetBasketList(context);
    if (!basket)
        return;
    Expr::Symbol* attached = context.Intern(u"ATTACHED-FILES");
    for (const ArticlesEntry& entry : basket->Entries()) {
        if (entry.article == nullptr)
            continue;
        Expr::Object* list = entry.article->GetParameterValue(attached);
        if (!Expr::IsCons(list))
            continue;
        Expr::ListBuilder kept;
        bool changed = false;
        for (Expr::Object* cell = list; Expr::IsCons(cell); cell = Expr::Cdr(cell)) {
            // Compared by identity: another entry with the same path stays, and kept entries
            // remain the same objects, so their marks still hold.
            if (dropped.count(Expr::Car(cell)) != 0)
                changed = true;
            else
                kept.Add(Expr::Car(cell));
        }
        if (changed)
            entry.article->SetParameterValue(attached, kept.List());
    }
    // The dropped entries are no longer in the lists, so their marks go as well.
    ConfirmAttachments(context, attachments);
}
