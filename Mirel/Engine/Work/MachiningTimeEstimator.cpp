/*
 * Works out machining times from a model of speed and acceleration. SelectFeed sets the working
 * speed and its ramp, state that the timing methods share and may switch; MoveSeconds times one
 * move between two speeds given as percents, and PathTime adds up such moves once the speeds at
 * their joints are within reach. The planning methods split the depth into passes, and
 * AveragePlungeTime reads those tables, so planning comes first. Negative times stand for a time
 * that could not be worked out.
 */
#include "Engine/Work/MachiningTimeEstimator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Figures/CurveRecord.h"
#include "Figures/FigurePoint.h"
#include "Figures/IntegerGeometry.h"

namespace Halvorn::Mirel {

namespace {
constexpr double degreeToRadian = std::numbers::pi / 180.0;
// Passes fill slots 1 to 100 of the 101 in depthPasses; slot 0 holds the depth beyond the limit.
constexpr std::size_t maxPasses = 100;

// How many bottom passes (from the last one up) it takes to reach depth.
std::int32_t BottomPassCount(const std::array<std::int32_t, 101>& passes, std::int32_t count, std::int32_t depth)
{
    // Passes of 500, 500 and 200 with depth 600 give 2, since 200 falls short and 700 does not.
    // The result is at least 1, even with no passes.
    std::int32_t needed = 1;
    std::int64_t sum = 0;
    for (std::int32_t i = count; i >= 1; --i) {
        sum += passes[static_cast<std::size_t>(i)];
        if (sum >= depth || i == 1)
            break;
        ++needed;
    }
    return needed;
}
} // namespace

void MachiningTimeEstimator::Reset()
{
    resultTime = 0;
    clearingRadius = 0;
    results.fill(0);
    // No valid percent equals -1, so the next timed move selects its feed afresh.
    currentPercent = -1.0;
    toolDiameter = -1;
    minDepthStep = -1;
    rampDepth = chainRoughingTime = chainFinishingTime = passOverhead = totalTime = 0;
}

void MachiningTimeEstimator::SelectFeed(double percent)
{
    const bool rapid = std::abs(percent - rapidPercent) < 1.0;
    acceleration = rapid ? rapidAcceleration : normalAcceleration;
    feed = rapid ? rapidFeed : normalFeed;
    // rampTime is the time from rest to the selected speed and rampDistance the length covered
    // meanwhile. A speed of 0.1 with acceleration 1 gives 0.1 s and 5 units.
    rampTime = HasMachineModel() ? feed * percent / 100.0 / acceleration : 0.0;
    rampDistance = acceleration * 0.5 * rampTime * rampTime * 1000.0;
    currentPercent = percent;
}

double MachiningTimeEstimator::MoveSeconds(double length, double percent, double entryPercent, double exitPercent)
{
    if (percent < 1.0)
        return -1.0;
    if (percent != currentPercent)
        SelectFeed(percent);
    if (!HasMachineModel())
        return -1.0;
    const double v = Speed();
    // A move entered at full speed is timed at constant speed, and its exit percent is not looked
    // at.
    if (std::abs(entryPercent - 100.0) < 0.01)
        return length / v / 1000.0;
    // The move lengthened at either end so that it starts and ends at rest.
    auto ramp = [&](double p, double& t, double& s) {
        t = s = 0.0;
        if (p > 0.0001) {
            t = p / 100.0 * v / acceleration;
            s = t * t * acceleration * 0.5 * 1000.0;
        }
    };
    double tin, sin, tout, sout;
    ramp(entryPercent, tin, sin);
    ramp(exitPercent, tout, sout);
    const double total = std::abs(length) + sin + sout;
    double t;
    // Long enough to reach full speed: ramp up, cruise, ramp down. With speed 0.1, acceleration 1
    // and rest at both ends, 20 units take 10 / 100 + 0.2 = 0.3 s.
    if (total >= 2.0 * rampDistance) {
        t = (total - 2.0 * rampDistance) / (v * 1000.0) + 2.0 * rampTime;
    } else {
        // Too short for full speed, so the move accelerates over one half and brakes over the
        // other. Half is cut to whole units.
        const double half = std::trunc(total / 2.0);
        t = 2.0 * std::sqrt(half / 1000.0 * 2.0 / acceleration);
    }
    return t - tin - tout;
}

// The time in 1/10000 s; -10000 is the -1 s of MoveSeconds on that scale.
std::int32_t MachiningTimeEstimator::MoveTime(double length, double percent, double entryPercent, double exitPercent)
{
    if (percent < 1.0)
        return -10000;
    const double seconds = MoveSeconds(length, percent, entryPercent, exitPercent);
    if (!HasMachineModel())
        return -10000;
    return RoundToInt(seconds * 10000.0);
}

// Time to cover length while accelerating throughout, with no cap at the working speed. It is
// measured from a virtual start at rest, and t0, the time to reach the entry speed, is taken off
// again. With speed 0.1, acceleration 1, entry 50 and length 10 this is 0.15 - 0.05 = 0.1 s.
double MachiningTimeEstimator::RampTime(std::int32_t length, double entryPercent) const
{
    if (!HasMachineModel())
        return -1.0;
    const double t0 = Speed() * entryPercent / 100.0 / acceleration;
    const bool fromRest = entryPercent <= 0.01;
    const double x = (fromRest ? length / 1000.0 : length / 1000.0 + t0 * t0 * acceleration * 0.5) * 2.0 / acceleration;
    return std::sqrt(x) - (fromRest ? 0.0 : t0);
}

// The result may exceed 100, as no cap applies: 0.1 s from 50 percent at speed 0.1 and
// acceleration 1 gives 150. PathTime uses it only where it lowers a speed.
double MachiningTimeEstimator::SpeedAfter(double seconds, double entryPercent) const
{
    const double v = Speed();
    if (!HasMachineModel() || v <= 0.0)
        return -1.0;
    return (acceleration * seconds + entryPercent * v / 100.0) / v * 100.0;
}

double MachiningTimeEstimator::CornerPercentAt(double turn, double length, double v, double a) const
{
    if (!(v > 0.0) || !(a > 0.0))
        return 0.0;
    const double angle = std::abs(turn);
    if (angle >= 179.0)
        return 0.0;
    if (angle < 0.1)
        return 100.0;
    const double alpha = angle / 2.0 * degreeToRadian;
    const double c = std::cos(alpha);
    const double s = std::sin(alpha);
    if (std::abs(1.0 - c) < 1e-20)
        return 0.0;
    const double delta = cornerTolerance / 100.0;
    // Radius of the arc that touches both sides of the corner and passes it at distance delta. For
    // a turn of 90 and delta 10 it is about 24.1.
    double r = c * delta / (1.0 - c);
    // The arc may use up no more than half the length. In the same example length 20 allows 10
    // units on each side, which brings the radius down to 10.
    if (length > 0.0 && (delta + r) * s > length / 2.0)
        r = r * (length / 2.0) / ((delta + r) * s);
    // The speed at which the sideways acceleration on that arc equals a.
    const double vmax = std::sqrt(a * r / 1000.0);
    return std::min(v, vmax) * 100.0 / v;
}

double MachiningTimeEstimator::CornerPercent(double turn, double length) const
{
    return CornerPercentAt(turn, length, Speed(), acceleration);
}

// The same sideways limit for a true arc, capped at 100: radius 1000, acceleration 1 and speed 2
// give 50.
double MachiningTimeEstimator::ArcPercent(double radius) const
{
    const double v = Speed();
    if (!HasMachineModel() || !(v > 0.0))
        return 0.0;
    return std::min(v, std::sqrt(radius * acceleration / 1000.0)) * 100.0 / v;
}

std::int32_t MachiningTimeEstimator::CornerMoveTime(std::int32_t length, double percent, double turnIn, double turnOut)
{
    if (contourPercent != currentPercent)
        SelectFeed(contourPercent);
    // Both corner speeds are worked out at the contour feed, before MoveSeconds may switch to
    // another percent.
    const double entry = CornerPercent(turnIn, length);
    const double exit = CornerPercent(turnOut, length);
    const double seconds = MoveSeconds(length, percent, entry, exit);
    if (!HasMachineModel())
        return -10000;
    return RoundToInt(seconds * 10000.0);
}

// Expects the feed to be selected already. It first gives each segment the speeds its corners and
// arcs allow, then lowers those that cannot be reached, and only then adds up the times.
double MachiningTimeEstimator::PathTime(const std::vector<FigurePoint>& points, const std::vector<CurveRecord>* records)
{
    const std::size_t n = points.size();
    if (n < 2)
        return 0.0;
    if (!HasMachineModel() || !(Speed() > 0.0))
        return -1.0;
    // The arc record a point names, or none.
    auto arcRadius = [records](const FigurePoint& p, double& radius) {
        // Index 0 does not count as an arc record here.
        if (!records || p.aux1 < 1 || static_cast<std::size_t>(p.aux1) >= records->size())
            return false;
        const CurveRecord& r = (*records)[static_cast<std::size_t>(p.aux1)];
        if (r.kind != 3)
            return false;
        radius = r.startRadius;
        return true;
    };
    struct Segment {
        double length;
        double entry;
        double exit;
    };
    std::vector<Segment> segments(n - 1);
    double previousExit = 0.0;
    for (std::size_t k = 0; k + 1 < n; ++k) {
        const FigurePoint& a = points[k];
        const FigurePoint& b = points[k + 1];
        Segment& s = segments[k];
        s.length = std::sqrt(a.SquaredDistance(b));
        // turn is in hundredths of a degree, while CornerPercent takes degrees.
        s.exit = CornerPercent(b.turn / 100.0, std::min(s.length, static_cast<double>(b.aux2)));
        s.entry = previousExit;
        double radius = 0.0;
        if (arcRadius(a, radius))
            s.entry = ArcPercent(radius);
        if (arcRadius(b, radius))
            s.exit = ArcPercent(radius);
        previousExit = s.exit;
    }
    // The path starts and ends at rest, whatever its end points allow.
    segments.front().entry = 0.0;
    segments.back().exit = 0.0;
    // Forward pass: a segment too short to speed up to its exit gets the speed it does reach, and
    // so does the next entry, which keeps the joint consistent. At speed 0.1 and acceleration 1, 2
    // units from rest reach about 63 percent.
    for (std::size_t k = 0; k < segments.size(); ++k) {
        Segment& s = segments[k];
        if (!(s.entry < s.exit))
            continue;
        const double reached = SpeedAfter(RampTime(static_cast<std::int32_t>(s.length), s.entry), s.entry);
        if (reached <= s.exit) {
            s.exit = reached;
            if (k + 1 < segments.size())
                segments[k + 1].entry = reached;
        }
    }
    segments.back().exit = 0.0;
    // Backward pass for braking, worked as acceleration from the exit towards the entry. It stops
    // before segment 0, whose entry stays at rest.
    for (std::size_t k = segments.size() - 1; k >= 1; --k) {
        Segment& s = segments[k];
        if (!(s.entry > s.exit))
            continue;
        const double reached = SpeedAfter(RampTime(static_cast<std::int32_t>(s.length), s.exit), s.exit);
        if (reached < s.entry) {
            s.entry = reached;
            segments[k - 1].exit = reached;
        }
    }
    double total = 0.0;
    for (const Segment& s : segments)
        total += MoveSeconds(s.length, currentPercent, s.entry, s.exit);
    return total;
}

std::int32_t MachiningTimeEstimator::PlanDepthPasses()
{
    const std::int32_t step = depthStep;
    // A negative minimum is replaced by the current step and then stays in force until it is set
    // again, as Reset does with -1.
    if (minDepthStep < 0)
        minDepthStep = step;
    depthPasses.fill(0);
    std::int32_t depth = millingDepth;
    const std::int32_t limit = depthLimit;
    bool throughCut = false;
    if (depth > limit) {
        // The depth is held at the limit and the excess goes to slot 0, outside the counted
        // passes.
        millingDepth = limit;
        depthPasses[0] = remainingPasses[0] = depth - limit;
        depth = limit;
        throughCut = true;
    } else if (depth == -1000 || depth < limit) {
        if (depth == -1000)
            depth = limit;
    } else {
        throughCut = true;
    }
    std::size_t count = 0;
    if (depth > 0) {
        if (throughCut && depth < firstPassLimit) {
            depthPasses[++count] = depth;
        } else {
            // Full steps from the top while they leave a rest that asks for
            // one; the last pass the table holds takes whatever is left.
            std::int32_t left = depth;
            bool first = true;
            while (left > 0 && count + 1 < maxPasses) {
                // A through cut takes a rest below minDepthStep in one go. For depth 2500, step
                // 1000 and minimum 1600 the passes are 1000 and 1500; a cut that is not through
                // gives 1000, 1000 and 500. A step of 0 or less leaves the whole depth to one
                // pass.
                const bool another = throughCut ? (first || left >= minDepthStep) : left > step;
                if (!another || step <= 0)
                    break;
                const std::int32_t pass = std::min(step, left);
                depthPasses[++count] = pass;
                left -= pass;
                first = false;
            }
            if (left > 0)
                depthPasses[++count] = left;
        }
    }
    depthPassCount = static_cast<std::int32_t>(count);
    depthFinishCount = BottomPassCount(depthPasses, depthPassCount, finishDepth);
    clearingRadius = 0;
    // A difference of -1 is let through and halves to 0; depthLimit 6000 with tool 4000 gives
    // 1000.
    if (depth == depthLimit && depthLimit >= 5000 && toolDiameter > 0 && depthLimit - toolDiameter >= -1)
        clearingRadius = (depthLimit - toolDiameter) / 2;
    rampDepth = rampDepthStep > 0 && depthPassCount > 0 ? depthPasses[1] : 0;
    return depthPassCount;
}

// Entries here are the depths still left after each step, not the thickness of a pass: 2500 with
// step 1000 gives 1500 and 500. A depth of at least 1 that is within one step, or has no positive
// step, is entered as it stands.
std::int32_t MachiningTimeEstimator::PlanRemainingPasses()
{
    std::int32_t depth = millingDepth;
    remainingPasses.fill(0);
    if (depthLimit < depth) {
        millingDepth = depthLimit;
        remainingPasses[0] = depthPasses[0] = depth - depthLimit;
    }
    const std::int32_t step = remainingStep;
    std::size_t count = 0;
    if (depth > step && step > 0) {
        // The last entry the table holds is the final rest.
        while (depth > step && count + 1 < maxPasses) {
            depth -= step;
            remainingPasses[++count] = depth;
        }
        // Reached when the table is full; the formula gives 1 .. step, so an exact multiple yields
        // step and not 0.
        if (depth > step)
            remainingPasses[++count] = (depth - 1) % step + 1;
    } else if (depth >= 1) {
        remainingPasses[++count] = depth;
    }
    remainingPassCount = static_cast<std::int32_t>(count);
    remainingFinishCount = BottomPassCount(depthPasses, remainingPassCount, finishDepth);
    return remainingPassCount;
}

// Which table is averaged depends on the feed selected at the call. MoveTime can leave the plunge
// feed selected, so the contour or clearing feed has to be selected again before another call.
std::int32_t MachiningTimeEstimator::AveragePlungeTime(bool slow)
{
    const double plunge = slow ? slowPlungePercent : 2.0 * plungePercentHalf;
    if (!HasMachineModel())
        return -1;
    if (currentPercent == contourPercent) {
        const std::int32_t count = depthPassCount;
        if (count <= 0)
            return -1;
        // The corners are those of the roughing feed, whatever the plunge
        // selects meanwhile.
        const double v = Speed();
        const double a = acceleration;
        std::int64_t sum = 0;
        for (std::int32_t i = 1; i <= count; ++i) {
            const double e = static_cast<double>(approach) + depthPasses[static_cast<std::size_t>(i)];
            const double corner = CornerPercentAt(90.0, e, v, a);
            sum += MoveTime(e, plunge, corner, corner);
        }
        // From 1/10000 s to 1/100 s: moves of 3000 and 5000 average 4000 and return 40.
        return static_cast<std::int32_t>(sum / count / 100);
    }
    if (currentPercent == clearPercent) {
        const std::int32_t count = remainingPassCount;
        if (count <= 0)
            return -1;
        std::int64_t sum = 0;
        for (std::int32_t i = 1; i <= count; ++i)
            sum += MoveTime(remainingPasses[static_cast<std::size_t>(i)], plunge, 0.0, 0.0);
        return static_cast<std::int32_t>(sum / count / 100);
    }
    return -1;
}

} // namespace Halvorn::Mirel
