// The milling engine's process-wide switches and lists that the figure code
// below the engine reads as well: the machining mode word and the points of
// the input figure whose wanted corner radius the tool cannot make.
//
// Set by the engine per operation; not synchronised (one engine computation
// runs at a time).
#pragma once

#include <cstdint>
#include <vector>

#include "Figures/FigurePoint.h"

namespace Halvorn::Mirel {

// The machining mode and flag word: 2 counts no roughing time of a working
// figure, 1 no finishing time; bit 0x1000 keeps sharp right corners of offset
// chains unrounded, bit 0x80 lets long chains of corner lines become tool
// paths of their own. 0 at start.
extern std::int32_t EngineMode;

// The line points of the input figure whose wanted corner radius (var1) is
// below half the tool diameter; emptied and refilled by the engine's
// contouring. Empty at start.
extern std::vector<FigurePoint> TightCornerPoints;

} // namespace Halvorn::Mirel
