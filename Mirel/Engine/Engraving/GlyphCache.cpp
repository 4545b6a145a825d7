/*
 * Keeps glyphs in buckets chosen by character code, one cache per thread, so no locking is needed.
 * The buckets hold owning pointers: a bucket that grows moves the pointers, not the glyphs, and
 * handed-out addresses stay valid until Clear or the thread's end.
 */
#include "Engine/Engraving/GlyphCache.h"

namespace Halvorn::Mirel {

namespace {
constexpr std::size_t bucketCount = 65535;
} // namespace

GlyphCache::GlyphCache() : buckets_(bucketCount)
{
}

GlyphCache& GlyphCache::Get()
{
    thread_local GlyphCache cache;
    return cache;
}

EngravingGlyph* GlyphCache::Find(std::uint16_t code, std::int32_t number, const std::string& path, std::int32_t kind,
                                 std::int32_t height, double slant, double widthFactor) const
{
    // Codes 0 and 65535 share bucket 0, so the code is compared too. Slant and width factor must
    // match exactly.
    for (const auto& g : buckets_[code % bucketCount])
        if (g->code == code && g->fontNumber == number && g->fontKind == kind && g->height == height &&
            g->slant == slant && g->widthFactor == widthFactor && g->fontPath == path)
            return g.get();
    return nullptr;
}

EngravingGlyph& GlyphCache::Insert(std::unique_ptr<EngravingGlyph> glyph)
{
    // The glyph must not be null, and its key fields must be filled before this call.
    auto& bucket = buckets_[glyph->code % bucketCount];
    bucket.push_back(std::move(glyph));
    ++count_;
    return *bucket.back();
}

void GlyphCache::Clear()
{
    for (auto& bucket : buckets_)
        bucket.clear();
    count_ = 0;
}

} // namespace Halvorn::Mirel
