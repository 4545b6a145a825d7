// The note that the shipping page shows instead of the delivery dates.
#pragma once

#include <wx/string.h>

namespace Expr {
struct Object;
}

// The note that takes the place of the delivery dates from the limit on,
// with the limit written as a currency amount. Interpreter errors of the
// formatting pass on.
wxString DeliveryLimitText(Expr::Object* limit);
