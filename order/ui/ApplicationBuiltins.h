// The built-ins that need the application object, its order window, its
// shipping master or a dialog: ASK-BASKET-REMOVE-YES-NO, USER-REMARK,
// SET-USER-REMARK, PLW-ATTACHMENT-QUERY, PLW-ATTACHMENT-EDIT, MODIFY-ANCHOR,
// BASKET-MODIFS, SHIPPING-NAME, SHIPPING-ID, SHIPPING-PRICE,
// SHIPPING-WEIGHT and OPEN-PLW (the panel file opened in the design program
// of the program context's folder).
#pragma once

#include <cstdint>
#include <string>

namespace Expr {
class BuiltinTable;
}

// A money or weight value as FIXPOINT units: times 10000, truncated toward
// zero.
std::int64_t FixpointUnits(double value);

// The remarks text as HTML: escaped as order.xml escapes texts, with a
// "<br>" before each line break and apostrophes kept.
std::u16string RemarkAsHtml(const std::u16string& text);

// Enters the built-ins named above into the table.
void RegisterApplicationBuiltins(Expr::BuiltinTable& table);
