// The basket kept between two runs of the program: a basket that still
// holds positions when the program closes is written to "open-basket.pwb"
// in the user's "baskets" folder, and the next start puts it back.
#pragma once

#include <wx/string.h>

namespace Expr {
class Context;
}

// The path of the kept basket, whether or not it exists.
wxString KeptBasketPath(Expr::Context& context);

// Keeps BASKET for the next start when it holds positions (the file
// replaced only once complete), and removes a kept basket when it holds
// none. False when the file could not be written or removed.
bool KeepBasket(Expr::Context& context);

// Whether a kept basket is there.
bool HasKeptBasket(Expr::Context& context);

// Reads the kept basket into BASKET. False, with BASKET as it was and the
// file left in place, when there is none or it cannot be read.
bool RestoreKeptBasket(Expr::Context& context);
