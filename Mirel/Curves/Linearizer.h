// The adaptive sampler that approximates a curve by a chain of points within
// a chord tolerance. A sampler is made for one curve (not owned: it must
// outlive the sampler) and one parameter range, first to last in either
// order; every run starts from an empty sample list.
//
// A run: Begin lays out options.initialSegments equal sections, RefinePiece
// halves each section until its halves test flat (or its span reaches the
// minimum step, or its ends are adjacent doubles that no middle parameter
// lies between), Thin drops samples that add nothing; Result and
// ResultWithParameters then read the samples (reading changes nothing).
//
// Every chord of the result, read with the samplesOnly of the run, stays
// within the tolerance of the curve between its ends, except over sections
// that the minimum step (or the resolution of doubles) stopped splitting.
// The tests behind this look at a few curve points per chord and take the
// curve between them as a cubic (see CubicChordDeviation), so the bound is
// exact for cubic and quadratic Beziers and holds to within the remainder of
// that model for other curves.
#pragma once

#include "Geometry/Curve2D.h"
#include "Geometry/LinearizeOptions.h"
#include "Geometry/Point.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <list>
#include <memory_resource>
#include <vector>

namespace Halvorn {

// One sampled point of a run.
struct LinearizerSample {
    // A split of the section starting here found its first half flat once.
    static constexpr std::uint8_t FirstHalfFlat = 1;
    // The section starting here is finished.
    static constexpr std::uint8_t Done = 2;

    Point<double, 0u> point;
    double parameter = 0.0;
    std::uint8_t flags = 0;
    // Projection-based: the curve point at the middle parameter between the
    // previous sample and this one. Derivation-based: the first derivative
    // at this sample.
    Point<double, 0u> auxPoint;
    // Projection-based: the parameter of that middle point.
    double auxParameter = 0.0;
};

// The outcome of splitting the section from sample A to the next sample B.
struct LinearizerMidpoint {
    // The new sample between A and B.
    LinearizerSample middle;
    // B as it is to be stored after the split.
    LinearizerSample end;
    bool firstFlat = false;
    bool secondFlat = false;
};

class LinearizerBase {
public:
    // The samples' nodes come from the sampler's own memory, which a run
    // fills in bulk: no allocation per sample.
    using Samples = std::pmr::list<LinearizerSample>;

    LinearizerBase(const LinearizerBase&) = delete;
    LinearizerBase& operator=(const LinearizerBase&) = delete;

    virtual ~LinearizerBase();

    // Takes the tolerances of a run (squared where compared with squares).
    virtual void SetOptions(const LinearizeOptions& options) = 0;

    // The sample at parameter; previous is the sample before it (none for
    // the first), middle the parameter halfway back to it.
    virtual LinearizerSample Start(double middle, double parameter, bool first,
                                   const LinearizerSample* previous) const = 0;

    // Splits the section from a to b (the sample after a) in the middle and
    // tests both halves for flatness.
    virtual LinearizerMidpoint Midpoint(const LinearizerSample& a, const LinearizerSample& b) const = 0;

    // Whether the chord from a to b is close enough to the curve for the
    // sample m between them to be left out.
    virtual bool IsFineEnough(const LinearizerSample& a, const LinearizerSample& b,
                              const LinearizerSample& m) const = 0;

    // True when IsFineEnough (a, b, r) holds for every removed sample r.
    virtual bool Refine(const LinearizerSample& a, const LinearizerSample& b, const Samples& removed) const;
    // True when IsFineEnough does not look at the sample left out: then
    // Thin, having asked it for one sample, does not ask Refine for the
    // samples already removed over the same chord.
    virtual bool FineEnoughOnChordAlone() const { return false; }

    // The points of the run, first to last.
    virtual std::vector<Point<double, 0u>> Result(bool samplesOnly) const = 0;

    // The points of Result, each with its parameter mapped linearly from the
    // sampler's range onto the target (first onto target.x, last onto
    // target.y).
    virtual CurveSamples ResultWithParameters(bool samplesOnly, const Interval& target) const = 0;

    // One run: the minimum step max(|last - first|, 2^-1021) *
    // minStepFraction, SetOptions, Begin (max(1, initialSegments)), every
    // section refined from first to last, then Thin. With samplesOnly every
    // section is split at least once and accepted only after its halves were
    // flat at two successive levels; without it a section is accepted when
    // both halves are flat.
    void Run(const LinearizeOptions& options, bool samplesOnly);

    // Replaces the samples by n equal sections: parameters first + i * h,
    // computed from first each time, the last exactly on the last parameter.
    // A range of length 0 gives one sample.
    void Begin(std::int32_t count);

    // Refines the section that starts at a until a is done.
    void RefinePiece(Samples::iterator a, bool samplesOnly);

    // Removes the samples that add nothing. A sample goes only when
    // IsFineEnough (and Refine, for the samples already removed over the same
    // chord) allow it and the span between its kept neighbours passes as the
    // result will show it: every curve point known in the span (the removed
    // samples and their middle points) within the tolerance of the emitted
    // chords, which are tested like the halves of a split. Where the samples
    // hold middle points, the sample after a removed one gets the middle
    // point of its new span.
    void Thin();

    // Every sample with parameter * scale + offset.
    CurveSamples SamplesWithParameters(double scale, double offset) const;

    // The largest distance from the segment x-y of the piece
    // p(s) = x + s chord + s (1 - s)(alpha + bend s), s from 0 to 1, where
    // chord = y - x and alpha makes p(1/2) the chord's middle plus middle.
    // Such a piece is a cubic, as a cubic Bezier is; bend is 0 for a
    // parabola-like piece, which is then furthest from its chord at its
    // middle, and catches the pieces around an inflection, which cross their
    // chord near the middle, and a piece that runs on past an end of its
    // chord and back. 0 for a chord too short to give a direction (the
    // callers' windowed test of the middle point decides those), infinity
    // for input that is not finite.
    static double CubicChordDeviation(const Point<double, 0u>& chord, const Point<double, 0u>& middle,
                                      const Point<double, 0u>& bend);

    // CubicChordDeviation (chord, middle, bend)^2 < squaredTolerance, without
    // solving for its extremes where a bound settles it.
    static bool CubicChordWithin(const Point<double, 0u>& chord, const Point<double, 0u>& middle,
                                 const Point<double, 0u>& bend, double squaredTolerance);

    const Samples& SampleList() const { return samples_; }
    std::size_t SampleCount() const { return samples_.size(); }
    const Interval& Range() const { return range_; }
    double MinimumStep() const { return minimumStep_; }

protected:
    // middlesInResult: the auxiliary points are curve points at the middle of
    // each sample's span, and Result emits them (unless samplesOnly). A
    // sampler without them keeps that middle as a sample instead, so that no
    // chord is taken over a section whose halves alone were tested; Thin then
    // drops it where the whole chord passes IsFineEnough and every removed
    // sample lies within the tolerance of it.
    LinearizerBase(const Interval& range, bool middlesInResult);

    // The parameter t of this run mapped linearly onto the target.
    double MapParameter(double t, const Interval& target) const;

    // The squared distance of q from the chord a-b, or the largest double
    // when q projects farther than the projection limit from its middle.
    static double WindowedSquaredDistance(const Point<double, 0u>& a, const Point<double, 0u>& b,
                                          const Point<double, 0u>& q, double limit)
    {
        const ChordProjection projection = Point<double, 0u>::ProjectOntoChord(a, b, q, false, false);
        if (std::fabs(projection.parameter - 0.5) > limit)
            return std::numeric_limits<double>::max();
        return projection.squaredDistance;
    }

private:
    // Whether m (after the removed samples) can go from between a and b; if
    // so, merged is b as it is to be stored then.
    bool MergedSpanFits(const LinearizerSample& a, const LinearizerSample& m, const LinearizerSample& b,
                        const Samples& removed, LinearizerSample& merged) const;

    double minimumStep_ = 0.0;
    Interval range_;
    std::array<std::byte, 6144> buffer_;
    std::pmr::monotonic_buffer_resource memory_{buffer_.data(), buffer_.size()};
    Samples samples_{&memory_};
    bool middlesInResult_;
    // The tolerance and the samplesOnly of the run, for Thin.
    double tolerance_ = 0.0;
    bool samplesOnly_ = false;
    // Room for the points MergedSpanFits tests, kept from call to call.
    mutable std::vector<CurveSample> inside_;
};

// Runs the sampler and gives its points.
std::vector<Point<double, 0u>> Linearize(LinearizerBase& sampler, const LinearizeOptions& options, bool samplesOnly);

// Runs the sampler and gives its points with parameters mapped onto the target.
CurveSamples LinearizeToSamples(LinearizerBase& sampler, const LinearizeOptions& options, bool samplesOnly,
                                const Interval& target);

// As Linearize; the points replace the contents of the vector.
void LinearizeInto(LinearizerBase& sampler, std::vector<Point<double, 0u>>& points, const LinearizeOptions& options,
                   bool samplesOnly);

} // namespace Halvorn
