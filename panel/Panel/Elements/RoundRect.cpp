// The rounded-rectangle base: corner geometry, outline and edge ring.
#include "Panel/Elements/RoundRect.h"

#include "Paths/RoundedRect.h"
#include "Surfaces/BoundedSurface.h"
#include "Surfaces/CompositeSurface.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Halvorn::PWCore {

namespace {

// 1 - 1/sqrt(2): how far a relief arc of the tool radius is pushed out along
// the diagonal per axis, per micrometre the rounding is smaller than the
// tool radius.
constexpr double ReliefFactor = 0.29289321881345254;

// Contour codes of the edge kinds: the outer contour only, or all contours.
constexpr std::int32_t AllContoursBit = 2;
constexpr std::int32_t OuterContour = 1;

Halvorn::RoundedRect CentredRect(double width, double height, double radius)
{
    return Halvorn::RoundedRect({-width / 2000.0, -height / 2000.0}, {width / 2000.0, height / 2000.0},
                                radius / 1000.0);
}

} // namespace

RoundRect::RoundRect(std::int32_t type, std::weak_ptr<ElementPanel> panel) : Element(type, std::move(panel))
{
    toolDiameter_ = 0;
    angle_ = 0;
}

void RoundRect::Update()
{
    const std::int32_t toolRadius = std::max(toolDiameter_, 0) / 2;
    const std::int32_t r = cornerR_;
    double a = r, d = 0.0, s = r, e = 0.0;
    if (r >= toolRadius) {
        effectiveRadius_ = r;
    } else {
        effectiveRadius_ = toolRadius;
        a = toolRadius;
        d = (a - r) * ReliefFactor;
        s = a - d;
        // The square in 64 bits: a tool radius above 46 mm would leave 32.
        // A corner radius far below zero (damaged data) takes s past the
        // tool radius; the relief then has no width.
        const double aa = static_cast<double>(static_cast<std::int64_t>(toolRadius) * toolRadius);
        e = std::sqrt(std::max(0.0, aa - s * s));
    }
    const long hw = width_ / 2;
    const long hh = height_ / 2;
    const long k1 = static_cast<long>(d - a);
    const long k2 = static_cast<long>(d - a - e);
    const long ks = static_cast<long>(s);
    const long kse = static_cast<long>(e + s);
    keyPoints_ = {Position(hw + k2, hh),  Position(hw, hh + k2),      Position(hw, kse - hh),
                  Position(hw + k2, -hh), Position(hw + k1, hh + k1), Position(hw + k1, ks - hh)};

    // The sharp rectangle turned by the angle, corners cut toward zero.
    const double theta = angle_ * std::numbers::pi / 180000.0;
    const double c = std::cos(theta), sn = std::sin(theta);
    const double left = -hw, bottom = -hh, right = width_ - hw, top = height_ - hh;
    long minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool first = true;
    for (const auto& [x, y] : {std::pair{left, bottom}, {right, bottom}, {right, top}, {left, top}}) {
        const long tx = static_cast<long>(x * c - y * sn);
        const long ty = static_cast<long>(x * sn + y * c);
        minX = first ? tx : std::min(minX, tx);
        minY = first ? ty : std::min(minY, ty);
        maxX = first ? tx : std::max(maxX, tx);
        maxY = first ? ty : std::max(maxY, ty);
        first = false;
    }
    nominalMin_ = Position(minX, minY);
    nominalMax_ = Position(maxX, maxY);
    outlineLength_ = -1;

    Element::Update();
    turnedMin_ = nominalMin_;
    turnedMax_ = nominalMax_;
}

void RoundRect::ClearNominalBounds()
{
    nominalMin_ = Position(0, 0);
    nominalMax_ = Position(0, 0);
}

Halvorn::Path RoundRect::BuildOutlinePath() const
{
    return Halvorn::RoundedRectToPathWithRadius(CentredRect(width_, height_, cornerR_), effectiveRadius_ / 1000.0);
}

std::vector<Halvorn::SurfaceUnion> RoundRect::GetSurfaces() const
{
    return {Halvorn::BoundedSurface(BuildOutlinePath())};
}

std::vector<Halvorn::SurfaceUnion> RoundRect::GetBevelSurfaces(std::int32_t side, std::int32_t contours) const
{
    if ((contours & ~AllContoursBit) != OuterContour)
        return {};
    const std::int32_t v = Element::GetBevelDepth(side == 1);
    if (v <= 0)
        return {};
    const double grownWidth = static_cast<double>(width_) + 2.0 * v;
    const double grownHeight = static_cast<double>(height_) + 2.0 * v;
    const Halvorn::Path outer =
        Halvorn::RoundedRectToPathWithRadius(CentredRect(grownWidth, grownHeight, static_cast<double>(cornerR_) + v),
                                             (static_cast<double>(effectiveRadius_) + v) / 1000.0);
    return {Halvorn::CompositeSurface(Halvorn::BoundedSurface(outer), {Halvorn::BoundedSurface(BuildOutlinePath())})};
}

} // namespace Halvorn::PWCore
