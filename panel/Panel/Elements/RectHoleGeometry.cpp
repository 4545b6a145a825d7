// The rectangular cut-out's geometry: the corner and tangent points of
// trapezoids and triangles, their outline, and the cut-out's checks.
#include "Panel/Elements/RectHole.h"

#include "Drawing/FancyPath.h"
#include "Panel/Model/DrawingSymbol.h"
#include "Panel/Model/ElementMessageTables.h"
#include "Paths/Path.h"
#include "Surfaces/BoundedSurface.h"
#include "Surfaces/SurfaceReading.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>

namespace Halvorn::PWCore {

namespace {

constexpr unsigned RadiusOverHeightMessage = 5;
constexpr unsigned RadiusOverWidthMessage = 6;
constexpr unsigned HeightUnderToolMessage = 7;
constexpr unsigned WidthUnderToolMessage = 8;
constexpr unsigned FilletsOverlapMessage = 9;
constexpr unsigned SteepSideMessage = 10;

// Lower corners this close (micrometres) count as one apex.
constexpr long ApexTolerance = 10;
constexpr std::int32_t Vertical = 90000;
constexpr std::int32_t SteepestSide = 89999;

// A micrometre coordinate cut toward zero and kept in the 32-bit range: the
// slant of a side near 90 degrees reaches far beyond the panel. No number
// (sizes of damaged data) is 0.
long Saturated(double value)
{
    if (std::isnan(value))
        return 0;
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    return static_cast<long>(std::trunc(std::clamp(value, lowest, highest)));
}

// The tangent of a side angle; a vertical side has none and counts as 0.
double SlantOf(std::int32_t angle)
{
    if (std::abs(angle) == Vertical)
        return 0.0;
    return std::tan(angle / 1000.0 * std::numbers::pi / 180.0);
}

// The tangent points of the rounding of radius (micrometres) at corner p
// between the sides to a and to b: first on the side to a, second on the
// side to b. A degenerate corner (a side of no length, or both sides in one
// line) is sharp: both points are the corner.
void RoundCorner(const Element::Position& p, const Element::Position& a, const Element::Position& b,
                 std::int32_t radius, Element::Position& first, Element::Position& second)
{
    first = p;
    second = p;
    const double ux = (static_cast<double>(a.x) - p.x) / 1000.0, uy = (static_cast<double>(a.y) - p.y) / 1000.0;
    const double vx = (static_cast<double>(b.x) - p.x) / 1000.0, vy = (static_cast<double>(b.y) - p.y) / 1000.0;
    const double lu = std::hypot(ux, uy), lv = std::hypot(vx, vy);
    if (lu == 0.0 || lv == 0.0)
        return;
    const double nux = ux / lu, nuy = uy / lu, nvx = vx / lv, nvy = vy / lv;
    const double bx = nux + nvx, by = nuy + nvy;
    const double lb = std::hypot(bx, by);
    if (lb == 0.0)
        return;
    const double k = (bx / lb) * nux + (by / lb) * nuy;
    if (1.0 - k * k == 0.0)
        return;
    const double r = radius / 1000.0;
    const double d = std::sqrt(r * r * k * k / (1.0 - k * k));
    const auto along = [d](double corner, double unit) { return Saturated(corner + std::trunc(unit * d * 1000.0)); };
    first = Element::Position(along(p.x, nux), along(p.y, nuy));
    second = Element::Position(along(p.x, nvx), along(p.y, nvy));
}

Halvorn::Point<double, 0u> Millimetres(const Element::Position& p)
{
    return {p.x / 1000.0, p.y / 1000.0};
}

} // namespace

const MessageDefs& RectHole::GetMessageDefs() const
{
    return RectHoleMessageDefs();
}

void RectHole::UpdateForTool()
{
    filletsOverlap_ = false;
    apex_ = false;
    if (angleLeft_ == 0 && angleRight_ == 0) {
        slanted_ = triangle_;
        if (!slanted_) {
            RoundRect::Update();
            return;
        }
    } else {
        slanted_ = true;
    }
    ClearNominalBounds();

    const std::int32_t r = std::max(GetCornerR(), toolDiameter_ / 2);
    const long h = GetHeight() / 2;
    const long w = GetWidth() / 2;
    const long bottom = h - GetHeight();
    tl_ = Position(-w, h);
    tr_ = Position(w, h);
    bl_ = Position(Saturated(-w + std::trunc(-SlantOf(angleLeft_) * GetHeight())), bottom);
    if (triangle_)
        angleRight_ = -Halvorn::Detail::RoundToInt32(std::atan2(static_cast<double>(w - bl_.x), GetHeight()) * 1000.0 *
                                                     180.0 / std::numbers::pi);
    br_ = Position(Saturated(w + std::trunc(SlantOf(angleRight_) * GetHeight())), bottom);
    if (static_cast<double>(br_.x) + ApexTolerance < bl_.x)
        filletsOverlap_ = true;

    RoundCorner(tl_, tr_, bl_, r, tl1_, tl2_);
    if (std::fabs(static_cast<double>(br_.x) - bl_.x) <= ApexTolerance) {
        apex_ = true;
        RoundCorner(bl_, tl_, tr_, r, bl1_, br2_);
        bl2_ = bl_;
        br1_ = bl_;
    } else {
        RoundCorner(bl_, tl_, br_, r, bl1_, bl2_);
        RoundCorner(br_, bl_, tr_, r, br1_, br2_);
    }
    RoundCorner(tr_, br_, tl_, r, tr1_, tr2_);
    if (bl2_.x > br1_.x || tl1_.x > tr2_.x)
        filletsOverlap_ = true;
}

void RectHole::Update()
{
    UpdateForTool();
    // A plain rectangle was updated by the rounded-rectangle base, which
    // keeps its nominal box as the bound rectangle.
    if (slanted_)
        Element::Update();
}

std::vector<Halvorn::SurfaceUnion> RectHole::GetSurfaces() const
{
    if (!slanted_ || (angleLeft_ == 0 && angleRight_ == 0))
        return RoundRect::GetSurfaces();
    const double r = std::max(GetCornerR(), toolDiameter_ / 2) / 1000.0;
    const auto arc = [r](Halvorn::Path& path, const Position& to) {
        path.ArcToRadius(r, Millimetres(to), 0, Halvorn::Direction::Positive);
    };
    Halvorn::Path path(Millimetres(tl1_));
    arc(path, tl2_);
    path.LineTo(Millimetres(bl1_));
    if (!apex_) {
        arc(path, bl2_);
        path.LineTo(Millimetres(br1_));
    }
    arc(path, br2_);
    path.LineTo(Millimetres(tr1_));
    arc(path, tr2_);
    path.LineTo(Millimetres(tl1_));
    return {Halvorn::BoundedSurface(path)};
}

std::vector<Halvorn::SurfaceUnion> RectHole::GetBevelSurfaces(std::int32_t side, std::int32_t contours) const
{
    if (slanted_ && (angleLeft_ != 0 || angleRight_ != 0))
        return Element::GetBevelSurfaces(side, contours);
    return RoundRect::GetBevelSurfaces(side, contours);
}

ElementDrawInfo RectHole::GetTechnicalDrawInfo(std::int32_t side, std::int32_t drawingType) const
{
    ElementDrawInfo info = Element::GetTechnicalDrawInfo(side, drawingType);
    if (!slanted_ && angleLeft_ == 0 && angleRight_ == 0)
        return info;
    // The sharp trapezoid or triangle beside the rounded outline.
    Halvorn::Path sharp(Millimetres(tl_));
    sharp.LineTo(Millimetres(bl_));
    if (!apex_)
        sharp.LineTo(Millimetres(br_));
    sharp.LineTo(Millimetres(tr_));
    sharp.LineTo(Millimetres(tl_));
    const Halvorn::FancyPath::Style style{1, 1, 255, 0xFFFFFFFFu, -1.0};
    const Halvorn::Transformation identity;
    std::vector<Halvorn::DrawingItem> items;
    for (Halvorn::Path& path : Halvorn::SurfacesToPaths({Halvorn::BoundedSurface(sharp)}))
        items.emplace_back(Halvorn::FancyPath({std::move(path)}, style, identity));
    AppendToDrawingSymbol(info, std::move(items));
    return info;
}

MessageList RectHole::DoValidate(const ToolTable&, bool commit)
{
    const long long twice = 2LL * GetCornerR();
    if (twice > GetHeight())
        RaiseMessage(RadiusOverHeightMessage);
    if (twice > GetWidth())
        RaiseMessage(RadiusOverWidthMessage);
    if (GetHeight() < toolDiameter_)
        RaiseMessage(HeightUnderToolMessage);
    if (GetWidth() < toolDiameter_)
        RaiseMessage(WidthUnderToolMessage);
    if (filletsOverlap_)
        RaiseMessage(FilletsOverlapMessage);
    if (std::abs(angleLeft_) > SteepestSide || std::abs(angleRight_) > SteepestSide)
        RaiseMessage(SteepSideMessage);
    return EndValidation(commit);
}

} // namespace Halvorn::PWCore
