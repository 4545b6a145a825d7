// The questions that the price lines of several element types share, and
// the side work of the element base.
#include "Panel/Model/ElementPricing.h"

#include "Panel/Model/Element.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Model/ElementPanel.h"

#include <memory>
#include <vector>

#include <wx/filename.h>

namespace Halvorn::PWCore {

LengthUnit PriceLineUnit(const Element& element)
{
    if (element.GetUnitSystem() >= 0)
        return element.GetUnitSystem();
    const std::shared_ptr<ElementPanel> panel = element.GetPanel();
    return panel && panel->GetUnitSystem() >= 0 ? panel->GetUnitSystem() : UnitMillimeter;
}

bool IsEngravingFilled(const Element& element, std::int32_t colour)
{
    const std::shared_ptr<ElementPanel> panel = element.GetPanel();
    return colour >= 0 && ((panel && panel->GetEngravingColor() == 1) || element.GetEngraveMode() == 1);
}

std::vector<SideWork> Element::GetSideWork() const
{
    return {{this, (GetFlags() & ElementFlags::ReverseSide) != 0, (GetFlags() & ElementFlags::MillAfterwards) != 0}};
}

wxString PriceLineFileName(const wxString& path)
{
    return wxFileName(path).GetName();
}

} // namespace Halvorn::PWCore
