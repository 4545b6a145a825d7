// Setting up the 95 printable glyphs of a generated outline shape font at a
// height of 5 mm, each round from a cold glyph cache: glyphs per second.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Engine/Engraving/EngravingTextLine.h"
#include "Engine/Engraving/GlyphCache.h"
#include "Engine/MirelEngine.h"
#include "Repair/MillingHelpers.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes the low byte first: 0x1234 becomes 0x34, 0x12. Bits above the sixteenth are dropped, and
// both bytes must already exist in d, as nothing is appended here.
void Put16(Bytes& d, std::size_t at, std::uint32_t v)
{
    d[at] = static_cast<std::uint8_t>(v & 0xFF);
    d[at + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
}

// A plain shape file: the information entry (above 10) and for every code
// 32 .. 126 a ring of two squares whose size varies with the code (the
// space only moves).
std::string WriteFont()
{
    // Entry 0 leads the list, so the font holds 96 entries: this one and the 95 codes.
    std::vector<std::pair<std::uint16_t, Bytes>> shapes = {{0, {'B', 0, 10, 0}}};
    for (std::uint16_t c = 32; c <= 126; ++c) {
        Bytes r = {static_cast<std::uint8_t>(c), 0};
        if (c == 32) {
            r.insert(r.end(), {0x02, 0x80, 0});
        } else {
            // n runs from 5 to 8 and m from 3 to 6, so both fit into the upper four bits of a
            // byte. Code 65 gives n = 6 and m = 4, and its first four bytes are 0x60, 0x64, 0x68
            // and 0x6C.
            const auto n = static_cast<std::uint8_t>(5 + c % 4);
            const auto m = static_cast<std::uint8_t>(n - 2);
            // The casts are required: a braced list of bytes does not accept an int that might not
            // fit. The cast of -1 stores 0xFF.
            r.insert(r.end(),
                     {static_cast<std::uint8_t>(n << 4), static_cast<std::uint8_t>((n << 4) | 4),
                      static_cast<std::uint8_t>((n << 4) | 8), static_cast<std::uint8_t>((n << 4) | 12), 0x02, 8, 1, 1,
                      0x01, static_cast<std::uint8_t>(m << 4), static_cast<std::uint8_t>((m << 4) | 4),
                      static_cast<std::uint8_t>((m << 4) | 8), static_cast<std::uint8_t>((m << 4) | 12), 0x02, 8,
                      static_cast<std::uint8_t>(n + 1), static_cast<std::uint8_t>(-1), 0});
        }
        shapes.emplace_back(c, r);
    }
    // 30 bytes of header and 4 per entry, 414 bytes for 96 entries. The full size is set now
    // because Put16 writes in place, while the shape data is appended behind it.
    Bytes d(30 + 4 * shapes.size(), ' ');
    const std::string head = "AutoCAD-86 shapes 1.0";
    std::copy(head.begin(), head.end(), d.begin());
    Put16(d, 28, static_cast<std::uint32_t>(shapes.size()));
    // Entry i has its code at 30 + 4i and its data length at 32 + 4i. The data follows in the same
    // order as the table.
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        Put16(d, 30 + 4 * i, shapes[i].first);
        Put16(d, 32 + 4 * i, static_cast<std::uint32_t>(shapes[i].second.size()));
        d.insert(d.end(), shapes[i].second.begin(), shapes[i].second.end());
    }
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "bench-glyphs-o.shx";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the caller loads it.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(d.data()), static_cast<std::streamsize>(d.size()));
    return path.string();
}

void BM_GlyphSetupColdCache(benchmark::State& state)
{
    using namespace Halvorn::Mirel;
    // Declared before the engine and therefore destroyed after it.
    MillingHelpers helpers;
    const std::string path = WriteFont();
    MirelEngine engine(true);
    helpers.Equip(engine);
    if (engine.LoadFontFile(path, -1, true) != 1) {
        state.SkipWithError("the generated font did not load");
        return;
    }
    std::u16string text;
    for (char16_t c = 32; c <= 126; ++c)
        text.push_back(c);
    for (auto _ : state) {
        // Clearing the cache and preparing the line are not timed. Without the clearing, later
        // rounds would find the glyphs of the first. The line's destruction at the end of the
        // round does fall into the time.
        state.PauseTiming();
        GlyphCache::Get().Clear();
        EngravingTextLine line;
        line.settings.height = 5000;
        line.settings.fontNumber = engine.FontNumber();
        line.settings.fontKind = engine.FontKind();
        state.ResumeTiming();
        if (line.AddText(engine.Engraving(), text) < 0) {
            state.SkipWithError("a glyph could not be set up");
            // SkipWithError does not leave the loop by itself, hence the break.
            break;
        }
    }
    // The 95 is the number of codes from 32 to 126 and has to follow the range of the text above.
    state.counters["glyphs/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 95.0, benchmark::Counter::kIsRate);
    // The cache outlives this function, so the glyphs are dropped together with the font file.
    GlyphCache::Get().Clear();
    std::filesystem::remove(path);
}

} // namespace

BENCHMARK(BM_GlyphSetupColdCache)->Unit(benchmark::kMillisecond);
