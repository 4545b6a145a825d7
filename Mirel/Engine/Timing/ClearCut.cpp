// The milling of a prepared figure for the time estimate: the clear cut of
// a pocket with its contour plunges and finishing path, and a single
// contour pass at a given offset radius.
#include "Engine/Milling/EngineDevelopment.h"
#include "Engine/Timing/EngineTiming.h"
#include "Engine/Work/MachiningTimeEstimator.h"
#include "Figures/EngineContext.h"

namespace Halvorn::Mirel {

namespace {

constexpr std::int32_t clearCutMode = 18;
constexpr std::int32_t nothingDeveloped = -3;
constexpr std::int32_t nothingLeft = -4;

// The developer's curve templates appended to the curve records of a list.
template <class List>
void TakeTemplates(List& list, const ContourDeveloper* d)
{
    // Records are appended, so indexes already used in the list keep their meaning. A null
    // developer adds nothing.
    if (d != nullptr)
        list.curveRecords.insert(list.curveRecords.end(), d->TemplateRecords().begin(), d->TemplateRecords().end());
}

} // namespace

// Adds up to three times: clearing from the tool paths, plunges from the first working figure and
// finishing from the second. Without withClearCut the contours are only refined, and clearing
// stays 0. The result is -1 when the preparation or one of the parts fails.
std::int32_t EngineTiming::ClearCut(bool withClearCut)
{
    work_.AttachDevelopmentHelpers();
    MachiningTimeEstimator& e = work_.timeEstimator;
    e.toolDiameter = work_.toolDiameter;
    // The mode is overwritten on the next line, so later tests of the caller's bits must read
    // savedFlags.
    e.savedFlags = work_.context.mode;
    work_.context.mode = clearCutMode;

    std::int32_t clearing = 0;
    if (withClearCut) {
        // The percentage becomes a fraction, 70 giving 0.7, and the figure builder holds its own
        // copy that has to be set before PrepareClearCut.
        work_.stepOver = e.stepOverPercent / 100.0;
        work_.figureBuilder.stepOver = work_.stepOver;
        const std::int32_t prepared = development_.PrepareClearCut(true, false);
        if (prepared == nothingDeveloped)
            return -1;
        // These two results do not end the estimate: there is nothing to clear, but the contour is
        // still timed below. lastError can therefore hold a warning although a valid time is
        // returned; bit 2 of the caller's mode suppresses it.
        if ((prepared == -1 || prepared == nothingLeft) && (e.savedFlags & 2) == 0)
            work_.lastError = "Warning: Skipped ClearCut (No Polygon for fd/2+Schlicht).";
        if (work_.currentToolPaths != nullptr && work_.currentToolPaths->chainCount >= 1) {
            if (work_.workingFigure != nullptr)
                work_.currentToolPaths->MarkLiftMoves(*work_.workingFigure, work_.toolDiameter);
            // The templates have to be in the list before its time is estimated.
            TakeTemplates(*work_.currentToolPaths, work_.developer);
            clearing = work_.currentToolPaths->EstimateMachiningTime(work_.timeEstimator, false);
        }
    } else if (development_.PrepareRefined(false) < 0) {
        work_.lastError = "Polygon without inner Contours (reduce Schlicht if possible)";
        work_.ResetResults();
        return -1;
    }

    std::int32_t plunges = 0;
    if (work_.workingFigure != nullptr) {
        TakeTemplates(*work_.workingFigure, work_.developer);
        plunges = work_.workingFigure->RoughingTime(work_.context, work_.timeEstimator, 0, -1);
    }
    std::int32_t finishing = 0;
    // The second figure counts only with an allowance, which the estimator must know before
    // FinishingTime runs.
    if (work_.finishAllowance > 0 && work_.workingFigure2 != nullptr) {
        e.allowance = work_.finishAllowance;
        TakeTemplates(*work_.workingFigure2, work_.developer);
        finishing = work_.workingFigure2->FinishingTime(work_.context, work_.timeEstimator, 0, -1);
    }
    // A part that failed is no time.
    if (clearing < 0 || plunges < 0 || finishing < 0)
        return -1;
    // The parts are tested one by one before this sum, since a -1 beside 500 would otherwise pass
    // as a time of 499.
    return clearing + plunges + finishing;
}

// Times one contour at offset radius r and the given depth, either as a path (FinishingTime) or as
// plunges (RoughingTime). With a finishing allowance, pass kind 2 does no work and yields the
// constant 1.
std::int32_t EngineTiming::ContourPassTime(std::int32_t r, std::int32_t depth, bool pathTime, bool reverse,
                                           std::int32_t passKind)
{
    if (work_.finishAllowance > 0 && passKind == 2)
        return 1;
    work_.AttachDevelopmentHelpers();
    MachiningTimeEstimator& e = work_.timeEstimator;
    e.millingDepth = depth;
    e.PlanRemainingPasses();
    e.PlanDepthPasses();
    // The depth is lent to the planning only. What returns is savedDepth, not the value found on
    // entry, so savedDepth must hold the job's depth before the call.
    e.millingDepth = e.savedDepth;
    e.toolDiameter = -1;
    const std::int32_t savedTool = work_.toolDiameter;
    // The offset travels as a tool diameter, r = 500 as 1000, and the real tool is restored before
    // the result is tested, so the failing exit leaves it intact too.
    work_.toolDiameter = 2 * r;
    const std::int32_t prepared = development_.PrepareRefined(reverse);
    work_.toolDiameter = savedTool;
    if (prepared < 0 || work_.workingFigure == nullptr) {
        work_.lastError = "Polygon ohne InnenContouren! (Schlicht abschalten, wenn aktiviert)";
        work_.ResetResults();
        return -1;
    }
    const std::int32_t time = pathTime ? work_.workingFigure->FinishingTime(work_.context, work_.timeEstimator, 0, -1)
                                       : work_.workingFigure->RoughingTime(work_.context, work_.timeEstimator, 0, -1);
    // Callers get -1 for every failure, whichever negative value the timing gave.
    return time < 0 ? -1 : time;
}

} // namespace Halvorn::Mirel
