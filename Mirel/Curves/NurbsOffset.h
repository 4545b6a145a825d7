// The offset of a NURBS curve at a signed distance, fitted within a
// tolerance. A positive distance lies to the right of the direction of
// travel. The offset is an ordinary Nurbs of the base curve's degree; it is
// fitted completely in the constructor:
//
// the base curve is copied (the refined base), the copy's control polygon is
// offset by the distance, and the result is checked span by span with an
// offset distance function at sampled parameters (and, when the samples
// pass, at the error extrema between them). Wherever a span deviates from
// the wanted distance by more than the tolerance, a knot is inserted into
// the refined base, and the polygon is offset again. This repeats until
// every span passes or the iteration limit is reached.
//
// The base curve is held by pointer, not owned: it must outlive the offset.
#pragma once

#include "Curves/Nurbs.h"
#include "Curves/NurbsOffsetSettings.h"

#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Halvorn {

class NurbsOffsetDistFuncBase;

// One knot span of the offset curve in the fit's bookkeeping.
struct SpanRecord {
    double start = 0.0;
    // The span passed and is not checked again.
    bool done = false;
    // On this span the offset runs against the base direction.
    bool reversed = false;
};

// One measurement of the distance function.
struct SpanErrorSample {
    double value = 0.0;
    double parameter = 0.0;
    double baseParameter = 0.0;
};

class NurbsOffset : public Nurbs {
public:
    // Fits the offset of base at the distance. A samplesPerSpan of 0 becomes
    // max(6, 2 * degree of base). Throws Halvorn::Failure for an unknown
    // distance function type, Halvorn::ValueError "Can't offset control
    // polygon because it reduces to a single point." when the control
    // points of base all coincide (or there are none), and with strict
    // Halvorn::Error "Unable to generate offset curve within <limit>
    // iterations." when the fit does not pass within the limit; without
    // strict the last approximation is kept and Converged() is false.
    // Errors of the distance function at error extrema leave as they are.
    NurbsOffset(const Nurbs& base, double distance, const NurbsOffsetSettings& settings = DefaultNurbsOffsetSettings);
    // A copy with a distance function of its own on the same base curve.
    NurbsOffset(const NurbsOffset& other);
    NurbsOffset& operator=(const NurbsOffset& other);
    ~NurbsOffset() override;

    // Builds a new distance function on the base curve and stores the type:
    // 0 PerpendOffsetDist, 1 SimpleOffsetDist, 2 MinOffsetDist (Newton
    // tolerance = tolerance * 0.001, 15 iterations), 3 SimpleOffsetDist (the
    // span check measures extrema with type 2). Any other type throws
    // Halvorn::Failure "NurbsOffset::SetDistFunc: Fatal error! Unknown
    // distance function type." and keeps the old function.
    void SetDistFunc(std::uint32_t type);

    // The fit at the distance d, from a fresh copy of the base curve: true
    // when every span passed, false when the iteration limit was reached
    // without strict (with strict that throws instead). The result is also
    // kept for Converged().
    bool Generate(double d);

    // Rebuilds the offset curve's control points from the refined base's
    // control polygon: each control point becomes the corner where the
    // offset edges next to it meet (the plain offset point where they are
    // parallel); the two ends move by the offset vectors of the first and
    // the last edge; coincident control points (within 1e-12 in x and y)
    // share one vertex; weights are kept. Throws Halvorn::ValueError when
    // the polygon reduces to a single point.
    void OffsetControlPolygon();

    // The ascending parameters at which knots are to be inserted in this
    // iteration; updates the span list (passed spans are marked done).
    std::vector<double> FindRefinementParameters();

    // The parameters of local extrema of the error inside the distance
    // function's current offset span, found by bounded BFGS from the first
    // and the last sample and the strict local extrema of the values in
    // between; none within 1e-4 of the span length of the span's ends, and
    // no two consecutive ones that close to each other.
    std::list<double> SearchErrorExtrema(const std::vector<double>& samples, const std::vector<double>& values) const;

    // The distance function's measurements at the sample parameters of the
    // segment of this curve (the segment becomes the function's offset span).
    // Errors of the distance function pass.
    std::vector<SpanErrorSample> SampleSpanErrors(const ActiveNurbsSegment& segment);
    // The measurements of every distinct span in order, then one at the
    // curve's end parameter.
    std::vector<SpanErrorSample> SampleErrors();
    // SearchErrorExtrema over every non-degenerate span, concatenated; a span
    // whose distance function raises Halvorn::Error is skipped.
    std::vector<double> ErrorExtrema();
    // (start, end) of every span flagged as reversed; a flagged last span
    // ends at the last knot.
    std::vector<std::pair<double, double>> ReversedIntervals() const;
    // The distance function's (distance, matched base parameter) at t.
    std::pair<double, double> DistanceAt(double t);
    // True when the distance at t deviates from |distance| by more than the tolerance.
    bool ExceedsTolerance(double t);
    // Sets samplesPerSpan; 0 becomes max(6, 2 * degree of the base curve).
    void SetSamplesPerSpan(std::uint32_t n);

    // Whether the last fit passed on every span within the tolerance.
    bool Converged() const { return converged; }
    // The iteration counter: the number of offsets computed, or maxIterations
    // + 1 (2 for a limit of 0) after a fit that did not pass.
    std::uint32_t Iterations() const { return iterations; }
    const Nurbs& BaseCurve() const { return *baseCurve; }
    // The copy of the base curve with every refinement knot inserted.
    const Nurbs& RefinedBase() const { return refinedBase; }
    double Distance() const { return distance; }
    const NurbsOffsetSettings& Settings() const { return settings; }
    const std::list<SpanRecord>& Spans() const { return spans; }
    // The current distance function.
    const std::shared_ptr<NurbsOffsetDistFuncBase>& DistFunc() const { return distFunc; }

private:
    // The span check of one record: the parameter at which to refine, or
    // none when the span passes. May leave another distance function in place.
    std::optional<double> CheckSpan(SpanRecord& record);
    // Puts the distance function of the given type back when another one
    // took its place during a span check.
    void RestoreDistFunc(std::uint32_t type);
    // The sample parameters of a span from ts to t1 (the span end excluded).
    std::vector<double> SampleParameters(double ts, double t0, double t1) const;
    std::uint32_t DefaultSamplesPerSpan() const;

    std::shared_ptr<NurbsOffsetDistFuncBase> distFunc;
    const Nurbs* baseCurve;
    Nurbs refinedBase;
    double distance;
    NurbsOffsetSettings settings;
    std::uint32_t iterations = 0;
    std::list<SpanRecord> spans;
    bool converged = false;
};

// |a - b| <= tolerance.
bool NearlyEqual(double a, double b, double tolerance);

} // namespace Halvorn
