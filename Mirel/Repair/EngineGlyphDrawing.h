// The engine's font selection and glyph figures of this folder as the
// drawing that engraving glyphs are set up with (Engine/Engraving/GlyphDrawing.h).
#pragma once

#include <cstdint>

#include "Engine/Engraving/GlyphDrawing.h"

namespace Halvorn::Mirel {

class EngineGlyphDrawing : public GlyphDrawing {
public:
    // engine.SelectFont without registering the font.
    std::int32_t SelectFont(EngineEngraving& engine, std::int32_t number, std::int32_t kind) override;
    // engine.GetSHXStrokes.
    std::int32_t Strokes(EngineEngraving& engine, EngravingGlyph& glyph) override;
    // engine.GetSHXOutline.
    std::int32_t Outline(EngineEngraving& engine, EngravingGlyph& glyph, AccessPPList* outline, AccessLineList& strokes,
                         bool splitStrokes) override;
};

} // namespace Halvorn::Mirel
