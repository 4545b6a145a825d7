// The curved slot's corner points, outline, hit test, automatic tool and
// checks.
#include "Panel/Elements/SlotCircle.h"

#include "IO/ToolTable.h"
#include "Panel/Model/ElementHelpers.h"
#include "Panel/Model/ElementMessageTables.h"
#include "Paths/Path.h"
#include "Surfaces/BoundedSurface.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Halvorn::PWCore {

namespace {

constexpr double DegreesPerRadian = 180.0 / std::numbers::pi;
// A corner radius this close above the cutter's radius (1 to 149
// micrometres) leaves a sliver the cutter does not clear well.
constexpr std::int32_t CloseCornerExcess = 148;
// How much narrower than twice the corner radius the cutter is then taken.
constexpr std::int32_t CloseCornerClearance = 400;

Halvorn::Point<double, 0u> Millimetres(const Element::Position& p)
{
    return {p.x / 1000.0, p.y / 1000.0};
}

// The point at the radius (micrometres) and the angle (degrees), each
// coordinate cut toward zero.
Element::Position Polar(double radius, double degrees)
{
    const double a = degrees / DegreesPerRadian;
    return Element::Position(static_cast<long>(radius * std::cos(a)), static_cast<long>(radius * std::sin(a)));
}

} // namespace

std::int32_t SlotCircle::EffectiveCornerRadius() const
{
    const std::int32_t toolRadius = toolDiameter_ / 2;
    return CornerR < toolRadius ? toolRadius : CornerR;
}

void SlotCircle::UpdateForTool()
{
    outlineLength_ = -1;
    const double r = InnerR / 1000.0;
    const double outer = (static_cast<double>(InnerR) + Width) / 1000.0;
    const double rho = EffectiveCornerRadius() / 1000.0;
    const double h = ArcLength / 2000.0;
    // Corners that do not fit between the arcs (or arcs that leave no room
    // for them at all) give no figure: no angle or distance of the corner
    // arcs exists.
    OversizedCorners = outer - rho <= 0.0 || r + rho <= 0.0 || std::fabs(rho / (outer - rho)) > 1.0 ||
                       std::fabs(rho / (r + rho)) > 1.0;
    if (!OversizedCorners) {
        const double phiOuter = std::asin(rho / (outer - rho)) * DegreesPerRadian;
        const double phiInner = std::asin(rho / (r + rho)) * DegreesPerRadian;
        const double e = std::trunc(1000.0 * std::sqrt(outer * outer - 2.0 * outer * rho));
        const double hh = std::trunc(1000.0 * std::sqrt(r * r + 2.0 * r * rho));
        const double R = static_cast<double>(InnerR) + Width;
        Points[0] = Polar(R, h - phiOuter);
        Points[1] = Polar(e, h);
        Points[2] = Polar(hh, h);
        Points[3] = Polar(InnerR, h - phiInner);
        Points[4] = Position(Points[3].x, -Points[3].y);
        Points[5] = Position(Points[2].x, -Points[2].y);
        Points[6] = Position(Points[1].x, -Points[1].y);
        Points[7] = Position(Points[0].x, -Points[0].y);
        Points[8] = Position(static_cast<long>(R), 0);
        Points[9] = Position(InnerR, 0);
    }
    InvalidGeometry = InnerR == 0 || ArcLength == 0 || (!OversizedCorners && Points[3].y < 0);
}

std::vector<Halvorn::SurfaceUnion> SlotCircle::GetSurfaces() const
{
    if (OversizedCorners)
        return {};
    const double rho = EffectiveCornerRadius() / 1000.0;
    const Halvorn::Point<double, 0u> centre(0.0, 0.0);
    Halvorn::Path path(Millimetres(Points[0]));
    const auto corner = [&](int i) { path.ArcToRadius(rho, Millimetres(Points[i]), 0, Halvorn::Direction::Positive); };
    corner(1);
    path.LineTo(Millimetres(Points[2]));
    corner(3);
    path.ArcToCenter(Millimetres(Points[4]), centre, Halvorn::Direction::Negative);
    corner(5);
    path.LineTo(Millimetres(Points[6]));
    corner(7);
    path.ArcToCenter(Millimetres(Points[0]), centre, Halvorn::Direction::Positive);
    return {Halvorn::BoundedSurface(path)};
}

bool SlotCircle::HitTest(const Position& point) const
{
    const double dx = static_cast<double>(point.x) - position_.x;
    const double dy = static_cast<double>(point.y) - position_.y;
    double direction = std::atan2(dy, dx) * DegreesPerRadian;
    if (direction < 0.0)
        direction += 360.0;
    double e = std::fabs(direction - angle_ / 1000.0);
    while (e > 360.0)
        e -= 360.0;
    if (e > 180.0)
        e = 360.0 - e;
    if (e > ArcLength / 2000.0)
        return false;
    const double distance = std::round(std::sqrt(dx * dx + dy * dy));
    return distance >= InnerR && distance <= static_cast<double>(InnerR) + Width;
}

std::int32_t SlotCircle::FindAutoTool(const ToolTable& tools) const
{
    const std::int32_t depth = GetEffectiveDepth(*this);
    // The width less a micrometre.
    const std::int32_t belowWidth = static_cast<std::int32_t>(Width - 0.5);
    const std::int32_t twice = 2 * CornerR;
    std::int32_t limit = belowWidth;
    if (twice < limit) {
        // Without any cutter that reaches the depth the limit stays.
        const std::int32_t smallest = tools.FindSmallestTool(0, ToolKind::Cutter, depth);
        if (smallest >= 0)
            limit = std::max(twice, tools.GetTool(smallest).Durchmesser);
    }
    const std::int32_t first = tools.FindTool(0, limit, ToolKind::Cutter, depth);
    if (first < 0)
        return tools.FindTool(0, belowWidth, ToolKind::Cutter, depth);
    const std::int32_t excess = CornerR - tools.GetTool(first).Durchmesser / 2 - 1;
    if (excess >= 0 && excess <= CloseCornerExcess) {
        const std::int32_t narrower = tools.FindTool(0, twice - CloseCornerClearance, ToolKind::Cutter, depth);
        if (narrower >= 0)
            return narrower;
    }
    return first;
}

SlotEdgeKey SlotCircle::GetEdgeCacheKey(std::int32_t width) const
{
    return {InnerR, Width, CornerR, ArcLength, width};
}

MessageList SlotCircle::DoValidate(const ToolTable&, bool commit)
{
    const std::int64_t twice = 2 * static_cast<std::int64_t>(CornerR);
    if (Width < toolDiameter_)
        RaiseMessage(5);
    if (twice > Width)
        RaiseMessage(6);
    if (InvalidGeometry)
        RaiseMessage(7);
    if (ArcLength > 360000)
        RaiseMessage(8);
    if (twice < toolDiameter_)
        RaiseMessage(9);
    return EndValidation(commit);
}

const MessageDefs& SlotCircle::GetMessageDefs() const
{
    return SlotCircleMessageDefs();
}

} // namespace Halvorn::PWCore
