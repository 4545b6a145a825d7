// A text label of a drawing: the text in a font at an anchor point, turned
// and aligned. Only the PDF and window outputs draw labels.
#pragma once

#include "Geometry/Point.h"
#include "Geometry/Rect.h"

#include <cstdint>

#include <wx/font.h>
#include <wx/string.h>

namespace Halvorn {

struct GraphicalLabel {
    GraphicalLabel() = default;
    GraphicalLabel(const GraphicalLabel&) = default;
    GraphicalLabel& operator=(const GraphicalLabel&) = default;
    // Moves never throw (the text is swapped, the font data shared), so a
    // drawing item keeps its old value when building a new one fails.
    GraphicalLabel(GraphicalLabel&& other) noexcept;
    GraphicalLabel& operator=(GraphicalLabel&& other) noexcept;

    wxString text;
    // Face, size in points, style and weight; copies share the toolkit's
    // font data. A font that is not set (not IsOk) is drawn as 10-point
    // Helvetica.
    wxFont font;
    // The anchor point in millimetres.
    Point<double, 0u> position;
    // Radians, counter-clockwise.
    double angle = 0.0;
    // Where the turned label's box lies at the anchor: 0 it begins at the
    // anchor's x, 1 centred, 2 it ends there.
    std::int32_t hAlign = 0;
    // 0 the box's top at the anchor's y, 1 centred, 2 its bottom.
    std::int32_t vAlign = 0;
    // The colour number: red in the lowest byte, then green, blue and alpha.
    std::uint32_t color = 0xFF000000u;
};

// The shift from the anchor to where the text starts, for the turned
// label's box around its start: the box's left, centre or right (hAlign 0,
// 1, 2) and its top, centre or bottom (vAlign 0, 1, 2) come to lie at the
// anchor; any other alignment value shifts nothing on its axis.
inline Point<double, 0u> LabelAlignmentShift(const GraphicalLabel& label, const Rect<double, 0u>& box)
{
    const double dx = label.hAlign == 0   ? -box.Left()
                      : label.hAlign == 1 ? -(box.Left() + box.Right()) / 2
                      : label.hAlign == 2 ? -box.Right()
                                          : 0.0;
    const double dy = label.vAlign == 0   ? -box.Top()
                      : label.vAlign == 1 ? -(box.Top() + box.Bottom()) / 2
                      : label.vAlign == 2 ? -box.Bottom()
                                          : 0.0;
    return Point<double, 0u>(dx, dy);
}

} // namespace Halvorn
