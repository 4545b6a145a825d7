// The milling engine: one object that holds the machining settings of the
// current computation (tool diameter, finishing allowance, corner radii,
// angle tolerance), owns every working figure, line list and result list
// its operations fill, and keeps the text of its last failure.
//
// Units: coordinates, lengths and radii in 1/1000 mm, point angles in 1/100
// degree, the angle tolerance in degrees. Corner codes (var1 of an input
// line point, pointRadius of a working point): 0 or more a radius, -1000
// the tool radius, -2000 the engine's corner radius, -3000 no rounding,
// -4000 no value known.
//
// Operations return 0 or a count on success and a negative value on
// failure, the failure's text then in lastError; nothing here throws but
// allocation. Every engine owns its engine context (Figures/EngineContext.h)
// and hands it to the figure builder and the developers it drives, so that
// engines never see each other's state, on one thread or on several; while
// it mills a figure the context is the thread's current one too, for the
// engine log below.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/ChainArc.h"
#include "Engine/EngravingTextBlock.h"
#include "Engine/FigureBuilder.h"
#include "Engine/PlacementTransform.h"
#include "Engine/ShxFont.h"
#include "Figures/AccessLineList.h"
#include "Figures/AccessMillPointList.h"
#include "Figures/AccessPPList.h"
#include "Figures/AccessPointVector.h"
#include "Figures/DLine.h"
#include "Figures/EngineContext.h"
#include "Figures/FigurePoint.h"
#include "Geometry/Point.h"

namespace Halvorn::Mirel {

class ContourDeveloper;
class ContourRepair;
class ShapeFont;
struct EngravingGlyph;

// The engine's blank input point: x, y, typ and var1 0, the rest -99999.
inline constexpr ChainPoint BlankInputPoint{0, 0, 0, 0, -99999, -99999, -99999, -99999, -99999};

// A blank input point at (x, y) with the given typ and var1.
inline ChainPoint BlankInputPointAt(std::int32_t x, std::int32_t y, std::int32_t typ = 0, std::int32_t var1 = 0)
{
    ChainPoint p = BlankInputPoint;
    p.x = x;
    p.y = y;
    p.typ = typ;
    p.var1 = var1;
    return p;
}

// Point kinds of an input figure as the preparation reads them.
namespace InputKind {
inline constexpr std::int32_t arcByRadius = 5;
inline constexpr std::int32_t arcThroughPoint = 7;
inline constexpr std::int32_t curveAboutCentre = 8;
inline constexpr std::int32_t marker = 10;
inline constexpr std::int32_t circle = 11;
inline constexpr std::int32_t fontCircle = 12;
inline constexpr std::int32_t splineControl = 20;
inline constexpr std::int32_t splineKnot = 23;
inline constexpr std::int32_t curveControl = 334;
inline constexpr std::int32_t splineRef = 400;
} // namespace InputKind

// Results of the drilling and thread-milling simulation.
// One nose position along a contour: the distance from the chain's start
// (engine units); a negative position is a placeholder that kind 1 puts at
// the chain's start and kind 2 at its end. The kind is carried to the nose
// line.
struct NosePosition {
    std::int32_t position = 0;
    std::int32_t kind = 0;
};

// A nose line crossing a tool-path chain: its distance along the chain, the
// values the nose point carries, and the index the point was inserted at.
struct NoseCut {
    std::int32_t chainPosition = 0;
    std::int32_t carriedExtra = -1;
    std::int32_t carriedRadius = -1;
    std::int32_t nosePosition = -1;
    std::int32_t noseKind = -1;
    std::int32_t pointIndex = -1;
};

class MirelEngine;

// Whether chain 0 of A and chain 0 of B run together: a probe of half-length
// b across every line of A must cross B within a of the line's midpoint
// (farther only on a line of an arc of A, a record of kind 3 in arcs named
// by its points' aux1), and a probe across every line of B that no probe of
// A reached must cross A. 1; -1 otherwise or when a contour is empty.
std::int32_t CompareContours(AccessPPList& A, AccessPPList& B, std::int32_t a, std::int32_t b,
                             const std::vector<CurveRecord>& arcs);

// The nose point of every cut (sorted by chainPosition) inserted into the
// current chain of chains, at max(5, its distance into the line it falls
// on) and marked -668, the cut's pointIndex set. 0; -1 when the cuts run
// past the chain's end (the points inserted so far stay).
std::int32_t InsertNosePoints(MirelEngine& engine, AccessPPList& chains, std::vector<NoseCut>& cuts);

struct SimulationResults {
    std::int32_t count = 0;    // vertical moves
    std::int32_t length = 0;   // their summed length
    std::int64_t moveTime = 0; // 1/10000 s of the vertical moves
    double moveLength = 0.0;
    FigurePoint first;
    FigurePoint last;
    void* data = nullptr;
};

class MirelEngine {
public:
    // A new engine with the default settings and a fresh context: an empty
    // cutter table, no error list, the mode and flag words 0. An engine
    // withFonts has its engraving text block.
    explicit MirelEngine(bool withFonts = false);
    MirelEngine(const MirelEngine&) = delete;
    MirelEngine& operator=(const MirelEngine&) = delete;
    ~MirelEngine();

    // Empties every result of the previous computation and restores the
    // per-computation defaults; the settings (toolDiameter, both corner
    // radii, angleTolerance, stepOver) and lastError stay, finishAllowance
    // becomes 0.
    void ResetResults();
    // The part of ResetResults that restarts the figure builder.
    void ResetWorkState();
    // Empties the contour result lists and the work figure; allowance 0,
    // both maximum diameters -1.
    void ClearWorkLists();
    // Sets the wanted state of the chain under construction of workFigure;
    // its index.
    std::int32_t SetWorkChainState(std::int32_t state);
    // ResetResults, lastInputPoint blank, then SetWorkChainState.
    std::int32_t ResetForChain(std::int32_t state);

    // Figure preparation (FigurePreparation.cpp).
    // Translates the current chain of input into the engine's point kinds
    // and adds them to the chain under construction of target (none: the
    // builder's chains); markers go to markerPoints, spline definitions to
    // the thread's spline list, a chain that only holds a circular spline
    // becomes an exact four-point circle first. The number of input points
    // processed, or -1 when an arc given by its radius has no centre.
    std::int32_t PrepareFigure(AccessPointVector& input, AccessPPList* target = nullptr);
    // The centre of the arc given by the radius (var1) and variant (var2)
    // of arcPoint from previous to next: into out's x, y and sense (turn
    // +11 or -11; variants 500, 1500, 2500 and those outside -499 .. 3499
    // leave them as they were), out's var1 3, typ 0, dir -1, aux1 93.
    // A chord up to 5 units longer than the diameter takes radius chord/2
    // + 1; a longer one fails: -1 with the #020 text in lastError.
    std::int32_t ArcCentreFromRadius(const ChainPoint& arcPoint, const ChainPoint& previous, const ChainPoint& next,
                                     FigurePoint& out);
    // Closes the chain under construction of workFigure and prepares it
    // into the builder's chains, oriented: the close's 0 or 93, the type
    // when it ran the wanted way already, or -1 (no chain, a failed
    // preparation). orientation receives the linearised chain's type.
    std::int32_t FinishInputChain(std::int32_t* orientation = nullptr);
    // Without input (or with workFigure): prepares every chain of
    // workFigure that is not dropped into the builder's chains; a chain
    // that collapses is marked dropped, one that had to be reversed is
    // reversed in workFigure too and prepared again. 1, or -1 when a
    // preparation failed. With input: chain index of input (-1 all, after
    // emptying workFigure) copied into workFigure and finished; -1, also
    // for an index beyond input's last chain.
    std::int32_t LoadWorkFigure(AccessPointVector* input = nullptr, std::int32_t index = -1);
    // The first form of LoadWorkFigure; a failed preparation ends it quietly.
    void PrepareWorkFigure();

    // Corner fetch (CornerFetch.cpp).
    // Writes into pointRadius of every point of working's current chain
    // that no curve made (aux1 not above 0) the corner code its input point
    // asks for: a line point of input its var1, a curve point -1000, a
    // marker -1000 (markerSeen set), a nose -4000, a point the engine made
    // -1000, an unknown source -4000. 0.
    std::int32_t FetchCorner2(AccessPointVector& input, AccessPPList& working);

    // Line subdivision and circles (LineSubdivision.cpp).
    // Splits every line between two line points of figure that is longer
    // than maxLength (negative: four tool diameters) into equal pieces
    // (whole units, the new points var1 -3000); the number of points added,
    // 0 while the context's mode is 18, negative or has bit 0x1000.
    std::int32_t SubdivideLines(AccessPointVector& figure, std::int32_t maxLength);
    // A full circle about centre as n arcs added to the chain under
    // construction of workFigure, each a rim point (var1 -3000) and the
    // centre (typ 3, var1 -1); n = 2 pi radius / segment (0 or less:
    // 12000), at least 4, from startAngle degrees on. Returns n.
    std::int32_t AddCircleArcs(const FigurePoint& centre, double radius, double segment, double startAngle);

    // Corner rounding (CornerRounding.cpp). Pass lines: one chain's lines
    // in the direction of travel, corner i between line i and the next
    // (Engine/PassLine.h names their fields); codes in cornerRadius.
    // Rounds every corner by the radius its code asks for (-1000 the tool
    // radius, -2000 the corner radius settings, 0 or more itself), radii up
    // to the tool radius left sharp unless keepSmallRadii (or the context's mode
    // has bit 4 without bit 2). 0, or -3 at the first corner whose lines
    // are too short, the corner's position (or a nose beside it) in
    // lastError; the lines keep what the attempts changed.
    std::int32_t RoundCorners(std::vector<DLine>& lines, bool keepSmallRadii);
    // Places relief points only, where the part's corner radius is below
    // the tool radius (-6000: limited by the mask lines of lineList); other
    // corners get their straight, sharp or cleared record. 0, or -1 with
    // the #031 text (or the nose text) in lastError.
    std::int32_t PrepareCorners(std::vector<DLine>& lines, double allowance);
    // The corner between two plain lines: straight (turn within the angle
    // tolerance) or sharp (over 176 degrees) records, a cleared record for
    // radius 0, an arc of the left (left turns) or right radius with both
    // lines cut back to its tangent points, or a relief point for a
    // negative radius. Tangents beyond a line by up to 20 units (2 for the
    // line whose flag bit, 1 first or 2 second, is set) are clamped. 0, -1
    // first line too short, -2 second line too short (nothing cut).
    std::int32_t RoundCorner(DLine& first, DLine& second, double leftRadius, double rightRadius, std::int32_t flags);
    // The same when the first, the second or both lines are placeholders,
    // rounded against the adjacent chord and dropping chords that are too
    // short. -1 for a placeholder without chords; After: -2 when its only
    // chord went; Before: -3 when its last chord went.
    std::int32_t RoundCornerAfterPlaceholder(DLine& first, DLine& second, double leftRadius, double rightRadius);
    std::int32_t RoundCornerBeforePlaceholder(DLine& first, DLine& second, double leftRadius, double rightRadius);
    std::int32_t RoundCornerBetweenPlaceholders(DLine& first, DLine& second, double leftRadius, double rightRadius);
    // A placeholder line i runs from its first chord's start to its last
    // chord's end (marks kept, length stored); nothing for another line,
    // an index beyond the end or a ChainArc without chords.
    void ResolvePlaceholder(std::vector<DLine>& lines, std::size_t i);
    void ResolvePlaceholders(std::vector<DLine>& lines);
    // The summed chord length of curveRecords[index] (kept in its
    // totalLength with store); 0 without chords or for a bad index.
    double ChainArcLength(std::int32_t index, bool store);

    // Pass lines of a developed chain (DevelopedPassLines.cpp).
    // Appends the pass lines of figure's current chain to lines, each
    // developed curve folded into a placeholder line with a ChainArc in
    // curveRecords (entry 0 a dummy pushed here); prepares their corners
    // unless cornerPass, and writes them into refinedInput while
    // buildRefinedInput. -1 for an empty or dropped chain or failed
    // corners; else 0, or with observe >= 0 the pass line holding that
    // point index (-666 none).
    std::int32_t Polyg2vecDL(AccessPPList& figure, std::vector<DLine>& lines, double offset, std::int32_t observe);
    // Writes pass lines as one chain of target (closed in every case): line
    // points with their corner codes, corner arcs, relief points, circular
    // curves as arc centres (a lone one as a circle), other curves as their
    // chord points. 0, or -1 for a non-circular curve without chords.
    std::int32_t vecDL2iPointList(std::vector<DLine>& lines, AccessPointVector& target);

    // Contour pass lines (ContourPassLines.cpp).
    // Refills lines from figure's current chain (curves folded as above,
    // opened at their first chord's start) and gives every line the corner
    // code the input figure (none: workFigure) asks for at its end. -3 for
    // an empty chain, else 0; an untraceable origin leaves the #2002,
    // #2003 or #2004 text in lastError.
    std::int32_t ChainToPassLines(AccessPPList& figure, std::vector<DLine>& lines, AccessPointVector* input);
    // Writes pass lines as one closed chain of target: line ends, gaps
    // (-4000), corner arcs, relief points, circular curves as arc centres
    // with the tool radius applied, Bezier curves as control points, other
    // curves as chord points. 0.
    std::int32_t PassLinesToPoints(std::vector<DLine>& lines, AccessPointVector& target);

    // Arc sections (ArcSections.cpp).
    // Moves the lines that continue an arc smoothly into its chords, before
    // and after it, and drops tiny lines beside arcs. 0.
    std::int32_t MergeArcNeighbours(std::vector<DLine>& lines, std::vector<ChainArc>& arcs, std::int32_t lenient);
    // The same for lines of at most 300 units that join an arc's end chord
    // within 3 degrees. 1.
    std::int32_t MergeShortArcNeighbours(std::vector<DLine>& lines);
    // Makes the lines beside every circular arc meet its offset circle and
    // re-cuts the arc's end chords to its middle chord's length; the
    // number of corrected transitions, -1 when an offset radius is 0.
    std::int32_t FitArcTransitions(std::vector<DLine>& lines, std::vector<ChainArc>& arcs, const std::string& passName);

    // Development of the working figure (FigureDevelopment.cpp).
    // Refills lineList with the lines of figure on which the tool cannot
    // turn (r sin a1 + r sin a2 + length < 0, r the tool radius); their
    // count, 0 (markerSeen cleared) when there are none.
    std::int32_t CollectTightLines(AccessPPList& figure, AccessLineList& lines);
    // maxCutterDiameter and maxFullCutterDiameter start at startDiameter
    // and grow with every larger cutter of the context's cutterTable that TryDiameter
    // finds usable (3: both, 1: the first) until one fails; the last
    // trial's result, 0 without a larger cutter.
    std::int32_t ProbeLargerTools(std::int32_t startDiameter);
    // Prepares every outer and hole chain of refinedInput into the figure
    // builder (buildRefinedInput set) and develops it (with bestOption;
    // the plain form without), taking its tool paths and contours. The
    // development's result; -1 when a preparation fails, or the refusal
    // of a chain.
    std::int32_t DevelopRefinedInput(std::int32_t bestOption);
    std::int32_t DevelopRefinedInputPlain();
    // The same for the chains of workFigure, taking only the finishing
    // contour.
    std::int32_t DevelopWorkFigure();

    // Cutter probes and tool choice (ToolChoice.cpp). The probes try the
    // cutters of the context's cutterTable on the figure the builder has developed
    // (FigureBuilder::TryDiameter).
    // 200, 100 or 50 for the first of the allowances 210, 110, 60 with
    // which the cutter mills some contour; 0 when none does.
    std::int32_t ProbeAllowance(std::int32_t diameter);
    // From the first cutter above maxFullCutterDiameter (with skipFirst
    // taken as found, the probing starting after it) the cutters that mill
    // some contour with allowance 200, in ascending order until one fails;
    // maxCutterDiameter becomes the last found when that is smaller or it
    // was negative. 1, or 0 without a larger cutter.
    std::int32_t ProbeNextTools(bool skipFirst);
    // From the largest cutter down with allowance 200: maxFullCutterDiameter
    // the first that mills every contour (-1 none), maxCutterDiameter the
    // first found before it that mills some, else the full one; the latter
    // is returned.
    std::int32_t ProbeLargestTools();
    // The chains of group of figure (none: inputFigure) rated by the first
    // developer: mode 0 the cutters from rating up (the largest full cutter
    // returned), mode 1 the finishing allowance for the cutter rating (that
    // allowance returned, also in chosenAllowance), mode 2 the same
    // returning the largest full cutter. Both maxima follow the developer; a
    // negative rating sets them to -1 and is returned.
    std::int32_t RateToolForGroup(const std::vector<std::int32_t>& group, AccessPointVector* figure,
                                  std::int32_t rating, std::int32_t mode);
    // The groups of figure in milling order: each hole not yet taken with
    // (when nested) its parent and the parent's other holes before it, then
    // every outer chain left alone. A chain is never taken twice.
    static std::vector<std::vector<std::int32_t>> ChainGroups(AccessPointVector& figure);
    // The largest cutter of the context's cutterTable that mills figure (none:
    // inputFigure), group by group: an empty table gets 1000, 1500, 2000,
    // 2400, 3000, 6000 and a negative minDiameter 400 and 200 in front;
    // types 2 and 3 become 0 and 1, finishAllowance is doubled, each group
    // with parent subdivided (minDiameter / 4, 100 up to 50). 0; a group
    // rated -1 has its starting chain dropped (type 6) and gives -1; -2
    // stops with -2. maxFullCutterDiameter and chosenAllowance start at -1.
    std::int32_t SelectTool(AccessPointVector* figure, std::int32_t minDiameter);
    // The finishing allowance for the cutter: allowance itself (also in
    // chosenAllowance) without rating when diameter + 2 allowance is at most
    // maxFullCutterDiameter; otherwise every group rated as in SelectTool
    // (subdivided by diameter / 4, 100 for a negative diameter): 0, -1, -2.
    std::int32_t FitTool(AccessPointVector* figure, std::int32_t diameter, std::int32_t allowance);
    // One group of figure (none: inputFigure) loaded into workFigure and
    // prepared for rating: the developer's largest full cutter from
    // minDiameter up, or its negative result (both maxima then -1).
    std::int32_t RateGroupDiameter(const std::vector<std::int32_t>& group, AccessPointVector* figure,
                                   std::int32_t minDiameter);
    // The same for the finishing allowance with the cutter: the allowance
    // (also in chosenAllowance), or the negative result.
    std::int32_t RateGroupAllowance(const std::vector<std::int32_t>& group, AccessPointVector* figure,
                                    std::int32_t diameter);

    // Figures from dimensions (PlanarFigures.cpp), built into workFigure
    // centred on the origin. Rectangle corners are line points asking for
    // the engine's corner radius (var1 -2000).
    // Places p (PlaceChainPoint) and appends it to the chain under
    // construction of workFigure, where it becomes lastInputPoint (Bezier
    // controls, typ 1 and 2, go in with var1 and var2 -1): the chain's
    // point count. A marker (typ 10) goes to markerPoints instead, naming
    // the last point of the chain in aux2: workFigure's chain count.
    std::int32_t AddPlacedPoint(ChainPoint p, const PlacementTransform* transform);
    // The same for p as an arc centre (typ 3).
    std::int32_t AddPlacedArcCentre(ChainPoint p, const PlacementTransform* transform);
    // A point of typ 4 at lastInputPoint (var1 a, var2 1000 with flag, else
    // -1000), which is placed already and so not placed again.
    std::int32_t AddRepeatPoint(std::int32_t a, bool flag, const PlacementTransform* transform);
    // A pocket of outer width a and height b (kind 0 round, a rectangle when
    // a or b leaves less than 90 beside the tool; 1 rectangle; 16 and 17 a
    // round or rectangular pocket with a round island; 18 and 19 the same
    // with a rectangular island of c by d about (e, f)); each point placed
    // with placing, then added with adding. min(a - D, b - D) (D the tool
    // diameter), 2 when an island needed room, -1 with the #090, #091, #092
    // or #099 text in lastError (or none when the offset correction cannot
    // be made room for).
    std::int32_t BuildPlanarFigure(std::int32_t kind, std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d,
                                   double e, double f, const PlacementTransform* adding,
                                   const PlacementTransform* placing);
    // A curved slot about (cx, cy): inner radius r, width w (grown by 8
    // until it exceeds the tool by 8), opening degrees about direction; a
    // pie sector closed at the centre for r up to 5. 0.
    std::int32_t BuildRingSector(double cx, double cy, double w, double r, double opening, double direction,
                                 const PlacementTransform* transform);
    // The outline of a time estimate in emptied work and spare figures, as
    // a hole: shape 1 a w by h rectangle whose corners from (-w/2, -h/2)
    // round take code2, code3, code4 and code1; shape 0 a circle (w = h) or
    // an ellipse. 0, or -1 with the #391 text in lastError.
    std::int32_t BuildEstimateOutline(std::int32_t shape, std::int32_t w, std::int32_t h, std::int32_t code1,
                                      std::int32_t code2, std::int32_t code3, std::int32_t code4,
                                      const PlacementTransform* transform);

    // Standard holes (StandardHoles.cpp), built into workFigure as an outer
    // chain; a hole the tool can only cut as a slot is one line of
    // chainLines (result 2, nothing added).
    // A hole of diameter c with flats: kind 2 two at x = +-a/2 (a slot when
    // a is the tool diameter and c larger), kinds 3 and 4 also at y = +-b/2
    // (a rectangle when the corners lie inside the circle, a circle when no
    // flat meets it), kinds 0 and 1 one at distance a from the far side
    // (moved by the radius towards phi degrees with shifted 1). 1 built; -1
    // with nothing added for another kind, c 0 or less, a flat beyond the
    // hole, or (kinds 3 and 4, "DBohrung without Points") no point.
    std::int32_t BuildDHole(double a, double b, double c, std::int32_t k, std::int32_t shifted, double phi,
                            const PlacementTransform* transform);
    // A trapezoid of top width a and height b with interior angles c (left)
    // and d (right) in degrees at the top corners; a triangle where the
    // sides meet above the bottom. A height or width of the tool diameter
    // (unless the context's mode is 3) is a slot: the line through the middle, its
    // length in outWidth (outHeight 0) or outHeight (outWidth 0). 1 or 3
    // built (3 when the figure leaves 299 or less beside the tool and no
    // finishing allowance without the context's mode bit 1 asks for 1); 2 slot; -1
    // for an angle of 0, a figure below the tool or corners beyond 32 bits.
    std::int32_t BuildTrapezoid(double a, double b, double c, double d, std::int32_t* outWidth, std::int32_t* outHeight,
                                double rot, const PlacementTransform* transform,
                                const PlacementTransform* slotTransform);
    // A rectangular pocket (kind 0 round, 1) or slot of width d (kind 2)
    // from a fresh computation, turned by rotation degrees: without
    // fromHeight a pocket with the island of a clear cut of size d and the
    // step-over of an odd number of paths of at most step s (1), with it
    // the pocket grown by the tool (2); a slot at most 3 units wider than
    // the tool is one line (2). -1 when the planar check fails, the tool
    // diameter is 0 or less or the step becomes 0 (s 0 gives 1, a negative
    // s half the tool diameter).
    std::int32_t SetUpRectPocket(std::int32_t kind, std::int32_t a, std::int32_t b, std::int32_t cornerRadius,
                                 std::int32_t s, std::int32_t d, bool fromHeight, double rotation);

    // Times of a prepared figure (ClearCut.cpp), in the estimator's 1/100 s.
    // With withClearCut the clear-cut paths at the estimator's step-over
    // (also the engine's and the builder's stepOver), else the refined
    // contour alone; then the contour plunges and, with a finishing
    // allowance, the finishing path: their sum. The context's mode is 18 afterwards
    // (its value at entry in the estimator's savedFlags); a skipped clear cut
    // leaves a warning in lastError unless those flags have bit 2. -1 when
    // nothing could be developed for the clear cut, when any part fails, or
    // when the contour without clear cut fails (its text in lastError, the
    // results reset).
    std::int32_t ClearCut(bool withClearCut);
    // One contour pass at offset radius r and depth: its path time (pathTime)
    // or plunge time. 1 without milling for pass kind 2 with a finishing
    // allowance; -1 when the pass fails (its text in lastError, the results
    // reset). toolDiameter is as before.
    std::int32_t ContourPassTime(std::int32_t r, std::int32_t depth, bool pathTime, bool reverse,
                                 std::int32_t passKind);

    // Drilling and thread simulation (DrillingSimulation.cpp): the tool's
    // moves into millList, timed with the thread's estimator; times in
    // 1/100 s unless said otherwise, negative values failures.
    // A round hole at depth with the current tool: plunged when the tool
    // has its size, milled in rings when a little larger (a failed ring
    // simulation: -1 with the #005 text), else cleared as a small pocket.
    // -1 for a hole smaller than the tool or a tool below 1 unit.
    std::int32_t SimDrilling(std::int32_t hole, std::int32_t depth, bool ramp);
    // The ring simulations of a hole, ring by ring or on one spiral, with
    // the finishing rings of an allowance; 1/10000 s, -1 for a hole smaller
    // than the tool or a tool below 1 unit.
    std::int32_t SimBore(std::int32_t hole, bool retract);
    std::int32_t SimBoreSpiral(std::int32_t hole, bool retract);
    // A milled thread on a helix with a 1 mm approach and retract, the time
    // also in the estimator's threadTime. -1 with "Thread: Diameter to
    // narrow" when the path radius is below 1; -1 for a pitch of 0 or less
    // or a tool below 1 unit.
    std::int32_t SimThread(std::int32_t diameter, std::int32_t depth, std::int32_t pitch);
    // A thread of length milled ring by ring from the core to the outer
    // diameter: -1 negative length, -2 core smaller than the tool, -3 outer
    // diameter 0 or less, -4 pitch 0 or less.
    std::int32_t SimThreadMilling(std::int32_t length, std::int32_t core, std::int32_t outer, std::int32_t pitch);
    // The core hole drilled (a depth at the estimator's depthLimit or
    // deeper 1200 more) plus the thread milled (with a countersink angle
    // between 0 and 180 degrees the outer diameter from it), plus 1 for
    // value1 not -1 and for value2 -1, minus 1 without flag. -1 when the
    // drilling fails; the thread milling's own failures as they are.
    std::int32_t SimThreadedHole(std::int32_t core, std::int32_t depth, std::int32_t length, double countersinkAngle,
                                 bool flag, std::int32_t outer, std::int32_t value1, std::int32_t pitch,
                                 std::int32_t value2);
    // A vertical move: at the normal feed, or its length at the rapid feed
    // for a negative one; counted in simulationResults and closing the
    // simulated chain. Its time in 1/10000 s; IfAny 0 for length 0.
    std::int32_t AddVerticalMove(std::int32_t length);
    std::int32_t AddVerticalMoveIfAny(std::int32_t length);
    // A path point at the thread, depth, finishing or normal feed; a change
    // of feed closes the simulated chain. The count before the add.
    std::int32_t AddSimPoint(const DPoint& point, bool depthFeed, bool thread);
    // Both ends of a line (a placeholder line its chords); nothing for a
    // zero-length line with z 0 (0), else -z.
    std::int32_t AddSimLine(const DLine& line, std::int32_t z, bool thread);
    // The simulated path's time, the moves between chains included; 1/10000 s.
    std::int32_t SimPathTime();
    // With list, the context's cutterTable becomes it (1); without, an empty table gets
    // 1000, 1500, 2000, 2400, 3000 (2) and another is left alone (0).
    std::int32_t SetToolDiameters(const std::vector<std::int32_t>* list);

    // Machining times of standard element figures (TimeDrivers.cpp), in
    // 1/100 s: each sets up the engine and the estimator (results reset,
    // corner radius, allowance, the context's mode the flags, the depth passes of
    // depth planned), builds its figure and mills it for the estimate
    // (ClearCut), or times a slot line directly: (its move / 100 + 2 pass
    // times) per depth pass. The builders' negative results and failures
    // of the milling are returned as they are.
    // A trapezoid of top width a and height b, its side angles measured
    // from the vertical.
    std::int32_t TrapezoidTime(std::int32_t allowance, std::int32_t depth, std::int32_t cornerRadius, double a,
                               double b, double left, double right, std::int32_t flags, bool withClearCut);
    // A curved slot, cleared only when wider than twice the tool.
    std::int32_t RingSectorTime(std::int32_t allowance, std::int32_t depth, std::int32_t cornerRadius, double cx,
                                double cy, double width, double innerRadius, double opening, double direction,
                                std::int32_t flags, bool withClearCut, const PlacementTransform* transform);
    // A rectangular slot (shape 1) or pocket (2, 3) at step-over 50 %; a slot
    // line timed from its plunges and moves. -1 for another shape.
    std::int32_t RectPocketTime(std::int32_t depth, std::int32_t cornerRadius, std::int32_t shape, std::int32_t width,
                                std::int32_t height, std::int32_t step, std::int32_t size, bool withClearCut,
                                std::int32_t h);
    // A D-hole.
    std::int32_t DHoleTime(std::int32_t allowance, std::int32_t depth, std::int32_t cornerRadius, double diameter,
                           double width, double secondWidth, std::int32_t kind, double angle, std::int32_t flags,
                           bool withClearCut, std::int32_t shifted, const PlacementTransform* transform);
    // A pocket with an island (BuildPlanarFigure), the step-over by kind:
    // 70 % below 3, 50 % for 18, else 40 %; cleared unless flags has bit 2.
    std::int32_t PlanarPocketTime(std::int32_t allowance, std::int32_t depth, std::int32_t cornerRadius,
                                  std::int32_t secondRadius, std::int32_t kind, std::int32_t width, std::int32_t height,
                                  std::int32_t islandWidth, std::int32_t islandHeight, std::int32_t islandX,
                                  std::int32_t islandY, std::int32_t flags, const PlacementTransform* transform);
    // A panel outline (shape 0 round, 1 rectangle) contoured, plus the
    // finishing passes times the multiplier.
    std::int32_t OutlineTime(std::int32_t depth, std::int32_t allowance, std::int32_t shape, std::int32_t width,
                             std::int32_t height, std::int32_t code1, std::int32_t code2, std::int32_t code3,
                             std::int32_t code4, std::int32_t finishMultiplier, std::int32_t flags);
    // A drilled hole (SimDrilling), 1200 deeper from the estimator's
    // depthLimit on.
    std::int32_t DrillingTime(std::int32_t allowance, std::int32_t hole, std::int32_t depth, std::int32_t flags,
                              bool ramp);

    // Whole developments to chain points (DevelopmentPoints.cpp).
    // The first level of the developer (the finishing one with a finishing
    // allowance) chain by chain through its pass lines (corners not
    // prepared) into splineOutput, each chain with its type; the developed
    // list becomes splineFigure. 0, or the developer's negative result with
    // nothing converted; cornerPass cleared, chainLines and curveRecords
    // empty afterwards.
    std::int32_t DevelopedChainsToPoints();
    // PreparePlain, splineOutput emptied, then DevelopedChainsToPoints.
    std::int32_t RefineAndConvertDevelopment();
    // DevelopRefinedInputPlain with its tool paths kept in toolPaths, the
    // work lists emptied, then PreparePlain and DevelopedChainsToPoints.
    std::int32_t ConvertDevelopmentWithToolPaths();

    // Chain nesting and the contour repair (with the repair, in
    // Repair/EngineRepair.cpp; a program that calls these links the repair).
    // For every chain of list the chains enclosing it (box, then first
    // point inside) are added to its nesting count and it takes the
    // innermost of them (the one enclosed most often, the lowest index on
    // ties) as parent, in list and in the per-chain values of workFigure and
    // spareFigure (for the chains they hold). Counts only grow: a second
    // call doubles them. list is left with another chain selected.
    void ComputeChainNesting(AccessPPList& list);
    // Moves the repaired figure so that its box corner 1 (xmin, ymin), 2
    // (xmin, ymax), 3 (xmax, ymax), 4 (xmax, ymin) or else its centre lies at
    // the origin, nests its chains again and lowers every nesting count by
    // one. 0. The repair is made when there is none.
    std::int32_t AlignRepairFigure(std::int32_t corner);
    // The repair's lines without a connection: their ends into gaps, the
    // lines marked. Their number.
    std::int32_t CollectRepairGaps(std::vector<Point<long, 3u>>& gaps);
    // Every chain of the repair written filtered into workFigure with the
    // repair's type, its negligible kinks removed; with toInputFigure all of
    // workFigure appended to inputFigure. 0, or -1 without a repaired chain.
    std::int32_t TakeRepairedChains(bool toInputFigure);

    // The time of a chamfer along the chains of workFigure (ChamferPasses.cpp)
    // from the estimator's millingDepth, chamferKind (1 angle given in
    // chamferAngle, 1/1000 degree, with the tool width chamferWidth; 2 one
    // pass; else 45 degrees with the step chamferAngle), the tool and the
    // finishing allowance; the context's mode bit 8 drops the holes, bit 16 the
    // outer chains. The summed time of the passes (also the estimator's
    // resultTime), 1 without a finishing allowance; -1 with "#009 invalid
    // depth/width for fase" for a negative depth or width, no step or a
    // width beyond 32 bits, with #010 when a pass fails (a negative path time
    // is returned as it is), with #011 when the passes fall short of the
    // width.
    std::int32_t ChamferTime();

    // Rebuilds cornerLines, a rectangle of 4 sides or with 4 corner arcs
    // (SideBumps.cpp): collinear neighbours merged, every side at least 2g
    // + 1400 long (g = (width - toolDiameter) / 2, width below 1 taken as
    // 3000) gets a triangular bump 400 to its left between g + 200 from
    // either end. 0; -1 (unchanged) unless 4 or 8 lines not all of one
    // direction; -2 (unchanged) when the merged outline is no rectangle.
    std::int32_t AddSideBumps(std::int32_t width);

    // -1 when workingFigure2 is set and list (none: workingFigure) holds no
    // chain, else 0 (PassLineReversal.cpp).
    std::int32_t HasNoWorkingChains(const AccessPPList* list) const;

    // Preparations for contouring (ContourPreparation.cpp). Each develops
    // through the figure builder and then points currentToolPaths,
    // workingFigure and workingFigure2 at the builder's lists.
    // Copies finishAllowance, developerFlags, toolDiameter with
    // developerOption and stepOver to the figure builder.
    void SettingsToFigureBuilder();
    // PrepareRefined(reverse) when refined, else PreparePlain.
    std::int32_t PrepareForContour(bool refined, bool reverse);
    // Develops the chains already in the figure builder (chains of
    // workFigure over 1000 points thinned first) with the allowance
    // correction unless the context's mode has bit 8: the result of the outline
    // development (0, -1 only without allowance, -3 none).
    std::int32_t PreparePlain();
    // Builds the outline of the builder's chains and writes every chain of
    // it, corners rounded (small radii kept with mergeArcs, arc neighbours
    // merged), as a new chain of refinedInput; a corner rounded to zero
    // keeps its code. 0, or the negative result of the outline or of
    // RoundCorners (the chains converted so far stay). buildRefinedInput
    // and the context's mode are as before on every return.
    std::int32_t RefineInput(bool mergeArcs);
    // RefineInput, refinedInput thinned (every chain while the context's mode is
    // 18) and subdivided (not while 18), reversed with reverse, handed to
    // the builder with the allowance correction (unless the context's mode is 8)
    // and developed: the development's result; -1 when refining failed or
    // gave nothing ("No refined InputData" in lastError).
    std::int32_t PrepareRefined(bool reverse);
    // PrepareRefinedWithToolPaths(reverse) when refined, else PreparePlain
    // with the full development.
    std::int32_t PrepareWithToolPaths(bool refined, bool reverse);
    // PrepareRefined with the full development (passes), toolPaths then
    // holding a copy of the builder's tool paths.
    std::int32_t PrepareRefinedWithToolPaths(bool reverse);
    // The preparation of a clear cut: refined input subdivided by the tool
    // diameter, handed over with the correction unless the context's mode has bit
    // 8, the builder's linked levels set to builderSwitch, developed: the
    // development's result, -4 when no contour level was left, -1 or a
    // negative preparation result.
    std::int32_t PrepareClearCut(bool clearCut, bool builderSwitch);
    // The outline development of the builder's chains with the settings;
    // buildRefinedInput stays set.
    std::int32_t DevelopWithSettings();
    // The builder's outline of refinedInput (with takeWorkFigure first the
    // chains of workFigure appended to it, else RefineInput with arc
    // merging): the last outline's result, 0 without chains; -1 or a
    // negative preparation result.
    std::int32_t PrepareForRating(bool takeWorkFigure);

    // Preview corner rounding (PreviewCorners.cpp).
    // Rounds the corner between first and second by r1 (a left turn) or r2
    // (a right turn): nearly straight corners are left sharp (cornerRadius
    // 0, the corner as centre, the turn as sense), nearly reversing ones too
    // (sense 0); a radius below the tool radius at a left turn places a
    // relief of the tool radius, one or two relief points; else both lines
    // are cut back to the arc's tangent points. 0, -1 the first line too
    // short, -2 the second (nothing cut). b > 0 reuses the relief of the
    // retry before.
    std::int32_t RoundPreviewCorner(DLine& first, DLine& second, double r1, double r2, std::int32_t b);
    // The same when placeholder lines take part, rounded against their
    // chords: chords too short are dropped. After: -2 when the arc lost its
    // last chord; Before: -1 without chords, -3 when it lost the last;
    // Between: -1 when either arc has none. Otherwise the last result.
    std::int32_t RoundPreviewCornerAfterPlaceholder(DLine& placeholder, DLine& next, double r1, double r2);
    std::int32_t RoundPreviewCornerBeforePlaceholder(DLine& line, DLine& placeholder, double r1, double r2,
                                                     std::int32_t b);
    std::int32_t RoundPreviewCornerBetweenPlaceholders(DLine& first, DLine& second, double r1, double r2);
    // Rounds every corner of one chain's pass lines by its code; a corner
    // that cannot be rounded (codes other than -1000 and -3000) leaves the
    // #030 text in lastError and, with an error list installed, error 24.
    // With copyMode a failed plain corner is tried again on the line as it
    // was before rounding. 0.
    std::int32_t RoundPreviewCorners(std::vector<DLine>& lines, bool copyMode);

    // Contouring (ContourGroup.cpp).
    // Contours the chains of group (outer chain first, then its holes) of
    // input (none: inputFigure) by the tool radius into preview (with its
    // index map), millOutline, outlineParts and firstContour. 1 taken over
    // unchanged (a single chain, no tool radius), 0 contoured, -1 the
    // development failed, -2 the preview failed. The corner radii are as
    // before on every return.
    std::int32_t ContourGroup(const std::vector<std::int32_t>& group, AccessPointVector* input, bool wantOutline,
                              bool withFinishing, bool forceCornerPass);
    // OffsetChain for every chain of figure. 0.
    std::int32_t OffsetChains(AccessPointVector& figure, std::int32_t radius);
    // Chain index of figure offset by radius into offsetOutput; toolDiameter
    // becomes twice radius. 0, or -1 (no figure or chain, or a failed
    // development).
    std::int32_t OffsetChain(AccessPointVector* figure, std::int32_t index, std::int32_t radius);
    // The contour of the figure in the builder with a tool smaller by twice
    // reduction (50 at least): preview holds it when it has holes only (0),
    // else nothing (-1); -2 when the second pass failed.
    std::int32_t ContourShrunk(std::int32_t reduction);
    // ContourGroup for chain index of input alone, without the shortcut,
    // the allowance search and the index map, the corner pass always run.
    // 0, -1 or -2.
    std::int32_t ContourChain(std::int32_t index, AccessPointVector* input);

    // Milling a figure (FigureMilling.cpp).
    // Mills every contour of input (none: inputFigure): each hole with its
    // parent and the parent's other holes, then the remaining outer
    // contours alone, the context's mode 18 meanwhile; the preview chains are then
    // linked to the input chains and to the contours around them. 0; -1 a
    // group failed (a hole group ends the run at once, before the links),
    // or no chain joiner is installed; -2 a group asked to stop. The context's mode,
    // cornerPass and the diagnostic texts are as before on every exit.
    std::int32_t MillFigure(AccessPointVector* input, bool wantOutline, bool withFinishing, bool forceCornerPass);
    // One tool path per chain of input (none: inputFigure) that follows it
    // exactly into paths (none: nothing written): open chains end with a
    // point typ 64, closed ones return to their first point. Chain types
    // become 5 (ends equal) or 4. 0; Halvorn::IndexError for an empty chain.
    std::int32_t FollowContours(AccessPointVector* input, AccessMillPointList* paths);

    // Noses (NoseLines.cpp).
    // The nose length of the marker noses: 3 toolDiameter halved when it
    // exceeds 19, else 10.
    std::int32_t NoseLength() const;
    // The nose length of the position noses: 120 below a nose length of
    // 100, else the nose length + 20.
    std::int32_t PositionNoseLength() const;
    // One nose line per marker point into the chain under construction of
    // lines, which is then closed and selected: from the anchor's working
    // point of the current chain of figure, the marker's distance along it
    // (backwards when the builder reversed the chain), to the left of the
    // contour. The perimeter (nosePerimeter); -1 with #040 (#041 backwards)
    // in lastError when no working point carries a marker's anchor, -1 as
    // well when the walk cannot reach the distance (a negative length, or a
    // zero perimeter and a distance beyond 0).
    std::int32_t BuildNoseLines(AccessLineList& lines);
    // Nose lines at the perimeter positions of chain 0 of figure (onFigure)
    // or of the first developer's offset level 0, into the emptied first
    // line lists of both developers: inside an outer input chain, outside a
    // hole. positions comes back with its placeholders resolved, sorted.
    // The perimeter; a position beyond it and every later one gives no line
    // and the perimeter text in lastError. -1 (no line) when the developer
    // has no offset level.
    std::int32_t BuildNoseLinesAtPositions(std::vector<NosePosition>& positions, bool onFigure);
    // The same into the chain under construction of lines, not emptied.
    std::int32_t BuildNoseLinesInto(std::vector<NosePosition>& positions, bool onFigure, AccessLineList& lines);

    // Nose cuts (NoseCuts.cpp).
    // The radius within which a nose line that crosses nothing finds a
    // chain point: 200 while 3 toolDiameter is at most 199, else 3
    // toolDiameter halved + 100.
    std::int32_t NoseSearchRadius() const;
    // The cuts of the current chain of chains by the nose lines of the
    // current chain of noses, sorted by their distance along the chain:
    // each nose line at most once, at its crossing with the lowest chain
    // line, or at the chain point nearest its start within the search
    // radius. Cut nose lines keep crossingIndex -99999. The perimeter of the
    // chain (the length summed when a record lies past its points); -1 for
    // a dropped chain (type 6), the cuts left as they were.
    std::int32_t FindNoseCuts(AccessPPList& chains, AccessLineList& noses, std::vector<NoseCut>& cuts);
    // The nose points of both cut lists into chain 0 of workingFigure and,
    // with a finishing allowance, of workingFigure2. 0.
    std::int32_t InsertNosePointsIntoWorkingFigures(std::vector<NoseCut>& first, std::vector<NoseCut>& second);
    // The nose lines at positions on chain 0 of figure into both
    // developers' first line lists, and for each nose line the line of the
    // developer's offset level 1 it crosses (-1 none), sorted, into a
    // (developer) and, with a finishing allowance, b (developer2). 0; -1
    // with no nose line built when a developer used has no offset level 1.
    std::int32_t MaskNoseLines(std::vector<NosePosition>& positions, std::vector<std::int32_t>& a,
                               std::vector<std::int32_t>& b);
    // The perimeter of chain of the first developer's offset level 0, each
    // rounded line length stored in its start point's aux2; -2 without an
    // offset level, -1 for a chain outside it.
    std::int32_t DevelopedChainLength(std::int32_t chain);

    // Engraving fonts (EngineFonts.cpp, with the repair they draw into).
    // The contour repair, made on first use and kept.
    ContourRepair& Repair();
    // LoadFontFile of the font path registered under number (the empty
    // text for a number outside the registry).
    std::int32_t SelectFont(std::int32_t number, std::int32_t kind, bool registerFont);
    // Loads the font named (a file name, or a path holding '/' or '\\') of
    // kind: -1 chooses by the name's extension (".shx" shape fonts,
    // ".ttf" nothing, ".pwfo" and ".pwf" own fonts, the latter opened as
    // ".pwfo"); 1, 2 and 4 are shape fonts whose kind the name gives ("oo."
    // or "-o." outline 1, "-xo." crossing strokes 4, else single-line 2); 3
    // an own font; any other kind nothing. A bare shape font name is looked
    // for in fontFolder, a bare own font name in the process's own-font
    // folder. registerFont records the font as fontNumber and fontKind and
    // in the text block. The kind loaded (1 to 4), 0 when nothing was to be
    // loaded, -1 when the font cannot be read, the name has no known
    // extension, or the font needs the text block of an engine with fonts.
    std::int32_t LoadFontFile(const std::string& name, std::int32_t kind, bool registerFont);

    // Glyph figures (EngineGlyphFigures.cpp), drawn with the current shape
    // font into the repair.
    // The strokes of glyph (a single-line font) as one open tool path each
    // in glyph.toolPaths, slanted and widened by the glyph's slant and
    // width factor; glyph.advance and scaledAdvance the font's advance (-1
    // for a glyph the font lacks, or without a shape font: no paths). The
    // results are reset afterwards. 0.
    std::int32_t GetSHXStrokes(EngravingGlyph& glyph);
    // The closed outline chains of glyph (an outline font), outer contours
    // and holes by their nesting, copied into outline (when given) with the
    // glyph's box in its box entry past the last chain; with splitStrokes
    // the strokes are cut at their crossings, and those kept (see
    // DropShortStrokes) go to strokes. Advances as GetSHXStrokes; the
    // results are reset afterwards. 0.
    std::int32_t GetSHXOutline(EngravingGlyph& glyph, AccessPPList* outline, AccessLineList& strokes,
                               bool splitStrokes);
    // The chains of input (none: inputFigure) prepared and developed with
    // the slant and width factor, corner radii 0, into paths (none:
    // currentToolPaths): one path per chain, an open chain (type 4) ending
    // with typ 64, a closed one returning to its first point. 0.
    std::int32_t FollowContoursSlanted(double widthFactor, double slant, AccessPointVector* input,
                                       AccessMillPointList* paths);

    // Engraving text (EngravingText.cpp), on the text block of an engine
    // with fonts; without one the operations do nothing (-1, or 0 lines).
    // The text settings: width and height by their size (the signs into
    // textMirror bits 0 and 1), slant, flag (one byte), the tool diameter;
    // with percent > 0 also the step-over percent of the thread's time
    // estimator and stepOver (percent / 100).
    void SetTextParameters(std::int32_t width, std::int32_t height, std::int32_t slant, std::int32_t flag,
                           std::int32_t percent);
    void SetTextHeight(std::int32_t h);
    // Text added to the last line with the engine's settings and font:
    // fitted (EngravingTextBlock::AddText with keepFactor off), counted (its
    // placement count), or unfitted; -1 when it cannot be placed.
    std::int32_t AddEngravingText(const std::u16string& text);
    std::int32_t AddEngravingTextCounted(const std::u16string& text, bool keepFactor);
    std::int32_t AddEngravingTextUnfitted(const std::u16string& text);
    std::int32_t NewTextLine();
    std::int32_t AddTextGap(std::int32_t width);
    void RegenerateGlyph(std::int32_t i);
    std::int32_t ClearText();
    std::int32_t TextLineCount() const;
    // Line i of the block; none outside 0 .. TextLineCount() - 1.
    const TextLineEntry* TextLineEntryAt(std::int32_t i) const;
    // The glyphs held by the calling thread's glyph cache.
    static std::int32_t CachedGlyphCount();
    // The machining time (1/100 s) of text laid out with these settings and
    // engraved depth deep (passes > 0: that many depth passes): the moves
    // between the glyphs' tool paths and the paths themselves; a glyph
    // without paths (the space) costs a move over its advance. The
    // step-over: percent, else the estimator's, else stepOver, 0.3 when
    // that is below 0.001.
    std::int32_t EngravingTextTime(std::int32_t width, std::int32_t height, std::int32_t slant, std::int32_t flag,
                                   const std::u16string& text, std::int32_t depth, std::int32_t percent,
                                   std::int32_t passes);

    // Shape recognition (ShapeRecognition.cpp).
    // Recognises the current chain of figure as a four- or three-sided shape
    // with straight sides (the ranked longest line sides between two line
    // points) and equal rounded corners, and writes its ChainShape: kind 2
    // or 3, the base side and height of the sides extended to their
    // corners, the corner radius (their mean, rounded down to 1 mm, 0.1 mm
    // or 0.01 mm when at most 15 over), the base side's direction and the
    // interior angles at its ends for the orientation (0 counter-clockwise,
    // 1 clockwise), and the base side's midpoint. 0 when written, also (and
    // nothing written) for a chain of five sides longer than 3000; -1 when
    // no shape is recognised.
    std::int32_t RecognizeTrapezoid(AccessPointVector& figure, std::int32_t orientation);
    // Checks the shape recognised in the current chain of figure: the ideal
    // figure built from it (BuildTrapezoid with the shape's corner radius),
    // moved so that its base side lies on the shape's, and the chain itself
    // are developed and compared (CompareContours, tolerance 10, probes of
    // 120). The shape is kept with the shift applied, or withdrawn (kind 0)
    // when the contours differ: 0. -1 for a shape other than kind 2 or 3
    // (unchanged), and when the ideal figure cannot be built or either
    // chain prepared (withdrawn). The corner radii end at -3000 after a
    // comparison.
    std::int32_t CheckRecognizedShape(AccessPointVector& figure);

    // Adopting the repair's joined chains (EngineAdoption.cpp, with the
    // repair). Every live chain into workFigure and prepared, its state by
    // its nesting depth (type for even depths, its partner 0-1, 2-3 for odd
    // ones, 7 for another type) and turned to the orientation that state
    // asks for; circles described (kind 1), other chains tried as rounded
    // shapes (RecognizeTrapezoid); arcs simplified and the smallest arc
    // radii recorded. The chains go to inputFigure (toInput; all chains of
    // workFigure) or spareFigure (those added here); the shapes of
    // inputFigure are then checked and inputFigure prepared. 0; -1 without
    // a repair or joined chains.
    std::int32_t AdoptRepairedContours(std::int32_t type, bool toInput);
    // Repaired chain i alone, state s (0 outer, 1 hole), its marked arc runs
    // fitted (FitArcs) instead of the shape recognition. 0; -1 without a
    // repair or for an index outside its chains.
    std::int32_t AdoptRepairedChain(std::int32_t i, std::int32_t s, bool toInput);
    // Replaces every run of points of figure's current chain marked as one
    // arc (typ -10 - n for arc n) by its start point (unless the previous
    // arc ended there), the arc point at its centre (typ 300, var1 +1
    // clockwise, -1 counter-clockwise, the radius, start and end angle in
    // 1/100 degree) and its end point, the arc being arc n of those found
    // among the chain's points (AccessPPList::FindArcs). A run whose number
    // names no found arc stays as it is. 0; -1 for an empty chain.
    std::int32_t FitArcs(AccessPointVector& figure);

    // Near stretches (NearStretches.cpp).
    // Divides chain of workingFigure2 into stretches near other's chains
    // and away from them: probes across the chain every tool diameter (50
    // at least), reaching one and a half finishing allowances to either
    // side (plus half the amount offsetCorrection exceeds the tool), find
    // where other lies near; a marker point is inserted where a near
    // stretch begins (var2 -666113) and ends (-666114), and every point is
    // marked in var1: -666111 away, -1 near. The number of marker points
    // (even); 0 for a chain of fewer than three points, dropped, or without
    // a near stretch that begins and ends; -1 when the boundaries do not
    // pair up (nothing changed) or the first marker falls on the chain's
    // last two points (inserted, not marked).
    std::int32_t MarkNearStretches(std::int32_t chain, AccessPPList& other);

    // The engine's own state that the code below it reads: the mode word,
    // the cutter table, the error list, the tight corners, the arc switches
    // and the log switches. A caller sets them here, before a run or between
    // runs.
    EngineContext context;

    // Settings.
    std::int32_t toolDiameter = 0;
    std::int32_t finishAllowance = 0;
    std::int32_t cornerRadius = -1000;
    std::int32_t secondCornerRadius = -3000;
    float angleTolerance = 10.0f;
    double stepOver = 0.0;
    std::int32_t developerFlags = 0;
    std::int32_t developerOption = 0;
    std::int32_t offsetCorrection = -1;

    // Results and state of the computation.
    bool firstPassDone = false;
    ChainPoint lastInputPoint = BlankInputPoint;
    bool cornerPass = false;
    bool withFonts = false;
    bool buildRefinedInput = false;
    bool markerSeen = false;
    std::int32_t chosenAllowance = -1;
    std::int32_t maxCutterDiameter = -1;
    std::int32_t maxFullCutterDiameter = -1;
    std::int32_t nosePerimeter = -1;
    std::vector<ChainArc> curveRecords;
    std::string lastError;

    // Working lists.
    AccessPointVector workFigure;
    AccessPointVector splineOutput;
    FigureBuilder figureBuilder{context};
    AccessPointVector markerPoints;
    AccessPointVector refinedInput;
    AccessPPList figure;
    AccessPPList firstContour;
    AccessPPList outlineParts;
    AccessPPList millOutline;
    AccessPointVector inputFigure;
    AccessPointVector offsetOutput;
    AccessPointVector preview;
    AccessLineList lineList;
    AccessPointVector spareFigure;
    std::vector<DLine> chainLines;
    std::vector<DLine> cornerLines;
    std::unique_ptr<AccessMillPointList> toolPaths;
    // The contour repair of DXF contours, owned; made with its deleter by
    // the operations that adopt them, none until then.
    std::unique_ptr<ContourRepair, void (*)(ContourRepair*)> repair{nullptr, nullptr};
    // The folder of bare shape font names; empty at construction.
    std::string fontFolder;
    // The registry number and kind of the font last registered.
    std::int32_t fontNumber = -1;
    std::int32_t fontKind = 0;
    // The current shape font (also when it failed to load) and own font.
    std::unique_ptr<ShapeFont, void (*)(ShapeFont*)> fontRecord{nullptr, nullptr};
    // The registry number fontRecord was loaded under; -1 when it was
    // loaded by name without registering, or failed.
    std::int32_t fontRecordNumber = -1;
    std::unique_ptr<ShxFont> font;
    // Present in an engine with fonts.
    std::unique_ptr<EngravingTextBlock> textBlock;
    // The text settings.
    std::int32_t textHeight = 0;
    std::int32_t textWidth = 0;
    std::int32_t textToolDiameter = 0;
    std::int32_t textFlag = 0;
    std::int32_t textMirror = 0;
    double textWidthFactor = 1.0;
    double textSlant = 0.0;
    AccessMillPointList millList;
    // The simulated path of the drilling and thread simulations: the feed
    // (percent) of every closed chain of millList and of the chain under
    // construction.
    std::vector<double> simulationPoints;
    double simFeed = 0.0;
    SimulationResults simulationResults;
    bool finishingPass = false;

    // Not owned: the builder's developers and lists of the current step.
    ContourDeveloper* developer = nullptr;
    ContourDeveloper* developer2 = nullptr;
    AccessMillPointList* currentToolPaths = nullptr;
    AccessPPList* workingFigure = nullptr;
    AccessPPList* workingFigure2 = nullptr;
    AccessPPList* splineFigure = nullptr;

private:
    // Prepares and closes every chain of workFigure that is not dropped;
    // -1 at the first failed preparation when stopOnFailure, else 1.
    std::int32_t PrepareWorkChains(bool stopOnFailure);
    // Copies chain j of input into the chain under construction of
    // workFigure (markers into markerPoints) and finishes it.
    void CopyInputChain(AccessPointVector& input, std::int32_t j);
    // The spline-circle shortcut of PrepareFigure: when the chain under
    // construction of target is one spline (with at most one line point)
    // that describes a circle, the input chain becomes that circle; true
    // when it did.
    bool ReplaceSplineCircle(AccessPointVector& input, AccessPPList& target);
    // The development of the outer and hole chains of source, the common
    // part of the three developments above.
    std::int32_t DevelopPrepared(AccessPointVector& source, bool refined, std::int32_t bestOption, bool withOption);
    // The engine's developers, or the figure builder's while none is set.
    ContourDeveloper& FirstDeveloper();
    ContourDeveloper& SecondDeveloper();
    // Preparation steps: the allowance correction (the context's mode bit 2 and a
    // tool smaller than offsetCorrection), the builder's lists taken over,
    // refinedInput handed to the builder; the plain and refined forms.
    void CorrectBuilderAllowance();
    void TakeBuilderLists();
    // -1 when a chain cannot be prepared; with stopOnRefusal the refusal of
    // a chain by the builder ends it too. With outline, the builder's
    // outline is built after every chain handed over, its last result kept
    // there.
    std::int32_t HandRefinedToBuilder(bool correction, bool stopOnRefusal, std::int32_t* outline = nullptr);
    std::int32_t PreparePlainWith(bool fullDevelopment);
    std::int32_t PrepareRefinedWith(bool reverse, bool withToolPaths);
    // The chord lines of a placeholder's arc, or none for a bad index.
    std::vector<DLine>* ChordsOf(const DLine& placeholder);
    // Contouring steps: an error record without position, a pass chain of
    // chainLines written reversed into target, the tight corners of
    // refinedInput, the first-contour check, the three passes.
    enum class PassMarking {
        none,
        beforeFlip,
        afterFlip
    };
    void ReportError(const char* text, std::int32_t code, std::int32_t severity);
    void AppendPassChain(AccessPointVector& target, std::int32_t type, PassMarking marking);
    void CollectTightCorners(std::int32_t savedCornerRadius);
    void CheckFirstContour(AccessPPList& developed, bool keepCopy);
    // How a first pass builds its chains: pass lines of the developed
    // chain (else against refinedInput), chains of type 21 included, each
    // chain copied into outlineParts, the line-point marking.
    struct FirstPassForm {
        bool developedLines;
        bool everyChain;
        bool keepParts;
        PassMarking marking;
    };
    // The pass lines of chain c of developed with every corner asking for
    // the corner radius settings, against input (none: as developed).
    void SettingsPassLines(AccessPPList& developed, std::int32_t c, AccessPointVector* input);
    void FirstPass(AccessPPList& developed, AccessPointVector& passes, const FirstPassForm& form);
    // The passes developed again from the start of a computation, the
    // developer's second-pass switch set: PreparePlain's result; a failure
    // reports error 201 and clears the switch.
    std::int32_t SecondPass(AccessPointVector& passes);
    std::vector<std::int32_t> PreviewPass(AccessPointVector& passes);
    void CornerPass(AccessPointVector& passes, const std::vector<std::int32_t>& origins, bool withRecords);
    // Rating steps: a group into workFigure and through PrepareForRating;
    // the developer's maxima taken for a rating; every group rated.
    void LoadGroupForRating(const std::vector<std::int32_t>& group, AccessPointVector* figure);
    std::int32_t TakeRating(std::int32_t rating);
    std::int32_t RateGroups(AccessPointVector& figure, std::int32_t value, std::int32_t allowance, bool diameters);
    // The simulated path, its feeds and totals emptied.
    void ClearSimulation();
    std::int32_t SimRings(std::int32_t hole, bool retract, bool spiral);
    // The common start of the time drivers, and the time of the slot line
    // in chainLines.
    void BeginEstimate(std::int32_t cornerRadius, std::int32_t allowance, std::int32_t flags, std::int32_t depth,
                       bool withTool);
    std::int32_t SlotLineTime();
    // chainLines and curveRecords emptied, the chords freed.
    void ClearChainArcs();
    // The work figure's chain types back from a chamfer's copy (outer as 2,
    // holes as 3; exchanged for a pass outside the chain), prepared again,
    // finishAllowance 0.
    void RestoreChamferTypes(const std::vector<std::int32_t>& types, bool outside);
    // The installed development helpers given to developers without; false
    // when a developer is left without a chain joiner.
    bool AttachDevelopmentHelpers();
    // The nose lines at positions into every list of targets.
    std::int32_t NoseLinesAt(std::vector<NosePosition>& positions, bool onFigure,
                             const std::vector<AccessLineList*>& targets);
    // The parents and nesting of the preview chains from the input chains.
    void LinkPreview(AccessPointVector& in);
    // Corner i of lines by the variant its two lines need.
    std::int32_t RoundCornerOf(std::vector<DLine>& lines, std::size_t i, double leftRadius, double rightRadius);
};

} // namespace Halvorn::Mirel
