/*
 * Draws elements as lines in which a surface's own colour goes to its outline rather than its
 * fill. Styles are copied from the TechnicalStyles table and adjusted by side, help flag and edge
 * kind. Line width and fill stay as the table has them, and being milled afterwards makes no
 * difference here.
 */
#include "Display/Drafter2dTechnical.h"

#include "Display/DrafterColours.h"

namespace Halvorn {

using namespace DrafterColours;

namespace {

std::map<StyleType, FancyPath::Style> TechnicalStyles()
{
    return {
        {StyleType::Area, {0, 1, Black, White, -1.0}},
        {StyleType::EdgeFront, {0, 1, StyleColour(0, 0, 255, 255), StyleColour(224, 224, 224, 255), -1.0}},
        {StyleType::EdgeBottom, {1, 1, StyleColour(0, 0, 255, 255), StyleColour(232, 232, 232, 255), -1.0}},
        {StyleType::PanelOutline, {0, 1, Black, SurfaceGrey, -1.0}},
    };
}

} // namespace

Drafter2dTechnical::Drafter2dTechnical(const DraftOptions& options) : Drafter2dBase(options, TechnicalStyles())
{
}

FancyPath::Style Drafter2dTechnical::GetSurfaceStyle(const SurfaceVar&, const PWCore::DisplayFlags& flags, std::int32_t,
                                                     bool hasColour, std::uint32_t colour) const
{
    FancyPath::Style style = GetStyle(StyleType::Area);
    if (IsReverse(flags))
        style.LineStyle = 1;
    // Help blue takes precedence over a given colour; with neither, the line stays black.
    if (IsHelp(flags))
        style.LineColor = HelpBlue;
    else if (hasColour)
        style.LineColor = colour;
    return style;
}

FancyPath::Style Drafter2dTechnical::EdgeDrawing(const PWCore::DisplayFlags& flags, const PWCore::EdgeKind& edge,
                                                 StyleType type) const
{
    FancyPath::Style style = GetStyle(SeenFrom(flags, type));
    if (edge.GetAlternative() == PWCore::EdgeKind::CounterSink)
        style.LineColor = CountersinkBlack;
    // This follows the countersink test, so a countersink on a help element is blue, not black.
    if (IsHelp(flags))
        style.LineColor = HelpBlue;
    return style;
}

} // namespace Halvorn
