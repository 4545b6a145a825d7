// One glyph of an engraving font at a height, slant and width factor: its
// advance, its box, and the figures the engine makes of it (outline chains
// of an outline font, tool paths of a single-line font, and the developer
// whose line list takes the strokes of a crossing-stroke font).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Development/ContourDeveloper.h"
#include "Figures/AccessMillPointList.h"
#include "Figures/AccessPPList.h"
#include "Figures/ChainBounds.h"
#include "Figures/IntersectionInfo.h"

namespace Halvorn::Mirel {

class EngineEngraving;

struct EngravingGlyph {
    std::uint16_t code = 0; // 32 the space
    std::int32_t fontKind = 0;
    std::int32_t fontNumber = -1;
    // The path of the font, the one the setting-up engine numbers fontNumber.
    std::string fontPath;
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
    // The step-over the glyph's outline is filled with.
    double stepOver = 0.3;

    // Sets the glyph up with the engine's fonts: code, font number (with the
    // path the engine registered under it) and kind, height, slant and width
    // factor stored; the font made the engine's
    // current one unless it is the one loaded already; the space only
    // measured, another glyph drawn as strokes (kind 2) or outline (kinds 1
    // and 4, the strokes of kind 4 split at their crossings into the
    // developer's line list), its box from the tool paths or the outline's
    // box entry; scaledAdvance the advance times the width factor. 0; -1
    // when the font lacks the glyph, for an own font (kind 3, whose glyph
    // data the engine does not draw), for any other kind, and while no
    // the engine has no glyph drawing (EngineEngraving::Drawing).
    std::int32_t Setup(EngineEngraving& engine, std::uint16_t glyphCode, std::int32_t number, std::int32_t kind,
                       std::int32_t glyphHeight, double glyphSlant, double glyphWidthFactor);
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
