// The search for circular arcs among the points of a chain.
#include <cmath>
#include <numbers>
#include <vector>

#include "Figures/AccessPPList.h"
#include "Figures/AngleInArc.h"
#include "Figures/IntegerGeometry.h"

namespace Halvorn::Mirel {

namespace {

struct Circle {
    double cx = 0.0;
    double cy = 0.0;
    double radius = 0.0;
};

// The circle through three points; false when they lie on one line.
bool CircleThrough(const FigurePoint& a, const FigurePoint& b, const FigurePoint& c, Circle& circle)
{
    const double ax = a.x, ay = a.y, bx = b.x, by = b.y, qx = c.x, qy = c.y;
    const double d = 2.0 * (ax * (by - qy) + bx * (qy - ay) + qx * (ay - by));
    if (std::abs(d) < 1e-9)
        return false;
    const double a2 = ax * ax + ay * ay;
    const double b2 = bx * bx + by * by;
    const double c2 = qx * qx + qy * qy;
    circle.cx = (a2 * (by - qy) + b2 * (qy - ay) + c2 * (ay - by)) / d;
    circle.cy = (a2 * (qx - bx) + b2 * (ax - qx) + c2 * (bx - ax)) / d;
    circle.radius = std::hypot(ax - circle.cx, ay - circle.cy);
    return true;
}

double Degrees(const Circle& c, const FigurePoint& p)
{
    return std::atan2(p.y - c.cy, p.x - c.cx) * 180.0 / std::numbers::pi;
}

// The turn about the centre from p to q, degrees in -180 .. 180.
double Step(const Circle& c, const FigurePoint& p, const FigurePoint& q)
{
    double s = Degrees(c, q) - Degrees(c, p);
    if (s > 180.0)
        s -= 360.0;
    else if (s < -180.0)
        s += 360.0;
    return s;
}

double DistanceToLine(const FigurePoint& p, const FigurePoint& a, const FigurePoint& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length = std::hypot(dx, dy);
    if (length == 0.0)
        return std::hypot(p.x - a.x, p.y - a.y);
    return std::abs(dx * (p.y - a.y) - dy * (p.x - a.x)) / length;
}

// Points first .. last as one arc: the circle through the first, middle and
// last point, every point within the tolerance of it, the run not straight,
// every step about the centre of one sense, at most the largest step and
// less than a full turn together. The signed sweep (counter-clockwise
// positive) into sweep.
bool FitsArc(const std::vector<FigurePoint>& p, std::size_t first, std::size_t last, Circle& circle, double& sweep)
{
    if (!CircleThrough(p[first], p[(first + last) / 2], p[last], circle))
        return false;
    bool bent = false;
    for (std::size_t k = first; k <= last; ++k) {
        if (std::abs(std::hypot(p[k].x - circle.cx, p[k].y - circle.cy) - circle.radius) > AccessPPList::arcTolerance)
            return false;
        bent = bent || DistanceToLine(p[k], p[first], p[last]) > AccessPPList::arcTolerance;
    }
    if (!bent)
        return false;
    sweep = 0.0;
    for (std::size_t k = first; k < last; ++k) {
        const double s = Step(circle, p[k], p[k + 1]);
        if (s == 0.0 || std::abs(s) > AccessPPList::arcMaxStep || (sweep != 0.0 && (s > 0.0) != (sweep > 0.0)))
            return false;
        sweep += s;
    }
    return std::abs(sweep) < 360.0;
}

CurveRecord ArcRecord(const std::vector<FigurePoint>& p, std::size_t first, std::size_t last, const Circle& circle,
                      double sweep)
{
    CurveRecord r;
    r.kind = 3;
    r.centre.x = RoundToInt(circle.cx);
    r.centre.y = RoundToInt(circle.cy);
    r.startPoint = p[first];
    r.endPoint = p[last];
    r.startRadius = r.endRadius = RoundToInt(circle.radius);
    r.startIndex = static_cast<std::int32_t>(first);
    r.endIndex = static_cast<std::int32_t>(last);
    r.startAngle = NormalizeDegrees(Degrees(circle, p[first]));
    r.endAngle = NormalizeDegrees(Degrees(circle, p[last]));
    r.sweep = sweep;
    r.clockwise = sweep < 0.0 ? 1 : 0;
    r.arcDefined = 1;
    double total = 0.0;
    for (std::size_t k = first; k < last; ++k) {
        const double length = std::hypot(p[k + 1].x - p[k].x, p[k + 1].y - p[k].y);
        total += length;
        r.minSegment = std::min(r.minSegment, length);
    }
    r.meanSegment = total / static_cast<double>(last - first);
    return r;
}

} // namespace

std::int32_t AccessPPList::FindArcs(std::vector<CurveRecord>& records)
{
    const std::int32_t n = CursorCount();
    if (n < arcMinPoints)
        return 0;
    const std::vector<FigurePoint> p(currentPoints_->begin(), currentPoints_->begin() + n);
    const auto size = static_cast<std::size_t>(n);
    const auto shortest = static_cast<std::size_t>(arcMinPoints - 1);
    std::int32_t found = 0;
    Circle circle;
    double sweep = 0.0;
    for (std::size_t first = 0; first + shortest < size;) {
        if (!FitsArc(p, first, first + shortest, circle, sweep)) {
            ++first;
            continue;
        }
        std::size_t last = first + shortest;
        Circle longer;
        double longerSweep = 0.0;
        while (last + 1 < size && FitsArc(p, first, last + 1, longer, longerSweep)) {
            ++last;
            circle = longer;
            sweep = longerSweep;
        }
        CurveRecord r = ArcRecord(p, first, last, circle, sweep);
        r.ownIndex = static_cast<std::int32_t>(records.size());
        records.push_back(r);
        ++found;
        // The next arc may start where this one ends.
        first = last;
    }
    return found;
}

} // namespace Halvorn::Mirel
