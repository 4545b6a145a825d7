// The milling of a prepared figure for the time estimate: the clear cut of
// a pocket with its contour plunges and finishing path, and a single
// contour pass at a given offset radius.
#include "Engine/EngineTiming.h"
#include "Engine/MachiningTimeEstimator.h"
#include "Figures/EngineContext.h"

namespace Halvorn::Mirel {

namespace {

constexpr std::int32_t clearCutMode = 18;
// These two are results of PrepareClearCut: the first ends the estimate, the second lets it go on
// with the contour.
constexpr std::int32_t nothingDeveloped = -3;
constexpr std::int32_t nothingLeft = -4;

// The developer's curve templates appended to the curve records of a list.
template <class List>
void TakeTemplates(List& list, const ContourDeveloper* d)
{
    if (d != nullptr)
        list.curveRecords.insert(list.curveRecords.end(), d->templateRecords.begin(), d->templateRecords.end());
}

} // namespace

// Returns the sum of clearing, plunge and finishing time, or -1 if the preparation or one of the
// parts fails. A part that has nothing to mill adds 0.
std::int32_t EngineTiming::ClearCut(bool withClearCut)
{
    AttachDevelopmentHelpers();
    MachiningTimeEstimator& e = timeEstimator;
    e.toolDiameter = toolDiameter;
    // The mode is kept before it is overwritten, because its bit 2 later decides whether a skipped
    // clear cut is worth a warning.
    e.savedFlags = context.mode;
    context.mode = clearCutMode;

    std::int32_t clearing = 0;
    if (withClearCut) {
        // A percentage becomes a fraction, 40 to 0.4, and must reach the figure builder too before
        // PrepareClearCut runs.
        stepOver = e.stepOverPercent / 100.0;
        figureBuilder.stepOver = stepOver;
        const std::int32_t prepared = PrepareClearCut(true, false);
        if (prepared == nothingDeveloped)
            return -1;
        if ((prepared == -1 || prepared == nothingLeft) && (e.savedFlags & 2) == 0)
            lastError = "Warning: Skipped ClearCut (No Polygon for fd/2+Schlicht).";
        // Without tool paths the clearing time stays 0. The lift moves are marked and the
        // templates appended before the estimate, which works on the same list.
        if (currentToolPaths != nullptr && currentToolPaths->chainCount >= 1) {
            if (workingFigure != nullptr)
                currentToolPaths->MarkLiftMoves(*workingFigure, toolDiameter);
            TakeTemplates(*currentToolPaths, developer);
            clearing = currentToolPaths->EstimateMachiningTime(timeEstimator, false);
        }
    } else if (PrepareRefined(false) < 0) {
        lastError = "Polygon without inner Contours (reduce Schlicht if possible)";
        ResetResults();
        return -1;
    }

    std::int32_t plunges = 0;
    if (workingFigure != nullptr) {
        TakeTemplates(*workingFigure, developer);
        plunges = workingFigure->RoughingTime(context, timeEstimator, 0, -1);
    }
    std::int32_t finishing = 0;
    if (finishAllowance > 0 && workingFigure2 != nullptr) {
        e.allowance = finishAllowance;
        TakeTemplates(*workingFigure2, developer);
        finishing = workingFigure2->FinishingTime(context, timeEstimator, 0, -1);
    }
    // A part that failed is no time.
    if (clearing < 0 || plunges < 0 || finishing < 0)
        return -1;
    return clearing + plunges + finishing;
}

// Develops the contour for radius r and times it as a finishing path or as roughing. With a
// finishing allowance set, pass kind 2 returns 1 at once, before anything is prepared.
std::int32_t EngineTiming::ContourPassTime(std::int32_t r, std::int32_t depth, bool pathTime, bool reverse,
                                           std::int32_t passKind)
{
    if (finishAllowance > 0 && passKind == 2)
        return 1;
    AttachDevelopmentHelpers();
    MachiningTimeEstimator& e = timeEstimator;
    // The given depth holds just while the two plans are made; afterwards the estimator goes back
    // to savedDepth.
    e.millingDepth = depth;
    e.PlanRemainingPasses();
    e.PlanDepthPasses();
    e.millingDepth = e.savedDepth;
    e.toolDiameter = -1;
    const std::int32_t savedTool = toolDiameter;
    // PrepareRefined takes its offset from the tool diameter, so a radius of 150 is passed as 300.
    // The real diameter returns before the result is checked, so a failure keeps it as well.
    toolDiameter = 2 * r;
    const std::int32_t prepared = PrepareRefined(reverse);
    toolDiameter = savedTool;
    if (prepared < 0 || workingFigure == nullptr) {
        lastError = "Polygon ohne InnenContouren! (Schlicht abschalten, wenn aktiviert)";
        ResetResults();
        return -1;
    }
    const std::int32_t time = pathTime ? workingFigure->FinishingTime(context, timeEstimator, 0, -1)
                                       : workingFigure->RoughingTime(context, timeEstimator, 0, -1);
    return time < 0 ? -1 : time;
}

} // namespace Halvorn::Mirel
