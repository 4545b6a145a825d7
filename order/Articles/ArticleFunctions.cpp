/*
 * Gives scripts their access to articles: plain readers, parameter getters and setters, category
 * tests, and an operator that evaluates code with an article's parameters bound as variables. A
 * native built-in finds its arguments as variables of the context, checks them in order and throws
 * an EvalError at the first wrong one, then reads or changes the article object itself. The
 * binding operator gets its arguments unevaluated instead, and a scope object takes its bindings
 * back on every way out. The registration at the end ties script names, parameter lists and
 * functions together, so these three must be changed in step.
 */
#include "Articles/ArticleFunctions.h"

#include "Articles/Article.h"

#include "Interpreter/Core/Builtins.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Format.h"
#include "Interpreter/Text/Case.h"
#include "Interpreter/Text/Text.h"

#include <string>

namespace {

using Expr::Object;

// Reads a parameter of the running built-in by the upper-case form of its name in the registered
// list: "(a p v)" is read as A, P and V. A null becomes NIL, so callers can test the value's type
// and put it into a message without a null check of their own.
Object* Arg(Expr::Context& context, const char16_t* name)
{
    Object* value = context.GetVar(name);
    return value != nullptr ? value : Expr::NIL;
}

[[noreturn]] void Fail(const char16_t* message)
{
    throw Expr::EvalError(std::u16string(message));
}

// The article A; otherwise the message with A for its %S.
Article& ArticleArgument(Expr::Context& context, const char16_t* format)
{
    // The object is kept apart from the cast result because the message prints what was really
    // passed.
    Object* a = Arg(context, u"A");
    Article* article = AsArticle(a);
    if (article == nullptr)
        throw Expr::EvalError(Expr::FormatToString(format, {a}));
    return *article;
}

// The article A; otherwise the plain message.
Article& ArticleOrFail(Expr::Context& context, const char16_t* message)
{
    Article* article = AsArticle(Arg(context, u"A"));
    if (article == nullptr)
        Fail(message);
    return *article;
}

Expr::Symbol* SymbolArgument(Expr::Context& context, const char16_t* name, const char16_t* message)
{
    // The type is tested before the static_cast, which checks nothing itself. The noreturn on Fail
    // tells the compiler that the cast is reached with a symbol only.
    Object* o = Arg(context, name);
    if (!Expr::Is(o, Expr::kSymbolType))
        Fail(message);
    return static_cast<Expr::Symbol*>(o);
}

std::u16string CategoryArgument(Expr::Context& context, const char16_t* message)
{
    Object* c = Arg(context, u"C");
    if (!IsString(c))
        Fail(message);
    // Returns a copy of the text, so the caller's string does not depend on the script object
    // staying alive or unchanged.
    return static_cast<Expr::StringObject*>(c)->text;
}

// Expression fields of an article may be null when nothing was given. Scripts must not meet a null
// pointer, so they get NIL instead.
Object* ExpressionOrNil(Object* expression)
{
    return expression != nullptr ? expression : Expr::NIL;
}

// --- Accessors --------------------------------------------------------------

Object* ToList(Expr::Context& context)
{
    return ArticleOrFail(context, u"ARTICLE-TO-LIST expects an article as argument.").ToList(context, false);
}

// The field is a template argument, so one body serves the text accessors and each registration
// names just its member and its message. The format needs a %S, which ArticleArgument fills with
// the rejected value.
template <wxString Article::*field>
Object* TextField(Expr::Context& context, const char16_t* format)
{
    return NewText(ArticleArgument(context, format).*field);
}

template <Object* Article::*field>
Object* ExpressionField(Expr::Context& context, const char16_t* format)
{
    // Hands out the stored form itself without evaluating it. A script that wants the price rather
    // than its expression has to evaluate the result, usually inside WITH-ARTICLE-BINDINGS so that
    // the parameters are visible.
    return ExpressionOrNil(ArticleArgument(context, format).*field);
}

// --- Parameters ---------------------------------------------------------------

Object* GetParameterValue(Expr::Context& context)
{
    Article& a = ArticleOrFail(context, u"First argument to ARTICLE-GET-PARAMETER-VALUE must be an article.");
    Expr::Symbol* p =
        SymbolArgument(context, u"P", u"Second argument to ARTICLE-GET-PARAMETER-VALUE must be a symbol.");
    return a.GetParameterValue(p);
}

// Changes the article that was passed, not a copy, so others holding the same object see the new
// value. The value is also the result, as with an assignment.
Object* SetParameterValue(Expr::Context& context)
{
    Article& a = ArticleOrFail(context, u"First argument to ARTICLE-SET-PARAMETER-VALUE must be an article.");
    Expr::Symbol* p =
        SymbolArgument(context, u"P", u"Second argument to ARTICLE-SET-PARAMETER-VALUE must be a symbol.");
    Object* v = Arg(context, u"V");
    a.SetParameterValue(p, v);
    return v;
}

Object* GetParameterProperty(Expr::Context& context)
{
    Article& a = ArticleOrFail(context, u"First argument to ARTICLE-GET-PARAMETER-PROPERTY must be an article.");
    Expr::Symbol* p =
        SymbolArgument(context, u"P", u"Second argument to ARTICLE-GET-PARAMETER-PROPERTY must be a symbol.");
    Expr::Symbol* o =
        SymbolArgument(context, u"O", u"Third argument to ARTICLE-GET-PARAMETER-PROPERTY must be a symbol.");
    // Parameter names are compared as pointers, which works because they are symbols. A matching
    // parameter without the property does not end the search: a later one of the same name may
    // still supply it, and NIL is the answer only when none does. The property is stored as a form
    // and evaluated here on each call. Leaving the loop directly with that result matters, since
    // evaluated code could change the parameter list being walked.
    for (const ArticleParameter& parameter : a.parameters)
        if (parameter.name == p)
            if (Object* value = parameter.GetProperty(o))
                return context.eval(value);
    return Expr::NIL;
}

Object* SetParameterProperty(Expr::Context& context)
{
    Article& a = ArticleOrFail(context, u"First argument to ARTICLE-SET-PARAMETER-PROPERTY must be an article.");
    Expr::Symbol* p =
        SymbolArgument(context, u"P", u"Second argument to ARTICLE-SET-PARAMETER-PROPERTY must be a symbol.");
    Expr::Symbol* o =
        SymbolArgument(context, u"O", u"Third argument to ARTICLE-SET-PARAMETER-PROPERTY must be a symbol.");
    Object* v = Arg(context, u"V");
    // The property is stored as given, while ARTICLE-GET-PARAMETER-PROPERTY evaluates what it
    // finds. A value meant to come back literally must therefore be one that evaluates to itself,
    // or be quoted.
    a.SetParameterProperty(p, o, v);
    return v;
}

// --- Categories ---------------------------------------------------------------

bool EqualIgnoringCase(const std::u16string& a, const std::u16string& b)
{
    // Comparison goes unit by unit over UTF-16, so different lengths settle it at once: "ß" (one
    // unit) never equals "ss" (two). "Sofa" and "SOFA" have four units each and agree after
    // lowering. Two empty strings are equal.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Expr::LowerUnit(a[i]) != Expr::LowerUnit(b[i]))
            return false;
    return true;
}

Object* MatchCategory(Expr::Context& context)
{
    Article& a = ArticleOrFail(context, u"First argument to ARTICLE-MATCH-CATEGORY must be an article.");
    const std::u16string c = CategoryArgument(context, u"Second argument to ARTICLE-MATCH-CATEGORY must be a string.");
    // The whole category must match: "Sofa" does not hit "Sofabett" here, though it does in
    // SubmatchCategory. An article without categories gives NIL.
    for (const wxString& category : a.categories)
        if (EqualIgnoringCase(Expr::ToUtf16(category), c))
            return Expr::T;
    return Expr::NIL;
}

Object* SubmatchCategory(Expr::Context& context)
{
    Article& a = ArticleOrFail(context, u"First argument to ARTICLE-SUBMATCH-CATEGORY must be an article.");
    const std::u16string c =
        CategoryArgument(context, u"Second argument to ARTICLE-SUBMATCH-CATEGORY must be a string.");
    // Searches with the case as written, so "Sofa" is found in "Sofabett" but "bett" is not found
    // in "Bettsofa". An empty search text is found at position 0 of the first category, giving T
    // for an article that has at least one category and NIL for one that has none.
    for (const wxString& category : a.categories)
        if (Expr::ToUtf16(category).find(c) != std::u16string::npos)
            return Expr::T;
    return Expr::NIL;
}

// --- WITH-ARTICLE-BINDINGS ------------------------------------------------------

// Removes the bindings pushed through it when it goes, on every way out.
class BindingScope {
public:
    explicit BindingScope(Expr::Context& context) : context_(context) {}
    // Hands over just a number, no names, so whatever else is pushed while the scope lives must be
    // popped before it ends.
    ~BindingScope() { context_.PopBindings(pushed_); }
    // A copy would carry the same count and pop the same bindings a second time.
    BindingScope(const BindingScope&) = delete;
    BindingScope& operator=(const BindingScope&) = delete;

    void Push(Expr::Symbol* symbol, Object* value)
    {
        context_.PushBinding(symbol, value);
        // Counted after the push, so a push that throws is not popped later.
        ++pushed_;
    }

private:
    Expr::Context& context_;
    std::size_t pushed_ = 0;
};

// Evaluates the article form first, before any parameter is bound, so that form sees the caller's
// variables. The article and the shape of the body are both checked before the scope opens, hence
// a refused call never binds anything.
Object* WithArticleBindings(Expr::Context& context, Object* arguments)
{
    Object* evaluated = context.eval(Expr::Car(arguments));
    Article* article = AsArticle(evaluated);
    if (article == nullptr)
        throw Expr::EvalError(
            Expr::FormatToString(u"WITH-ARTICLE-BINDINGS expects an Article as first argument, not %S.", {evaluated}));
    Object* body = Expr::Cdr(arguments);
    // NIL is a valid, empty body. Only an argument list whose tail after the article form is
    // neither NIL nor a cons, such as (form . 5), is refused here.
    if (body != Expr::NIL && !Expr::IsCons(body))
        Fail(u"Broken argument list in WITH-ARTICLE-BINDINGS.");

    // Must be declared before the first push: its destructor is what restores the variables when a
    // body form throws.
    BindingScope scope(context);
    // Values are bound as stored, without evaluation. The loop ends before any body form runs, so
    // a body that sets parameters cannot disturb the iteration.
    for (const ArticleParameter& parameter : article->parameters)
        scope.Push(parameter.name, parameter.value);
    // The editor list is made on first need and kept in the article. A null must not be bound, so
    // this comes before the push.
    if (article->editorList == nullptr)
        article->UpdateEditorList();
    scope.Push(context.Intern(u"HAS-EDITOR"), article->editorList);

    // The start value is the result of an empty body; otherwise each form overwrites it and the
    // last one wins.
    Object* result = Expr::NIL;
    for (; Expr::IsCons(body); body = Expr::Cdr(body))
        result = context.eval(Expr::Car(body));
    return result;
}

} // namespace

void RegisterArticleFunctions(Expr::BuiltinTable& table)
{
    // Left out of the list of names marked below as keeping nothing, unlike the other readers.
    table.AddNative(u"ARTICLE-TO-LIST", u"(a)", ToList);
    // The lambdas capture nothing; they only fix the field and the message text, which leaves the
    // context as sole parameter, the same shape as the named functions registered beside them.
    table.AddNative(u"ARTICLE-ARTICLE-ID", u"(a)", [](Expr::Context& c) {
        return TextField<&Article::id>(c, u"ARTICLE-ARTICLE-ID expects an article as first argument, not %S.");
    });
    table.AddNative(u"ARTICLE-NAME-DE", u"(a)", [](Expr::Context& c) {
        return TextField<&Article::nameDe>(c, u"ARTICLE-NAME-DE expects an article as first argument, not %S.");
    });
    table.AddNative(u"ARTICLE-NAME-EN", u"(a)", [](Expr::Context& c) {
        return TextField<&Article::nameEn>(c, u"ARTICLE-NAME-EN expects an article as first argument, not %S.");
    });
    table.AddNative(u"ARTICLE-NAME-FR", u"(a)", [](Expr::Context& c) {
        return TextField<&Article::nameFr>(c, u"ARTICLE-NAME-FR expects an article as first argument, not %S.");
    });
    table.AddNative(u"ARTICLE-DESC-DE", u"(a)", [](Expr::Context& c) {
        return TextField<&Article::descDe>(c, u"ARTICLE-DESC-DE expects an article as first argument, not %S.");
    });
    table.AddNative(u"ARTICLE-DESC-EN", u"(a)", [](Expr::Context& c) {
        return TextField<&Article::descEn>(c, u"ARTICLE-DESC-EN expects an article as first argument, not %S.");
    });
    table.AddNative(u"ARTICLE-DESC-FR", u"(a)", [](Expr::Context& c) {
        return TextField<&Article::descFr>(c, u"ARTICLE-DESC-FR expects an article as first argument, not %S.");
    });
    table.AddNative(u"ARTICLE-VENDOR", u"(a)", [](Expr::Context& c) {
        return TextField<&Article::vendor>(c, u"ARTICLE-VENDOR expects an article as first argument, not %S.");
    });
    table.AddNative(u"ARTICLE-VENDOR-ARTICLE-ID", u"(a)", [](Expr::Context& c) {
        return TextField<&Article::vendorArticleId>(
            c, u"ARTICLE-VENDOR-ARTICLE-ID expects an article as first argument, not %S.");
    });
    table.AddNative(u"ARTICLE-KEYWORDS", u"(a)", [](Expr::Context& c) {
        return TextField<&Article::keywords>(c, u"ARTICLE-KEYWORDS expects an article as first argument, not %S.");
    });
    // The flag is a C++ bool, so Truth turns it into a script truth value instead of going through
    // the field templates.
    table.AddNative(u"ARTICLE-VALID-P", u"(a)", [](Expr::Context& c) {
        return Expr::Truth(ArticleArgument(c, u"ARTICLE-VALID-P expects an article as first argument, not %S.").valid);
    });
    table.AddNative(u"ARTICLE-AVAILABILITY", u"(a)", [](Expr::Context& c) {
        return ExpressionField<&Article::availability>(c,
                                                       u"ARTICLE-AVAILABILITY expects an article as argument, not %S.");
    });
    table.AddNative(u"ARTICLE-PRICE-EXPR", u"(a)", [](Expr::Context& c) {
        return ExpressionField<&Article::price>(c, u"ARTICLE-PRICE-EXPR expects an article as argument, not %S.");
    });
    table.AddNative(u"ARTICLE-REBATE-EXPR", u"(a)", [](Expr::Context& c) {
        return ExpressionField<&Article::rebate>(c, u"ARTICLE-REBATE-EXPR expects an article as argument, not %S.");
    });
    table.AddNative(u"ARTICLE-WEIGHT-EXPR", u"(a)", [](Expr::Context& c) {
        return ExpressionField<&Article::weight>(c, u"ARTICLE-WEIGHT-EXPR expects an article as argument, not %S.");
    });
    table.AddNative(u"ARTICLE-SURCHARGE-EXPR", u"(a)", [](Expr::Context& c) {
        return ExpressionField<&Article::surcharge>(c,
                                                    u"ARTICLE-SURCHARGE-EXPR expects an article as argument, not %S.");
    });
    table.AddNative(u"ARTICLE-GET-PARAMETER-VALUE", u"(a p)", GetParameterValue);
    // Both setters hand V to the article, which outlives the call, so they must stay out of the
    // keeping-nothing list below.
    table.AddNative(u"ARTICLE-SET-PARAMETER-VALUE", u"(a p v)", SetParameterValue);
    table.AddNative(u"ARTICLE-GET-PARAMETER-PROPERTY", u"(a p o)", GetParameterProperty);
    table.AddNative(u"ARTICLE-SET-PARAMETER-PROPERTY", u"(a p o v)", SetParameterProperty);
    table.AddNative(u"ARTICLE-MATCH-CATEGORY", u"(a c)", MatchCategory);
    table.AddNative(u"ARTICLE-SUBMATCH-CATEGORY", u"(a c)", SubmatchCategory);
    // Entered as a special operator because the body must still be unevaluated when the bindings
    // are made; a native function would receive it already evaluated, without the parameters.
    table.AddSpecial(u"WITH-ARTICLE-BINDINGS", WithArticleBindings, 0);
    // Readers of an article, which keep nothing they are given or make.
    table.MarkKeepingNothing({u"ARTICLE-ARTICLE-ID",
                              u"ARTICLE-NAME-DE",
                              u"ARTICLE-NAME-EN",
                              u"ARTICLE-NAME-FR",
                              u"ARTICLE-DESC-DE",
                              u"ARTICLE-DESC-EN",
                              u"ARTICLE-DESC-FR",
                              u"ARTICLE-VENDOR",
                              u"ARTICLE-VENDOR-ARTICLE-ID",
                              u"ARTICLE-KEYWORDS",
                              u"ARTICLE-VALID-P",
                              u"ARTICLE-AVAILABILITY",
                              u"ARTICLE-PRICE-EXPR",
                              u"ARTICLE-REBATE-EXPR",
                              u"ARTICLE-WEIGHT-EXPR",
                              u"ARTICLE-SURCHARGE-EXPR",
                              u"ARTICLE-GET-PARAMETER-VALUE",
                              u"ARTICLE-GET-PARAMETER-PROPERTY",
                              u"ARTICLE-MATCH-CATEGORY",
                              u"ARTICLE-SUBMATCH-CATEGORY",
                              u"WITH-ARTICLE-BINDINGS"});
}
