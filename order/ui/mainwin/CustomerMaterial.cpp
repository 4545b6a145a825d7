/*
 * Walks the interpreter's basket list and stops at the first position whose article is marked as
 * customer material; without a basket the answer is false.
 */
#include "ui/mainwin/CustomerMaterial.h"

#include "Articles/Article.h"
#include "Basket/ArticlesList.h"
#include "Basket/Basket.h"

#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Object.h"

#include <optional>

bool BasketHasCustomerMaterial(Expr::Context& context)
{
    const std::optional<ArticlesList> basket = GetBasketList(context);
    if (!basket)
        return false;
    // Cdr comes first, so the list's leading element is not read as a position.
    for (Expr::Object* cell = Expr::Cdr(basket->List()); Expr::IsCons(cell); cell = Expr::Cdr(cell)) {
        Expr::Object* position = Expr::Car(cell);
        if (!Expr::IsCons(position))
            throw Expr::EvalError(u"Malformed basket article entry list.");
        // The article is a position's second element; null is passed over.
        const Article* article = AsArticle(Expr::Car(Expr::Cdr(position)));
        if (article != nullptr && article->customerMaterial == "true")
            return true;
    }
    return false;
}
