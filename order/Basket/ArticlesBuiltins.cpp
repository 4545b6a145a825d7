/*
 * Lets scripts work on articles lists by wrapping a list in an ArticlesList handle for the length
 * of one call. Arguments arrive as variables of the context and are checked in order; the first
 * misfit throws an EvalError with the message of that built-in. Where a change ends up differs:
 * adding works on the caller's own conses, while removing and tidying answer with a new list that
 * the script must keep.
 */
#include "Basket/ArticlesBuiltins.h"

#include "Articles/Article.h"
#include "Basket/ArticlesList.h"

#include "Interpreter/Core/Builtins.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"

namespace {

[[noreturn]] void Fail(const char16_t* message)
{
    throw Expr::EvalError(std::u16string(message));
}

Expr::Object* ListArgument(Expr::Context& context, const char16_t* message)
{
    // The names asked for here and by the callers must match the parameter lists given to
    // AddNative: (as id) arrives as AS and ID.
    Expr::Object* as = context.GetVar(u"AS");
    if (!Expr::IsCons(as))
        Fail(message);
    return as;
}

std::int32_t IntegerArgument(Expr::Context& context, const char16_t* name, const char16_t* message)
{
    Expr::Object* o = context.GetVar(name);
    if (o == nullptr || !Expr::Is(o, Expr::kIntegerType))
        Fail(message);
    return static_cast<Expr::Integer*>(o)->value;
}

Expr::Object* Lookup(Expr::Context& context)
{
    ArticlesList list(ListArgument(context, u"First argument to ARTICLES-LOOKUP must be a Cons (articles)."));
    const std::int32_t id =
        IntegerArgument(context, u"ID", u"Second argument to ARTICLES-LOOKUP must be an Integer (entry-id).");
    Expr::Object* entry = list.Find(id);
    return entry != nullptr ? entry : Expr::NIL;
}

Expr::Object* Add(Expr::Context& context)
{
    ArticlesList list(ListArgument(context, u"First argument to ARTICLES-ADD must be a Cons (articles)."));
    Article* article = AsArticle(context.GetVar(u"A"));
    if (article == nullptr)
        Fail(u"Second argument to ARTICLES-ADD must be an Article.");
    const std::int32_t count =
        IntegerArgument(context, u"CNT", u"Third argument to ARTICLES-ADD must be an Integer (count).");
    return Expr::NewInteger(AddArticleEntry(context, list, article, count));
}

Expr::Object* Remove(Expr::Context& context)
{
    ArticlesList list(ListArgument(context, u"First argument to ARTICLES-REMOVE must be a Cons (articles)."));
    const std::int32_t id =
        IntegerArgument(context, u"ID", u"Second argument to ARTICLES-REMOVE must be an Integer (entry-id).");
    // Remove gives the handle a new list, so that one is returned. The entries are shared with the
    // list in AS, where they also appear renumbered.
    list.Remove(context, id);
    return list.List();
}

Expr::Object* Clear(Expr::Context&)
{
    // NIL makes the constructor build the empty list (0).
    ArticlesList list(Expr::NIL);
    return list.List();
}

Expr::Object* TidyUp(Expr::Context& context)
{
    ArticlesList list(ListArgument(context, u"First argument to ARTICLES-TIDYUP must be a Cons (articles)."));
    list.TidyUp(context);
    return list.List();
}

} // namespace

void RegisterArticlesListBuiltins(Expr::BuiltinTable& table)
{
    table.AddNative(u"ARTICLES-LOOKUP", u"(as id)", Lookup);
    table.AddNative(u"ARTICLES-ADD", u"(as a cnt)", Add);
    table.AddNative(u"ARTICLES-REMOVE", u"(as id)", Remove);
    table.AddNative(u"ARTICLES-CLEAR", u"()", Clear);
    table.AddNative(u"ARTICLES-TIDYUP", u"(as)", TidyUp);
    table.MarkKeepingNothing({u"ARTICLES-LOOKUP"});
}
