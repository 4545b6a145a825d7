// The units between scripts and the panel model: scripts give millimetres
// and degrees as doubles, the model keeps signed 32-bit micrometres and
// thousandths of a degree. A value times 1000 is rounded to the nearest
// integer, halves away from zero (32.3 mm becomes 32300 µm, 2.0005 mm
// 2001 µm); one that has no such integer is refused.
#pragma once

#include <cstdint>

namespace Scripting {

// The model integer of an already scaled value, the nearest one. Throws
// ScriptError "Ungültige Eigenschaft." (translated) when the value is not
// finite or lies outside the signed 32-bit range.
std::int32_t ModelInteger(double scaled);

// Whether an optional number of a script constructor was given: its
// default -1 means absent, and so does a -1 the script passes.
inline bool IsGiven(double value)
{
    return value != -1;
}

// ModelInteger of the script value times 1000: millimetres as micrometres,
// degrees as thousandths of a degree.
std::int32_t Thousandths(double value);

} // namespace Scripting
