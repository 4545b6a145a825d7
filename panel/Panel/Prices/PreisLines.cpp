// The price line of one element: its row of the price sheet with name and
// description, its price category, the sides of the panel that its work
// makes the completion charge, and then its edge machining.
#include "Panel/Prices/Preis.h"

#include "Panel/Model/Bevel.h"
#include "Panel/Model/ElementPanel.h"

#include <cmath>

namespace Halvorn::PWCore {

void TPreis::AddSideWork(const Element& element)
{
    const ElementPanel& panel = *PricedPanel;
    const bool coated = panel.IsMaterialCoated();
    const bool hasCoating = panel.HasMaterialCoating();
    const bool customer = panel.IsCustomerMaterial();
    const auto lower = [](const Element& e) {
        return Halvorn::Point<long, 3u>(e.GetPosition().x - e.GetRefOffset().x, e.GetPosition().y - e.GetRefOffset().y);
    };
    const auto upper = [&](const Element& e) {
        const Halvorn::Point<long, 3u> low = lower(e);
        return Halvorn::Point<long, 3u>(low.x + e.GetSize().x, low.y + e.GetSize().y);
    };
    const auto joinBox = [&](const Element& e, bool back) {
        (back ? BackAfterFinishBox : FrontAfterFinishBox).Join(lower(e), upper(e));
        (back ? BackAfterFinish : FrontAfterFinish) = true;
    };
    for (const SideWork& piece : element.GetSideWork()) {
        const bool finished =
            piece.afterFinishing && (coated || (piece.afterFinishingOnCoatingValue && hasCoating)) && !customer;
        if (finished)
            joinBox(*piece.bounds, piece.back);
        else if (piece.back && piece.backIsBackSideWork)
            BackSideWork = true;
    }
}

void TPreis::AddElementLine(const Element& element, double price)
{
    ++TypeCounts[static_cast<std::int32_t>(element.GetType())];
    AddSideWork(element);

    // The texts only for a sheet: without one the line is counted alone.
    const PriceLineText line = HtmlTarget ? element.GetPriceLineText(PanelThickness) : PriceLineText();
    const PriceShare share = element.GetPriceShare();
    const double rounded = std::round(price * 100.0) / 100.0;
    const Halvorn::Point<long, 3u> position = element.GetPosition();
    const double amount = AddTableRow(line.name, &position, line.description, rounded);

    if (share.countCategory >= 0)
        ++CategoryCounts[share.countCategory];
    if (share.colourInfill)
        ++CategoryCounts[PriceCategory::ColourInfill];
    if (amount != 0 && share.sumCategory >= 0)
        CategorySums[share.sumCategory] += amount;
    if (element.HasActiveBevel())
        AddElement(*element.GetBevel(), nullptr);
}

} // namespace Halvorn::PWCore
