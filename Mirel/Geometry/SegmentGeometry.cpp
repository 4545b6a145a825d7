/*
 * Works out how points and segments lie to each other, mostly from the signs of cross products.
 * The orientation of one point against a directed line is the base: the crossing test combines
 * four of them, and the classified intersection uses that test to tell a crossing inside both
 * segments from one on their extensions. The classification filters out very short and parallel
 * segments first, because its later divisions rely on that order.
 */
#include "Geometry/SegmentGeometry.h"

#include <cmath>
#include <limits>

namespace Halvorn {

namespace {

bool Coincide(const Point<double, 0u>& a, const Point<double, 0u>& b, double tolerance)
{
    return std::fabs(a.x - b.x) < tolerance && std::fabs(a.y - b.y) < tolerance;
}

} // namespace

Point<double, 0u> PointMidpoint(const Point<double, 0u>& a, const Point<double, 0u>& b)
{
    return {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0};
}

Point<double, 0u> SegmentMidpoint(const DSegment& s)
{
    return PointMidpoint(s.p1, s.p2);
}

std::int32_t OrientationD(const Point<double, 0u>& a, const Point<double, 0u>& b, const Point<double, 0u>& c)
{
    const double dx1 = b.x - a.x;
    const double dy1 = b.y - a.y;
    const double dx2 = c.x - a.x;
    const double dy2 = c.y - a.y;
    if (dx1 * dy2 > dy1 * dx2)
        return -1;
    if (dx1 * dy2 < dy1 * dx2)
        return 1;
    // From here on c is on the line through a and b, and a negative product on either axis puts it
    // behind a. With a = (0, 0) and b = (4, 0), c = (-1, 0) gives 1, (6, 0) gives -1 and (2, 0)
    // gives 0.
    if (dx1 * dx2 < 0.0 || dy1 * dy2 < 0.0)
        return 1;
    if (dx1 * dx1 + dy1 * dy1 < dx2 * dx2 + dy2 * dy2)
        return -1;
    return 0;
}

double SignedDistanceToLine(const DSegment& s, const Point<double, 0u>& p)
{
    const double dx = s.p2.x - s.p1.x;
    const double dy = s.p2.y - s.p1.y;
    if (dx == 0.0 && dy == 0.0)
        return std::hypot(p.x - s.p1.x, p.y - s.p1.y);
    return ((p.y - s.p1.y) * dx - (p.x - s.p1.x) * dy) / std::hypot(dx, dy);
}

DSegment PerpendicularSegmentD(const DSegment& s, const Point<double, 0u>& c)
{
    const double dx = s.p2.x - s.p1.x;
    const double dy = s.p2.y - s.p1.y;
    // c is the midpoint of the result, which is twice as long as s.
    return {{c.x + dy, c.y - dx}, {c.x - dy, c.y + dx}};
}

DSegment PointsBesideMidpointD(const DSegment& s, double d)
{
    const double dx = s.p2.x - s.p1.x;
    const double dy = s.p2.y - s.p1.y;
    const double squared = dx * dx + dy * dy;
    // The bound is on the squared length, so segments shorter than about 0.032 count as having no
    // direction.
    if (squared < 0.001)
        return {{0.0, 0.0}, {0.0, 0.0}};
    const double length = std::sqrt(squared);
    const Point<double, 0u> m = SegmentMidpoint(s);
    const double ux = dx / length * d;
    const double uy = dy / length * d;
    return {{m.x + ux, m.y + uy}, {m.x - ux, m.y - uy}};
}

double NormalizeAngleDiff(double a, double b)
{
    double d = b - a;
    // The difference is tested, so finite angles whose difference overflows give NaN too.
    if (!std::isfinite(d))
        return std::numeric_limits<double>::quiet_NaN();
    // Far outside the range, whole turns first, so that the loops stay short.
    if (std::fabs(d) > 1e6)
        d = std::fmod(d, 360.0);
    while (d > 180.0)
        d -= 360.0;
    // From 350 to 10 the difference is -340, which becomes 20 here.
    while (d < -180.0)
        d += 360.0;
    return d;
}

bool SegmentsIntersectD(const DSegment& s1, const DSegment& s2)
{
    // A product of 0 or less means the two ends are not strictly on the same side. Collinear
    // segments fit in because behind and beyond have opposite signs: when they lie apart, both
    // ends get the same sign and the product is 1.
    return OrientationD(s1.p1, s1.p2, s2.p1) * OrientationD(s1.p1, s1.p2, s2.p2) <= 0 &&
           OrientationD(s2.p1, s2.p2, s1.p1) * OrientationD(s2.p1, s2.p2, s1.p2) <= 0;
}

std::int32_t IntersectSegmentsD(const DSegment& s1, const DSegment& s2, Point<double, 0u>& x)
{
    const Point<double, 0u>& p1 = s1.p1;
    const Point<double, 0u>& p2 = s1.p2;
    const Point<double, 0u>& q1 = s2.p1;
    const Point<double, 0u>& q2 = s2.p2;
    const double dx1 = p2.x - p1.x;
    const double dy1 = p2.y - p1.y;
    const double dx2 = q2.x - q1.x;
    const double dy2 = q2.y - q1.y;

    if ((std::fabs(dx1) < 1e-8 && std::fabs(dy1) < 1e-8) || (std::fabs(dx2) < 1e-8 && std::fabs(dy2) < 1e-8))
        return IntersectionDegenerate;

    // The ratio test catches parallel segments of different lengths, such as directions (1, 2) and
    // (2, 4); its nonzero checks keep it from dividing by zero.
    const bool parallel = (std::fabs(dx1 - dx2) < 1e-5 && std::fabs(dy1 - dy2) < 1e-5) ||
                          (std::fabs(dx1 + dx2) < 1e-5 && std::fabs(dy1 + dy2) < 1e-5) || (dy1 == 0.0 && dy2 == 0.0) ||
                          (dx1 == 0.0 && dx2 == 0.0) ||
                          (dy1 != 0.0 && dy2 != 0.0 && std::fabs(dx1 / dy1 - dx2 / dy2) < 1e-5);
    if (parallel) {
        const Point<double, 0u> m1 = SegmentMidpoint(s1);
        const Point<double, 0u> m2 = SegmentMidpoint(s2);
        const auto near = [](const Point<double, 0u>& a, const Point<double, 0u>& b) {
            return std::hypot(a.x - b.x, a.y - b.y) < 1e-7;
        };
        if (near(m1, m2) && (near(p1, q1) || near(p1, q2)) && (near(p2, q1) || near(p2, q2))) {
            x = m1;
            return IntersectionSame;
        }
        // As the segments are parallel, the distance of q1 from the line of s1 stands for all of
        // s2. The length check above keeps the divisor nonzero.
        const double offLine = std::fabs((q1.y - p1.y) * dx1 - (q1.x - p1.x) * dy1) / std::hypot(dx1, dy1);
        if (offLine <= 1e-6) {
            x = PointMidpoint(m1, m2);
            return IntersectionCollinear;
        }
        return IntersectionParallel;
    }

    // The crossing of axis-parallel lines, for lines whose determinant
    // vanishes although the direction test found them apart.
    bool axisCrossing = true;
    Point<double, 0u> s;
    const bool vertical1 = dx1 == 0.0;
    const bool vertical2 = dx2 == 0.0;
    const bool horizontal1 = dy1 == 0.0;
    const bool horizontal2 = dy2 == 0.0;
    // Two vertical or two horizontal segments have already returned as parallel, so the divisors
    // below are nonzero.
    if (vertical1 && horizontal2)
        s = {p1.x, q1.y};
    else if (horizontal1 && vertical2)
        s = {q1.x, p1.y};
    else if (vertical1)
        s = {p1.x, q1.y + (p1.x - q1.x) * dy2 / dx2};
    else if (vertical2)
        s = {q1.x, p1.y + (q1.x - p1.x) * dy1 / dx1};
    else if (horizontal1)
        s = {q1.x + (p1.y - q1.y) * dx2 / dy2, p1.y};
    else if (horizontal2)
        s = {p1.x + (q1.y - p1.y) * dx1 / dy1, q1.y};
    else
        axisCrossing = false;

    // n / d is the position of the crossing along s2, 0 at q1 and 1 at q2. For (0, 0)-(4, 0) and
    // (1, -1)-(1, 3), d = -16 and n = -4, so it is 0.25 and x = (1, 0).
    const double d = dy1 * dx2 - dx1 * dy2;
    const double n = (p1.x - q1.x) * dy1 - (p1.y - q1.y) * dx1;
    if (d != 0.0) {
        if (std::fabs(d) > std::fabs(n) && n != 0.0)
            x = {q1.x + dx2 / (d / n), q1.y + dy2 / (d / n)};
        else
            x = {q1.x + n / d * dx2, q1.y + n / d * dy2};
        return SegmentsIntersectD(s1, s2) ? IntersectionInside : IntersectionOutside;
    }
    if (axisCrossing) {
        x = s;
        return IntersectionDegenerate;
    }
    const bool firstShared = Coincide(p1, q1, 1e-12) || Coincide(p1, q2, 1e-12);
    const bool secondShared = Coincide(p2, q1, 1e-12) || Coincide(p2, q2, 1e-12);
    if (firstShared != secondShared) {
        x = firstShared ? p1 : p2;
        return IntersectionSharedEnd;
    }
    return SegmentsIntersectD(s1, s2) ? IntersectionInside : IntersectionOutside;
}

} // namespace Halvorn
