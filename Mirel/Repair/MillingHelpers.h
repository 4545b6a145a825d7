// What the milling engine takes from this folder, owned by whoever mills:
// the chain joiner and the line sort of the contour development and the
// drawing of the engraving glyphs. None of them keeps state between calls,
// so a set is cheap to make; each engine or mill shape is handed the set of
// its caller, and two engines never share a helper they write.
#pragma once

#include "Development/DevelopmentHelpers.h"
#include "Repair/EngineGlyphDrawing.h"
#include "Repair/JoinerLineChainJoin.h"
#include "Repair/RepairCornerLineSort.h"

namespace Halvorn::Mirel {

class MirelEngine;

class MillingHelpers {
public:
    MillingHelpers() = default;
    // The helpers are handed out by address: a set stays where it was made.
    MillingHelpers(const MillingHelpers&) = delete;
    MillingHelpers& operator=(const MillingHelpers&) = delete;

    // This set's chain joiner and line sort, for an engine, a mill shape
    // or a contour developer; valid while the set lives.
    DevelopmentHelpers Development();
    // This set's glyph drawing.
    GlyphDrawing& Glyphs() { return glyphs_; }
    // Gives engine this set's development helpers and glyph drawing; the set
    // must outlive the engine's computations.
    void Equip(MirelEngine& engine);

private:
    JoinerLineChainJoin join_;
    RepairCornerLineSort sort_;
    EngineGlyphDrawing glyphs_;
};

} // namespace Halvorn::Mirel
