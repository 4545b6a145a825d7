// The printed graphic's price and its line on the price sheet.
#include "Panel/Elements/GraphItem.h"

#include "Other/LengthUnits.h"
#include "Panel/Objects/GraphFiles.h"

#include <wx/intl.h>

namespace Halvorn::PWCore {

// Prices the graphic as printing only: MillingPrice registers the need with the shared pricing and
// returns a present 0, not an empty optional, and GetPriceShare files the element under printing.
std::optional<double> GraphItem::MillingPrice(MillingPricing& pricing) const
{
    pricing.RequestPrint();
    return 0.0;
}

PriceShare GraphItem::GetPriceShare() const
{
    return {-1, PriceCategory::Printing};
}

PriceLineText GraphItem::GetPriceLineText(std::int32_t panelThickness) const
{
    const LengthUnit unit = PriceLineUnit(*this);
    const auto length = [unit](std::int32_t value) { return FormatLength(unit, value, true); };
    // The German texts are the lookup keys for translation, and translations must keep the three
    // %s in this order. Without file the name is empty and the line still appears.
    return {wxGetTranslation(L"Druck-Element"), wxString::Format(wxGetTranslation(L"Datei: %s, Größe: %s x %s"),
                                                                 file_ ? PriceLineFileName(file_->Name) : wxString(),
                                                                 length(static_cast<std::int32_t>(GetSize().x)),
                                                                 length(static_cast<std::int32_t>(GetSize().y)))};
}

} // namespace Halvorn::PWCore
