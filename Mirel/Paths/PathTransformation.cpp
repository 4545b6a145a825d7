#include "Paths/PathTransformation.h"

#include "Curves/AbsCurveVar.h"
#include "Curves/CurveTransformation.h"
#include "Geometry/Transformation.h"
#include "Paths/ConicNurbs.h"
#include "Support/Goof.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <type_traits>

namespace Halvorn {

namespace {

constexpr double pi = std::numbers::pi;
// From this sweep on, an arc mapped by a similarity is split in two.
constexpr double splitSweep = 4.71238898038469;
// The cubic approximation of conics under a map with shear.
constexpr double maxRadialError = 0.01;
constexpr double minPartAngle = 0.01;
// A translation smaller than this in both coordinates leaves a path as it is.
constexpr double negligibleTranslation = 1e-10;
// The threshold of the composed map of an elliptical arc, and of its remaining
// shear relative to the second radius.
constexpr double ellipseTolerance = 1e-10;
// An arc no higher than this over its chord is parameterised by its chord.
constexpr double flatArcHeight = 1e-4;

// The linear part, the translation and what kind of map it is.
struct MapParts {
    const Transformation& map;
    const Deformation& deformation;

    explicit MapParts(const Transformation& transformation)
        : map(transformation), deformation(transformation.GetDeformation())
    {
    }

    Point<double, 0u> operator()(const Point<double, 0u>& p) const { return map.Apply(p); }

    // A similarity mirrors when its parametric form has scales of opposite
    // signs.
    bool Mirrors() const
    {
        const DeformationInfo info = deformation.ToDeformationInfo();
        return info.ScaleX() * info.ScaleY() < 0.0;
    }
};

// An angle turned by pi, kept inside (-pi, pi] when it started there.
double TurnedByPi(double angle)
{
    return angle <= 0.0 ? angle + pi : angle - pi;
}

// The angle of p around the centre in [0, 2 pi).
double AngleAround(const Point<double, 0u>& centre, const Point<double, 0u>& p)
{
    double angle = std::atan2(p.y - centre.y, p.x - centre.x);
    if (angle < 0.0)
        angle += 2.0 * pi;
    return angle >= 2.0 * pi ? 0.0 : angle;
}

// A path holding the mapped NURBS, from its own start point.
Path NurbsPath(const MapParts& map, const Nurbs& curve)
{
    const Nurbs mapped = TransformNurbs(map.map, curve);
    Path result(mapped.StartPoint());
    result.AppendNurbs(Path::SeqNurbs(mapped.ControlPoints(), mapped.Knots()));
    return result;
}

Path TransformCircle(const MapParts& map, const Circle& circle)
{
    const Point<double, 0u>& c = circle.Center();
    const Point<double, 0u>& p = circle.StartPoint();
    if (map.deformation.IsSimilarity()) {
        // The image runs the other way round when the map mirrors, as the
        // images of arcs and ellipses do.
        Direction direction = circle.Orientation();
        if (map.Mirrors())
            direction = direction == Direction::Positive ? Direction::Negative : Direction::Positive;
        Path result(map(p));
        result.AppendAsIs(Path::SeqCircle(map(c), map(p), direction));
        return result;
    }
    if (map.deformation.HasNoShear()) {
        const DeformationInfo info = map.deformation.ToDeformationInfo();
        const double r = circle.Radius();
        Path result(map(p));
        result.AppendEllipse(Path::SeqEllipse(info.Angle(), circle.StartParameter(), circle.EndParameter(),
                                              r * info.ScaleX(), r * info.ScaleY(), map(c)));
        return result;
    }
    return NurbsPath(map, ToCubicNurbs(circle, maxRadialError, minPartAngle));
}

Path TransformArc(const MapParts& map, const Arc& arc)
{
    const Point<double, 0u>& a = arc.StartPoint();
    const Point<double, 0u> e = arc.EndPoint();
    const double s = arc.Sweep();
    if (map.deformation.IsIdentity()) {
        const Point<double, 0u>& t = map.map.Translation();
        Path result(a + t);
        result.AppendSegment(Path::SeqArc(e + t, s));
        return result;
    }
    Path result(map(a));
    if (map.deformation.IsSimilarity()) {
        const double f = map.Mirrors() ? -1.0 : 1.0;
        if (std::fabs(s) < splitSweep) {
            result.AppendSegment(Path::SeqArc(map(e), s * f));
            return result;
        }
        // Arcs beyond three quarter turns are kept below that: first the half
        // turn to the point opposite the start, then the rest.
        const double half = s < 0.0 ? -pi : pi;
        const Point<double, 0u> opposite = arc.Center() * 2.0 - a;
        result.AppendSegment(Path::SeqArc(map(opposite), half * f));
        result.AppendAsIs(Path::SeqArc(map(e), (s - half) * f));
        return result;
    }
    if (map.deformation.HasNoShear()) {
        const DeformationInfo info = map.deformation.ToDeformationInfo();
        const Point<double, 0u> c = arc.Center();
        const double r = arc.Radius();
        // A flat arc is parameterised by its chord; the ellipse needs the
        // angle of the start point around the centre.
        const double start = arc.ArcHeight() <= flatArcHeight ? AngleAround(c, a) : arc.StartParameter();
        result.AppendSegment(
            Path::SeqEllipse(info.Angle(), start, start + s, info.ScaleX() * r, info.ScaleY() * r, map(c)));
        return result;
    }
    const Nurbs mapped = TransformNurbs(map.map, ToCubicNurbs(arc, maxRadialError, minPartAngle));
    result.SetStart(mapped.StartPoint());
    result.AppendSegment(Path::SeqNurbs(mapped.ControlPoints(), mapped.Knots()));
    return result;
}

// The radii and rotation of the composed map C = M ME of an elliptical arc
// without shear; false when C has a shear and the arc must be approximated.
bool EllipseOfComposedMap(const DeformMatrix& composed, double& theta, double& r1, double& r2)
{
    const CompositeDeformation c(ellipseTolerance, composed);
    if (!c.HasNoShear())
        return false;
    const DeformDecomposition split = c.ScaleShearPart();
    const DeformMatrix& u = split.upper;
    const double eps = ellipseTolerance * std::max({std::fabs(composed.m00), std::fabs(composed.m01),
                                                    std::fabs(composed.m10), std::fabs(composed.m11)});
    // Exactly zero counts as below eps also when eps is 0.
    auto negligible = [eps](double v) { return std::fabs(v) < eps || v == 0.0; };
    theta = split.angle;
    if (!negligible(u.m00) && !negligible(u.m11)) {
        if (!negligible(u.m01) && std::fabs(u.m01 / u.m11) >= ellipseTolerance)
            return false;
        r1 = u.m00;
        r2 = u.m11;
    } else if (!negligible(u.m00)) {
        if (!negligible(u.m01))
            throw NotAvailableError("No Retranslation possible");
        if (u.m00 < 0.0) {
            theta = TurnedByPi(theta);
            r1 = -u.m00;
            r2 = 0.0;
        } else {
            r1 = u.m00;
            r2 = u.m11;
        }
    } else {
        // The first column vanishes: the second column gives the only radius.
        r1 = 0.0;
        r2 = u.m11;
        if (!negligible(u.m01)) {
            if (std::fabs(u.m11) > std::fabs(u.m01))
                theta -= std::atan(u.m01 / u.m11);
            else
                theta += std::atan(u.m11 / u.m01) - pi / 2.0;
            r2 = std::cos(theta) * composed.m11 - std::sin(theta) * composed.m01;
        }
        if (r2 < 0.0) {
            theta = TurnedByPi(theta);
            r2 = -r2;
        }
    }
    // Radii equal within rounding are made equal, the second keeping its sign.
    const double a1 = std::fabs(r1);
    const double a2 = std::fabs(r2);
    if (std::fabs(a1 - a2) < (std::max(a1, a2) + 1.0) * ellipseTolerance)
        r2 = r2 < 0.0 ? -a1 : a1;
    return true;
}

Path TransformEllipticalArc(const MapParts& map, const EllipticalArc& arc)
{
    const DeformationInfo& own = arc.Map();
    const double a0 = arc.StartParameter();
    const double a1 = arc.EndParameter();
    const Point<double, 0u> onCircle(std::cos(a0), std::sin(a0));
    if (map.deformation.IsIdentity()) {
        const Point<double, 0u>& t = map.map.Translation();
        Path result(arc.Centre() + own.GetLinearMatrix().Apply(onCircle) + t);
        result.AppendEllipse(Path::SeqEllipse(own.Rotation(), a0, a1, own.ScaleX(), own.ScaleY(), arc.Centre() + t));
        return result;
    }
    const DeformMatrix composed = map.deformation.GetLinearMatrix() * own.GetLinearMatrix();
    double theta = 0.0, r1 = 0.0, r2 = 0.0;
    if (!EllipseOfComposedMap(composed, theta, r1, r2)) {
        const Nurbs mapped = TransformNurbs(map.map, ToCubicNurbs(arc, maxRadialError, minPartAngle));
        Path result(mapped.StartPoint());
        result.AppendSegment(Path::SeqNurbs(mapped.ControlPoints(), mapped.Knots()));
        return result;
    }
    Path result(map(arc.Centre() + own.GetLinearMatrix().Apply(onCircle)));
    result.AppendEllipse(Path::SeqEllipse(theta, a0, a1, r1, r2, map(arc.Centre())));
    return result;
}

Path TransformBezier(const MapParts& map, const Bezier2& curve)
{
    const Bezier2 mapped = TransformBezier2(map.map, curve);
    const auto& p = mapped.ControlPoints();
    Path result(p[0]);
    result.AppendAsIs(Path::SeqBezier2(p[1], p[2]));
    return result;
}

Path TransformBezier(const MapParts& map, const Bezier3& curve)
{
    const Bezier3 mapped = TransformBezier3(map.map, curve);
    const auto& p = mapped.ControlPoints();
    Path result(p[0]);
    result.AppendAsIs(Path::SeqBezier3(p[1], p[2], p[3]));
    return result;
}

} // namespace

Path ElementTransformation(const Transformation& transformation, const AbsCurveVar& curve)
{
    const MapParts map(transformation);
    return std::visit(
        [&map](const auto& held) -> Path {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, Circle>) {
                return TransformCircle(map, held);
            } else if constexpr (std::is_same_v<T, Bezier2> || std::is_same_v<T, Bezier3>) {
                return TransformBezier(map, held);
            } else if constexpr (std::is_same_v<T, Arc>) {
                return TransformArc(map, held);
            } else if constexpr (std::is_same_v<T, EllipticalArc>) {
                return TransformEllipticalArc(map, held);
            } else if constexpr (std::is_same_v<T, Nurbs>) {
                return NurbsPath(map, held);
            } else if constexpr (std::is_same_v<T, Polyline>) {
                const Polyline mapped = TransformPolyline(map.map, held);
                Path result(mapped.Start());
                result.AddPolyline(mapped.Points());
                return result;
            } else if constexpr (std::is_same_v<T, SimpleLine>) {
                Path result(map(held.StartPoint()));
                result.AddPolyline({map(held.EndPoint())});
                return result;
            } else {
                // A NURBS span is for evaluation only; the empty union holds nothing.
                throw Failure("ElementTransformation: unknown type for translation!");
            }
        },
        static_cast<const AbsCurveAlternatives&>(curve));
}

Path TransformPath(const Transformation& transformation, const Path& path)
{
    const Point<double, 0u>& t = transformation.Translation();
    if (transformation.GetDeformation().IsIdentity() && std::fabs(t.x) < negligibleTranslation &&
        std::fabs(t.y) < negligibleTranslation)
        return path;

    Path result(transformation.Apply(path.Start()));
    Point<double, 0u> current = path.Start();
    for (const Path::Segment& segment : path.Segments()) {
        if (const auto* run = std::get_if<Path::SeqPolyline>(&segment)) {
            if (run->points.empty())
                continue;
            current = run->points.back();
            std::vector<Point<double, 0u>> mapped;
            mapped.reserve(run->points.size());
            for (const Point<double, 0u>& q : run->points)
                mapped.push_back(transformation.Apply(q));
            result.AddPolyline(mapped);
            continue;
        }
        const AbsCurveVar curve = Path::CurveOf(segment, current);
        current = curve.Curve().EndPoint();
        const Path image = ElementTransformation(transformation, curve);
        const Path::SegmentList& pieces = image.Segments();
        for (auto piece = pieces.begin(); piece != pieces.end(); ++piece) {
            if (piece == pieces.begin())
                result.AppendSegment(*piece);
            else
                result.AppendAsIs(*piece);
        }
    }
    return result;
}

Path TransformPathCopy(const Transformation& transformation, const Path& path)
{
    return TransformPath(transformation, path);
}

Rect<double, 0u> TransformedRectBoundingBox(const Rect<double, 0u>& rectangle, const Transformation& transformation)
{
    const double x0 = rectangle.Left(), x1 = rectangle.Right();
    const double y0 = rectangle.Bottom(), y1 = rectangle.Top();
    Path outline(Point<double, 0u>(x0, y0));
    outline.AddPolyline({{x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}});
    return TransformPath(transformation, outline).BoundingBoxWithOptions(FineLinearizeOptions, EqualAngleMethod);
}

} // namespace Halvorn
