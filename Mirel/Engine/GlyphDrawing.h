// How glyphs are drawn for their set-up: the engine's font selection and
// glyph figures live with the contour repair that joins the strokes, above
// this folder, and are installed here once per process
// (Repair/InstallGlyphDrawing.h).
#pragma once

#include <cstdint>

namespace Halvorn::Mirel {

class AccessLineList;
class AccessPPList;
class MirelEngine;
struct EngravingGlyph;

class GlyphDrawing {
public:
    virtual ~GlyphDrawing() = default;
    // MirelEngine::SelectFont with registration off.
    virtual std::int32_t SelectFont(MirelEngine& engine, std::int32_t number, std::int32_t kind) = 0;
    // MirelEngine::GetSHXStrokes.
    virtual std::int32_t Strokes(MirelEngine& engine, EngravingGlyph& glyph) = 0;
    // MirelEngine::GetSHXOutline.
    virtual std::int32_t Outline(MirelEngine& engine, EngravingGlyph& glyph, AccessPPList* outline,
                                 AccessLineList& strokes, bool splitStrokes) = 0;
};

// The installed drawing; none until one is installed.
GlyphDrawing*& InstalledGlyphDrawing();

} // namespace Halvorn::Mirel
