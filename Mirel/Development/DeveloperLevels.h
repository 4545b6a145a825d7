// The offset-level part of the contour developer: line chains offset with
// their arcs, corners and curved pieces, their trimming and shadow cycles,
// crossing and ring crossing merges, the construction and steps of the
// levels, the point links between them and their chain lengths. It works on
// the developer's work (Development/DeveloperWork.h) through the intake part.
#pragma once

#include <cstdint>
#include <vector>

#include "Development/DeveloperChains.h"
#include "Figures/AccessLineList.h"
#include "Figures/AccessPPList.h"
#include "Figures/CurveRecord.h"
#include "Figures/FigureLine.h"
#include "Figures/FigurePoint.h"

namespace Halvorn::Mirel {

struct SearchNode;

class DeveloperLevels {
public:
    // The part on work and chains (neither owned, both outliving the part).
    DeveloperLevels(DeveloperWork& work, DeveloperChains& chains) : work_(work), chains_(chains) {}
    DeveloperLevels(const DeveloperLevels&) = delete;
    DeveloperLevels& operator=(const DeveloperLevels&) = delete;

    // Offset lines (ChainOffset.cpp, OffsetArcs.cpp, CornerArcs.cpp,
    // CurvedPieceOffset.cpp). The side is the left of a chain's direction,
    // or its right while offsetInward is set.
    // Chain `chain` of `list` as a closed chain of offset lines in
    // lineListA: plain lines moved |distance| to the left (distance >= 0) or
    // the right, sharp right turns rounded (unless the context's mode has bit
    // 0x1000), arc runs regenerated at the offset radius and Bezier,
    // ellipse and kind-6 runs offset line by line. Writes levelOffset,
    // offsetInward and the turn and direction of the chain's points; chains
    // of type 6 or 7 give nothing.
    void OffsetChain(std::int32_t distance, std::int32_t chain, AccessPPList& list);
    // The arc of `arc` (kind 3) at radius r - b between the offsets of its
    // first and last chain point, as lines appended to `lines`, recorded as
    // one new template. startPoint becomes the offset arc's first point once
    // the arc is stepped. The number of lines of a stepped arc; 0 when
    // nothing was made or one line (a shifted chord or a short arc) stands
    // for it; -1 when the offset arc vanished (both radii below -10) or the
    // chord cannot be shifted.
    std::int32_t CalcOffsetArc(const CurveRecord& arc, std::int32_t b, FigurePoint& startPoint,
                               const FigurePoint& endPoint, AccessLineList& lines, bool keepStoredAngles);
    // The arc piece from S to E (their var2 their chain indices, n the
    // chain's point count) as its tangent polygon offset by levelOffset to
    // the side that the sign of `distance` names (which sets offsetInward):
    // two segments through the tangents' crossing, three with a bridge
    // between them, or two through the centre. 0, also for a sweep of 180
    // degrees or more (nothing made); -1 for a degenerate segment.
    std::int32_t OffsetArcByTangents(const CurveRecord& arc, std::int32_t distance, const FigurePoint& S,
                                     const FigurePoint& E, AccessLineList& lines, std::int32_t n);
    // Rounds the corner of applContour's current chain at point k (lines i
    // and k meeting there) with an arc of radius a - 1 about it, joined to
    // the last line of lineListA. 0, or -1 when no corner is made (tight
    // corners on the first level, a line of 4 units or less, offset points
    // too close, a degenerate line).
    std::int32_t RoundCorner(std::int32_t a, std::int32_t i, std::int32_t k);
    // The corner arc of the corner template `corner` (its radii in
    // templateRecords lowered by 1) at offset b: two 10-unit tangent
    // segments for a tiny radius, the closing of the neighbouring offset
    // lines for a vanishing one, else a stepped arc. Results as
    // CalcOffsetArc.
    std::int32_t CalcCornerArc(std::int32_t corner, std::int32_t b, FigurePoint& startPoint,
                               const FigurePoint& endPoint, AccessLineList& lines);
    // The lines collected in offsetLines of the curved piece `piece`, each
    // moved d to the left (or the right with `right`), lines that start at
    // a turn above 30 degrees left out (not the first and last), runs of
    // short ones thinned, appended to `lines`. Empties offsetLines. -1 when
    // it was empty, else 0.
    std::int32_t CalcSpline(const CurveRecord& piece, AccessLineList& lines, double d, std::int32_t sum, bool right);

    // Trimming and shadow cycles (LineChainTrimming.cpp, ShadowCycles.cpp).
    // Line chain i of lineListA cut and joined by lineChainJoin into closed
    // chains appended to appl, each taking the line chain's origin (as its
    // parent), type, partner and shape class. 0; -1 when i is not a line
    // chain or no joiner was given.
    std::int32_t TrimLineChain(std::int32_t i);
    // Drops (type 6) every small outer chain of list (at most 10 points,
    // signed area at most 2500) that lies along a large chain of the same
    // parent (10 points or more, |area| 2500 or more): tiny (|area| below
    // 100), crossing the large chain's nearest line, or with that line's
    // ends and midpoint all nearer than 60. inputState becomes 6 when any
    // was dropped. The number dropped.
    std::int32_t RemoveShadowCycles(AccessPPList& list);
    // Walks the outer and inner chains of list for the engine trace and
    // selects the chain selected before again; the last SelectChain result.
    static std::int32_t LogFigureChains(AccessPPList& list);
    // Walks the selected line chain for the engine trace.
    static void LogLineChain(AccessLineList& lines);

    // Crossing cycles (CrossingCycles.cpp).
    // Appends to result the valid crossings on line `line` of chain
    // point.var3 (as its line A or its line B), nearest to point first (ties
    // in list order), each copy with its rounded distance in extra1, its
    // rank in extra2 and in flag2 / flag3 whether it lies on line A / B.
    // The size of result.
    static std::int32_t CrossingsAtLine(const FigurePoint& point, std::int32_t line,
                                        const std::vector<IntersectionInfo>& crossings,
                                        std::vector<IntersectionInfo>& result);
    // The same, matching only line A of chain A (sideA) or line B of chain B.
    static std::int32_t CrossingsAtLineSide(const FigurePoint& point, std::int32_t line, bool sideA,
                                            const std::vector<IntersectionInfo>& crossings,
                                            std::vector<IntersectionInfo>& result);
    // The chains of list that take part in valid crossings of intersections,
    // cut at them, appended to target as the closed outlines of their union
    // (classified). 0, or -1 when a cycle has no crossing point or a piece
    // more than three successors (the chains made so far stay).
    std::int32_t MergeCrossingCycles(AccessPPList& list, AccessPPList& target);
    // Crossing inner chains of list (applri), merged pass by pass into their
    // union through applpc; of two crossing holes of one parent the smaller
    // is dropped. Outer chains that a merge develops go to applro.
    void ResolveInnerCrossings(AccessPPList& list);
    // The inner rings of listA and the outer rings of listB that cross in
    // intersections (chain A in listA, chain B in listB), appended to
    // target as the outer rings minus the holes (only outer chains stay).
    // 0, or -1 when nothing could be resolved or on a failure.
    std::int32_t ResolveRingCrossings(AccessPPList& listA, AccessPPList& listB, AccessPPList& target);

    // Level construction (LevelConstruction.cpp).
    // The trimmed offset chains of appl as the next level, appended to list
    // (levels when none) and made applContour: holes and outer rings walked
    // into applri and applro, crossings resolved, ring chains checked
    // against the current level, chains of the current level without a
    // successor closed off into applBase (points 0-2 tagged in aux2 with
    // offsetSum, the level index and the chain), parent, partner and
    // enclosure links set. levelCount grows when any ring chain was counted;
    // a level without chains is not appended. 0.
    std::int32_t BuildLevel(std::vector<std::unique_ptr<AccessPPList>>* list = nullptr);
    // 0 to keep ring chain `index` of ringList, -1 to drop it (mostly also
    // typed 6): it crosses a chain of the previous level of the other
    // orientation, encloses its own partner, or meets a chain of applWork.
    std::int32_t CheckRingChain(AccessPPList& ringList, std::int32_t index, AccessPPList& previousLevel);

    // Level steps (LevelSteps.cpp). A step is toolDiameter x stepoverRatio
    // (in single precision) rounded up from .5; while halfStep is set a tool
    // above 100 units steps a sixth of its diameter, one above 80 a fifth.
    // The next level one step inside the current one, unless maxLevels is
    // reached or the level has no closed chain (maxLevels becomes
    // levelCount then). A ratio outside [0.1, 1] becomes 0.5.
    void BuildNextLevel();
    // The first level: every chain offset by half the tool diameter plus
    // offsetAllowance, those marked 9999 by finishDistance / 2. -1 for a
    // current level without chains, else BuildLevel's result.
    std::int32_t BuildFirstLevel(std::int32_t finishDistance);
    // One step into `list` (a ratio outside (0.1, 1] becomes 0.5): 1 when
    // the list grew, else -1.
    std::int32_t BuildLevelInto(std::vector<std::unique_ptr<AccessPPList>>& list);

    // Point links between levels (PointLinks.cpp). A derived point names
    // its source point in var2 (chain << 20 plus point, negative: none).
    // Links the chains of N (types 0 and 1) to their parents in S: S's
    // nextLevelChain names the derived chain, the two parents of a merged
    // chain name each other in pairedChain, and every linked point of N is
    // named back in var1 of its source point (chain << 20 plus point). The
    // points still unlinked get their corner angles and, with
    // linkUnmatched, a source point searched by LinkUnlinkedPoints.
    void LinkLevelPoints(AccessPPList& S, AccessPPList& N, bool linkUnmatched);
    // For every entry (point, chain of N) of linkIndices: the source point
    // between the crossings of the point's two right-hand normals (of
    // length 2 * levelOffset) with its parent chain that lies farthest
    // within 1.5 times the corner distance and turns most alike, else the
    // one between its neighbours' source points (or, without them, along
    // the whole chain within 15 degrees of its direction) met by the normal
    // probe from the midpoint of its incoming line and lying about the
    // corner distance away. A found point is linked both ways (var1 of the
    // source point the plain point index); others stay unlinked. search
    // keeps the trees of S's chains over the calls for one level, which the
    // links leave true (made for the call by the first form).
    struct SourceSearch;
    void LinkUnlinkedPoints(AccessPPList& S, AccessPPList& N);
    void LinkUnlinkedPoints(AccessPPList& S, AccessPPList& N, SourceSearch& search);
    // Clears var1 and recomputes the corner angles of every point of level
    // L, rebuilds its sweep events and links the next level to it. 0, or -1
    // when there is no level L.
    std::int32_t RelinkLevel(std::int32_t L);
    // The perimeter of chain `chain` of level 0: every line's length,
    // rounded half away from zero, is also kept in its start point's aux2.
    // -2 without levels, -1 for a chain index outside level 0
    // (LevelChainLength.cpp).
    std::int32_t LevelChainLength(std::int32_t chain);

private:
    DeveloperWork& work_;
    DeveloperChains& chains_;
    // Appends to cycles chain S of source with its crossings (on either
    // side for side -1, else on side A (1) or B (0)) inserted as points
    // marked `mark` in dir and their record's position in aux3, as a cycle
    // of the given type with S's parents.
    void AddCrossingCycle(AccessPPList& source, std::int32_t S, AccessPPList& cycles, std::int32_t mark,
                          std::int32_t side, std::int32_t type);
    // Every cycle cut at its crossing points into pieces (type and parent
    // of the cycle; pieceCycle the cycle of each). -1 for a cycle without a
    // crossing point (among its first n - 1 points, or any with anyCrossing).
    std::int32_t CutCyclesIntoPieces(AccessPPList& cycles, AccessPPList& pieces, std::vector<std::int32_t>& pieceCycle,
                                     bool anyCrossing);
    // Links the nodes to the nodes that begin where they end and joins the
    // closing paths the search finds (criterion firstCriterion for nodes of
    // more than 2 points, then 5 for the rest) into chains of target. 0, or
    // -1 when a node has more than three successors.
    std::int32_t JoinPieceNodes(AccessPPList& pieces, std::vector<SearchNode>& nodes, AccessPPList& target,
                                std::int32_t firstCriterion);
    // The normal step and the step in use (reduced while halfStep is set).
    std::int32_t NormalStep() const;
    std::int32_t StepDistance() const;
    // Every line chain of lineListA trimmed into appl, its origin chain
    // selected in the current level first; appl takes the level's distances.
    void TrimOffsetLines();
};

} // namespace Halvorn::Mirel
