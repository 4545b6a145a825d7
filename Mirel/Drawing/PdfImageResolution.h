// The resolution of the images a PDF page shows.
#pragma once

#include "Geometry/Point.h"

#include <cstdint>

namespace Halvorn {

// The lowest horizontal and the lowest vertical resolution (dots per inch,
// each axis on its own) among the images that page 1 of the PDF draws,
// directly or inside forms: image pixels over the length the page draws
// them at. 0 for an axis when the page draws no image (or none of positive
// size), and (0, 0) for bytes the library cannot read. A form is walked
// once per resource set, at the scale of its first drawing, and not deeper
// than 32 forms; a walk stops after two million objects of content, with
// the images seen until then.
Point<double, 0u> LowestImageResolution(const std::uint8_t* bytes, std::uint64_t size);

} // namespace Halvorn
