// A font file of the engine's own format read from a file of this process
// as the engine opens one (ShxFont): its index, then the data of every glyph
// it lists, of the stand-in glyph 64 and of a code it lacks. Nothing the
// file holds is an error of its own.
#include "Engine/Engraving/ShxFont.h"

#include "FuzzInputFile.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = FuzzSupport::WriteInputFile("pw_fuzz_own_font_", ".pwfo", data, size);
    if (path.empty())
        return 0;
    const Halvorn::Mirel::ShxFont font(path);
    for (const Halvorn::Mirel::ShxGlyphRecord& record : font.records)
        (void)font.GlyphData(record.code);
    (void)font.GlyphData(64);
    (void)font.GlyphData(0x10FFFF);
    return 0;
}
