// An SHX shape font (a shapes file or a big font) read from a file of this
// process as the engraving fonts are read: its glyph table by the engine's
// ShapeGlyphTable, then the panel library's TShxFont, every shape of the
// table drawn as paths and onto a drawing area, and a line of text drawn
// through the code page. Nothing the file holds is an error of its own.
#include "Engine/Engraving/ShapeGlyphTable.h"
#include "Font/ShxFont.h"

#include "FuzzInputFile.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include <wx/log.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = FuzzSupport::WriteInputFile("pw_fuzz_shx_", ".shx", data, size);
    if (path.empty())
        return 0;
    const wxLogNull quiet;
    Halvorn::Mirel::ShapeGlyphTable table;
    table.Read(path);
    (void)table.FontName();

    TShxFont font(wxString::FromUTF8(path));
    font.SetHeight(2500);
    (void)font.GetFontName();
    TDrawArea area;
    font.Area = &area;
    for (const Halvorn::Mirel::ShapeGlyph& glyph : table.entries) {
        TDrawArea::Point end;
        (void)font.GetCharPaths(-static_cast<std::int32_t>(glyph.number), TDrawArea::Point(1000, 2000), end);
        font.DrawChar(-static_cast<std::int32_t>(glyph.number));
    }
    font.Area = nullptr;
    font.DrawStr(wxString::FromUTF8("Ab 12 \xc3\xa4\xe2\x82\xac\\065"), 0, 0, area, 3);
    return 0;
}
