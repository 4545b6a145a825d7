/*
 * Turns article definitions, which are interpreter lists of an id followed by keyword and value
 * pairs, into article objects and back into ARTICLE forms. Both constructors hand the definition
 * to Parse, which walks the pairs, passes them to ParsePair and finishes by adding FRONTPANEL,
 * setting the valid flag and rebuilding the editor list. Keywords, parameter names and property
 * keys are matched by symbol identity, not by spelling. The order of the parameters matters: value
 * lookups take the first match, and comparison and the editor list depend on it. Printing, copying
 * and comparing reach the class through a table of three functions given to the base class.
 */
#include "Articles/Article.h"

#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Equality.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Format.h"
#include "Interpreter/Core/Heap.h"
#include "Interpreter/Core/Stream.h"
#include "Interpreter/Text/Text.h"

using Expr::Object;
using Expr::Symbol;

namespace {

bool IsSymbol(const Object* o)
{
    return o != nullptr && Expr::Is(o, Expr::kSymbolType);
}

[[noreturn]] void Fail(std::u16string_view format, std::initializer_list<Object*> arguments)
{
    throw Expr::EvalError(Expr::FormatToString(format, arguments));
}

// The formatter takes interpreter objects, so the plain texts for the kind and the keyword are
// wrapped in new STRINGs first.
[[noreturn]] void FailKind(Object* idObject, const char16_t* kind, const Symbol* keyword, Object* value)
{
    Fail(u"In article definition %S: %s expected following keyword %s, not %S.",
         {idObject, Expr::NewString(kind), Expr::NewString(keyword->name), value});
}

// A STRING value as a new STRING of the same text, any other object itself.
Object* ListValue(Object* o)
{
    // The copy keeps a list made by ToList from sharing its parameter strings with the article.
    // Numbers, symbols and lists are still shared.
    if (IsString(o))
        return Expr::NewString(static_cast<Expr::StringObject*>(o)->text);
    return o;
}

// The casts in this and the next two functions are unchecked. They rely on the table being passed
// to the base class by Article's own constructors.
void PrintArticle(Expr::Stream& stream, Object* article)
{
    static_cast<Article*>(article)->Print(stream);
}

Object* CopyArticle(Object* article)
{
    return Expr::New<Article>(*static_cast<Article*>(article));
}

bool EqualArticles(const Object* a, const Object* b)
{
    return static_cast<const Article*>(a)->IsEqual(*static_cast<const Article*>(b));
}

// How every article prints, copies and compares.
constexpr Expr::TypeOperations ArticleOperations{PrintArticle, CopyArticle, EqualArticles};

} // namespace

// The scan stops at the first match, so a later duplicate of a key stays stored but is not seen
// here. Null means absent, which lets callers tell a missing property from one whose value is NIL.
Object* ArticleParameter::GetProperty(const Symbol* key) const
{
    for (const auto& [k, v] : properties)
        if (k == key)
            return v;
    return nullptr;
}

// Properties are compared position by position, so the same pairs in another order make two
// parameters unequal. Values are compared by address: two separate STRINGs with the same text
// differ.
bool ArticleParameter::IsEqual(const ArticleParameter& other) const
{
    if (name != other.name || value != other.value || properties.size() != other.properties.size())
        return false;
    for (std::size_t i = 0; i < properties.size(); ++i)
        if (properties[i].first != other.properties[i].first || properties[i].second != other.properties[i].second)
            return false;
    return true;
}

Article::Article(Expr::Context* context_, Object* definition)
    : HostObject(Expr::kArticleType, ArticleOperations), context(context_)
{
    if (definition != nullptr)
        Parse(definition);
}

Article::Article(Expr::Context* context_, const wxString& text)
    : HostObject(Expr::kArticleType, ArticleOperations), context(context_)
{
    Object* definition = context->ReadFromString(text);
    // A text without a datum gives the end-of-file object, which is no definition and must not
    // reach Parse.
    if (definition != context->EofObject())
        Parse(definition);
}

// Members are listed by hand, so a new field has to be added here or copies lose it. The vectors
// are copied, so setting a parameter value in the copy leaves the original's value alone, although
// both point to the same value objects until then.
Article::Article(const Article& other)
    : HostObject(other), context(other.context), id(other.id), nameDe(other.nameDe), nameEn(other.nameEn),
      nameFr(other.nameFr), descDe(other.descDe), descEn(other.descEn), descFr(other.descFr), vendor(other.vendor),
      vendorArticleId(other.vendorArticleId), keywords(other.keywords), customerMaterial(other.customerMaterial),
      categories(other.categories), availability(other.availability), valid(other.valid), includes(other.includes),
      parameters(other.parameters), editorList(other.editorList), price(other.price), rebate(other.rebate),
      onlyIf(other.onlyIf), weight(other.weight), surcharge(other.surcharge), imageSmall(other.imageSmall),
      imageLarge(other.imageLarge)
{
}

// For ("A1" NAME-DE "X" PARAMETER (L VALUE 1)) the id becomes A1, the first pair sets nameDe and
// the second adds L. FRONTPANEL is then inserted in front, giving the parameters FRONTPANEL, L.
// Fields set by earlier pairs stay set when a later pair throws.
void Article::Parse(Object* definition)
{
    Object* idObject = Expr::Car(definition);
    if (!IsString(idObject)) {
        context->ErrorStream()->PutString(u"Article ID (string) expected.\n");
        return;
    }
    id = TextOf(idObject);

    Object* rest = Expr::Cdr(definition);
    while (Expr::IsCons(rest)) {
        Object* keyword = Expr::Car(rest);
        Object* after = Expr::Cdr(rest);
        // A last element without a partner ends here. A symbol is reported as a malformed
        // definition, anything else as a wrong keyword.
        if (!Expr::IsCons(after)) {
            if (IsSymbol(keyword))
                Fail(u"Malformed article definition %s.", {idObject});
            Fail(u"In article definition %s: Symbol expected as keyword, not %S.", {idObject, keyword});
        }
        if (!IsSymbol(keyword))
            Fail(u"In article definition %s: Symbol expected as keyword, not %S.", {idObject, keyword});
        Object* value = Expr::Car(after);
        // NIL is a symbol and passes the test above, so it needs its own check. Because a NIL
        // value is refused as well, PRICE NIL is an error and not a way to leave the price out.
        if (keyword == Expr::NIL || value == Expr::NIL)
            Fail(u"Malformed article definition %s.", {idObject});
        ParsePair(idObject, static_cast<Symbol*>(keyword), value);
        // Moves on by two elements, past the keyword and its value.
        rest = Expr::Cdr(after);
    }

    // Runs after the pairs, so a FRONTPANEL from the definition keeps its place and value.
    Symbol* frontpanel = context->Intern(u"FRONTPANEL");
    if (!HasParameter(frontpanel))
        SetParameterValue(frontpanel, Expr::NIL);
    // Set after the whole definition has been read, so a new article does not count as valid while
    // its pairs are still being parsed.
    valid = true;
    UpdateEditorList();
}

// Repeated keywords behave differently by kind: a text, an expression or AVAILABILITY replaces the
// earlier value, while PARAMETER, INCLUDE and CATEGORIES add to what is there.
void Article::ParsePair(Object* idObject, Symbol* keyword, Object* value)
{
    Expr::Context& cx = *context;
    // The keywords whose value is one text, with the field it sets.
    const std::pair<const char16_t*, wxString Article::*> texts[] = {
        {u"NAME-DE", &Article::nameDe},
        {u"NAME-EN", &Article::nameEn},
        {u"NAME-FR", &Article::nameFr},
        {u"DESC-DE", &Article::descDe},
        {u"DESC-EN", &Article::descEn},
        {u"DESC-FR", &Article::descFr},
        {u"PLW-CUSTOMER-MAT-STRING", &Article::customerMaterial},
        {u"VENDOR", &Article::vendor},
        {u"VENDOR-ARTICLE-ID", &Article::vendorArticleId},
        {u"KEYWORDS", &Article::keywords},
        {u"IMAGE-SMALL", &Article::imageSmall},
        {u"IMAGE-LARGE", &Article::imageLarge},
    };
    for (const auto& [name, field] : texts) {
        // Interning the table's name gives the symbol to compare with, so the test is a pointer
        // comparison.
        if (keyword != cx.Intern(name))
            continue;
        if (!IsString(value))
            FailKind(idObject, u"string", keyword, value);
        this->*field = TextOf(value);
        return;
    }
    // The keywords whose value is kept unevaluated.
    const std::pair<const char16_t*, Object * Article::*> expressions[] = {
        {u"PRICE", &Article::price},    {u"REBATE", &Article::rebate},       {u"WEIGHT", &Article::weight},
        {u"ONLY-IF", &Article::onlyIf}, {u"SURCHARGE", &Article::surcharge},
    };
    // No type check is made here: a number such as 12 is as welcome as a list such as (* L 2).
    for (const auto& [name, field] : expressions) {
        if (keyword == cx.Intern(name)) {
            this->*field = value;
            return;
        }
    }
    if (keyword == cx.Intern(u"PARAMETER")) {
        if (!Expr::IsCons(value))
            FailKind(idObject, u"list", keyword, value);
        ParseParameter(idObject, value);
    } else if (keyword == cx.Intern(u"INCLUDE")) {
        if (!IsString(value))
            FailKind(idObject, u"string", keyword, value);
        includes.push_back(TextOf(value));
    } else if (keyword == cx.Intern(u"CATEGORIES")) {
        if (!Expr::IsCons(value))
            FailKind(idObject, u"list", keyword, value);
        // Strings are appended as they are met, so those before a wrong element are already stored
        // when the error is thrown. The message shows that element, not the whole list.
        for (Object* c = value; Expr::IsCons(c); c = Expr::Cdr(c)) {
            Object* category = Expr::Car(c);
            if (!IsString(category))
                FailKind(idObject, u"list of strings", keyword, category);
            categories.push_back(TextOf(category));
        }
    } else if (keyword == cx.Intern(u"AVAILABILITY")) {
        if (!Expr::IsCons(value))
            FailKind(idObject, u"list", keyword, value);
        // Keeps the list itself and does not look at its elements.
        availability = value;
    } else {
        Fail(u"In article definition %S: Unrecognized keyword %s.", {idObject, keyword});
    }
}

// For (L VALUE 1 UNIT "mm") the name is L, the value 1 and the one property UNIT with "mm". If
// VALUE is repeated the last one wins, whereas for other repeated keys GetProperty finds the
// first.
void Article::ParseParameter(Object* idObject, Object* definition)
{
    Object* name = Expr::Car(definition);
    if (!IsSymbol(name))
        Fail(u"In article definition %s: Parameter name must be a symbol, not %S.", {idObject, name});
    if (name == Expr::NIL)
        Fail(u"In article definition %s: Parameter name can't be NIL.", {idObject});

    ArticleParameter parameter;
    parameter.name = static_cast<Symbol*>(name);
    parameter.value = Expr::NIL;
    Symbol* valueKey = context->Intern(u"VALUE");
    Object* rest = Expr::Cdr(definition);
    while (Expr::IsCons(rest)) {
        Object* key = Expr::Car(rest);
        if (!IsSymbol(key))
            Fail(u"PARAMETER %S for article id %S expects a symbol keyword, not %S.", {name, idObject, key});
        Object* after = Expr::Cdr(rest);
        Object* value = Expr::Car(after);
        if (key == valueKey)
            parameter.value = value;
        else
            parameter.properties.emplace_back(static_cast<Symbol*>(key), value);
        rest = Expr::Cdr(after);
    }
    // Added at the end, so an entry that throws halfway leaves no partial parameter behind. An
    // equal name is not looked for, and duplicates stay in definition order.
    parameters.push_back(std::move(parameter));
}

// An article A1 with nameDe X and the added FRONTPANEL gives (ARTICLE "A1" NAME-DE "X" PARAMETER
// (FRONTPANEL VALUE NIL)). The part after the ARTICLE symbol has the shape Parse reads.
Object* Article::ToList(Expr::Context& cx, bool shortForm) const
{
    Expr::ListBuilder list;
    auto addText = [&](const char16_t* keyword, const wxString& text) {
        // Empty texts are left out together with their keyword, so the list does not tell an unset
        // text from one set to "".
        if (text.empty())
            return;
        list.Add(cx.Intern(keyword));
        list.Add(NewText(text));
    };
    list.Add(cx.Intern(u"ARTICLE"));
    list.Add(NewText(id));
    addText(u"NAME-DE", nameDe);
    addText(u"NAME-EN", nameEn);
    addText(u"NAME-FR", nameFr);
    addText(u"DESC-DE", descDe);
    addText(u"DESC-EN", descEn);
    addText(u"DESC-FR", descFr);
    if (!shortForm) {
        addText(u"VENDOR", vendor);
        addText(u"VENDOR-ARTICLE-ID", vendorArticleId);
    }
    for (const wxString& include : includes) {
        list.Add(cx.Intern(u"INCLUDE"));
        list.Add(NewText(include));
    }
    Symbol* valueKey = cx.Intern(u"VALUE");
    for (const ArticleParameter& parameter : parameters) {
        Expr::ListBuilder entry;
        entry.Add(parameter.name);
        // VALUE uses the interned symbol, unlike the keys below, and is written even when the
        // value is NIL.
        entry.Add(valueKey);
        entry.Add(ListValue(parameter.value));
        for (const auto& [key, value] : parameter.properties) {
            // The new symbol shares the key's name but not its identity, so a lookup by the
            // interned symbol, as in GetProperty, does not match it.
            Symbol* uninterned = Expr::New<Symbol>();
            uninterned->type = Expr::kSymbolType;
            uninterned->name = key->name;
            entry.Add(uninterned);
            entry.Add(ListValue(value));
        }
        list.Add(cx.Intern(u"PARAMETER"));
        list.Add(entry.List());
    }
    if (!shortForm) {
        if (!categories.empty()) {
            Expr::ListBuilder names;
            for (const wxString& category : categories)
                names.Add(NewText(category));
            list.Add(cx.Intern(u"CATEGORIES"));
            list.Add(names.List());
        }
        const std::pair<const char16_t*, Object*> expressions[] = {
            {u"AVAILABILITY", availability},
            {u"PRICE", price},
            {u"REBATE", rebate},
            {u"ONLY-IF", onlyIf},
            {u"WEIGHT", weight},
        };
        for (const auto& [keyword, value] : expressions) {
            // Null marks an expression the definition did not give. The others are added as they
            // are, so the list and the article share them.
            if (value != nullptr) {
                list.Add(cx.Intern(keyword));
                list.Add(value);
            }
        }
    }
    return list.List();
}

void Article::Print(Expr::Stream& stream) const
{
    stream.PutString(u"#<Article ");
    stream.PutString(id.empty() ? std::u16string(u"(n/a)") : Expr::ToUtf16(id));
    stream.PutString(u">");
}

// Texts are compared by content but expressions by address. An article and its fresh copy are
// equal because they share these objects, while two separately built (* L 2) lists make their
// articles unequal.
bool Article::IsEqual(const Article& other) const
{
    if (id != other.id || nameDe != other.nameDe || nameEn != other.nameEn || nameFr != other.nameFr ||
        descDe != other.descDe || descEn != other.descEn || descFr != other.descFr || keywords != other.keywords)
        return false;
    if (valid != other.valid || categories != other.categories)
        return false;
    // Null is replaced by NIL on both sides, so an absent availability equals an empty one.
    if (!Expr::ListEqual(availability != nullptr ? availability : Expr::NIL,
                         other.availability != nullptr ? other.availability : Expr::NIL))
        return false;
    if (includes != other.includes || parameters.size() != other.parameters.size())
        return false;
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (!parameters[i].IsEqual(other.parameters[i]))
            return false;
    if (price != other.price || rebate != other.rebate || onlyIf != other.onlyIf || weight != other.weight ||
        surcharge != other.surcharge)
        return false;
    return imageSmall == other.imageSmall && imageLarge == other.imageLarge && context == other.context;
}

Object* Article::GetParameterValue(const Symbol* name) const
{
    for (const ArticleParameter& parameter : parameters)
        if (parameter.name == name)
            return parameter.value;
    return Expr::NIL;
}

// The editor list needs no rebuild here: a replaced value leaves the properties alone, and a new
// parameter has no EDITOR property. Inserting at the front moves the other entries, so references
// into the vector do not survive it.
void Article::SetParameterValue(Symbol* name, Object* value)
{
    Expr::NoteStoreInto(this, name);
    Expr::NoteStoreInto(this, value);
    for (ArticleParameter& parameter : parameters) {
        if (parameter.name == name) {
            parameter.value = value;
            return;
        }
    }
    ArticleParameter parameter;
    parameter.name = name;
    parameter.value = value;
    parameters.insert(parameters.begin(), std::move(parameter));
}

bool Article::HasParameter(const Symbol* name) const
{
    for (const ArticleParameter& parameter : parameters)
        if (parameter.name == name)
            return true;
    return false;
}

// Unlike SetParameterValue, the loops run on after a match, so duplicate parameters and duplicate
// keys are all updated.
void Article::SetParameterProperty(const Symbol* name, const Symbol* key, Object* value)
{
    for (ArticleParameter& parameter : parameters) {
        if (parameter.name != name)
            continue;
        for (auto& property : parameter.properties)
            if (property.first == key) {
                Expr::NoteStoreInto(this, value);
                property.second = value;
            }
    }
}

// Putting each name in front of the list reverses the order: if A and then B have an EDITOR
// property, the result is (B A). Code that adds or removes parameters or their properties directly
// has to call this again, as the list is not derived on reading.
void Article::UpdateEditorList()
{
    Symbol* editor = context->Intern(u"EDITOR");
    Object* list = Expr::NIL;
    for (const ArticleParameter& parameter : parameters)
        if (parameter.GetProperty(editor) != nullptr)
            list = Expr::NewCons(parameter.name, list);
    Expr::NoteStoreInto(this, list);
    editorList = list;
}

bool IsString(const Object* o)
{
    return o != nullptr && Expr::Is(o, Expr::kStringType);
}

// The cast is unchecked, so any object other than a STRING must be turned away beforehand.
wxString TextOf(const Object* o)
{
    return Expr::ToWxString(static_cast<const Expr::StringObject*>(o)->text);
}

Expr::StringObject* NewText(const wxString& text)
{
    return Expr::NewString(Expr::ToUtf16(text));
}

Object* TextList(const std::vector<wxString>& texts)
{
    Expr::ListBuilder list;
    for (const wxString& text : texts)
        list.Add(NewText(text));
    return list.List();
}

Article* AsArticle(Object* o)
{
    return o != nullptr && Expr::Is(o, Expr::kArticleType) ? static_cast<Article*>(o) : nullptr;
}
