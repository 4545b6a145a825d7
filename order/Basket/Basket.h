// The basket: the order in progress, the articles list held by the
// interpreter variable BASKET, and its file form, the basket file (.pwb):
//
//   PLATEWRIGHT-ORDER-BASKET-FILE-2
//   (n (1 (ARTICLE "id" ...) quantity) ...)
//
// Reading a basket file links every entry again to its source: catalogue
// articles to the article of the same id in ARTICLE-DB, panel positions to
// their panel file, which is evaluated anew; the placeholder article
// "~~dummy-article~~" stays as read. Only the user's parameter values come
// from the file, never code: price and other expressions come from the
// catalogue or the panel file, and a property taken from the file keeps
// only a string, number or symbol value.
#pragma once

#include "Basket/ArticlesList.h"
#include "Basket/BasketRowRules.h"

#include <cstdint>
#include <optional>
#include <vector>

#include <wx/string.h>

class wxInputStream;
class wxOutputStream;

namespace Expr {
class BuiltinTable;
class Context;
} // namespace Expr

class Article;

// BASKET := a new empty articles list (0), defined as a variable.
void ResetBasket(Expr::Context& context);
// A handle on the value of BASKET when that is a list; none when BASKET has
// no value or holds anything else (NIL included).
std::optional<ArticlesList> GetBasketList(Expr::Context& context);
// The basket list's entry counter; -1 without a list or when its head is
// not an INTEGER.
std::int32_t GetBasketEntryCounter(Expr::Context& context);
// Whether every entry's article is valid; true for an empty basket and
// when BASKET holds no list.
bool BasketArticlesValid(Expr::Context& context);

// Writes the basket file, version 2 in UTF-8, into the stream. False when
// BASKET has no value or holds neither a list nor NIL, when the stream is
// not usable (nothing written) and when it failed while writing.
bool WriteBasketFile(Expr::Context& context, wxOutputStream& stream);
// Writes the basket file through a temporary file that replaces the file
// only once it was written completely; false (the file untouched) when
// BASKET has no value or anything failed.
bool SaveBasketToFile(Expr::Context& context, const wxString& path);
// The same for the articles list in place of BASKET (which stays as it is).
bool SaveBasketListToFile(Expr::Context& context, const ArticlesList& list, const wxString& path);

// Reads a basket file into BASKET: mode 1 reads ISO-8859-1, every other
// mode UTF-8; a version-1 file read in another mode is read again from its
// start in mode 1 (the stream must seek). An integer too large for 32 bits
// reads as a number that is no count, never wrapped. False with BASKET
// untouched when the first datum is not one of the two magic symbols; false
// with an empty BASKET for an unusable stream or a malformed list. Every
// row is restored against the basket file's path (RestoreBasketEntry) and
// added, equal articles merged, when it meets the rows' rules
// (BasketRowRules.h): its count, its parameters, its price for that count
// (the scripts' ARTICLE-PRICE computes, not below zero), an ARTICLE form
// without error, and a merged count within the bound. A row that breaks
// them is left out; its attachments are resolved against the basket file's
// folder (ResolveBasketFileAttachments) and marked as from a basket file.
// What was left out goes to problems, or without it is logged as a warning
// naming the file. False, with BASKET as it was, when the file has rows and
// every one was left out. Errors of the catalogue pass on.
bool ReadBasketFile(Expr::Context& context, wxInputStream& stream, int mode, const wxString& basketPath,
                    std::vector<BasketFileProblem>* problems = nullptr);
// ReadBasketFile of the file; a file that cannot be opened empties BASKET
// and gives false.
bool LoadBasketFromFile(Expr::Context& context, const wxString& path, int mode,
                        std::vector<BasketFileProblem>* problems = nullptr);
// The positions of the basket file (UTF-8) as LoadBasketFromFile reads
// them, BASKET left as it was; none when it cannot be read, whatever the
// reader threw.
std::optional<ArticlesList> ReadBasketListFromFile(Expr::Context& context, const wxString& path);

// Links one stored entry again, and gives the article for the basket:
// - the placeholder "~~dummy-article~~": the stored article, valid;
// - a catalogue article (FRONTPANEL NIL): a copy of ARTICLE-DB's article of
//   that id carrying the stored parameters in their order with their stored
//   values; each takes its properties from the catalogue's parameter of its
//   name, and keeps its own string, number and symbol properties when the
//   catalogue has none of that name. Valid. No database or no such article:
//   the stored article, invalid;
// - a panel position: the panel file of FRONTPANEL-PATHNAME, or when that is
//   gone, the file of its name (after "/" or "\") in the basket file's
//   folder (the current folder for an empty path), evaluated anew with its
//   modification time and the stored ATTACHED-FILES; valid. No readable
//   file or a panel that does not evaluate: the stored article, invalid.
// A catalogue article's parameters that the stored one does not give are
// taken with the catalogue's values; a stored parameter that breaks the
// rows' rules (ParameterProblem, a name given twice; a parameter the
// catalogue article does not have but for the attachments and the length
// that older project files give, within that import's bounds) gives the stored
// article, invalid, and the problem in problem. A relative panel path is
// looked for within the basket file's folder. A stored article that is given
// back keeps no price, rebate, only-if, weight or surcharge expression, and
// only its string, number and symbol properties.
Article* RestoreBasketEntry(Expr::Context& context, Article* stored, const wxString& basketPath,
                            wxString* problem = nullptr);

// One order line of a project file of an older program version.
struct ProjectLine {
    enum Kind : int {
        kPanelFile = 1,
        kArticle = 3
    };
    int kind = kPanelFile; // other kinds are skipped
    std::int32_t quantity = 1;
    wxString panelPath;               // of a panel file line
    wxString articleNumber;           // of an article line
    std::optional<double> firstValue; // an article line's length, if any
};

// BASKET := the positions of the lines, each restored against the project
// file's path: a panel file line as a panel position named after its file,
// an article line as the catalogue article of its number with a LENGTH
// parameter (in mm) when it has a first value. A line whose quantity or
// length breaks the rows' rules (a count within the bounds, a length within
// the LENGTH parameter's own bounds) is left out and named in problems
// (logged as a warning without it). True.
bool ImportProjectLines(Expr::Context& context, const std::vector<ProjectLine>& lines, const wxString& path,
                        std::vector<BasketFileProblem>* problems = nullptr);
// BASKET := the lines of the old project file (.pwp) at path, read as an
// order file of older versions: a panel-file line by its stored path and
// quantity, an article line by its number, quantity and the value of its
// smallest parameter number (its length), through ImportProjectLines. A
// file that cannot be read gives an empty basket. True.
bool ImportProjectFile(Expr::Context& context, const wxString& path,
                       std::vector<BasketFileProblem>* problems = nullptr);

// Enters LOAD-BASKET (fname): T when the basket file loads, else NIL.
void RegisterBasketFileBuiltins(Expr::BuiltinTable& table);
