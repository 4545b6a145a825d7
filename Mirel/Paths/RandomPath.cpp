/*
 * Chains random curves into one path, feeding the path's current end point to each new curve as
 * its start. Polylines are added as points, while the other kinds are turned into segments first.
 * Measuring the total takes no draws, so asking for it leaves the generated path unchanged.
 */
#include "Paths/RandomPath.h"

#include "Curves/AbsCurveVar.h"
#include "Paths/CurveSegments.h"
#include "Paths/RandomCurves.h"
#include "Paths/RandomGeometry.h"

#include <numbers>

namespace Halvorn {

namespace {

// The order of the enumerators maps draws to kinds and Count is the modulus, so inserting or
// moving one changes the paths of existing seeds.
enum class RandomKind : int {
    Polyline,
    Bezier2,
    Cubic,
    Arc,
    EllipticalArc,
    Circle,
    Nurbs,
    Count
};

AbsCurveVar RandomCurveOfKind(RandomKind kind, const Point<double, 0u>& e)
{
    switch (kind) {
    case RandomKind::Bezier2:
        return RandomBezier2(e);
    case RandomKind::Cubic:
        return RandomCubic(e);
    case RandomKind::Arc:
        return RandomArc(e);
    case RandomKind::EllipticalArc:
        return RandomEllipticalArc(e);
    case RandomKind::Circle:
        return RandomCircle(e);
    case RandomKind::Nurbs:
    default:
        return RandomNurbs(e);
    }
}

} // namespace

Path RandomPath(int n, double* total)
{
    if (total != nullptr)
        *total = 0.0;
    Path path(RandomPoint(0.0, 100.0));
    // Only 0 asks for a random count; a negative n skips the loop and returns the bare start
    // point.
    if (n == 0)
        n = 1 + RandomGeometryDraw() % 10;
    for (int i = 0; i < n; ++i) {
        const Point<double, 0u> e = path.EndPoint();
        const auto kind = static_cast<RandomKind>(RandomGeometryDraw() % static_cast<int>(RandomKind::Count));
        if (kind == RandomKind::Polyline) {
            const Polyline polyline = RandomPolyline(e, 0, 20);
            if (total != nullptr)
                *total += polyline.Length();
            path.AddPolyline(polyline.Points());
            continue;
        }
        const AbsCurveVar curve = RandomCurveOfKind(kind, e);
        if (total != nullptr) {
            // A circle's length is taken from its radius as one full turn.
            if (const Circle* circle = std::get_if<Circle>(&curve))
                *total += 2.0 * std::numbers::pi * circle->Radius();
            else
                *total += curve.Curve().Length();
        }
        for (const Path::Segment& segment : CurveToSegments(curve))
            path.AppendSegment(segment);
    }
    return path;
}

} // namespace Halvorn
