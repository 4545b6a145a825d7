// How the surfaces of an element's drawing item are coloured and filled. The
// element hands it over with its drawing item; the drafters interpret it.
#pragma once

#include "Drawing/PdfDocument.h"
#include "Geometry/Point.h"
#include "Geometry/Transformation.h"
#include "Paths/PdfImage.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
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

class Element;

// A printed graphic: the graphics file's document and the element's own
// copy of it (page 1 placed as the element places its page), the element,
// its page, its rotation in radians, size and placement offset
// (micrometres), the file's content hash, and the image item drawn. The
// references are valid while the element and its file are.
struct DecorationGraphic {
    const Halvorn::PdfDocument* document = nullptr;
    const Halvorn::PdfDocument* snapshot = nullptr;
    const Element* element = nullptr;
    std::int32_t page = 0;
    double rotation = 0.0;
    Halvorn::Point<long, 3u> size;
    Halvorn::Point<long, 3u> placementOffset;
    std::uint64_t contentHash = 0;
    std::optional<Halvorn::PdfImage> image;
};

// The alternatives in their fixed order: the empty decoration (the
// element base's), one colour value, a list of colour values, a placed
// image, a numbered image map, the map together with a colour list, and a
// printed graphic.
using ElementDecoration = std::variant<std::monostate, std::uint32_t, std::vector<std::uint64_t>, DecorationImage,
                                       DecorationImageMap, DecorationColoursAndImages, DecorationGraphic>;

} // namespace Halvorn::PWCore
