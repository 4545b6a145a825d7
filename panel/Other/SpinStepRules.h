// The number rules of the expression spin control (Other/SpinCtrlDbl.h),
// free of any window: the adaptive step, the snapping grid, the digit count
// derived from the increment, the factor of the modifier keys and the whole
// number that a change event carries.
#pragma once

#include <wx/string.h>

// The step of a negative (adaptive) increment at the value: a power of ten
// about a tenth of the value's size, five times that in the upper part of a
// decade, and at least the absolute increment. 60 steps by 5, 30 by 1, 100
// by 10; 0 (and any value whose logarithm is not finite) by the absolute
// increment.
double AdaptiveSpinStep(double value, double increment);

// The value moved to the nearest point origin + n * increment (a tie goes
// up); unchanged when (value - origin) / increment is not finite.
double SnapToIncrement(double value, double origin, double increment);

// The digit count of a number format derived from the increment: the
// increment formatted with "%f" (exponent: "%e", then the digits before the
// exponent plus the exponent's size) in the current C locale, whose decimal
// separator is given, and the last digit after the separator that is not 0.
// 0.25 gives 2, 0.1 gives 1, 1 and 2 give 0.
int AutomaticSpinDigits(double increment, bool exponent, const wxString& decimalSeparator);

// The factor of the step keys: 2 with Shift, 10 with Ctrl and 100 with Alt,
// multiplied together.
double SpinKeyFactor(bool shift, bool control, bool alt);

// The whole number of a change event: value + 0.5 truncated toward zero,
// held within the 32-bit range.
int SpinEventNumber(double value);
