/*
 * Produces the styles for black and white masks. Surface and edge styles start as copies from the
 * MaskStyles table, which the constructor hands to Drafter2dBase, and the element's flags then
 * adjust them. MakeEdgeDrawing in the base calls EdgeDrawing for each edge it draws. The mill mask
 * also changes the finished outline body after the base has built it.
 */
#include "Display/Drafter2dMasks.h"

#include "Display/DrafterColours.h"
#include "Support/Goof.h"

#include <utility>

namespace Halvorn {

using namespace DrafterColours;

namespace {

// The panel outline flood-printed white.
constexpr std::int32_t FloodWhite = 0x10;

std::map<StyleType, FancyPath::Style> MaskStyles()
{
    return {
        {StyleType::Area, {2, 0, NoColour, White, -1.0}},
        {StyleType::EdgeFront, {2, 0, NoColour, White, -1.0}},
        {StyleType::EdgeBottom, {2, 1, NoColour, White, -1.0}},
        {StyleType::PanelOutline, {2, 0, NoColour, Black, -1.0}},
    };
}

} // namespace

Drafter2dMaskBase::Drafter2dMaskBase(const DraftOptions& options) : Drafter2dBase(options, MaskStyles())
{
}

FancyPath::Style Drafter2dMaskBase::GetSurfaceStyle(const SurfaceVar& surface, const PWCore::DisplayFlags& flags,
                                                    std::int32_t depth, bool hasColour, std::uint32_t colour) const
{
    FancyPath::Style style = GetStyle(StyleType::Area);
    // A colour counts only for printed elements; others stay white.
    if (hasColour && IsPrinted(flags))
        style.FillColor = colour;
    // A depth of -1 marks a through cut, which stays filled because it is open on both sides.
    if (IsReverse(flags) && depth != -1)
        style.FillStyle = 1;
    // This must come last: the line style is derived from the final fill style, and the swap moves
    // the final fill colour to the stroke. A track 2500 wide gets a line width of 2.5.
    if (const TrackSurface* track = AsTrack(surface)) {
        style.LineStyle = FancyPath::Style::GetLineStyle(style.FillStyle);
        style.FillStyle = 1;
        style.lineWidth = static_cast<double>(track->Width()) / 1000.0;
        std::swap(style.LineColor, style.FillColor);
    }
    return style;
}

FancyPath::Style Drafter2dMaskBase::EdgeDrawing(const PWCore::DisplayFlags& flags, const PWCore::EdgeKind&,
                                                StyleType type) const
{
    FancyPath::Style style = GetStyle(type);
    // On the front side the type is not checked, so the throw below concerns the reverse side
    // only.
    if (!IsReverse(flags))
        return style;
    if (type == StyleType::EdgeFront)
        style.FillStyle = 1;
    else if (type == StyleType::EdgeBottom)
        style.FillStyle = 0;
    else
        throw Bug("Drafter2D::EdgeDrawing: Edge style must be either EdgeFront or EdgeBottom.");
    return style;
}

Drawing Drafter2dMillMask::MakeBorderDrawing(const PWCore::ElementDrawInfo& info) const
{
    Drawing drawing = Drafter2dBase::MakeBorderDrawing(info);
    if (drawing.items.empty() || !(info.displayFlags.bits & FloodWhite))
        return drawing;
    // The path is copied out because the item that holds it is replaced below.
    FancyPath path = Get<FancyPath>(drawing.items.front());
    path.style.FillColor = White;
    drawing.items.front() = Printable<FancyPath>({255, 255, 255}, 1.0, false, true, std::move(path));
    return drawing;
}

} // namespace Halvorn
