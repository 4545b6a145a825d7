// The price line of one element: its row of the price sheet with name and
// description, its price category, the sides of the panel that its work
// makes the completion charge, and then its edge machining.
#include "Panel/Prices/Preis.h"

#include "Panel/Model/Bevel.h"
#include "Panel/Model/ElementPanel.h"

#include <cmath>
#include <cstdint>

namespace Halvorn::PWCore {

namespace {

bool IsReversed(const Element& element)
{
    return (element.GetFlags() & ElementFlags::ReverseSide) != 0;
}

} // namespace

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
    const bool afterwards = (element.GetFlags() & ElementFlags::MillAfterwards) != 0;
    const std::uint32_t type = element.GetType();

    if (type == ElementTypeNumber::Bevel) {
        const auto& bevel = static_cast<const Bevel&>(element);
        const Element* owner = bevel.GetOwner();
        const bool ownerReversed = owner && IsReversed(*owner);
        const bool finished = owner && (owner->GetFlags() & ElementFlags::MillAfterwards) &&
                              (coated || (owner->GetType() != ElementTypeNumber::Bolt && hasCoating)) && !customer;
        for (const bool backEdge : {false, true}) {
            if ((backEdge ? bevel.GetBackShape() : bevel.GetFrontShape()) == 0)
                continue;
            const bool onBack = backEdge != ownerReversed;
            // The edge runs along its owner's contours: the owner's bounds
            // are the edge machining's (it keeps no size of its own).
            if (finished)
                joinBox(*owner, onBack);
            else if (onBack)
                BackSideWork = true;
        }
        return;
    }
    if (type == ElementTypeNumber::Bolt && afterwards && !coated) {
        if (IsReversed(element) && !element.CanReverseSide())
            BackSideWork = true;
        return;
    }
    if (afterwards && (coated || hasCoating) && !customer) {
        joinBox(element, IsReversed(element));
        return;
    }
    if (IsReversed(element) && !(type == ElementTypeNumber::Bolt && element.CanReverseSide()))
        BackSideWork = true;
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
