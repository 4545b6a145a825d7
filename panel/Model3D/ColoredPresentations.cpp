/*
 * Hands the viewer the scene's coloured presentations, building one for each look group with
 * shapes only when no prepared list exists.
 */
#include "Model3D/ColoredPresentations.h"

#include "Model3D/LookMaterial.h"
#include "Model3D/PreparedPresentations.h"
#include "Model3D/ShapeUtilities.h"

namespace Halvorn::PWCore {

std::list<opencascade::handle<AIS_ColoredShape>> ColoredPresentations(const ShapeScene& scene)
{
    // The copied list holds handles, so the caller shares these presentation objects with the
    // scene.
    if (!scene.preparedColoured.empty())
        return scene.preparedColoured;
    std::list<opencascade::handle<AIS_ColoredShape>> result;
    for (const auto& [look, shapes] : scene.shapesByLook) {
        // An empty group would leave its material to the presentation before.
        if (shapes.empty())
            continue;
        // front() is valid here because empty groups were skipped.
        const TopoDS_Shape shape = shapes.size() == 1 ? shapes.front() : MakeCompound(shapes);
        opencascade::handle<AIS_ColoredShape> presentation = new PreparedColoredShape(shape);
        presentation->SetMaterial(MaterialOfLook(look));
        result.push_back(presentation);
    }
    return result;
}

} // namespace Halvorn::PWCore
