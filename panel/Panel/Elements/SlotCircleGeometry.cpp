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

// Polar takes degrees while asin and atan2 return radians; this factor converts between them.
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
    // A cutter cannot leave an inside corner tighter than its own radius: CornerR 1000 with a 3000
    // cutter gives 1500.
    const std::int32_t toolRadius = toolDiameter_ / 2;
    return cornerR_ < toolRadius ? toolRadius : cornerR_;
}

void SlotCircle::UpdateForTool()
{
    // Drops the cached outline length, which belonged to the previous geometry.
    outlineLength_ = -1;
    const double r = innerR_ / 1000.0;
    const double outer = (static_cast<double>(innerR_) + width_) / 1000.0;
    const double rho = EffectiveCornerRadius() / 1000.0;
    // Half the arc in degrees, as the slot lies symmetric about the x axis: 60000 gives 30.
    const double h = arcLength_ / 2000.0;
    // Corners that do not fit between the arcs (or arcs that leave no room
    // for them at all) give no figure: no angle or distance of the corner
    // arcs exists.
    oversizedCorners_ = outer - rho <= 0.0 || r + rho <= 0.0 || std::fabs(rho / (outer - rho)) > 1.0 ||
                        std::fabs(rho / (r + rho)) > 1.0;
    if (!oversizedCorners_) {
        // The centre of the outer corner arc lies outer - rho from the origin and rho from the end
        // edge, so the sine of its angle to that edge is rho / (outer - rho). With inner radius
        // 20, width 4 and rho 2 this is asin(2 / 22), about 5.22 degrees, which puts P0 at 24.78
        // degrees. The inner corner's centre lies at r + rho instead.
        const double phiOuter = std::asin(rho / (outer - rho)) * DegreesPerRadian;
        const double phiInner = std::asin(rho / (r + rho)) * DegreesPerRadian;
        // Distance from the origin to where the corner arc touches the end edge, by Pythagoras:
        // (outer - rho)² - rho² is outer² - 2·outer·rho. For outer 24 and rho 2 it is the root of
        // 480, cut to 21908 micrometres. The inner corner gives the same value there, so P1 and P2
        // coincide and the end edge has no straight part.
        const double e = std::trunc(1000.0 * std::sqrt(outer * outer - 2.0 * outer * rho));
        const double hh = std::trunc(1000.0 * std::sqrt(r * r + 2.0 * r * rho));
        const double R = static_cast<double>(innerR_) + width_;
        points_[0] = Polar(R, h - phiOuter);
        points_[1] = Polar(e, h);
        points_[2] = Polar(hh, h);
        points_[3] = Polar(innerR_, h - phiInner);
        // The lower half is negated rather than calculated, which keeps both halves exactly
        // symmetric after the cut to whole micrometres.
        points_[4] = Position(points_[3].x, -points_[3].y);
        points_[5] = Position(points_[2].x, -points_[2].y);
        points_[6] = Position(points_[1].x, -points_[1].y);
        points_[7] = Position(points_[0].x, -points_[0].y);
        points_[8] = Position(static_cast<long>(R), 0);
        points_[9] = Position(innerR_, 0);
    }
    // A negative y of P3 means the inner corner takes more than half the arc: with the sizes
    // above, an arc of 10 degrees leaves 5 - 5.22. The points are not consulted when the corners
    // are oversized, since they then date from earlier sizes.
    invalidGeometry_ = innerR_ == 0 || arcLength_ == 0 || (!oversizedCorners_ && points_[3].y < 0);
}

std::vector<Halvorn::SurfaceUnion> SlotCircle::GetSurfaces() const
{
    if (oversizedCorners_)
        return {};
    const double rho = EffectiveCornerRadius() / 1000.0;
    const Halvorn::Point<double, 0u> centre(0.0, 0.0);
    // Each segment starts where the last one ended, so the order P0 to P7 and back to P0 is
    // essential.
    Halvorn::Path path(Millimetres(points_[0]));
    const auto corner = [&](int i) { path.ArcToRadius(rho, Millimetres(points_[i]), 0, Halvorn::Direction::Positive); };
    corner(1);
    path.LineTo(Millimetres(points_[2]));
    corner(3);
    // The inner arc runs clockwise, back from the upper to the lower end, while the outer arc
    // closes the outline counter-clockwise.
    path.ArcToCenter(Millimetres(points_[4]), centre, Halvorn::Direction::Negative);
    corner(5);
    path.LineTo(Millimetres(points_[6]));
    corner(7);
    path.ArcToCenter(Millimetres(points_[0]), centre, Halvorn::Direction::Positive);
    return {Halvorn::BoundedSurface(path)};
}

bool SlotCircle::HitTest(const Position& point) const
{
    const double dx = static_cast<double>(point.x) - position_.x;
    const double dy = static_cast<double>(point.y) - position_.y;
    double direction = std::atan2(dy, dx) * DegreesPerRadian;
    // atan2 gives -180 to 180 degrees; negative directions move up a turn to match angles counted
    // from 0.
    if (direction < 0.0)
        direction += 360.0;
    double e = std::fabs(direction - angle_ / 1000.0);
    while (e > 360.0)
        e -= 360.0;
    // Takes the shorter way round: a direction of 350 against an angle of 10 differs by 340, which
    // becomes 20 and lies within a half arc of 30.
    if (e > 180.0)
        e = 360.0 - e;
    if (e > arcLength_ / 2000.0)
        return false;
    // Rounded to whole micrometres so that a point on either radius is not lost to a fraction.
    const double distance = std::round(std::sqrt(dx * dx + dy * dy));
    return distance >= innerR_ && distance <= static_cast<double>(innerR_) + width_;
}

std::int32_t SlotCircle::FindAutoTool(const ToolTable& tools) const
{
    const std::int32_t depth = GetEffectiveDepth(*this);
    // The width less a micrometre.
    const std::int32_t belowWidth = static_cast<std::int32_t>(width_ - 0.5);
    const std::int32_t twice = 2 * cornerR_;
    std::int32_t limit = belowWidth;
    if (twice < limit) {
        // Without any cutter that reaches the depth the limit stays.
        const std::int32_t smallest = tools.FindSmallestTool(0, ToolKind::Cutter, depth);
        // A corner too tight for the available cutters still gets the smallest one: with CornerR
        // 1000 and a smallest cutter of 2500 the limit is 2500, not 2000.
        if (smallest >= 0)
            limit = std::max(twice, tools.GetTool(smallest).Durchmesser);
    }
    const std::int32_t first = tools.FindTool(0, limit, ToolKind::Cutter, depth);
    if (first < 0)
        return tools.FindTool(0, belowWidth, ToolKind::Cutter, depth);
    // The extra 1 shifts the range 1 to 149 to 0 to 148. CornerR 1600 with a 3000 cutter gives 99,
    // so a cutter of at most 3200 - 400 = 2800 is looked for; if there is none, the first choice
    // stands.
    const std::int32_t excess = cornerR_ - tools.GetTool(first).Durchmesser / 2 - 1;
    if (excess >= 0 && excess <= CloseCornerExcess) {
        const std::int32_t narrower = tools.FindTool(0, twice - CloseCornerClearance, ToolKind::Cutter, depth);
        if (narrower >= 0)
            return narrower;
    }
    return first;
}

SlotEdgeKey SlotCircle::GetEdgeCacheKey(std::int32_t width) const
{
    return {innerR_, width_, cornerR_, arcLength_, width};
}

MessageList SlotCircle::DoValidate(const ToolTable&, bool commit)
{
    // Doubled in 64 bits so that a very large radius cannot overflow.
    const std::int64_t twice = 2 * static_cast<std::int64_t>(cornerR_);
    if (width_ < toolDiameter_)
        RaiseMessage(5);
    if (twice > width_)
        RaiseMessage(6);
    // This flag comes from the last UpdateForTool, so the sizes must have been updated before
    // validation.
    if (invalidGeometry_)
        RaiseMessage(7);
    if (arcLength_ > 360000)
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
