// The natural drafter: the panel as it will look (the PDF and SVG exports,
// the element previews, the import wizard's preview, the 3D textures).
#pragma once

#include "Display/Drafter2dBase.h"

namespace Halvorn {

class Drafter2dNatural : public Drafter2dBase {
public:
    explicit Drafter2dNatural(const DraftOptions& options = DraftOptions());

    using Drafter2dBase::PutBorder;
    // The base's copying form, then the outline's colour (its one colour or
    // the first of its colour list) becomes the colour under prints.
    void PutBorder(const PWCore::ElementDrawInfo& info, const PWCore::Attributes& attributes) override;

    // Front side, natural drawing.
    std::int32_t GetMintSide() const override { return 0; }
    std::int32_t GetDrawingType() const override { return 1; }

    // The table's Area style: no line for engravings, dashed lines and
    // hatched fills (through cuts excepted) on the reverse side, help
    // elements in blue, milled-afterwards lines red, the given colour or
    // grey 235 as fill (through cuts keep white), tracks stroked with their
    // width.
    FancyPath::Style GetSurfaceStyle(const SurfaceVar& surface, const PWCore::DisplayFlags& flags, std::int32_t depth,
                                     bool hasColour, std::uint32_t colour) const override;
    // The front or bottom edge style (exchanged on the reverse side), black
    // lines for countersinks, red for milled afterwards, blue with the help
    // edge fills for help elements. Throws Halvorn::Bug "Drafter2D::EdgeDrawing:
    // Edge style must be either EdgeFront or EdgeBottom." for other types.
    FancyPath::Style EdgeDrawing(const PWCore::DisplayFlags& flags, const PWCore::EdgeKind& edge,
                                 StyleType type) const override;

protected:
    // The base body filled with the first colour of the outline's colour
    // list. Throws Halvorn::TypeError when the first item is no styled path.
    Drawing MakeBorderDrawing(const PWCore::ElementDrawInfo& info) const override;
    // Only the styled paths of the symbol, dashed and hatched on the
    // reverse side.
    Drawing DraftSymbol(const Drawing& symbol, const PWCore::DisplayFlags& flags) const override;
};

} // namespace Halvorn
