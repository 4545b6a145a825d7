// The panel outline's price and its line on the price sheet.
#include "Panel/Elements/Border.h"

#include "IO/ToolTable.h"
#include "Other/LengthUnits.h"

#include <cstdint>

#include <wx/intl.h>

namespace Halvorn::PWCore {

// Returns no value for the customer's own material, which is different from a price of 0.
// Otherwise the price is a base amount plus a rate by length; the depth factor scales the rate and
// leaves the base alone.
std::optional<double> Border::MillingPrice(MillingPricing& pricing) const
{
    if (pricing.IsCustomerMaterial())
        return std::nullopt;
    const MillingPrices& m = pricing.GetMillingPrices();
    const double f = pricing.DepthFactor(2000, 5000, ToolKind::Cutter, pricing.GetPanelThickness(), true);
    double p = 0;
    // A contour is charged by its own length, every other shape by twice width plus height, an
    // ellipse included. For 100 x 50 mm that is 300000 / 1000000 = 0.3, so the rate is per metre.
    if (shape_ == BorderShape::Contour)
        p = m.RahmenBasis + f * m.Rahmen * GetOutlineLengthField() / 1000000.0;
    else
        p = static_cast<std::int32_t>(2 * (static_cast<std::int64_t>(width_) + height_)) * (f * m.Rahmen) / 1000000.0 +
            m.RahmenBasis;
    // Flood white does not change this price; it asks the pricing for a print.
    if (printFloodWhite_)
        pricing.RequestPrint();
    return p;
}

PriceShare Border::GetPriceShare() const
{
    return {PriceCategory::Outline, PriceCategory::Outline};
}

PriceLineText Border::GetPriceLineText(std::int32_t panelThickness) const
{
    const LengthUnit unit = PriceLineUnit(*this);
    const auto length = [unit](std::int32_t value) { return FormatLength(unit, value, true); };
    // A contour shows the length it is charged by instead of its height and width.
    if (shape_ == BorderShape::Contour)
        return {wxGetTranslation(L"Rahmen"),
                wxString::Format(wxGetTranslation(L"Konturlänge: %s"), length(GetOutlineLengthField()))};
    return {wxGetTranslation(L"Rahmen"),
            wxString::Format(wxGetTranslation(L"Höhe: %s / Breite: %s"), length(height_), length(width_))};
}

} // namespace Halvorn::PWCore
