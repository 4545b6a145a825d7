// The snap points of an element: the vertices, arc middles, ends and
// quadrant points of its bounded surfaces turned by its angle, the corners
// and side middles of its box and its reference point.
#include "Panel/Model/Element.h"

#include "Curves/Arc.h"
#include "Curves/Circle.h"
#include "Curves/EllipticalArc.h"
#include "Other/ArcAndSegmentTests.h"
#include "Panel/Model/ElementPanel.h"
#include "Paths/NurbsReplacement.h"
#include "Surfaces/SurfaceReading.h"
#include "Surfaces/SurfaceTransformation.h"

#include <algorithm>
#include <limits>
#include <numbers>

namespace Halvorn::PWCore {

namespace {

using Vector = Halvorn::Point<double, 0u>;

std::int32_t Micrometres(double millimetres)
{
    return Halvorn::Detail::RoundToInt32(millimetres * 1000.0);
}

void Add(std::vector<SnapPoint>& points, std::int32_t kind, const Vector& p, std::int32_t side)
{
    points.push_back({kind, Halvorn::Point<long, 3u>(Micrometres(p.x), Micrometres(p.y)), side});
}

// The quadrant points of a round curve whose parameter is the angle in its
// own frame, those within the range [start, end] (either way round).
template <typename Curve>
void AddQuadrantPoints(std::vector<SnapPoint>& points, const Curve& curve, double start, double end)
{
    struct Quadrant {
        double angle;
        std::int32_t kind;
        std::int32_t side;
    };
    constexpr double pi = std::numbers::pi;
    constexpr Quadrant quadrants[] = {
        {0.0, SnapKind::Right, SnapSide::Right},
        {pi, SnapKind::Left, SnapSide::Left},
        {pi / 2, SnapKind::Top, SnapSide::Top},
        {-pi / 2, SnapKind::Bottom, SnapSide::Bottom},
    };
    for (const Quadrant& q : quadrants)
        if (IsAngleInArc(q.angle, std::min(start, end), std::max(start, end)))
            Add(points, q.kind, curve.PointAt(q.angle), q.side);
}

// The middle, the end and the quadrant points of an arc, a circle or an
// elliptical arc.
template <typename Curve>
void AddCurvePoints(std::vector<SnapPoint>& points, const Curve& curve)
{
    const double start = curve.StartParameter();
    const double end = curve.EndParameter();
    Add(points, SnapKind::ArcMiddle, curve.PointAt((start + end) / 2), SnapSide::Right);
    Add(points, SnapKind::Vertex, curve.EndPoint(), SnapSide::Right);
    AddQuadrantPoints(points, curve, start, end);
}

void AddPathPoints(std::vector<SnapPoint>& points, const Halvorn::Path& original)
{
    const Halvorn::Path path =
        Halvorn::ReplaceNurbs(original, Halvorn::FineLinearizeOptions, Halvorn::EqualAngleMethod);
    Vector current = path.Start();
    for (const Halvorn::Path::Segment& segment : path.Segments()) {
        if (const auto* run = std::get_if<Halvorn::Path::SeqPolyline>(&segment)) {
            for (const Vector& p : run->points)
                Add(points, SnapKind::Vertex, p, SnapSide::Right);
        } else if (const auto* arc = std::get_if<Halvorn::Path::SeqArc>(&segment)) {
            AddCurvePoints(points, Halvorn::Arc(arc->sweep, current, arc->end));
        } else if (const auto* circle = std::get_if<Halvorn::Path::SeqCircle>(&segment)) {
            AddCurvePoints(points, Halvorn::Circle(circle->centre, circle->point, circle->direction));
        } else if (const auto* ellipse = std::get_if<Halvorn::Path::SeqEllipse>(&segment)) {
            AddCurvePoints(points, Halvorn::EllipticalArc(ellipse->rotation, ellipse->startAngle, ellipse->endAngle,
                                                          ellipse->radius1, ellipse->radius2, ellipse->centre));
        }
        // Bezier segments offer no points.
        current = Halvorn::Path::EndPointOf(segment);
    }
}

} // namespace

void Element::RebuildSurfaceCache()
{
    snapPoints_.clear();
    const Halvorn::Transformation turn(Halvorn::DeformationInfo(Halvorn::DefaultDeformationTolerance,
                                                                angle_ * std::numbers::pi / 180000.0, 1.0, 1.0, 0.0),
                                       {0.0, 0.0});
    for (const Halvorn::SurfaceUnion& surface : GetShape().surfaces) {
        // Composite and track surfaces offer no outline points.
        if (!boost::variant2::holds_alternative<Halvorn::BoundedSurface>(surface))
            continue;
        for (const Halvorn::Path& path : Halvorn::SurfaceToPaths(Halvorn::TransformSurface(turn, surface)))
            AddPathPoints(snapPoints_, path);
    }

    const Position size = GetSize();
    const Position ref = GetRefOffset();
    // Taken in 64 bits and kept to the 32-bit bounds: damaged sizes reach
    // past them.
    const auto bound = [](std::int64_t v) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                                  std::numeric_limits<std::int32_t>::max()));
    };
    const std::int64_t left = -std::int64_t{ref.x}, right = std::int64_t{size.x} - ref.x;
    const std::int64_t bottom = -std::int64_t{ref.y}, top = std::int64_t{size.y} - ref.y;
    const std::int32_t x0 = bound(std::min(left, right)), x1 = bound(std::max(left, right));
    const std::int32_t y0 = bound(std::min(bottom, top)), y1 = bound(std::max(bottom, top));
    const std::int32_t cx = Halvorn::Detail::RoundToInt32((static_cast<double>(x0) + x1) / 2.0);
    const std::int32_t cy = Halvorn::Detail::RoundToInt32((static_cast<double>(y0) + y1) / 2.0);
    const SnapPoint box[] = {
        {SnapKind::Vertex, {x0, y0}, SnapSide::Left},     {SnapKind::Vertex, {x1, y1}, SnapSide::Right},
        {SnapKind::Vertex, {x0, y1}, SnapSide::Left},     {SnapKind::Vertex, {x1, y0}, SnapSide::Right},
        {SnapKind::SideMiddle, {x0, cy}, SnapSide::Left}, {SnapKind::SideMiddle, {cx, y0}, SnapSide::Bottom},
        {SnapKind::SideMiddle, {cx, y1}, SnapSide::Top},  {SnapKind::SideMiddle, {x1, cy}, SnapSide::Right},
    };
    snapPoints_.insert(snapPoints_.end(), std::begin(box), std::end(box));
    if (type_ == ElementTypeNumber::Border) {
        snapPoints_.push_back({SnapKind::SideMiddle, {cx, cy}, SnapSide::Right});
        if (const std::shared_ptr<ElementPanel> panel = GetPanel())
            snapPoints_.push_back({SnapKind::ReferencePoint, panel->GetOrigin(), SnapSide::Right});
    }
    snapPoints_.push_back({SnapKind::ReferencePoint, {0, 0}, SnapSide::Right});
}

} // namespace Halvorn::PWCore
