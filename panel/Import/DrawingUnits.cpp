/*
 * Turns a size in millimetres into a unit's translated name by searching a fixed table, or into
 * the number itself when no entry fits.
 */
#include "Import/DrawingUnits.h"

#include <algorithm>
#include <cmath>

#include <wx/intl.h>

namespace Halvorn {

namespace {

// name is the untranslated text; wxTRANSLATE only marks it for the catalogues, and the lookup
// waits until DrawingUnitName is called.
struct NamedUnit {
    double millimetres;
    const char* name;
};

// The units of $INSUNITS 1 to 20, their names translated where shown.
constexpr NamedUnit DrawingUnits[] = {
    {25.4, wxTRANSLATE("Zoll")},
    {304.8, wxTRANSLATE("Fuß")},
    {1609344.0, wxTRANSLATE("Meile")},
    {1.0, wxTRANSLATE("Millimeter")},
    {10.0, wxTRANSLATE("Zentimeter")},
    {1000.0, wxTRANSLATE("Meter")},
    {1000000.0, wxTRANSLATE("Kilometer")},
    {0.0000254, wxTRANSLATE("Mikrozoll")},
    {0.0254, wxTRANSLATE("Mil")},
    {914.4, wxTRANSLATE("Yard")},
    {0.0000001, wxTRANSLATE("Ångström")},
    {0.000001, wxTRANSLATE("Nanometer")},
    {0.001, wxTRANSLATE("Mikrometer")},
    {100.0, wxTRANSLATE("Dezimeter")},
    {10000.0, wxTRANSLATE("Dekameter")},
    {100000.0, wxTRANSLATE("Hektometer")},
    {1e12, wxTRANSLATE("Gigameter")},
    {149597870700000.0, wxTRANSLATE("Astronomische Einheit")},
    {9.4607304725808e18, wxTRANSLATE("Lichtjahr")},
    {3.0857e19, wxTRANSLATE("Parsec")},
};

} // namespace

wxString DrawingUnitName(double millimetres)
{
    // The tolerance is relative because the sizes run from 1e-7 to 3e19. 1000.0005 is 0.0005 off,
    // within 0.001, and gives "Meter"; 0 matches nothing.
    for (const NamedUnit& unit : DrawingUnits)
        if (std::fabs(unit.millimetres - millimetres) < std::max(unit.millimetres, std::fabs(millimetres)) * 1e-6)
            return wxGetTranslation(wxString::FromUTF8(unit.name));
    return wxString::Format("%g mm", millimetres);
}

} // namespace Halvorn
