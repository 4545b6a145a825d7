/*
 * Recognises a contour as a rectangle or trapezoid, with sharp or equally rounded corners, and
 * measures its size, rotation and centre. IsQuadrilateral first tests the segment counts, then
 * MatchQuadrilateral turns the curves into straight sides and corner arc centres. Rounded corners
 * are checked against those centres and the sides extended until they meet, so that both forms go
 * on as four sharp sides. A pair of antiparallel sides then yields the reference side, from which
 * the measurements follow. Angles are in degrees.
 */
#include "Offset/QuadrilateralRecognition.h"

#include "Curves/AbsCurveVar.h"
#include "Geometry/SegmentGeometry.h"
#include "Support/Goof.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Halvorn {

namespace {

PolygonSide MakeSide(const Point<double, 0u>& from, const Point<double, 0u>& to, std::int32_t segmentIndex)
{
    return {from, to, Point<double, 0u>::DirectionDegrees(from, to), from.DistanceTo(to), segmentIndex};
}

DSegment LineOf(const PolygonSide& side)
{
    return {side.from, side.to};
}

// The intersection codes that give a usable point.
bool Meets(std::int32_t code)
{
    // Lines that coincide have no single crossing point, so IntersectionSame is refused along with
    // the negative codes.
    return code >= 0 && code != IntersectionSame;
}

// |180 - d| for the direction difference of the two sides, d in [0, 180].
double AntiparallelError(const PolygonSide& a, const PolygonSide& b)
{
    // Sides heading 0 and 180 give 0, two sides heading the same way give 180: opposite sides of a
    // contour run in opposite directions.
    return std::fabs(180.0 - std::fabs(NormalizeAngleDiff(a.direction, b.direction)));
}

bool Antiparallel(const ShapeMatching& matching, const PolygonSide& a, const PolygonSide& b)
{
    // The tolerance is a share of 181 degrees: 0.01 would admit an error below 1.81 degrees. The
    // score in MatchQuadrilateral divides by the same limit, so the two must change together.
    return AntiparallelError(a, b) < 181.0 * matching.parallelTolerance;
}

} // namespace

bool AdmitsQuadrilateral(const CurveCounts& counts)
{
    // Counts of zero pass here as well; MatchQuadrilateral turns them away for want of sides.
    const bool sharp = counts.arcs == 0 && counts.polylines == counts.segments && counts.polylines <= 4;
    const bool rounded = counts.arcs == 4 && counts.polylines == 4 && counts.segments == 8;
    return sharp || rounded;
}

// Returns the index of the reference side, or -1 when no two sides are antiparallel, with result
// and deviation then untouched. Deviation is only ever raised, to the worst error among the pairs
// found and not just that of the chosen pair.
std::int32_t FindParallelSides(const ShapeMatching& matching, const std::vector<PolygonSide>& sides, ShapeMatch& result,
                               double& deviation)
{
    const std::size_t n = sides.size();
    if (n < 2)
        return -1;
    std::vector<std::pair<std::size_t, std::size_t>> pairs; // (b, a), a < b
    double error = 0.0;
    for (std::size_t a = 0; a < n; ++a) {
        for (std::size_t b = a + 1; b < n; ++b) {
            if (!Antiparallel(matching, sides[a], sides[b]))
                continue;
            pairs.emplace_back(b, a);
            error = std::max(error, AntiparallelError(sides[a], sides[b]));
        }
    }
    if (pairs.empty())
        return -1;
    std::size_t chosen = 0;
    double nearest = 0.0;
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        // Folds the heading into a half turn and takes its distance from the x axis: 350 becomes
        // 170 and measures 10, so it beats a side heading 80. On equal measures the earlier pair
        // stays.
        double f = sides[pairs[k].first].direction;
        while (f > 180.0)
            f -= 180.0;
        while (f < 0.0)
            f += 180.0;
        const double measure = std::min(f, 180.0 - f);
        if (k == 0 || measure < nearest) {
            nearest = measure;
            chosen = k;
        }
    }
    const PolygonSide& b = sides[pairs[chosen].first];
    const PolygonSide& a = sides[pairs[chosen].second];
    // The side whose midpoint has the greater y is the reference, unless it is shorter than 5;
    // then the longer of the two is taken, as a short side gives a poor base.
    std::size_t reference =
        SegmentMidpoint(LineOf(a)).y > SegmentMidpoint(LineOf(b)).y ? pairs[chosen].second : pairs[chosen].first;
    if (sides[reference].length < 5.0)
        reference = a.length > b.length ? pairs[chosen].second : pairs[chosen].first;
    result.height = std::fabs(SignedDistanceToLine(LineOf(b), a.from));
    deviation = std::max(deviation, error);
    return static_cast<std::int32_t>(reference);
}

// Returns the largest radius deviation, -1 when a corner centre cannot be worked out, or 1000 when
// one lies near none of the arc centres. Centres and radii are appended, so corners must come in
// empty, or older radii would enter the mean.
double CheckRoundedCorners(const ShapeMatching& matching, const std::vector<PolygonSide>& sides, CornerList& corners,
                           const std::vector<Point<double, 0u>>& arcCentres)
{
    const std::size_t n = sides.size();
    if (n < 2)
        return -1.0;
    double deviation = 0.0;
    for (std::size_t k = 0; k < n; ++k) {
        const PolygonSide& previous = sides[(k + n - 1) % n];
        const PolygonSide& next = sides[k];
        Point<double, 0u> centre;
        // An arc tangent to both sides has its centre where the perpendiculars at its two ends
        // cross.
        const std::int32_t code = IntersectSegmentsD(PerpendicularSegmentD(LineOf(previous), previous.to),
                                                     PerpendicularSegmentD(LineOf(next), next.from), centre);
        if (!Meets(code))
            return -1.0;
        const bool onArc = std::any_of(arcCentres.begin(), arcCentres.end(), [&](const Point<double, 0u>& c) {
            return PointsNear(centre, c, matching.cornerTolerance);
        });
        if (!onArc)
            return 1000.0;
        corners.centres.push_back(centre);
        const double ra = centre.DistanceTo(previous.to);
        const double rb = centre.DistanceTo(next.from);
        // Distances of 5.00 and 5.02 to the two ends give the radius 5.01 and a deviation of 0.01.
        corners.radii.push_back((ra + rb) / 2.0);
        deviation = std::max(deviation, std::fabs(ra - rb) / 2.0);
    }
    if (deviation > 999.0)
        return deviation;
    double sum = 0.0;
    for (const double r : corners.radii)
        sum += r;
    corners.mean = sum / static_cast<double>(corners.radii.size());
    // Corners that are each round but differ in size are caught here, against the mean.
    for (const double r : corners.radii)
        deviation = std::max(deviation, std::fabs(corners.mean - r));
    return deviation;
}

// Extends the sides to their crossing points: a side from (5, 0) to (95, 0) between corners of
// radius 5 becomes (0, 0) to (100, 0). Direction and segment index are kept. Empty when there are
// fewer than two sides or neighbours do not meet.
std::vector<PolygonSide> BuildCornerlessPolygon(const std::vector<PolygonSide>& sides)
{
    const std::size_t n = sides.size();
    if (n < 2)
        return {};
    std::vector<Point<double, 0u>> corners(n);
    for (std::size_t k = 0; k < n; ++k) {
        const PolygonSide& current = sides[(k + n - 1) % n];
        const PolygonSide& following = sides[k];
        if (!Meets(IntersectSegmentsD(LineOf(current), LineOf(following), corners[k])))
            return {};
    }
    std::vector<PolygonSide> sharp;
    for (std::size_t k = 0; k < n; ++k) {
        PolygonSide side = sides[k];
        side.from = corners[k];
        // Corner k lies between sides k - 1 and k, so side k ends at corner k + 1, the last side
        // at corner 0.
        side.to = corners[(k + 1) % n];
        side.length = side.from.DistanceTo(side.to);
        sharp.push_back(side);
    }
    if (sharp.size() != n)
        throw Error("Error in BuildCornerlessPolygon");
    return sharp;
}

// Counts unordered pairs: 2 for a rectangle, 1 for a trapezoid with only one parallel pair.
std::int32_t CountParallelSides(const ShapeMatching& matching, const std::vector<PolygonSide>& sides)
{
    std::int32_t count = 0;
    for (std::size_t a = 0; a < sides.size(); ++a) {
        for (std::size_t b = a + 1; b < sides.size(); ++b) {
            if (Antiparallel(matching, sides[a], sides[b]))
                ++count;
        }
    }
    return count;
}

// Measured from the start of b to the line of a, so the order of the arguments matters unless the
// sides are parallel.
double SideDistance(const PolygonSide& a, const PolygonSide& b)
{
    return std::fabs(SignedDistanceToLine(LineOf(a), b.from));
}

SimpleLine SideChord(const PolygonSide& a, const PolygonSide& b)
{
    return {a.from, b.to};
}

// Returns the corner deviation, 0 for the sharp form, or quadrilateralNotRecognised. A refusal may
// come after the corner radius or height has been written, so result counts only on success.
double MatchQuadrilateral(const ShapeMatching& matching, const CurveCounts& counts, ShapeMatch& result)
{
    if (counts.path == nullptr)
        return quadrilateralNotRecognised;
    const Path& contour = *counts.path;
    CurveList curves;
    contour.ToCurves(curves);

    // The straight sides and the corner arcs, in contour order.
    std::vector<PolygonSide> sides;
    std::vector<Point<double, 0u>> arcCentres;
    std::vector<std::int32_t> runs; // the curve index of each straight run
    double firstRadius = 0.0;
    bool haveArc = false;
    bool previousArc = false;
    std::size_t pointTotal = 0;
    Point<double, 0u> current = contour.Start();
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const AbsCurveVar& curve = curves[i];
        if (const auto* arc = std::get_if<Arc>(&curve)) {
            // A corner must be a single arc; two in succession are refused.
            if (previousArc)
                return quadrilateralNotRecognised;
            if (arcCentres.size() < 4)
                arcCentres.push_back(arc->Center());
            const double r = arc->Radius();
            if (!haveArc) {
                firstRadius = r;
                // Every later arc is compared with the first, so small differences cannot add up
                // from corner to corner. The allowance grows with the radius: at radius 9 and
                // tolerance 0.01 it is 0.1.
                haveArc = true;
            } else if (!((std::max(std::fabs(r), std::fabs(firstRadius)) + 1.0) * matching.cornerTolerance >
                         std::fabs(firstRadius - r))) {
                return quadrilateralNotRecognised;
            }
            previousArc = true;
        } else {
            previousArc = false;
            if (const auto* run = std::get_if<Polyline>(&curve); run != nullptr && !run->Points().empty()) {
                sides.push_back(MakeSide(current, run->Points().front(), static_cast<std::int32_t>(i)));
                runs.push_back(static_cast<std::int32_t>(i));
                pointTotal += run->Points().size();
            }
        }
        // Arcs move the current point too, so that the next side starts where its corner ends.
        if (!curve.IsEmpty())
            current = curve.Curve().EndPoint();
    }

    double cornerDeviation = 0.0;
    // The sharp form: up to three runs with four points in all, such as one run from (0, 0)
    // through (100, 0), (100, 50) and (0, 50) back to (0, 0). The sides are rebuilt, since the
    // loop above took only the first point of each run.
    if (runs.size() <= 3 && pointTotal == 4) {
        sides.clear();
        for (const std::int32_t index : runs) {
            const auto& run = std::get<Polyline>(curves[static_cast<std::size_t>(index)]);
            Point<double, 0u> from = run.Start();
            for (const Point<double, 0u>& p : run.Points()) {
                sides.push_back(MakeSide(from, p, index));
                from = p;
            }
        }
        result.cornerRadius = 0.0;
    } else if (runs.size() >= 4) {
        result.cornerRadius = haveArc ? firstRadius : 0.0;
        CornerList corners;
        cornerDeviation = CheckRoundedCorners(matching, sides, corners, arcCentres);
        // A negative deviation says the corners could not be checked.
        if (cornerDeviation < 0.0 || cornerDeviation > matching.cornerTolerance)
            return quadrilateralNotRecognised;
        sides = BuildCornerlessPolygon(sides);
        if (sides.empty())
            return quadrilateralNotRecognised;
    } else {
        return quadrilateralNotRecognised;
    }
    if (sides.size() != 4)
        return quadrilateralNotRecognised;

    double antiparallelError = 0.0;
    const std::int32_t found = FindParallelSides(matching, sides, result, antiparallelError);
    if (found < 0)
        return quadrilateralNotRecognised;
    const std::vector<PolygonSide> work = sides;
    if (static_cast<std::size_t>(found) >= sides.size() || work.size() != sides.size())
        throw Error("Error in ShapeMatching (clean Trapezoid 1)");
    const std::size_t i = static_cast<std::size_t>(found);
    if (work[i].segmentIndex < 0 || static_cast<std::size_t>(work[i].segmentIndex) >= curves.size())
        throw Error("Error in ShapeMatching (clean Trapezoid 2)");

    const PolygonSide& reference = work[i];
    result.width = reference.from.DistanceTo(reference.to);
    std::array<double, 4> turns{};
    std::int32_t negative = 0;
    for (std::size_t j = 0; j < 4; ++j) {
        // The turns start at the reference side: turns[0] is at its end, turns[3] at its start.
        turns[j] = NormalizeAngleDiff(work[(i + j) % 4].direction, work[(i + j + 1) % 4].direction);
        if (turns[j] >= 180.0 || turns[j] < -1e-10)
            ++negative;
    }
    double rotation;
    // Travelling the other way swaps the ends of the reference side and the sign of the turns, so
    // both are swapped back here. Turns of 90 or of -90 give side angles of 0 either way; a turn
    // of 60 gives 30.
    if (negative == 4) {
        result.sideAngle1 = 90.0 + turns[3];
        result.sideAngle2 = 90.0 + turns[0];
        rotation = reference.direction;
    } else {
        result.sideAngle1 = 90.0 - turns[0];
        result.sideAngle2 = 90.0 - turns[3];
        rotation = reference.direction + 180.0;
    }
    if (rotation >= 360.0)
        rotation -= 360.0;
    // A clockwise contour's reference side may point just below the x axis.
    if (rotation < 0.0)
        rotation += 360.0;
    result.rotation = rotation;

    const DSegment line = LineOf(reference);
    // Steps half the height to both sides of the reference side's midpoint; the sense of the turns
    // picks the point. For a slanted trapezoid this is not the centroid.
    const DSegment across =
        PointsBesideMidpointD(PerpendicularSegmentD(line, SegmentMidpoint(line)), result.height / 2.0);
    const double dx = reference.to.x - reference.from.x;
    const double dy = reference.to.y - reference.from.y;
    // Below a length of about 0.03 the side gives no dependable perpendicular.
    if (dx * dx + dy * dy < 0.001)
        result.centre = {0.0, 0.0};
    else
        result.centre = negative == 0 ? across.p1 : across.p2;

    result.kind = ShapeTrapezoid;
    if (std::fabs(result.sideAngle1) < matching.rightAngleTolerance &&
        std::fabs(result.sideAngle2) < matching.rightAngleTolerance)
        result.kind = ShapeRectangle;
    // Each error counts as a share of its own limit and the larger decides: no error scores 100,
    // half the limit 75, the full limit 50.
    const double measure = std::max(std::fabs(cornerDeviation) / matching.cornerTolerance,
                                    antiparallelError / (181.0 * matching.parallelTolerance));
    result.score = static_cast<std::int32_t>(std::max(0.0, std::trunc(100.0 - 50.0 * measure)));
    return cornerDeviation;
}

bool IsQuadrilateral(const ShapeMatching& matching, const CurveCounts& counts, ShapeMatch& result)
{
    // The counts are tested first, so a contour they rule out is never converted to curves and
    // leaves result untouched. The 0.01 applies on top of the corner tolerance.
    return AdmitsQuadrilateral(counts) && MatchQuadrilateral(matching, counts, result) < 0.01;
}

} // namespace Halvorn
