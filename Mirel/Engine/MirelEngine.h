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
// allocation. Every engine of the process shares the state of
// Figures/EngineGlobals.h, so computations run one at a time on one thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/ChainArc.h"
#include "Engine/FigureBuilder.h"
#include "Figures/AccessLineList.h"
#include "Figures/AccessMillPointList.h"
#include "Figures/AccessPPList.h"
#include "Figures/AccessPointVector.h"
#include "Figures/DLine.h"
#include "Figures/FigurePoint.h"

namespace Halvorn::Mirel {

class ContourDeveloper;
class ContourRepair;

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
struct SimulationResults {
    std::int32_t count = 0;
    std::int32_t length = 0;
    FigurePoint first;
    FigurePoint last;
    void* data = nullptr;
};

class MirelEngine {
public:
    // A new engine with the default settings. It empties the shared
    // CutterTable, drops the shared error list and sets the shared mode and
    // flag words to 0. withFonts only records whether the engine is to keep
    // engraving fonts.
    explicit MirelEngine(bool withFonts = false);
    MirelEngine(const MirelEngine&) = delete;
    MirelEngine& operator=(const MirelEngine&) = delete;
    // Empties the shared CutterTable.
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
    // the process's spline list, a chain that only holds a circular spline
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
    // 0 while EngineMode is 18, negative or has bit 0x1000.
    std::int32_t SubdivideLines(AccessPointVector& figure, std::int32_t maxLength);
    // A full circle about centre as n arcs added to the chain under
    // construction of workFigure, each a rim point (var1 -3000) and the
    // centre (typ 3, var1 -1); n = 2 pi radius / segment (0 or less:
    // 12000), at least 4, from startAngle degrees on. Returns n.
    std::int32_t AddCircleArcs(const FigurePoint& centre, double radius, double segment, double startAngle);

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
    FigureBuilder figureBuilder;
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
    AccessMillPointList millList;
    std::vector<FigurePoint> simulationPoints;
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
};

} // namespace Halvorn::Mirel
