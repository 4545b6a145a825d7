// The pocket's surfaces, the surfaces of its edge machining and the
// pockets made from a cut-out or a drill hole.
#include "Panel/Elements/Plane.h"

#include "Curves/Circle.h"
#include "Offset/OffsetPathByDistance.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Elements/RectHole.h"
#include "Panel/Model/Bevel.h"
#include "Panel/Model/ElementHelpers.h"
#include "Panel/Model/ElementMessageTables.h"
#include "Panel/Model/ErrorReference.h"
#include "Paths/ArcApproximation.h"
#include "Paths/PathTransformation.h"
#include "Paths/RoundedRect.h"
#include "Surfaces/CompositeSurface.h"
#include "Surfaces/SurfaceVar.h"

namespace Halvorn::PWCore {

namespace {

// The messages that refuse a conversion into a pocket.
constexpr unsigned SlantedCutOutMessage = 18;
constexpr unsigned ThreadedHoleMessage = 19;
constexpr unsigned CountersunkHoleMessage = 20;

// The full circle about the centre (micrometres) through the point below it
// at the radius, counter-clockwise, in millimetres.
Halvorn::BoundedSurface CircleFromBelow(double x, double y, double radius)
{
    const Halvorn::Point<double, 0u> centre(x / 1000.0, y / 1000.0);
    const Halvorn::Point<double, 0u> start(x / 1000.0, (y - radius) / 1000.0);
    return Halvorn::BoundedSurface(Halvorn::Path(Halvorn::Circle(centre, start, Halvorn::Direction::Positive)));
}

[[noreturn]] void Refuse(unsigned message)
{
    throw ErrorReference(PlaneMessageDefs()[message]);
}

} // namespace

Halvorn::BoundedSurface Plane::IslandSurface() const
{
    if (PlaneShape::HasRoundIsland(Shape))
        return CircleFromBelow(InnerX, InnerY, InnerH / 2);
    if (!PlaneShape::HasRectangularIsland(Shape))
        return Halvorn::BoundedSurface();
    const double w = InnerW / 2000.0;
    const double h = InnerH / 2000.0;
    const Halvorn::Path centred = Halvorn::RoundedRectToPath(Halvorn::RoundedRect({-w, -h}, {w, h}, InnerR / 1000.0));
    const Halvorn::Transformation move(Halvorn::Point<double, 0u>(InnerX / 1000.0, InnerY / 1000.0));
    return Halvorn::BoundedSurface(Halvorn::TransformPath(move, centred));
}

std::vector<Halvorn::SurfaceUnion> Plane::GetSurfaces() const
{
    Halvorn::SurfaceUnion surface = PlaneShape::HasRectangularOuter(Shape)
                                        ? RoundRect::GetSurfaces().front()
                                        : Halvorn::SurfaceUnion(CircleFromBelow(0, 0, Height / 2));
    const bool island = (PlaneShape::HasRoundIsland(Shape) && InnerH > 0) ||
                        (PlaneShape::HasRectangularIsland(Shape) && InnerW > 0 && InnerH > 0);
    if (island)
        Halvorn::AddHole(surface, IslandSurface());
    return {surface};
}

Halvorn::SurfaceUnion Plane::IslandBevelSurface(std::int32_t width) const
{
    const Halvorn::BoundedSurface island = IslandSurface();
    std::vector<Halvorn::MonoSurfaceVar> holes;
    if (PlaneShape::HasRoundIsland(Shape)) {
        if (width < InnerH / 2)
            holes.push_back(CircleFromBelow(InnerX, InnerY, InnerH / 2 - width));
    } else if (PlaneShape::HasRectangularIsland(Shape) && width < InnerH / 2 && width < InnerW / 2) {
        if (width < InnerR) {
            // The island's outline run clockwise and offset by the width
            // lies inside it: a rounded rectangle of radius InnerR - width.
            const Halvorn::Path arcs = Halvorn::ApproximateByArcs(
                island.Outline().Reversed(),
                Halvorn::LinearizeSettings{Halvorn::EqualAngleMethod, Halvorn::PreciseLinearizeOptions});
            holes.push_back(Halvorn::BoundedSurface(Halvorn::OffsetPathByDistance(arcs, width / 1000.0)));
        } else {
            const double x = InnerX / 1000.0, y = InnerY / 1000.0;
            const double w = (InnerW / 2.0 - width) / 1000.0, h = (InnerH / 2.0 - width) / 1000.0;
            holes.push_back(
                Halvorn::BoundedSurface(Halvorn::Path(Halvorn::Rect<double, 0u>({x - w, y - h}, {x + w, y + h}))));
        }
    }
    return Halvorn::CompositeSurface(island, holes);
}

std::vector<Halvorn::SurfaceUnion> Plane::GetBevelSurfaces(std::int32_t side, std::int32_t contours) const
{
    if (!HasActiveBevel())
        return {};
    const std::int32_t width = GetBevelDepth(side == 1);
    std::vector<Halvorn::SurfaceUnion> result;
    if (PlaneShape::HasRectangularOuter(Shape)) {
        result = RoundRect::GetBevelSurfaces(side, contours);
    } else {
        const std::int32_t r = Height / 2;
        result.push_back(Halvorn::CompositeSurface(CircleFromBelow(0, 0, static_cast<double>(r) + width),
                                                   {CircleFromBelow(0, 0, r)}));
    }
    if (Shape > PlaneShape::Rectangle && contours != EdgeContours::Outer)
        result.push_back(IslandBevelSurface(width));
    return result;
}

Plane::Plane(const RectHole& cutOut) : RoundRect(ElementTypeNumber::Plane, cutOut.GetPanel())
{
    if (cutOut.IsSlanted() || cutOut.IsTriangle())
        Refuse(SlantedCutOutMessage);
    unitSystem_ = cutOut.GetUnitSystem();
    angle_ = cutOut.GetAngle();
    InnerR = InnerX = InnerY = 0;
    Shape = PlaneShape::Rectangle;
    position_ = cutOut.GetPosition();
    Height = cutOut.Height;
    Width = cutOut.Width;
    InnerH = Height / 2;
    InnerW = Width / 2;
    Depth = GetPanelThickness(cutOut);
    CornerR = cutOut.CornerR;
    toolDiameter_ = 2 * CornerR;
    autoTool_ = cutOut.IsAutoTool();
    // Without a panel there is no tool table: the tool stays.
    ChoosePanelAutoTool(*this);
    if (cutOut.HasActiveBevel())
        CreateBevel(cutOut.GetBevel());
    Update();
}

Plane::Plane(const Hole& hole) : RoundRect(ElementTypeNumber::Plane, hole.GetPanel())
{
    if (hole.GetThread() != 0)
        Refuse(ThreadedHoleMessage);
    if (hole.GetCountersunk() != 0)
        Refuse(CountersunkHoleMessage);
    unitSystem_ = hole.GetUnitSystem();
    angle_ = hole.GetAngle();
    InnerR = InnerX = InnerY = 0;
    Shape = PlaneShape::Circle;
    position_ = hole.GetPosition();
    Height = Width = hole.GetDiameter();
    InnerH = InnerW = hole.GetDiameter() / 2;
    Depth = hole.IsBlindHole() ? hole.GetBlindDepth() : GetPanelThickness(hole);
    autoTool_ = true;
    toolDiameter_ = hole.GetToolDiameter();
    CornerR = toolDiameter_ / 2;
    ChoosePanelAutoTool(*this);
    if (hole.HasActiveBevel())
        CreateBevel(hole.GetBevel());
    Update();
}

} // namespace Halvorn::PWCore
