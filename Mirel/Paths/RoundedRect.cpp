#include "Paths/RoundedRect.h"

#include "Geometry/Transformation.h"
#include "Paths/PathTransformation.h"

#include <cmath>
#include <ostream>

namespace Halvorn {

namespace {

// Below this a radius counts as none and a straight length as empty.
constexpr double negligible = 1e-10;
// 1 - 1/sqrt(2): how far the middle of a corner arc of radius r lies inside
// the corner, per axis, as a fraction of r.
constexpr double relief = 0.2928932188134524;

struct Frame {
    double halfWidth;
    double halfHeight;
    Point<double, 0u> centre;
};

Frame FrameOf(const Rect<double, 0u>& rect)
{
    return {rect.Width() / 2.0,
            rect.Height() / 2.0,
            {(rect.Right() + rect.Left()) / 2.0, (rect.Top() + rect.Bottom()) / 2.0}};
}

// Centre-origin outlines are moved into place by a pure translation.
Path MovedTo(const Path& path, const Point<double, 0u>& centre)
{
    return TransformPath(Transformation(DeformationInfo(), centre), path);
}

// The short counter-clockwise arc of the radius to the target.
void ArcTo(Path& path, double radius, const Point<double, 0u>& target)
{
    path.ArcToRadius(radius, target, 0, Direction::Positive);
}

// The straight length, the half of it, the overlap and the outward bulge of
// one pair of opposite sides.
struct SideFit {
    double straight = 0.0;
    double halfStraight = 0.0;
    double overlap = 0.0;
    double bulge = 0.0;
};

SideFit FitSide(double sideLength, double reach, double radius, double d)
{
    SideFit fit;
    const double gap = sideLength - 2.0 * reach;
    if (gap >= 0.0) {
        fit.straight = gap;
        fit.halfStraight = gap / 2.0;
    } else {
        // The two relief arcs of the side cross its middle.
        fit.overlap = -gap / 2.0;
        fit.bulge =
            std::sqrt(radius * radius - (d - fit.overlap) * (d - fit.overlap)) - std::sqrt(radius * radius - d * d);
    }
    return fit;
}

} // namespace

Path RoundedRectToPath(const RoundedRect& rect)
{
    const Frame f = FrameOf(rect);
    const double hw = f.halfWidth;
    const double hh = f.halfHeight;
    const bool rounded = std::fabs(rect.radius) >= negligible;
    const double r = rounded ? rect.radius : 0.0;

    Path path(Point<double, 0u>(-hw, r - hh));
    if (rounded)
        ArcTo(path, r, {r - hw, -hh});
    path.LineTo({hw - r, -hh});
    if (rounded)
        ArcTo(path, r, {hw, r - hh});
    path.LineTo({hw, hh - r});
    if (rounded)
        ArcTo(path, r, {hw - r, hh});
    path.LineTo({r - hw, hh});
    if (rounded)
        ArcTo(path, r, {-hw, hh - r});
    path.LineTo({-hw, r - hh});
    return MovedTo(path, f.centre);
}

Path RoundedRectToPathWithRadius(const RoundedRect& rect, double drawingRadius)
{
    const double R = drawingRadius;
    const double r = rect.radius;
    if (R <= r)
        return RoundedRectToPath(rect);

    const Frame f = FrameOf(rect);
    // The relief circle's centre lies k inside both edges of its corner; it
    // meets each edge line at the reach a from the corner.
    const double k = R - (R - r) * relief;
    const double d = std::sqrt(R * R - k * k);
    const double a = k + d;
    const SideFit horizontal = FitSide(2.0 * f.halfWidth, a, R, d);
    const double sx = horizontal.halfStraight;
    const SideFit vertical = FitSide(2.0 * f.halfHeight, a, R, d);
    const double sy = vertical.halfStraight;
    const double p = a - horizontal.overlap + vertical.bulge;
    const double q = a - vertical.overlap + horizontal.bulge;

    const bool arcs = std::fabs(R) >= negligible;
    const auto arcTo = [&](Path& path, const Point<double, 0u>& target) {
        if (arcs)
            ArcTo(path, R, target);
    };
    const auto lineTo = [](Path& path, const SideFit& side, const Point<double, 0u>& target) {
        if (side.straight >= negligible)
            path.LineTo(target);
    };

    Path path(Point<double, 0u>(-sx - p, -sy));
    arcTo(path, {-sx, -sy - q});
    lineTo(path, horizontal, {sx, -sy - q});
    arcTo(path, {sx + p, -sy});
    lineTo(path, vertical, {sx + p, sy});
    arcTo(path, {sx, sy + q});
    lineTo(path, horizontal, {-sx, sy + q});
    arcTo(path, {-sx - p, sy});
    lineTo(path, vertical, {-sx - p, -sy});
    return MovedTo(path, f.centre);
}

std::ostream& operator<<(std::ostream& out, const RoundedRect& rect)
{
    return out << "RoundedRect(" << rect.first << ", " << rect.second << ", " << rect.radius << ")";
}

Path::Path(const RoundedRect& rect) : Path(RoundedRectToPath(rect))
{
}

} // namespace Halvorn
