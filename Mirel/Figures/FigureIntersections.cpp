/*
 * Finds where lines and segments meet, in integer and in double coordinates, and counts crossings
 * between two closed point rings. The integer functions first sort out special cases (common ends,
 * zero-length input, parallel lines) and otherwise solve for the parameter t along b, from which
 * the point is rounded. One double return value carries either t or a result code, so callers
 * compare with the named constants before using it as a parameter. SegmentIntersection locates the
 * contact of segments already known to cross; the yes-or-no tests go by orientation signs instead
 * and compute no point.
 */
#include "Figures/FigureIntersections.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Figures/IntegerGeometry.h"

namespace Halvorn::Mirel {

using Detail::WrapSub;

namespace {
struct Directions {
    double ax, ay; // a's end minus start
    double bx, by; // b's end minus start
};

// The differences are taken in 32-bit integers and then held exactly in double, which is why the
// zero tests on them need no tolerance.
Directions DirectionsOf(const FigureLine& a, const FigureLine& b)
{
    return {static_cast<double>(WrapSub(a.end.x, a.start.x)), static_cast<double>(WrapSub(a.end.y, a.start.y)),
            static_cast<double>(WrapSub(b.end.x, b.start.x)), static_cast<double>(WrapSub(b.end.y, b.start.y))};
}

bool IsZero(double x, double y)
{
    return x == 0.0 && y == 0.0;
}

// A degenerate a or b: out = its start.
bool Degenerate(const FigureLine& a, const FigureLine& b, const Directions& d, FigurePoint& out)
{
    // a is tested first, so its start is the result when both lines are degenerate.
    const FigurePoint* start = IsZero(d.ax, d.ay) ? &a.start : IsZero(d.bx, d.by) ? &b.start : nullptr;
    if (!start)
        return false;
    out.x = start->x;
    out.y = start->y;
    return true;
}

// Where the lines cross: t along b and the rounded point; false for parallel
// lines (nothing written).
bool CrossLines(const FigureLine& a, const FigureLine& b, const Directions& d, double& t, FigurePoint& out)
{
    // f is the cross product of the two directions and g that of a's direction with the offset
    // between the starts. For a = (0,0)-(10,0) and b = (4,-2)-(4,6), f = -80 and g = -20, so t =
    // 0.25 and the point is (4, -2 + 8 * 0.25) = (4,0).
    const double f = d.ay * d.bx - d.ax * d.by;
    if (f == 0.0)
        return false;
    const double g = a.start.x * d.ay - d.ay * b.start.x + b.start.y * d.ax - a.start.y * d.ax;
    t = g / f;
    double tx, ty;
    // Both branches add b's direction times t and can differ only in floating-point rounding. The
    // test on g keeps f / g from dividing by zero; g = 0 means the crossing is b's start.
    if (std::abs(f) > std::abs(g) && g != 0.0) {
        tx = d.bx / (f / g);
        ty = d.by / (f / g);
    } else {
        tx = d.bx * (g / f);
        ty = d.by * (g / f);
    }
    out.x = RoundToInt(b.start.x + tx);
    out.y = RoundToInt(b.start.y + ty);
    return true;
}

// Writes the coordinates alone, so the other fields of the caller's point keep their values.
void SetXY(FigurePoint& out, std::int32_t x, std::int32_t y)
{
    out.x = x;
    out.y = y;
}

// Collinear contact of two parallel segments along one axis, from the
// intervals of a and b on it: -10.0 with the contact coordinate in at, or
// -20.0.
double ClassifyIntervals(std::int32_t a0, std::int32_t a1, std::int32_t b0, std::int32_t b1, std::int32_t& at)
{
    // lo .. hi is the common part of both intervals. With a common end it counts as contact only
    // when it is a single value: 0 .. 10 and 10 .. 20 touch at 10, but 0 .. 10 and 0 .. 4 miss.
    // Without one, the middle is taken: 0 .. 10 and 4 .. 20 give 7. Only this axis is compared;
    // that the segments lie on one line is for the caller to ensure.
    const std::int32_t lo = std::max(std::min(a0, a1), std::min(b0, b1));
    const std::int32_t hi = std::min(std::max(a0, a1), std::max(b0, b1));
    if (a0 == b0 || a0 == b1 || a1 == b0 || a1 == b1) {
        if (lo != hi)
            return collinearMiss;
        at = lo;
        return collinearContact;
    }
    if (lo > hi)
        return collinearMiss;
    at = RoundToInt((static_cast<double>(lo) + hi) * 0.5);
    return collinearContact;
}

// Parallel segments that are not both axis-parallel and share no end point
// or both: classified like the axis-parallel ones along the segments'
// direction. Collinear segments that overlap touch at the middle of the
// overlap (-10.0); segments on different lines, apart, or the same segment
// miss (-20.0).
double ClassifySkewParallel(const FigureLine& a, const FigureLine& b, bool sharesBothEnds, FigurePoint& out)
{
    const std::int64_t ax = WrapSub(a.end.x, a.start.x);
    const std::int64_t ay = WrapSub(a.end.y, a.start.y);
    const std::int64_t px = static_cast<std::int64_t>(b.start.x) - a.start.x;
    const std::int64_t py = static_cast<std::int64_t>(b.start.y) - a.start.y;
    const std::int64_t qx = static_cast<std::int64_t>(b.end.x) - a.start.x;
    const std::int64_t qy = static_cast<std::int64_t>(b.end.y) - a.start.y;
    // Integer cross products decide exactly whether both ends of b lie on the line through a;
    // being parallel alone is not enough for contact.
    const bool collinear = static_cast<__int128>(ax) * py == static_cast<__int128>(ay) * px &&
                           static_cast<__int128>(ax) * qy == static_cast<__int128>(ay) * qx;
    if (!collinear || sharesBothEnds)
        return collinearMiss;
    // Order the four ends along a's direction; the overlap lies between the
    // second and the third.
    auto along = [&](const FigurePoint& p) {
        // The projection is not divided by a's length, so its values serve for ordering and
        // comparing, not as distances.
        return static_cast<double>(ax) * (static_cast<double>(p.x) - a.start.x) +
               static_cast<double>(ay) * (static_cast<double>(p.y) - a.start.y);
    };
    const double a0 = along(a.start), a1 = along(a.end), b0 = along(b.start), b1 = along(b.end);
    const double lo = std::max(std::min(a0, a1), std::min(b0, b1));
    const double hi = std::min(std::max(a0, a1), std::max(b0, b1));
    if (lo > hi)
        return collinearMiss;
    // For a = (0,0)-(4,4) and b = (2,2)-(8,8) the projections are 0, 32, 16 and 64. The second and
    // third points in order are (2,2) and (4,4), so the contact is (3,3).
    std::array<const FigurePoint*, 4> ends{&a.start, &a.end, &b.start, &b.end};
    std::sort(ends.begin(), ends.end(),
              [&](const FigurePoint* p, const FigurePoint* q) { return along(*p) < along(*q); });
    out.x = RoundToInt((static_cast<double>(ends[1]->x) + ends[2]->x) * 0.5);
    out.y = RoundToInt((static_cast<double>(ends[1]->y) + ends[2]->y) * 0.5);
    return collinearContact;
}
} // namespace

double LineIntersection(const FigureLine& a, const FigureLine& b, FigurePoint& out)
{
    const FigurePoint& s = a.start;
    const FigurePoint& e = a.end;
    const FigurePoint& p = b.start;
    const FigurePoint& q = b.end;
    // Common ends are tested before anything else, so a zero-length line that touches an end of
    // the other reports sharedEndPoint, not degenerateSegment.
    if (SamePoint(p, s) || SamePoint(q, s)) {
        SetXY(out, s.x, s.y);
        return sharedEndPoint;
    }
    if (SamePoint(p, e) || SamePoint(q, e)) {
        SetXY(out, e.x, e.y);
        return sharedEndPoint;
    }
    const Directions d = DirectionsOf(a, b);
    if (Degenerate(a, b, d, out))
        return degenerateSegment;
    // Must precede CrossLines, which would report these collinear lines as parallel. The sum is
    // formed in 64 bits so it cannot overflow, and the halving drops the fraction: 10 and 15 give
    // 12. Collinear lines in other directions do end up as parallelLines.
    if (d.ay == 0.0 && d.by == 0.0 && s.y == p.y) {
        SetXY(out, static_cast<std::int32_t>((static_cast<std::int64_t>(e.x) + p.x) / 2), s.y);
        return sharedEndPoint;
    }
    if (d.ax == 0.0 && d.bx == 0.0 && s.x == p.x) {
        SetXY(out, s.x, static_cast<std::int32_t>((static_cast<std::int64_t>(e.y) + p.y) / 2));
        return sharedEndPoint;
    }
    double t = 0.0;
    if (!CrossLines(a, b, d, t, out))
        return parallelLines;
    return t;
}

double SegmentIntersection(const FigureLine& a, const FigureLine& b, FigurePoint& out)
{
    const FigurePoint& s = a.start;
    const FigurePoint& e = a.end;
    const FigurePoint& p = b.start;
    const FigurePoint& q = b.end;
    const Directions d = DirectionsOf(a, b);
    if (Degenerate(a, b, d, out))
        return degenerateSegment;
    double t = 0.0;
    FigurePoint crossing = out;
    if (CrossLines(a, b, d, t, crossing)) {
        out = crossing;
        // The 5LL makes the widening 64-bit, so coordinates near the 32-bit limits cannot
        // overflow. The box spans all four ends and does not prove a meeting: (0,0)-(10,0) and
        // (20,-5)-(20,5) give (20,0), which is inside it. Hence the need for SegmentsCross
        // beforehand.
        const std::int64_t xlo = std::min({s.x, e.x, p.x, q.x}) - 5LL;
        const std::int64_t xhi = std::max({s.x, e.x, p.x, q.x}) + 5LL;
        const std::int64_t ylo = std::min({s.y, e.y, p.y, q.y}) - 5LL;
        const std::int64_t yhi = std::max({s.y, e.y, p.y, q.y}) + 5LL;
        const bool inBox = xlo <= out.x && out.x <= xhi && ylo <= out.y && out.y <= yhi;
        return inBox ? t : crossingOutside;
    }
    std::int32_t at = 0;
    // From here on the segments are parallel, and out is written only for a contact.
    if (d.ax == 0.0 && d.bx == 0.0) {
        const double result = ClassifyIntervals(s.y, e.y, p.y, q.y, at);
        if (result == collinearContact)
            SetXY(out, s.x, at);
        return result;
    }
    if (d.ay == 0.0 && d.by == 0.0) {
        const double result = ClassifyIntervals(s.x, e.x, p.x, q.x, at);
        if (result == collinearContact)
            SetXY(out, at, s.y);
        return result;
    }
    const bool startShared = SamePoint(s, p) || SamePoint(s, q);
    const bool endShared = SamePoint(e, p) || SamePoint(e, q);
    if (startShared != endShared) {
        const FigurePoint& shared = startShared ? s : e;
        SetXY(out, shared.x, shared.y);
        return collinearContact;
    }
    return ClassifySkewParallel(a, b, startShared && endShared, out);
}

bool SegmentsCrossByOrientation(const FigureLine& a, const FigureLine& b)
{
    return SegmentsCross(a, b);
}

std::int32_t DOrientation(const DPoint& a, const DPoint& b, const DPoint& k)
{
    return OrientationOf(b.x - a.x, b.y - a.y, k.x - a.x, k.y - a.y);
}

bool DSegmentsCross(const DPoint& s, const DPoint& e, const DPoint& p, const DPoint& q)
{
    // Tests the ends of each segment against the line of the other.
    return CrossingOf(DOrientation(s, e, p), DOrientation(s, e, q), DOrientation(p, q, s), DOrientation(p, q, e));
}

bool DLine::Crosses(const DLine& a, const DLine& b)
{
    return DSegmentsCross(a.start, a.end, b.start, b.end);
}

double DLine::Intersect(const DLine& a, const DLine& b, DPoint& out)
{
    const double ax = a.end.x - a.start.x;
    const double ay = a.end.y - a.start.y;
    const double bx = b.end.x - b.start.x;
    const double by = b.end.y - b.start.y;
    if (IsZero(ax, ay)) {
        out.x = a.start.x;
        out.y = a.start.y;
        return degenerateSegment;
    }
    if (IsZero(bx, by)) {
        out.x = b.start.x;
        out.y = b.start.y;
        return degenerateSegment;
    }
    // The same equations as in CrossLines, but the point stays unrounded. Common ends and
    // collinear lines get no special treatment here: collinear input returns parallelLines with
    // out untouched.
    const double f = ay * bx - ax * by;
    if (f == 0.0)
        return parallelLines;
    const double g = a.start.x * ay - ay * b.start.x + b.start.y * ax - a.start.y * ax;
    const double t = g / f;
    if (std::abs(f) > std::abs(g) && g != 0.0) {
        out.x = b.start.x + bx / (f / g);
        out.y = b.start.y + by / (f / g);
    } else {
        out.x = b.start.x + bx * (g / f);
        out.y = b.start.y + by * (g / f);
    }
    return t;
}

std::int32_t CountRingCrossings(const std::vector<FigurePoint>& points1, std::int32_t i1, std::int32_t j1,
                                const std::vector<FigurePoint>& points2, std::int32_t i2, std::int32_t j2)
{
    auto valid = [](const std::vector<FigurePoint>& points, std::int32_t i, std::int32_t j) {
        return 0 <= i && i <= j && static_cast<std::size_t>(j) < points.size();
    };
    if (!valid(points1, i1, j1) || !valid(points2, i2, j2))
        return 0;
    auto segment = [](const std::vector<FigurePoint>& points, std::int32_t first, std::int32_t last, std::int32_t k) {
        // The last point links back to the first of the range, not of the vector: the range 2 .. 4
        // gives the segments 2-3, 3-4 and 4-2.
        return FigureLine(points[k], points[k == last ? first : k + 1]);
    };
    std::int32_t crossings = 0;
    for (std::int32_t k = i1; k <= j1; ++k) {
        const FigureLine a = segment(points1, i1, j1, k);
        for (std::int32_t m = i2; m <= j2; ++m)
            if (SegmentsCrossByOrientation(a, segment(points2, i2, j2, m)))
                ++crossings;
    }
    return crossings;
}

} // namespace Halvorn::Mirel
