// An SHX shape font (a shapes file or a big font) read from a file of this
// process as the engraving fonts are read, through the one reader of SHX
// files (the engine's ShapeGlyphTable) by both of its users: the panel
// library's TShxFont, every shape of its table drawn as paths and onto a
// drawing area and a line of text drawn through the code page; and the
// engine's ShapeFont, every shape drawn into a contour repair. Nothing the
// file holds is an error of its own.
#include "Font/ShxFont.h"
#include "Repair/ContourRepair.h"
#include "Repair/ShapeFont.h"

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
    TShxFont font(wxString::FromUTF8(path));
    font.SetHeight(2500);
    (void)font.GetFontName();
    TDrawArea area;
    font.Area = &area;
    for (const Halvorn::Mirel::ShapeGlyph& glyph : font.Glyphs().entries) {
        TDrawArea::Point end;
        (void)font.GetCharPaths(-static_cast<std::int32_t>(glyph.number), TDrawArea::Point(1000, 2000), end);
        font.DrawChar(-static_cast<std::int32_t>(glyph.number));
    }
    font.Area = nullptr;
    font.DrawStr(wxString::FromUTF8("Ab 12 \xc3\xa4\xe2\x82\xac\\065"), 0, 0, area, 3);

    Halvorn::Mirel::ContourRepair repair;
    Halvorn::Mirel::ShapeFont shapes(path, &repair);
    shapes.height = 2500;
    shapes.Prepare();
    (void)shapes.glyphs.FontName();
    for (const Halvorn::Mirel::ShapeGlyph& glyph : shapes.glyphs.entries)
        (void)shapes.DrawGlyph(glyph.number);
    return 0;
}
