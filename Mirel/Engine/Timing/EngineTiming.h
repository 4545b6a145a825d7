// The timing part of the milling engine: the machining times of prepared
// figures (clear cut, contour passes, chamfers), the drilling and thread
// simulations and the time drivers of standard element figures, timed with
// the engine's own estimator (timeEstimator, Engine/Work/MachiningTimeEstimator.h).
// It works on the engine's work (Engine/Work/EngineWork.h), builds its figures
// through the input part and develops them through the development part; it
// keeps the simulated path of the drilling and thread simulations.
#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Input/PlacementTransform.h"
#include "Engine/Timing/SimulationResults.h"
#include "Engine/Work/EngineWork.h"
#include "Figures/AccessMillPointList.h"
#include "Figures/DLine.h"
#include "Figures/DPoint.h"

namespace Halvorn::Mirel {

class EngineDevelopment;
class EngineInput;

class EngineTiming : public EngineWorkPart {
public:
    // The part on work, input and development (none owned, all outliving
    // the part); it joins work.
    EngineTiming(EngineWork& work, EngineInput& input, EngineDevelopment& development);
    EngineTiming(const EngineTiming&) = delete;
    EngineTiming& operator=(const EngineTiming&) = delete;
    ~EngineTiming();

    // The simulated path of the drilling and thread simulations: the tool's
    // moves, the feed (percent) of every closed chain of them and of the
    // chain under construction, and the totals; all empty after every
    // reset.
    AccessMillPointList& MillList() { return millList_; }
    const std::vector<double>& SimulationPoints() const { return simulationPoints_; }
    const SimulationResults& SimulationTotals() const { return simulationResults_; }
    // The reset's share: the simulated path, its feeds and totals emptied.
    void ResetResults() override { ClearSimulation(); }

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
    // moves into millList, timed with the engine's estimator; times in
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

private:
    EngineWork& work_;
    EngineInput& input_;
    EngineDevelopment& development_;

    AccessMillPointList millList_;
    std::vector<double> simulationPoints_;
    double simFeed_ = 0.0;
    SimulationResults simulationResults_;
    bool finishingPass_ = false;

    // The simulated path, its feeds and totals emptied.
    void ClearSimulation();
    std::int32_t SimRings(std::int32_t hole, bool retract, bool spiral);
    // The common start of the time drivers, and the time of the slot line
    // in chainLines.
    void BeginEstimate(std::int32_t cornerRadius, std::int32_t allowance, std::int32_t flags, std::int32_t depth,
                       bool withTool);
    std::int32_t SlotLineTime();
    // The work figure's chain types back from a chamfer's copy (outer as 2,
    // holes as 3; exchanged for a pass outside the chain), prepared again,
    // finishAllowance 0.
    void RestoreChamferTypes(const std::vector<std::int32_t>& types, bool outside);
};

} // namespace Halvorn::Mirel
