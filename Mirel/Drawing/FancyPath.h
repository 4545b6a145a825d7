// Styled paths: the drawing item in which elements hand out the lines and
// faces of their drawings, with their colours, styles and placement.
#pragma once

#include "Geometry/Rect.h"
#include "Geometry/Transformation.h"
#include "Paths/Path.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <vector>

namespace Halvorn {

class FancyPath {
public:
    // How a styled path is drawn. The colours are colour numbers: the
    // little-endian reading of the bytes red, green, blue, alpha (red in the
    // lowest byte, alpha 255 opaque).
    struct Style {
        // How the outline is stroked: 0 solid, 1 dashed, 2 none, 4 hatched
        // (the reverse-side pattern); the outputs know 0 to 5.
        std::uint32_t LineStyle = 0;
        // How the inside is filled: 0 solid, 1 none, 2 hatched; the outputs
        // know 0 to 3.
        std::uint32_t FillStyle = 0;
        std::uint32_t LineColor = 0;
        std::uint32_t FillColor = 0;
        // Millimetres when positive; a negative width asks for a stroke of
        // that many output units that does not scale. 0 or less adds nothing
        // to a box.
        double lineWidth = -1.0;

        // The line style that goes with a fill style: 0, 1 or 2 give 0, 2 or
        // 4. Halvorn::Bug "FancyPath::Style::GetLineStyle(): No
        // matchingLineStyle for given FillStyle." for any other value.
        static std::uint32_t GetLineStyle(std::uint32_t fillStyle);

        friend bool operator==(const Style&, const Style&) = default;
    };

    // No paths, solid black lines and a solid white fill as hairlines, the
    // identity placement, no blend.
    FancyPath() : style{0, 0, 0xFF000000u, 0xFFFFFFFFu, -1.0} {}
    // The paths (millimetres, item coordinates) with the style, placed by the
    // transformation; the blend flag is handed to the outputs.
    FancyPath(std::vector<Path> paths, const Style& style, const Transformation& transformation,
              std::int32_t blendFlag = 0);

    // The box of the paths placed by the given transformation, or by the
    // path's own when none is given (the given one replaces it): each path's
    // fine box, grown on every side by lineWidth times the larger scale of
    // the transformation's parameters when lineWidth is positive (the full
    // width), and the union of these. The zero rectangle without paths.
    // Passes on the error of a deformation that has no parameter form.
    Rect<double, 0u> GetBoundingBox(const std::optional<Transformation>& transformation = std::nullopt) const;

    std::vector<Path> paths;
    Style style;
    Transformation transformation;
    // 1 asks the PDF output for its multiplying blend mode.
    std::int32_t blendFlag = 0;
};

// Seven lines: "FancyPath::Style:", 17 hyphens, "LineStyle: ", "FillStyle: "
// (unsigned decimals), "LineColor: ", "FillColor: " (FormatHexColor32 of the
// colour's bytes: alpha first) and "lineWidth: " with 3 significant digits;
// each ends with a line feed, the stream is flushed. The stream's own
// format settings are left as they were.
std::ostream& operator<<(std::ostream& out, const FancyPath::Style& style);

} // namespace Halvorn
