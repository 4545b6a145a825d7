// Adopting the contour repair's joined chains into the engine's figures:
// each chain oriented by its nesting depth, circles and rounded shapes
// described, arcs simplified and the smallest arc radii recorded.
#include <memory>
#include <utility>
#include <vector>

#include "Development/ContourDeveloper.h"
#include "Engine/Input/EngineInput.h"
#include "Engine/MirelEngine.h"
#include "Figures/EngineContext.h"
#include "Repair/ContourRepair.h"

namespace Halvorn::Mirel {

namespace {

// The state of the chains of odd depth.
std::int32_t Partner(std::int32_t state)
{
    // States pair up as 0 with 1 and 2 with 3, so applying this twice gives back the same state.
    // Anything else becomes 7, for which WantedOrientation returns -1 and the chain is not turned.
    switch (state) {
    case 0:
        return 1;
    case 1:
        return 0;
    case 2:
        return 3;
    case 3:
        return 2;
    default:
        return 7;
    }
}

// The orientation a state asks for: 0 counter-clockwise (outer), 1
// clockwise (hole), -1 none.
std::int32_t WantedOrientation(std::int32_t state)
{
    return state >= 0 && state <= 3 ? state % 2 : -1;
}

// Turns the current chain of figure round when its orientation t is not
// the one state asks for.
void Orient(AccessPointVector& figure, std::int32_t state, std::int32_t t)
{
    const std::int32_t wanted = WantedOrientation(state);
    if (wanted < 0 || wanted == t)
        return;
    // Reversing the point order makes a clockwise arc run counter-clockwise, so the arc directions
    // have to be flipped along with it or the arcs would bulge to the wrong side.
    figure.FlipArcDirections();
    figure.ReverseChain();
    figure.ReverseKnotRuns();
}

ChainShape CircleShape(const ChainBounds& box)
{
    ChainShape s;
    // The diameter is taken from the height alone, which presumes a square box, and halves are
    // rounded down. With xmin = 100, ymin = 50 and ymax = 151, d is 101 and the centre is (150,
    // 100).
    const std::int32_t d = box.ymax - box.ymin;
    s.index = 0;
    s.kind = 1;
    s.width = s.height = d;
    s.shiftX = s.referenceX = box.xmin + d / 2;
    s.shiftY = s.referenceY = box.ymin + d / 2;
    return s;
}

void SetShape(AccessPointVector& figure, std::int32_t k, const ChainShape& shape)
{
    // The shape is kept in two places, the current attributes and the chain's own entry, and both
    // must agree. An index outside the list updates only the current attributes.
    figure.currentAttributes.shape = shape;
    if (k >= 0 && static_cast<std::size_t>(k) < figure.attributes.size())
        figure.attributes[static_cast<std::size_t>(k)].shape = shape;
}

// Lowers the smallest arc radii of every chain of figure by the arcs found
// among the points of the same chain of nesting, when both hold as many
// chains; nothing is found while the arc analysis of context is off.
void LowerRadiiByFoundArcs(AccessPointVector& figure, AccessPPList& nesting, EngineContext& context)
{
    // The same index i addresses both lists below, so unequal counts would assign radii to the
    // wrong chains.
    if (figure.Count() != nesting.chainCount)
        return;
    for (std::int32_t i = 0; i < nesting.chainCount; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        if (slot >= figure.minRadiusA.size() || slot >= figure.minRadiusB.size() || nesting.SelectChain(i) < 0)
            continue;
        std::vector<CurveRecord> arcs;
        ContourDeveloper developer(context);
        if (developer.FindArcs(nesting, arcs) <= 0)
            continue;
        std::int32_t cw = -1;
        std::int32_t ccw = -1;
        for (const CurveRecord& arc : arcs) {
            // Keeps the smallest positive start radius for each direction, with -1 for none found.
            // Clockwise arcs of 40, 25 and 0 leave cw at 25.
            std::int32_t& r = arc.clockwise ? cw : ccw;
            if (arc.startRadius > 0 && (r < 0 || arc.startRadius < r))
                r = arc.startRadius;
        }
        // The type is the orientation t that AdoptRepairedContours stored before Orient ran; for a
        // clockwise chain the two directions change places.
        if (nesting.chainType[slot] == 1)
            std::swap(cw, ccw);
        // minRadiusB holds the clockwise radii, minRadiusA the others; a
        // chain without arc points holds none (-1) and takes the found one.
        const auto lower = [](std::int32_t found, std::int32_t& held) {
            if (found > 0 && (held <= 0 || found < held))
                held = found;
        };
        lower(cw, figure.minRadiusB[slot]);
        lower(ccw, figure.minRadiusA[slot]);
    }
}

} // namespace

// Passes each joined chain through the work figure, where it is finished, described and oriented,
// and then appends the result to the input or the spare figure. Returns -1 when there is no repair
// or it holds no chains, otherwise 0. At the end the work figure is loaded from the input figure
// in both cases.
std::int32_t MirelEngine::AdoptRepairedContours(std::int32_t type, bool toInput)
{
    if (!work_.repair || work_.repair->chains->lines.top <= 0)
        return -1;
    ContourRepair& r = *work_.repair;
    AccessLineList& joined = r.chains->lines;
    const std::int32_t partner = Partner(type);
    const std::int32_t before = work_.workFigure.Count();

    r.TrimRepeatedChains();
    auto nesting = std::make_unique<AccessPPList>();
    // This has to come before the loop, which reads the level and parent of every chain it emits.
    r.RepairFigure(nesting.get());
    r.DetectCircles();

    for (std::int32_t i = 0; i < joined.top; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        if (joined.type[slot] == RepairState::dropped)
            continue;
        r.EmitChain(work_.workFigure, i);
        work_.workFigure.RemoveNegligibleKinks(false);
        if (work_.workFigure.BuildCount() == 0)
            continue;
        const std::int32_t depth = joined.level[slot];
        const std::int32_t h = depth % 2 == 0 ? type : partner;
        const auto k = static_cast<std::size_t>(work_.workFigure.Count());
        // While the chain is being finished, states 0 and 1 are held as 2 and 3, and the real
        // state is written after orienting. For type 0 at depth 1, h is 1, the interim type 3 and
        // the final type 1.
        work_.workFigure.type[k] = h == 0 || h == 1 ? h + 2 : h;
        work_.workFigure.level[k] = depth;
        work_.workFigure.parent[k] = joined.parent[slot];
        work_.workFigure.currentAttributes.shape = ChainShape{};
        // Dropped and rejected chains leave no entry in the figure, so its chain numbers drift
        // away from those of the joined list. This number is the way back, used after the append.
        work_.workFigure.currentAttributes.sourceChain = i;
        std::int32_t t = -1;
        input_.FinishInputChain(&t);
        const std::int32_t c = work_.workFigure.Count() - 1;
        // The chain was being built in slot k. If the last finished chain lies below k, finishing
        // added nothing, and there is no chain to describe or orient.
        if (c < static_cast<std::int32_t>(k))
            continue;
        work_.workFigure.SelectChain(c);
        if (joined.type[slot] == RepairState::circle && slot < r.chainBoxes.size())
            SetShape(work_.workFigure, c, CircleShape(r.chainBoxes[slot]));
        else
            milling_.Contouring().RecognizeTrapezoid(work_.workFigure, t);
        work_.workFigure.SimplifyArcTransitions();
        work_.workFigure.SimplifyShortArcs();
        // Recorded before Orient, so the nesting holds the orientation the chain had when it was
        // emitted.
        if (i < nesting->chainCount)
            nesting->chainType[slot] = t;
        Orient(work_.workFigure, h, t);
        work_.workFigure.type[static_cast<std::size_t>(c)] = h;
    }
    work_.figureBuilder.Reset();
    work_.workFigure.ArcRadiusRanges();
    // Comes after the radius ranges, because it compares the found arcs with the radii the figure
    // already holds and only replaces larger or absent ones.
    LowerRadiiByFoundArcs(work_.workFigure, *nesting, work_.context);

    AccessPointVector& target = toInput ? work_.inputFigure : work_.spareFigure;
    const std::int32_t appendedFrom = target.Count();
    // For the input figure the copy starts at the first work chain; for the spare figure it starts
    // at the chains added by this call. With four chains there before, that is chain 4 onwards.
    target.AppendChains(work_.workFigure, toInput ? 0 : before, -1, false);

    // Chains the preparation left without points leave the nesting.
    bool emptied = false;
    for (std::int32_t k = appendedFrom; k < target.Count(); ++k) {
        const auto slot = static_cast<std::size_t>(k);
        const std::int32_t s = slot < target.attributes.size() ? target.attributes[slot].sourceChain : -1;
        if (target.pointCount[slot] == 0 && s >= 0 && s < joined.top) {
            joined.type[static_cast<std::size_t>(s)] = RepairState::dropped;
            emptied = true;
        }
    }
    if (emptied) {
        // The nesting is worked out again without the dropped chains, and the new levels and
        // parents are copied to the appended chains through their source numbers.
        r.RepairFigure(nesting.get());
        for (std::int32_t k = appendedFrom; k < target.Count(); ++k) {
            const auto slot = static_cast<std::size_t>(k);
            const std::int32_t s = slot < target.attributes.size() ? target.attributes[slot].sourceChain : -1;
            if (s >= 0 && s < joined.top) {
                target.level[slot] = joined.level[static_cast<std::size_t>(s)];
                target.parent[slot] = joined.parent[static_cast<std::size_t>(s)];
            }
        }
    }
    nesting.reset();

    work_.ResetResults();
    for (std::int32_t k = 0; k < work_.inputFigure.Count(); ++k) {
        if (static_cast<std::size_t>(k) >= work_.inputFigure.attributes.size() ||
            work_.inputFigure.attributes[static_cast<std::size_t>(k)].shape.kind == 0)
            continue;
        // The shape check receives only the figure, so the chain it is to examine must be made
        // current first.
        work_.inputFigure.SelectChain(k);
        milling_.Contouring().CheckRecognizedShape(work_.inputFigure);
    }
    work_.ResetResults();
    input_.LoadWorkFigure(&work_.inputFigure, -1);
    return 0;
}

// Adopts the single chain i in state s, with arcs fitted instead of circles or trapezoids
// recognised. Returns -1 for a missing repair or an index out of range, and 0 otherwise, even when
// the chain yields no points and nothing is appended.
std::int32_t MirelEngine::AdoptRepairedChain(std::int32_t i, std::int32_t s, bool toInput)
{
    // Set before the checks, so arc analysis stays on even when the call returns -1.
    work_.context.arcAnalysis = true;
    if (!work_.repair || i < 0 || i >= work_.repair->chains->lines.top)
        return -1;
    ContourRepair& r = *work_.repair;
    const std::int32_t before = work_.workFigure.Count();
    r.EmitChain(work_.workFigure, i);
    work_.workFigure.RemoveNegligibleKinks(false);
    if (work_.workFigure.BuildCount() == 0)
        return 0;
    const auto k = static_cast<std::size_t>(work_.workFigure.Count());
    work_.workFigure.type[k] = s == 0 ? 2 : (s == 1 ? 3 : s);
    work_.workFigure.currentAttributes.shape = ChainShape{};
    work_.workFigure.currentAttributes.sourceChain = i;
    std::int32_t d = -1;
    input_.FinishInputChain(&d);
    const std::int32_t c = work_.workFigure.Count() - 1;
    if (c < static_cast<std::int32_t>(k))
        return 0;
    work_.workFigure.SelectChain(c);
    milling_.Contouring().FitArcs(work_.workFigure);
    work_.workFigure.SimplifyArcTransitions();
    work_.workFigure.SimplifyShortArcs();
    const std::int32_t wanted = WantedOrientation(s);
    // States outside 0 to 3 ask for no orientation and leave the chain as it is. With s = 3 the
    // wanted value is 1, so a chain finished with d = 0 is turned round.
    if (wanted >= 0 && wanted != d) {
        work_.workFigure.FlipArcDirections();
        work_.workFigure.ReverseChain();
    }
    AccessPointVector& target = toInput ? work_.inputFigure : work_.spareFigure;
    target.AppendChains(work_.workFigure, toInput ? 0 : before, -1, false);
    work_.figureBuilder.Reset();
    return 0;
}

} // namespace Halvorn::Mirel
