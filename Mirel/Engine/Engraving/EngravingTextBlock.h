// The engraving text of an engine built with fonts: a stack of text lines
// laid out with one set of text settings (height, target width, font
// number and kind, tool diameter, flag, mirror bits, width factor, slant),
// each line below the previous one by its own height, a line's text fitted
// to the target width by scaling it horizontally, and the boxes of the
// whole block.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Figures/ChainBounds.h"

namespace Halvorn::Mirel {

class EngineEngraving;
class EngravingTextLine;

struct EngravingTextSettings {
    std::int32_t height = 0;
    std::int32_t width = 0; // the target width of a line; 0 no fitting
    std::int32_t fontNumber = -1;
    std::int32_t fontKind = 0;
    std::int32_t toolDiameter = 0;
    std::int32_t reserved = 0;
    std::int32_t flag = 0;
    std::int32_t mirror = 0; // bit 0 the width was negative, bit 1 the height
    double widthFactor = 1.0;
    double slant = 0.0;
};

// A line of the block at (x, y) with its box: largest and smallest x, then
// largest and smallest y, moved by x and y.
struct TextLineEntry {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::unique_ptr<EngravingTextLine> line;
    std::array<std::int32_t, 4> box{};
};

class EngravingTextBlock {
public:
    EngravingTextBlock();
    ~EngravingTextBlock();

    // No lines, both boxes cleared.
    void Clear();
    // The height (font) of the lines made from now on, and of the last line
    // while it holds no placement.
    void SetHeight(std::int32_t h);
    void SetFont(std::int32_t number, std::int32_t kind);
    // A new line below the others; the line count.
    std::int32_t NewLine();
    // Adds text to the last line (the first line made when there is none),
    // fitted to the target width when one is set, the slant is not 0 or the
    // width factor is not 1: with keepFactor off the factor becomes target
    // width / natural width (1 for widths below 2), with it on the target
    // width becomes the natural width times the factor. 0; -1 when the text
    // cannot be placed, or a factor is to be computed for a text of no
    // width in an outline font (kind 1).
    std::int32_t AddText(EngineEngraving& engine, const std::u16string& text, bool keepFactor);
    // The same, the factor computed whenever a target width is set (a text
    // of no width giving -1 whatever the font). The line's placement count,
    // or -1.
    std::int32_t AddTextCounted(EngineEngraving& engine, const std::u16string& text, bool keepFactor);
    // Adds text without fitting. 0 or -1.
    std::int32_t AddTextUnfitted(EngineEngraving& engine, const std::u16string& text);
    // A gap of width on the last line. 0.
    std::int32_t AddGap(std::int32_t width);
    // Glyph i of the last line set up again at the line's height.
    void RegenerateGlyph(EngineEngraving& engine, std::int32_t i);
    // box and glyphBox from every line's boxes moved by its place.
    void UpdateExtents();
    // The last entry's box from its line's box.
    void UpdateLastLineBox();
    std::int32_t LineCount() const { return static_cast<std::int32_t>(lines.size()); }

    ChainBounds box;
    ChainBounds glyphBox;
    std::int32_t lineSpacing = 5000;
    std::array<std::uint8_t, 16> lineDefaults{};
    std::int32_t lineOption = 0;
    double stepOver = 0.3;
    EngravingTextSettings settings;
    std::vector<TextLineEntry> lines;

private:
    // The last line, the first made when there is none, with the block's
    // settings, option and step-over.
    EngravingTextLine& LastLine();
    // The fitted addition of AddText and AddTextCounted; counted picks the
    // rules of the latter.
    std::int32_t AddFitted(EngineEngraving& engine, const std::u16string& text, bool keepFactor, bool counted);
    // The last entry's y below the one before it, then the boxes.
    void Stack();
};

} // namespace Halvorn::Mirel
