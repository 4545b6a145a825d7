// The units a DXF drawing can name for its coordinates ($INSUNITS), by
// their size in millimetres.
#pragma once

#include <wx/string.h>

namespace Halvorn {

// The translated name of the drawing unit of that many millimetres
// ("Meter" for 1000, "Fuß" for 304.8, ...; sizes equal within a relative
// 1e-6); for a size no drawing unit has, the size and "mm" ("0.5 mm").
wxString DrawingUnitName(double millimetres);

} // namespace Halvorn
