/*
 * Reads order values out of the interpreter by name and hands them to the callers as plain C++
 * values.
 */
#include "Shipping/OrderValues.h"

#include "Basket/UserProfile.h"

#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Number.h"
#include "Interpreter/Core/Object.h"

std::int64_t BasketPriceSum(Expr::Context& context)
{
    Expr::Object* basket = context.FindValue(u"BASKET");
    // An unbound BASKET goes in as NIL, so the function gets one argument in either case.
    Expr::Object* sum =
        context.CallSymbol(context.Intern(u"ARTICLES-PRICE-SUM"), {basket != nullptr ? basket : Expr::NIL});
    return Expr::ToFixpoint(sum)->value;
}

bool SiteIs(Expr::Context& context, const char16_t* site)
{
    Expr::Object* value = context.FindValue(u"SITE");
    // The null test comes first so that an unbound SITE cannot equal a lookup that gives null.
    return value != nullptr && value == context.Lookup(site);
}

bool HoldsNil(Expr::Context& context, const char16_t* name)
{
    return context.FindValue(name) == Expr::NIL;
}

UserProfile* CurrentProfile(Expr::Context& context)
{
    Expr::Object* value = context.FindValue(u"CURRENT-PROFILE");
    return value != nullptr ? AsUserProfile(value) : nullptr;
}

unsigned long TypeNumber(const Expr::Object* value)
{
    return value != nullptr ? value->type : 0;
}
