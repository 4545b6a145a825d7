// A thread's engraving glyphs, kept once set up: one glyph per character
// code, font (its number and path), font kind, height, slant and width
// factor. Each thread has a cache of its own, so engravings on two threads
// share no glyph; every engine numbers its fonts itself, so two engines on
// one thread share a glyph only of a font they both loaded under one number.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Engraving/EngravingGlyph.h"

namespace Halvorn::Mirel {

class GlyphCache {
public:
    // The calling thread's cache, empty on its first use by that thread.
    static GlyphCache& Get();

    // The glyph of that key; none when it is not held.
    EngravingGlyph* Find(std::uint16_t code, std::int32_t number, const std::string& path, std::int32_t kind,
                         std::int32_t height, double slant, double widthFactor) const;
    // Takes the glyph (under the key its fields give); the glyph held.
    EngravingGlyph& Insert(std::unique_ptr<EngravingGlyph> glyph);
    // The number of glyphs held.
    std::int32_t Count() const { return count_; }
    // Frees every glyph: the glyphs handed out before are gone.
    void Clear();

private:
    GlyphCache();
    std::vector<std::vector<std::unique_ptr<EngravingGlyph>>> buckets_;
    std::int32_t count_ = 0;
};

} // namespace Halvorn::Mirel
