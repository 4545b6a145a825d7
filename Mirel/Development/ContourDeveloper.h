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
// name, each as the part named above its group gives it; its creator sets
// the settings and reads the lists and levels through Work().
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Development/ContourNode.h"
#include "Development/DeveloperBest.h"
#include "Development/DeveloperChains.h"
#include "Development/DeveloperLevels.h"
#include "Development/DeveloperPasses.h"
#include "Development/DeveloperWork.h"
#include "Figures/AccessLineList.h"
#include "Figures/AccessMillPointList.h"
#include "Figures/AccessPPList.h"
#include "Figures/CurveRecord.h"
#include "Figures/EngineContext.h"
#include "Figures/FigureLine.h"
#include "Figures/FigurePoint.h"
#include "Figures/IntersectionInfo.h"

namespace Halvorn::Mirel {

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

    // The work its parts share: the settings its creator gives, the lists,
    // levels and passes it reads (see DeveloperWork).
    DeveloperWork& Work() { return work_; }
    const DeveloperWork& Work() const { return work_; }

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
    DeveloperWork work_;
    DeveloperChains chains_;
    DeveloperLevels levels_;
    DeveloperBest best_;
    DeveloperPasses passes_;
};

} // namespace Halvorn::Mirel
