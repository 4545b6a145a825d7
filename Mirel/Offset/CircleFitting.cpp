/*
 * Fits a circle to a shape and measures how well points keep to it, with a caller's match record
 * as shared state. The fitting functions write centre and radius and the two point tests read
 * them, so a fit must run first. The score is written only for a full circle (100) and for a
 * failed fit (0); otherwise the caller's score stays.
 */
#include "Offset/CircleFitting.h"

#include "Curves/AbsCurveVar.h"
#include "Geometry/SegmentGeometry.h"
#include "Support/Goof.h"

#include <algorithm>
#include <cmath>

namespace Halvorn {

namespace {

// Both bounds are inclusive: radius 5 and band 0.2 accept distances from 4.8 to 5.2. After
// NoCircle the upper bound is band - 1, so a band below 1 accepts no point.
bool OnCircle(const Point<double, 0u>& p, const ShapeMatch& match, double band)
{
    const double d = p.DistanceTo(match.centre);
    return d >= std::max(0.0, match.radius - band) && d <= match.radius + band;
}

// Where the perpendicular bisectors of a-b and b-c meet.
bool BisectorsMeet(const Point<double, 0u>& a, const Point<double, 0u>& b, const Point<double, 0u>& c,
                   Point<double, 0u>& centre)
{
    const DSegment first(a, b);
    const DSegment second(b, c);
    const std::int32_t code = IntersectSegmentsD(PerpendicularSegmentD(first, SegmentMidpoint(first)),
                                                 PerpendicularSegmentD(second, SegmentMidpoint(second)), centre);
    // The bisectors are finite segments, so a crossing beyond their ends is as good a centre as
    // one inside.
    return code == IntersectionInside || code == IntersectionOutside;
}

void NoCircle(ShapeMatch& match)
{
    match.score = 0;
    match.radius = -1.0;
}

} // namespace

void CircleData(const Path& path, ShapeMatch& match)
{
    if (path.SegmentCount() > 1)
        throw ValueError("More Segments in a Path with a circle");
    const Path::SeqCircle* circle =
        path.SegmentCount() == 1 ? std::get_if<Path::SeqCircle>(&path.Segments().front()) : nullptr;
    // An empty path ends here too, and match is still unchanged when either error is thrown.
    if (circle == nullptr)
        throw ValueError("Don't get circle Data because it's not a circle");
    match.centre = circle->centre;
    match.radius = circle->centre.DistanceTo(circle->point);
    match.score = 100;
}

double ArcDeviation(const Path& path, ShapeMatch& match)
{
    CurveList curves;
    path.ToCurves(curves);
    bool first = true;
    double deviation = 0.0;
    for (const AbsCurveVar& curve : curves) {
        const auto* arc = std::get_if<Arc>(&curve);
        if (arc == nullptr)
            continue;
        const Point<double, 0u> centre = arc->Center();
        const double radius = arc->Radius();
        if (first) {
            match.centre = centre;
            match.radius = radius;
            first = false;
            continue;
        }
        // Centre offsets and radius differences share one maximum: with a first radius of 5, an
        // arc of radius 5.1 whose centre is 0.3 away gives 0.3.
        deviation = std::max({deviation, centre.DistanceTo(match.centre), std::fabs(radius - match.radius)});
    }
    return deviation;
}

void CircleFromBox(const Rect<double, 0u>& box, ShapeMatch& match)
{
    match.centre = {(box.Left() + box.Right()) / 2.0, (box.Bottom() + box.Top()) / 2.0};
    // The width plays no part: a box 10 wide and 8 high gives radius 4.
    match.radius = box.Height() / 2.0;
}

void CircleFromThreePoints(const std::vector<Point<double, 0u>>& points, ShapeMatch& match)
{
    // Ten points give quarter 2 and the indices 0, 2 and 4. Below four points quarter is 0 and all
    // three indices name the first point.
    const std::size_t quarter = points.size() / 4;
    Point<double, 0u> centre;
    if (points.empty() || !BisectorsMeet(points[0], points[quarter], points[2 * quarter], centre)) {
        NoCircle(match);
        return;
    }
    match.centre = centre;
    match.radius = centre.DistanceTo(points[0]);
}

double CircleFromFourPoints(const std::vector<Point<double, 0u>>& points, ShapeMatch& match)
{
    // Ten points give the triples 0, 2, 4 and 4, 6, 9; the closer they are to one circle, the
    // smaller the returned distance.
    const std::size_t quarter = points.size() / 4;
    Point<double, 0u> first;
    Point<double, 0u> second;
    if (points.empty() || !BisectorsMeet(points[0], points[quarter], points[2 * quarter], first) ||
        !BisectorsMeet(points[2 * quarter], points[3 * quarter], points.back(), second)) {
        NoCircle(match);
        return -1.0;
    }
    match.centre = first;
    match.radius = first.DistanceTo(points[0]);
    return first.DistanceTo(second);
}

bool MidpointsOnCircle(const ShapeMatching& matching, const std::vector<Point<double, 0u>>& points,
                       const ShapeMatch& match, double band)
{
    if (points.empty())
        return true;
    // A chord's midpoint lies inside the circle even when its ends are on it: radius 10 and a
    // chord of 4 put it at about 9.8, so the band must allow for that sag.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        if (!OnCircle(PointMidpoint(points[i], points[i + 1]), match, band))
            return false;
    }
    const Point<double, 0u>& first = points.front();
    const Point<double, 0u>& last = points.back();
    if (first.DistanceTo(last) < matching.closingTolerance)
        return OnCircle(PointMidpoint(last, first), match, band);
    return OnCircle(first, match, band);
}

bool PointsOnCircle(const std::vector<Point<double, 0u>>& points, const ShapeMatch& match, double band)
{
    // Without points the answer is true, as in MidpointsOnCircle.
    return std::all_of(points.begin(), points.end(),
                       [&](const Point<double, 0u>& p) { return OnCircle(p, match, band); });
}

} // namespace Halvorn
