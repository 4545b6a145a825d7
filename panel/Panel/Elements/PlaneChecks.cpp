// The pocket's checks, its largest and automatic cutter and its depth.
#include "Panel/Elements/Plane.h"

#include "IO/ToolTable.h"
#include "Panel/Model/ElementHelpers.h"
#include "Panel/Model/ElementMessageTables.h"
#include "Panel/Model/ElementPanel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Halvorn::PWCore {

namespace {

// The clearance when no island corner reaches past the outer rounding, and
// that of the shapes without a rectangular island.
constexpr std::int32_t NoCornerClearance = 10000;
constexpr std::int32_t NoIslandCornerClearance = 100000;
// The margin of the automatic cutter beside an island.
constexpr std::int32_t AutoToolMargin = 300;

// The distance of (a, b) micrometres from the origin, rounded half away from
// zero.
std::int32_t Distance(std::int64_t a, std::int64_t b)
{
    // Going through millimetres keeps the squares small; the factor 1000000 under the root turns
    // the result back into micrometres. For a = 3000 and b = 4000 this is the root of 25 *
    // 1000000, hence 5000.
    const double x = a / 1000.0;
    const double y = b / 1000.0;
    return Halvorn::Detail::RoundToInt32(std::sqrt((x * x + y * y) * 1000000.0));
}

} // namespace

// The tool table is not consulted: every limit comes from the pocket's own fields and the panel
// thickness. The checks follow one another without an early return here, and the numbers are
// entries of PlaneMessageDefs, so they must stay in step with that table.
MessageList Plane::DoValidate(const ToolTable&, bool commit)
{
    using namespace PlaneShape;
    const std::int64_t H = GetHeight(), W = GetWidth(), R = GetCornerR(), Hi = innerH_, Wi = innerW_, Ri = innerR_;
    // Only the size of the offset counts, since the outer contour is symmetric about the reference
    // point. The 64-bit values keep the doublings below from overflowing.
    const std::int64_t X = std::llabs(innerX_), Y = std::llabs(innerY_), t = toolDiameter_;
    if (HasRectangularOuter(shape_)) {
        if (2 * R > H)
            RaiseMessage(5);
        if (2 * R > W)
            RaiseMessage(6);
    }
    if (HasRectangularIsland(shape_)) {
        if (2 * Ri > Hi)
            RaiseMessage(7);
        if (2 * Ri > Wi)
            RaiseMessage(8);
    }
    if (H < t)
        RaiseMessage(9);
    if (W < t)
        RaiseMessage(10);
    const bool island = shape_ > Rectangle;
    // The cutter must pass on both sides of the island, hence twice its diameter: with H = 50000
    // and t = 3000 the island may be at most 44000 high.
    if (island && Hi > H - 2 * t)
        RaiseMessage(11);
    if (shape_ == RectangleInRectangle && Wi > W - 2 * t)
        RaiseMessage(12);
    if (shape_ == RectangleInCircle && Wi > H - 2 * t)
        RaiseMessage(13);
    // An offset narrows the gap on one side, which must still hold the cutter: (H - Hi) / 2 - Y >=
    // t, written doubled to avoid halving. With H = 50000, Hi = 30000 and t = 3000, Y may reach
    // 7000.
    if ((island && Hi + 2 * Y > H - 2 * t) || (shape_ == CircleInCircle && Hi + 2 * X > H - 2 * t) ||
        (shape_ == CircleInRectangle && Hi + 2 * X > W - 2 * t) ||
        (shape_ == RectangleInRectangle && Wi + 2 * X > W - 2 * t) ||
        (shape_ == RectangleInCircle && Wi + 2 * X > H - 2 * t))
        RaiseMessage(14);
    if (t > CornerClearance())
        RaiseMessage(15);
    if (depth_ <= 0)
        RaiseMessage(16);
    if (GetPanelThickness(*this) <= depth_)
        RaiseMessage(17);
    return EndValidation(commit);
}

// The result turns negative when the island's corner rounding crosses the outer contour;
// DoValidate then raises message 15 for any cutter.
std::int32_t Plane::CornerClearance() const
{
    if (!PlaneShape::HasRectangularIsland(shape_))
        return NoIslandCornerClearance;
    // The centre of the island's farthest corner rounding.
    const std::int64_t a = innerH_ / 2 - innerR_ + std::llabs(innerY_);
    const std::int64_t b = innerW_ / 2 - innerR_ + std::llabs(innerX_);
    if (shape_ == PlaneShape::RectangleInCircle) {
        if (a <= 0 || b <= 0)
            return NoCornerClearance;
        // The island reaches farthest out at the rounding's centre distance plus InnerR. With
        // Height 50000, InnerR 2000, a = 12000 and b = 9000 that leaves 25000 - 2000 - 15000 =
        // 8000.
        return static_cast<std::int32_t>(GetHeight() / 2 - innerR_ - Distance(a, b));
    }
    // The centre of the outer corner rounding.
    const std::int64_t cy = GetHeight() / 2 - GetCornerR();
    const std::int64_t cx = GetWidth() / 2 - GetCornerR();
    // Unless the island's rounding centre lies beyond the outer one in both directions, the
    // straight sides decide, and the gap checks cover those.
    if (cy >= a || cx >= b)
        return NoCornerClearance;
    return static_cast<std::int32_t>(GetCornerR() - innerR_ - Distance(b - cx, a - cy));
}

std::int32_t Plane::MaxToolDiameter(std::int32_t margin) const
{
    using namespace PlaneShape;
    const std::int64_t H = GetHeight(), W = GetWidth(), R = GetCornerR(), Hi = innerH_, Wi = innerW_;
    const std::int64_t X = std::llabs(innerX_), Y = std::llabs(innerY_), m = margin;
    std::int64_t limit = H;
    switch (shape_) {
    case Rectangle:
        // A cutter cannot leave an inner corner tighter than its own radius, so twice CornerR is a
        // limit beside the two sides.
        limit = std::min({H, 2 * R, W});
        break;
    case CircleInCircle:
        limit = (H - Hi) / 2 - std::max(X, Y) - m;
        break;
    case CircleInRectangle:
        limit = std::min(std::min((W - Hi) / 2 - X, (H - Hi) / 2 - Y) - m, 2 * R);
        break;
    case RectangleInCircle:
        limit = std::min((H - Wi) / 2 - X, (H - Hi) / 2 - Y) - m;
        break;
    case RectangleInRectangle:
        limit = std::min(std::min((W - Wi) / 2 - X, (H - Hi) / 2 - Y) - m, 2 * R);
        break;
    default:
        break;
    }
    // The corner clearance caps every shape: where no island corner reaches past the outer
    // rounding, a margin of 300 still holds the cutter to 10000 - 300 = 9700.
    return static_cast<std::int32_t>(std::min<std::int64_t>(limit, std::int64_t{CornerClearance()} - m));
}

std::int32_t Plane::FindAutoTool(const ToolTable& tools) const
{
    std::int32_t limit = MaxToolDiameter(AutoToolMargin);
    const std::int32_t depth = GetEffectiveDepth(*this);
    const std::int32_t smallest = tools.FindSmallestTool(0, ToolKind::Cutter, depth);
    if (smallest < 0)
        return -1;
    // A pocket narrower than the smallest cutter still gets that cutter.
    limit = std::max(limit, tools.GetTool(smallest).Durchmesser);
    // The raised limit ensures that the smallest cutter found above lies within the searched
    // range, even when the geometric limit is zero or negative.
    return tools.FindTool(0, limit, ToolKind::Cutter, depth);
}

std::int32_t Plane::GetDepth() const
{
    const std::shared_ptr<ElementPanel> panel = GetPanel();
    if (!panel)
        return depth_;
    // A depth equal to the thickness already counts as through: in a 19000 panel 18999 is returned
    // as it is, 19000 becomes -1.
    return depth_ < panel->GetThickness() ? depth_ : -1;
}

const MessageDefs& Plane::GetMessageDefs() const
{
    return PlaneMessageDefs();
}

} // namespace Halvorn::PWCore
