// The engraved shape's price and its line on the price sheet.
#include "Panel/Elements/GravurItem.h"

#include "Other/LengthUnits.h"

#include <wx/intl.h>

namespace Halvorn::PWCore {

std::optional<double> GravurItem::MillingPrice(MillingPricing& pricing) const
{
    if (IsPrinted()) {
        pricing.RequestPrint();
        return 0.0;
    }
    const double p = pricing.EngravePrice(static_cast<std::int32_t>(pathLength_), GetSize(), GetToolDiameter(),
                                          IsEngravingFilled(*this, Color));
    pricing.AddUsedColour(Color);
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
    if (Shape == GravurShape::Line)
        return {wxGetTranslation(L"Grav.-Linie"),
                wxString::Format(wxGetTranslation(L"Länge: %s / Linenbreite: %s"), length(Width), length(LineWidth))};
    return {Shape == GravurShape::Rectangle ? wxGetTranslation(L"Grav.-Recht.") : wxGetTranslation(L"Grav.-Kreis"),
            wxString::Format(wxGetTranslation(L"%s x %s / Linenbreite: %s"), length(Width), length(Height),
                             length(LineWidth))};
}

} // namespace Halvorn::PWCore
