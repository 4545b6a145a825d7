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
    // and developers empty.
    FigureBuilder();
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

    FigurePoint referencePoint;
    std::int32_t pendingCount = 0;
    AccessMillPointList* toolPaths = nullptr;
    AccessPPList* resultList = nullptr;
    AccessPPList* resultList2 = nullptr;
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
