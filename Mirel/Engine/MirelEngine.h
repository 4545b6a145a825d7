// The milling engine: one object made of the engine's parts (see
// EngineState.h) that owns its state and its engine context, with the
// operations on its contour repair on top: the chain nesting, the gaps and
// the repaired chains, and the adoption of the repair's joined chains as
// contours. Those are defined with the repair (Repair/EngineRepair.cpp,
// Repair/EngineAdoption.cpp); a program that calls them links the repair.
#pragma once

#include <cstdint>
#include <vector>

#include "Engine/EngineEngraving.h"
#include "Figures/AccessPPList.h"
#include "Geometry/Point.h"

namespace Halvorn::Mirel {

class MirelEngine final : public EngineEngraving {
public:
    // A new engine with the default settings and a fresh context (see
    // EngineState). An engine withFonts has its engraving text block.
    explicit MirelEngine(bool withFonts = false) : EngineEngraving(withFonts) {}

    // Chain nesting and the contour repair (with the repair, in
    // Repair/EngineRepair.cpp; a program that calls these links the repair).
    // For every chain of list the chains enclosing it (box, then first
    // point inside) are added to its nesting count and it takes the
    // innermost of them (the one enclosed most often, the lowest index on
    // ties) as parent, in list and in the per-chain values of workFigure and
    // spareFigure (for the chains they hold). Counts only grow: a second
    // call doubles them. list is left with another chain selected.
    void ComputeChainNesting(AccessPPList& list);
    // Moves the repaired figure so that its box corner 1 (xmin, ymin), 2
    // (xmin, ymax), 3 (xmax, ymax), 4 (xmax, ymin) or else its centre lies at
    // the origin, nests its chains again and lowers every nesting count by
    // one. 0. The repair is made when there is none.
    std::int32_t AlignRepairFigure(std::int32_t corner);
    // The repair's lines without a connection: their ends into gaps, the
    // lines marked. Their number.
    std::int32_t CollectRepairGaps(std::vector<Point<long, 3u>>& gaps);
    // Every chain of the repair written filtered into workFigure with the
    // repair's type, its negligible kinks removed; with toInputFigure all of
    // workFigure appended to inputFigure. 0, or -1 without a repaired chain.
    std::int32_t TakeRepairedChains(bool toInputFigure);

    // Adopting the repair's joined chains (EngineAdoption.cpp, with the
    // repair). Every live chain into workFigure and prepared, its state by
    // its nesting depth (type for even depths, its partner 0-1, 2-3 for odd
    // ones, 7 for another type) and turned to the orientation that state
    // asks for; circles described (kind 1), other chains tried as rounded
    // shapes (RecognizeTrapezoid); arcs simplified and the smallest arc
    // radii recorded. The chains go to inputFigure (toInput; all chains of
    // workFigure) or spareFigure (those added here); the shapes of
    // inputFigure are then checked and inputFigure prepared. 0; -1 without
    // a repair or joined chains.
    std::int32_t AdoptRepairedContours(std::int32_t type, bool toInput);
    // Repaired chain i alone, state s (0 outer, 1 hole), its marked arc runs
    // fitted (FitArcs) instead of the shape recognition. 0; -1 without a
    // repair or for an index outside its chains.
    std::int32_t AdoptRepairedChain(std::int32_t i, std::int32_t s, bool toInput);
};

} // namespace Halvorn::Mirel
