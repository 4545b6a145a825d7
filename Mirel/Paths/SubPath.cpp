#include "Paths/SubPath.h"

#include "Support/Goof.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <type_traits>

namespace Halvorn {

namespace {

constexpr double pi = std::numbers::pi;
// Parameters and angles closer than this count as equal.
constexpr double parameterTolerance = 1e-8;
// A piece that begins farther than this (in x or y) from where the sub-path
// arrived is joined by a straight piece.
constexpr double gapTolerance = 1e-7;
// Arcs lower than this over their chord are parameterised like their chord.
constexpr double flatArcHeight = 1e-4;

Interval FittedTo(const Curve2D& curve, Interval& sub, double tolerance)
{
    return Interval(curve.StartParameter(), curve.EndParameter()).FitSubParameters(sub, tolerance);
}

[[noreturn]] void Unsupported()
{
    throw Error(" SubPath: no implementation found for current object");
}

} // namespace

AbsCurveVar SubPath(const AbsCurveVar& curve, Interval& sub, double tolerance)
{
    return std::visit(
        [&](const auto& held) -> AbsCurveVar {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::monostate> || std::is_same_v<T, ActiveNurbsSegment> ||
                          std::is_same_v<T, SimpleLine>) {
                Unsupported();
            } else {
                // Each kind's own SubPath fits the interval first, and a
                // fitted interval stays as it is; a NURBS is fitted here
                // first, so that a misfit is told before its direction.
                if constexpr (std::is_same_v<T, Nurbs>)
                    FittedTo(held, sub, tolerance);
                return SubPath(held, sub, tolerance);
            }
        },
        static_cast<const AbsCurveAlternatives&>(curve));
}

AbsCurveVar SubPath(const Circle& circle, Interval& sub, double tolerance)
{
    const Interval t = FittedTo(circle, sub, tolerance);
    if (std::fabs(std::fabs(t.y - t.x) - 2.0 * pi) < parameterTolerance) {
        const bool forwards = std::fabs(t.y - circle.EndParameter()) < parameterTolerance;
        const Direction flipped =
            circle.Orientation() == Direction::Positive ? Direction::Negative : Direction::Positive;
        return Circle(circle.Center(), circle.StartPoint(), forwards ? circle.Orientation() : flipped);
    }
    return Arc(t.y - t.x, circle.PointAt(t.x), circle.PointAt(t.y));
}

namespace {

// SubPath of the arc, over sub when given, else over its own range from
// its start (the sub-interval that SubPath of a path takes for it, its start
// plus 0 times the range's width).
Arc SubArc(const Arc& arc, Interval* given, double tolerance)
{
    // The arc's parameter range and points as its own queries give them,
    // its centre, radius and start angle worked out once. A flat arc runs
    // from parameter 0 to 1 along its chord.
    const Point<double, 0u>& start = arc.StartPoint();
    const Point<double, 0u> end = arc.EndPoint();
    const bool flat = arc.IsFlat(flatArcHeight);
    Point<double, 0u> centre;
    double radius = 0.0, from = 0.0, to = 1.0;
    if (!flat) {
        centre = arc.Center();
        radius = centre.DistanceTo(end);
        from = Point<double, 0u>::OppositeAngle(centre - start);
        to = from + arc.Sweep();
    }
    const double none = 0.0;
    Interval whole(from + none * (to - from), to);
    Interval& sub = given ? *given : whole;
    const Interval t = Interval(from, to).FitSubParameters(sub, tolerance);
    auto at = [&](double u) {
        return flat ? start + (end - start) * u : centre + radius * Point<double, 0u>(std::cos(u), std::sin(u));
    };
    // A flat arc's piece takes its share of the sweep.
    const double sweep = flat ? arc.Sweep() * (t.y - t.x) : t.y - t.x;
    return Arc(sweep, at(t.x), at(t.y));
}

} // namespace

Arc SubPath(const Arc& arc, Interval& sub, double tolerance)
{
    return SubArc(arc, &sub, tolerance);
}

Arc WholeSubPath(const Arc& arc, double tolerance)
{
    return SubArc(arc, nullptr, tolerance);
}

Bezier2 SubPath(const Bezier2& curve, Interval& sub, double tolerance)
{
    const Interval t = FittedTo(curve, sub, tolerance);
    const double w = curve.EndParameter() - curve.StartParameter();
    const Point<double, 0u> p0 = curve.PointAt(t.x);
    return Bezier2(p0, p0 + curve.DerivativeAt(t.x) * ((t.y - t.x) / (2.0 * w)), curve.PointAt(t.y));
}

Bezier3 SubPath(const Bezier3& curve, Interval& sub, double tolerance)
{
    const Interval t = FittedTo(curve, sub, tolerance);
    const double c = (t.y - t.x) / (3.0 * (curve.EndParameter() - curve.StartParameter()));
    const Point<double, 0u> p0 = curve.PointAt(t.x);
    const Point<double, 0u> p3 = curve.PointAt(t.y);
    return Bezier3(p0, p0 + curve.DerivativeAt(t.x) * c, p3 - curve.DerivativeAt(t.y) * c, p3);
}

EllipticalArc SubPath(const EllipticalArc& arc, Interval& sub, double tolerance)
{
    const Interval t = FittedTo(arc, sub, tolerance);
    return EllipticalArc(arc.Rotation(), t.x, t.y, arc.RadiusX(), arc.RadiusY(), arc.Centre());
}

Nurbs SubPath(const Nurbs& curve, Interval& sub, double tolerance)
{
    if (!(curve.StartParameter() < curve.EndParameter()))
        throw Error("nurbs with reversed direction");
    const Interval t = FittedTo(curve, sub, tolerance);
    return SubNurbsByParameters(curve, t.x, t.y);
}

Polyline SubPath(const Polyline& polyline, Interval& sub, double tolerance)
{
    const Interval t = FittedTo(polyline, sub, tolerance);
    return polyline.SubPolyline(t);
}

Nurbs SubNurbsByParameters(const Nurbs& curve, double a, double b)
{
    const std::vector<Nurbs> atA = curve.Split(a);
    if (a < b)
        return atA[1].Split(b)[0];
    return atA[0].Split(b)[1].Reversed();
}

namespace {

// The segments that begin where the previous one ends.
bool IsChained(const Path::Segment& segment)
{
    const Path::Kind kind = Path::KindOf(segment);
    return kind == Path::Kind::Arc || kind == Path::Kind::Bezier2 || kind == Path::Kind::Bezier3 ||
           kind == Path::Kind::Polyline;
}

// Appends the piece: its first segment by AppendSegment, the rest as they are.
void AppendPiece(Path& result, const Path& piece)
{
    if (piece.Segments().empty())
        return;
    const Path::Segment& first = piece.Segments().front();
    const Point<double, 0u> end = result.EndPoint();
    const Point<double, 0u>& start = piece.Start();
    if (IsChained(first) && std::fmax(std::fabs(start.x - end.x), std::fabs(start.y - end.y)) > gapTolerance)
        result.LineTo(start);
    result.AppendSegment(first);
    result.AppendPath(std::next(piece.Segments().begin()), piece.Segments().end());
}

} // namespace

Path SubPath(const Path& path, const Interval& parameters, double tolerance)
{
    const double t0 = parameters.x;
    const double t1 = parameters.y;
    const double lo = std::fmin(t0, t1);
    const double hi = std::fmax(t0, t1);
    const std::size_t n = path.SegmentCount();
    if (!(lo >= 0.0) || !(hi <= static_cast<double>(n)))
        throw Error("Path::XY parameter outside path");
    if (n == 0)
        return Path(path.Start());

    // The parameter n belongs to the last segment.
    const std::size_t i = std::min(static_cast<std::size_t>(std::floor(lo)), n - 1);
    const double di = static_cast<double>(i);
    const std::size_t top = static_cast<std::size_t>(std::floor(hi));
    auto segment = std::next(path.Segments().begin(), static_cast<std::ptrdiff_t>(i));
    const AbsCurveVar first = Path::CurveOf(*segment, path.XY(di).start);
    const double s = first.Curve().StartParameter();
    const double e = first.Curve().EndParameter();

    if (top == i) {
        Interval sub(s + (t0 - di) * (e - s), s + (t1 - di) * (e - s));
        return Path(SubPath(first, sub, tolerance));
    }

    Path result;
    if (std::fabs(lo - di - 1.0) > parameterTolerance) {
        Interval sub(s + (lo - di) * (e - s), e);
        result = Path(SubPath(first, sub, tolerance));
    } else {
        result = Path(path.PointAt(lo));
    }

    // The whole segments i + 1 ... top - 1.
    ++segment;
    if (i + 1 < top) {
        result.AppendSegment(*segment);
        const auto from = std::next(segment);
        segment = std::next(path.Segments().begin(), static_cast<std::ptrdiff_t>(top));
        result.AppendPath(from, segment);
    }

    const double rest = hi - static_cast<double>(top);
    if (top < n && std::fabs(rest) > parameterTolerance) {
        const AbsCurveVar last = Path::CurveOf(*segment, result.EndPoint());
        const double ls = last.Curve().StartParameter();
        Interval sub(ls, ls + rest * (last.Curve().EndParameter() - ls));
        AppendPiece(result, Path(SubPath(last, sub, tolerance)));
    }
    return t0 > t1 ? result.Reversed() : result;
}

} // namespace Halvorn
