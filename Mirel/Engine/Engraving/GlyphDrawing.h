// How glyphs are drawn for their set-up: the engine's font selection and
// glyph figures live with the contour repair that joins the strokes, above
// this folder (MillingHelpers in Repair/); an engine is given one
// (MirelEngine::SetGlyphDrawing) and sets its glyphs up with it.
#pragma once

#include <cstdint>

namespace Halvorn::Mirel {

class AccessLineList;
class AccessPPList;
class EngineEngraving;
struct EngravingGlyph;

class GlyphDrawing {
public:
    virtual ~GlyphDrawing() = default;
    // EngineEngraving::SelectFont with registration off.
    virtual std::int32_t SelectFont(EngineEngraving& engine, std::int32_t number, std::int32_t kind) = 0;
    // EngineEngraving::GetSHXStrokes.
    virtual std::int32_t Strokes(EngineEngraving& engine, EngravingGlyph& glyph) = 0;
    // EngineEngraving::GetSHXOutline.
    virtual std::int32_t Outline(EngineEngraving& engine, EngravingGlyph& glyph, AccessPPList* outline,
                                 AccessLineList& strokes, bool splitStrokes) = 0;
};

} // namespace Halvorn::Mirel
