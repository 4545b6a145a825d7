/*
 * Collects points into chains, closes each chain and brings it to the wanted orientation. Points
 * go into chains through AddPoint or AddPointXY; CloseChain then hands the closed chain to
 * OrientClosedChain, which may reverse it, while AcceptChain only checks it. Both work on a
 * linearised copy that Linearize puts at the end of linearChains, and linearOf_ remembers which
 * chain that copy belongs to. The state member must be set before a chain is closed, because it
 * selects the orientation to reach.
 */
#include "Engine/Work/FigureBuilder.h"

#include <cstdlib>

#include "Figures/EngineSpline.h"

namespace Halvorn::Mirel {

namespace {
// Chord tolerance of the builder's linearisations.
constexpr std::int32_t chordTolerance = 10;
// curveIndex of the arc centres whose sense follows a reversal of their chain.
constexpr std::int32_t followingArc = 93;
// Values of var1 that mark curve points in a chain; line points have 0 or less.
constexpr std::int32_t arcCentreKind = 3;
constexpr std::int32_t splineKind = 9;

bool OpenOrClosed(std::int32_t state)
{
    return state == ChainState::open || state == ChainState::closed;
}
} // namespace

FigureBuilder::FigureBuilder(EngineContext& context) : context(context), developer(context), developer2(context)
{
    // Both developers work on the same contour.
    developer2.Work().proximity = developer.Work().proximity;
}

void FigureBuilder::Reset()
{
    pendingCount = 0;
    developer.Reset();
    developer2.Reset();
    chains.Reset();
    linearChains.Reset();
    linearOf_ = -1;
    referencePoint = UnsetFigurePoint;
    linkLevels = false;
    developerOption = 0;
}

std::int32_t FigureBuilder::AddPoint(FigurePoint p, AccessPPList* list)
{
    AccessPPList& target = list ? *list : chains;
    // Because var1 is compared too, a curve point at the reference position is still entered when
    // the reference is a line point.
    if (p.x == referencePoint.x && p.y == referencePoint.y && p.var1 == referencePoint.var1)
        return 0;
    p.typ = target.BuildPointCount() == 0 ? PointKind::chainStart : PointKind::line;
    return target.AddPoint(p);
}

std::int32_t FigureBuilder::AddPointXY(std::int32_t x, std::int32_t y)
{
    // The unset reference point lies at the origin, which stays enterable.
    if (referencePoint.typ != UnsetFigurePoint.typ && x == referencePoint.x && y == referencePoint.y)
        return 0;
    FigurePoint p = FigurePointXY(x, y);
    if (chains.BuildPointCount() == 0) {
        p.typ = PointKind::chainStart;
        chains.AddPoint(p);
        firstPoint = p;
    } else if (std::abs(x - firstPoint.x) <= 2 && std::abs(y - firstPoint.y) <= 2) {
        CloseChain();
    } else {
        p.typ = PointKind::line;
        chains.AddPointMerged(p);
    }
    return 1;
}

std::int32_t FigureBuilder::Linearize(std::int32_t k)
{
    // A second linearisation of the same chain replaces the first instead of adding another. This
    // is possible only while that copy is the last one, which linearOf_ records.
    if (linearOf_ == k && linearChains.chainCount > 0)
        linearChains.DropLastChain();
    linearOf_ = -1;
    const std::int32_t before = linearChains.chainCount;
    developer.LinearizeChain(chains, linearChains, k, chordTolerance);
    // An unchanged count means that no chain was closed, so there is no copy to index and
    // linearOf_ stays -1.
    if (linearChains.chainCount == before)
        return -1;
    linearOf_ = k;
    return linearChains.chainCount - 1;
}

void FigureBuilder::DropLastChain()
{
    // The copy goes too only if it belongs to the chain being dropped; the copy of an earlier
    // chain stays.
    if (linearOf_ == chains.chainCount - 1 && linearChains.chainCount > 0)
        linearChains.DropLastChain();
    linearOf_ = -1;
    chains.DropLastChain();
}

void FigureBuilder::Finish(std::int32_t k, std::int32_t l)
{
    chains.chainBounds[static_cast<std::size_t>(k)] = linearChains.chainBounds[static_cast<std::size_t>(l)];
    referencePoint = UnsetFigurePoint;
    firstPoint = UnsetFigurePoint;
    pendingCount = 0;
}

std::int32_t FigureBuilder::CloseChain()
{
    // The type is written before closing, while the chain still has index chainCount; once closed
    // it is chainCount - 1.
    if (state == ChainState::open || state == ChainState::closed)
        chains.chainType[static_cast<std::size_t>(chains.chainCount)] = state;
    if (chains.CloseChain(state == ChainState::open) < 0)
        return CloseResult::tooShort;
    return OrientClosedChain(chains.chainCount - 1);
}

// Measures the linearised copy, reverses the source chain when the sense differs, and linearises
// again. For example, state 2 becomes 0; a chain measured as 1 is reversed, then measures 0, skips
// the retry loop and returns 93. The converted value stays in state after the call.
std::int32_t FigureBuilder::OrientClosedChain(std::int32_t k)
{
    reversed = false;
    if (state == ChainState::outer)
        state = ChainType::counterClockwise;
    else if (state == ChainState::hole)
        state = ChainType::clockwise;
    const auto slot = static_cast<std::size_t>(k);
    if (OpenOrClosed(state))
        chains.chainType[slot] = state;

    std::int32_t l = Linearize(k);
    if (l < 0 || linearChains.pointCount[static_cast<std::size_t>(l)] < 3) {
        // The short copy is removed and linearOf_ cleared, so that a later Linearize does not take
        // some other chain's copy for this one.
        if (l >= 0) {
            linearChains.DropLastChain();
            linearOf_ = -1;
        }
        // Nothing of it can be milled: later steps skip it.
        chains.chainType[slot] = ChainType::dropped;
        return CloseResult::tooShort;
    }
    if (OpenOrClosed(state)) {
        linearChains.chainType[static_cast<std::size_t>(l)] = state;
        return 0;
    }

    std::int32_t result = 0;
    std::int32_t orientation = ChainOrientation(linearChains, l);
    if (orientation != state) {
        ReverseChain(chains, k, true);
        // The old copy still runs the old way, so the chain must be linearised again before it is
        // measured.
        l = Linearize(k);
        orientation = ChainOrientation(linearChains, l);
        result = CloseResult::reversed;
    }
    chains.chainType[slot] = state;
    linearChains.inputState = state;
    l = Linearize(k);
    // The line points alone may give no sense, for instance when fewer than three remain beside
    // the curve points. The linearised copy is then classified instead.
    if (orientation != ChainType::counterClockwise && orientation != ChainType::clockwise) {
        linearChains.ClassifyChain(l, ChainType::unset);
        orientation = linearChains.chainType[static_cast<std::size_t>(l)];
    }
    // At most three more reversals. Only the first turns every arc centre; the later ones turn
    // just the centres marked 93, so the attempts differ in their arc senses as well as in
    // direction.
    for (std::int32_t attempt = 0; orientation != state && attempt < 3; ++attempt) {
        ReverseChain(chains, k, attempt == 0);
        reversed = !reversed;
        chains.chainType[slot] = state;
        l = Linearize(k);
        linearChains.ClassifyChain(l, state);
        orientation = linearChains.chainType[static_cast<std::size_t>(l)];
    }
    if (orientation != state) {
        // Finish also runs on failure, so the box is copied and the entry points are unset before
        // the next chain.
        Finish(k, l);
        return -1;
    }
    chains.chainType[slot] = orientation;
    linearChains.chainType[static_cast<std::size_t>(l)] = orientation;
    Finish(k, l);
    return result;
}

std::int32_t FigureBuilder::AcceptChain()
{
    if (chains.CloseChain(false) < 0)
        return -1;
    return AcceptClosedChain(chains.chainCount - 1);
}

// Never reverses. The type found is compared with state as it stands, without the conversion of 2
// and 3 made in OrientClosedChain. After a mismatch the copy stays in linearChains, and linearOf_
// lets a later Linearize or DropLastChain remove it.
std::int32_t FigureBuilder::AcceptClosedChain(std::int32_t k)
{
    reversed = false;
    linearChains.inputState = state;
    const std::int32_t l = Linearize(k);
    if (l < 0)
        return -1;
    linearChains.ClassifyChain(l, ChainType::unset);
    const std::int32_t type = linearChains.chainType[static_cast<std::size_t>(l)];
    if (type != state)
        return -1;
    chains.chainType[static_cast<std::size_t>(k)] = type;
    Finish(k, l);
    return type;
}

std::int32_t FigureBuilder::ChainOrientation(AccessPPList& list, std::int32_t i)
{
    const std::vector<FigurePoint>* points = i >= 0 && i < list.chainCount ? list.ChainPoints(i) : nullptr;
    if (!points)
        return -1;
    // The points are copied into a temporary list, so closing and classifying leave the given list
    // unchanged. Curve points are left out because an arc centre does not lie on the contour and
    // would distort the sense.
    AccessPPList plain;
    for (FigurePoint p : *points)
        if (p.var1 <= 0) {
            p.typ = PointKind::line;
            plain.AddPoint(p);
        }
    if (plain.CloseChain(false) < 0)
        return ChainType::dropped;
    plain.ClassifyChain(0, ChainType::unset);
    return plain.chainType[0];
}

std::int32_t FigureBuilder::ReverseChain(AccessPPList& list, std::int32_t i, bool flipAll)
{
    if (list.SelectChain(i) < 0)
        return 0;
    const std::int32_t n = list.currentPointCount;
    if (n < 2)
        return n;
    list.ReverseChain(i);
    list.ClassifyChain(i, ChainType::unset);
    // The point reads below name no chain and use the current one, so chain i is selected again
    // after classifying.
    list.SelectChain(i);
    for (std::int32_t k = 0; k < n; ++k) {
        FigurePoint p = list.GetPoint(k);
        // Running an arc backwards swaps its sense, so turn changes sign; without flipAll,
        // unmarked centres keep theirs.
        if (p.var1 == arcCentreKind && (flipAll || p.aux1 == followingArc)) {
            p.turn = -p.turn;
            list.SetPoint(p, k, i);
        } else if (p.var1 == splineKind) {
            if (EngineSpline* spline = EngineSplines().GetSpline(p.aux1))
                spline->reversed = spline->reversed ? 0 : 1;
        }
    }
    // Points line, line, centre come out of the reversal as centre, line, line; the rotation
    // brings the last line point to the front.
    if (list.GetPoint(0).var1 != 0 && list.GetPoint(n - 1).var1 == 0) {
        list.RotateChain(n - 1);
        if (n == 2) {
            FigurePoint last = list.GetPoint(1);
            last.typ = PointKind::line;
            list.SetPoint(last, 1, i);
        }
    }
    return n;
}

std::int32_t FigureBuilder::FindPoint(std::int32_t x, std::int32_t y)
{
    foundPoint = chains.FindPointNear(FigurePointXY(x, y), 3);
    // currentChain is read straight after the search, which leaves it on the chain of the point
    // found.
    foundChain = foundPoint >= 0 ? chains.currentChain : -1;
    return foundPoint;
}

void FigureBuilder::MovePoint(std::int32_t x, std::int32_t y)
{
    if (foundPoint < 0)
        return;
    // The whole point is read and written back, so everything but x and y is kept.
    FigurePoint p = chains.GetChainPoint(foundPoint, foundChain);
    p.x = x;
    p.y = y;
    chains.SetPoint(p, foundPoint, foundChain);
}

} // namespace Halvorn::Mirel
