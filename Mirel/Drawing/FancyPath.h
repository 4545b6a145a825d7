// Styled paths: the drawing item in which elements hand out the lines of
// their technical drawings and symbols.
#pragma once

#include "Geometry/Point.h"
#include "Geometry/Transformation.h"
#include "Paths/Path.h"

#include <cstdint>
#include <vector>

namespace Halvorn {

// How a styled path is drawn: the line style (style1: 0 solid, 1 dashed, 2
// none, ...), the fill style (style2), the stroke colour (colour1) and the
// fill colour (colour2), each with red in the lowest byte, then green, blue
// and alpha in the highest, and the line width: millimetres when positive,
// its magnitude in device units when 0 or below.
struct PathStyle {
    std::int32_t style1 = 0;
    std::int32_t style2 = 0;
    std::uint32_t colour1 = 0;
    std::uint32_t colour2 = 0;
    double lineWidth = -1.0;

    friend bool operator==(const PathStyle&, const PathStyle&) = default;
};

class FancyPath {
public:
    using Deformation = Transformation::DeformationUnion;

    // The paths (millimetres) with the style, placed by the deformation.
    FancyPath(std::vector<Path> paths, const PathStyle& style, const Deformation& deformation);

    // The path's own placement: its deformation followed by its position.
    Placement GetPlacement() const;

    std::vector<Path> paths;
    PathStyle style;
    Deformation deformation;
    Point<double, 0u> position;
    // 1 asks the PDF output for the multiplying blend mode.
    std::int32_t flag = 0;
};

} // namespace Halvorn
