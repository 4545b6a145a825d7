#include "Articles/ArticleForm.h"

#include "Articles/Article.h"

#include "Interpreter/Core/Builtins.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Format.h"
#include "Interpreter/Core/Heap.h"
#include "Interpreter/Core/TypeOperations.h"

namespace {

void PrintArticle(Expr::Stream& stream, Expr::Object* article)
{
    static_cast<Article*>(article)->Print(stream);
}

Expr::Object* CopyArticle(Expr::Object* article)
{
    return Expr::New<Article>(*static_cast<Article*>(article));
}

bool EqualArticles(const Expr::Object* a, const Expr::Object* b)
{
    return static_cast<const Article*>(a)->IsEqual(*static_cast<const Article*>(b));
}

Expr::Object* ArticleForm(Expr::Context& context, Expr::Object* arguments)
{
    Expr::Object* first = Expr::Car(arguments);
    if (IsString(first))
        return Expr::New<Article>(&context, arguments);
    if (Article* article = AsArticle(context.eval(first)))
        return Expr::New<Article>(*article);
    throw Expr::EvalError(Expr::FormatToString(u"Invalid ARTICLE form: %S.", {arguments}));
}

} // namespace

void RegisterArticleType()
{
    Expr::TypeOperations operations;
    operations.print = PrintArticle;
    operations.copy = CopyArticle;
    operations.isEqual = EqualArticles;
    Expr::SetTypeOperations(Expr::kArticleType, operations);
}

void RegisterArticleBuiltins(Expr::BuiltinTable& table)
{
    table.AddSpecial(u"ARTICLE", ArticleForm, 0);
}
