// Numbers of the text drawings (DXF, SVG): fixed notation with a decimal
// point whatever the process locale.
#pragma once

#include <string>

namespace Halvorn {

// The value in fixed notation with the digits after the point, as the C
// library prints "%.*f" in the C locale: never an exponent, a negative value
// that rounds to zero keeps its minus sign ("-0.000").
std::string FixedText(double value, int digits);

} // namespace Halvorn
