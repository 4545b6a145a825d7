#include "Repair/InstallGlyphDrawing.h"

#include "Engine/GlyphDrawing.h"
#include "Engine/MirelEngine.h"

namespace Halvorn::Mirel {

namespace {

class EngineGlyphDrawing : public GlyphDrawing {
public:
    std::int32_t SelectFont(MirelEngine& engine, std::int32_t number, std::int32_t kind) override
    {
        return engine.SelectFont(number, kind, false);
    }
    std::int32_t Strokes(MirelEngine& engine, EngravingGlyph& glyph) override { return engine.GetSHXStrokes(glyph); }
    std::int32_t Outline(MirelEngine& engine, EngravingGlyph& glyph, AccessPPList* outline, AccessLineList& strokes,
                         bool splitStrokes) override
    {
        return engine.GetSHXOutline(glyph, outline, strokes, splitStrokes);
    }
};

} // namespace

void InstallGlyphDrawing()
{
    static EngineGlyphDrawing drawing;
    InstalledGlyphDrawing() = &drawing;
}

} // namespace Halvorn::Mirel
