// The note that the shipping page shows instead of the delivery dates.
#pragma once

#include <wx/string.h>

namespace Expr {
class Context;
struct Object;
} // namespace Expr

// The note that takes the place of the delivery dates from the limit on,
// with the limit written as a currency amount in the interpreter's currency.
// Interpreter errors of the formatting pass on.
wxString DeliveryLimitText(Expr::Context& interpreter, Expr::Object* limit);
