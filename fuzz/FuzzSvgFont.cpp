// An own glyph font (".pwf") read from a file of this process as the
// engraving fonts are read (TSVGFont): its glyph index, then every glyph it
// lists read on first use, drawn as paths and onto a drawing area. The
// font's own errors (Halvorn::Goof: load errors of its index section) are
// answers, not findings.
#include "Font/SvgFont.h"
#include "Support/Goof.h"

#include "FuzzInputFile.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <wx/log.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = FuzzSupport::WriteInputFile("pw_fuzz_svg_font_", ".pwf", data, size);
    if (path.empty())
        return 0;
    const wxLogNull quiet;
    try {
        TSVGFont font(wxString::FromUTF8(path));
        font.SetHeight(2500);
        std::vector<std::int32_t> codes;
        for (const SvgGlyph& glyph : font.GetGlyphs())
            codes.push_back(glyph.Code);
        TDrawArea area;
        font.Area = &area;
        for (const std::int32_t code : codes) {
            TDrawArea::Point end;
            (void)font.GetCharPaths(code, TDrawArea::Point(1000, 2000), end);
            font.DrawChar(code);
        }
    } catch (const Halvorn::Goof&) {
    }
    return 0;
}
