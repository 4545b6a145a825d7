// Contour development into passes. With a coarse stepover a corner line is
// built at every sharp corner of the inner levels, from the corner along
// its bisector towards the contour of the level before and cut where it
// meets it; long chains of corner lines become passes of their own, the others
// are milled as excursions from their corner points.
#include <algorithm>
#include <cmath>

#include "Development/ChainEntries.h"
#include "Development/ContourDeveloper.h"
#include "Development/CornerLineSort.h"
#include "Figures/EngineContext.h"
#include "Figures/FigureDistances.h"
#include "Figures/IntegerGeometry.h"

namespace Halvorn::Mirel {

namespace {

constexpr std::int32_t sharpTurn = 8000;
constexpr std::int32_t longChainLines = 3;
constexpr std::int32_t longChainsAsPasses = 0x80;
constexpr double degree = 3.14159265358979323846 / 180.0;

struct CornerLink {
    std::int32_t level;
    std::int32_t chain;
    std::int32_t point;
};

// The box around every chain of levels 1 to the last.
ChainBounds LevelsBox(const std::vector<std::unique_ptr<AccessPPList>>& levels)
{
    ChainBounds box;
    box.Clear();
    for (std::size_t L = 1; L < levels.size(); ++L)
        for (std::int32_t c = 0; c < levels[L]->chainCount; ++c) {
            const ChainBounds b = At(levels[L]->chainBounds, c);
            box.Add(FigurePointXY(b.xmin, b.ymin));
            box.Add(FigurePointXY(b.xmax, b.ymax));
        }
    return box;
}

// Whether the chain turns left at p, coming from previous and going on to
// next.
bool TurnsLeft(const FigurePoint& previous, const FigurePoint& p, const FigurePoint& next)
{
    const std::int64_t ax = static_cast<std::int64_t>(p.x) - previous.x;
    const std::int64_t ay = static_cast<std::int64_t>(p.y) - previous.y;
    const std::int64_t bx = static_cast<std::int64_t>(next.x) - p.x;
    const std::int64_t by = static_cast<std::int64_t>(next.y) - p.y;
    return static_cast<double>(ax) * static_cast<double>(by) > static_cast<double>(ay) * static_cast<double>(bx);
}

// Cuts corner line c at its crossing with line e of the contour: its end
// moves to the crossing, or onto the crossed line's nearer end when that
// lies within 1/30 of the crossing distance.
void CutAtCrossing(FigureLine& c, const FigureLine& e)
{
    c.end.x = c.ref.x;
    c.end.y = c.ref.y;
    const std::int32_t a = PointDistance(c.end, e.start);
    const std::int32_t b = PointDistance(c.end, e.end);
    const std::int32_t m = c.length / 30;
    if (a < b) {
        if (a < m) {
            c.end.x = e.start.x;
            c.end.y = e.start.y;
        }
    } else if (b < m) {
        c.end.x = e.end.x;
        c.end.y = e.end.y;
    }
}

} // namespace

bool DeveloperPasses::IsSharpTurn(std::int32_t turn)
{
    return static_cast<std::uint32_t>(turn + (sharpTurn - 1)) > static_cast<std::uint32_t>(2 * (sharpTurn - 1));
}

FigureLine DeveloperPasses::CornerLineAt(const FigurePoint& previous, const FigurePoint& p, const FigurePoint& next,
                                         const ChainBounds& box) const
{
    FigureLine b1;
    FigureLine b2;
    FigureLine::CornerBisectors(FigureLine(previous, p), FigureLine(p, next), b1, b2);
    // The level before lies to the right of a level's chains, where the tool
    // left material: a right turn opens towards it, so the line runs into
    // the corner; a left turn opens away from it, so the line runs out of
    // the corner, from p towards the outer bisector's far end. The side
    // comes from the points, not from the sign of the stored turn, which
    // not every step writes the same way round.
    FigureLine line = b1;
    if (TurnsLeft(previous, p, next) && !SamePoint(b1.start, b1.end))
        line = FigureLine(b1.start, b2.start);
    double L = 1.5 * work_.stepoverRatio * (work_.toolDiameter / std::cos(p.turn / 200.0 * degree));
    // Every crossing lies in the box of the levels: a longer line is cut
    // there anyway, and the length stays within integer range.
    double farthest = 0.0;
    for (const std::int32_t x : {box.xmin, box.xmax})
        for (const std::int32_t y : {box.ymin, box.ymax})
            farthest = std::max(
                farthest, std::hypot(static_cast<double>(x) - line.start.x, static_cast<double>(y) - line.start.y));
    L = std::min(L, work_.toolDiameter + farthest);
    PointAtDistanceFrom(line.start, line.end, RoundToInt(L));
    line.mark = -1;
    line.length = static_cast<std::int32_t>(L);
    line.start.var2 = -1;
    line.start.aux1 = -1;
    return line;
}

std::int32_t DeveloperPasses::DevelopContours()
{
    if (work_.linkByPathSearch < 1) {
        LinkCycles();
        return 0;
    }
    AccessLineList cornerLines;
    AccessLineList missedLines;
    AccessLineList longCornerChains;
    std::vector<CornerLink> cornerLinks;
    std::vector<FigureLine> sortInput;
    const auto n = static_cast<std::int32_t>(work_.levels.size());
    const ChainBounds box = LevelsBox(work_.levels);

    // Lines of cornerLines' selected chain that cross the selected chain of
    // o are cut there and go to the sort; the others to missedLines.
    const auto takeCrossing = [&](AccessPPList& o, AccessPPList& level, std::int32_t i, std::int32_t k,
                                  bool secondSource) {
        for (std::int32_t q = 0; q < cornerLines.SelectedLineCount(); ++q) {
            FigureLine c = cornerLines.GetLine(q);
            if (c.mark < 0) {
                missedLines.AddLineWithRef(c, UnsetFigurePoint);
                continue;
            }
            CutAtCrossing(c, o.GetLine(c.mark));
            if (secondSource) {
                c.end.var3 = level.currentChain;
                c.end.aux1 = level.userIndex;
            }
            c.chainRef = i;
            c.startRef = k;
            c.endRef = q;
            sortInput.push_back(c);
        }
    };

    for (std::int32_t i = 2; i < n; ++i) {
        AccessPPList& level = *work_.levels[static_cast<std::size_t>(i)];
        AccessPPList& o = *work_.levels[static_cast<std::size_t>(i) - 1];
        for (std::int32_t k = 0; k < level.chainCount; ++k) {
            if (level.SelectChain(k) < 0)
                continue;
            const std::int32_t parent = At(level.sourceChain, k);
            if (parent >= 0 && parent < o.chainCount)
                o.SelectChain(parent);
            const std::int32_t s2 = At(level.sourceParent, k);
            const std::int32_t second = s2 >= 0 && s2 < o.chainCount ? s2 : -1;
            cornerLines.Reset();
            for (std::int32_t j = 0; j < level.currentPointCount; ++j) {
                FigurePoint p;
                FigurePoint previous;
                FigurePoint next;
                level.GetNeighbours(j, p, previous, next);
                if (!IsSharpTurn(p.turn))
                    continue;
                FigureLine line = CornerLineAt(previous, p, next, box);
                line.extra = static_cast<std::int32_t>(cornerLinks.size());
                cornerLinks.push_back({i, k, j});
                cornerLines.AddLineWithRef(line, UnsetFigurePoint);
            }
            cornerLines.CloseChain(false);
            cornerLines.SelectChain(cornerLines.top - 1);
            o.IntersectLineList(cornerLines, &work_.intersections, true);
            takeCrossing(o, level, i, k, false);

            if (second >= 0 && missedLines.BuildLineCount() > 0) {
                cornerLines.Reset();
                missedLines.CloseChain(false);
                missedLines.SelectChain(missedLines.top - 1);
                for (std::int32_t q = 0; q < missedLines.SelectedLineCount(); ++q) {
                    FigureLine c = missedLines.GetLine(q);
                    cornerLines.AddLineWithRef(c, UnsetFigurePoint);
                }
                cornerLines.CloseChain(false);
                cornerLines.SelectChain(cornerLines.top - 1);
                missedLines.Reset();
                o.SelectChain(second);
                o.IntersectLineList(cornerLines, &work_.intersections, true);
                takeCrossing(o, level, i, k, true);
            }
            cornerLines.Reset();
        }
    }

    // The corner lines sorted into chains; without a sort each stands alone.
    std::vector<std::vector<FigureLine>> chains;
    if (work_.cornerLineSort != nullptr && !sortInput.empty())
        chains = work_.cornerLineSort->SortIntoChains(sortInput);
    else
        for (const FigureLine& line : sortInput)
            chains.push_back({line});

    longCornerChains.Reset();
    cornerLines.Reset();
    const bool longAsPasses = (work_.context.mode & longChainsAsPasses) != 0;
    for (std::vector<FigureLine>& chain : chains) {
        AccessLineList& target = chain.size() > longChainLines && longAsPasses ? longCornerChains : cornerLines;
        for (FigureLine& line : chain)
            target.AddLineWithRef(line, UnsetFigurePoint);
        if (!chain.empty())
            longCornerChains.CloseChain(false);
    }

    cornerLines.CloseChain(false);
    cornerLines.SelectChain(cornerLines.top - 1);
    work_.lineListA->Reset();
    for (std::int32_t q = 0; q < cornerLines.SelectedLineCount(); ++q) {
        FigureLine c = cornerLines.GetLine(q);
        if (c.extra < 0 || c.extra >= static_cast<std::int32_t>(cornerLinks.size()))
            continue;
        const CornerLink link = At(cornerLinks, c.extra);
        c.chainRef = link.chain;
        c.startRef = link.level;
        c.endRef = link.point;
        work_.lineListA->AddLineWithRef(c, UnsetFigurePoint);
        AccessPPList& level = *work_.levels[static_cast<std::size_t>(link.level)];
        FigurePoint corner = level.GetChainPoint(link.point, link.chain);
        corner.var1 = DeveloperWork::cornerLinkMark;
        corner.aux3 = work_.lineListA->BuildLineCount() - 1;
        level.SetPoint(corner, link.point, link.chain);
    }
    work_.lineListA->CloseChain(false);
    work_.lineListA->SelectChain(work_.lineListA->top - 1);

    LinkCycles();
    CloseMillChain();
    for (std::int32_t m = 0; m < longCornerChains.top; ++m) {
        longCornerChains.SelectChain(m);
        AppendLineChain(longCornerChains, m % 2 == 1);
        work_.millList.NewChain();
    }
    return 0;
}

} // namespace Halvorn::Mirel
