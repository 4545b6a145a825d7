// Nose cuts: where the nose lines cross a tool-path chain, and the marked
// points that tie each nose to the path.
#include <algorithm>

#include "Development/ContourDeveloper.h"
#include "Engine/Milling/EngineContouring.h"
#include "Engine/Milling/NoseCuts.h"
#include "Figures/IntegerGeometry.h"
#include "Figures/IntersectionInfo.h"

namespace Halvorn::Mirel {

namespace {

// Written to var1 and var2 of an inserted nose point; var1 takes the shared mark instead when the
// point falls on a shared line.
constexpr std::int32_t noseMarkValue = -668;
constexpr std::int32_t sharedLineMark = -666111;
// Negative on purpose: FindNoseCuts skips any nose line whose mark is below 0, so a nose with this
// mark gives no second cut.
constexpr std::int32_t cutDone = -99999;
constexpr std::int32_t minimumInset = 5;

std::int32_t RoundedLength(const FigureLine& line)
{
    // Each line is rounded by itself, so a chain length is a sum of rounded values: two lines of
    // 10.4 give 20, not 21. Positions along the chain have to be summed the same way to match.
    return RoundToInt(line.Length());
}

// The crossing index of every nose line of lines' current chain, sorted.
void CollectCrossings(DeveloperWork& developer, std::vector<std::int32_t>& out)
{
    AccessPPList& level = *developer.levels[1];
    AccessLineList& noses = *developer.lineListA;
    level.SelectChain(0);
    level.BuildSweepEvents(0);
    level.IntersectWithLines(noses, nullptr, false);
    // Appends one entry for each selected nose line, whatever its mark is; the caller has to clear
    // the list first.
    for (std::int32_t i = 0; i < noses.SelectedLineCount(); ++i)
        out.push_back(noses.GetLine(i).mark);
    std::stable_sort(out.begin(), out.end());
}

bool HasSecondLevel(const ContourDeveloper& developer)
{
    return developer.Levels().size() >= 2 && developer.Levels()[1];
}

} // namespace

std::int32_t EngineContouring::NoseSearchRadius() const
{
    // Never below 200: a diameter of 50 gives 150 and so 200, a diameter of 100 gives 300 / 2 +
    // 100 = 250.
    const std::int32_t triple = 3 * work_.toolDiameter;
    return triple <= 199 ? 200 : (triple >> 1) + 100;
}

std::int32_t EngineContouring::FindNoseCuts(AccessPPList& chains, AccessLineList& noses, std::vector<NoseCut>& cuts)
{
    // Returns the chain's length as the sum of its rounded lines. A dropped chain gives -1 before
    // cuts is cleared, so the caller's old cuts are still there then.
    const std::int32_t c = chains.currentChain;
    if (c >= 0 && c < chains.chainCount && chains.chainType[static_cast<std::size_t>(c)] == ChainType::dropped)
        return -1;
    cuts.clear();
    chains.BuildSweepEvents(c);
    std::vector<IntersectionInfo> records;
    chains.IntersectWithLines(noses, &records, false);

    const double radius = NoseSearchRadius();
    for (std::int32_t i = 0; i < noses.SelectedLineCount(); ++i) {
        const FigureLine nose = noses.GetLine(i);
        // A mark from 0 up means that the nose crosses the chain. The others fall back to the
        // nearest chain point within the search radius.
        if (nose.mark >= 0)
            continue;
        // NearestPoint gets a pointer to this value, so every nose starts again with the full
        // radius.
        double tolerance = radius;
        const std::int32_t v = chains.NearestPoint(nose.start, &tolerance);
        if (v < 0)
            continue;
        // Stands in for a crossing: it lies exactly on point v, the start of line v, so its
        // distance into that line is 0. The mark set below is no longer negative, which lets the
        // loop over the records accept this nose.
        IntersectionInfo near;
        near.lineA = v;
        near.lineB = i;
        near.point = chains.GetPoint(v);
        records.push_back(near);
        noses.SetLineMark(i, v, -88888);
    }
    std::stable_sort(records.begin(), records.end(), IntersectionInfo::Less);

    const std::int32_t n = chains.currentPointCount;
    std::int32_t summed = 0;
    std::int32_t sum = 0;
    for (const IntersectionInfo& record : records) {
        const FigureLine nose = noses.GetLine(record.lineB);
        if (nose.mark < 0)
            continue; // already cut
        // Only the first record of a nose in sorted order becomes a cut; its later crossings find
        // the negative mark.
        noses.SetLineMark(record.lineB, cutDone, -88888);
        // sum covers the lines before summed and cannot go back, hence the maximum. With lines of
        // 100 and 50, a crossing 20 into the second one gives 100 + 20 = 120.
        const std::int32_t line = std::max(record.lineA, summed);
        while (summed < line && summed < n)
            sum += RoundedLength(chains.GetLine(summed++));
        if (line > n)
            break;
        NoseCut cut;
        cut.chainPosition = sum + PointDistance(chains.GetLine(line).start, record.point);
        cut.nosePosition = nose.nosePosition;
        cut.noseKind = nose.noseKind;
        cuts.push_back(cut);
    }
    // InsertNosePoints walks the chain once and needs ascending positions.
    std::stable_sort(cuts.begin(), cuts.end(),
                     [](const NoseCut& a, const NoseCut& b) { return a.chainPosition < b.chainPosition; });
    // Adds the lines behind the last cut, so that the result is the whole chain and not just the
    // part up to that cut.
    while (summed < n)
        sum += RoundedLength(chains.GetLine(summed++));
    return sum;
}

std::int32_t InsertNosePoints(AccessPPList& chains, std::vector<NoseCut>& cuts)
{
    std::int32_t k = -1;
    std::int32_t sum = 0;
    std::int32_t u = 0;
    FigureLine line;
    for (NoseCut& cut : cuts) {
        const std::int32_t p = cut.chainPosition;
        // sum is the length up to the end of line k, and u is the length of line k. Position 0
        // needs its own test: 0 < 0 would load no line at all, while sum <= 0 takes the first line
        // that has a length. A position equal to sum stays at the end of line k.
        while (p == 0 ? sum <= 0 : sum < p) {
            ++k;
            if (k >= chains.currentPointCount)
                return -1;
            line = chains.GetLine(k);
            line.Length(true);
            u = line.length;
            sum += u;
        }
        if (k < 0)
            return -1;
        FigurePoint at;
        // With lines of 100 and 80, position 130 gives sum 180 and u 80, so 130 - 100 = 30 into
        // the second line. Position 102 would give 2 and is moved to 5.
        line.PointAtDistance(at, std::max(minimumInset, p - (sum - u)), false);
        const FigurePoint s = chains.GetPoint(k);
        const FigurePoint e = chains.GetPoint(k + 1 < chains.currentPointCount ? k + 1 : 0);
        FigurePoint nose = UnsetFigurePoint;
        nose.x = at.x;
        nose.y = at.y;
        nose.typ = -1;
        // A second nose on the same line has the first nose as its s; on a shared line that one
        // carries the shared mark too, so both come out alike.
        nose.var1 = s.var1 == sharedLineMark && e.var1 == sharedLineMark ? sharedLineMark : noseMarkValue;
        nose.var2 = noseMarkValue;
        nose.var3 = -1;
        nose.turn = cut.nosePosition;
        nose.dir = cut.carriedRadius;
        nose.aux1 = s.aux1;
        nose.aux2 = cut.carriedExtra;
        nose.aux3 = -1;
        chains.InsertPoint(k + 1, nose, chains.currentChain);
        chains.SelectChain(chains.currentChain);
        cut.pointIndex = k + 1;
        // The next cut continues behind the inserted point; the rest of the
        // line is not counted again, and distances stay measured along it.
        ++k;
    }
    return 0;
}

std::int32_t EngineContouring::InsertNosePointsIntoWorkingFigures(std::vector<NoseCut>& first,
                                                                  std::vector<NoseCut>& second)
{
    // InsertNosePoints works on the current chain, so chain 0 has to be selected first. The result
    // is 0 in every case; a cut without a point keeps its pointIndex.
    if (work_.workingFigure != nullptr && work_.workingFigure->SelectChain(0) >= 0)
        InsertNosePoints(*work_.workingFigure, first);
    if (work_.finishAllowance > 0 && work_.workingFigure2 != nullptr && work_.workingFigure2->SelectChain(0) >= 0)
        InsertNosePoints(*work_.workingFigure2, second);
    return 0;
}

std::int32_t EngineContouring::MaskNoseLines(std::vector<NosePosition>& positions, std::vector<std::int32_t>& a,
                                             std::vector<std::int32_t>& b)
{
    ContourDeveloper& first = work_.FirstDeveloper();
    ContourDeveloper& second = work_.SecondDeveloper();
    // Checked before anything is built, because CollectCrossings dereferences levels[1]. On -1
    // from here or from the build, a and b keep their old content.
    if (!HasSecondLevel(first) || (work_.finishAllowance > 0 && !HasSecondLevel(second)))
        return -1;
    // Fills lineListA of both developers, which CollectCrossings reads, and also sorts positions
    // and resolves its placeholders.
    if (BuildNoseLinesAtPositions(positions, true) < 0)
        return -1;
    a.clear();
    b.clear();
    CollectCrossings(first.Work(), a);
    if (work_.finishAllowance > 0)
        CollectCrossings(second.Work(), b);
    return 0;
}

std::int32_t EngineContouring::DevelopedChainLength(std::int32_t chain)
{
    return work_.figureBuilder.FirstLevelChainLength(chain);
}

} // namespace Halvorn::Mirel
