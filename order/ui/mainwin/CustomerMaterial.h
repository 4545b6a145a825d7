// Whether the basket holds a panel of the customer's own material.
#pragma once

// Whether a position of BASKET holds a panel of customer material (its
// article's customer-material text is exactly "true"). Raises the
// interpreter error "Malformed basket article entry list." for a position
// that is not a list.
bool BasketHasCustomerMaterial();
