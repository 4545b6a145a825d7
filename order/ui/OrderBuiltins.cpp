#include "ui/OrderBuiltins.h"

#include "ui/ApplicationBuiltins.h"
#include "ui/DialogBuiltins.h"
#include "ui/OrderFront.h"
#include "ui/mainwin/WindowBuiltins.h"
#include "ui/validation/GermanIban.h"

#include "Archive/Orderfile.h"
#include "Articles/ArticleDbBuiltins.h"
#include "Articles/ArticleDbMap.h"
#include "Articles/ArticleDbSqlite.h"
#include "Articles/ArticleForm.h"
#include "Articles/ArticleFunctions.h"
#include "Articles/Paths.h"
#include "Basket/BasketBuiltins.h"
#include "Basket/UserProfile.h"
#include "Shipping/ShippingQuery.h"

#include "Interpreter/Core/Builtins.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Object.h"
#include "Interpreter/Text/Text.h"

namespace {

// (UPLOAD-FILE f): uploads the archive file as an order; NIL.
Expr::Object* UploadFile(Expr::Context& context)
{
    Expr::Object* file = context.GetVar(u"F");
    if (file == nullptr || !Expr::Is(file, Expr::kStringType))
        throw Expr::EvalError(u"UPLOAD-FILE expects a string (filename) as argument.");
    if (OrderFront* front = OrderFrontOf(context))
        front->StartUploadWithProgress(Expr::ToWxString(static_cast<Expr::StringObject*>(file)->text), true);
    return Expr::NIL;
}

} // namespace

void RegisterOrderBuiltins(Expr::BuiltinTable& table)
{
    RegisterArticleBuiltins(table);
    RegisterArticleDbSqliteBuiltins(table);
    RegisterArticleDbBuiltins(table);
    RegisterArticleFunctions(table);
    RegisterPathBuiltins(table);
    RegisterBasketBuiltins(table);
    RegisterShippingBuiltins(table);
    RegisterArchiveBuiltins(table);
    Expr::RegisterDialogBuiltins(table);
    table.AddNative(u"UPLOAD-FILE", u"(f)", UploadFile);
    RegisterApplicationBuiltins(table);
    RegisterWindowBuiltins(table);
    RegisterGermanIbanBuiltin(table);
}
