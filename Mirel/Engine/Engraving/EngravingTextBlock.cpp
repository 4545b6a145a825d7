/*
 * Lays engraving text out in a stack of lines and keeps the boxes of the whole. Text goes onto the
 * last line, which first takes over the block's current settings, so these must be set beforehand.
 * To fit a text, it is laid out unscaled in a scratch line to learn its natural width, then again
 * on the real line with the resulting factor, and the places there are corrected from the scaled
 * first layout. Stack then places the line below its predecessor and rebuilds the boxes.
 */
#include "Engine/Engraving/EngravingTextBlock.h"

#include <cmath>
#include <cstdlib>

#include "Engine/Engraving/EngravingTextLine.h"
#include "Figures/IntegerGeometry.h"

namespace Halvorn::Mirel {

namespace {

// Box b moved by (x, y) into total.
void AddMoved(ChainBounds& total, const ChainBounds& b, std::int32_t x, std::int32_t y)
{
    if (b.count == 0)
        return;
    total.Add(FigurePointXY(b.xmin + x, b.ymin + y));
    total.Add(FigurePointXY(b.xmax + x, b.ymax + y));
}

} // namespace

EngravingTextBlock::EngravingTextBlock() = default;
// Defined here, where EngravingTextLine is complete, since destroying the lines needs the full
// type.
EngravingTextBlock::~EngravingTextBlock() = default;

void EngravingTextBlock::Clear()
{
    lines.clear();
    box.Clear();
    glyphBox.Clear();
}

void EngravingTextBlock::SetHeight(std::int32_t h)
{
    settings.height = h;
    if (!lines.empty() && lines.back().line->placements.empty()) {
        lines.back().line->settings.height = h;
        lines.back().line->restyled = true;
    }
}

void EngravingTextBlock::SetFont(std::int32_t number, std::int32_t kind)
{
    settings.fontNumber = number;
    settings.fontKind = kind;
    if (!lines.empty() && lines.back().line->placements.empty()) {
        lines.back().line->settings.fontNumber = number;
        lines.back().line->settings.fontKind = kind;
        lines.back().line->restyled = true;
    }
}

std::int32_t EngravingTextBlock::NewLine()
{
    TextLineEntry entry;
    entry.line = std::make_unique<EngravingTextLine>();
    entry.line->defaults = lineDefaults;
    entry.line->settings = settings;
    entry.line->startHeight = lines.empty() ? 0 : lines.back().line->height;
    // A provisional y; Stack sets the real one when text is added.
    entry.y = entry.line->startHeight;
    lines.push_back(std::move(entry));
    return LineCount();
}

EngravingTextLine& EngravingTextBlock::LastLine()
{
    if (lines.empty())
        NewLine();
    EngravingTextLine& line = *lines.back().line;
    line.settings = settings;
    line.option = lineOption;
    line.stepOver = stepOver;
    return line;
}

void EngravingTextBlock::Stack()
{
    const std::size_t n = lines.size();
    TextLineEntry& entry = lines.back();
    // Lines run downwards: heights 500 and 300 give y -500 and then -800. There must be at least
    // one line.
    entry.y = -entry.line->height + (n > 1 ? lines[n - 2].y : 0);
    UpdateExtents();
    UpdateLastLineBox();
}

std::int32_t EngravingTextBlock::AddTextUnfitted(EngineEngraving& engine, const std::u16string& text)
{
    EngravingTextLine& line = LastLine();
    if (line.AddText(engine, text) < 0)
        return -1;
    Stack();
    return 0;
}

std::int32_t EngravingTextBlock::AddFitted(EngineEngraving& engine, const std::u16string& text, bool keepFactor,
                                           bool counted)
{
    // Drops the factor an earlier fit left in the settings.
    if (!keepFactor)
        settings.widthFactor = 1.0;
    EngravingTextLine& line = LastLine();
    // With keepFactor off the factor is 1 by now, so the width or the slant decides; with it on,
    // only a factor other than 1 does.
    const bool fit = ((settings.width != 0 || settings.slant != 0.0) && !keepFactor) || settings.widthFactor != 1.0;
    if (!fit) {
        if (line.AddText(engine, text) < 0)
            return -1;
        Stack();
        return 0;
    }
    // The natural width: the text laid out unscaled.
    EngravingTextLine scratch;
    scratch.settings = settings;
    // Measured unscaled even with keepFactor on, or the factor would count twice: a natural width
    // of 1000 at 0.8 would be measured as 800 and stored as 640.
    scratch.settings.widthFactor = 1.0;
    scratch.option = lineOption;
    scratch.stepOver = stepOver;
    if (scratch.AddText(engine, text) < 0)
        return -1;
    const std::int32_t w = scratch.box.count > 0 ? scratch.box.xmax - scratch.box.xmin : 0;
    double factor = settings.widthFactor;
    if (!keepFactor) {
        const std::int32_t target = settings.width;
        // Keeps w = 0 out of the divisions below; an uncounted text in another font kind gets
        // factor 1 instead. A target of 2000 for a natural width of 2500 gives 0.8.
        if (w == 0 && (counted || settings.fontKind == 1))
            return -1;
        if (counted)
            factor = target != 0 ? static_cast<double>(target) / w : 1.0;
        else
            factor = std::abs(target) < 2 || w < 2 ? 1.0 : static_cast<double>(target) / w;
    } else {
        settings.width = static_cast<std::int32_t>(std::trunc(w * factor));
    }
    settings.widthFactor = factor;
    // LastLine copied the settings before the factor was known.
    line.settings = settings;

    // Both values are read before the text goes in, as they mark where the line's earlier content
    // ends.
    const std::size_t first = line.placements.size();
    const std::int32_t base = line.EndX();
    if (line.AddText(engine, text) < 0)
        return -1;
    // The exact places of the scaled text, without the glyphs' rounding.
    ChainBounds scaledBox = scratch.box;
    ChainBounds scaledCells = scratch.glyphBox;
    scaledBox.Scale(factor, 1.0);
    scaledCells.Scale(factor, 1.0);
    // AddText has already entered the boxes of the rounded glyphs; they can be thrown away only if
    // the line held nothing before.
    if (first == 0) {
        line.box.Clear();
        line.glyphBox.Clear();
    }
    AddMoved(line.box, scaledBox, base, 0);
    AddMoved(line.glyphBox, scaledCells, base, 0);
    for (std::size_t i = 0; i < scratch.placements.size() && first + i < line.placements.size(); ++i) {
        TextPlacement& p = line.placements[first + i];
        // Rounded from the natural place, not summed: ten advances of 104 at 0.7 end at 728, while
        // ten rounded advances of 73 would reach 730.
        p.startX = base + RoundToInt(scratch.placements[i].startX * factor);
        p.endX = base + RoundToInt(scratch.placements[i].endX * factor);
    }
    Stack();
    return 0;
}

std::int32_t EngravingTextBlock::AddText(EngineEngraving& engine, const std::u16string& text, bool keepFactor)
{
    return AddFitted(engine, text, keepFactor, false);
}

std::int32_t EngravingTextBlock::AddTextCounted(EngineEngraving& engine, const std::u16string& text, bool keepFactor)
{
    if (AddFitted(engine, text, keepFactor, true) < 0)
        return -1;
    // Counts the whole line, earlier placements included.
    return static_cast<std::int32_t>(lines.back().line->placements.size());
}

std::int32_t EngravingTextBlock::AddGap(std::int32_t width)
{
    if (lines.empty())
        NewLine();
    lines.back().line->AddGap(width);
    return 0;
}

void EngravingTextBlock::RegenerateGlyph(EngineEngraving& engine, std::int32_t i)
{
    if (!lines.empty())
        lines.back().line->RegenerateGlyph(engine, i);
}

void EngravingTextBlock::UpdateExtents()
{
    // Rebuilt from nothing because the last line may have moved; adding to the old boxes would
    // keep its former place.
    box.Clear();
    glyphBox.Clear();
    for (const TextLineEntry& e : lines) {
        AddMoved(box, e.line->box, e.x, e.y);
        AddMoved(glyphBox, e.line->glyphBox, e.x, e.y);
    }
}

void EngravingTextBlock::UpdateLastLineBox()
{
    if (lines.empty())
        return;
    TextLineEntry& e = lines.back();
    const ChainBounds& b = e.line->box;
    e.box = {b.xmax + e.x, b.xmin + e.x, b.ymax + e.y, b.ymin + e.y};
}

} // namespace Halvorn::Mirel
