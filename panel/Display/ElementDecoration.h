// How the surfaces of an element's drawing item are coloured and filled. The
// element hands it over with its drawing item; the drafters interpret it.
#pragma once

#include "Geometry/Point.h"
#include "Geometry/Transformation.h"

#include <cstdint>
#include <map>
#include <memory>
#include <variant>
#include <vector>

namespace Halvorn::PWCore {

// Image data that several drawing items share.
using DecorationImageData = std::shared_ptr<const std::vector<std::uint8_t>>;

// A placed image: the image data, its corner points in millimetres and the
// placement that puts it on the panel.
struct DecorationImage {
    DecorationImageData data;
    std::vector<Halvorn::Point<double, 0u>> points;
    Halvorn::Placement placement;
};

// Image data by number (the textures of a surface list).
using DecorationImageMap = std::map<std::int32_t, DecorationImageData>;

// A colour list with the images its entries refer to.
struct DecorationColoursAndImages {
    DecorationImageMap images;
    std::vector<std::uint64_t> colours;
};

// The alternatives in their fixed order: the empty decoration (the
// element base's), one colour value, a list of colour values, a placed
// image, a numbered image map, and the map together with a colour list.
using ElementDecoration = std::variant<std::monostate, std::uint32_t, std::vector<std::uint64_t>, DecorationImage,
                                       DecorationImageMap, DecorationColoursAndImages>;

} // namespace Halvorn::PWCore
