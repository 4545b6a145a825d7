// The milling engine: the one object its callers use. It is composed of
// parts, each of which takes what it uses and keeps what only it uses:
//
//   EngineWork       the work the parts share (Engine/Work/EngineWork.h): the
//                    settings, the engine context, the time estimator, the
//                    figure builder, the working figures and lists that
//                    hand a figure from one part to the next, the contour
//                    repair and the last failure's text;
//   EngineInput      input preparation, on the work (Engine/Input/EngineInput.h);
//   ContourMilling   contour milling (Engine/Milling/ContourMilling.h): the pass
//                    lines (EnginePasses) on the work, the development
//                    (EngineDevelopment) on the input and the pass lines,
//                    the contouring (EngineContouring) on all three;
//   EngineTiming     timing, on the input and the development
//                    (Engine/Timing/EngineTiming.h);
//   EngineEngraving  text engraving with its fonts, on the input
//                    (Engine/Engraving/EngineEngraving.h).
//
// Its callers give the settings through its setters, hand it the figures and
// lists its operations take and read the results through const getters; the
// work itself is its parts' alone.
//
// Its operations are those of its parts, each as the part named above its
// group gives it, and on top the operations on its contour repair: the
// chain nesting, the gaps and the repaired chains, and the adoption of the
// repair's joined chains as contours. Those are defined with the repair
// (Repair/EngineRepair.cpp, Repair/EngineAdoption.cpp); a program that
// calls them links the repair. Two engines, on one thread or on two, never
// see each other's state.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include "Development/DevelopmentHelpers.h"
#include "Engine/Engraving/EngineEngraving.h"
#include "Engine/Input/EngineInput.h"
#include "Engine/Input/PlacementTransform.h"
#include "Engine/Milling/ContourMilling.h"
#include "Engine/Milling/EngineContouring.h"
#include "Engine/Milling/EngineDevelopment.h"
#include "Engine/Milling/EnginePasses.h"
#include "Engine/Milling/NoseCuts.h"
#include "Engine/Timing/EngineTiming.h"
#include "Engine/Work/ChainArc.h"
#include "Engine/Work/EngineWork.h"
#include "Engine/Work/FigureBuilder.h"
#include "Engine/Work/MachiningTimeEstimator.h"
#include "Figures/AccessLineList.h"
#include "Figures/AccessMillPointList.h"
#include "Figures/AccessPPList.h"
#include "Figures/AccessPointVector.h"
#include "Figures/DLine.h"
#include "Figures/DPoint.h"
#include "Figures/EngineContext.h"
#include "Geometry/Point.h"

namespace Halvorn::Mirel {

class GlyphDrawing;

class MirelEngine final {
public:
    // A new engine with the default settings and a fresh context (see
    // EngineWork). An engine withFonts has its engraving text block.
    explicit MirelEngine(bool withFonts = false);
    MirelEngine(const MirelEngine&) = delete;
    MirelEngine& operator=(const MirelEngine&) = delete;

    // The machining settings of the next computation, each read back as it
    // stands (units and corner codes as in EngineWork): the tool diameter,
    // the finishing allowance (ResetResults sets it to 0), both corner
    // radii, the angle tolerance in degrees, the step-over, the developers'
    // flag word and option, the offset correction and the switch for the
    // refined input of the pass lines.
    void SetToolDiameter(std::int32_t diameter) { work_.toolDiameter = diameter; }
    std::int32_t ToolDiameter() const { return work_.toolDiameter; }
    void SetFinishAllowance(std::int32_t allowance) { work_.finishAllowance = allowance; }
    std::int32_t FinishAllowance() const { return work_.finishAllowance; }
    void SetCornerRadius(std::int32_t radius) { work_.cornerRadius = radius; }
    std::int32_t CornerRadius() const { return work_.cornerRadius; }
    void SetSecondCornerRadius(std::int32_t radius) { work_.secondCornerRadius = radius; }
    std::int32_t SecondCornerRadius() const { return work_.secondCornerRadius; }
    void SetAngleTolerance(float degrees) { work_.angleTolerance = degrees; }
    float AngleTolerance() const { return work_.angleTolerance; }
    void SetStepOver(double stepOver) { work_.stepOver = stepOver; }
    double StepOver() const { return work_.stepOver; }
    void SetDeveloperFlags(std::int32_t flags) { work_.developerFlags = flags; }
    std::int32_t DeveloperFlags() const { return work_.developerFlags; }
    void SetDeveloperOption(std::int32_t option) { work_.developerOption = option; }
    std::int32_t DeveloperOption() const { return work_.developerOption; }
    void SetOffsetCorrection(std::int32_t correction) { work_.offsetCorrection = correction; }
    std::int32_t OffsetCorrection() const { return work_.offsetCorrection; }
    void SetBuildRefinedInput(bool build) { work_.buildRefinedInput = build; }
    bool BuildRefinedInput() const { return work_.buildRefinedInput; }
    // The helpers the engine takes from the layer above it, neither owned,
    // each outliving the engine's computations: the chain joiner and line
    // sort of its contour developments (without a chain joiner a whole
    // figure is not milled) and the drawing its engraving glyphs are set up
    // with (without one no glyph is set up). MillingHelpers (Repair/) gives
    // both. None at first.
    void SetDevelopmentHelpers(const DevelopmentHelpers& helpers) { work_.developmentHelpers = helpers; }
    void SetGlyphDrawing(GlyphDrawing* drawing) { engraving_.SetDrawing(drawing); }
    // Whether the contouring mills a corner pass; set by the contouring,
    // given by a caller that drives its steps one by one.
    void SetCornerPass(bool cornerPass) { work_.cornerPass = cornerPass; }
    bool CornerPass() const { return work_.cornerPass; }

    // The state a single step starts from, for a caller that drives the
    // steps one by one: whether a marker point was met, the largest cutters
    // a rating found, the finishing working list of the current step (not
    // owned) and the input points whose corner radius the tool cannot make;
    // and the last failure's text emptied.
    void SetMarkerSeen(bool seen) { work_.markerSeen = seen; }
    void SetMaxCutterDiameter(std::int32_t diameter) { work_.maxCutterDiameter = diameter; }
    void SetMaxFullCutterDiameter(std::int32_t diameter) { work_.maxFullCutterDiameter = diameter; }
    void SetWorkingFigure2(AccessPPList* list) { work_.workingFigure2 = list; }
    void SetTightCornerPoints(std::vector<FigurePoint> points) { work_.context.tightCornerPoints = std::move(points); }
    void ClearLastError() { work_.lastError.clear(); }

    // The engine context's settings (Figures/EngineContext.h): the mode word,
    // the cutter table, the list that receives the engine's reports (not
    // owned), the log level, stream (not owned) and sink (Figures/EngineLog.h),
    // the arc flags and the arc analysis switch; and the whole context as it
    // stands.
    void SetMode(std::int32_t mode) { work_.context.mode = mode; }
    void SetCutterTable(std::vector<std::int32_t> diameters) { work_.context.cutterTable = std::move(diameters); }
    void SetErrorList(std::vector<EngineError>* errors) { work_.context.errorList = errors; }
    void SetLogLevel(std::int32_t level) { work_.context.logLevel = level; }
    void SetLogStream(std::ostream* stream) { work_.context.logStream = stream; }
    void SetLogSink(EngineLogSink sink) { work_.context.logSink = std::move(sink); }
    void SetArcFlags(std::int32_t flags) { work_.context.arcFlags = flags; }
    void SetArcAnalysis(bool on) { work_.context.arcAnalysis = on; }
    const EngineContext& Context() const { return work_.context; }

    // The engine's machining time estimator, whose machine model, feeds and
    // steps a caller sets before a timing and whose last estimates it reads;
    // and the figure builder with its two developers, whose own fronts give
    // their settings and lists.
    MachiningTimeEstimator& TimeEstimator() { return work_.timeEstimator; }
    const MachiningTimeEstimator& TimeEstimator() const { return work_.timeEstimator; }
    FigureBuilder& Builder() { return work_.figureBuilder; }
    const FigureBuilder& Builder() const { return work_.figureBuilder; }

    // The figures and lists its operations take as arguments, or read and
    // fill when given none: the input figure, the work figure, the spare
    // figure, the refined input, the marker points, the working chain list,
    // the line list, the pass lines of a chain and of the corners, and the
    // curve records of the pass lines. A caller fills them before an
    // operation and reads them after.
    AccessPointVector& InputFigure() { return work_.inputFigure; }
    const AccessPointVector& InputFigure() const { return work_.inputFigure; }
    AccessPointVector& WorkFigure() { return work_.workFigure; }
    const AccessPointVector& WorkFigure() const { return work_.workFigure; }
    AccessPointVector& SpareFigure() { return work_.spareFigure; }
    const AccessPointVector& SpareFigure() const { return work_.spareFigure; }
    AccessPointVector& RefinedInput() { return work_.refinedInput; }
    const AccessPointVector& RefinedInput() const { return work_.refinedInput; }
    AccessPointVector& MarkerPoints() { return work_.markerPoints; }
    const AccessPointVector& MarkerPoints() const { return work_.markerPoints; }
    AccessPPList& Figure() { return work_.figure; }
    const AccessPPList& Figure() const { return work_.figure; }
    AccessLineList& LineList() { return work_.lineList; }
    const AccessLineList& LineList() const { return work_.lineList; }
    std::vector<DLine>& ChainLines() { return work_.chainLines; }
    const std::vector<DLine>& ChainLines() const { return work_.chainLines; }
    std::vector<DLine>& CornerLines() { return work_.cornerLines; }
    const std::vector<DLine>& CornerLines() const { return work_.cornerLines; }
    std::vector<ChainArc>& CurveRecords() { return work_.curveRecords; }
    const std::vector<ChainArc>& CurveRecords() const { return work_.curveRecords; }

    // What a computation leaves: the text of the last failure, the finishing
    // allowance the contouring chose (-1 for none), the largest cutter usable
    // somewhere and the largest that mills the whole figure (-1 for none),
    // whether a marker point was met, the tool paths (none before the first
    // milling), the list the current step writes its tool paths to, the
    // developer of the current step and the working chain lists of the
    // current step (none: not set).
    const std::string& LastError() const { return work_.lastError; }
    std::int32_t ChosenAllowance() const { return work_.chosenAllowance; }
    std::int32_t MaxCutterDiameter() const { return work_.maxCutterDiameter; }
    std::int32_t MaxFullCutterDiameter() const { return work_.maxFullCutterDiameter; }
    bool MarkerSeen() const { return work_.markerSeen; }
    const AccessMillPointList* ToolPaths() const { return work_.toolPaths.get(); }
    const AccessMillPointList* CurrentToolPaths() const { return work_.currentToolPaths; }
    const ContourDeveloper* CurrentDeveloper() const { return work_.developer; }
    const AccessPPList* WorkingFigure() const { return work_.workingFigure; }
    const AccessPPList* WorkingFigure2() const { return work_.workingFigure2; }
    // The engraving part, whose fonts the glyphs of engraving texts are set
    // up with (EngravingGlyph::Setup).
    EngineEngraving& Engraving() { return engraving_; }

    // The resets between computations and the contour repair: those of the work
    // (Engine/Work/EngineWork.h).
    void ResetResults() { work_.ResetResults(); }
    void ResetWorkState() { work_.ResetWorkState(); }
    void ClearWorkLists() { work_.ClearWorkLists(); }
    std::int32_t SetWorkChainState(std::int32_t state) { return work_.SetWorkChainState(state); }
    std::int32_t ResetForChain(std::int32_t state) { return work_.ResetForChain(state); }
    ContourRepair& Repair() { return work_.Repair(); }

    // Input preparation: those of the input part (Engine/Input/EngineInput.h).
    const ChainPoint& LastInputPoint() const { return input_.LastInputPoint(); }
    std::int32_t PrepareFigure(AccessPointVector& input, AccessPPList* target = nullptr)
    {
        return input_.PrepareFigure(input, target);
    }
    std::int32_t ArcCentreFromRadius(const ChainPoint& arcPoint, const ChainPoint& previous, const ChainPoint& next,
                                     FigurePoint& out)
    {
        return input_.ArcCentreFromRadius(arcPoint, previous, next, out);
    }
    std::int32_t FinishInputChain(std::int32_t* orientation = nullptr) { return input_.FinishInputChain(orientation); }
    std::int32_t LoadWorkFigure(AccessPointVector* input = nullptr, std::int32_t index = -1)
    {
        return input_.LoadWorkFigure(input, index);
    }
    void PrepareWorkFigure() { input_.PrepareWorkFigure(); }
    std::int32_t FetchCorner2(AccessPointVector& input, AccessPPList& working)
    {
        return input_.FetchCorner2(input, working);
    }
    std::int32_t SubdivideLines(AccessPointVector& figure, std::int32_t maxLength)
    {
        return input_.SubdivideLines(figure, maxLength);
    }
    std::int32_t AddCircleArcs(const FigurePoint& centre, double radius, double segment, double startAngle)
    {
        return input_.AddCircleArcs(centre, radius, segment, startAngle);
    }
    std::int32_t AddPlacedPoint(ChainPoint p, const PlacementTransform* transform)
    {
        return input_.AddPlacedPoint(p, transform);
    }
    std::int32_t AddPlacedArcCentre(ChainPoint p, const PlacementTransform* transform)
    {
        return input_.AddPlacedArcCentre(p, transform);
    }
    std::int32_t AddRepeatPoint(std::int32_t a, bool flag, const PlacementTransform* transform)
    {
        return input_.AddRepeatPoint(a, flag, transform);
    }
    std::int32_t BuildPlanarFigure(std::int32_t kind, std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d,
                                   double e, double f, const PlacementTransform* adding,
                                   const PlacementTransform* placing)
    {
        return input_.BuildPlanarFigure(kind, a, b, c, d, e, f, adding, placing);
    }
    std::int32_t BuildRingSector(double cx, double cy, double w, double r, double opening, double direction,
                                 const PlacementTransform* transform)
    {
        return input_.BuildRingSector(cx, cy, w, r, opening, direction, transform);
    }
    std::int32_t BuildEstimateOutline(std::int32_t shape, std::int32_t w, std::int32_t h, std::int32_t code1,
                                      std::int32_t code2, std::int32_t code3, std::int32_t code4,
                                      const PlacementTransform* transform)
    {
        return input_.BuildEstimateOutline(shape, w, h, code1, code2, code3, code4, transform);
    }
    std::int32_t BuildDHole(double a, double b, double c, std::int32_t k, std::int32_t shifted, double phi,
                            const PlacementTransform* transform)
    {
        return input_.BuildDHole(a, b, c, k, shifted, phi, transform);
    }
    std::int32_t BuildTrapezoid(double a, double b, double c, double d, std::int32_t* outWidth, std::int32_t* outHeight,
                                double rot, const PlacementTransform* transform,
                                const PlacementTransform* slotTransform)
    {
        return input_.BuildTrapezoid(a, b, c, d, outWidth, outHeight, rot, transform, slotTransform);
    }
    std::int32_t SetUpRectPocket(std::int32_t kind, std::int32_t a, std::int32_t b, std::int32_t cornerRadius,
                                 std::int32_t s, std::int32_t d, bool fromHeight, double rotation)
    {
        return input_.SetUpRectPocket(kind, a, b, cornerRadius, s, d, fromHeight, rotation);
    }

    // Contour milling, its pass lines: those of the pass-line part
    // (Engine/Milling/EnginePasses.h).
    std::int32_t RoundCorners(std::vector<DLine>& lines, bool keepSmallRadii)
    {
        return milling_.Passes().RoundCorners(lines, keepSmallRadii);
    }
    std::int32_t PrepareCorners(std::vector<DLine>& lines, double allowance)
    {
        return milling_.Passes().PrepareCorners(lines, allowance);
    }
    std::int32_t RoundCorner(DLine& first, DLine& second, double leftRadius, double rightRadius, std::int32_t flags)
    {
        return milling_.Passes().RoundCorner(first, second, leftRadius, rightRadius, flags);
    }
    std::int32_t RoundCornerAfterPlaceholder(DLine& first, DLine& second, double leftRadius, double rightRadius)
    {
        return milling_.Passes().RoundCornerAfterPlaceholder(first, second, leftRadius, rightRadius);
    }
    std::int32_t RoundCornerBeforePlaceholder(DLine& first, DLine& second, double leftRadius, double rightRadius)
    {
        return milling_.Passes().RoundCornerBeforePlaceholder(first, second, leftRadius, rightRadius);
    }
    std::int32_t RoundCornerBetweenPlaceholders(DLine& first, DLine& second, double leftRadius, double rightRadius)
    {
        return milling_.Passes().RoundCornerBetweenPlaceholders(first, second, leftRadius, rightRadius);
    }
    void ResolvePlaceholder(std::vector<DLine>& lines, std::size_t i)
    {
        milling_.Passes().ResolvePlaceholder(lines, i);
    }
    void ResolvePlaceholders(std::vector<DLine>& lines) { milling_.Passes().ResolvePlaceholders(lines); }
    double ChainArcLength(std::int32_t index, bool store) { return milling_.Passes().ChainArcLength(index, store); }
    std::int32_t Polyg2vecDL(AccessPPList& figure, std::vector<DLine>& lines, double offset, std::int32_t observe)
    {
        return milling_.Passes().Polyg2vecDL(figure, lines, offset, observe);
    }
    std::int32_t vecDL2iPointList(std::vector<DLine>& lines, AccessPointVector& target)
    {
        return milling_.Passes().vecDL2iPointList(lines, target);
    }
    std::int32_t ChainToPassLines(AccessPPList& figure, std::vector<DLine>& lines, AccessPointVector* input)
    {
        return milling_.Passes().ChainToPassLines(figure, lines, input);
    }
    std::int32_t PassLinesToPoints(std::vector<DLine>& lines, AccessPointVector& target)
    {
        return milling_.Passes().PassLinesToPoints(lines, target);
    }
    std::int32_t MergeArcNeighbours(std::vector<DLine>& lines, std::vector<ChainArc>& arcs, std::int32_t lenient)
    {
        return milling_.Passes().MergeArcNeighbours(lines, arcs, lenient);
    }
    std::int32_t MergeShortArcNeighbours(std::vector<DLine>& lines)
    {
        return milling_.Passes().MergeShortArcNeighbours(lines);
    }
    std::int32_t FitArcTransitions(std::vector<DLine>& lines, std::vector<ChainArc>& arcs, const std::string& passName)
    {
        return milling_.Passes().FitArcTransitions(lines, arcs, passName);
    }
    std::int32_t AddSideBumps(std::int32_t width) { return milling_.Passes().AddSideBumps(width); }
    std::int32_t HasNoWorkingChains(const AccessPPList* list) const
    {
        return milling_.Passes().HasNoWorkingChains(list);
    }
    std::int32_t RoundPreviewCorner(DLine& first, DLine& second, double r1, double r2, std::int32_t b)
    {
        return milling_.Passes().RoundPreviewCorner(first, second, r1, r2, b);
    }
    std::int32_t RoundPreviewCornerAfterPlaceholder(DLine& placeholder, DLine& next, double r1, double r2)
    {
        return milling_.Passes().RoundPreviewCornerAfterPlaceholder(placeholder, next, r1, r2);
    }
    std::int32_t RoundPreviewCornerBeforePlaceholder(DLine& line, DLine& placeholder, double r1, double r2,
                                                     std::int32_t b)
    {
        return milling_.Passes().RoundPreviewCornerBeforePlaceholder(line, placeholder, r1, r2, b);
    }
    std::int32_t RoundPreviewCornerBetweenPlaceholders(DLine& first, DLine& second, double r1, double r2)
    {
        return milling_.Passes().RoundPreviewCornerBetweenPlaceholders(first, second, r1, r2);
    }
    std::int32_t RoundPreviewCorners(std::vector<DLine>& lines, bool copyMode)
    {
        return milling_.Passes().RoundPreviewCorners(lines, copyMode);
    }

    // Contour milling, its development: those of the development part
    // (Engine/Milling/EngineDevelopment.h).
    std::int32_t CollectTightLines(AccessPPList& figure, AccessLineList& lines)
    {
        return milling_.Development().CollectTightLines(figure, lines);
    }
    std::int32_t ProbeLargerTools(std::int32_t startDiameter)
    {
        return milling_.Development().ProbeLargerTools(startDiameter);
    }
    std::int32_t DevelopRefinedInput(std::int32_t bestOption)
    {
        return milling_.Development().DevelopRefinedInput(bestOption);
    }
    std::int32_t DevelopRefinedInputPlain() { return milling_.Development().DevelopRefinedInputPlain(); }
    std::int32_t DevelopWorkFigure() { return milling_.Development().DevelopWorkFigure(); }
    std::int32_t ProbeAllowance(std::int32_t diameter) { return milling_.Development().ProbeAllowance(diameter); }
    std::int32_t ProbeNextTools(bool skipFirst) { return milling_.Development().ProbeNextTools(skipFirst); }
    std::int32_t ProbeLargestTools() { return milling_.Development().ProbeLargestTools(); }
    std::int32_t RateToolForGroup(const std::vector<std::int32_t>& group, AccessPointVector* figure,
                                  std::int32_t rating, std::int32_t mode)
    {
        return milling_.Development().RateToolForGroup(group, figure, rating, mode);
    }
    static std::vector<std::vector<std::int32_t>> ChainGroups(AccessPointVector& figure)
    {
        return EngineDevelopment::ChainGroups(figure);
    }
    std::int32_t SelectTool(AccessPointVector* figure, std::int32_t minDiameter)
    {
        return milling_.Development().SelectTool(figure, minDiameter);
    }
    std::int32_t FitTool(AccessPointVector* figure, std::int32_t diameter, std::int32_t allowance)
    {
        return milling_.Development().FitTool(figure, diameter, allowance);
    }
    std::int32_t RateGroupDiameter(const std::vector<std::int32_t>& group, AccessPointVector* figure,
                                   std::int32_t minDiameter)
    {
        return milling_.Development().RateGroupDiameter(group, figure, minDiameter);
    }
    std::int32_t RateGroupAllowance(const std::vector<std::int32_t>& group, AccessPointVector* figure,
                                    std::int32_t diameter)
    {
        return milling_.Development().RateGroupAllowance(group, figure, diameter);
    }
    void SettingsToFigureBuilder() { milling_.Development().SettingsToFigureBuilder(); }
    std::int32_t PrepareForContour(bool refined, bool reverse)
    {
        return milling_.Development().PrepareForContour(refined, reverse);
    }
    std::int32_t PreparePlain() { return milling_.Development().PreparePlain(); }
    std::int32_t RefineInput(bool mergeArcs) { return milling_.Development().RefineInput(mergeArcs); }
    std::int32_t PrepareRefined(bool reverse) { return milling_.Development().PrepareRefined(reverse); }
    std::int32_t PrepareWithToolPaths(bool refined, bool reverse)
    {
        return milling_.Development().PrepareWithToolPaths(refined, reverse);
    }
    std::int32_t PrepareRefinedWithToolPaths(bool reverse)
    {
        return milling_.Development().PrepareRefinedWithToolPaths(reverse);
    }
    std::int32_t PrepareClearCut(bool clearCut, bool builderSwitch)
    {
        return milling_.Development().PrepareClearCut(clearCut, builderSwitch);
    }
    std::int32_t DevelopWithSettings() { return milling_.Development().DevelopWithSettings(); }
    std::int32_t PrepareForRating(bool takeWorkFigure)
    {
        return milling_.Development().PrepareForRating(takeWorkFigure);
    }

    // Contour milling, its contouring and its results: those of the contouring
    // part (Engine/Milling/EngineContouring.h).
    AccessPointVector& Preview() { return milling_.Contouring().Preview(); }
    AccessPPList& MillOutline() { return milling_.Contouring().MillOutline(); }
    AccessPPList& OutlineParts() { return milling_.Contouring().OutlineParts(); }
    AccessPPList& FirstContour() { return milling_.Contouring().FirstContour(); }
    AccessPointVector& OffsetOutput() { return milling_.Contouring().OffsetOutput(); }
    AccessPointVector& SplineOutput() { return milling_.Contouring().SplineOutput(); }
    AccessPPList* SplineFigure() const { return milling_.Contouring().SplineFigure(); }
    std::int32_t NosePerimeter() const { return milling_.Contouring().NosePerimeter(); }
    bool FirstPassDone() const { return milling_.Contouring().FirstPassDone(); }
    std::int32_t DevelopedChainsToPoints() { return milling_.Contouring().DevelopedChainsToPoints(); }
    std::int32_t RefineAndConvertDevelopment() { return milling_.Contouring().RefineAndConvertDevelopment(); }
    std::int32_t ConvertDevelopmentWithToolPaths() { return milling_.Contouring().ConvertDevelopmentWithToolPaths(); }
    std::int32_t ContourGroup(const std::vector<std::int32_t>& group, AccessPointVector* input, bool wantOutline,
                              bool withFinishing, bool forceCornerPass)
    {
        return milling_.Contouring().ContourGroup(group, input, wantOutline, withFinishing, forceCornerPass);
    }
    std::int32_t OffsetChains(AccessPointVector& figure, std::int32_t radius)
    {
        return milling_.Contouring().OffsetChains(figure, radius);
    }
    std::int32_t OffsetChain(AccessPointVector* figure, std::int32_t index, std::int32_t radius)
    {
        return milling_.Contouring().OffsetChain(figure, index, radius);
    }
    std::int32_t ContourShrunk(std::int32_t reduction) { return milling_.Contouring().ContourShrunk(reduction); }
    std::int32_t ContourChain(std::int32_t index, AccessPointVector* input)
    {
        return milling_.Contouring().ContourChain(index, input);
    }
    std::int32_t MillFigure(AccessPointVector* input, bool wantOutline, bool withFinishing, bool forceCornerPass)
    {
        return milling_.Contouring().MillFigure(input, wantOutline, withFinishing, forceCornerPass);
    }
    std::int32_t FollowContours(AccessPointVector* input, AccessMillPointList* paths)
    {
        return milling_.Contouring().FollowContours(input, paths);
    }
    std::int32_t NoseLength() const { return milling_.Contouring().NoseLength(); }
    std::int32_t PositionNoseLength() const { return milling_.Contouring().PositionNoseLength(); }
    std::int32_t BuildNoseLines(AccessLineList& lines) { return milling_.Contouring().BuildNoseLines(lines); }
    std::int32_t BuildNoseLinesAtPositions(std::vector<NosePosition>& positions, bool onFigure)
    {
        return milling_.Contouring().BuildNoseLinesAtPositions(positions, onFigure);
    }
    std::int32_t BuildNoseLinesInto(std::vector<NosePosition>& positions, bool onFigure, AccessLineList& lines)
    {
        return milling_.Contouring().BuildNoseLinesInto(positions, onFigure, lines);
    }
    std::int32_t NoseSearchRadius() const { return milling_.Contouring().NoseSearchRadius(); }
    std::int32_t FindNoseCuts(AccessPPList& chains, AccessLineList& noses, std::vector<NoseCut>& cuts)
    {
        return milling_.Contouring().FindNoseCuts(chains, noses, cuts);
    }
    std::int32_t InsertNosePointsIntoWorkingFigures(std::vector<NoseCut>& first, std::vector<NoseCut>& second)
    {
        return milling_.Contouring().InsertNosePointsIntoWorkingFigures(first, second);
    }
    std::int32_t MaskNoseLines(std::vector<NosePosition>& positions, std::vector<std::int32_t>& a,
                               std::vector<std::int32_t>& b)
    {
        return milling_.Contouring().MaskNoseLines(positions, a, b);
    }
    std::int32_t DevelopedChainLength(std::int32_t chain) { return milling_.Contouring().DevelopedChainLength(chain); }
    std::int32_t RecognizeTrapezoid(AccessPointVector& figure, std::int32_t orientation)
    {
        return milling_.Contouring().RecognizeTrapezoid(figure, orientation);
    }
    std::int32_t CheckRecognizedShape(AccessPointVector& figure)
    {
        return milling_.Contouring().CheckRecognizedShape(figure);
    }
    std::int32_t FitArcs(AccessPointVector& figure) { return milling_.Contouring().FitArcs(figure); }
    std::int32_t MarkNearStretches(std::int32_t chain, AccessPPList& other)
    {
        return milling_.Contouring().MarkNearStretches(chain, other);
    }

    // Timing and its simulated path: those of the timing part
    // (Engine/Timing/EngineTiming.h).
    AccessMillPointList& MillList() { return timing_.MillList(); }
    const std::vector<double>& SimulationPoints() const { return timing_.SimulationPoints(); }
    const SimulationResults& SimulationTotals() const { return timing_.SimulationTotals(); }
    std::int32_t ClearCut(bool withClearCut) { return timing_.ClearCut(withClearCut); }
    std::int32_t ContourPassTime(std::int32_t r, std::int32_t depth, bool pathTime, bool reverse, std::int32_t passKind)
    {
        return timing_.ContourPassTime(r, depth, pathTime, reverse, passKind);
    }
    std::int32_t SimDrilling(std::int32_t hole, std::int32_t depth, bool ramp)
    {
        return timing_.SimDrilling(hole, depth, ramp);
    }
    std::int32_t SimBore(std::int32_t hole, bool retract) { return timing_.SimBore(hole, retract); }
    std::int32_t SimBoreSpiral(std::int32_t hole, bool retract) { return timing_.SimBoreSpiral(hole, retract); }
    std::int32_t SimThread(std::int32_t diameter, std::int32_t depth, std::int32_t pitch)
    {
        return timing_.SimThread(diameter, depth, pitch);
    }
    std::int32_t SimThreadMilling(std::int32_t length, std::int32_t core, std::int32_t outer, std::int32_t pitch)
    {
        return timing_.SimThreadMilling(length, core, outer, pitch);
    }
    std::int32_t SimThreadedHole(std::int32_t core, std::int32_t depth, std::int32_t length, double countersinkAngle,
                                 bool flag, std::int32_t outer, std::int32_t value1, std::int32_t pitch,
                                 std::int32_t value2)
    {
        return timing_.SimThreadedHole(core, depth, length, countersinkAngle, flag, outer, value1, pitch, value2);
    }
    std::int32_t AddVerticalMove(std::int32_t length) { return timing_.AddVerticalMove(length); }
    std::int32_t AddVerticalMoveIfAny(std::int32_t length) { return timing_.AddVerticalMoveIfAny(length); }
    std::int32_t AddSimPoint(const DPoint& point, bool depthFeed, bool thread)
    {
        return timing_.AddSimPoint(point, depthFeed, thread);
    }
    std::int32_t AddSimLine(const DLine& line, std::int32_t z, bool thread)
    {
        return timing_.AddSimLine(line, z, thread);
    }
    std::int32_t SimPathTime() { return timing_.SimPathTime(); }
    std::int32_t SetToolDiameters(const std::vector<std::int32_t>* list) { return timing_.SetToolDiameters(list); }
    std::int32_t TrapezoidTime(std::int32_t allowance, std::int32_t depth, std::int32_t cornerRadius, double a,
                               double b, double left, double right, std::int32_t flags, bool withClearCut)
    {
        return timing_.TrapezoidTime(allowance, depth, cornerRadius, a, b, left, right, flags, withClearCut);
    }
    std::int32_t RingSectorTime(std::int32_t allowance, std::int32_t depth, std::int32_t cornerRadius, double cx,
                                double cy, double width, double innerRadius, double opening, double direction,
                                std::int32_t flags, bool withClearCut, const PlacementTransform* transform)
    {
        return timing_.RingSectorTime(allowance, depth, cornerRadius, cx, cy, width, innerRadius, opening, direction,
                                      flags, withClearCut, transform);
    }
    std::int32_t RectPocketTime(std::int32_t depth, std::int32_t cornerRadius, std::int32_t shape, std::int32_t width,
                                std::int32_t height, std::int32_t step, std::int32_t size, bool withClearCut,
                                std::int32_t h)
    {
        return timing_.RectPocketTime(depth, cornerRadius, shape, width, height, step, size, withClearCut, h);
    }
    std::int32_t DHoleTime(std::int32_t allowance, std::int32_t depth, std::int32_t cornerRadius, double diameter,
                           double width, double secondWidth, std::int32_t kind, double angle, std::int32_t flags,
                           bool withClearCut, std::int32_t shifted, const PlacementTransform* transform)
    {
        return timing_.DHoleTime(allowance, depth, cornerRadius, diameter, width, secondWidth, kind, angle, flags,
                                 withClearCut, shifted, transform);
    }
    std::int32_t PlanarPocketTime(std::int32_t allowance, std::int32_t depth, std::int32_t cornerRadius,
                                  std::int32_t secondRadius, std::int32_t kind, std::int32_t width, std::int32_t height,
                                  std::int32_t islandWidth, std::int32_t islandHeight, std::int32_t islandX,
                                  std::int32_t islandY, std::int32_t flags, const PlacementTransform* transform)
    {
        return timing_.PlanarPocketTime(allowance, depth, cornerRadius, secondRadius, kind, width, height, islandWidth,
                                        islandHeight, islandX, islandY, flags, transform);
    }
    std::int32_t OutlineTime(std::int32_t depth, std::int32_t allowance, std::int32_t shape, std::int32_t width,
                             std::int32_t height, std::int32_t code1, std::int32_t code2, std::int32_t code3,
                             std::int32_t code4, std::int32_t finishMultiplier, std::int32_t flags)
    {
        return timing_.OutlineTime(depth, allowance, shape, width, height, code1, code2, code3, code4, finishMultiplier,
                                   flags);
    }
    std::int32_t DrillingTime(std::int32_t allowance, std::int32_t hole, std::int32_t depth, std::int32_t flags,
                              bool ramp)
    {
        return timing_.DrillingTime(allowance, hole, depth, flags, ramp);
    }
    std::int32_t ChamferTime() { return timing_.ChamferTime(); }

    // Text engraving with its fonts: those of the engraving part
    // (Engine/Engraving/EngineEngraving.h).
    bool WithFonts() const { return engraving_.WithFonts(); }
    const std::string& FontFolder() const { return engraving_.FontFolder(); }
    void SetFontFolder(std::string folder) { engraving_.SetFontFolder(folder); }
    const std::string& OwnFontFolder() const { return engraving_.OwnFontFolder(); }
    void SetOwnFontFolder(std::string folder) { engraving_.SetOwnFontFolder(folder); }
    FontNameTable& FontNames() { return engraving_.FontNames(); }
    std::int32_t FontNumber() const { return engraving_.FontNumber(); }
    std::int32_t FontKind() const { return engraving_.FontKind(); }
    ShapeFont* FontRecord() const { return engraving_.FontRecord(); }
    std::int32_t FontRecordNumber() const { return engraving_.FontRecordNumber(); }
    const ShxFont* OwnFont() const { return engraving_.OwnFont(); }
    EngravingTextBlock* TextBlock() const { return engraving_.TextBlock(); }
    void SetTextWidthFactor(double factor) { engraving_.SetTextWidthFactor(factor); }
    std::int32_t SelectFont(std::int32_t number, std::int32_t kind, bool registerFont)
    {
        return engraving_.SelectFont(number, kind, registerFont);
    }
    std::int32_t LoadFontFile(const std::string& name, std::int32_t kind, bool registerFont)
    {
        return engraving_.LoadFontFile(name, kind, registerFont);
    }
    std::int32_t GetSHXStrokes(EngravingGlyph& glyph) { return engraving_.GetSHXStrokes(glyph); }
    std::int32_t GetSHXOutline(EngravingGlyph& glyph, AccessPPList* outline, AccessLineList& strokes, bool splitStrokes)
    {
        return engraving_.GetSHXOutline(glyph, outline, strokes, splitStrokes);
    }
    std::int32_t FollowContoursSlanted(double widthFactor, double slant, AccessPointVector* input,
                                       AccessMillPointList* paths)
    {
        return engraving_.FollowContoursSlanted(widthFactor, slant, input, paths);
    }
    void SetTextParameters(std::int32_t width, std::int32_t height, std::int32_t slant, std::int32_t flag,
                           std::int32_t percent)
    {
        engraving_.SetTextParameters(width, height, slant, flag, percent);
    }
    void SetTextHeight(std::int32_t h) { engraving_.SetTextHeight(h); }
    std::int32_t AddEngravingText(const std::u16string& text) { return engraving_.AddEngravingText(text); }
    std::int32_t AddEngravingTextCounted(const std::u16string& text, bool keepFactor)
    {
        return engraving_.AddEngravingTextCounted(text, keepFactor);
    }
    std::int32_t AddEngravingTextUnfitted(const std::u16string& text)
    {
        return engraving_.AddEngravingTextUnfitted(text);
    }
    std::int32_t NewTextLine() { return engraving_.NewTextLine(); }
    std::int32_t AddTextGap(std::int32_t width) { return engraving_.AddTextGap(width); }
    void RegenerateGlyph(std::int32_t i) { engraving_.RegenerateGlyph(i); }
    std::int32_t ClearText() { return engraving_.ClearText(); }
    std::int32_t TextLineCount() const { return engraving_.TextLineCount(); }
    const TextLineEntry* TextLineEntryAt(std::int32_t i) const { return engraving_.TextLineEntryAt(i); }
    static std::int32_t CachedGlyphCount() { return EngineEngraving::CachedGlyphCount(); }
    std::int32_t EngravingTextTime(std::int32_t width, std::int32_t height, std::int32_t slant, std::int32_t flag,
                                   const std::u16string& text, std::int32_t depth, std::int32_t percent,
                                   std::int32_t passes)
    {
        return engraving_.EngravingTextTime(width, height, slant, flag, text, depth, percent, passes);
    }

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

private:
    // The work its parts share (Engine/Work/EngineWork.h); only the parts
    // reach it.
    EngineWork work_;
    EngineInput input_;
    ContourMilling milling_;
    EngineTiming timing_;
    EngineEngraving engraving_;
};

} // namespace Halvorn::Mirel
