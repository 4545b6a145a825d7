#include "Panel/DxfPreviewCache.h"

#include "Panel/Platte.h"

#include "Panel/Elements/Group.h"
#include "Panel/Model/Element.h"

namespace Halvorn::PWCore {

void ClearDxfPreviewCache(Platte& panel)
{
    panel.ClearContourCaches();
    // Every element but the groups first, then the top-level groups, which
    // take their members' new shapes.
    panel.ForEachElement([](Element& element) { element.Update(); }, false);
    for (Element* element = panel.GetFirstElement(); element != nullptr; element = element->GetNext())
        if (dynamic_cast<Group*>(element) != nullptr)
            element->Update();
    panel.UpdateExtents(false, false, Halvorn::Box());
}

} // namespace Halvorn::PWCore
