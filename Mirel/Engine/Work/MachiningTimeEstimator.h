// How long the machine needs: the machine model (accelerations and feeds
// chosen by a feed percentage, a rapid feed, a corner tolerance), the times
// of single moves with acceleration and deceleration ramps, of point chains
// with slow-downs at corners and on arcs, and the plan of depth passes for
// the milling depth.
//
// Lengths are engine units (1/1000 mm), speeds mm/s, accelerations mm/s²,
// feeds percentages of the feed at 100 %. Times are seconds unless a
// function says otherwise. Each milling engine has an estimator of its own
// (timeEstimator) and hands it to what it times, so the time estimates of
// two engines never meet, on one thread or on two.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Figures/EngineContext.h"

namespace Halvorn::Mirel {

struct CurveRecord;
struct FigurePoint;

struct MachiningTimeEstimator {
    // The feed in force, set by SelectFeed.
    std::int32_t acceleration = 680;
    double feed = 55.0;           // mm/s at 100 %
    std::int32_t savedFlags = 0;  // option flags: with the value 2 set, no roughing passes; equal to 1, no finishing
    std::int32_t allowance = 200; // finishing allowance; 0 counts no finishing time
    std::int32_t stepOverPercent = 30;
    std::int32_t depthStep = 2000;      // depth of one roughing pass
    std::int32_t firstPassLimit = 3000; // at the depth limit, a shallower depth is one pass
    std::int32_t minDepthStep = -1;     // a rest of at least this takes one more pass; -1: depthStep
    std::int32_t remainingStep = 8000;  // step of the finishing passes
    std::int32_t finishDepth = 200;     // depth the bottom passes must reach together
    std::int32_t millingDepth = 3000;   // -1000: the material thickness
    double contourPercent = 16.66;      // roughing feed
    double clearPercent = 50.0;         // finishing feed
    double plungePercentHalf = 13.33;
    double slowPlungePercent = 10.0; // the engraving plunge
    double rapidPercent = 166.66;
    std::int32_t chamferKind = -1;
    std::int32_t chamferAngle = -1;
    std::int32_t chamferWidth = -1;
    std::int32_t toolDiameter = -1;
    double rampTime = 0.0;            // to reach the feed in force from rest
    double rampDistance = 0.0;        // covered meanwhile, units
    std::int32_t depthLimit = 3000;   // the material thickness: deeper goes into the excess
    std::int32_t cornerTolerance = 8; // deviation allowed at a corner, 1/100 unit
    std::int32_t passExtraTime = 50;  // time per pass, 1/100 s
    std::int32_t finishPassTime = 70; // 1/100 s
    std::int32_t approach = 1000;     // added to every plunge
    // The machine model: acceleration and feed at 100 % of rapid moves and
    // of all others. Settings of the machine, unset (0) until a program or
    // test gives them; while the pair in force is not positive every time
    // is its failure value.
    std::int32_t rapidAcceleration = 0;
    std::int32_t normalAcceleration = 0;
    double normalFeed = 0.0;
    double rapidFeed = 0.0;
    double currentPercent = -1.0; // -1 forces the next selection
    std::int32_t depthPassCount = 0;
    std::int32_t remainingPassCount = 0;
    // Index 0 the excess over depthLimit, 1 .. count the planned passes.
    std::array<std::int32_t, 101> depthPasses{};
    std::array<std::int32_t, 101> remainingPasses{};
    std::int32_t clearingRadius = 0;
    std::int32_t depthFinishCount = 0;
    std::int32_t remainingFinishCount = 0;
    std::int32_t savedDepth = 0;
    std::array<std::int32_t, 4> results{};
    std::int32_t resultTime = 0;
    // The ramped entry and the result slots of the figure times.
    std::int32_t rampDepthStep = -1; // step of the ramped entry; -1 none
    std::int32_t rampDepth = 0;
    std::int32_t chainRoughingTime = 0;  // 1/100 s
    std::int32_t chainFinishingTime = 0; // 1/100 s
    std::int32_t passOverhead = 0;       // 1/100 s
    std::int32_t totalTime = 0;          // 1/100 s, accumulates until Reset
    std::int32_t threadTime = 0;         // 1/100 s, of the last thread simulated

    // A clean estimate: results, clearing radius and result slots 0, no feed
    // selected, tool diameter and minDepthStep -1. The machine model and the
    // steps stay.
    void Reset();

    // Puts the acceleration and feed of the percentage in force (the rapid
    // pair within 1 of rapidPercent) with its ramp (none for a pair that is
    // not positive).
    void SelectFeed(double percent);
    // Whether the acceleration and feed in force are both positive.
    bool HasMachineModel() const { return acceleration > 0 && feed > 0.0; }
    // The speed in force, mm/s.
    double Speed() const { return currentPercent * feed / 100.0; }

    // The move of length units at percent, entering and leaving at the given
    // percentages of that speed; -1 for a percentage below 1 or without a
    // machine model. An entry at 100 % runs at full speed throughout.
    double MoveSeconds(double length, double percent, double entryPercent, double exitPercent);
    // The same in 1/10000 s, rounded; -10000 for a percentage below 1 or
    // without a machine model.
    std::int32_t MoveTime(double length, double percent, double entryPercent, double exitPercent);
    // Seconds to run length units while accelerating from entryPercent;
    // -1 without a machine model.
    double RampTime(std::int32_t length, double entryPercent) const;
    // The percentage reached after accelerating that long from entryPercent;
    // -1 without a machine model.
    double SpeedAfter(double seconds, double entryPercent) const;

    // The percentage of the speed in force allowed where the path turns by
    // turn degrees, the corner's tangents limited to length (> 0): 0 from
    // 179 degrees on, 100 below 0.1 degree; 0 without a machine model.
    double CornerPercent(double turn, double length) const;
    // The percentage allowed on an arc of radius units; 0 without a model.
    double ArcPercent(double radius) const;
    // 1/10000 s of a move between two corners turning by turnIn and turnOut
    // degrees; -10000 without a machine model.
    std::int32_t CornerMoveTime(std::int32_t length, double percent, double turnIn, double turnOut);

    // Seconds to run along the points in order (no closing line) at the feed
    // in force: corner slow-downs from the points' turns (1/100 degree)
    // limited by their aux2, arc speeds for points whose aux1 names a kind 3
    // record; starts and ends at rest. 0 for fewer than two points, -1
    // without a machine model.
    double PathTime(const std::vector<FigurePoint>& points, const std::vector<CurveRecord>* records);

    // Plans the roughing passes of the milling depth into depthPasses; their
    // number, at most 100 (the 100th then takes the rest). The ramp depth
    // becomes the first pass with a positive rampDepthStep, else 0.
    std::int32_t PlanDepthPasses();
    // Plans the finishing passes into remainingPasses; their number, at
    // most 100 (the 100th then the final rest).
    std::int32_t PlanRemainingPasses();
    // 1/100 s per planned pass of the plunges at the engraving plunge feed
    // (slow) or twice plungePercentHalf: over the roughing passes when the
    // roughing feed is in force, over the finishing passes at the finishing
    // feed; -1 otherwise, without passes or without a machine model.
    std::int32_t AveragePlungeTime(bool slow);

private:
    // CornerPercent at speed v and acceleration a.
    double CornerPercentAt(double turn, double length, double v, double a) const;
};

} // namespace Halvorn::Mirel
