#include "Panel/DxfPreviewCache.h"

#include "Panel/Platte.h"

#include "Panel/Elements/Group.h"
#include "Panel/Model/Element.h"
#include "Panel/Objects/Contour.h"

namespace Halvorn::PWCore {

void ClearDxfPreviewCache(Platte& panel)
{
    hvnContourFiles& files = panel.GetContourFiles();
    for (std::int32_t index = 0; index < files.GetCount(); ++index)
        if (auto* file = dynamic_cast<hvnContour*>(files.GetFile(index)))
            file->ClearDerivedContours();
    // Every element but the groups first, then the top-level groups, which
    // take their members' new shapes.
    panel.ForEachElement([](Element& element) { element.Update(); }, false);
    for (Element* element = panel.GetFirstElement(); element != nullptr; element = element->GetNext())
        if (dynamic_cast<Group*>(element) != nullptr)
            element->Update();
    panel.UpdateExtents(false, false, Halvorn::Box());
}

} // namespace Halvorn::PWCore
