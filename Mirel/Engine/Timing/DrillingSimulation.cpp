// Drilling and thread milling simulated for the time estimate: the tool's
// moves into millList, one feed per chain, timed with the thread's
// estimator. Round holes are plunged, milled in rings or cleared as a small
// pocket; threads are milled on a helix.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "Engine/Input/EngineInput.h"
#include "Engine/Timing/EngineTiming.h"
#include "Engine/Work/MachiningTimeEstimator.h"
#include "Figures/EngineContext.h"
#include "Figures/IntegerGeometry.h"

namespace Halvorn::Mirel {

namespace {

constexpr double threadFeed = 166.66666666666666;
constexpr double pi = std::numbers::pi;

// The estimator stores half of the plunge feed, so it is doubled here.
double DepthFeed(const MachiningTimeEstimator& e)
{
    return 2.0 * e.plungePercentHalf;
}

// Segments of a ring of radius r + half (the tool's radius) by the 70-unit
// rule, divided first for a ring smaller than half the tool's radius.
std::int32_t SmallRingSegments(double r, double half, std::int32_t smallDivisor, std::int32_t otherDivisor)
{
    // Below 70 the quotient would exceed 1 and asin would give no number, so such rings get the
    // minimum of 24 segments.
    if (r + half <= 70.0)
        return 24;
    std::int32_t m = static_cast<std::int32_t>(2.0 * pi / std::asin(70.0 / (r + half)));
    // With r = 100 and half = 500 the rule gives 53 segments; half exceeds 2r, so a divisor of 8
    // leaves 6, and the floor raises that to 24.
    m /= half > 2.0 * r ? smallDivisor : otherDivisor;
    return std::max(24, m);
}

// Segments of a ring of radius r with a tool of radius half: no chord more
// than 2 units inside the circle, or by the 70-unit rule for small rings.
std::int32_t RingSegments(double r, double half, std::int32_t smallDivisor, std::int32_t otherDivisor)
{
    // At r = 1000 the angle is about 3.62 degrees, which gives 99 segments. Radii up to 2 go to
    // the other rule, which also avoids dividing by a zero radius.
    if (r > 2.0) {
        const double theta = std::acos((r - 2.0) / r) * 180.0 / pi;
        return std::max(24, RoundToInt(360.0 / theta));
    }
    return SmallRingSegments(r, half, smallDivisor, otherDivisor);
}

} // namespace

// The three parts are held by reference and must outlive this object; work in particular is still
// called by the destructor to undo the Join.
EngineTiming::EngineTiming(EngineWork& work, EngineInput& input, EngineDevelopment& development)
    : work_(work), input_(input), development_(development)
{
    work_.Join(*this);
}

EngineTiming::~EngineTiming()
{
    work_.Leave(*this);
}

// Must run before a new simulation: chains in millList_ and feeds in simulationPoints_ are matched
// by index and have to start empty together. A feed of 0 makes the first point set its own.
void EngineTiming::ClearSimulation()
{
    simulationResults_ = SimulationResults{};
    millList_.Clear();
    simulationPoints_.clear();
    simFeed_ = 0.0;
}

// Times a move along the tool axis at once and adds it to the results, while the path in the plane
// waits for SimPathTime. The sign chooses the feed: zero and above run at the contour feed,
// negative lengths at rapid.
std::int32_t EngineTiming::AddVerticalMove(std::int32_t length)
{
    MachiningTimeEstimator& e = work_.timeEstimator;
    const std::int32_t l = std::abs(length);
    const std::int32_t time = e.MoveTime(l, length >= 0 ? e.contourPercent : e.rapidPercent, 0.0, 0.0);
    ++simulationResults_.count;
    simulationResults_.length += l;
    simulationResults_.moveTime += time;
    simulationResults_.moveLength += l;
    // The move interrupts the path, so the open chain is closed and its feed stored under the same
    // index.
    if (millList_.NewChain() >= 0)
        simulationPoints_.push_back(simFeed_);
    return time;
}

std::int32_t EngineTiming::AddVerticalMoveIfAny(std::int32_t length)
{
    return length == 0 ? 0 : AddVerticalMove(length);
}

// Adds a point at the feed its purpose calls for, where thread goes before depth feed and depth
// feed before the finishing pass.
std::int32_t EngineTiming::AddSimPoint(const DPoint& point, bool depthFeed, bool thread)
{
    const MachiningTimeEstimator& e = work_.timeEstimator;
    const double feed = thread           ? threadFeed
                        : depthFeed      ? DepthFeed(e)
                        : finishingPass_ ? e.clearPercent
                                         : e.contourPercent;
    // A chain has a single feed, so a change closes the one being built, if it holds points, and
    // stores the old feed before the new one takes over. The gap between the two chains is bridged
    // in SimPathTime.
    if (std::abs(feed - simFeed_) > 1e-6) {
        const bool held = millList_.buildPointCount > 0;
        if (held && millList_.NewChain() >= 0 && simFeed_ > 1e-6)
            simulationPoints_.push_back(simFeed_);
        simFeed_ = feed;
    }
    FigurePoint p = FigurePointXY(RoundToInt(point.x), RoundToInt(point.y));
    return millList_.AddPoint(p);
}

// Adds a straight line, or a curve replaced by its chords. For a curve the start mark is -99999
// and the end mark is the index into the work's curve records; an index out of range adds nothing.
std::int32_t EngineTiming::AddSimLine(const DLine& line, std::int32_t z, bool thread)
{
    if (line.start.mark == -99999) {
        const std::int32_t index = line.end.mark;
        if (index < 0 || index >= static_cast<std::int32_t>(work_.curveRecords.size()))
            return 0;
        std::int32_t result = 0;
        for (const DLine& chord : work_.curveRecords[static_cast<std::size_t>(index)].chordLines)
            result = AddSimLine(chord, z, thread);
        return -result;
    }
    // A line that rounds to zero length is skipped in the plane only; with a z both points are
    // added at the depth feed.
    if (z == 0 && RoundToInt(line.Length()) == 0)
        return 0;
    AddSimPoint(line.start, z != 0, thread);
    AddSimPoint(line.end, z != 0, thread);
    return -z;
}

// Closes the last chain, times every chain at its stored feed and adds the vertical moves
// collected so far. Call it after the last move of a simulation. A chain without a usable feed
// runs at the contour feed, and a chain that cannot be timed gives -1.
std::int32_t EngineTiming::SimPathTime()
{
    MachiningTimeEstimator& e = work_.timeEstimator;
    if (millList_.NewChain() >= 0)
        simulationPoints_.push_back(simFeed_);
    double chains = 0.0;
    FigurePoint previous = UnsetFigurePoint;
    for (std::int32_t i = 0; i < millList_.chainCount; ++i) {
        millList_.SelectChain(i);
        const std::vector<FigurePoint>* points = millList_.ChainPoints(i);
        if (points == nullptr || points->empty())
            continue;
        const auto k = static_cast<std::size_t>(i);
        const double feed =
            k < simulationPoints_.size() && simulationPoints_[k] > 1e-6 ? simulationPoints_[k] : e.contourPercent;
        std::vector<FigurePoint> path;
        // The move from the previous chain's end is counted with the chain.
        if (previous.typ != UnsetFigurePoint.typ || previous.x != 0 || previous.y != 0)
            path.push_back(previous);
        path.insert(path.end(), points->begin(), points->end());
        if (feed != e.currentPercent)
            e.SelectFeed(feed);
        const double t = e.PathTime(path, nullptr);
        if (t < 0.0)
            return -1;
        // Each chain is cut to whole hundredths and scaled by 100 again in the return: a PathTime
        // of 1.234 counts as 123 and adds 12300. Callers divide the total by 100.
        chains += static_cast<std::int32_t>(100.0 * t);
        // Kept for the next chain, which starts its path here so that the connecting move is not
        // lost.
        previous = points->back();
        previous.typ = 0;
    }
    return static_cast<std::int32_t>(simulationResults_.moveTime + 100.0 * chains);
}

std::int32_t EngineTiming::SimBore(std::int32_t hole, bool retract)
{
    return SimRings(hole, retract, false);
}

std::int32_t EngineTiming::SimBoreSpiral(std::int32_t hole, bool retract)
{
    return SimRings(hole, retract, true);
}

// Simulates a round hole milled around its centre: an entry move, then for each depth pass a
// descent on the first ring and a widening to K, by a spiral or ring by ring, and last the
// finishing rings. Needs a tool of at least 1 that is no wider than the hole.
std::int32_t EngineTiming::SimRings(std::int32_t hole, bool retract, bool spiral)
{
    const double d = work_.toolDiameter;
    if (work_.toolDiameter < 1 || hole < work_.toolDiameter)
        return -1;
    MachiningTimeEstimator& e = work_.timeEstimator;
    const double half = d / 2.0;
    std::int32_t a = work_.finishAllowance;
    // K is the tool centre's largest radius while roughing. A hole of 4000 with a tool of 1000 and
    // an allowance of 100 gives K = 1400; the first radius r is then 450 for a spiral and 950 for
    // rings.
    double K = (hole - d - 2.0 * a) / 2.0;
    double r = spiral ? (half < K ? 0.45 * d : K) : (K <= half ? K : std::min<double>(K, RoundToInt(0.95 * d)));
    // Every ring step is at least one unit.
    const double ringStep = std::max(1.0, std::trunc(0.95 * d));
    const auto point = [](double radius, double angle) {
        DPoint p;
        p.x = radius * std::cos(angle);
        p.y = radius * std::sin(angle);
        return p;
    };
    const auto ring = [&](double radius, std::int32_t n) {
        for (std::int32_t s = 0; s <= n; ++s)
            AddSimPoint(point(radius, 2.0 * pi * s / n), false, false);
    };
    const auto ringSegments = [&](double radius) {
        return spiral ? RingSegments(radius, half, 16, 2) : RingSegments(radius, half, 8, 1);
    };

    AddVerticalMove(-200);
    std::int32_t n = std::max(ringSegments(r), 1);
    DLine entry;
    entry.start = point(0.0, 0.0);
    entry.end = point(r, 0.0);
    if (spiral && r > 900) {
        DLine next;
        next.start = entry.end;
        next.end = point(r, 2.0 * pi / n);
        next.Length(true);
        entry.Length(true);
        ShortenDLineEnd(900, entry, next);
    }
    // The nonzero z selects the depth feed and keeps an entry of zero length from being skipped.
    // These 800 units are taken off the first pass below.
    AddSimLine(entry, -800, false);
    // The descent is charged one unit of depth for one unit of path, so a chord is also the depth
    // gained per segment. At r = 950 with 97 segments it is 62, and 600 units take 10 points. The
    // minimum of 1 guarantees that the descent loop ends.
    const double chord = std::max(1.0, static_cast<double>(RoundToInt(2.0 * r * std::sin(pi / n))));
    AddSimPoint(point(r, 2.0 * pi / n), true, false);
    // An allowance above 300, or a hole without a ring, is cleared in one go: K grows to the final
    // radius and no finishing rings follow. With an allowance of 400 in the hole above, K goes
    // from 1100 to 1500.
    if (a > 300 || r == 0.0) {
        K += a;
        a = 0;
        work_.finishAllowance = 0;
    }
    const std::int32_t passes = e.depthPassCount;
    std::int32_t reached = 0;
    for (std::int32_t k = 1; k <= passes; ++k) {
        // Passes count from 1; entry 0 is a remainder that is added to the last one.
        std::int32_t t = e.depthPasses[static_cast<std::size_t>(k)];
        if (k == 1)
            t = std::max(0, t - 800);
        if (k == passes)
            t += e.depthPasses[0];
        // There is no ring to descend on, so the pass is a straight plunge. If the hole is exactly
        // as wide as the tool, each pass after the first begins by lifting out and returning to
        // the depth reached.
        if (r < 1.0) {
            if (k > 1 && K == 0.0) {
                AddVerticalMove(-reached);
                AddVerticalMove(reached);
            }
            AddVerticalMove(t);
            reached += t;
            continue;
        }
        // Down on the ring at r + 2, then the circle completed at that depth.
        double used = 0.0;
        std::int32_t s = 0;
        while (used < t) {
            AddSimPoint(point(r + 2.0, 2.0 * pi * ++s / n), true, false);
            used += chord;
        }
        ring(r + 2.0, n);
        reached += t;
        double radius = r;
        std::int32_t G = n;
        if (spiral) {
            const std::int32_t f = SmallRingSegments(r, half, 16, 2);
            // Spread over the f segments of a turn, the radius grows by the tool diameter times
            // stepOver. With 1000, 0.7 and f = 42 that is 16.7 per segment, or 700 per turn. At
            // least 1 keeps the loop finite.
            const double growth = std::max(1.0, d * work_.stepOver / f);
            std::int32_t step = 0;
            while (radius < K) {
                radius = std::min(K, radius + growth);
                AddSimPoint(point(radius, 2.0 * pi * ++step / f), false, false);
            }
            // The spiral ends at K at one angle only, so a closing ring in twice as many segments
            // completes the wall.
            ring(radius, 2 * f);
            G = f;
        } else {
            while (radius < K) {
                // In the example the next ring would be at 1900 and is cut to K = 1400. If r
                // already equals K, the loop is skipped and the descent ring is the whole pass.
                const double E = std::min(K, radius + ringStep);
                G = SmallRingSegments(E, half, 8, 1);
                const double stepAngle = 2.0 * pi / G;
                std::int32_t step = 0;
                while (radius < E) {
                    double growth = std::max(2.0, std::sin(stepAngle) * radius / 2.0);
                    // Near the target radius the step is halved up to four times for a softer
                    // approach, but it stays above 2, so the loop still advances.
                    for (std::int32_t h = 0; h < 4 && growth / 2.0 > 2.0 && E <= 2.0 * growth + radius; ++h)
                        growth /= 2.0;
                    radius = std::min(E, radius + growth);
                    AddSimPoint(point(radius, stepAngle * ++step), false, false);
                }
                ring(E, G);
            }
        }
        if (k < passes) {
            // Back inwards in equal steps to the first ring.
            const std::int32_t steps = (radius - r) / G < 1.0 ? 1 : static_cast<std::int32_t>(4 * (radius - r)) / G;
            // From 1400 back to 950 with G = 170 there are 1800 / 170 = 10 steps of 45. The next
            // pass descends on the first ring, so the tool has to be back there.
            for (std::int32_t i = 1; i <= steps; ++i)
                AddSimPoint(point(std::max(r, radius - (radius - r) * i / steps), 0.0), false, false);
        } else if (a == 0) {
            // The tool leaves the wall of the last pass in steps of 4, 8, 16 and so on, until it
            // reaches the centre or a quarter of the segments is used.
            double shrink = 4.0;
            for (std::int32_t i = 0; i < G / 4 && radius > 0.0; ++i, shrink *= 2.0) {
                radius = std::max(0.0, radius - shrink);
                AddSimPoint(point(radius, 2.0 * pi * i / G), false, false);
            }
        }
    }
    if (a > 0) {
        // AddSimPoint reads this flag to choose the finishing feed. It must be cleared again after
        // the last finishing point, because SimThreadMilling adds points without resetting it.
        finishingPass_ = true;
        const double outer = (hole - d) / 2.0;
        double radius = std::max(r, 0.0);
        while (radius < outer) {
            // Rings advance by half a tool diameter and end exactly on the final radius: from 950
            // with a tool of 1000, they lie at 1450 and 1500.
            radius = std::min(outer, radius + std::max(1.0, half));
            const std::int32_t m = RingSegments(radius, half, 4, 1);
            ring(radius, m);
        }
        double shrink = 4.0;
        for (std::int32_t i = 0; i < a / 4 && radius > 0.0; ++i, shrink *= 2.0) {
            radius = std::max(0.0, radius - shrink);
            AddSimPoint(point(radius, 0.0), false, false);
        }
        finishingPass_ = false;
    }
    if (retract)
        AddVerticalMove(-reached);
    return SimPathTime();
}

// Chooses how a round hole is made: a plunge if the tool fits exactly, rings or a spiral for
// moderate widths, otherwise a four-point pocket handed to ClearCut. Mode bit 4 forces the pocket
// and switches ramp off. The result is a time, or -1 on failure.
std::int32_t EngineTiming::SimDrilling(std::int32_t hole, std::int32_t depth, bool ramp)
{
    // The allowance is carried across ResetResults by hand, here and again before the pocket is
    // built.
    const std::int32_t allowance = work_.finishAllowance;
    work_.ResetResults();
    work_.finishAllowance = allowance;
    finishingPass_ = false;
    work_.cornerRadius = -1000;
    work_.secondCornerRadius = -3000;
    MachiningTimeEstimator& e = work_.timeEstimator;
    e.millingDepth = depth;
    e.PlanDepthPasses();
    e.PlanRemainingPasses();
    ClearSimulation();
    const bool pocketMode = (work_.context.mode & 4) != 0;
    if (pocketMode)
        ramp = false;
    if (work_.context.mode == 2)
        work_.context.arcFlags = 2;
    const std::int32_t savedPercent = e.stepOverPercent;
    e.stepOverPercent = 70;
    work_.stepOver = 0.7;
    // The step-over is fixed at 70 percent for this simulation, and done puts the caller's
    // percentage back. Every return below this point has to go through it.
    const auto done = [&](std::int32_t result) {
        e.stepOverPercent = savedPercent;
        return result;
    };
    if (work_.toolDiameter < 1 || hole < work_.toolDiameter)
        return done(-1);
    const std::int32_t d = work_.toolDiameter;
    bool pocket = pocketMode;
    if (hole == d && !pocket) {
        const auto move = [&](std::int32_t l) { return e.MoveTime(l, DepthFeed(e), 0.0, 0.0); };
        std::int64_t time = move(1000);
        // c is the distance from the clearance height to the depth reached. Passes of 2000 and
        // 1500 with no remainder give moves of 1000, 2000, 3000, 4500 and 4500: after each pass
        // the tool withdraws fully and later comes down again, all at the depth feed.
        std::int32_t c = 0;
        for (std::int32_t i = 1; i <= e.depthPassCount; ++i) {
            c += e.depthPasses[static_cast<std::size_t>(i)];
            if (i == e.depthPassCount)
                c += e.depthPasses[0];
            if (c != 0) {
                time += move(c);
                if (i == 1)
                    c += 1000;
            } else if (i > 1) {
                break;
            } else {
                c = 1000;
            }
            time += move(c);
        }
        return done(static_cast<std::int32_t>(time / 100));
    }
    if (hole > d) {
        const std::int32_t diff = hole - d;
        const std::int32_t half = diff / 2;
        std::int32_t a = allowance;
        // Shrinks an allowance the ring is too narrow for. From a difference of 240 the given
        // limit holds, below 202 it is a quarter of the difference, and between the two there is
        // none.
        const auto reduced = [&](std::int32_t limit) { return diff >= 240 ? limit : diff < 202 ? half / 2 : 0; };
        // Not even the allowance fits here. With a tool of 3000, a hole of 3300 and 200 wanted,
        // the limit is 150 - 100 = 50, which leaves a roughing radius of 100.
        if (hole < d + 2 * a) {
            if (!pocketMode)
                a = diff >= 100 ? reduced(half - 100) : half;
        } else if (half - a < 100 && !pocketMode && a != 0) {
            // The allowance fits but leaves less than 100 for roughing. A difference of 500 with
            // 200 wanted gives 150; if the reduction ends at 0, half the difference is used and
            // roughing becomes a plain plunge.
            a = reduced(std::min(half - 100, a));
            if (a == 0)
                a = half;
        }
        // With a tool of 1000 and an allowance of 100, holes up to 4200 are ringed and wider ones
        // become a pocket. A spiral also needs ramp and a hole wider than two tools.
        if (!pocketMode && 2 * d + 2 * a + 2000 >= hole) {
            work_.finishAllowance = a;
            const std::int32_t r = 2 * d < hole && ramp ? SimBoreSpiral(hole, true) : SimBore(hole, true);
            if (r < 0) {
                work_.lastError = "#005 Error in SimDrilling";
                return done(-1);
            }
            return done(r / 100);
        }
        pocket = true;
    }
    // The hole as a small pocket.
    work_.ResetResults();
    work_.finishAllowance = allowance;
    // Four points a quarter turn apart on the hole's circle stand for it. A hole of 6000 gives g =
    // 2598 and h = -1500, so the points are (2598, -1500), (1500, 2598), (-2598, 1500) and (-1500,
    // -2598).
    const double rad = -30.0 * pi / 180.0;
    const std::int32_t g = RoundToInt(std::cos(rad) * hole / 2.0);
    const std::int32_t h = RoundToInt(std::sin(rad) * hole / 2.0);
    work_.SetWorkChainState(ChainState::outer);
    for (const auto& [x, y] : {std::pair{g, h}, {-h, g}, {-g, -h}, {h, -g}})
        work_.workFigure.AddPoint(BlankInputPointAt(x, y, 0, -2000));
    // The chain has to be closed before ClearCut, which works on the finished figure.
    if (input_.FinishInputChain() < 0)
        return done(-1);
    // A forced pocket arrives with ramp off and is timed by its contour alone; a wide hole is
    // cleared as well if the caller asked for a ramp.
    return done(ClearCut(ramp && pocket));
}

// Simulates thread milling on a helix at the thread feed and stores the time in the estimator too.
// A tool narrower than the diameter first moves by the depth and runs one helix; otherwise two
// helices run in opposite senses.
std::int32_t EngineTiming::SimThread(std::int32_t diameter, std::int32_t depth, std::int32_t pitch)
{
    finishingPass_ = false;
    ClearSimulation();
    if (work_.toolDiameter < 1 || pitch <= 0)
        return -1;
    // The height of an equilateral triangle whose side is the pitch. Pitch 1000, diameter 6000 and
    // tool 4000 give 866 and R = 866 + 3000 - 2000 = 1866.
    const double H = std::sqrt(0.75) * pitch;
    const std::int32_t R = static_cast<std::int32_t>(H) + diameter / 2 - work_.toolDiameter / 2;
    if (R < 1) {
        work_.lastError = "Thread: Diameter to narrow";
        return -1;
    }
    AddVerticalMove(1000);
    // For R below 60 asin has no value, so 60 segments are used; R = 1866 gives 195.
    const std::int32_t n =
        60.0 / R > 1.0 ? 60 : std::max(24, static_cast<std::int32_t>(2.0 * pi / std::asin(60.0 / R)));
    const double radius = R + 2.0;
    const auto helix = [&](double sense) {
        // One pitch more than the depth is run. Depth 10000 with pitch 1000 makes 11 turns, 2145
        // points at 195 a turn. The points carry no height; the descent shows only in the number
        // of turns.
        const std::int32_t amount = depth + pitch;
        double used = 0.0;
        for (std::int32_t s = 1; used < amount; ++s) {
            used = static_cast<double>(pitch) * s / n;
            DPoint p;
            p.x = radius * std::cos(sense * 2.0 * pi * s / n);
            p.y = radius * std::sin(sense * 2.0 * pi * s / n);
            AddSimPoint(p, false, true);
        }
    };
    if (work_.toolDiameter < diameter) {
        AddVerticalMove(-depth);
        helix(1.0);
    } else {
        helix(-1.0);
        helix(1.0);
    }
    AddVerticalMove(-1000);
    const std::int32_t time = SimPathTime() / 100;
    work_.timeEstimator.threadTime = time;
    return time;
}

// Simulates a thread cut turn by turn, each wider and deeper than the last. Negative results from
// -1 to -4 tell which argument was refused; a core narrower than the tool gives -2.
std::int32_t EngineTiming::SimThreadMilling(std::int32_t length, std::int32_t core, std::int32_t outer,
                                            std::int32_t pitch)
{
    if (length < 0)
        return -1;
    if (core < work_.toolDiameter)
        return -2;
    if (outer <= 0)
        return -3;
    if (pitch <= 0)
        return -4;
    ClearSimulation();
    // Whole turns only. A length shorter than the pitch gives 0, and then the loop, which divides
    // by turns, does not run.
    const std::int32_t turns = length / pitch;
    double radius = 0.0;
    std::int32_t depthBefore = 0;
    std::int32_t lastMove = 0;
    for (std::int32_t k = 1; k <= turns; ++k) {
        // The radius ends at half the difference of outer and tool. Core 5000, outer 6000, tool
        // 4000 and 6 turns take it from 583 to 1000.
        radius = (core - work_.toolDiameter) / 2.0 + k * ((outer - core) / 2.0) / turns;
        const std::int32_t n =
            radius > 70.0 ? std::max(24, RoundToInt(2.0 * pi / std::acos((radius - 2.0) / radius))) : 24;
        for (std::int32_t s = 0; s < n; ++s) {
            DPoint p;
            p.x = radius * std::cos(2.0 * pi * s / n);
            p.y = radius * std::sin(2.0 * pi * s / n);
            AddSimPoint(p, false, false);
        }
        // The full length is shared among the turns, so a length of 6500 at pitch 1000 moves about
        // 1083 per turn and ends exactly at 6500.
        const auto depth = static_cast<std::int32_t>(static_cast<double>(length) * k / turns);
        lastMove = depthBefore - depth;
        AddVerticalMove(lastMove);
        depthBefore = depth;
    }
    DPoint last;
    last.x = radius;
    AddSimPoint(last, false, false);
    AddVerticalMoveIfAny(lastMove);
    return SimPathTime() / 100;
}

// Times the core hole first and the thread after it. The two are added as finished times, because
// SimThreadMilling clears the simulation that SimDrilling filled.
std::int32_t EngineTiming::SimThreadedHole(std::int32_t core, std::int32_t depth, std::int32_t length,
                                           double countersinkAngle, bool flag, std::int32_t outer, std::int32_t value1,
                                           std::int32_t pitch, std::int32_t value2)
{
    MachiningTimeEstimator& e = work_.timeEstimator;
    e.threadTime = 0;
    const std::int32_t allowance = work_.finishAllowance;
    work_.ResetResults();
    work_.finishAllowance = allowance;
    // Mode 0 keeps SimDrilling from being forced into its pocket branch.
    work_.context.mode = 0;
    if (depth >= e.depthLimit)
        depth += 1200;
    const std::int32_t drilled = SimDrilling(core, depth, false);
    if (drilled < 0)
        return -1;
    // A countersink angle replaces the given outer diameter, using half the angle: core 5000,
    // length 1000 and 90 degrees give 7000. The limits keep the tangent finite and positive.
    if (countersinkAngle > 0.0 && countersinkAngle < 180.0)
        outer = RoundToInt(core + 2.0 * length * std::tan(countersinkAngle * pi / 360.0));
    const std::int32_t milled = SimThreadMilling(length, core, outer, pitch);
    // The thread's own code from -1 to -4 is passed on, while a failed core hole gives -1.
    if (milled < 0)
        return milled;
    return drilled + milled + (value1 != -1 ? 1 : 0) + (value2 == -1 ? 1 : 0) - (flag ? 0 : 1);
}

// Returns 1 when the given list was taken, 0 when an existing table was kept and 2 when the
// default table was set. An empty list is taken as it is, so a later call with null fills in the
// defaults.
std::int32_t EngineTiming::SetToolDiameters(const std::vector<std::int32_t>* list)
{
    if (list != nullptr) {
        work_.context.cutterTable = *list;
        return 1;
    }
    if (!work_.context.cutterTable.empty())
        return 0;
    work_.context.cutterTable = {1000, 1500, 2000, 2400, 3000};
    return 2;
}

} // namespace Halvorn::Mirel
