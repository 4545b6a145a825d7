// What a chain of a figure was recognised as: a circle, or a four- or
// three-sided shape with straight sides and equal rounded corners.
#pragma once

#include <cstdint>

namespace Halvorn::Mirel {

struct ChainShape {
    std::int32_t index = 0;
    std::int32_t kind = 0;   // 0 none, 1 circle, 2 four sides, 3 three sides
    std::int32_t width = 0;  // a circle's diameter, else the base side (sides extended to their corners)
    std::int32_t height = 0; // a circle's diameter, else the next corner's distance from the base line
    std::int32_t extra1 = 0;
    std::int32_t extra2 = 0;
    std::int32_t filletRadius = 0;
    double rotation = 0.0; // degrees, the base side's direction
    double baseAngle1 = 0.0;
    double baseAngle2 = 0.0;
    std::int32_t shiftX = 0;
    std::int32_t shiftY = 0;
    std::int32_t referenceX = 0; // a circle's centre, else the base side's midpoint
    std::int32_t referenceY = 0;
};

} // namespace Halvorn::Mirel
