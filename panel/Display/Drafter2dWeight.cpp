/*
 * Turns depth into colour: surfaces and edges start from the black Area style, and GreyLevel
 * writes their scaled depth into one byte of its fill. GetSurfaceStyle takes the depth it is
 * given, while EdgeDrawing first works out a mean depth from the edge's shape with EdgeDepth. Both
 * choose the byte by the side seen, so front and back depths stay apart in one colour word.
 * DrawFancyPath holds back engravings and tracks before the base class builds an item. The depth
 * scale is fixed at construction and must be positive, as GreyLevel divides by it.
 */
#include "Display/Drafter2dWeight.h"

#include "Display/DrafterColours.h"
#include "Support/Goof.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Halvorn {

using namespace DrafterColours;

namespace {

std::map<StyleType, FancyPath::Style> WeighingStyles()
{
    // Both style methods below start from the Area entry, edges included. Its black fill has zero
    // red and green bytes, so the byte GreyLevel sets is the one that carries a value.
    return {
        {StyleType::Area, {2, 0, Black, Black, -1.0}},
        {StyleType::EdgeFront, {2, 0, StyleColour(0, 0, 0, 0), Black, -1.0}},
        {StyleType::EdgeBottom, {2, 0, StyleColour(0, 0, 0, 0), Black, -1.0}},
        {StyleType::PanelOutline, {2, 0, Black, StyleColour(0, 0, 255, 255), -1.0}},
    };
}

// The mean depth of an edge band in micrometres.
double EdgeDepth(const PWCore::EdgeKind& edge)
{
    const PWCore::Edge& common = edge.GetEdge();
    // The flank falls by tan(angle) × width over its whole width, so half of that is its mean.
    // Offset 1000, width 2000 and an angle of pi/4 give 1000 + 1 × 2000 × 0.5 = 2000. From pi
    // upwards the offset alone counts.
    if (const auto* linear = edge.GetIf<PWCore::LinearEdge>())
        return linear->angle < std::numbers::pi ? common.offset + std::tan(linear->angle) * common.width * 0.5
                                                : common.offset;
    if (const auto* sink = edge.GetIf<PWCore::CounterSinkEdge>())
        return sink->angle < std::numbers::pi ? common.offset + std::tan(sink->angle) * common.width * 0.5
                                              : common.offset;
    // A rounding counts half its width whatever its shape: offset 500 and width 3000 give 2000.
    if (edge.GetIf<PWCore::CircularEdge>())
        return common.offset + 0.5 * common.width;
    return common.offset;
}

// Engravings of the weighing.
constexpr std::int32_t EngravedKind = 3;
constexpr std::int32_t EngravingKind = 100;

} // namespace

Drafter2dWeight::Drafter2dWeight(std::int32_t depthScale, const DraftOptions& options)
    : Drafter2dBase(options, WeighingStyles()), depthScale_(depthScale)
{
    if (depthScale <= 0)
        throw ValueError(
            wxString::Format("Drafter2dWeight: the depth scale must be above 0 micrometres, not %d.", depthScale));
}

// With scale 1 a depth of 0 gives level 0 and a depth of 1 or more gives 255.
Drafter2dWeight::Drafter2dWeight(const DraftOptions& options) : Drafter2dWeight(1, options)
{
}

std::uint32_t Drafter2dWeight::GreyLevel(std::uint32_t colour, std::int32_t depth, bool front) const
{
    std::int64_t level = 255;
    if (depth != -1) {
        // In 64 bits: depth × 255 cannot overflow for any depth.
        const auto scaled = static_cast<float>(static_cast<std::int64_t>(depth) * 255);
        // Depth 9500 at scale 19000 gives 127.5, cut to 127. Depth -50 gives -0.67, cut to 0,
        // while -100 gives -1.34, cut to -1, and throws below.
        const float quotient = std::trunc(scaled / static_cast<float>(depthScale_));
        level = quotient > 254.0f ? 255 : static_cast<std::int64_t>(quotient);
    }
    if (level < 0)
        throw Bug("Drafter2dWeight: Found object with negative depth!");
    const unsigned shift = front ? 0 : 8;
    // Clears the one byte before the level goes in, so the other side's byte and the alpha stay.
    // Level 127 becomes 0x7F for the front and 0x7F00 for the back.
    return (colour & ~(0xFFu << shift)) | static_cast<std::uint32_t>(level) << shift;
}

FancyPath::Style Drafter2dWeight::GetSurfaceStyle(const SurfaceVar&, const PWCore::DisplayFlags& flags,
                                                  std::int32_t depth, bool, std::uint32_t) const
{
    FancyPath::Style style = GetStyle(StyleType::Area);
    style.FillColor = GreyLevel(style.FillColor, depth, !IsReverse(flags));
    return style;
}

FancyPath::Style Drafter2dWeight::EdgeDrawing(const PWCore::DisplayFlags& flags, const PWCore::EdgeKind& edge,
                                              StyleType type) const
{
    FancyPath::Style style = GetStyle(StyleType::Area);
    // A flank near the vertical reaches far down: such depths are through.
    const double depth = std::clamp(std::round(EdgeDepth(edge)), -2147483648.0, 2147483647.0);
    // True for a front edge seen from the front and for a bottom edge seen from the reverse side;
    // the other two cases go to the back byte.
    const bool front = IsReverse(flags) != (type == StyleType::EdgeFront);
    style.FillColor = GreyLevel(style.FillColor, static_cast<std::int32_t>(depth), front);
    return style;
}

std::optional<DrawingItem> Drafter2dWeight::DrawFancyPath(const SurfaceVar& surface, const PWCore::DisplayFlags& flags,
                                                          std::int32_t depth, bool, std::uint32_t colour) const
{
    if (flags.layer == EngravedKind || flags.layer == EngravingKind || AsTrack(surface))
        return std::nullopt;
    // The caller's colour flag is replaced by false; GetSurfaceStyle above ignores both colour
    // arguments.
    return Drafter2dBase::DrawFancyPath(surface, flags, depth, false, colour);
}

} // namespace Halvorn
