// The panel library's door to the milling engine: one engine, owned or
// borrowed, that follows lists of paths into tool paths (the machining-time
// estimate of HPGL pens follows their paths through it).
#pragma once

#include "Engine/MirelEngine.h"
#include "Figures/AccessMillPointList.h"
#include "Paths/Path.h"

#include <memory>
#include <vector>

namespace Halvorn::PWCore {

class CMIRELProcessor {
public:
    // Drives the given engine, which it leaves alone at its end, or an
    // engine of its own when given none, and sets the engine's angle margin
    // to 10 degrees.
    explicit CMIRELProcessor(Halvorn::Mirel::MirelEngine* engine = nullptr);
    // Deletes the engine when it is its own.
    virtual ~CMIRELProcessor();
    CMIRELProcessor(const CMIRELProcessor&) = delete;
    CMIRELProcessor& operator=(const CMIRELProcessor&) = delete;

    // Fills millList with one tool path per path that follows it exactly
    // (no tool radius, no corner rounding), coordinates in 1/1000 mm: typ
    // 128 at each path's start, 64 at the end of an open one, a closed one
    // back at its start; a path that comes to one straight line (repeated
    // points merged) passes its midpoint. A path that keeps fewer than three
    // points (a dot, a line of a few 1/1000 mm) gives no tool path. The
    // engine's earlier results and its input are cleared first. The
    // engine's errors and the conversion's (a coordinate outside the 32-bit
    // range of 1/1000 mm: Halvorn::ValueError) pass through; nothing is
    // caught.
    void FollowPaths(const std::vector<Halvorn::Path>& paths, Halvorn::Mirel::AccessMillPointList& millList);

    // The engine every operation drives.
    Halvorn::Mirel::MirelEngine& Engine() { return *engine_; }

private:
    std::unique_ptr<Halvorn::Mirel::MirelEngine> own_;
    Halvorn::Mirel::MirelEngine* engine_;
};

} // namespace Halvorn::PWCore
