/*
 * Scales points, then turns them about the origin with the matrix that SetRotation derives from
 * the angle. Chain points go through the integer placing first and then have their arc or ellipse
 * fields adjusted. Angle and matrix must change together, since coordinates use the matrix and
 * ellipses the angle.
 */
#include "Engine/Input/PlacementTransform.h"

#include <cmath>
#include <numbers>

#include "Figures/IntegerGeometry.h"

namespace Halvorn::Mirel {

namespace {
constexpr std::int32_t arcCentre = 3;
constexpr std::int32_t ellipse = 8;
} // namespace

PlacementTransform PlacementTransform::Rotation(double degrees)
{
    PlacementTransform t;
    t.active = true;
    t.SetRotation(degrees);
    return t;
}

void PlacementTransform::SetRotation(double degrees)
{
    rotation = degrees;
    const double a = degrees * std::numbers::pi / 180.0;
    m11 = std::cos(a);
    m21 = std::sin(a);
    m12 = -m21;
    m22 = m11;
}

std::int32_t PlaceIntPoint(std::int32_t& x, std::int32_t& y, const PlacementTransform* t)
{
    if (t == nullptr || !t->active)
        return -1;
    const std::int32_t x1 = RoundToInt(x * t->xScale);
    const std::int32_t y1 = RoundToInt(y * t->yScale);
    x = RoundToInt(x1 * t->m11 + y1 * t->m12);
    y = RoundToInt(x1 * t->m21 + y1 * t->m22);
    return 0;
}

std::int32_t PlaceChainPoint(ChainPoint& p, const PlacementTransform* t)
{
    // The fields of t are read below only after this call has ruled out a null transform.
    if (PlaceIntPoint(p.x, p.y, t) < 0)
        return -1;
    if (p.typ == arcCentre && t->mirror)
        p.var1 = p.var1 <= 0 ? 11 : 0;
    // A turn of 90 degrees adds 90000, so several placings of one ellipse add up.
    if (p.typ == ellipse)
        p.var3 += RoundToInt(1000.0 * t->rotation);
    return 0;
}

std::int32_t PlaceDoublePoint(DPoint& p, const PlacementTransform* t)
{
    if (t == nullptr || !t->active)
        return -1;
    const double x1 = p.x * t->xScale;
    const double y1 = p.y * t->yScale;
    p.x = x1 * t->m11 + y1 * t->m12;
    p.y = x1 * t->m21 + y1 * t->m22;
    return 0;
}

} // namespace Halvorn::Mirel
