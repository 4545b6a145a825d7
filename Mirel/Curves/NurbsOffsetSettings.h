// The settings of the NURBS offset fit, and the library's default record.
#pragma once

#include <cstdint>

namespace Halvorn {

struct NurbsOffsetSettings {
    // Largest allowed deviation of the measured distance from the wanted
    // distance, in mm.
    double tolerance = 0.004;
    // Iteration limit of the fit; the first offset counts as iteration 1.
    std::uint32_t maxIterations = 15;
    // Sample parameters per knot span; 0 means max(6, 2 * degree of the
    // base curve), fixed when the offset is built.
    std::uint32_t samplesPerSpan = 0;
    // Throw when the iteration limit is reached.
    bool strict = true;
    // The distance function: 0 perpendicular, 1 simple, 2 the smaller of
    // both, 3 simple for the samples and the smaller of both for the error
    // extrema between them.
    std::uint32_t distFuncType = 2;
    // 1: insert a refinement knot at the worst sample (or extremum); any
    // other value: at the span's midpoint.
    std::int32_t refineAt = 0;
    // When the samples of a span pass, also look for error extrema between them.
    bool searchExtrema = true;
    // Flag spans on which the offset runs against the base curve.
    bool checkReversal = true;
};

// The defaults above as one constant record, initialised before any code runs.
inline constexpr NurbsOffsetSettings DefaultNurbsOffsetSettings{};

} // namespace Halvorn
