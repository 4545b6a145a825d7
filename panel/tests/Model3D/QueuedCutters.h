// The cutters of an assembly's queue as the tools of one general Boolean,
// the result the tests compare the assembly's own cuts with.
#pragma once

#include "Model3D/PanelAssembly.h"
#include "Model3D/ShapeRepair.h"

#include <TopExp_Explorer.hxx>
#include <TopTools_ListOfShape.hxx>

// Every solid of every queued element, placed and healed one by one as its
// image's transforms say, in the queue's order.
inline TopTools_ListOfShape QueuedCutters(const Halvorn::PWCore::PanelAssembly& assembly)
{
    TopTools_ListOfShape tools;
    for (const Halvorn::PWCore::QueuedElement& entry : assembly.elementQueue) {
        Halvorn::PWCore::Image image = entry.image;
        const TopoDS_Shape placed =
            Halvorn::PWCore::PlaceShape(image.shape, image.transform3, image.transform1, image.transform2, &image);
        for (TopExp_Explorer explorer(placed, TopAbs_SOLID); explorer.More(); explorer.Next())
            tools.Append(explorer.Current());
    }
    return tools;
}
