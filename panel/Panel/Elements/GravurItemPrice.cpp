// The engraved shape's price and its line on the price sheet.
#include "Panel/Elements/GravurItem.h"

#include "Other/LengthUnits.h"

#include <wx/intl.h>

namespace Halvorn::PWCore {

// Prices the shape from values derived earlier: pathLength_ is as the last Update left it, so a
// changed field needs Update before pricing. GetPriceLineText reads the current size and line
// width instead.
std::optional<double> GravurItem::MillingPrice(MillingPricing& pricing) const
{
    // A printed shape leaves here, so its colour is not noted as used.
    if (IsPrinted()) {
        pricing.RequestPrint();
        return 0.0;
    }
    const double p = pricing.EngravePrice(static_cast<std::int32_t>(pathLength_), GetSize(), GetToolDiameter(),
                                          IsEngravingFilled(*this, color_));
    pricing.AddUsedColour(color_);
    return p;
}

PriceShare GravurItem::GetPriceShare() const
{
    return EngravingShare(true);
}

PriceLineText GravurItem::GetPriceLineText(std::int32_t panelThickness) const
{
    const LengthUnit unit = PriceLineUnit(*this);
    const auto length = [unit](std::int32_t value) { return FormatLength(unit, value, true); };
    if (shape_ == GravurShape::Line)
        return {wxGetTranslation(L"Grav.-Linie"),
                wxString::Format(wxGetTranslation(L"Länge: %s / Linenbreite: %s"), length(width_), length(lineWidth_))};
    // Every shape number other than line and rectangle gets the ellipse's text.
    return {shape_ == GravurShape::Rectangle ? wxGetTranslation(L"Grav.-Recht.") : wxGetTranslation(L"Grav.-Kreis"),
            wxString::Format(wxGetTranslation(L"%s x %s / Linenbreite: %s"), length(width_), length(height_),
                             length(lineWidth_))};
}

} // namespace Halvorn::PWCore
