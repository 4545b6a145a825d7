// The work the parts of the milling engine share, handed to each of them
// when it is made: the machining settings of the current computation (tool
// diameter, finishing allowance, corner radii, angle tolerance), the engine
// context, the figure builder with its two developers, the working figures,
// line lists and result lists through which one part hands a figure to the
// next, the machining time estimator, the contour repair, the text of the
// last failure and the resets between computations. What only one part
// uses is that part's own (see MirelEngine.h for the parts): a part whose
// state a reset restores joins the work (EngineWorkPart), and the work's
// resets restore it with the rest.
//
// Units: coordinates, lengths and radii in 1/1000 mm, point angles in 1/100
// degree, the angle tolerance in degrees. Corner codes (var1 of an input
// line point, pointRadius of a working point): 0 or more a radius, -1000
// the tool radius, -2000 the engine's corner radius, -3000 no rounding,
// -4000 no value known.
//
// Operations return 0 or a count on success and a negative value on
// failure, the failure's text then in lastError; nothing here throws but
// allocation. The work owns its engine context (Figures/EngineContext.h)
// and hands it to the figure builder and the developers, so that engines
// never see each other's state, on one thread or on several; while the
// engine mills a figure the context is the thread's current one too, for
// the engine log.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Development/DevelopmentHelpers.h"
#include "Engine/Work/ChainArc.h"
#include "Engine/Work/FigureBuilder.h"
#include "Engine/Work/MachiningTimeEstimator.h"
#include "Figures/AccessLineList.h"
#include "Figures/AccessMillPointList.h"
#include "Figures/AccessPPList.h"
#include "Figures/AccessPointVector.h"
#include "Figures/DLine.h"
#include "Figures/EngineContext.h"

namespace Halvorn::Mirel {

class ContourDeveloper;
class ContourRepair;

// A part of the engine whose own state the resets of its work restore. It
// joins its work for its life (EngineWork::Join, EngineWork::Leave).
class EngineWorkPart {
public:
    // What EngineWork::ResetWorkState, ResetResults and ClearWorkLists
    // restore of the part; nothing by default.
    virtual void ResetWorkState() {}
    virtual void ResetResults() {}
    virtual void ClearWorkLists() {}

protected:
    EngineWorkPart() = default;
    EngineWorkPart(const EngineWorkPart&) = delete;
    EngineWorkPart& operator=(const EngineWorkPart&) = delete;
    ~EngineWorkPart() = default;
};

class EngineWork {
public:
    // The default settings and a fresh context: an empty cutter table, no
    // error list, the mode and flag words 0; no part joined.
    EngineWork();
    EngineWork(const EngineWork&) = delete;
    EngineWork& operator=(const EngineWork&) = delete;
    // The results reset (no part is joined by then).
    ~EngineWork();

    // Empties every result of the previous computation and restores the
    // per-computation defaults, of the work and of every joined part; the
    // settings (toolDiameter, both corner radii, angleTolerance, stepOver)
    // and lastError stay, finishAllowance becomes 0.
    void ResetResults();
    // The part of ResetResults that restarts the figure builder.
    void ResetWorkState();
    // Empties the contour result lists (the parts' too) and the work figure;
    // allowance 0, both maximum diameters -1.
    void ClearWorkLists();
    // Sets the wanted state of the chain under construction of workFigure;
    // its index.
    std::int32_t SetWorkChainState(std::int32_t state);
    // ResetResults, then SetWorkChainState.
    std::int32_t ResetForChain(std::int32_t state);
    // The contour repair, made on first use and kept (with the repair, in
    // Repair/EngineRepair.cpp).
    ContourRepair& Repair();
    // The developers of the current step, or the figure builder's while
    // none is set.
    ContourDeveloper& FirstDeveloper();
    ContourDeveloper& SecondDeveloper();
    // The work's development helpers given to the builder's developers
    // without; false when a developer is left without a chain joiner.
    bool AttachDevelopmentHelpers();

    // The part's own state is restored by the resets from now on, until it
    // leaves.
    void Join(EngineWorkPart& part);
    void Leave(EngineWorkPart& part);

    // The engine's own state that the code below it reads: the mode word,
    // the cutter table, the error list, the tight corners, the arc switches
    // and the log switches and outputs. A caller sets them through the
    // engine's front (MirelEngine.h), before a run or between runs.
    EngineContext context;
    // The engine's own machining time estimator: its machine model, feeds,
    // steps and the times of its last estimates. A caller sets the machine
    // model and the steps through the engine's TimeEstimator(); the timing
    // hands it to the figure lists it times.
    MachiningTimeEstimator timeEstimator;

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
    // The chain joiner and the line sort the developers are given (not
    // owned); none until a caller gives them.
    DevelopmentHelpers developmentHelpers;

    // Results and state of the computation.
    bool cornerPass = false;
    bool buildRefinedInput = false;
    bool markerSeen = false;
    std::int32_t chosenAllowance = -1;
    std::int32_t maxCutterDiameter = -1;
    std::int32_t maxFullCutterDiameter = -1;
    std::vector<ChainArc> curveRecords;
    std::string lastError;

    // Working lists.
    AccessPointVector workFigure;
    FigureBuilder figureBuilder{context};
    AccessPointVector markerPoints;
    AccessPointVector refinedInput;
    AccessPPList figure;
    AccessPointVector inputFigure;
    AccessLineList lineList;
    AccessPointVector spareFigure;
    std::vector<DLine> chainLines;
    std::vector<DLine> cornerLines;
    std::unique_ptr<AccessMillPointList> toolPaths;
    // The contour repair of DXF contours and of the glyphs of shape fonts,
    // owned; made with its deleter on first use, none until then.
    std::unique_ptr<ContourRepair, void (*)(ContourRepair*)> repair{nullptr, nullptr};

    // Not owned: the builder's developers and lists of the current step.
    ContourDeveloper* developer = nullptr;
    ContourDeveloper* developer2 = nullptr;
    AccessMillPointList* currentToolPaths = nullptr;
    AccessPPList* workingFigure = nullptr;
    AccessPPList* workingFigure2 = nullptr;

private:
    // The work's own share of ResetResults.
    void ResetOwnResults();

    std::vector<EngineWorkPart*> parts_;
};

} // namespace Halvorn::Mirel
