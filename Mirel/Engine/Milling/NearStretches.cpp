// Dividing a contour into stretches near another figure and stretches away
// from it, by probes laid across the contour at intervals of the tool
// diameter.
#include <algorithm>
#include <vector>

#include "Engine/Milling/EngineContouring.h"
#include "Figures/FigurePerpendiculars.h"

namespace Halvorn::Mirel {

namespace {

// Splits one chain of workingFigure2 into stretches near another figure and stretches away from
// it. MarkNearStretches lays probes across the chain, intersects them with the other figure's
// chains, and turns each change between crossed and uncrossed neighbours into a record. The
// records are sorted along the chain and inserted as marked points, after which one walk round the
// chain writes the near or away mark into var1 of its points. It returns the number of points
// inserted, 0 when there is nothing to divide and -1 when the marks can't be used.
constexpr std::int32_t nearBegins = -666113;
constexpr std::int32_t nearEnds = -666114;
constexpr std::int32_t awayMark = -666111;
constexpr std::int32_t nearMark = -1;
constexpr std::int32_t droppedChain = 6;

struct Probe {
    FigureLine line; // right end to left end across the contour
    FigurePoint at;  // where it stands on the contour
    std::int32_t position = 0;
    std::int32_t lineIndex = 0;
    // Negative means not crossed; the code below uses nothing but the sign.
    std::int32_t crossed = -1;
};

struct Record {
    FigurePoint at;
    std::int32_t position = 0;
    std::int32_t lineIndex = 0;
    std::int32_t marker = 0;
};

// Whether the probe's box meets the chain's box (edges included).
bool MeetsBox(const ChainBounds& b, const FigureLine& l)
{
    return std::max(l.start.x, l.end.x) >= b.xmin && std::min(l.start.x, l.end.x) <= b.xmax &&
           std::max(l.start.y, l.end.y) >= b.ymin && std::min(l.start.y, l.end.y) <= b.ymax;
}

Record RecordOf(const Probe& p, std::int32_t marker)
{
    return {p.at, p.position, p.lineIndex, marker};
}

// Starting with the smallest line index, as the walk round the chain meets
// them.
void Rotate(std::vector<Record>& r)
{
    if (r.size() < 2)
        return;
    if (r[1].lineIndex < r[0].lineIndex)
        std::rotate(r.begin(), r.begin() + 1, r.end());
    if (r.back().lineIndex < r.front().lineIndex)
        std::rotate(r.rbegin(), r.rbegin() + 1, r.rend());
}

} // namespace

std::int32_t EngineContouring::MarkNearStretches(std::int32_t chain, AccessPPList& other)
{
    if (!work_.workingFigure2 || chain < 0 || chain >= work_.workingFigure2->chainCount)
        return 0;
    AccessPPList& W = *work_.workingFigure2;
    const std::vector<FigurePoint>* points = W.ChainPoints(chain);
    if (!points || points->size() < 3 || W.chainType[static_cast<std::size_t>(chain)] == droppedChain)
        return 0;
    // The reach to each side of the contour, in whole units: an allowance of 100 gives 150, and an
    // offset correction of 1400 with a tool of 1000 adds 200.
    std::int32_t h = work_.finishAllowance + work_.finishAllowance / 2;
    if (work_.offsetCorrection > 0)
        h += (work_.offsetCorrection - work_.toolDiameter) / 2;
    // The lower limit also keeps the probe loop moving; a step of 0 would never reach the end of a
    // line.
    const std::int32_t e = std::max(work_.toolDiameter, 50);

    std::vector<Probe> probes;
    const auto n = static_cast<std::int32_t>(points->size());
    // Distance still to go to the next probe, carried over corners. With a step of 1000, a line of
    // 2500 gets probes at 1000 and 2000 and leaves 500; a following line of 300 gets none and
    // leaves 200.
    double t = e;
    for (std::int32_t i = 0; i < n; ++i) {
        FigureLine line = W.GetChainLine(i, chain);
        line.Length(true);
        const double L = line.Length();
        std::int32_t u = static_cast<std::int32_t>(t);
        t -= L;
        // A probe due right at a corner is moved 5 units into the line.
        if (u == 0) {
            if (L < 5.0)
                continue;
            u = 5;
        } else if (L < u) {
            continue;
        }
        std::int32_t p = u;
        for (; p < L; p = static_cast<std::int32_t>(p + static_cast<double>(e))) {
            Probe probe;
            probe.at = line.start;
            line.PointAtDistance(probe.at, p, false);
            const FigureLine left = PerpendicularSegment(line, probe.at, h);
            const FigureLine right = PerpendicularSegmentRight(line, probe.at, h);
            probe.line = FigureLine(right.end, left.end);
            probe.position = p;
            probe.lineIndex = i;
            probes.push_back(probe);
        }
        t = p - L;
    }
    if (probes.empty())
        return 0;

    for (std::int32_t k = 0; k < other.chainCount; ++k) {
        other.BuildSweepEvents(k);
        const ChainBounds& box = other.chainBounds[static_cast<std::size_t>(k)];
        std::vector<std::size_t> tested;
        AccessLineList lines;
        lines.Reset();
        for (std::size_t j = 0; j < probes.size(); ++j) {
            // A probe crossed by an earlier chain is not tested again, as a miss on this chain
            // would overwrite its mark.
            if (k > 0 && probes[j].crossed >= 0)
                continue;
            // The probes reach to both sides: the whole probe is tested.
            if (!MeetsBox(box, probes[j].line))
                continue;
            FigureLine l = probes[j].line;
            l.mark = -1;
            lines.AddLine(l);
            tested.push_back(j);
        }
        if (tested.empty() || lines.CloseChain(false) < 0)
            continue;
        lines.SelectChain(lines.top - 1);
        other.SelectChain(k);
        other.IntersectWithLines(lines, nullptr, false);
        // Line q was added for probe tested[q], so the marks go back by that index.
        for (std::size_t q = 0; q < tested.size(); ++q)
            probes[tested[q]].crossed = lines.GetLine(static_cast<std::int32_t>(q)).mark;
    }

    std::vector<Record> begins;
    std::vector<Record> ends;
    const std::size_t m = probes.size();
    for (std::size_t j = 0; j < m; ++j) {
        // The chain is a ring, so probe 0 is compared with the last one. If probes 2 to 4 of 6 are
        // crossed, the begin is placed at probe 3 and the end at probe 4.
        const Probe& previous = probes[(j + m - 1) % m];
        const Probe& probe = probes[j];
        if (previous.crossed < 0 && probe.crossed >= 0)
            begins.push_back(RecordOf(probes[(j + 1) % m], nearBegins));
        else if (previous.crossed >= 0 && probe.crossed < 0)
            ends.push_back(RecordOf(previous, nearEnds));
    }
    Rotate(begins);
    Rotate(ends);
    // Without a change there is nothing to divide, whether all probes are crossed or none; the
    // chain stays as it was.
    if (begins.empty() || ends.empty())
        return 0;
    std::vector<Record> all = begins;
    all.insert(all.end(), ends.begin(), ends.end());
    std::stable_sort(all.begin(), all.end(), [](const Record& a, const Record& b) {
        if (a.lineIndex != b.lineIndex)
            return a.lineIndex < b.lineIndex;
        if (a.position != b.position)
            return a.position < b.position;
        return a.marker == nearBegins && b.marker != nearBegins;
    });
    if (all.size() % 2 != 0)
        return -1;
    if (all.size() > 1 && all.back().lineIndex < all[all.size() - 2].lineIndex)
        std::rotate(all.rbegin(), all.rbegin() + 1, all.rend());

    for (auto r = all.rbegin(); r != all.rend(); ++r) {
        FigurePoint p;
        p.x = r->at.x;
        p.y = r->at.y;
        p.typ = 0;
        p.var2 = r->marker;
        p.aux1 = r->marker;
        p.aux3 = -r->lineIndex;
        W.InsertPoint(r->lineIndex + 1, p, chain);
    }
    const auto count = static_cast<std::int32_t>(W.ChainPoints(chain)->size());
    // The first record was inserted last, so nothing has shifted it from this index.
    const std::int32_t first = all.front().lineIndex + 1;
    if (first >= count - 1)
        return -1;
    bool near = true;
    for (std::int32_t s = 0; s < count; ++s) {
        // The walk starts on a marked point, which sets the state at once, and wraps round, so
        // points before it take the state of the last marker: with 8 points and first = 3 the
        // order is 3 to 7, then 0 to 2.
        const std::int32_t i = (first + s) % count;
        FigurePoint p = (*W.ChainPoints(chain))[static_cast<std::size_t>(i)];
        if (p.var2 == nearEnds)
            near = false;
        else if (p.var2 == nearBegins)
            near = true;
        p.var1 = near ? nearMark : awayMark;
        W.SetPoint(p, i, chain);
    }
    return static_cast<std::int32_t>(all.size());
}

} // namespace Halvorn::Mirel
