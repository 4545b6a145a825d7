// The contour developer: it takes a machining figure (closed chains of
// integer points in 1/1000 mm, outer boundaries and holes, some points
// still standing for arcs, ellipses, Beziers or splines), turns its curved
// pieces into straight lines that remember their curves, develops every
// chain into its valid closed form and installs the result as offset level
// 0, builds the offset levels, chooses the best development and turns the
// levels into tool passes. The milling engine owns developers and drives
// them through these entry points; every run begins with Reset.
//
// The developer is composed of parts, each of which takes what it uses and
// keeps what only it uses:
//
//   DeveloperWork    the work the parts share (Development/DeveloperWork.h):
//                    the lists, offset levels, contour tree, passes and
//                    settings, and the resets;
//   DeveloperChains  taking the figure in, on the work
//                    (Development/DeveloperChains.h);
//   DeveloperLevels  the offset levels, on the intake part
//                    (Development/DeveloperLevels.h);
//   DeveloperBest    the best development and the cutter ratings, on the
//                    intake and the offset levels (Development/DeveloperBest.h);
//   DeveloperPasses  the contour tree and the passes, on the intake
//                    (Development/DeveloperPasses.h).
//
// The developer keeps them private and gives their operations under its own
// name, each as the part named above its group gives it; its creator gives
// the settings through the setters below and reads the passes, lists and
// levels through the const getters. The milling engine's parts, which own
// their developers, reach the work itself.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Development/ContourNode.h"
#include "Development/DeveloperBest.h"
#include "Development/DeveloperChains.h"
#include "Development/DeveloperLevels.h"
#include "Development/DeveloperPasses.h"
#include "Development/DeveloperWork.h"
#include "Development/DevelopmentBudget.h"
#include "Figures/AccessLineList.h"
#include "Figures/AccessMillPointList.h"
#include "Figures/AccessPPList.h"
#include "Figures/CurveRecord.h"
#include "Figures/EngineContext.h"
#include "Figures/FigureLine.h"
#include "Figures/FigurePoint.h"
#include "Figures/IntersectionInfo.h"

namespace Halvorn::Mirel {

struct ChainTypeCounts;

class ContourDeveloper {
public:
    // A developer on context (not owned, outliving the developer): its
    // engine's, or for a developer of its own the calling thread's current
    // one (see DeveloperWork).
    explicit ContourDeveloper(EngineContext& context = CurrentEngineContext())
        : work_(context), chains_(work_), levels_(work_, chains_), best_(work_, chains_, levels_),
          passes_(work_, chains_)
    {
    }
    ContourDeveloper(const ContourDeveloper&) = delete;
    ContourDeveloper& operator=(const ContourDeveloper&) = delete;

    // The engine state it reads and its cutter trials change: the context it
    // was made on.
    const EngineContext& Context() const { return work_.context; }

    // The settings its creator gives before a run, each read back as it
    // stands (the resets set some of them back: see DeveloperWork). Units as
    // in DeveloperWork: lengths in 1/1000 mm.
    void SetToolDiameter(std::int32_t diameter) { work_.toolDiameter = diameter; }
    std::int32_t ToolDiameter() const { return work_.toolDiameter; }
    void SetStepoverRatio(double ratio) { work_.stepoverRatio = ratio; }
    double StepoverRatio() const { return work_.stepoverRatio; }
    void SetMaxLevels(std::int32_t levels) { work_.maxLevels = levels; }
    std::int32_t MaxLevels() const { return work_.maxLevels; }
    void SetLevelOffset(std::int32_t offset) { work_.levelOffset = offset; }
    std::int32_t LevelOffset() const { return work_.levelOffset; }
    void SetOffsetAllowance(std::int32_t allowance) { work_.offsetAllowance = allowance; }
    std::int32_t OffsetAllowance() const { return work_.offsetAllowance; }
    void SetEngineFlags(std::int32_t flags) { work_.engineFlags = flags; }
    std::int32_t EngineFlags() const { return work_.engineFlags; }
    void SetLinkByPathSearch(std::int32_t link) { work_.linkByPathSearch = link; }
    std::int32_t LinkByPathSearch() const { return work_.linkByPathSearch; }
    void SetFinishingDone(std::int32_t done) { work_.finishingDone = done; }
    std::int32_t FinishingDone() const { return work_.finishingDone; }
    void SetSimpleMode(bool simple) { work_.simpleMode = simple; }
    bool SimpleMode() const { return work_.simpleMode; }
    void SetHalfStep(bool half) { work_.halfStep = half; }
    // The slant and width factor of the engraving glyph it takes in; kept
    // across resets.
    void SetGlyphShape(double slant, double widthFactor)
    {
        work_.slant = slant;
        work_.widthFactor = widthFactor;
    }
    // The development helpers (not owned; none: no trimming of line chains,
    // every corner line a chain of its own).
    void SetLineChainJoin(LineChainJoin* join) { work_.lineChainJoin = join; }
    void SetCornerLineSort(CornerLineSort* sort) { work_.cornerLineSort = sort; }
    // The proximity account it spends from: its own, or one it shares with
    // the developers of the same contour.
    void SetProximity(std::shared_ptr<ProximityAccount> account) { work_.proximity = std::move(account); }
    const std::shared_ptr<ProximityAccount>& Proximity() const { return work_.proximity; }

    // The state a single step starts from, for a caller that drives the
    // steps one by one: a level appended (owned from then on), the curve
    // templates, the crossings, the offset lines, the point links, the
    // contour tree and the counters of the levels.
    void AddLevel(std::unique_ptr<AccessPPList> level) { work_.levels.push_back(std::move(level)); }
    // The outline the pass lines of its creator are traced back to (it keeps
    // its name "applOutline").
    void SetOutline(AccessPPList outline)
    {
        work_.applOutline = std::move(outline);
        work_.applOutline.name = "applOutline";
    }
    void SetTemplateRecords(std::vector<CurveRecord> records) { work_.templateRecords = std::move(records); }
    void SetIntersections(std::vector<IntersectionInfo> crossings) { work_.intersections = std::move(crossings); }
    void SetOffsetLines(std::vector<FigureLine> lines) { work_.offsetLines = std::move(lines); }
    void SetLinkIndices(std::vector<std::pair<std::int32_t, std::int32_t>> links)
    {
        work_.linkIndices = std::move(links);
    }
    void SetTree(ContourTree tree) { work_.contourTree = std::move(tree); }
    void SetLevelCount(std::int32_t count) { work_.levelCount = count; }
    // Makes the current result list designate level index (nothing changes
    // for an index outside the levels).
    void DesignateLevel(std::int32_t index)
    {
        if (index >= 0 && index < static_cast<std::int32_t>(work_.levels.size()) &&
            work_.levels[static_cast<std::size_t>(index)])
            work_.applContour = work_.levels[static_cast<std::size_t>(index)].get();
    }
    void SetOffsetSum(std::int32_t sum) { work_.offsetSum = sum; }
    void SetReproductionPercent(std::int32_t percent) { work_.reproductionPercent = percent; }

    // The lists its operations take as arguments and fill: the current
    // result list (never null), the working lists named by their own names
    // ("appl", "applBase", "applro", "applri", "applpc"), the four line
    // lists and the passes. A caller hands them to the operations that take
    // them and reads them after.
    AccessPPList& Contour() { return *work_.applContour; }
    const AccessPPList& Contour() const { return *work_.applContour; }
    AccessPPList& Appl() { return work_.appl; }
    const AccessPPList& Appl() const { return work_.appl; }
    AccessPPList& ApplBase() { return work_.applBase; }
    const AccessPPList& ApplBase() const { return work_.applBase; }
    AccessPPList& Applro() { return work_.applro; }
    const AccessPPList& Applro() const { return work_.applro; }
    AccessPPList& Applri() { return work_.applri; }
    const AccessPPList& Applri() const { return work_.applri; }
    AccessPPList& Applpc() { return work_.applpc; }
    const AccessPPList& Applpc() const { return work_.applpc; }
    AccessLineList& LineListA() { return *work_.lineListA; }
    const AccessLineList& LineListA() const { return *work_.lineListA; }
    AccessLineList& LineListB() { return *work_.lineListB; }
    const AccessLineList& LineListB() const { return *work_.lineListB; }
    AccessLineList& LineListC() { return *work_.lineListC; }
    const AccessLineList& LineListC() const { return *work_.lineListC; }
    AccessLineList& LineListD() { return *work_.lineListD; }
    const AccessLineList& LineListD() const { return *work_.lineListD; }
    AccessMillPointList& MillList() { return work_.millList; }
    const AccessMillPointList& MillList() const { return work_.millList; }

    // What a run leaves, read by its creator: the offset levels (level 0
    // first; a level is the list its step made), their count, the outline,
    // the curve templates of the linearised chains, the contour tree, the
    // crossings, offset lines and point links of the last step, the rating
    // and the largest cutters it found, and the offset state.
    const std::vector<std::unique_ptr<AccessPPList>>& Levels() const { return work_.levels; }
    std::int32_t LevelCount() const { return work_.levelCount; }
    const AccessPPList& Outline() const { return work_.applOutline; }
    const std::vector<CurveRecord>& TemplateRecords() const { return work_.templateRecords; }
    const ContourTree& Tree() const { return work_.contourTree; }
    const std::vector<IntersectionInfo>& Intersections() const { return work_.intersections; }
    const std::vector<FigureLine>& OffsetLines() const { return work_.offsetLines; }
    const std::vector<std::pair<std::int32_t, std::int32_t>>& LinkIndices() const { return work_.linkIndices; }
    std::int32_t ReproductionPercent() const { return work_.reproductionPercent; }
    std::int32_t MaxCutterDiameter() const { return work_.maxCutterDiameter; }
    std::int32_t MaxFullCutterDiameter() const { return work_.maxFullCutterDiameter; }
    std::int32_t OffsetSum() const { return work_.offsetSum; }
    bool OffsetInward() const { return work_.offsetInward; }
    std::int32_t PointTotal() const { return work_.pointTotal; }
    bool FirstLevelChanged() const { return work_.firstLevelChanged; }

    // Markers of the passes (DeveloperWork).
    static constexpr std::int32_t emittedMark = DeveloperWork::emittedMark;
    static constexpr std::int32_t cornerLinkMark = DeveloperWork::cornerLinkMark;

    // The resets and the levels made the result: those of the work
    // (Development/DeveloperWork.h).
    void Reset() { work_.Reset(); }
    void ResetKeepResult() { work_.ResetKeepResult(); }
    std::int32_t DevelopFirstLevel() { return work_.DevelopFirstLevel(); }
    std::int32_t SelectSecondLevel() { return work_.SelectSecondLevel(); }
    void FreeContourTree() { work_.FreeContourTree(); }

    // Taking the figure in: those of the intake part
    // (Development/DeveloperChains.h).
    void LinearizeChain(AccessPPList& source, AccessPPList& target, std::int32_t chain, std::int32_t tolerance)
    {
        chains_.LinearizeChain(source, target, chain, tolerance);
    }
    std::int32_t FindArcs(AccessPPList& chains, std::vector<CurveRecord>& records)
    {
        return chains_.FindArcs(chains, records);
    }
    std::int32_t CopyChain(std::int32_t i, AccessPPList& S, AccessPPList& T) { return chains_.CopyChain(i, S, T); }
    std::int32_t CutAtFirstRepeat(AccessPPList& L) { return chains_.CutAtFirstRepeat(L); }
    void RecomputeTurnAngles(AccessPPList& L, bool all) { chains_.RecomputeTurnAngles(L, all); }
    static void UnpackPointLink(std::int32_t link, std::int32_t& point, std::int32_t& chain)
    {
        DeveloperChains::UnpackPointLink(link, point, chain);
    }
    std::int32_t ChainsTooClose(AccessPPList& A, AccessPPList& B, std::int32_t i, std::int32_t j, std::int32_t a)
    {
        return chains_.ChainsTooClose(A, B, i, j, a);
    }
    bool ChainLinesCross(AccessPPList& L, std::int32_t c, AccessPPList& R, std::int32_t r)
    {
        return chains_.ChainLinesCross(L, c, R, r);
    }
    std::int32_t FirstChainLineMeeting(AccessPPList& L, std::int32_t c, const FigureLine& probe)
    {
        return chains_.FirstChainLineMeeting(L, c, probe);
    }
    void SpendProximityWork(std::uint64_t comparisons) { chains_.SpendProximityWork(comparisons); }
    void BuildGapProbes(AccessPPList& L, std::int32_t k) { chains_.BuildGapProbes(L, k); }
    std::int32_t DropLonelyCrossings() { return chains_.DropLonelyCrossings(); }
    std::int32_t DropRepeatedCrossings(AccessPPList& A, AccessPPList& B) { return chains_.DropRepeatedCrossings(A, B); }
    std::int32_t PointInChain(const FigurePoint& p, AccessPPList& list, std::int32_t c)
    {
        return chains_.PointInChain(p, list, c);
    }
    std::int32_t JoinChains(const std::vector<std::int32_t>& list, AccessPPList& S, AccessPPList& T)
    {
        return chains_.JoinChains(list, S, T);
    }
    std::int32_t IntersectRingLists() { return chains_.IntersectRingLists(); }
    static std::int32_t CollectSegmentCrossings(const FigurePoint& p, std::int32_t k,
                                                const std::vector<IntersectionInfo>& list,
                                                std::vector<IntersectionInfo>& out)
    {
        return DeveloperChains::CollectSegmentCrossings(p, k, list, out);
    }
    std::int32_t ResolveSelfCrossings(std::int32_t i, AccessPPList& S, AccessPPList& T, AccessPPList& L)
    {
        return chains_.ResolveSelfCrossings(i, S, T, L);
    }
    std::int32_t DevelopChain(std::int32_t i, AccessPPList& S, AccessPPList& T)
    {
        return chains_.DevelopChain(i, S, T);
    }
    void BuildOuterContour(AccessPPList& source, std::int32_t tolerance)
    {
        chains_.BuildOuterContour(source, tolerance);
    }
    AccessPPList& CollectChains(AccessPPList& figure) { return chains_.CollectChains(figure); }

    // Offset levels: those of the offset-level part
    // (Development/DeveloperLevels.h).
    void OffsetChain(std::int32_t distance, std::int32_t chain, AccessPPList& list)
    {
        levels_.OffsetChain(distance, chain, list);
    }
    std::int32_t CalcOffsetArc(const CurveRecord& arc, std::int32_t b, FigurePoint& startPoint,
                               const FigurePoint& endPoint, AccessLineList& lines, bool keepStoredAngles)
    {
        return levels_.CalcOffsetArc(arc, b, startPoint, endPoint, lines, keepStoredAngles);
    }
    std::int32_t OffsetArcByTangents(const CurveRecord& arc, std::int32_t distance, const FigurePoint& S,
                                     const FigurePoint& E, AccessLineList& lines, std::int32_t n)
    {
        return levels_.OffsetArcByTangents(arc, distance, S, E, lines, n);
    }
    std::int32_t RoundCorner(std::int32_t a, std::int32_t i, std::int32_t k) { return levels_.RoundCorner(a, i, k); }
    std::int32_t CalcCornerArc(std::int32_t corner, std::int32_t b, FigurePoint& startPoint,
                               const FigurePoint& endPoint, AccessLineList& lines)
    {
        return levels_.CalcCornerArc(corner, b, startPoint, endPoint, lines);
    }
    std::int32_t CalcSpline(const CurveRecord& piece, AccessLineList& lines, double d, std::int32_t sum, bool right)
    {
        return levels_.CalcSpline(piece, lines, d, sum, right);
    }
    std::int32_t TrimLineChain(std::int32_t i) { return levels_.TrimLineChain(i); }
    std::int32_t RemoveShadowCycles(AccessPPList& list) { return levels_.RemoveShadowCycles(list); }
    static std::int32_t LogFigureChains(AccessPPList& list) { return DeveloperLevels::LogFigureChains(list); }
    static void LogLineChain(AccessLineList& lines) { DeveloperLevels::LogLineChain(lines); }
    static std::int32_t CrossingsAtLine(const FigurePoint& point, std::int32_t line,
                                        const std::vector<IntersectionInfo>& crossings,
                                        std::vector<IntersectionInfo>& result)
    {
        return DeveloperLevels::CrossingsAtLine(point, line, crossings, result);
    }
    static std::int32_t CrossingsAtLineSide(const FigurePoint& point, std::int32_t line, bool sideA,
                                            const std::vector<IntersectionInfo>& crossings,
                                            std::vector<IntersectionInfo>& result)
    {
        return DeveloperLevels::CrossingsAtLineSide(point, line, sideA, crossings, result);
    }
    std::int32_t MergeCrossingCycles(AccessPPList& list, AccessPPList& target)
    {
        return levels_.MergeCrossingCycles(list, target);
    }
    void ResolveInnerCrossings(AccessPPList& list) { levels_.ResolveInnerCrossings(list); }
    std::int32_t ResolveRingCrossings(AccessPPList& listA, AccessPPList& listB, AccessPPList& target)
    {
        return levels_.ResolveRingCrossings(listA, listB, target);
    }
    std::int32_t BuildLevel(std::vector<std::unique_ptr<AccessPPList>>* list = nullptr)
    {
        return levels_.BuildLevel(list);
    }
    std::int32_t CheckRingChain(AccessPPList& ringList, std::int32_t index, AccessPPList& previousLevel)
    {
        return levels_.CheckRingChain(ringList, index, previousLevel);
    }
    void BuildNextLevel() { levels_.BuildNextLevel(); }
    std::int32_t BuildFirstLevel(std::int32_t finishDistance) { return levels_.BuildFirstLevel(finishDistance); }
    std::int32_t BuildLevelInto(std::vector<std::unique_ptr<AccessPPList>>& list)
    {
        return levels_.BuildLevelInto(list);
    }
    void LinkLevelPoints(AccessPPList& S, AccessPPList& N, bool linkUnmatched)
    {
        levels_.LinkLevelPoints(S, N, linkUnmatched);
    }
    void LinkUnlinkedPoints(AccessPPList& S, AccessPPList& N) { levels_.LinkUnlinkedPoints(S, N); }
    std::int32_t RelinkLevel(std::int32_t L) { return levels_.RelinkLevel(L); }
    std::int32_t LevelChainLength(std::int32_t chain) { return levels_.LevelChainLength(chain); }

    // The best development and the cutter ratings: those of the best-development
    // part (Development/DeveloperBest.h).
    void SetRedevelopmentState(std::uint32_t state) { best_.SetRedevelopmentState(state); }
    bool CheckFailedDevelopment(std::int32_t levelIndex) { return best_.CheckFailedDevelopment(levelIndex); }
    std::int32_t ProbeSelectedChain(AccessPPList& L) { return best_.ProbeSelectedChain(L); }
    std::int32_t LongestMarkedRun(AccessPPList& L, std::int32_t c) { return best_.LongestMarkedRun(L, c); }
    std::int32_t CheckMarkedPair(AccessPPList& L, std::int32_t c) { return best_.CheckMarkedPair(L, c); }
    std::int32_t CheckReproduction(std::int32_t n) { return best_.CheckReproduction(n); }
    std::int32_t ReproductionPercentage(std::int32_t m) { return best_.ReproductionPercentage(m); }
    std::int32_t DevelopBest(std::int32_t depth, std::int32_t finishDistance)
    {
        return best_.DevelopBest(depth, finishDistance);
    }
    std::int32_t BuildFineFromLast() { return best_.BuildFineFromLast(); }
    std::int32_t RateToolDiameter(std::int32_t minDiameter) { return best_.RateToolDiameter(minDiameter); }
    std::int32_t RateFinishing(std::int32_t diameter) { return best_.RateFinishing(diameter); }

    // The contour tree and the passes: those of the pass part
    // (Development/DeveloperPasses.h).
    std::int32_t LinkOffsetLevels() { return passes_.LinkOffsetLevels(); }
    std::int32_t SortTreeChildren() { return passes_.SortTreeChildren(); }
    std::int32_t ConnectTreePath(const TreePath& path) { return passes_.ConnectTreePath(path); }
    std::int32_t WalkTreePaths(std::int32_t root, const std::function<std::int32_t(const TreePath&)>& connect)
    {
        return passes_.WalkTreePaths(root, connect);
    }
    void EmitChildlessCycle(std::int32_t k) { passes_.EmitChildlessCycle(k); }
    void EmitChainNearest(AccessPPList& L, std::int32_t k, AccessMillPointList& mill)
    {
        passes_.EmitChainNearest(L, k, mill);
    }
    std::int32_t EmitChainFrom(std::int32_t k, std::int32_t s, AccessPPList& L, AccessMillPointList& mill)
    {
        return passes_.EmitChainFrom(k, s, L, mill);
    }
    void LinkCycles() { passes_.LinkCycles(); }
    void ConnectFromInnermostOuter(std::int32_t j, std::int32_t startLevel)
    {
        passes_.ConnectFromInnermostOuter(j, startLevel);
    }
    std::int32_t ConnectContoursWithInner(std::int32_t j, std::int32_t startLevel)
    {
        return passes_.ConnectContoursWithInner(j, startLevel);
    }
    std::int32_t AppendLineChain(AccessLineList& lines, bool reverse)
    {
        return passes_.AppendLineChain(lines, reverse);
    }
    std::int32_t CloseMillChain() { return passes_.CloseMillChain(); }
    std::int32_t DevelopContours() { return passes_.DevelopContours(); }
    static bool IsSharpTurn(std::int32_t turn) { return DeveloperPasses::IsSharpTurn(turn); }
    FigureLine CornerLineAt(const FigurePoint& previous, const FigurePoint& p, const FigurePoint& next,
                            const ChainBounds& box) const
    {
        return passes_.CornerLineAt(previous, p, next, box);
    }

private:
    // The developer's own cutter trials and the milling engine's parts, which
    // drive the work of the developers they own directly (Engine/).
    friend class DeveloperBest;
    friend std::int32_t TryCutter(AccessPPList* level0, ContourDeveloper& trial, std::int32_t flags,
                                  std::int32_t diameter, std::int32_t cutAllowance, const ChainTypeCounts& before,
                                  bool& developed);
    friend class EngineContouring;
    friend class EngineDevelopment;
    friend class EngineEngraving;
    friend class EnginePasses;
    friend class EngineTiming;
    friend class EngineWork;
    friend class EngravingGlyph;
    friend class FigureBuilder;

    // The work its parts share (see DeveloperWork).
    DeveloperWork& Work() { return work_; }
    const DeveloperWork& Work() const { return work_; }

    DeveloperWork work_;
    DeveloperChains chains_;
    DeveloperLevels levels_;
    DeveloperBest best_;
    DeveloperPasses passes_;
};

} // namespace Halvorn::Mirel
