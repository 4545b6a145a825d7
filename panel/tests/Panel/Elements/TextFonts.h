// The shared font list of the text tests, built once per process from a
// folder of small SHX fonts written here and their "Schrift" INI file:
// - "TF" (the default): no automatic tool factors;
// - "TA": AutoFraesA 5.0; "TB": AutoFraesB 0.15;
// - "TG": a glyph font of "A" and "B" only (a 1 mm line each, advancing
//   2 mm).
// Each font has the capital unit 10 and three glyphs: "A" (up 10, right 4,
// down 10: 4 wide and 10 high in units), "B" (a line 4 units to the right)
// and the space (the pen moved 6 units, raised).
#pragma once

#include "EngravingPanel.h"
#include "GlyphFontFixture.h"
#include "TestSettings.h"

#include "Font/FontInfoList.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace PanelTest {

inline std::string ShxLe16(unsigned value)
{
    return std::string{static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
}

// A shapes file of the font name with the three glyphs.
inline std::string TextFontFile(const std::string& name)
{
    const std::string zero = name + '\0' + std::string("\x0a\x00", 2);
    const std::string a("\0\xA4\x40\xAC\0", 5);
    const std::string b("\0\x40\0", 3);
    const std::string space("\0\x02\x60\0", 4);
    std::string file = "AutoCAD-86 shapes 1.0\r\n\x1a" + ShxLe16(0) + ShxLe16(66) + ShxLe16(4);
    file += ShxLe16(0) + ShxLe16(static_cast<unsigned>(zero.size()));
    file += ShxLe16(32) + ShxLe16(static_cast<unsigned>(space.size()));
    file += ShxLe16(65) + ShxLe16(static_cast<unsigned>(a.size()));
    file += ShxLe16(66) + ShxLe16(static_cast<unsigned>(b.size()));
    return file + zero + space + a + b;
}

// The shared font list of the test fonts (and the engraving configuration):
// the fonts in a folder of their own, named as the font folder of the test
// program's record, their "Schrift.ini" in its configuration folder.
inline Halvorn::PWCore::FontInfoList& UseTextFonts()
{
    UseEngravingConfiguration();
    static Halvorn::PWCore::FontInfoList* list = [] {
        static const ProcessFolder made("pw-fonts-");
        if (made.path().empty())
            std::abort();
        const std::filesystem::path folder = made.path();
        std::filesystem::create_directories(folder / "fonts");
        for (const char* name : {"TF", "TA", "TB"})
            std::ofstream(folder / "fonts" / (std::string(name) + ".shx"), std::ios::binary) << TextFontFile(name);
        const auto line = TestSupport::LineDrawing({0, 0}, {{1000000, 0}});
        std::ofstream(folder / "fonts" / "TG.pwf", std::ios::binary)
            << TestSupport::GlyphFontFile({{'A', 2000000, 0, line}, {'B', 2000000, 0, line}}).Bytes();
        const std::filesystem::path config = TestSettings().IniPath.utf8_string();
        std::ofstream(config / "Schrift.ini") << "[TF]\nIDFontName=TF\nDefault=1\n"
                                                 "[TA]\nIDFontName=TA\nAutoFraesA=5000\n"
                                                 "[TB]\nIDFontName=TB\nAutoFraesB=150\n"
                                                 "[TG]\nIDFontName=TG\n";
        TestSettings().FontPath = wxString::FromUTF8((folder / "fonts").string());
        return &Halvorn::PWCore::FontInfoList::Get(TestSettings());
    }();
    return *list;
}

} // namespace PanelTest
