/*
 * Hands each glyph-drawing call straight to the engine it is given; nothing is stored here.
 */
#include "Repair/EngineGlyphDrawing.h"

#include "Engine/Engraving/EngineEngraving.h"

namespace Halvorn::Mirel {

std::int32_t EngineGlyphDrawing::SelectFont(EngineEngraving& engine, std::int32_t number, std::int32_t kind)
{
    // With false, a shape font replaces the engine's current one but is not set on the text block.
    return engine.SelectFont(number, kind, false);
}

std::int32_t EngineGlyphDrawing::Strokes(EngineEngraving& engine, EngravingGlyph& glyph)
{
    return engine.GetSHXStrokes(glyph);
}

std::int32_t EngineGlyphDrawing::Outline(EngineEngraving& engine, EngravingGlyph& glyph, AccessPPList* outline,
                                         AccessLineList& strokes, bool splitStrokes)
{
    return engine.GetSHXOutline(glyph, outline, strokes, splitStrokes);
}

} // namespace Halvorn::Mirel
