// The text engraving's price and its line on the price sheet.
#include "Panel/Elements/TextGravur.h"

#include <wx/intl.h>

namespace Halvorn::PWCore {

std::optional<double> TextGravur::MillingPrice(MillingPricing& pricing) const
{
    // A text of which its font draws no character engraves nothing and is
    // not priced; its messages name the characters.
    if (EngravesNothing())
        return std::nullopt;
    if (IsPrinted()) {
        pricing.RequestPrint();
        return 0.0;
    }
    const double p =
        pricing.EngravePrice(GetOutlineLengthField(), GetSize(), GetToolDiameter(), IsEngravingFilled(*this, color_));
    pricing.AddUsedColour(color_);
    return p;
}

PriceShare TextGravur::GetPriceShare() const
{
    // The lines joined by line feeds make an empty text.
    const bool empty = lines_.empty() || (lines_.size() == 1 && lines_.front().Text.empty());
    return EngravingShare(!empty);
}

PriceLineText TextGravur::GetPriceLineText(std::int32_t panelThickness) const
{
    wxString text;
    for (std::size_t i = 0; i < lines_.size(); ++i)
        text += (i == 0 ? wxString() : wxString("\n")) + lines_[i].Text;
    return {wxGetTranslation(L"Text-Gravur"), text.empty() ? wxGetTranslation(L"ACHTUNG: Leere Textgravur!") : text};
}

} // namespace Halvorn::PWCore
