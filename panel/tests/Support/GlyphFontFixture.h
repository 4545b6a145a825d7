// Own glyph font files for the tests, written with the panel file's stream
// writer: "PG10", the index offset, glyph blocks (each a length and a raw
// compressed, scrambled stream of outlines) and the index section (a
// stream with header of 14-byte records).
#pragma once

#include "Panel/Model/ContourRecords.h"
#include "Panel/Model/PanelFileWriter.h"
#include "Panel/Model/RecordFields.h"
#include "Paths/PenPartList.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace TestSupport {

struct GlyphFixture {
    std::int32_t code = 0;
    std::int32_t advance = 0;
    // The block the glyph lives in.
    std::size_t block = 0;
    Halvorn::PenPartList outline;
};

// An index record as stored; blockOffset and offsetInBlock as written.
struct GlyphIndexRecord {
    std::int32_t code = 0;
    std::int32_t advance = 0;
    std::int32_t blockOffset = 0;
    std::uint16_t offsetInBlock = 0;
};

// The bytes of a stream written by write into a memory writer (raw: no
// header), closing zeros included.
template <class WriteFn>
std::string StreamBytes(std::int32_t count, bool raw, WriteFn write)
{
    std::vector<std::uint8_t> buffer(1 << 16);
    Halvorn::PWCore::TCodeWrite writer;
    writer.OpenMemory(buffer.data(), buffer.size(), count, true, raw, true);
    write(writer);
    writer.Close();
    return std::string(reinterpret_cast<const char*>(buffer.data()), writer.GetBytesWritten() + 8);
}

inline std::string Le32(std::int32_t value)
{
    std::string bytes(4, '\0');
    Halvorn::PWCore::PutLittleEndian<std::int32_t>(reinterpret_cast<std::uint8_t*>(bytes.data()), value);
    return bytes;
}

// The file head, the blocks and an index section of the records (when
// records is null, those of the glyphs in their order).
struct GlyphFontFile {
    std::string blocks;
    std::vector<GlyphIndexRecord> records;

    explicit GlyphFontFile(const std::vector<GlyphFixture>& glyphs)
    {
        std::size_t blockCount = 0;
        for (const GlyphFixture& glyph : glyphs)
            blockCount = std::max(blockCount, glyph.block + 1);
        records.resize(glyphs.size());
        for (std::size_t b = 0; b < blockCount; ++b) {
            const auto blockOffset = static_cast<std::int32_t>(8 + blocks.size());
            std::int32_t inBlock = 0;
            const std::string data = StreamBytes(0, true, [&](Halvorn::PWCore::TCodeWrite& writer) {
                for (std::size_t k = 0; k < glyphs.size(); ++k) {
                    if (glyphs[k].block != b)
                        continue;
                    records[k] = {glyphs[k].code, glyphs[k].advance, blockOffset, static_cast<std::uint16_t>(inBlock)};
                    Halvorn::PWCore::WriteContourData(writer, glyphs[k].outline);
                    inBlock += Halvorn::PWCore::GetContourDataSaveSize(glyphs[k].outline);
                }
            });
            blocks += Le32(static_cast<std::int32_t>(data.size())).substr(0, 2) + data;
        }
    }

    // The whole file with the records as they are now, the index claiming
    // count records (their number when negative).
    std::string Bytes(std::int32_t count = -1) const
    {
        const std::string index = StreamBytes(count < 0 ? static_cast<std::int32_t>(records.size()) : count, false,
                                              [&](Halvorn::PWCore::TCodeWrite& writer) {
                                                  for (const GlyphIndexRecord& record : records) {
                                                      const std::string bytes = Le32(record.code) +
                                                                                Le32(record.advance) +
                                                                                Le32(record.blockOffset) +
                                                                                Le32(record.offsetInBlock).substr(0, 2);
                                                      writer.Write(bytes.data(), bytes.size());
                                                  }
                                              });
        return "PG10" + Le32(static_cast<std::int32_t>(8 + blocks.size())) + blocks + index;
    }
};

// A drawing of one stroke of lines from the start through the points.
inline Halvorn::PenPartList LineDrawing(const Halvorn::Point<long, 3u>& start,
                                        const std::vector<Halvorn::Point<long, 3u>>& points)
{
    Halvorn::PenPartList drawing;
    Halvorn::PenStroke& stroke = drawing.strokes.emplace_back();
    stroke.start = start;
    for (const auto& point : points)
        stroke.parts.emplace_back(1, point);
    return drawing;
}

} // namespace TestSupport
