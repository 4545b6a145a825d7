/*
 * Offsets a closed contour, cuts out the loops and uses the signed area to decide whether the
 * remainder is still a contour. The area of the source is compared in sign with that of the
 * remainder, so SignedPathArea serves both sides of the decision.
 */
#include "Offset/ContourOffset.h"

#include "Curves/AbsCurveVar.h"
#include "Geometry/LinearizeOptions.h"
#include "Geometry/Polyline.h"
#include "Offset/LoopDetection.h"
#include "Offset/OffsetPath.h"

#include <cmath>
#include <numbers>
#include <variant>

namespace Halvorn {

namespace {

// Twice the signed area of the triangle of the origin, a and b.
double OriginCross(const Point<double, 0u>& a, const Point<double, 0u>& b)
{
    return a.x * b.y - a.y * b.x;
}

} // namespace

double SignedPathArea(const Path& path)
{
    // Twice the area: the chords' crosses with the origin, and for every
    // arc the circular segment between its chord and itself.
    double twice = 0.0;
    Point<double, 0u> at = path.Start();
    auto chordTo = [&](const Point<double, 0u>& p) {
        twice += OriginCross(at, p);
        at = p;
    };
    for (const Path::Segment& segment : path.Segments()) {
        if (const auto* run = std::get_if<Path::SeqPolyline>(&segment)) {
            for (const Point<double, 0u>& p : run->points)
                chordTo(p);
        } else if (const auto* arc = std::get_if<Path::SeqArc>(&segment)) {
            const double half = std::fabs(arc->sweep) / 2.0;
            const double chord = at.DistanceTo(arc->end);
            // A sweep of 0 would divide by zero. For a half circle from (1, 0) to (-1, 0) the
            // chord is 2, r is 1 and pi is added; the chords add 0, so the area is pi / 2.
            if (half > 0.0 && chord > 0.0) {
                const double r = chord / (2.0 * std::sin(half));
                twice += r * r * (arc->sweep - std::sin(arc->sweep));
            }
            chordTo(arc->end);
        } else if (const auto* circle = std::get_if<Path::SeqCircle>(&segment)) {
            chordTo(circle->point);
            const double r = circle->centre.DistanceTo(circle->point);
            twice += (circle->direction == Direction::Negative ? -2.0 : 2.0) * std::numbers::pi * r * r;
        } else {
            const AbsCurveVar curve = Path::CurveOf(segment, at);
            const Polyline line = curve.Curve().Linearize(FineLinearizeOptions, EqualAngleMethod);
            for (const Point<double, 0u>& p : line.Points())
                chordTo(p);
            // Ends at the segment's exact end point, where the next one begins; if the
            // linearisation already ended there, this adds 0.
            chordTo(Path::EndPointOf(segment));
        }
    }
    chordTo(path.Start());
    return twice / 2.0;
}

Path KeptOffsetContour(Path&& kept, double sourceArea)
{
    if (sourceArea == 0.0)
        return std::move(kept);
    const double area = SignedPathArea(kept);
    // An area of 0, like one of the other sign, fails both halves and leads to the empty path.
    if ((sourceArea > 0.0 && area > 0.0) || (sourceArea < 0.0 && area < 0.0))
        return std::move(kept);
    return Path(kept.Start());
}

Path OffsetContourWithoutLoops(const Path& contour, double d, const OffsetTolerance& tolerance)
{
    Path source = contour;
    Path raw = Offset(source, d, OffsetType::Contour, tolerance);
    // Measured before raw is moved into the loop detection.
    const double half = raw.Length() / 2.0;
    Path kept = LoopDetection(std::move(raw), true, FineLinearizeOptions).RemoveLoops(half);
    return KeptOffsetContour(std::move(kept), SignedPathArea(source));
}

} // namespace Halvorn
