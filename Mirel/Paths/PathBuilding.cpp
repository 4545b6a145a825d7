// Constructing paths and appending segments to them.
#include "Curves/AbsCurveVar.h"
#include "Paths/Path.h"
#include "Paths/PolylineSimplification.h"
#include "Support/Goof.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <span>
#include <type_traits>

namespace Halvorn {

namespace {

constexpr double pi = std::numbers::pi;
// Above this sweep ArcAround splits off half turns; at or above it
// ArcToCenter starts with one.
constexpr double splitSweep = 1.5 * pi;
// A NURBS farther than this (in x or y) from the current end is joined by a
// straight piece.
constexpr double nurbsGap = 1e-7;
// End points closer than this make no arc.
constexpr double shortestChord = 1e-8;
// The rest of a sweep that ArcAround still draws.
constexpr double shortestSweep = 1e-7;
// Chords this much longer than the diameter still give a half circle.
constexpr double chordSlack = 0.01;
// Below this height over its chord an arc moved by MoveEndTo becomes a line.
constexpr double flatArcHeight = 1e-4;

// The point pushed onto a full run, whose room grows; out of line, as is a
// new run, so that a point pushed onto a run with room costs only the push.
[[gnu::noinline]] void PushGrowing(Path::RunPoints& points, const Point<double, 0u>& p)
{
    points.push_back(p);
}

// A new run of the point with room for the points (a room the run keeps
// inside its segment takes no heap block).
[[gnu::noinline]] void NewRun(Path::SegmentList& segments, const Point<double, 0u>& p, std::size_t room)
{
    auto& run = std::get<Path::SeqPolyline>(segments.emplace_back(std::in_place_type<Path::SeqPolyline>));
    run.points.reserve(room);
    run.points.push_back(p);
}

// The point pushed onto the trailing straight run, else a new run of it
// with room for the points.
inline void AppendToRun(Path::SegmentList& segments, const Point<double, 0u>& p, std::size_t room)
{
    if (!segments.empty()) {
        if (auto* run = std::get_if<Path::SeqPolyline>(&segments.back())) {
            if (run->points.size() < run->points.capacity())
                run->points.push_back(p);
            else
                PushGrowing(run->points, p);
            return;
        }
    }
    NewRun(segments, p, room);
}

// The points pushed onto the trailing straight run, else a new run of
// them; nothing for no points.
void AppendToRun(Path::SegmentList& segments, std::span<const Point<double, 0u>> points)
{
    if (points.empty())
        return;
    if (!segments.empty()) {
        if (auto* run = std::get_if<Path::SeqPolyline>(&segments.back())) {
            run->points.insert(run->points.end(), points.begin(), points.end());
            return;
        }
    }
    segments.emplace_back(std::in_place_type<Path::SeqPolyline>, Path::RunPoints(points.begin(), points.end()));
}

Point<double, 0u> Rotated(const Point<double, 0u>& v, double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

} // namespace

Path::Path(const Point<double, 0u>& start) : start_(start)
{
}

Path::Path(const SimpleLine& line) : start_(line.StartPoint())
{
    segments_.emplace_back(SeqPolyline({line.EndPoint()}));
}

Path::Path(const Circle& circle) : start_(circle.StartPoint())
{
    segments_.emplace_back(SeqCircle(circle.Center(), circle.StartPoint(), circle.Orientation()));
}

Path::Path(const Polyline& polyline) : start_(polyline.Start())
{
    AddPolyline(polyline.Points());
}

Path::Path(const Rect<double, 0u>& rect) : start_(rect.Left(), rect.Bottom())
{
    const double x0 = rect.Left(), x1 = rect.Right(), y0 = rect.Bottom(), y1 = rect.Top();
    segments_.emplace_back(SeqPolyline({{x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}}));
}

Path::Path(const AbsCurveVar& curve)
{
    std::visit(
        [this](const auto& held) {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, Circle>) {
                *this = Path(held);
            } else if constexpr (std::is_same_v<T, Bezier2>) {
                start_ = held.ControlPoints()[0];
                segments_.emplace_back(SeqBezier2(held.ControlPoints()[1], held.ControlPoints()[2]));
            } else if constexpr (std::is_same_v<T, Bezier3>) {
                const auto& p = held.ControlPoints();
                start_ = p[0];
                segments_.emplace_back(SeqBezier3(p[1], p[2], p[3]));
            } else if constexpr (std::is_same_v<T, Arc>) {
                start_ = held.StartPoint();
                segments_.emplace_back(SeqArc(held.EndPoint(), held.Sweep()));
            } else if constexpr (std::is_same_v<T, EllipticalArc>) {
                start_ = held.PointAt(held.StartParameter());
                segments_.emplace_back(SeqEllipse(held.Rotation(), held.StartParameter(), held.EndParameter(),
                                                  held.RadiusX(), held.RadiusY(), held.Centre()));
            } else if constexpr (std::is_same_v<T, Nurbs>) {
                start_ = held.StartPoint();
                segments_.emplace_back(SeqNurbs(held.ControlPoints(), held.Knots()));
            } else if constexpr (std::is_same_v<T, Polyline>) {
                *this = Path(held);
            } else if constexpr (std::is_same_v<T, SimpleLine>) {
                start_ = held.StartPoint();
                LineTo(held.EndPoint());
            } else {
                // A NURBS span is for evaluation only; the empty union holds nothing.
                throw Error(" Path(AbsCurveVar): no implementation found for current object");
            }
        },
        static_cast<const AbsCurveAlternatives&>(curve));
}

void Path::LineTo(const Point<double, 0u>& p)
{
    // A new run begins in the room inside its segment: most runs of an
    // offset stay within it, and a longer one doubles its room as it grows.
    AppendToRun(segments_, p, 1);
}

void Path::LineTo(const Point<double, 0u>& p, std::size_t room)
{
    AppendToRun(segments_, p, std::max(room, std::size_t{1}));
}

void Path::AppendPolyline(const SeqPolyline& polyline)
{
    AppendToRun(segments_, polyline.PointSpan());
}

void Path::AddPolyline(const std::vector<Point<double, 0u>>& points)
{
    AppendToRun(segments_, points);
}

void Path::AppendSegment(const Segment& segment)
{
    if (const auto* nurbs = std::get_if<SeqNurbs>(&segment))
        AppendNurbs(*nurbs);
    else if (const auto* run = std::get_if<SeqPolyline>(&segment))
        AppendPolyline(*run);
    else
        AppendAsIs(segment);
}

void Path::AppendAsIs(const Segment& segment)
{
    segments_.push_back(segment);
}

void Path::AppendNurbs(const SeqNurbs& nurbs)
{
    const Point<double, 0u> s = Nurbs(nurbs.controlPoints, nurbs.knots).StartPoint();
    const Point<double, 0u> e = EndPoint();
    if (std::fmax(std::fabs(s.x - e.x), std::fabs(s.y - e.y)) > nurbsGap)
        AddPolyline({s});
    segments_.emplace_back(nurbs);
}

void Path::AppendArc(const SeqArc& arc)
{
    segments_.emplace_back(arc);
}

void Path::AppendEllipse(const SeqEllipse& ellipse)
{
    segments_.emplace_back(ellipse);
}

void Path::ArcToRadius(double radius, const Point<double, 0u>& target, int side, Direction direction)
{
    const Point<double, 0u> e = EndPoint();
    const Point<double, 0u> d = e - target;
    const double chord = Halvorn::Length(d);
    if (chord < shortestChord)
        return;
    if (chord > 2.0 * radius + chordSlack)
        throw Error("Arc: Illegal argument in constructor");
    const double radicand = radius * radius - chord * chord / 4.0;
    const double height = radicand < 0.0 ? 0.0 : std::sqrt(radicand);
    // The unit normal to the left of the way from e to the target.
    Point<double, 0u> normal(d.y / chord, -d.x / chord);
    if (side == 1)
        normal = -normal;
    const Point<double, 0u> centre = (e + target) * 0.5 + normal * height;
    const double angle = Point<double, 0u>::AngleTo(e - centre, target - centre);
    const double sweep = direction == Direction::Negative ? angle - 2.0 * pi : angle;
    AppendArc(SeqArc(target, sweep));
}

void Path::ArcAround(double sweep, const Point<double, 0u>& centre)
{
    const Point<double, 0u> v = EndPoint() - centre;
    const double sign = sweep < 0.0 ? -1.0 : 1.0;
    double rest = sweep;
    if (std::fabs(sweep) > splitSweep) {
        const long halfTurns = std::max(1L, static_cast<long>(std::fabs(sweep) / pi));
        for (long k = 1; k <= halfTurns; ++k)
            AppendArc(SeqArc(centre + Rotated(v, static_cast<double>(k) * pi * sign), pi * sign));
        rest = sweep - static_cast<double>(halfTurns) * pi * sign;
    }
    if (std::fabs(rest) > shortestSweep)
        AppendArc(SeqArc(centre + Rotated(v, sweep), rest));
}

void Path::ArcToCenter(const Point<double, 0u>& target, const Point<double, 0u>& centre, Direction direction)
{
    const Point<double, 0u> e = EndPoint();
    double angle = Point<double, 0u>::AngleTo(e - centre, target - centre);
    if (direction == Direction::Negative && angle > 0.0)
        angle -= 2.0 * pi;
    if (std::fabs(angle) >= splitSweep) {
        const double halfTurn = angle < 0.0 ? -pi : pi;
        AppendArc(SeqArc(centre * 2.0 - e, halfTurn));
        angle -= halfTurn;
    }
    AppendArc(SeqArc(target, angle));
}

void Path::AppendStraightPieces(const CurveList& curves, double tolerance)
{
    const Point<double, 0u> e = EndPoint();
    std::vector<Point<double, 0u>> points;
    for (const AbsCurveVar& curve : curves) {
        if (const auto* line = std::get_if<SimpleLine>(&curve))
            points.push_back(line->EndPoint());
        else if (const auto* run = std::get_if<Polyline>(&curve))
            points.insert(points.end(), run->Points().begin(), run->Points().end());
    }
    LinearizeOptions options = FineLinearizeOptions;
    options.tolerance = tolerance;
    std::vector<Point<double, 0u>> kept = SimplifyPolyline(Polyline(e, std::move(points)), options, 0);
    if (!kept.empty())
        kept.erase(kept.begin());
    if (kept.size() == 1) {
        const Point<double, 0u>& q = kept.front();
        if (q == e)
            return;
        if (tolerance > e.DistanceTo(q)) {
            MoveEndTo(q, tolerance);
            return;
        }
    }
    AddPolyline(kept);
}

void Path::MoveEndTo(const Point<double, 0u>& p, double tolerance)
{
    if (segments_.empty()) {
        LineTo(p);
        return;
    }
    Segment& last = segments_.back();
    switch (KindOf(last)) {
    case Kind::Polyline: {
        auto& points = std::get<SeqPolyline>(last).points;
        if (points.empty())
            points.push_back(p);
        else
            points.back() = p;
        return;
    }
    case Kind::Bezier2:
        std::get<SeqBezier2>(last).end = p;
        return;
    case Kind::Bezier3:
        std::get<SeqBezier3>(last).end = p;
        return;
    case Kind::Arc:
        try {
            const AbsCurveVar curve = SegmentCurve(std::prev(segments_.end()));
            const Arc& old = std::get<Arc>(curve);
            const Arc moved(old.Sweep(), old.StartPoint(), p);
            if (moved.IsFlat(flatArcHeight)) {
                segments_.pop_back();
                break;
            }
            const double shift = std::fabs(moved.Radius() - old.Radius()) + moved.Center().DistanceTo(old.Center());
            if (tolerance > shift) {
                last = SeqArc(p, old.Sweep());
                return;
            }
        } catch (const Error&) {
            // An arc that cannot be measured is left as it is and a straight
            // piece follows.
        }
        break;
    case Kind::Nurbs: {
        auto& nurbs = std::get<SeqNurbs>(last);
        if (nurbs.controlPoints.empty()) {
            segments_.pop_back();
            break;
        }
        const Nurbs curve(nurbs.controlPoints, nurbs.knots);
        if (!(tolerance > curve.EndPoint().DistanceTo(p)))
            break;
        // On the clamped curve the end control points are the end points, so
        // moving the last one bends the curve by less than the tolerance.
        Nurbs clamped = curve;
        clamped.Clamp();
        std::vector<WeightedPoint> points = clamped.ControlPoints();
        if (points.empty())
            break;
        points.front().point = curve.StartPoint();
        points.back().point = p;
        last = SeqNurbs(std::move(points), clamped.Knots());
        return;
    }
    default:
        break;
    }
    LineTo(p);
}

void Path::AppendPath(SegmentList::const_iterator first, SegmentList::const_iterator last)
{
    // Copied first, so that a run of this path itself can be appended.
    SegmentList copies(first, last);
    segments_.splice(segments_.end(), copies);
}

void Path::AppendSegmentsOf(const Path& other)
{
    const SegmentList& segments = other.Segments();
    if (segments.empty())
        return;
    AppendSegment(segments.front());
    AppendPath(std::next(segments.begin()), segments.end());
}

void Path::AppendSegmentsOf(Path&& other)
{
    SegmentList& segments = other.segments_;
    if (segments.empty())
        return;
    // The first segment as AppendSegment puts it: a straight run onto a
    // trailing one (a run without points adds nothing), a NURBS after its
    // gap; any other segment, and the rest, moved over as they are.
    const Segment& first = segments.front();
    const auto* run = std::get_if<SeqPolyline>(&first);
    const bool merged =
        run && (run->points.empty() || (!segments_.empty() && std::holds_alternative<SeqPolyline>(segments_.back())));
    if (merged || std::holds_alternative<SeqNurbs>(first)) {
        AppendSegment(first);
        segments.pop_front();
    }
    segments_.splice(segments_.end(), segments);
}

} // namespace Halvorn
