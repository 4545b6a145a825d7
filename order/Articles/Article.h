// An orderable thing of the ordering program: a catalogue article, a special
// processing or a panel file evaluated into a priced position. An article is
// an interpreter object of its own type (ARTICLE) made from a definition,
// the argument list of an ARTICLE form:
//
//   ("id" NAME-DE "..." PARAMETER (L VALUE 1 UNIT "mm") PRICE (* L 2) ...)
//
// Texts are owned by the article; everything else it holds (parameter
// names, values and properties, the expressions, the availability and the
// editor list) are interpreter objects it shares and never copies.
#pragma once

#include "Interpreter/Core/Object.h"
#include "Interpreter/Core/TypeOperations.h"

#include <utility>
#include <vector>

#include <wx/datetime.h>
#include <wx/string.h>

namespace Expr {
class Context;
class Stream;
} // namespace Expr

// One PARAMETER entry of an article.
struct ArticleParameter {
    Expr::Symbol* name = nullptr;  // never NIL
    Expr::Object* value = nullptr; // NIL when the definition gave none
    // The other properties in definition order, duplicates kept; the values
    // are unevaluated expressions.
    std::vector<std::pair<Expr::Symbol*, Expr::Object*>> properties;

    // The value of the first property with that key; null (not NIL) when the
    // parameter has none.
    Expr::Object* GetProperty(const Expr::Symbol* key) const;
    // Whether both have the same name symbol, the very same value object and
    // pairwise the same keys and the very same property values.
    bool IsEqual(const ArticleParameter& other) const;
};

class Article : public Expr::HostObject {
public:
    // A new article; a definition list is read with Parse, null leaves an
    // empty, invalid article. Throws Parse's errors.
    Article(Expr::Context* context, Expr::Object* definition);
    // A new article from the first datum of the text, read as a definition;
    // an empty text leaves an empty, invalid article. Throws the reader's
    // and Parse's errors.
    Article(Expr::Context* context, const wxString& text);
    // A copy sharing every interpreter object; its panel file time is invalid.
    Article(const Article& other);
    Article& operator=(const Article&) = delete;

    // Reads a definition into the article. A first element that is not a
    // STRING writes "Article ID (string) expected." to the error stream and
    // leaves the article as it was. Otherwise every keyword is taken, a
    // FRONTPANEL parameter (NIL) is put first when none was defined, the
    // article becomes valid and its editor list is rebuilt. A malformed
    // definition throws Expr::EvalError.
    void Parse(Expr::Object* definition);

    // A new ARTICLE form of the fields. The short form ends after the
    // parameters; the full one adds vendor, categories, availability and the
    // price, rebate, only-if and weight expressions. Property keys are new,
    // uninterned symbols of the same names.
    Expr::Object* ToList(Expr::Context& context, bool shortForm) const;
    // Writes "#<Article id>", "(n/a)" for an empty id. Throws "Not an output
    // stream." for a stream that is not open for output.
    void Print(Expr::Stream& stream) const;
    // Whether both describe the same article: texts, valid flag, categories,
    // availability (EQV, absent as NIL), includes, parameters, the very same
    // expressions, images and context. Vendor, vendor article id, customer
    // material text, editor list and panel file time are not compared.
    bool IsEqual(const Article& other) const;

    // The value of the first parameter of that name; NIL when there is none.
    Expr::Object* GetParameterValue(const Expr::Symbol* name) const;
    // Sets the first parameter of that name; a new name is inserted at the
    // front with no properties.
    void SetParameterValue(Expr::Symbol* name, Expr::Object* value);
    bool HasParameter(const Expr::Symbol* name) const;
    // Stores the value into every existing property with the key of every
    // parameter of that name; adds nothing.
    void SetParameterProperty(const Expr::Symbol* name, const Expr::Symbol* key, Expr::Object* value);
    // The editor list: the names of the parameters with an EDITOR property,
    // in reverse parameter order; NIL when there are none.
    void UpdateEditorList();

    Expr::Context* context;
    wxString id;
    wxString nameDe, nameEn, nameFr;
    wxString descDe, descEn, descFr;
    wxString vendor;
    wxString vendorArticleId;
    wxString keywords;
    wxString customerMaterial; // kept and never read back
    std::vector<wxString> categories;
    Expr::Object* availability = nullptr; // null: absent
    bool valid = false;
    std::vector<wxString> includes;
    std::vector<ArticleParameter> parameters;
    Expr::Object* editorList = nullptr;
    Expr::Object* price = nullptr;
    Expr::Object* rebate = nullptr;
    Expr::Object* onlyIf = nullptr;
    Expr::Object* weight = nullptr;
    Expr::Object* surcharge = nullptr;
    wxString imageSmall;
    wxString imageLarge;
    wxDateTime panelFileTime; // invalid until the basket sets it

private:
    void ParsePair(Expr::Object* idObject, Expr::Symbol* keyword, Expr::Object* value);
    void ParseParameter(Expr::Object* idObject, Expr::Object* definition);
};

// The object as an article, or null when it is none.
Article* AsArticle(Expr::Object* o);

// Texts of the interpreter's STRING objects, as the article code reads and
// makes them.

// Whether the object is a STRING; false for null.
bool IsString(const Expr::Object* o);
// The text of a STRING object (the caller has tested it with IsString).
wxString TextOf(const Expr::Object* o);
// A new STRING of the text.
Expr::StringObject* NewText(const wxString& text);
// A new list of new STRINGs of the texts, in order; NIL for none.
Expr::Object* TextList(const std::vector<wxString>& texts);
