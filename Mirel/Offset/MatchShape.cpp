/*
 * Recognises a path as a circle, quadrilateral or arc by reducing it to lines and arcs and
 * checking its linearised points against a fitted circle. The gap between the path's ends picks
 * the closed or the open branch. The tests share one result: the circle fits write centre and
 * radius into it, the point checks read them back, and the circle and arc tests set kind and score
 * only once all their checks have passed.
 */
#include "Offset/MatchShape.h"

#include "Curves/AbsCurveVar.h"
#include "Geometry/SegmentGeometry.h"
#include "Offset/CircleFitting.h"
#include "Offset/QuadrilateralRecognition.h"
#include "Paths/LinearizeWhole.h"
#include "Paths/NurbsReplacement.h"

#include <cmath>
#include <vector>

namespace Halvorn {

namespace {

// Linearisation and boxes of shape matching.
constexpr LinearizeRequest fineRequest{EqualAngleMethod, FineLinearizeOptions};

std::vector<Point<double, 0u>> PointsOf(const Path& path)
{
    std::vector<Point<double, 0u>> points;
    for (const CurveSample& sample : LinearizeWhole(path, fineRequest))
        points.push_back(sample.point);
    return points;
}

Rect<double, 0u> BoxOf(const std::vector<Point<double, 0u>>& points)
{
    if (points.empty())
        return {};
    Rect<double, 0u> box(points.front(), points.front());
    for (const Point<double, 0u>& p : points)
        box.Extend(p);
    return box;
}

std::int32_t CountArcs(const Path& path)
{
    CurveList curves;
    path.ToCurves(curves);
    std::int32_t arcs = 0;
    for (const AbsCurveVar& curve : curves)
        arcs += curve.Kind() == CurveKind::Arc ? 1 : 0;
    return arcs;
}

// The deviation g lowers the score in proportion to the tolerance, cut to whole points: tolerance
// 0.5 and g = 1.0 give 12.5, cut to 12, so 88.
std::int32_t ScoreOf(const ShapeMatching& matching, double g)
{
    return 100 - static_cast<std::int32_t>(std::trunc(25.0 * matching.positionTolerance * g));
}

} // namespace

void MatchShape(ShapeMatch& result, const ShapeMatching& matching, const Path& path)
{
    result = ShapeMatch{};
    result.path = &path;
    // Counted before the NURBS are replaced, so arcs that only the replacement creates do not
    // bring about the merging.
    const std::int32_t arcs = CountArcs(path);
    const Path nurbsFree = ReplaceNurbs(path, FineLinearizeOptions, EqualAngleMethod);
    const Path normalised = arcs >= 2 ? matching.MergeArcs(nurbsFree, matching.positionTolerance) : nurbsFree;
    CurveCounts counts;
    CountCurves(normalised, counts);
    if (path.Start().DistanceTo(path.EndPoint()) < matching.closingTolerance)
        MatchClosedShape(matching, normalised, counts, result);
    else
        MatchOpenShape(matching, normalised, counts, result);
}

void MatchClosedShape(const ShapeMatching& matching, const Path& normalised, const CurveCounts& counts,
                      ShapeMatch& result)
{
    const Rect<double, 0u> box = normalised.BoundingBoxWithOptions(FineLinearizeOptions, EqualAngleMethod);
    const double w = box.Width();
    const double h = box.Height();
    // A box of 100 by 101 allows a difference of 1.02 and gets the circle test; 100 by 102 allows
    // 1.03 and does not. A failed circle test falls through, since a square has such a box too.
    if ((1.0 + std::fmax(w, h)) * 0.01 > std::fabs(w - h) && MatchCircle(matching, normalised, counts, result))
        return;
    const Path joined = matching.SimplifyStraightRuns(matching.JoinStraightRuns(normalised));
    // Counted anew, because the quadrilateral test receives the joined runs only through these
    // counts.
    CurveCounts joinedCounts;
    CountCurves(joined, joinedCounts);
    if (AdmitsQuadrilateral(joinedCounts))
        MatchQuadrilateral(matching, joinedCounts, result);
}

void MatchOpenShape(const ShapeMatching& matching, const Path& normalised, const CurveCounts& counts,
                    ShapeMatch& result)
{
    MatchArc(matching, normalised, counts, result);
}

bool MatchCircle(const ShapeMatching& matching, const Path& normalised, const CurveCounts& counts, ShapeMatch& result)
{
    if (normalised.SegmentCount() == 1 && std::holds_alternative<Path::SeqCircle>(normalised.Segments().front())) {
        CircleData(normalised, result);
        result.kind = ShapeCircle;
        result.score = 100;
        return true;
    }
    const std::vector<Point<double, 0u>> points = PointsOf(normalised);
    const Rect<double, 0u> box = BoxOf(points);
    const Point<double, 0u> boxCentre{(box.Left() + box.Right()) / 2.0, (box.Bottom() + box.Top()) / 2.0};
    double g;
    if (counts.arcs >= 1) {
        ArcDeviation(normalised, result);
        // A full circle is centred in its box, so a large distance between the two centres tells
        // of arcs that cover only part of one.
        g = boxCentre.DistanceTo(result.centre);
        if (g > 6.0 * matching.positionTolerance)
            return false;
    } else {
        if (points.size() <= 12)
            return false;
        // The box circle is a coarse sieve at 80 times the tolerance; the three-point fit then
        // replaces it for the final check.
        CircleFromBox(box, result);
        if (!PointsOnCircle(points, result, 80.0 * matching.positionTolerance))
            return false;
        CircleFromThreePoints(points, result);
        const double halfWidth = box.Width() / 2.0;
        g = std::fmax(std::fabs(box.Height() / 2.0 - halfWidth), std::fabs(result.radius - halfWidth));
    }
    // The corners alone would let a polygon pass: a regular octagon of radius 10 has them all on
    // the circle, but its side midpoints lie about 9.24 from the centre.
    if (!PointsOnCircle(points, result, matching.positionTolerance) ||
        !MidpointsOnCircle(matching, points, result, matching.radiusTolerance))
        return false;
    result.kind = ShapeCircle;
    result.score = ScoreOf(matching, g);
    return true;
}

bool MatchArc(const ShapeMatching& matching, const Path& normalised, const CurveCounts& counts, ShapeMatch& result)
{
    const std::vector<Point<double, 0u>> points = PointsOf(normalised);
    double h;
    if (counts.arcs >= 1) {
        h = ArcDeviation(normalised, result);
        if (h > 2.0 * matching.positionTolerance)
            return false;
    } else {
        if (points.size() <= 12)
            return false;
        h = CircleFromFourPoints(points, result);
        // The negated comparison also catches NaN, which must not reach the integer conversion in
        // ScoreOf.
        if (!(h > 0.0))
            h = 0.0;
    }
    // The size comes first because the sense below reads points[2].
    if (points.size() < 3 || !PointsOnCircle(points, result, matching.positionTolerance) ||
        !MidpointsOnCircle(matching, points, result, matching.radiusTolerance))
        return false;
    result.kind = ShapeArc;
    result.startAngle = Point<double, 0u>::DirectionDegrees(result.centre, points.front());
    result.endAngle = Point<double, 0u>::DirectionDegrees(result.centre, points.back());
    const bool many = points.size() > 7;
    const std::int32_t sense = OrientationD(result.centre, points[many ? 3 : 1], points[many ? 6 : 2]);
    // Unwrapped copies give the sweep its sign, while the stored angles stay as measured. Sense 1
    // from 10 to 350 degrees yields 370 - 350 = 20; the other sense from 350 to 10 yields 350 -
    // 370 = -20.
    double startValue = result.startAngle;
    double endValue = result.endAngle;
    if (sense == 1) {
        if (result.endAngle > result.startAngle)
            startValue += 360.0;
    } else if (result.startAngle > result.endAngle) {
        endValue += 360.0;
    }
    result.sweep = startValue - endValue;
    result.score = ScoreOf(matching, h);
    return true;
}

} // namespace Halvorn
