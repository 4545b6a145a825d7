// The rules a row meets before it may stand in the basket, however it came:
// its count is a whole number from kMinRowQuantity to kMaxRowQuantity, the
// bounds of the basket views' count fields (data/Order/lisp/views.lisp); a
// parameter that a file gives a catalogue article has the type of the
// article's own value and lies within its bounds. A row that breaks them is
// never priced nor sent: the basket file's reader leaves it out and names it
// with the reason (BasketFileProblem).
#pragma once

#include <cstdint>
#include <vector>

#include <wx/string.h>

namespace Expr {
class Context;
struct Object;
} // namespace Expr

class Article;
struct ArticleParameter;

constexpr std::int32_t kMinRowQuantity = 1;
constexpr std::int32_t kMaxRowQuantity = 9999;

// Why the datum cannot be a row's count, in the user's language and showing
// it as the file writes it; empty when it is an INTEGER within the bounds.
wxString QuantityProblem(Expr::Object* quantity);

// Why the parameter that a file gives cannot replace the catalogue's own
// parameter of its name, in the user's language and naming both: its value
// is of another kind than the own value (an INTEGER for an INTEGER, any
// finite number for a FLOAT or FIXPOINT, a STRING for a STRING, a symbol for
// a symbol, a list for a list; anything for an own value NIL), or a number
// below the own MIN-VALUE or above the own MAX-VALUE (numbers only; without
// a MIN-VALUE, zero or less where the own value is above zero and below zero
// where it is not negative), or a parameter the catalogue article does not
// have (own null), but for the attachments (ATTACHED-FILES). Empty when it
// can.
wxString ParameterProblem(const ArticleParameter& stored, const ArticleParameter* own);

// The first parameter of the article that is given twice, as the problem
// in the user's language; empty when every name is given once.
wxString TwiceGivenParameter(const Article& article);

// The datum as a file writes it, for a message: an integral FLOAT beyond
// the 32-bit range without its ".0" (the reader gives one for an integer
// that large), everything else in its readable form.
wxString DatumText(Expr::Object* datum);

// What reading a basket file could not take over: the row of the file
// (1-based), the row's article id (empty when the row has no article) and
// what is wrong, in the user's language. leftOut: the row was left out;
// otherwise only what the text names was (an attachment).
struct BasketFileProblem {
    int row = 0;
    wxString article;
    wxString text;
    bool leftOut = true;
};

// The message about the problems of the basket file at path, in the user's
// language: the file, then one line per problem ("Zeile 2 (AB-4): ..."),
// then whether the basket now holds the file's other rows (taken) or stays
// as it was.
wxString BasketFileProblemsMessage(const wxString& path, const std::vector<BasketFileProblem>& problems, bool taken);
