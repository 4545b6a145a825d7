// The records that pass approximation settings and samples between all
// curve code, and the library's three constant option sets.
#pragma once

#include "Geometry/Interval.h"
#include "Geometry/Point.h"

#include <cstdint>

namespace Halvorn {

// How finely a curve is approximated by straight segments.
struct LinearizeOptions {
    // Largest allowed distance (mm) between the curve and a chord.
    double tolerance;
    // Largest direction change over one section that counts as straight, as
    // 1 - cos(angle).
    double maxTurn;
    // A section whose chord is shorter than this (mm) is accepted whatever it turns.
    double minChord;
    // The direction change allowed for short chords, as 1 - cos(angle).
    double maxTurnShort;
    // Chords shorter than this (mm) count as short.
    double shortChord;
    // Smallest parameter step, as a fraction of the parameter range.
    double minStepFraction;
    // Number of equal parameter sections to start from (at least 1 is used).
    std::int32_t initialSegments;
    // How far (in chord parameter units) from the chord's middle the middle
    // point of a section may project; the samplers use min(|value|, 0.5).
    double projectionLimit;
};

// The choice of sampling. 0: projection-based sampler; 1: derivation-based
// sampler, circles and arcs by the turn-angle rule; 2: equal angle steps
// (circles and arcs by the tolerance rule, Beziers projection-based). Other
// values: circles and arcs by the tolerance rule, other curves
// derivation-based.
using LinearizeMethod = std::uint32_t;

inline constexpr LinearizeMethod ProjectionBasedMethod = 0;
inline constexpr LinearizeMethod DerivationBasedMethod = 1;
inline constexpr LinearizeMethod EqualAngleMethod = 2;

// A method with the options it runs with; passed by value.
struct LinearizeRequest {
    LinearizeMethod method;
    LinearizeOptions options;
};

// The request under the name the path code uses for it: the method is its
// linearizer choice.
using LinearizeSettings = LinearizeRequest;

// The parameter values that the samples of a linearisation are labelled
// with: the curve's own range when whole is set, else the interval, whose
// first value labels the curve's start and second value its end (it may run
// backwards).
struct ParameterRange {
    bool whole = true;
    Interval interval;
};

// A point of a linearisation with its parameter.
struct CurveSample {
    Point<double, 0u> point;
    double parameter = 0.0;
};

// The default set of bounding boxes and most drawing.
inline constexpr LinearizeOptions StandardLinearizeOptions{0.05, 0.008, 1e-4, 0.05, 0.1, 0.01, 10, 0.4};
// Flatness and bounding-box tests of shapes and elliptical arcs.
inline constexpr LinearizeOptions FineLinearizeOptions{0.01, 0.002, 1e-7, 0.05, 0.03, 0.001, 10, 0.4};
// Arc approximation of outlines before they are offset for edge treatments.
inline constexpr LinearizeOptions PreciseLinearizeOptions{0.001, 0.001, 1e-7, 0, 0, 1e-5, 20, 0.3};
// The length estimate of elliptical arcs; maxTurnShort is 1 - cos 30 degrees.
inline constexpr LinearizeOptions EstimateLinearizeOptions{0.01, 0.003, 0.002, 0.1339745962155614, 0.04, 1e-5, 10, 0.4};

} // namespace Halvorn
