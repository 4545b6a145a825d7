// Whether the basket holds a panel of the customer's own material.
#pragma once

namespace Expr {
class Context;
}

// Whether a position of the interpreter's BASKET holds a panel of customer material (its
// article's customer-material text is exactly "true"). Raises the
// interpreter error "Malformed basket article entry list." for a position
// that is not a list.
bool BasketHasCustomerMaterial(Expr::Context& context);
