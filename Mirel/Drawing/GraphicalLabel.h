// A text label of a drawing: the text in a font at a point, turned and
// aligned. Only the PDF and window outputs draw labels.
#pragma once

#include <cstdint>

#include <wx/string.h>

namespace Halvorn {

enum class LabelFontStyle : std::int32_t {
    Normal = 0,
    Italic = 1,
    Slant = 2
};

// The font of a label: the face name, the size in points, the style and the
// numeric weight (400 normal, 700 bold).
struct LabelFont {
    wxString faceName = "Helvetica";
    std::int32_t pointSize = 10;
    LabelFontStyle style = LabelFontStyle::Normal;
    std::int32_t weight = 400;
};

struct GraphicalLabel {
    wxString text;
    LabelFont font;
    // The anchor point in millimetres.
    double x = 0.0;
    double y = 0.0;
    // Radians, counter-clockwise.
    double angle = 0.0;
    // 0 left, 1 centre, 2 right.
    std::int32_t horizontalAlignment = 0;
    // 0 top, 1 centre, 2 bottom.
    std::int32_t verticalAlignment = 0;
    // Red in the lowest byte, then green, blue and alpha.
    std::uint32_t colour = 0xFF000000u;
};

} // namespace Halvorn
