// The state every part of the milling engine works on: the machining
// settings of the current computation (tool diameter, finishing allowance,
// corner radii, angle tolerance), the engine context it owns, every working
// figure, line list and result list its operations fill, its machining time
// estimator, the text of its last failure, and the resets between
// computations. The engine is built up from parts, each on the one before:
//
//   EngineState < EngineInput < EnginePasses < EngineDevelopment
//     < EngineContouring < EngineTiming < EngineEngraving < MirelEngine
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

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/ChainArc.h"
#include "Engine/EngravingTextBlock.h"
#include "Engine/FigureBuilder.h"
#include "Engine/InputPoints.h"
#include "Engine/MachiningTimeEstimator.h"
#include "Engine/ShxFont.h"
#include "Engine/SimulationResults.h"
#include "Figures/AccessLineList.h"
#include "Figures/AccessMillPointList.h"
#include "Figures/AccessPPList.h"
#include "Figures/AccessPointVector.h"
#include "Figures/DLine.h"
#include "Figures/EngineContext.h"
#include "Figures/FigurePoint.h"
#include "Figures/FontNameTable.h"

namespace Halvorn::Mirel {

class ContourDeveloper;
class ContourRepair;
class ShapeFont;

class EngineState {
public:
    // A new engine state with the default settings and a fresh context: an
    // empty cutter table, no error list, the mode and flag words 0. An engine
    // withFonts has its engraving text block.
    explicit EngineState(bool withFonts);
    EngineState(const EngineState&) = delete;
    EngineState& operator=(const EngineState&) = delete;
    ~EngineState();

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
    // The contour repair, made on first use and kept (with the repair, in
    // Repair/EngineRepair.cpp).
    ContourRepair& Repair();

    // The engine's own state that the code below it reads: the mode word,
    // the cutter table, the error list, the tight corners, the arc switches
    // and the log switches. A caller sets them here, before a run or between
    // runs.
    EngineContext context;
    // The engine's own machining time estimator: its machine model, feeds,
    // steps and the times of its last estimates. A caller sets the machine
    // model and the steps here; the timing operations hand it to the figure
    // lists they time.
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
    // The folder of bare own font names; empty at construction.
    std::string ownFontFolder;
    // The paths of the fonts this engine loaded, by number: fontNumber, the
    // text block's and the glyphs' font numbers index it.
    FontNameTable fontNames;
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

protected:
    // The engine's developers, or the figure builder's while none is set.
    ContourDeveloper& FirstDeveloper();
    ContourDeveloper& SecondDeveloper();
    // The simulated path, its feeds and totals emptied.
    void ClearSimulation();
    // The installed development helpers given to developers without; false
    // when a developer is left without a chain joiner.
    bool AttachDevelopmentHelpers();
};

} // namespace Halvorn::Mirel
