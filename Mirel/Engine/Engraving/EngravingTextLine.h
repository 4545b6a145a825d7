// One line of engraved text: its glyphs placed side by side from x 0 with
// the line's text settings, each glyph taken from the thread's glyph
// cache (set up on first use).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Engraving/EngravingTextBlock.h"
#include "Figures/ChainBounds.h"

namespace Halvorn::Mirel {

class EngineEngraving;
struct EngravingGlyph;

// One place on a line: a glyph, or a gap (type -93, no glyph).
struct TextPlacement {
    std::int32_t type = 0;
    std::uint16_t code = 0;
    EngravingGlyph* glyph = nullptr; // held by the glyph cache
    std::int32_t startX = 0;
    std::int32_t endX = 0;
};

inline constexpr std::int32_t gapPlacement = -93;

class EngravingTextLine {
public:
    // An empty line: no placements, boxes cleared, restyle mark off, scale 1.
    EngravingTextLine() = default;

    // Frees the placements and the text and clears the boxes.
    void Clear();
    // Places the glyphs of text after the line's last placement with the
    // line's settings. 0; -1 at the first glyph that cannot be set up (the
    // glyphs before it stay placed). height becomes the tallest glyph's,
    // box the union of the glyphs' outline boxes and glyphBox of their
    // cells (advance by height), each moved to its place.
    std::int32_t AddText(EngineEngraving& engine, const std::u16string& text);
    // An empty placement of width at the line's height. 0.
    std::int32_t AddGap(std::int32_t width);
    // Placement i (when in range and holding a glyph) takes the glyph of
    // the line's height, set up with the line's step-over.
    void RegenerateGlyph(EngineEngraving& engine, std::int32_t i);
    // Where the next placement starts.
    std::int32_t EndX() const { return placements.empty() ? 0 : placements.back().endX; }

    EngravingTextSettings settings;
    std::array<std::uint8_t, 16> defaults{};
    std::int32_t option = 0;
    double stepOver = 0.3;
    std::int32_t startHeight = 0;
    std::int32_t height = 0;
    ChainBounds box;
    ChainBounds glyphBox;
    std::vector<TextPlacement> placements;
    std::u16string text;
    bool restyled = false;
    double scale = 1.0;

private:
    // The cached glyph of code with the line's settings at glyphHeight; none
    // when it cannot be set up.
    EngravingGlyph* GlyphOf(EngineEngraving& engine, std::uint16_t code, std::int32_t glyphHeight);
    // Adds placement p's boxes.
    void AddBoxes(const TextPlacement& p);
};

} // namespace Halvorn::Mirel
