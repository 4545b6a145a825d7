// The milling engine's figure builder: it takes the prepared points of one
// input chain after another into its chain list, closes each chain, checks
// the orientation of its linearisation against the wanted state (outer
// contour, hole, open or closed path) and reverses a chain that runs the
// wrong way. It owns the two contour developers of the engine; the first
// linearises the chains.
#pragma once

#include <cstdint>

#include "Development/ContourDeveloper.h"
#include "Figures/AccessMillPointList.h"
#include "Figures/AccessPPList.h"
#include "Figures/EngineContext.h"
#include "Figures/FigurePoint.h"

namespace Halvorn::Mirel {

// Wanted states of a chain before it is closed.
namespace ChainState {
inline constexpr std::int32_t outer = 2;
inline constexpr std::int32_t hole = 3;
inline constexpr std::int32_t open = 4;
inline constexpr std::int32_t closed = 5;
} // namespace ChainState

// Results of closing a chain.
namespace CloseResult {
inline constexpr std::int32_t reversed = 93;   // closed after reversing
inline constexpr std::int32_t tooShort = -555; // linearised to fewer than 3 points
} // namespace CloseResult

class FigureBuilder {
public:
    // Points unset, the found point and the pending insertion -1, both lists
    // and developers empty. The builder and its developers read and change
    // context (not owned, outliving the builder): its engine's, or for a
    // builder of its own the calling thread's current one.
    explicit FigureBuilder(EngineContext& context = CurrentEngineContext());
    FigureBuilder(const FigureBuilder&) = delete;
    FigureBuilder& operator=(const FigureBuilder&) = delete;

    // Between two computations: both developers reset, both lists emptied,
    // pendingCount and developerOption 0, referencePoint unset, linkLevels
    // false.
    void Reset();

    // Appends p to the chain under construction of list (none: chains),
    // typ 128 for the first point, else 0; the new point count. A point
    // with the x, y and var1 of referencePoint is skipped: 0.
    std::int32_t AddPoint(FigurePoint p, AccessPPList* list = nullptr);
    // A point entered by position: skipped (0) at referencePoint's x and y;
    // the first of a chain typ 128 (remembered as firstPoint); one within 2
    // units of firstPoint in x and y closes the chain; others are merged in
    // with typ 0. Otherwise 1.
    std::int32_t AddPointXY(std::int32_t x, std::int32_t y);

    // Closes the chain under construction of chains and orients it (see
    // OrientClosedChain).
    std::int32_t CloseChain();
    // Linearises closed chain k of chains into linearChains and makes its
    // orientation that of state (2 and 3 are taken as 0 and 1): 0; 93 when
    // it had to be reversed; -555 when the linearisation has fewer than 3
    // points (the chain is then marked dropped); -1 when no reversal gives
    // the wanted orientation. Open (4) and closed (5) chains only take the
    // state as their type and are never reversed.
    std::int32_t OrientClosedChain(std::int32_t k);
    // Closes the chain under construction of chains, known to run the right
    // way (see AcceptClosedChain).
    std::int32_t AcceptChain();
    // Linearises closed chain k of chains and classifies it: its type when
    // that equals state, else -1 (also when nothing was linearised).
    std::int32_t AcceptClosedChain(std::int32_t k);

    // The orientation type of the line points (var1 0 or below) of chain i
    // of list: 0 counter-clockwise, 1 clockwise, 6 fewer than 3 points; -1
    // for a bad index.
    static std::int32_t ChainOrientation(AccessPPList& list, std::int32_t i);
    // Reverses chain i of list (first point typ 128, last 64) and
    // classifies it; the arc senses of the centres marked 93 (of every
    // centre with flipAll) are turned and the direction of every spline
    // toggled. A reversed chain that would begin with a curve point and
    // end with a line point begins with that line point. Chain i stays
    // current; the point count (a chain below 2 points is left alone).
    std::int32_t ReverseChain(AccessPPList& list, std::int32_t i, bool flipAll);

    // Drops the last chain of chains with its linearisation.
    void DropLastChain();

    // The first point of chains within 3 units of (x, y), also kept in
    // foundPoint and foundChain; -1 when none.
    std::int32_t FindPoint(std::int32_t x, std::int32_t y);
    // Moves the point found last to (x, y); nothing without one.
    void MovePoint(std::int32_t x, std::int32_t y);

    // Development of the accepted chains (FigureDevelopment.cpp).
    // The first developer, reset (keeping its slant and width factor) and
    // given the settings, builds the outer contour of chains into
    // resultList; resultList2 none. 1.
    std::int32_t BuildOutline();
    // The turn of every point of developer's levels that lies between two
    // pieces of one circle (the same arc record, or arcs whose centres are
    // at most 5 units and radii at most 3 units apart; across a single
    // line piece with looser limits for the far side) becomes 0. 0.
    std::int32_t JoinArcRecords(ContourDeveloper& d);
    // LevelChainLength of the first developer.
    std::int32_t FirstLevelChainLength(std::int32_t chain);
    // With an insertion pending (insertAfter, insertChain) inserts the
    // point (x, y, kind) after it, the chain's end mark on the new last
    // point, and linearises every chain again with tolerance 10: the number
    // of chains linearised. Without one only pendingCount becomes 0: 0.
    std::int32_t InsertBezierPoint(std::int32_t x, std::int32_t y, std::int32_t kind);

    // Develops chains with the first developer (unless the context's arcFlags has
    // bit 2): best development (retried without allowance), contour tree
    // while linkLevels, passes into toolPaths, resultList; then, with an
    // allowance and without the context's arcFlags bit 1, the finishing contour of
    // the second developer into resultList2 ("Schlicht"). value switches
    // pass distances by step-over. 0; -1 when only the development
    // without allowance succeeded; -3 when none did.
    std::int32_t Develop(bool linkFlag, std::int32_t value, std::int32_t bestOption);
    // The contours without passes: resultList (each chain naming its input
    // chain and starting at its point nearest its source's first point)
    // and, with an allowance, resultList2. 0, -1 or -3 as Develop.
    std::int32_t DevelopOutline();
    // The largest finishing allowance (from allowance, or 200 when it is 9
    // or less, halved up to three times) whose finishing contour keeps the
    // outer and hole counts of the clearing; -1 when none did and a try
    // did not develop, 0 when none did; -3 without chains or development.
    // allowance is restored.
    std::int32_t DevelopWithAllowance(bool linkFlag, std::int32_t value);
    // The second developer develops the first's level 0 with the cutter
    // into toolPaths; its development result (-1 without a level 0).
    std::int32_t DevelopSecond(std::int32_t diameter);
    // The second developer tries the cutter on the first's level 0:
    // resultList2 its contour, outer chains shrunk by the cutter beyond
    // 10 units of tolerance kept, the others dropped. 3 every contour
    // survives, 1 some outer one does, 0 none (or no development).
    std::int32_t TryDiameter(std::int32_t diameter, std::int32_t cutAllowance);

    FigurePoint referencePoint;
    std::int32_t pendingCount = 0;
    AccessMillPointList* toolPaths = nullptr;
    AccessPPList* resultList = nullptr;
    AccessPPList* resultList2 = nullptr;
    // The engine state of the developments; before the developers, which
    // are given it.
    EngineContext& context;
    ContourDeveloper developer;
    ContourDeveloper developer2;
    FigurePoint firstPoint;
    std::int32_t foundPoint = -1;
    std::int32_t foundChain = -1;
    std::int32_t insertAfter = -1;
    std::int32_t insertChain = -1;
    std::int32_t toolDiameter = 0;
    std::int32_t developerOption = 0;
    std::int32_t allowance = 0;
    std::int32_t developerFlags = 0;
    double stepOver = 0.0;
    std::int32_t state = 0;
    bool reversed = false;
    bool linkLevels = false;
    AccessPPList chains;
    AccessPPList linearChains;

private:
    // The first developer reset (the second too with resetSecond), both
    // given developerFlags, the first toolDiameter, the switch for pass
    // distances by step-over, firstAllowance and the outer contour of
    // chains; resultList2 none.
    void LoadOutline(bool resetSecond, std::int32_t firstAllowance, bool passDistance);
    // The first developer reset, given the settings (its allowance
    // firstAllowance) and loaded with the outer contour of chains.
    void PrepareClearing(std::int32_t value, std::int32_t firstAllowance);
    // DevelopBest; a failure with an allowance is tried again without:
    // 0 (also a failure with a negative allowance), -1 (only without
    // allowance) or -3.
    std::int32_t DevelopBestWithRetry(ContourDeveloper& d, std::int32_t option);
    // Linearises chain k of chains as the last chain of linearChains,
    // replacing a linearisation of k made before; its index, or -1 when
    // nothing was closed.
    std::int32_t Linearize(std::int32_t k);
    // The box of linear chain l into chain k; points unset, pendingCount 0.
    void Finish(std::int32_t k, std::int32_t l);

    // The chain of chains whose linearisation is the last of linearChains.
    std::int32_t linearOf_ = -1;
};

} // namespace Halvorn::Mirel
