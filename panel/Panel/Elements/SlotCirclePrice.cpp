// The curved slot's price and its line on the price sheet.
#include "Panel/Elements/SlotCircle.h"

#include "IO/ToolTable.h"
#include "Other/LengthUnits.h"

#include <numbers>

#include <wx/intl.h>

namespace Halvorn::PWCore {

std::optional<double> SlotCircle::MillingPrice(MillingPricing& pricing) const
{
    constexpr double Pi = std::numbers::pi;
    const MillingPrices& m = pricing.GetMillingPrices();
    const double f = pricing.DepthFactor(0, GetToolDiameter(), ToolKind::Cutter, pricing.GetPanelThickness(), true);
    // Two ends of one width each, plus both arcs: 2π times the sum of the two radii, times the
    // arc's share of a turn. The division turns micrometres into metres. Inner radius 20000, width
    // 4000 and 60 degrees give 0.008 + 0.0461, about 0.054 m. The rounding of the corners is not
    // counted.
    const double length =
        2.0 * width_ / 1000000.0 + (2.0 * width_ + 4.0 * innerR_) * Pi / 360 * (arcLength_ / 1000.0) / 1000000.0;
    // The basic charge is added once, independent of length and depth factor.
    return length * m.Schlitzkreis * f + m.SchlitzkreisBasis;
}

PriceShare SlotCircle::GetPriceShare() const
{
    return {PriceCategory::Through, PriceCategory::Through};
}

PriceLineText SlotCircle::GetPriceLineText(std::int32_t panelThickness) const
{
    const LengthUnit unit = PriceLineUnit(*this);
    const auto length = [unit](std::int32_t value) { return FormatLength(unit, value, true); };
    return {wxGetTranslation(L"Schlitzkreis"), wxString::Format(wxGetTranslation(L"%s x %s / %.1f°"), length(innerR_),
                                                                length(width_), arcLength_ / 1000.0)};
}

} // namespace Halvorn::PWCore
