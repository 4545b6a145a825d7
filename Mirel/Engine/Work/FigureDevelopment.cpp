// The figure builder's development steps that need no best development.
#include <cmath>
#include <numbers>

#include "Engine/Work/FigureBuilder.h"
#include "Figures/IntegerGeometry.h"

namespace Halvorn::Mirel {

namespace {

constexpr std::int32_t arcKind = 3;
constexpr std::int32_t lineKind = 0;

// Points name their record by the index in aux1, so an index outside the table yields null rather
// than a read past its end, and callers test for null first. The pointer aims into the developer's
// own table and holds only while its entries stay in place.
const CurveRecord* RecordAt(const ContourDeveloper& d, std::int32_t index)
{
    if (index < 0 || index >= static_cast<std::int32_t>(d.TemplateRecords().size()))
        return nullptr;
    return &d.TemplateRecords()[static_cast<std::size_t>(index)];
}

bool IsArc(const CurveRecord* r)
{
    return r != nullptr && r->kind == arcKind;
}

// Centres at most `distance` apart and radii at most `radius` apart.
bool SameCircle(const CurveRecord& a, const CurveRecord& b, std::int32_t distance, std::int32_t radius)
{
    return PointDistance(a.centre, b.centre) <= distance && std::abs(a.startRadius - b.startRadius) <= radius;
}

// Whether point i of chain c lies between two pieces of one circle.
bool JoinsArcPieces(const ContourDeveloper& d, AccessPPList& level, std::int32_t c, std::int32_t i)
{
    FigurePoint point;
    FigurePoint previous;
    FigurePoint next;
    // No chain number is passed here, so c must already be the selected chain; JoinArcRecords
    // selects it before asking.
    level.GetNeighbours(i, point, previous, next);
    const CurveRecord* cur = RecordAt(d, point.aux1);
    const CurveRecord* prev = RecordAt(d, previous.aux1);
    const CurveRecord* nxt = RecordAt(d, next.aux1);
    if (cur == nullptr || prev == nullptr || nxt == nullptr)
        return false;
    const std::int32_t n = level.pointCount[static_cast<std::size_t>(c)];
    if (IsArc(prev) && IsArc(nxt))
        return previous.aux1 == next.aux1 || SameCircle(*prev, *nxt, 5, 3);
    // A line follows the point: the arc beyond it must match the point's own arc closely, and the
    // arc before the point within the wider limits 10 and 5. The index wraps, so for n = 8 and i =
    // 7 the far point is 1.
    if (IsArc(prev) && nxt->kind == lineKind && IsArc(cur)) {
        const CurveRecord* far = RecordAt(d, level.GetChainPoint((i + 2) % n, c).aux1);
        return IsArc(far) && SameCircle(*far, *cur, 5, 3) && SameCircle(*prev, *far, 10, 5);
    }
    // The mirrored case, with the line before the point. Adding n keeps the index from going
    // negative: for i = 1 and n = 8, -1 becomes 7.
    if (prev->kind == lineKind && IsArc(cur) && IsArc(nxt)) {
        const CurveRecord* far = RecordAt(d, level.GetChainPoint(((i - 2) % n + n) % n, c).aux1);
        return IsArc(far) && SameCircle(*far, *cur, 5, 3) && SameCircle(*nxt, *far, 10, 5);
    }
    return false;
}

} // namespace

// Both developers receive the engine flags, even when developer2 is not reset. The settings go in
// after the resets and before BuildOuterContour starts on the chains.
void FigureBuilder::LoadOutline(bool resetSecond, std::int32_t firstAllowance, bool passDistance)
{
    resultList2 = nullptr;
    developer.Reset();
    if (resetSecond)
        developer2.Reset();
    developer.Work().engineFlags = developerFlags;
    developer2.Work().engineFlags = developerFlags;
    developer.Work().toolDiameter = toolDiameter;
    developer.Work().passDistanceByStepOver = passDistance;
    developer.Work().offsetAllowance = firstAllowance;
    developer.BuildOuterContour(chains, 1);
}

std::int32_t FigureBuilder::BuildOutline()
{
    LoadOutline(false, allowance, false);
    resultList = developer.Work().applContour;
    return 1;
}

// Sets the turn to 0 at joints within one circle, on each level present. The test reads aux1 while
// only turn is written, so a changed point cannot alter the verdict on its neighbours.
std::int32_t FigureBuilder::JoinArcRecords(ContourDeveloper& d)
{
    for (auto& levelPtr : d.Work().levels) {
        if (!levelPtr)
            continue;
        AccessPPList& level = *levelPtr;
        // The scan moves the selection, so the level's own one is put back afterwards.
        const std::int32_t current = level.currentChain;
        for (std::int32_t c = 0; c < level.chainCount; ++c) {
            if (level.SelectChain(c) == -1)
                continue;
            for (std::int32_t i = 0; i < level.currentPointCount; ++i) {
                if (!JoinsArcPieces(d, level, c, i))
                    continue;
                FigurePoint p = level.GetPoint(i);
                p.turn = 0;
                level.SetPoint(p, i, c);
            }
        }
        level.SelectChain(current);
    }
    return 0;
}

std::int32_t FigureBuilder::FirstLevelChainLength(std::int32_t chain)
{
    return developer.LevelChainLength(chain);
}

std::int32_t FigureBuilder::InsertBezierPoint(std::int32_t x, std::int32_t y, std::int32_t kind)
{
    if (insertAfter < 0 || insertChain < 0 || insertChain >= chains.chainCount) {
        pendingCount = 0;
        return 0;
    }
    const std::int32_t n = chains.pointCount[static_cast<std::size_t>(insertChain)];
    // With n = 4, insertAfter 3 appends: point 3 gives up its end mark and the new point 4 carries
    // it. With insertAfter 2 the new point becomes 3 and the old end keeps its mark.
    const bool last = insertAfter + 1 >= n;
    if (last && n > 0) {
        FigurePoint end = chains.GetChainPoint(n - 1, insertChain);
        end.typ = 0;
        chains.SetPoint(end, n - 1, insertChain);
    }
    FigurePoint p = FigurePointXY(x, y);
    p.typ = last ? PointKind::chainEnd : 0;
    p.var1 = kind;
    chains.InsertPoint(insertAfter + 1, p, insertChain);
    chains.chainBounds[static_cast<std::size_t>(insertChain)].Add(p);
    // The linearized chains are derived from chains, so they are rebuilt from scratch after the
    // insertion.
    linearChains.Reset();
    for (std::int32_t k = 0; k < chains.chainCount; ++k)
        developer.LinearizeChain(chains, linearChains, k, 10);
    // The position is used up; another call returns 0 until a new one is set.
    insertAfter = -1;
    return chains.chainCount;
}

} // namespace Halvorn::Mirel
