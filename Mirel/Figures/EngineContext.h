// The state of one milling-engine computation that the figure code below the
// engine reads as well: the machining mode word, the points of the input
// figure whose wanted corner radius the tool cannot make, the arc flags, the
// arc analysis switch, the cutter table, the list that receives the
// engine's reports, and the switches, sink and outputs of the engine log.
//
// Every milling engine owns its context and hands it to the figure builder
// and the contour developers it drives, so that two engines never see each
// other's state, on one thread or on two. The figure code below the engine
// that is not handed a context (the engine log, the integer texts, the
// chain joiner of a standalone developer) reads the calling thread's current
// one: the context an EngineContextScope installed, else the thread's own.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "Figures/FigurePoint.h"
#include "Geometry/Point.h"

namespace Halvorn::Mirel {

// Receives every EngineLog text with its level (0 .. 3).
using EngineLogSink = std::function<void(std::string_view text, std::int32_t level)>;

// Degrees to radians (pi / 180).
inline constexpr double DegreeToRadian = std::numbers::pi / 180.0;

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

struct EngineContext {
    // The machining mode and flag word: 2 counts no roughing time of a
    // working figure, 1 no finishing time; bit 0x1000 keeps sharp right
    // corners of offset chains unrounded, bit 0x80 lets long chains of corner
    // lines become tool paths of their own. 0 at start.
    std::int32_t mode = 0;
    // The line points of the input figure whose wanted corner radius (var1)
    // is below half the tool diameter; emptied and refilled by the engine's
    // contouring. Empty at start.
    std::vector<FigurePoint> tightCornerPoints;
    // The arc flag word: bit 2 makes the figure builder's developments skip
    // the first developer, bit 1 the finishing developer. 0 at start and
    // after every engine construction and reset.
    std::int32_t arcFlags = 0;
    // While off, the contour developer's arc search finds nothing. Off at
    // start and after every engine reset.
    bool arcAnalysis = false;
    // The cutter diameters the tool choice may take, ascending, in 1/1000
    // mm. Emptied by every engine construction and destruction.
    std::vector<std::int32_t> cutterTable;
    // The list that receives the engine's reports, owned by whoever installs
    // it; none (reports dropped) after every engine construction.
    std::vector<EngineError>* errorList = nullptr;
    // Level-gated logging (LogConcat) runs when logLevel is at least the
    // message's level. 0 at start; the milling engine sets -1.
    std::int32_t logLevel = 0;
    // Turns on the integer texts, the stream log and the working figure's
    // chain report. False at start; the milling engine sets it when it mills.
    bool logSwitch = false;
    // Whether the last AppendToLogFile under this context managed to open
    // the log file.
    bool logFileOpen = false;
    // The stream of LogToStream, owned by whoever sets it; none at start
    // (the stream log then writes nothing).
    std::ostream* logStream = nullptr;
    // The file AppendToLogFile appends to; empty (no log file) at start.
    std::string logFilePath;
    // Where EngineLog hands the texts logged under this context; none (the
    // texts discarded) at start. Called on the thread that logs.
    EngineLogSink logSink;
};

// The calling thread's current engine context: the one the innermost live
// EngineContextScope of the thread installed, else the thread's own, made
// fresh (as above) on its first use by that thread.
EngineContext& CurrentEngineContext();

// Installs a context as the calling thread's current one for the scope's
// life; at its end the context current before comes back. Scopes nest and
// must end in the reverse order of their start, on the thread that began
// them.
class EngineContextScope {
public:
    explicit EngineContextScope(EngineContext& context);
    EngineContextScope(const EngineContextScope&) = delete;
    EngineContextScope& operator=(const EngineContextScope&) = delete;
    ~EngineContextScope();

private:
    EngineContext* previous_;
};

} // namespace Halvorn::Mirel
