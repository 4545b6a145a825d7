// Where the speed of a NURBS curve has local minima close to zero: the
// candidates for cusps, refined by bounded minimisation of the squared speed.
#include "Curves/ActiveNurbsSegment.h"
#include "Curves/BoundedBFGS.h"
#include "Curves/Nurbs.h"
#include "Curves/NurbsMinDerivFunc.h"

#include <cmath>
#include <iterator>

namespace Halvorn {

namespace {

// Minima closer than this to the previous one are repeats.
constexpr double repeatedMinimum = 1e-10;

struct SpeedSample {
    double t;
    double speed;
};

} // namespace

std::list<double> ActiveNurbsSegment::FindDerivativeMinima(double tolerance) const
{
    if (IsEmpty())
        return {};
    // 3 (p + 1) samples, the last interior one two steps before the end.
    const std::size_t M = 3 * (knots.size() - controlPoints.size());
    const double s = StartParameter();
    const double e = EndParameter();
    std::list<SpeedSample> samples;
    samples.push_back({s, SpeedAt(s)});
    for (std::size_t i = 1; i + 2 <= M; ++i) {
        const double t = s + static_cast<double>(i) * (e - s) / static_cast<double>(M);
        samples.push_back({t, SpeedAt(t)});
    }
    samples.push_back({e, SpeedAt(e)});

    // Local minima: an interior sample goes when it is faster than the
    // surviving sample before it or slower than the one after it. The first
    // and the last sample stay.
    if (samples.size() > 2) {
        for (auto it = std::next(samples.begin()); std::next(it) != samples.end();) {
            const auto prev = std::prev(it);
            const auto next = std::next(it);
            if (it->speed > prev->speed || next->speed < it->speed)
                it = samples.erase(it);
            else
                ++it;
        }
    }

    std::list<double> minima;
    NurbsMinDerivFunc objective(this);
    const hvnVector lower{s};
    const hvnVector upper{e};
    const hvnVector shift{0.0};
    const double squaredTolerance = tolerance * tolerance;
    for (const SpeedSample& sample : samples) {
        hvnVector result(1);
        if (RunBoundedBFGS(result, objective, lower, upper, hvnVector{sample.t}, shift, squaredTolerance))
            minima.push_back(result(1));
    }

    bool first = true;
    double previous = 0.0;
    for (auto it = minima.begin(); it != minima.end();) {
        const double t = *it;
        const double squaredSpeed = SquaredLength(DerivativeAt(t));
        if (squaredSpeed > squaredTolerance || (!first && std::fabs(t - previous) < repeatedMinimum)) {
            it = minima.erase(it);
            continue;
        }
        first = false;
        previous = t;
        ++it;
    }
    return minima;
}

std::list<double> Nurbs::FindDerivativeMinima(double tolerance) const
{
    std::list<double> result;
    const std::int64_t n = static_cast<std::int64_t>(knots.size());
    const std::int64_t p = degree;
    for (std::int64_t i = p; i <= n - p - 2; ++i) {
        const double u = knots[static_cast<std::size_t>(i)];
        if (u == knots[static_cast<std::size_t>(i) + 1])
            continue;
        result.splice(result.end(), ActiveNurbsSegment(u, *this).FindDerivativeMinima(tolerance));
    }
    return result;
}

} // namespace Halvorn
