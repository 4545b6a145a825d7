// The units between scripts and the panel model: scripts give millimetres
// and degrees as doubles, the model keeps signed 32-bit micrometres and
// thousandths of a degree. A value times 1000 is rounded to the nearest
// integer, halves away from zero (32.3 mm becomes 32300 µm, 2.0005 mm
// 2001 µm); one that has no such integer is refused.
#pragma once

#include <cstdint>

#include <wx/string.h>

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

// ModelInteger of a value in thousandths of the script's unit (micrometres,
// thousandths of a degree) for the property of the name: the refusal
// names it and the range in the script's unit, "Ungültige Eigenschaft.
// <name>: <value / 1000> liegt nicht zwischen -2147483.648 und
// 2147483.647." (translated).
std::int32_t ModelThousandths(double scaled, const wxString& name);

// ModelInteger of the script value times 1000: millimetres as micrometres,
// degrees as thousandths of a degree; with a name, ModelThousandths's
// refusal, which then shows the value as given.
std::int32_t Thousandths(double value);
std::int32_t Thousandths(double value, const wxString& name);

} // namespace Scripting
