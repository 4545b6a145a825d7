// Running a path the other way.
#include "Curves/AbsCurveVar.h"
#include "Paths/Path.h"
#include "Support/Goof.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace Halvorn {

namespace {

// The knots k0 ... kn become kn - kn, kn - kn-1, ..., kn - k0: from 0 up.
std::vector<double> ReversedKnots(const std::vector<double>& knots)
{
    // Subtracting from the last knot while walking backwards keeps the order ascending and the
    // spacing mirrored: 2, 2, 3, 5, 5 gives 0, 0, 2, 3, 3. With no knots the loop body never runs,
    // so back() is not reached on an empty vector.
    std::vector<double> reversed;
    reversed.reserve(knots.size());
    for (auto it = knots.rbegin(); it != knots.rend(); ++it)
        reversed.push_back(knots.back() - *it);
    return reversed;
}

// A circle, an elliptical arc or a NURBS that does not begin where the path
// arrived leaves a gap, which the reversed path crosses by a straight piece:
// the segments reversed before it then still begin where they did.
constexpr double gapTolerance = 1e-7;

// Must run before the segment's own reversed piece is put in front: that piece ends at
// segmentStart, and the straight piece behind it then leads on to current.
void BridgeGap(Path::SegmentList& reversed, const Point<double, 0u>& segmentStart, const Point<double, 0u>& current)
{
    if (std::fmax(std::fabs(segmentStart.x - current.x), std::fabs(segmentStart.y - current.y)) > gapTolerance)
        reversed.emplace_front(Path::SeqPolyline({current}));
}

} // namespace

// Builds the result back to front. A stored segment knows its end but mostly not its start, so
// current carries the point where the forward segment begins, which is the end its reversed form
// needs. Each branch uses current first and only then moves it to the forward end.
Path Path::Reversed() const
{
    Path result(start_);
    Point<double, 0u> current = start_;
    for (const Segment& segment : segments_) {
        std::visit(
            [&](const auto& held) {
                using T = std::decay_t<decltype(held)>;
                if constexpr (std::is_same_v<T, SeqPolyline>) {
                    // An empty run moves nothing, so current stays; the code below needs at least
                    // one point for std::next and back().
                    if (held.points.empty()) {
                        result.segments_.emplace_front(held);
                        return;
                    }
                    // Pn-1 ... P1, then where the run began.
                    RunPoints points;
                    points.reserve(held.points.size());
                    // A run from S through A, B, C becomes B, A, S. C is left out because it is
                    // where the reversed run starts, and a run does not store its start.
                    points.assign(std::next(held.points.rbegin()), held.points.rend());
                    points.push_back(current);
                    result.segments_.emplace_front(SeqPolyline(std::move(points)));
                    current = held.points.back();
                } else if constexpr (std::is_same_v<T, SeqArc>) {
                    // The same arc travelled backwards: the ends change places and the sweep
                    // changes sign, so 1.5 to E becomes -1.5 to the old start.
                    result.segments_.emplace_front(SeqArc(current, -held.sweep));
                    current = held.end;
                } else if constexpr (std::is_same_v<T, SeqCircle>) {
                    const Direction flipped =
                        held.direction == Direction::Positive ? Direction::Negative : Direction::Positive;
                    // A full circle starts and ends at its own point, so only the direction flips
                    // and current moves to that point.
                    BridgeGap(result.segments_, held.point, current);
                    result.segments_.emplace_front(SeqCircle(held.centre, held.point, flipped));
                    current = held.point;
                } else if constexpr (std::is_same_v<T, SeqBezier2>) {
                    result.segments_.emplace_front(SeqBezier2(held.control, current));
                    current = held.end;
                } else if constexpr (std::is_same_v<T, SeqBezier3>) {
                    // The control points swap too, since control2 is the one next to the old end.
                    result.segments_.emplace_front(SeqBezier3(held.control2, held.control1, current));
                    current = held.end;
                } else if constexpr (std::is_same_v<T, SeqEllipse>) {
                    // The segment stores angles rather than end points, so the curve is built to
                    // find both; swapping the two angles then reverses the travel.
                    const EllipticalArc arc(held.rotation, held.startAngle, held.endAngle, held.radius1, held.radius2,
                                            held.centre);
                    const Point<double, 0u> end = arc.EndPoint();
                    BridgeGap(result.segments_, arc.PointAt(arc.StartParameter()), current);
                    result.segments_.emplace_front(SeqEllipse(held.rotation, held.endAngle, held.startAngle,
                                                              held.radius1, held.radius2, held.centre));
                    current = end;
                } else if constexpr (std::is_same_v<T, SeqNurbs>) {
                    const Nurbs curve(held.controlPoints, held.knots);
                    const Point<double, 0u> end = curve.EndPoint();
                    BridgeGap(result.segments_, curve.StartPoint(), current);
                    // Each weight moves with its control point, and the knots are mirrored to
                    // match the new order.
                    std::vector<WeightedPoint> points(held.controlPoints.rbegin(), held.controlPoints.rend());
                    result.segments_.emplace_front(SeqNurbs(std::move(points), ReversedKnots(held.knots)));
                    current = end;
                } else {
                    throw Failure("Path::Reversed: unknown curve variant");
                }
            },
            segment);
    }
    // After the last segment current is the forward end, hence the new start. Without segments it
    // is still start_, and the result equals an empty path there.
    result.start_ = current;
    return result;
}

} // namespace Halvorn
