// Values of the order that the shipping and the order commands read from
// the interpreter alike: the basket's price sum, the production site and the
// current profile.
#pragma once

#include <cstdint>

namespace Expr {
class Context;
struct Object;
} // namespace Expr
class UserProfile;

// ARTICLES-PRICE-SUM of the value of BASKET as a FIXPOINT count of
// ten-thousandths. Interpreter errors (an unbound function, a result that is
// no number) pass on.
std::int64_t BasketPriceSum(Expr::Context& context);

// Whether SITE holds the symbol of that name (compared by identity).
bool SiteIs(Expr::Context& context, const char16_t* site);

// Whether the variable holds the symbol NIL (false when it is unbound).
bool HoldsNil(Expr::Context& context, const char16_t* name);

// The value of CURRENT-PROFILE as a profile, or null.
UserProfile* CurrentProfile(Expr::Context& context);

// The type number that diagnostics print for a value (0 for none).
unsigned long TypeNumber(const Expr::Object* value);
