// An element's machining description and the surfaces of its edge
// machining.
#include "Panel/Model/Element.h"

#include "Offset/OffsetPathByDistance.h"
#include "Panel/Model/Bevel.h"
#include "Panel/Model/ElementPanel.h"
#include "Paths/ArcApproximation.h"
#include "Support/Goof.h"
#include "Surfaces/SurfaceReading.h"

namespace Halvorn::PWCore {

ElementShape Element::GetShape() const
{
    ElementShape shape;
    shape.surfaces = GetSurfaces();
    if (HasActiveBevel()) {
        shape.front = GetFrontEdge();
        shape.back = GetBackEdge();
    }
    shape.depth = GetDepth();
    AdjustEdge(shape);
    shape.frontBevelSurfaces = GetBevelSurfaces(0, shape.front.GetEdge().contours);
    shape.backBevelSurfaces = GetBevelSurfaces(1, shape.back.GetEdge().contours);
    return shape;
}

void Element::CreateBevel(const Bevel* source)
{
    // The element classes that take over an edge machining: pockets, holes,
    // rectangular cut-outs and free contours, each of its own type number.
    if (type_ != ElementTypeNumber::Plane && type_ != ElementTypeNumber::Hole && type_ != ElementTypeNumber::RectHole &&
        type_ != ElementTypeNumber::DXFContour)
        throw Halvorn::RuntimeError("Need to check if this is correct!");
    bevel_ = std::make_unique<Bevel>(panel_.lock(), this, source);
}

std::vector<Halvorn::SurfaceUnion> Element::GetBevelSurfaces(std::int32_t side, std::int32_t contours) const
{
    const std::int32_t width = GetBevelDepth(side == 1);
    if (width == 0)
        return {};
    const std::vector<Halvorn::SurfaceUnion> outline = GetOutline();
    if (outline.empty())
        return {};
    const Halvorn::Path& path = Halvorn::Outline(outline.front());
    const Halvorn::Path arcs = Halvorn::ApproximateByArcs(
        path, Halvorn::LinearizeSettings{Halvorn::EqualAngleMethod, Halvorn::PreciseLinearizeOptions});
    const Halvorn::Path grown = Halvorn::OffsetPathByDistance(arcs, width / 1000.0);
    return {Halvorn::CompositeSurface(Halvorn::BoundedSurface(grown), {Halvorn::BoundedSurface(path)})};
}

} // namespace Halvorn::PWCore
