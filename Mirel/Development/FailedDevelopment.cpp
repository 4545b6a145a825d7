// Whether the development of an offset level failed: probes across the
// level's unlinked lines that hit its own chains mark them, and a chain that
// keeps a run of more than two marked points counts as failed. Also the
// redevelopment state the best-development search varies.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "Development/DeveloperBest.h"
#include "Figures/EngineLog.h"
#include "Figures/FigureAngles.h"
#include "Figures/FigureIntersections.h"
#include "Figures/IntegerGeometry.h"

namespace Halvorn::Mirel {

namespace {
// Stored in var1 of a chain point; Marked compares against it, and runs of such points decide
// whether the level failed.
constexpr std::int32_t probeMark = -3;

// Reads the currently selected chain, so the caller must select one first. An index outside that
// chain counts as unmarked.
bool Marked(const AccessPPList& list, std::int32_t i)
{
    return i >= 0 && i < list.currentPointCount && list.GetPoint(i).var1 == probeMark;
}

// Closes the chain under construction of lines with origin chain `origin`.
void CloseWithOrigin(AccessLineList& lines, std::int32_t origin)
{
    // The chain still being built has index top, so its origin is written before the chain is
    // closed. A slot beyond chainRef1 is left without an origin.
    const auto slot = static_cast<std::size_t>(lines.top);
    if (slot < lines.chainRef1.size())
        lines.chainRef1[slot] = origin;
    lines.CloseChain(false);
}
} // namespace

// Turns the three bits of state into three engine flags and leaves the other flags alone. State 5
// (binary 101) sets 0x01 and 0x08 and clears 0x02.
void DeveloperBest::SetRedevelopmentState(std::uint32_t state)
{
    EngineLog("DevState:" + std::to_string(state));
    // A state above 7 is logged but changes no flag.
    if (state > 7)
        return;
    EngineLog("-------------------Redevel: State:" + std::to_string(state));
    const auto apply = [this](bool on, std::int32_t flag) {
        work_.engineFlags = on ? (work_.engineFlags | flag) : (work_.engineFlags & ~flag);
    };
    apply((state & 1u) != 0, 0x01);
    apply((state & 2u) != 0, 0x02);
    // The third bit maps to 0x08, not 0x04, so state cannot be copied into the flags as it is.
    apply((state & 4u) != 0, 0x08);
}

// Builds probes for each chain of the level, intersects them with the chain itself and its
// partner, regroups the resulting connection lines in lineListC, and finally judges the marks left
// on the points. Only a run of more than two marked points gives true; a bad index or an empty
// selected chain gives false.
bool DeveloperBest::CheckFailedDevelopment(std::int32_t levelIndex)
{
    if (levelIndex < 0 || levelIndex >= static_cast<std::int32_t>(work_.levels.size()))
        return false;
    AccessPPList& L = *work_.levels[static_cast<std::size_t>(levelIndex)];
    if (L.currentPointCount == 0)
        return false;
    work_.lineListD->Reset();

    std::int32_t total = 0;
    for (std::int32_t i = 0; i < L.chainCount; ++i) {
        chains_.BuildGapProbes(L, i);
        // Both lists are closed in step with the same origin, so chain j of lineListB and chain j
        // of lineListD belong together. The loop below selects them by one common index.
        CloseWithOrigin(*work_.lineListB, i);
        CloseWithOrigin(*work_.lineListD, i);
        total += L.currentPointCount;
    }

    const auto probeWith = [&](std::int32_t c) {
        if (c < 0 || c >= L.chainCount || L.SelectChain(c) < 0)
            return 0;
        return ProbeSelectedChain(L);
    };
    // A chain that is not counterclockwise has one relative, named by its own entry. A
    // counterclockwise chain may have several, found by searching for entries that name it: if
    // chains 1 and 2 both hold 0, probing for chain 0 visits both.
    const auto probeRelated = [&](std::int32_t d, const std::vector<std::int32_t>& related) {
        std::int32_t hits = 0;
        if (L.chainType[static_cast<std::size_t>(d)] != ChainType::counterClockwise) {
            hits += probeWith(related[static_cast<std::size_t>(d)]);
        } else {
            for (std::int32_t k = 0; k < L.chainCount; ++k)
                if (related[static_cast<std::size_t>(k)] == d)
                    hits += probeWith(k);
        }
        return hits;
    };
    for (std::int32_t j = 0; j < work_.lineListB->top; ++j) {
        work_.lineListB->SelectChain(j);
        work_.lineListD->SelectChain(j);
        const std::int32_t d = work_.lineListB->chainRef1[static_cast<std::size_t>(j)];
        if (d < 0 || d >= L.chainCount)
            continue;
        std::int32_t hits = probeWith(d);
        // The paired chain has precedence; the linked chain is probed only when there is no pair.
        if (L.pairedChain[static_cast<std::size_t>(d)] >= 0)
            hits += probeRelated(d, L.pairedChain);
        else if (L.linkedChain[static_cast<std::size_t>(d)] >= 0)
            hits += probeRelated(d, L.linkedChain);
        // ProbeSelectedChain adds connection lines only after counting a hit, so with no hits the
        // open chain of lineListC has gained nothing that needs closing.
        if (hits > 0)
            CloseWithOrigin(*work_.lineListC, d);
    }
    work_.lineListC->CloseChain(false);

    // The connection lines, a chain for every run of neighbouring probed lines.
    auto regrouped = std::make_unique<AccessLineList>();
    for (std::int32_t c = 0; c < work_.lineListC->top; ++c) {
        const std::int32_t origin = work_.lineListC->chainRef1[static_cast<std::size_t>(c)];
        const std::vector<FigureLine>* lines = work_.lineListC->ChainLines(c);
        if (!lines || lines->empty())
            continue;
        std::int32_t before = -1;
        for (FigureLine line : *lines) {
            // A gap in the start index begins a new chain: start indices 4, 5, 8 give one chain
            // with 4 and 5 and another with 8. The test on before keeps the first line from
            // closing an empty chain.
            if (before >= 0 && line.start.var2 > before + 1)
                CloseWithOrigin(*regrouped, origin);
            before = line.start.var2;
            regrouped->AddLineWithRef(line, UnsetFigurePoint);
        }
        CloseWithOrigin(*regrouped, origin);
    }
    work_.lineListC = std::move(regrouped);

    std::int32_t room = 0;
    for (std::int32_t c = 0; c < work_.lineListB->top; ++c)
        if (const std::vector<FigureLine>* lines = work_.lineListB->ChainLines(c))
            room += static_cast<std::int32_t>(
                std::count_if(lines->begin(), lines->end(), [](const FigureLine& l) { return l.length == -1; }));
    EngineLog(std::to_string(room) + " hätten Platz gehabt");
    if (total != 0)
        EngineLog("Fehlentwicklung in Prozent: " + std::to_string(room * 100 / total));

    // With at most two such probes the level passes without its marks being examined.
    if (room <= 2 || L.chainCount < 1)
        return false;
    std::int32_t longest = 0;
    for (std::int32_t c = 0; c < L.chainCount; ++c) {
        std::int32_t r = LongestMarkedRun(L, c);
        // A run of exactly two is undecided, and CheckMarkedPair may raise it to 3, which is
        // enough to fail the level.
        if (r == 2)
            r = CheckMarkedPair(L, c);
        longest = std::max(longest, r);
    }
    return longest > 2;
}

// Intersects the probes selected in lineListD with the selected chain of L and returns how many
// hit. Near hits are written back to lineListB and suitable ones give connection lines in
// lineListC, so the caller must have selected the same chain index in both probe lists.
std::int32_t DeveloperBest::ProbeSelectedChain(AccessPPList& L)
{
    const std::int32_t T = L.currentChain;
    // All points are marked anew before the intersection, so a chain probed several times carries
    // only the marks of its last probing.
    for (std::int32_t i = 0; i < L.currentPointCount; ++i)
        L.SetPointVar1(i, probeMark, T);
    L.IntersectWithLines(*work_.lineListD, nullptr, false);

    FigureLine E(FigurePointXY(0, 0), FigurePointXY(0, 0));
    E.length = -1;
    std::int32_t hits = 0;
    const std::int32_t probes = work_.lineListD->SelectedLineCount();
    const std::int32_t shortChain = work_.lineListB->CurrentIndex();
    for (std::int32_t i = 0; i < probes; ++i) {
        const FigureLine A = work_.lineListD->GetLine(i);
        if (A.mark < 0)
            continue;
        ++hits;
        // A mark of zero or more is the index of the chain line that the probe hit.
        const FigureLine S = L.GetLine(A.mark);
        // Measures how far the hit is from a right angle, in hundredths of a degree. Directions of
        // 100 and 30 degrees differ by 7000, a deviation of 2000; the limit of 3000 admits angles
        // from 60 to 120 degrees.
        const std::int32_t deviation = std::abs(AbsAngleDiffCentideg(A.AngleCentideg(), S.AngleCentideg()) - 9000);
        if (A.length <= 2 * work_.levelOffset) {
            FigureLine near = work_.lineListB->GetLine(i);
            near.end.var2 = A.mark;
            near.end.var3 = T;
            near.length = E.length;
            work_.lineListB->SetLine(near, i, shortChain);
            // On the first level the probe must be longer than one offset, later longer than one
            // and a half. With an offset of 100 that leaves lengths 101 to 200, then 151 to 200.
            // Doubling both sides keeps the comparison in integers.
            const bool beyondBand =
                work_.levelCount <= 1 ? A.length > work_.levelOffset : 2 * A.length > 3 * work_.levelOffset;
            if (deviation <= 3000 && beyondBand) {
                FigurePoint X = A.start;
                LineIntersection(A, S, X);
                E = FigureLine(A.start, X);
                FigureLine connection = E;
                work_.lineListC->AddLineWithRef(connection, UnsetFigurePoint);
            }
        } else if (deviation <= 3000) {
            FigureLine connection = E;
            work_.lineListC->AddLineWithRef(connection, UnsetFigurePoint);
        }
    }
    return hits;
}

// Counts the longest run of neighbouring marked points, treating the chain as a ring. A chain that
// cannot be selected or has no points gives 0.
std::int32_t DeveloperBest::LongestMarkedRun(AccessPPList& L, std::int32_t c)
{
    if (L.SelectChain(c) < 0)
        return 0;
    const std::int32_t a = L.currentPointCount - 1;
    if (a < 0)
        return 0;
    std::int32_t n = a;
    std::int32_t count = 0;
    if (a > 0 && Marked(L, 0) && Marked(L, a)) {
        // The run through the end of the chain joins the run at its start.
        for (std::int32_t i = a; i > 0 && Marked(L, i); --i)
            ++count;
        // The tail is already in count, so the forward pass stops before it. With six points and
        // marks on 0, 4 and 5, the tail gives 2, n becomes 3, and point 0 raises the run to 3.
        if (count < a)
            n = a - count;
    }
    std::int32_t best = 0;
    for (std::int32_t i = 0; i <= n; ++i) {
        if (Marked(L, i)) {
            ++count;
        } else {
            best = std::max(best, count);
            count = 0;
        }
    }
    return std::max(best, count);
}

// Called for a chain whose longest run is two. It returns 3 when a probe of lineListB, from
// whichever chain, crosses the line between the two points in the probe's second half; otherwise
// it returns 2.
std::int32_t DeveloperBest::CheckMarkedPair(AccessPPList& L, std::int32_t c)
{
    if (L.SelectChain(c) < 0)
        return 2;
    const std::int32_t n = L.currentPointCount;
    // A pair split across the end of the chain is not examined and stays at 2.
    if (Marked(L, 0) && Marked(L, n - 1))
        return 2;
    std::int32_t run = 0;
    FigurePoint first;
    for (std::int32_t i = 0; i < n; ++i) {
        if (!Marked(L, i)) {
            run = 0;
            continue;
        }
        ++run;
        if (run == 1) {
            first = L.GetPoint(i);
            continue;
        }
        if (run != 2)
            continue;
        const FigureLine pair(first, L.GetPoint(i));
        for (std::int32_t k = 0; k < work_.lineListB->top; ++k) {
            const std::vector<FigureLine>* probes = work_.lineListB->ChainLines(k);
            if (!probes)
                continue;
            // Crossing the whole probe but not its half from start to midpoint places the crossing
            // beyond the midpoint.
            for (const FigureLine& probe : *probes)
                if (SegmentsCross(pair, probe) && !SegmentsCross(pair, FigureLine(probe.start, LineMidpoint(probe))))
                    return 3;
        }
    }
    return 2;
}

} // namespace Halvorn::Mirel
