// One glyph of an engraving font at a height, slant and width factor: its
// advance, its box, and the figures the engine makes of it (outline chains
// of an outline font, tool paths of a single-line font, and the developer
// whose line list takes the strokes of a crossing-stroke font).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Development/ContourDeveloper.h"
#include "Figures/AccessMillPointList.h"
#include "Figures/AccessPPList.h"
#include "Figures/ChainBounds.h"
#include "Figures/IntersectionInfo.h"

namespace Halvorn::Mirel {

struct EngravingGlyph {
    std::uint16_t code = 0; // 32 the space
    std::int32_t fontKind = 0;
    std::int32_t fontNumber = -1;
    std::int32_t height = 0; // engine units
    // A point (x, y) is placed at x * widthFactor + y * slant / 100.
    double slant = 0.0;
    double widthFactor = 1.0;
    std::int32_t advance = 0;
    std::int32_t scaledAdvance = 0;
    ChainBounds bounds;
    std::unique_ptr<AccessPPList> outline;
    AccessMillPointList toolPaths;
    std::unique_ptr<ContourDeveloper> developer;
};

// Drops the short strokes of lines: a chain shorter than minLength (its
// lines' lengths summed) is dropped; one of shortLength or more stays; one
// in between stays unless an end of it lies on a crossing of crossings that
// both lines were cut at (valid, both split flags set). Staying chains get
// type 4, dropped ones type 6 with their lines and first events emptied.
// -1 when lines has no chain, else 1.
std::int32_t DropShortStrokes(AccessLineList& lines, std::int32_t minLength, std::int32_t shortLength,
                              const std::vector<IntersectionInfo>& crossings);

} // namespace Halvorn::Mirel
