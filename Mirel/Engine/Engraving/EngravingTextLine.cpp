/*
 * Builds one line of engraved text by appending placements from left to right: a glyph or gap
 * starts where the last one ends, then raises the line's height and widens its boxes. Glyphs come
 * from the calling thread's GlyphCache, which owns them; placements hold bare pointers that last
 * only as long as the cache keeps its glyphs.
 */
#include "Engine/Engraving/EngravingTextLine.h"

#include <algorithm>
#include <memory>

#include "Engine/Engraving/EngineEngraving.h"
#include "Engine/Engraving/EngravingGlyph.h"
#include "Engine/Engraving/GlyphCache.h"

namespace Halvorn::Mirel {

void EngravingTextLine::Clear()
{
    placements.clear();
    text.clear();
    box.Clear();
    glyphBox.Clear();
    height = 0;
}

EngravingGlyph* EngravingTextLine::GlyphOf(EngineEngraving& engine, std::uint16_t code, std::int32_t glyphHeight)
{
    GlyphCache& cache = GlyphCache::Get();
    const EngravingTextSettings& s = settings;
    if (EngravingGlyph* held = cache.Find(code, s.fontNumber, engine.FontNames().NameAt(s.fontNumber), s.fontKind,
                                          glyphHeight, s.slant, s.widthFactor))
        return held;
    auto glyph = std::make_unique<EngravingGlyph>();
    glyph->stepOver = stepOver;
    // A glyph that fails its set-up is freed on return and not cached, so the next request for it
    // tries again.
    if (glyph->Setup(engine, code, s.fontNumber, s.fontKind, glyphHeight, s.slant, s.widthFactor) < 0)
        return nullptr;
    return &cache.Insert(std::move(glyph));
}

void EngravingTextLine::AddBoxes(const TextPlacement& p)
{
    const std::int32_t top = p.glyph ? p.glyph->height : settings.height;
    glyphBox.Add(FigurePointXY(p.startX, 0));
    glyphBox.Add(FigurePointXY(p.endX, top));
    // A gap, or a glyph with empty bounds, widens only glyphBox. Bounds move in x alone, since the
    // glyphs of a line share y 0.
    if (p.glyph && p.glyph->bounds.count > 0) {
        const ChainBounds& b = p.glyph->bounds;
        box.Add(FigurePointXY(b.xmin + p.startX, b.ymin));
        box.Add(FigurePointXY(b.xmax + p.startX, b.ymax));
    }
}

std::int32_t EngravingTextLine::AddText(EngineEngraving& engine, const std::u16string& added)
{
    for (const char16_t c : added) {
        const auto code = static_cast<std::uint16_t>(c);
        EngravingGlyph* glyph = GlyphOf(engine, code, settings.height);
        if (!glyph)
            return -1;
        TextPlacement p;
        p.code = code;
        p.glyph = glyph;
        // With the last end at 120 and a scaled advance of 50, the glyph takes 120 to 170 and the
        // next one starts at 170.
        p.startX = EndX();
        p.endX = p.startX + glyph->scaledAdvance;
        placements.push_back(p);
        text.push_back(c);
        height = std::max(height, glyph->height);
        AddBoxes(p);
    }
    return 0;
}

// A gap adds nothing to text, so after one the indices of text and placements no longer match.
std::int32_t EngravingTextLine::AddGap(std::int32_t width)
{
    TextPlacement p;
    p.type = gapPlacement;
    p.startX = EndX();
    p.endX = p.startX + width;
    placements.push_back(p);
    height = std::max(height, settings.height);
    AddBoxes(p);
    return 0;
}

void EngravingTextLine::RegenerateGlyph(EngineEngraving& engine, std::int32_t i)
{
    if (i < 0 || i >= static_cast<std::int32_t>(placements.size()))
        return;
    TextPlacement& p = placements[static_cast<std::size_t>(i)];
    // Gaps have no glyph to replace.
    if (!p.glyph)
        return;
    // A cached glyph serves every line of its height: the line's height
    // takes its own glyph.
    if (EngravingGlyph* glyph = GlyphOf(engine, p.code, height > 0 ? height : settings.height))
        p.glyph = glyph;
}

} // namespace Halvorn::Mirel
