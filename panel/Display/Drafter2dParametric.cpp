/*
 * Draws elements as plain lines that carry no element colour. Both style methods start from the
 * ParametricStyles table, and flags change only the line style, the line colour and which edge
 * style is used. The engraving variant reuses all of this and adds two track styles in its
 * constructor.
 */
#include "Display/Drafter2dParametric.h"

#include "Display/DrafterColours.h"

namespace Halvorn {

using namespace DrafterColours;

namespace {

std::map<StyleType, FancyPath::Style> ParametricStyles()
{
    return {
        {StyleType::Area, {0, 1, Black, White, -1.0}},
        {StyleType::EdgeFront, {0, 1, Black, White, -1.0}},
        {StyleType::EdgeBottom, {1, 1, Black, White, -1.0}},
        {StyleType::PanelOutline, {0, 1, Black, White, -1.0}},
    };
}

} // namespace

Drafter2dParametric::Drafter2dParametric(const DraftOptions& options) : Drafter2dBase(options, ParametricStyles())
{
}

// Colour and depth are ignored, and tracks are treated like other surfaces. Help elements get no
// colour here, unlike their edges.
FancyPath::Style Drafter2dParametric::GetSurfaceStyle(const SurfaceVar&, const PWCore::DisplayFlags& flags,
                                                      std::int32_t, bool, std::uint32_t) const
{
    FancyPath::Style style = GetStyle(StyleType::Area);
    if (IsReverse(flags))
        style.LineStyle = 1;
    if (IsMilledAfterwards(flags))
        style.LineColor = MilledAfterwardsRed;
    return style;
}

FancyPath::Style Drafter2dParametric::EdgeDrawing(const PWCore::DisplayFlags& flags, const PWCore::EdgeKind&,
                                                  StyleType type) const
{
    FancyPath::Style style = GetStyle(SeenFrom(flags, type));
    if (IsMilledAfterwards(flags))
        style.LineColor = MilledAfterwardsRed;
    // Tested last, so a help element that is also milled afterwards has blue edges.
    if (IsHelp(flags))
        style.LineColor = HelpBlue;
    return style;
}

Drafter2dParametricEngrave::Drafter2dParametricEngrave(const DraftOptions& options) : Drafter2dParametric(options)
{
    // MakeResidualEdgeDrawings asks for these two styles, which the parametric table lacks.
    SetStyle(StyleType::ResidualTrack, {0, 1, StyleColour(255, 0, 0, 255), White, -1.0});
    SetStyle(StyleType::EngraveTrack, {0, 1, Black, White, -1.0});
}

} // namespace Halvorn
