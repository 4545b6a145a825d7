// Setting engraving glyphs up with the engine's shape fonts.
#include "Engine/Engraving/EngravingGlyph.h"

#include "Engine/Engraving/EngineEngraving.h"
#include "Engine/Engraving/GlyphDrawing.h"
#include "Figures/IntegerGeometry.h"

namespace Halvorn::Mirel {

std::int32_t EngravingGlyph::Setup(EngineEngraving& engine, std::uint16_t glyphCode, std::int32_t number,
                                   std::int32_t kind, std::int32_t glyphHeight, double glyphSlant,
                                   double glyphWidthFactor)
{
    code = glyphCode;
    fontNumber = number;
    fontPath = engine.FontNames().NameAt(number);
    fontKind = kind;
    height = glyphHeight;
    slant = glyphSlant;
    widthFactor = glyphWidthFactor;
    advance = scaledAdvance = -1;
    bounds.Clear();
    toolPaths.Clear();
    GlyphDrawing* drawing = engine.Drawing();
    if ((kind != 1 && kind != 2 && kind != 4) || !drawing)
        return -1;
    // The glyph's font must be the one drawing, whatever was registered
    // last; the space too is measured with its own font.
    if (number != engine.FontRecordNumber())
        drawing->SelectFont(engine, number, kind);
    if (code == 32) {
        outline.reset();
        developer.reset();
        AccessLineList unused;
        drawing->Outline(engine, *this, nullptr, unused, false);
    } else {
        outline = std::make_unique<AccessPPList>();
        // The glyph outlives the engine in the thread's glyph cache: its
        // developer, which only holds the strokes, takes the thread's
        // context rather than the engine's.
        developer = std::make_unique<ContourDeveloper>();
        if (kind == 2) {
            drawing->Strokes(engine, *this);
            for (std::int32_t c = 0; toolPaths.SelectChain(c) >= 0; ++c)
                for (std::int32_t i = 0;; ++i) {
                    const FigurePoint p = toolPaths.GetPoint(i);
                    if (p == UnsetFigurePoint)
                        break;
                    bounds.Add(p);
                }
        } else {
            drawing->Outline(engine, *this, outline.get(), *developer->Work().lineListA, kind == 4);
            const auto past = static_cast<std::size_t>(outline->chainCount + 1);
            if (past < outline->chainBounds.size())
                bounds = outline->chainBounds[past];
        }
    }
    if (advance < 0)
        return -1;
    scaledAdvance = RoundToInt(advance * widthFactor);
    return 0;
}

} // namespace Halvorn::Mirel
