/*
 * Styles the panel in its natural look. Surfaces and edges start from the NaturalStyles table and
 * are then changed by flags, colour and kind in a fixed order, where a later rule overrides an
 * earlier one. The outline's decoration is used twice: PutBorder passes its colour on as the panel
 * colour, and MakeBorderDrawing fills the outline body with it. Symbols skip the table and keep
 * their own styles apart from the reverse-side changes.
 */
#include "Display/Drafter2dNatural.h"

#include "Display/DrafterColours.h"
#include "Support/Goof.h"

namespace Halvorn {

using namespace DrafterColours;

namespace {

std::map<StyleType, FancyPath::Style> NaturalStyles()
{
    return {
        {StyleType::Area, {0, 0, Black, White, -1.0}},
        {StyleType::EdgeFront, {0, 0, StyleColour(0, 0, 255, 255), StyleColour(224, 224, 224, 255), -1.0}},
        {StyleType::EdgeBottom, {1, 2, StyleColour(0, 0, 255, 255), StyleColour(232, 232, 232, 255), -1.0}},
        {StyleType::PanelOutline, {0, 0, Black, SurfaceGrey, -2.0}},
    };
}

// The outline's colour: its one colour, or the first of its colour list.
std::optional<std::uint32_t> OutlineColour(const PWCore::ElementDecoration& decoration)
{
    if (const auto* single = std::get_if<std::uint32_t>(&decoration))
        return StyleWordOfDecoration(*single);
    // The pointer is null unless the decoration is a plain colour list; the next test redirects it
    // to the list stored beside images. An empty list or any other decoration ends in nullopt.
    const std::vector<std::uint64_t>* list = std::get_if<std::vector<std::uint64_t>>(&decoration);
    if (const auto* withImages = std::get_if<PWCore::DecorationColoursAndImages>(&decoration))
        list = &withImages->colours;
    if (list && !list->empty())
        return StyleWordOfDecoration(list->front());
    return std::nullopt;
}

} // namespace

Drafter2dNatural::Drafter2dNatural(const DraftOptions& options) : Drafter2dBase(options, NaturalStyles())
{
}

void Drafter2dNatural::PutBorder(const PWCore::ElementDrawInfo& info, const PWCore::Attributes& attributes)
{
    Drafter2dBase::PutBorder(info, attributes);
    // Without an outline colour SetPanelColor is not called, so the panel colour stays as it was.
    if (const std::optional<std::uint32_t> colour = OutlineColour(info.decoration))
        SetPanelColor(*colour);
}

FancyPath::Style Drafter2dNatural::GetSurfaceStyle(const SurfaceVar& surface, const PWCore::DisplayFlags& flags,
                                                   std::int32_t depth, bool hasColour, std::uint32_t colour) const
{
    FancyPath::Style style = GetStyle(StyleType::Area);
    const bool through = depth == -1;
    if (IsReverse(flags)) {
        style.LineStyle = IsEngraved(flags) ? 2 : 1;
        if (!through)
            style.FillStyle = 2;
    } else if (IsEngraved(flags)) {
        style.LineStyle = 2;
    }
    // Help colours replace everything else: a help element shows neither its given colour nor the
    // milled-afterwards red.
    if (IsHelp(flags)) {
        style.LineColor = HelpBlue;
        style.FillColor = HelpFill;
    } else {
        if (IsMilledAfterwards(flags))
            style.LineColor = MilledAfterwardsRed;
        // A through cut without a colour matches neither branch and keeps the table's white.
        if (hasColour)
            style.FillColor = colour;
        else if (!through)
            style.FillColor = SurfaceGrey;
    }
    // Tracks come last because the stroke takes over the fill style and fill colour settled above.
    // The fill is then switched off, and a track 3000 wide gets a line width of 3.0.
    if (const TrackSurface* track = AsTrack(surface)) {
        style.LineStyle = FancyPath::Style::GetLineStyle(style.FillStyle);
        style.FillStyle = 1;
        style.LineColor = IsHelp(flags) ? HelpTrackLine : style.FillColor;
        style.lineWidth = static_cast<double>(track->Width()) / 1000.0;
    }
    return style;
}

FancyPath::Style Drafter2dNatural::EdgeDrawing(const PWCore::DisplayFlags& flags, const PWCore::EdgeKind& edge,
                                               StyleType type) const
{
    // Unlike in the mask drafters, the type is checked on both sides.
    if (type != StyleType::EdgeFront && type != StyleType::EdgeBottom)
        throw Bug("Drafter2D::EdgeDrawing: Edge style must be either EdgeFront or EdgeBottom.");
    // The type itself is replaced, so the help fill below follows the side seen as well: on the
    // reverse side a front edge gets the bottom edge's table style and HelpEdgeBottomFill.
    type = SeenFrom(flags, type);
    FancyPath::Style style = GetStyle(type);
    // The order sets the priority: milled-afterwards red replaces countersink black, and help blue
    // replaces both.
    if (edge.GetAlternative() == PWCore::EdgeKind::CounterSink)
        style.LineColor = CountersinkBlack;
    if (IsMilledAfterwards(flags))
        style.LineColor = MilledAfterwardsRed;
    if (IsHelp(flags)) {
        style.LineColor = HelpBlue;
        style.FillColor = type == StyleType::EdgeFront ? HelpEdgeFrontFill : HelpEdgeBottomFill;
    }
    return style;
}

Drawing Drafter2dNatural::MakeBorderDrawing(const PWCore::ElementDrawInfo& info) const
{
    Drawing drawing = Drafter2dBase::MakeBorderDrawing(info);
    if (drawing.items.empty())
        return drawing;
    // This is a reference, so the fill is changed inside the drawing itself. Single colours and
    // lists with images leave the body as the base made it.
    FancyPath& body = Get<FancyPath>(drawing.items.front());
    // An empty colour list keeps the outline style's fill.
    if (const auto* list = std::get_if<std::vector<std::uint64_t>>(&info.decoration); list && !list->empty())
        body.style.FillColor = StyleWordOfDecoration(list->front());
    return drawing;
}

Drawing Drafter2dNatural::DraftSymbol(const Drawing& symbol, const PWCore::DisplayFlags& flags) const
{
    Drawing drawing;
    for (const DrawingItem& item : symbol.items) {
        const auto* path = std::get_if<FancyPath>(&item);
        if (!path)
            continue;
        // The symbol is const, so the side-dependent changes go to a copy.
        FancyPath copy = *path;
        if (IsReverse(flags)) {
            // A path without a line must not gain a dashed one, and below, an unfilled path must
            // not gain a hatch.
            if (copy.style.LineStyle != 2)
                copy.style.LineStyle = 1;
            if (copy.style.FillStyle != 1)
                copy.style.FillStyle = 2;
        }
        drawing.Append(std::move(copy));
    }
    return drawing;
}

} // namespace Halvorn
