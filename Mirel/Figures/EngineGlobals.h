// The milling engine's process-wide switches and lists that the figure code
// below the engine reads as well: the machining mode word, the points of
// the input figure whose wanted corner radius the tool cannot make, the arc
// flags, the cutter table and the list that receives the engine's reports.
//
// Set by the engine per operation; not synchronised (one engine computation
// runs at a time).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Figures/FigurePoint.h"
#include "Geometry/Point.h"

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

// The arc flag word: bit 2 makes the figure builder's developments skip the
// first developer, bit 1 the finishing developer. 0 at start and after
// every engine construction and reset.
extern std::int32_t EngineArcFlags;

// While off, the contour developer's arc search finds nothing. Off at start
// and after every engine reset.
extern bool ArcAnalysisSwitch;

// The cutter diameters the tool choice may take, ascending, in 1/1000 mm.
// Emptied by every engine construction and destruction.
extern std::vector<std::int32_t> CutterTable;

// Degrees to radians (pi / 180), set by every engine construction.
extern double DegreeToRadian;

// One report of the engine: a place in 1/1000 mm ((0, 0) for none), its
// text, message number and severity (1 warning, 2 an error that leaves a
// usable result, 3 one that stops the computation).
struct EngineError {
    Point<long, 3u> position;
    Point<long, 3u> position2;
    std::int32_t index = 0;
    std::string text;
    std::int32_t code = 0;
    std::int32_t severity = 0;
};

// The list that receives the engine's reports, owned by whoever installs
// it; none (reports dropped) after every engine construction.
extern std::vector<EngineError>* EngineErrorList;

} // namespace Halvorn::Mirel
