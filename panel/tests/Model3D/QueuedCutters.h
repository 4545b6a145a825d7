// The cutters of an assembly's queue as the tools of one general Boolean,
// the result the tests compare the assembly's own cuts with.
#pragma once

#include "Model3D/PanelAssembly.h"
#include "Model3D/PlacementTransforms.h"

#include <BRepBuilderAPI_Transform.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ListOfShape.hxx>

// Every solid of every queued element, a copy of its healed body moved by
// its image's mirror, rotation and translation, in the queue's order.
inline TopTools_ListOfShape QueuedCutters(const Halvorn::PWCore::PanelAssembly& assembly)
{
    TopTools_ListOfShape tools;
    for (const Halvorn::PWCore::QueuedElement& entry : assembly.elementQueue) {
        const Halvorn::PWCore::Image& image = entry.image;
        const gp_Trsf placement = Halvorn::PWCore::Composed(image.transform3, image.transform1, image.transform2);
        const TopoDS_Shape placed = BRepBuilderAPI_Transform(image.shape, placement, true).Shape();
        for (TopExp_Explorer explorer(placed, TopAbs_SOLID); explorer.More(); explorer.Next())
            tools.Append(explorer.Current());
    }
    return tools;
}
