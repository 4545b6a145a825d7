// The working object of contour development. It takes a machining figure
// (closed chains of integer points in 1/1000 mm, outer boundaries and holes,
// some points still standing for arcs, ellipses, Beziers or splines), turns
// its curved pieces into straight lines that remember their curves, develops
// every chain into its valid closed form and installs the result as offset
// level 0. The milling engine owns developers and drives them through the
// entry points below; every run begins with Reset.
//
// Ownership: the developer creates every list it names and frees it. levels
// owns its lists; applContour designates a list the developer keeps alive:
// at first its own list named "applContour", later a level. The resets never
// free the designated list and the destructor frees it exactly once.
//
// Failures are return codes and dropped chains (type 6); nothing here
// throws but allocation and DevelopmentBudgetError, for a run whose
// proximity checks spend more than the bound of its account (proximity).
// One thread at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Development/ContourNode.h"
#include "Development/DevelopmentBudget.h"
#include "Figures/AccessLineList.h"
#include "Figures/AccessMillPointList.h"
#include "Figures/AccessPPList.h"
#include "Figures/CurveRecord.h"
#include "Figures/EngineContext.h"
#include "Figures/IntersectionInfo.h"

namespace Halvorn::Mirel {

// Chain types the development gives beyond those of the working figure.
namespace DevelopedChain {
inline constexpr std::int32_t enclosedRing = 12;     // a ring inside a ring of another parent
inline constexpr std::int32_t pieceOnFirst = 15;     // a piece reaching its crossing along the first segment
inline constexpr std::int32_t pieceOnSecond = 16;    // the same along the second segment
inline constexpr std::int32_t firstLevelMark = 9999; // secondParent of input chains that take firstLevelDistance
inline constexpr std::int32_t degenerate = -418;     // DevelopChain of a chain that runs over itself
} // namespace DevelopedChain

class ChainLineIndex;
class CornerLineSort;
class LineChainJoin;
struct SearchNode;

class ContourDeveloper {
public:
    // Every field at its start value; the named lists get their names. The
    // developer reads the mode word, the arc analysis switch, the tight
    // corners and the cutter table of context (not owned, outliving the
    // developer): its engine's, or for a developer of its own the calling
    // thread's current one.
    explicit ContourDeveloper(EngineContext& context = CurrentEngineContext());
    ContourDeveloper(const ContourDeveloper&) = delete;
    ContourDeveloper& operator=(const ContourDeveloper&) = delete;
    ~ContourDeveloper();

    // Between two figures: empties the designated list (it becomes level 0
    // of the next run), frees every other level, empties the working lists,
    // the outline, the passes and the curve templates, frees the contour
    // tree and sets the run's fields back. finishingDone, maxLevels,
    // stepoverRatio, simpleMode, levelOffset, reproductionPercent and
    // intersections keep their values. The account begins a development
    // (ProximityAccount::BeginDevelopment).
    void Reset();
    // Reset that keeps the chains of the designated list, applOutline,
    // millList and templateRecords.
    void ResetKeepResult();
    // Makes level 1 the result list, each of its points that names no
    // point it was made from (var2 below 0) taking the var2 of the nearest
    // point of the level-0 chain it was offset from. 0; -1 with fewer than
    // two levels, -2 when level 1 holds no chain.
    std::int32_t DevelopFirstLevel();
    // Makes applContour designate level 1: 0, or -1 (nothing changed) with
    // fewer than two levels.
    std::int32_t SelectSecondLevel();
    // Frees every level of contourTree and empties it.
    void FreeContourTree();

    // Curve templates and chain linearisation (ChainLinearization.cpp).
    // Appends chain `chain` of source to target with its arcs, circles,
    // ellipses, Beziers and splines replaced by points, and one template per
    // curved piece (plus one chain-start template) to templateRecords; the
    // generated points name their template in aux1 (0: none). A closed
    // result whose last point lies within 19 units of its first, with 5
    // points or more, loses that last point. tolerance is the chord
    // tolerance of quadratic Beziers (cubic ones always take 3, splines 8).
    void LinearizeChain(AccessPPList& source, AccessPPList& target, std::int32_t chain, std::int32_t tolerance);
    // The arcs among the points of chains' selected chain, appended to
    // records (AccessPPList::FindArcs): their number; -1, nothing appended,
    // while the context's arcAnalysis is off.
    std::int32_t FindArcs(AccessPPList& chains, std::vector<CurveRecord>& records);

    // Chain utilities (ChainUtilities.cpp).
    // Appends chain i of S to T (points merged) with its type, parent,
    // second parent, area, shape kind and partner; T takes S's three offset
    // distances. 0, or -1 (T unchanged) for fewer than 3 points.
    std::int32_t CopyChain(std::int32_t i, AccessPPList& S, AccessPPList& T);
    // Cuts the current chain of L before the first later point with the x,
    // y and var1 of its first point: the new point count, or 0 when there is
    // no such point.
    std::int32_t CutAtFirstRepeat(AccessPPList& L);
    // var1 of every point of every chain of L becomes -1; turn and dir are
    // recomputed where turn is unset, or everywhere with all.
    void RecomputeTurnAngles(AccessPPList& L, bool all);
    // A point link (chain << 20) + point: the chain from bit 20 up, the
    // point from the low 20 bits read as a signed number; -1 for both when
    // the link is negative.
    static void UnpackPointLink(std::int32_t link, std::int32_t& point, std::int32_t& chain);

    // Proximity and probes (ChainProximity.cpp).
    // 1 when chain i of A comes closer to chain j of B than t = a * 6 / 8
    // (a <= 0 takes levelOffset; t is levelOffset - 15 when that is less
    // than 15 away and levelOffset > 15): a point of i within t of a vertex
    // of j (strictly, in x, y and distance), or a segment of length 2t across
    // the point, perpendicular to a line of j longer than t / 4, meeting that
    // line. Else 0. Selects both chains.
    // A chain j of 32 lines or more is searched through a box tree of its
    // lines (built for the call, or once per chain while a FixedLines of B
    // lives), each point tested only against the lines near it, with the
    // same result. Spends on the budget what it compares (n * m for short
    // or far-reaching chains, else a comparison per point and per line
    // near it, and m for a tree built for the call): DevelopmentBudgetError
    // when the run would go beyond it.
    std::int32_t ChainsTooClose(AccessPPList& A, AccessPPList& B, std::int32_t i, std::int32_t j, std::int32_t a);
    // Whether a line of chain r of R has a point in common with a line of
    // chain c of L (SegmentsCross), the lines of a long chain c found
    // through its box tree as ChainsTooClose finds them. Spends what it
    // compares as ChainsTooClose does.
    bool ChainLinesCross(AccessPPList& L, std::int32_t c, AccessPPList& R, std::int32_t r);
    // The first line of chain c of L (the closing one included) that has a
    // point in common with probe (SegmentsCross); -1 when none has or c is
    // no chain. The lines of a long chain are found through its box tree as
    // ChainLinesCross finds them, and spent on the budget as it spends.
    std::int32_t FirstChainLineMeeting(AccessPPList& L, std::int32_t c, const FigureLine& probe);
    // While one lives, ChainsTooClose finds the lines of the chains of
    // `lines` through box trees built once per chain: for the loops that
    // test many chains against one list that does not change meanwhile.
    // Scopes nest; the innermost one of the list tested is used.
    class FixedLines {
    public:
        FixedLines(ContourDeveloper& developer, const AccessPPList& lines);
        ~FixedLines();
        FixedLines(const FixedLines&) = delete;
        FixedLines& operator=(const FixedLines&) = delete;

    private:
        friend class ContourDeveloper;
        ContourDeveloper& developer_;
        const AccessPPList& lines_;
        FixedLines* outer_;
        std::vector<std::unique_ptr<ChainLineIndex>> chains_;
    };

    // Adds the comparisons to the account; DevelopmentBudgetError (the
    // work not added) when that would pass its bound.
    void SpendProximityWork(std::uint64_t comparisons);
    // For every line of chain k of L whose start is not linked to the next
    // level (var1 < 0): a probe from its midpoint 2 * levelOffset to the
    // left into lineListB and one twice as long into lineListD, each run of
    // such lines a line chain of its own whose origin is k. The caller
    // closes the last run.
    void BuildGapProbes(AccessPPList& L, std::int32_t k);

    // Crossing record filters (CrossingFilters.cpp), on intersections whose
    // chain A is a chain of applri and chain B one of applro.
    // Removes the records of rings crossed only once; the number left.
    std::int32_t DropLonelyCrossings();
    // Invalidates (in place) every record that repeats an earlier valid one:
    // the same point and chains, on neighbouring lines of both (the first
    // and last line of a chain count as neighbours; the point counts come
    // from A and B). The number of records valid when reached.
    std::int32_t DropRepeatedCrossings(AccessPPList& A, AccessPPList& B);

    // Point-in-chain, joins and ring crossings (ChainJoining.cpp).
    // 1 when p lies inside chain c of list by ray crossings from left of
    // its box (touching an edge counts as crossing it), else 0; selects c.
    std::int32_t PointInChain(const FigurePoint& p, AccessPPList& list, std::int32_t c);
    // Joins the listed chains of S, in order and all but each one's last
    // point, into one new closed chain of T, dropping them in S (type 6).
    // The first outer parent becomes the new chain's parent, the first inner
    // one its second parent (both the inner one without an outer one). 0, or
    // -1 when a listed chain was dropped already (all then dropped) or the
    // new chain has no point.
    std::int32_t JoinChains(const std::vector<std::int32_t>& list, AccessPPList& S, AccessPPList& T);
    // Collects the crossings of the inner rings of applri with the outer
    // rings of applro into intersections, marks enclosed rings type 12 and
    // returns the number of crossings the filters keep.
    std::int32_t IntersectRingLists();

    // Self-crossings (SelfCrossings.cpp).
    // The valid records of list on segment k (as first, then as second
    // segment) into out, nearest to p first (ties in collection order), each
    // copy telling in flag2 / flag3 whether k is its first / second segment
    // and carrying its rounded distance in extra1 and its rank in extra2.
    // The number copied.
    static std::int32_t CollectSegmentCrossings(const FigurePoint& p, std::int32_t k,
                                                const std::vector<IntersectionInfo>& list,
                                                std::vector<IntersectionInfo>& out);
    // Cuts chain i of S at the self-crossings in intersections into pieces,
    // drops the pieces that cross its parents in L or come too close to L,
    // and appends the closed loops the pieces form to T: loops by
    // themselves and pairs at once, the others through the path search,
    // choosing the set of paths with the most points. 0, or -1 when the
    // chain has no crossing point or a piece has more than 3 successors.
    std::int32_t ResolveSelfCrossings(std::int32_t i, AccessPPList& S, AccessPPList& T, AccessPPList& L);

    // Developing one chain (ChainDevelopment.cpp).
    // Appends the valid closed form of chain i of S to T: the chain itself,
    // or its loops when it crosses itself; classifies the new chains against
    // their source, drops holes nested in holes of the same source and, on
    // the first level, chains too close to the level. The number of
    // self-crossing records, or -418 (nothing appended) when the chain's
    // crossings make it degenerate.
    std::int32_t DevelopChain(std::int32_t i, AccessPPList& S, AccessPPList& T);

    // Outer contour and chain collection (OuterContour.cpp).
    // Takes over a figure into a freshly reset developer: linearises it into
    // applOutline, develops its closed chains into applContour, pairs holes
    // with the outer chains around them and installs applContour as level 0.
    // Does nothing while levels is not empty.
    void BuildOuterContour(AccessPPList& source, std::int32_t tolerance);
    // Takes over an already linearised figure: its chains of neither type
    // 6 nor 7 (3 points or more) into applOutline and applContour, which
    // becomes level 0 when it has chains. Returns applContour.
    AccessPPList& CollectChains(AccessPPList& figure);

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
    // source point the plain point index); others stay unlinked.
    void LinkUnlinkedPoints(AccessPPList& S, AccessPPList& N);
    // Clears var1 and recomputes the corner angles of every point of level
    // L, rebuilds its sweep events and links the next level to it. 0, or -1
    // when there is no level L.
    std::int32_t RelinkLevel(std::int32_t L);

    // Failed developments (FailedDevelopment.cpp). Points that a probe run
    // reached are marked var1 = -3 and stay marked.
    // Writes the state's bits 0, 1 and 2 into flags 0x01, 0x02 and 0x08 of
    // engineFlags (the other flags stay); a state above 7 changes nothing.
    void SetRedevelopmentState(std::uint32_t state);
    // Probes the chains of level levelIndex across their unlinked lines
    // (lineListB, lineListD) against themselves and their paired or partner
    // chains, collecting connection lines into lineListC (one chain for each
    // run of neighbouring probed lines). True when more than two short
    // probes are left without a hit and some chain keeps a run of more than
    // two marked points (or a marked pair crossed by a probe only in its far
    // half); false for an empty selected chain or no such level.
    bool CheckFailedDevelopment(std::int32_t levelIndex);
    // Marks the selected chain of L and crosses it with the selected probe
    // chain of lineListD: a near hit (within 2 * levelOffset) names the hit
    // line and chain in its short probe's end and, beyond the inner band
    // and within 30 degrees of a right angle, adds a connection line to the
    // hit to lineListC; a far hit within 30 degrees adds the last one made
    // again (or an unset line). The number of probes that hit.
    std::int32_t ProbeSelectedChain(AccessPPList& L);
    // The longest run of marked points of chain c of L around the closed
    // chain (a chain marked all round counts 2n - 1); 0 for no chain.
    std::int32_t LongestMarkedRun(AccessPPList& L, std::int32_t c);
    // 3 when the first pair of some run of marked points of chain c of L is
    // crossed by a probe of lineListB only in the probe's far half, else 2
    // (also when the chain's first and last points are both marked).
    std::int32_t CheckMarkedPair(AccessPPList& L, std::int32_t c);

    // Reproduction (ReproductionCheck.cpp).
    // Whether level n reproduces level n - 1 (relinked first): 0 when more
    // than 65 % of its points have a successor and either there are more
    // than two levels or more than 85 %; otherwise, with lineListB and
    // lineListC emptied, whether CheckFailedDevelopment of level n - 1
    // fails (1) or not (0) while engineFlags is not 0, else 1. 1 for n <= 0
    // or no levels. The percentage goes to reproductionPercent.
    std::int32_t CheckReproduction(std::int32_t n);
    // The share in percent of the points of level m with a successor (var1
    // >= 0), less 50 when above 65 and some chain has a significant gap: a
    // run of more than 3 points without one, its chain's point count at most
    // 9 times its length, and longer than 6 points or at least three times
    // the curve points in it; a chain without any successor counts as such
    // a gap. -1 when the level has no chain (or does not exist).
    std::int32_t ReproductionPercentage(std::int32_t m);

    // The perimeter of chain `chain` of level 0: every line's length,
    // rounded half away from zero, is also kept in its start point's aux2.
    // -2 without levels, -1 for a chain index outside level 0
    // (LevelChainLength.cpp).
    std::int32_t LevelChainLength(std::int32_t chain);

    // Best development (BestDevelopment.cpp, FineDevelopment.cpp).
    // Grows the offset levels from level 0 one step at a time while the
    // current level keeps an outer chain and levelCount stays below
    // maxLevels (-1: the first offset step only), rating each new level and,
    // while engineFlags allows redevelopment (0x80), building a badly rated
    // one again under the options 1 to 4 (and once more with the parent's
    // short segments removed) to keep the best. A top-level run (depth 0)
    // ends with the fine development, removes a tiny last level of one
    // chain or replaces it by one built at a reduced ratio, and leaves var1
    // -1 in every point. The number of levels; -418 when the first offset
    // level cannot be built.
    std::int32_t DevelopBest(std::int32_t depth, std::int32_t finishDistance);
    // With a stepover ratio above 0.5, once per run (finishingDone): every
    // closed-off outer chain of applBase wider and higher than 2/5 of half
    // the tool diameter is developed at half the tool diameter, and the
    // chains of these fine levels join the levels behind the chain's level,
    // every two fine levels one level, linked to the chains of the level
    // before. applBase is emptied. 0; -1 when the step has run already.
    std::int32_t BuildFineFromLast();

    // Cutter ratings (CutterTrial.cpp): trials of cutters on level 0 with a
    // scratch developer that trims and sorts as this one does and spends on
    // its account.
    // Tries every cutter of the context's cutterTable from minDiameter up to its largest
    // entry (6100 for an empty table): maxCutterDiameter becomes the largest
    // that mills some contour, maxFullCutterDiameter the largest that mills
    // all (each -1 when none). 0; -1 when level 0 or the result list holds
    // no chain to mill.
    std::int32_t RateToolDiameter(std::int32_t minDiameter);
    // Drops entries from the end of the context's cutterTable until its last equals
    // maxFullCutterDiameter or one is left; then tries the cutter with the
    // allowances offsetAllowance, 7/8 of it, ... 0 (nine trials at most):
    // the first that mills every contour. -1 without levels or when no
    // trial mills every contour or the result list holds no chain to mill;
    // 0 when level 0 holds no chain.
    std::int32_t RateFinishing(std::int32_t diameter);

    // Contour tree (ContourTree.cpp).
    // The closed contours of levels 1 on as contourTree: roots the outer
    // chains of level 1, outer children the outer chains offset from them,
    // and below every outer contour of a level the island contours that
    // stop growing there, back up to level 1. Siblings are ordered, every
    // path from a deep contour up is connected and the connection points
    // get var1 -668. 0; -1 (the tree one empty level) for fewer than two
    // levels or no outer chain on level 1, or when a path cannot be
    // connected.
    std::int32_t LinkOffsetLevels();
    // The children of every node stably sorted by sortKey, the parent
    // positions of their own children following them. 0.
    std::int32_t SortTreeChildren();
    // The entry of the path's first contour (the point, of those without a
    // curve, whose shortest line to the nearest plain point of the last
    // contour crosses no chain of level 1) and where each contour's pass
    // passes over into the next. 0; -1 when no such line exists.
    std::int32_t ConnectTreePath(const TreePath& path);
    // Walks root's tree from the deepest contours up and hands each path to
    // connect: a node's path ends at its parent when the parent has two or
    // more children, the first child's path running on to the grandparent
    // (the parent's entry then fixed as its startIndex), and the path that
    // goes on upwards starts at that parent. 0; -1 as soon as connect
    // answers a negative value.
    std::int32_t WalkTreePaths(std::int32_t root, const std::function<std::int32_t(const TreePath&)>& connect);

    // Passes (PassEmission.cpp, CycleLinking.cpp). A point with var1 156
    // takes an excursion to the midpoint of line aux3 of lineListA. An
    // emitted chain's sourceParent becomes -939393.
    // Chain k of applContour as a mill chain of its own from point 0 round
    // to point 0 (entered on a line), closing the mill chain before with
    // typ 64.
    void EmitChildlessCycle(std::int32_t k);
    // Chain k of L (not of level 1) as a new mill chain, entered at its
    // point nearest the mill list's last point.
    void EmitChainNearest(AccessPPList& L, std::int32_t k, AccessMillPointList& mill);
    // Points s + 1, ..., n - 1, 0, ..., s of chain k of L into mill's chain
    // under construction. 0; -1 when s is not below the point count.
    std::int32_t EmitChainFrom(std::int32_t k, std::int32_t s, AccessPPList& L, AccessMillPointList& mill);
    // The cycles of levels 2 on as passes of millList, nested ones after
    // each other, then sorted by shortest moves; nothing with two levels or
    // fewer.
    void LinkCycles();
    // Chain j of level startLevel and the outer chains offset from it,
    // level by level inwards.
    void ConnectFromInnermostOuter(std::int32_t j, std::int32_t startLevel);
    // Outer chain j of level startLevel with the holes it encloses: the
    // deepest hole offset first, then the outer offsets from near it, then
    // what is left. 0; -1 when the hole path emitted nothing.
    std::int32_t ConnectContoursWithInner(std::int32_t j, std::int32_t startLevel);
    // The selected line chain's polyline into millList, forwards or
    // reversed; its line count.
    std::int32_t AppendLineChain(AccessLineList& lines, bool reverse);
    // Closes millList's chain under construction. 0.
    std::int32_t CloseMillChain();

    // Corner lines (CornerLines.cpp).
    // The passes of the levels into millList; with linkByPathSearch >= 1
    // first a corner line at every turn of 80 degrees or more of levels 2
    // on, cut at the contour of the level before: chains of more than 3
    // corner lines become passes of their own when the context's mode has bit 0x80,
    // the others excursions from their corners. 0.
    std::int32_t DevelopContours();
    // Whether a turn makes a corner line (|turn| >= 80 degrees).
    static bool IsSharpTurn(std::int32_t turn);
    // The corner line at p (turn p.turn): from p along the bisector towards
    // the right of the chain (into the corner at a right turn, out of it at
    // a left turn), 1.5 x stepoverRatio x toolDiameter / cos(turn / 2)
    // long, at most toolDiameter beyond the farthest corner of box; its
    // length field holds that length truncated.
    FigureLine CornerLineAt(const FigurePoint& previous, const FigurePoint& p, const FigurePoint& next,
                            const ChainBounds& box) const;

    // Markers of the passes.
    static constexpr std::int32_t emittedMark = -939393;
    static constexpr std::int32_t cornerLinkMark = 156;

    std::int32_t reproductionPercent = 0;
    std::int32_t offsetSum = 0;
    bool offsetInward = false;
    std::vector<std::pair<std::int32_t, std::int32_t>> linkIndices;
    AccessPPList applWork;
    bool halfStep = false;
    std::vector<IntersectionInfo> intersections;
    std::int32_t finishingDone = 0;
    std::int32_t linkByPathSearch = -1;
    std::unique_ptr<AccessLineList> lineListA;
    std::unique_ptr<AccessLineList> lineListB;
    std::unique_ptr<AccessLineList> lineListC;
    std::unique_ptr<AccessLineList> lineListD;
    AccessPPList applBase;
    AccessPPList applOutline;
    AccessPPList appl;
    AccessPPList applro;
    AccessPPList applri;
    AccessPPList applpc;
    std::int32_t offsetAllowance = 0;
    std::int32_t maxLevels = 500;
    std::int32_t levelCount = 0;
    double stepoverRatio = 0.4;
    bool simpleMode = false;
    std::int32_t engineFlags = 0;
    std::int32_t levelOffset = -1;
    ContourTree contourTree;
    // The current result list (never null).
    AccessPPList* applContour = nullptr;
    // The offset levels, level 0 first.
    std::vector<std::unique_ptr<AccessPPList>> levels;
    std::vector<FigureLine> offsetLines;
    std::int32_t toolDiameter = 100;
    std::int32_t pointTotal = 0; // points of the levels, for the trace
    // What the proximity checks spend, and the bound beyond which the run
    // is given up: the developer's own account, begun anew by each Reset,
    // or one it shares with the developers of the same contour (never null).
    std::shared_ptr<ProximityAccount> proximity = std::make_shared<ProximityAccount>();
    bool firstLevelChanged = false; // the first level was built anew
    std::vector<CurveRecord> templateRecords;
    AccessMillPointList millList;
    // The chain joiner of the line chain trimming, given by the developer's
    // creator (not owned); none: no trimming.
    LineChainJoin* lineChainJoin = nullptr;
    // What the milling engine's figure builder sets: the slant and width
    // factor of engraving glyphs (kept across resets), the switches for
    // pass distances by step-over, a wide step-over and a second pass, and
    // the largest usable and largest full cutter the rating found.
    double slant = 0.0;
    double widthFactor = 1.0;
    bool passDistanceByStepOver = false;
    bool wideStepOver = false;
    bool secondPass = false;
    std::int32_t maxCutterDiameter = -1;
    std::int32_t maxFullCutterDiameter = -1;

    // The line sort of the corner lines, given the same way; none: every
    // corner line a chain of its own.
    CornerLineSort* cornerLineSort = nullptr;
    // The engine state the development reads and the cutter trials change.
    EngineContext& context;

private:
    // The option a level starts from: 0 when engineFlags is exactly 0x80,
    // else engineFlags; and setting it.
    std::int32_t BaseOption() const;
    void ApplyBaseOption();
    // The first offset level rated and redeveloped: 0 to go on, 1 to
    // return the level count, -418.
    std::int32_t DevelopFirstOffsetLevel(std::int32_t finishDistance);
    // The end of a run: fine development, pruning, var1 reset.
    std::int32_t FinishDevelopment(std::int32_t depth);
    // Frees the last level; applContour moves to the one before.
    void RemoveLastLevel();
    // The fine levels built for chain sourceIndex of level s merged into
    // the levels behind it, then freed.
    void MergeFineLevels(std::vector<std::unique_ptr<AccessPPList>>& fineLevels, std::int32_t s,
                         std::int32_t sourceIndex);
    ContourNode& TreeNode(std::int32_t treeLevel, std::int32_t index);
    // A post-order walk of root's tree: down(P, C) before going down to C,
    // up(C, P) after coming back up.
    template <class Down, class Up>
    void WalkTree(std::int32_t root, Down down, Up up);
    static bool IsLinkPoint(const FigurePoint& p);
    void AddLinkMidpoint(const FigurePoint& p, AccessMillPointList& mill);
    static void AddChainPoint(const FigurePoint& p, AccessMillPointList& mill);
    AccessPPList* LevelAt(std::int32_t L);
    // Chain k of level L by EmitChainNearest unless it was emitted already.
    void EmitLevelChain(std::int32_t L, std::int32_t k);
    // Chain k of applContour by EmitChildlessCycle unless emitted already.
    void EmitUnlinkedCycle(std::int32_t k);
    // Frees the levels (and the lists kept for CollectChains) but the
    // designated one, which the developer keeps; its chains go unless keep.
    void ReleaseLevels(bool keepContour);
    // The part both resets share.
    void ResetWork();
    // Appends the designated list to levels.
    void InstallContourAsLevel();
    // DevelopChain, also telling where the chains it appended begin in T.
    std::int32_t DevelopChainFrom(std::int32_t i, AccessPPList& S, AccessPPList& T, std::int32_t& firstNew);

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

    // The box tree of the lines of chain `chain` of list (32 lines or more):
    // that of the innermost FixedLines of list, made there when first asked
    // for, else one made into own; null for a shorter chain. Spends the
    // chain's line count on the budget for a tree it makes.
    const ChainLineIndex* LineIndexOf(const AccessPPList& list, std::int32_t chain,
                                      std::unique_ptr<ChainLineIndex>& own);
    // The innermost FixedLines alive (none: null).
    FixedLines* fixedLines_ = nullptr;

    // The designated list while it is not among levels.
    std::unique_ptr<AccessPPList> ownContour_;
    // Levels CollectChains took out of levels while one of them was the
    // figure it was given; freed at the next reset.
    std::vector<std::unique_ptr<AccessPPList>> retiredLevels_;
};

} // namespace Halvorn::Mirel
