// Styled paths: the drawing item in which elements hand out the lines of
// their technical drawings and symbols.
#pragma once

#include "Geometry/Point.h"
#include "Geometry/Transformation.h"
#include "Paths/Path.h"

#include <cstdint>
#include <vector>

namespace Halvorn {

// How a styled path is drawn: two style values, two colour values and the
// line width in millimetres (negative: the drafter's default).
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

    std::vector<Path> paths;
    PathStyle style;
    Deformation deformation;
    Point<double, 0u> position;
    bool flag = false;
};

} // namespace Halvorn
