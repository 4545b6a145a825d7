// The files attached to the basket's rows (the parameter ATTACHED-FILES of
// a row's article: a list of (path comment type) lists), which an order
// carries in its archive. Only a regular file the user may read, of at most
// kMaxAttachedFileBytes, goes with an order; and the attachments that a
// basket file names go only once the customer has seen and confirmed them:
// a basket someone else sent must not send a file of the user's that they
// never chose.
#pragma once

#include <cstdint>
#include <vector>

#include <wx/string.h>

namespace Expr {
class Context;
struct Object;
} // namespace Expr

class Article;

// The largest file an order carries: 100 MiB.
constexpr std::int64_t kMaxAttachedFileBytes = 100LL * 1024 * 1024;

// Why the file cannot go with an order, in the user's language and naming
// the file: it is missing or cannot be read, it is no regular file (a
// device, a FIFO, a folder), or it is larger than the bound. Empty when it
// can go.
wxString AttachedFileProblem(const wxString& path);
// The problem of a file that is no regular file (a device, a FIFO, a
// folder), in the user's language and naming the file.
wxString NotARegularFile(const wxString& path);

// One attachment of a basket row: the row (1-based, as the basket lists
// it), the attached file's path and its list in ATTACHED-FILES.
struct RowAttachment {
    int row = 0;
    wxString path;
    Expr::Object* entry = nullptr;
};

// Every attachment of BASKET's rows in basket order.
std::vector<RowAttachment> BasketAttachments(Expr::Context& context);

// Makes the attachments of an article read from the basket file at
// basketPath name the very files that would go: a relative path is taken
// within the basket file's folder (never the working folder), and every path
// becomes absolute with its ".", ".." and symbolic links resolved as far as
// it exists. An attachment that is not a list beginning with a STRING, one
// with an empty path and a relative one when basketPath is empty are left
// out. The paths (or data) of those left out, as the file writes them.
std::vector<wxString> ResolveBasketFileAttachments(Expr::Context& context, Article& article,
                                                   const wxString& basketPath);
// Marks every attachment of the article as read from a basket file (a
// basket file's reader does), in the interpreter's program
// (BasketProgramOf); an interpreter without a program keeps no marks.
void MarkAttachmentsFromBasketFile(Expr::Context& context, const Article& article);
// The attachments of BASKET that came from a basket file and that the
// customer has not confirmed, in basket order, as the interpreter's program
// marked them; none without a program.
std::vector<RowAttachment> UnconfirmedAttachments(Expr::Context& context);
// The customer confirmed the attachments: they may go.
void ConfirmAttachments(Expr::Context& context, const std::vector<RowAttachment>& attachments);
// The customer left the attachments out: they leave their rows' lists.
void DropAttachments(Expr::Context& context, const std::vector<RowAttachment>& attachments);
