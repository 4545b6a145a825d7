// The D-hole's price and its line on the price sheet.
#include "Panel/Elements/DHole.h"

#include "IO/ToolTable.h"
#include "Other/LengthUnits.h"

#include <numbers>

#include <wx/intl.h>

namespace Halvorn::PWCore {

// Prices the hole by the full circumference of its circle, whatever the flats take away: with
// diameter_ 50000 the length is 50000 / 1000000 * pi, about 0.157 m, times DBohrung and the
// cutter's depth factor, plus DBohrungBasis once. The price line follows shape_ instead: 3 lists
// diameter, width and height, 1 and the remaining values diameter and width, with every length
// formatted in the unit of PriceLineUnit.
std::optional<double> DHole::MillingPrice(MillingPricing& pricing) const
{
    const MillingPrices& m = pricing.GetMillingPrices();
    const double f = pricing.DepthFactor(0, GetToolDiameter(), ToolKind::Cutter, pricing.GetPanelThickness(), true);
    return diameter_ * m.DBohrung / 1000000.0 * std::numbers::pi * f + m.DBohrungBasis;
}

PriceShare DHole::GetPriceShare() const
{
    return {PriceCategory::Through, PriceCategory::Through};
}

PriceLineText DHole::GetPriceLineText(std::int32_t panelThickness) const
{
    const LengthUnit unit = PriceLineUnit(*this);
    const auto length = [unit](std::int32_t value) { return FormatLength(unit, value, true); };
    wxString text;
    if (shape_ == 3)
        text = wxString::Format(wxGetTranslation(L"Vierfach: Ø%s %s x %s"), length(diameter_), length(width_),
                                length(height_));
    else
        text = wxString::Format(shape_ == 1 ? wxGetTranslation(L"Doppelt: %s x %s")
                                            : wxGetTranslation(L"Einfach: %s x %s"),
                                length(diameter_), length(width_));
    return {wxGetTranslation(L"D-Bohrung"), text};
}

} // namespace Halvorn::PWCore
