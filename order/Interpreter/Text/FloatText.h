// The two texts of a FLOAT: the plain one of messages and views, and the
// readable one that the reader reads back as the same double.
#pragma once

#include <string>

namespace Expr {

// The "%g" text (six significant digits) with the decimal separator of the
// process's numeric locale: 0.5 is "0,5" under a German locale.
std::u16string PlainFloatText(double x);

// The shortest digits that read back as the same double, always with a "."
// and never with an exponent: 2.0 is "2.0", 1e20 "100000000000000000000.0",
// 1.23456789 stays "1.23456789". NaN and infinities keep their "%g" text.
std::u16string ReadableFloatText(double x);

} // namespace Expr
