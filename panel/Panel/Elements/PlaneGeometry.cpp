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

// Never returns, so a refused conversion leaves the constructor by the exception and no pocket
// comes into being. The number indexes the pocket's own message table.
[[noreturn]] void Refuse(unsigned message)
{
    throw ErrorReference(PlaneMessageDefs()[message]);
}

} // namespace

Halvorn::BoundedSurface Plane::IslandSurface() const
{
    if (PlaneShape::HasRoundIsland(shape_))
        return CircleFromBelow(innerX_, innerY_, innerH_ / 2);
    if (!PlaneShape::HasRectangularIsland(shape_))
        return Halvorn::BoundedSurface();
    // Dividing by 2000 halves and converts to millimetres at once: 5000 becomes 2.5. The rectangle
    // is built about the origin and only then moved by the island's offset.
    const double w = innerW_ / 2000.0;
    const double h = innerH_ / 2000.0;
    const Halvorn::Path centred = Halvorn::RoundedRectToPath(Halvorn::RoundedRect({-w, -h}, {w, h}, innerR_ / 1000.0));
    const Halvorn::Transformation move(Halvorn::Point<double, 0u>(innerX_ / 1000.0, innerY_ / 1000.0));
    return Halvorn::BoundedSurface(Halvorn::TransformPath(move, centred));
}

std::vector<Halvorn::SurfaceUnion> Plane::GetSurfaces() const
{
    Halvorn::SurfaceUnion surface = PlaneShape::HasRectangularOuter(shape_)
                                        ? RoundRect::GetSurfaces().front()
                                        : Halvorn::SurfaceUnion(CircleFromBelow(0, 0, GetHeight() / 2));
    // IslandSurface builds an outline whatever the sizes, so an island without extent has to be
    // kept out here, before it is cut as a hole.
    const bool island = (PlaneShape::HasRoundIsland(shape_) && innerH_ > 0) ||
                        (PlaneShape::HasRectangularIsland(shape_) && innerW_ > 0 && innerH_ > 0);
    if (island)
        Halvorn::AddHole(surface, IslandSurface());
    return {surface};
}

// When no hole is added because the width uses up the island, the composite is the island itself.
Halvorn::SurfaceUnion Plane::IslandBevelSurface(std::int32_t width) const
{
    const Halvorn::BoundedSurface island = IslandSurface();
    std::vector<Halvorn::MonoSurfaceVar> holes;
    if (PlaneShape::HasRoundIsland(shape_)) {
        if (width < innerH_ / 2)
            holes.push_back(CircleFromBelow(innerX_, innerY_, innerH_ / 2 - width));
    } else if (PlaneShape::HasRectangularIsland(shape_) && width < innerH_ / 2 && width < innerW_ / 2) {
        // Below InnerR the inset corners stay round: InnerR 2000 and width 500 leave a radius of
        // 1500. From InnerR on they are square, so the plain rectangle of the other branch is
        // enough.
        if (width < innerR_) {
            // The island's outline run clockwise and offset by the width
            // lies inside it: a rounded rectangle of radius InnerR - width.
            const Halvorn::Path arcs = Halvorn::ApproximateByArcs(
                island.Outline().Reversed(),
                Halvorn::LinearizeSettings{Halvorn::EqualAngleMethod, Halvorn::PreciseLinearizeOptions});
            holes.push_back(Halvorn::BoundedSurface(Halvorn::OffsetPathByDistance(arcs, width / 1000.0)));
        } else {
            const double x = innerX_ / 1000.0, y = innerY_ / 1000.0;
            // Both half sides shrink by the width: InnerW 20000 and width 2000 give 8 mm to each
            // side of the island's centre.
            const double w = (innerW_ / 2.0 - width) / 1000.0, h = (innerH_ / 2.0 - width) / 1000.0;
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
    // The edge machining's depth on the chosen side serves as the width of the band in plan, for
    // the outer ring and the island alike.
    const std::int32_t width = GetBevelDepth(side == 1);
    std::vector<Halvorn::SurfaceUnion> result;
    if (PlaneShape::HasRectangularOuter(shape_)) {
        result = RoundRect::GetBevelSurfaces(side, contours);
    } else {
        const std::int32_t r = GetHeight() / 2;
        // The ring lies outside the pocket, on the material left standing: Height 50000 and width
        // 1000 give a ring from radius 25000 to 26000. The island's band lies inside its edge for
        // the same reason.
        result.push_back(Halvorn::CompositeSurface(CircleFromBelow(0, 0, static_cast<double>(r) + width),
                                                   {CircleFromBelow(0, 0, r)}));
    }
    if (shape_ > PlaneShape::Rectangle && contours != EdgeContours::Outer)
        result.push_back(IslandBevelSurface(width));
    return result;
}

// The order matters: size, corner radius, shape and depth have to be set before the automatic tool
// is chosen, as MaxToolDiameter and the depth search read them. Update comes last, over the
// finished fields.
Plane::Plane(const RectHole& cutOut) : RoundRect(ElementTypeNumber::Plane, cutOut.GetPanel())
{
    if (cutOut.IsSlanted() || cutOut.IsTriangle())
        Refuse(SlantedCutOutMessage);
    unitSystem_ = cutOut.GetUnitSystem();
    angle_ = cutOut.GetAngle();
    innerR_ = innerX_ = innerY_ = 0;
    shape_ = PlaneShape::Rectangle;
    position_ = cutOut.GetPosition();
    SetSize(cutOut.GetWidth(), cutOut.GetHeight());
    // Shape 1 does not use the island sizes; a later change to an island shape starts from half
    // the outer size, 20000 for a cut-out 40000 high.
    innerH_ = GetHeight() / 2;
    innerW_ = GetWidth() / 2;
    // As deep as the panel is thick means through it: in a panel GetDepth reports -1 for this
    // pocket, and DoValidate raises message 17 until the depth is reduced.
    depth_ = GetPanelThickness(cutOut);
    SetCornerR(cutOut.GetCornerR());
    toolDiameter_ = 2 * GetCornerR();
    autoTool_ = cutOut.IsAutoTool();
    // Without a panel there is no tool table: the tool stays.
    ChoosePanelAutoTool(*this);
    if (cutOut.HasActiveBevel())
        CreateBevel(cutOut.GetBevel());
    Update();
}

Plane::Plane(const Hole& hole) : RoundRect(ElementTypeNumber::Plane, hole.GetPanel())
{
    // The thread is tested first, so a hole that is both threaded and countersunk is refused with
    // message 19.
    if (hole.GetThread() != 0)
        Refuse(ThreadedHoleMessage);
    if (hole.GetCountersunk() != 0)
        Refuse(CountersunkHoleMessage);
    unitSystem_ = hole.GetUnitSystem();
    angle_ = hole.GetAngle();
    innerR_ = innerX_ = innerY_ = 0;
    shape_ = PlaneShape::Circle;
    position_ = hole.GetPosition();
    // Height alone is the diameter of a round pocket, but Width is set too, because DoValidate
    // compares it with the tool for every shape.
    SetSize(hole.GetDiameter(), hole.GetDiameter());
    innerH_ = innerW_ = hole.GetDiameter() / 2;
    depth_ = hole.IsBlindHole() ? hole.GetBlindDepth() : GetPanelThickness(hole);
    autoTool_ = true;
    // The hole's tool is the starting value, which stays when there is no panel to choose from;
    // CornerR is derived from it before the choice is made.
    toolDiameter_ = hole.GetToolDiameter();
    SetCornerR(toolDiameter_ / 2);
    ChoosePanelAutoTool(*this);
    if (hole.HasActiveBevel())
        CreateBevel(hole.GetBevel());
    Update();
}

} // namespace Halvorn::PWCore
