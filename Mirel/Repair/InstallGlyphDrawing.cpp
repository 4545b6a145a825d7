/*
 * Installs one glyph-drawing object for the whole process; its calls go straight to the engine
 * passed in.
 */
#include "Repair/InstallGlyphDrawing.h"

#include "Engine/Engraving/EngineEngraving.h"
#include "Engine/Engraving/GlyphDrawing.h"

namespace Halvorn::Mirel {

namespace {

// In the unnamed namespace, so distinct from the class of that name in
// Repair/EngineGlyphDrawing.h; including that header here would make the name ambiguous.
class EngineGlyphDrawing : public GlyphDrawing {
public:
    std::int32_t SelectFont(EngineEngraving& engine, std::int32_t number, std::int32_t kind) override
    {
        return engine.SelectFont(number, kind, false);
    }
    std::int32_t Strokes(EngineEngraving& engine, EngravingGlyph& glyph) override
    {
        return engine.GetSHXStrokes(glyph);
    }
    std::int32_t Outline(EngineEngraving& engine, EngravingGlyph& glyph, AccessPPList* outline, AccessLineList& strokes,
                         bool splitStrokes) override
    {
        return engine.GetSHXOutline(glyph, outline, strokes, splitStrokes);
    }
};

} // namespace

void InstallGlyphDrawing()
{
    // Static, because the slot keeps only its address.
    static EngineGlyphDrawing drawing;
    InstalledGlyphDrawing() = &drawing;
}

} // namespace Halvorn::Mirel
