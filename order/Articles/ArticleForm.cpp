/*
 * Builds the objects that ARTICLE forms stand for, telling a literal definition from a form that
 * yields an article by whether the first argument is a string.
 */
#include "Articles/ArticleForm.h"

#include "Articles/Article.h"

#include "Interpreter/Core/Builtins.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Format.h"
#include "Interpreter/Core/Heap.h"

namespace {

Expr::Object* ArticleForm(Expr::Context& context, Expr::Object* arguments)
{
    Expr::Object* first = Expr::Car(arguments);
    if (IsString(first))
        return Expr::New<Article>(&context, arguments);
    // The copy keeps later changes to the result's own fields off the article that was evaluated.
    if (Article* article = AsArticle(context.eval(first)))
        return Expr::New<Article>(*article);
    throw Expr::EvalError(Expr::FormatToString(u"Invalid ARTICLE form: %S.", {arguments}));
}

} // namespace

void RegisterArticleBuiltins(Expr::BuiltinTable& table)
{
    table.AddSpecial(u"ARTICLE", ArticleForm, 0);
}
