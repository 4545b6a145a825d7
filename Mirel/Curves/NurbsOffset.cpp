/*
 * Fits an offset curve by moving the edges of a control polygon sideways and refining until the
 * distance to the base curve is within tolerance. Generate offsets the polygon of refinedBase, has
 * FindRefinementParameters check the spans through CheckSpan, inserts the knots they ask for into
 * refinedBase and repeats. Distances are measured by distFunc against the curve at baseCurve, and
 * it must be given a span with SetOffsetSpan before Distance is called. The error reports at the
 * end use the same distFunc and so replace the span it holds.
 */
#include "Curves/NurbsOffset.h"

#include "Curves/ActiveNurbsSegment.h"
#include "Curves/OffsetDistance.h"
#include "Geometry/DeformMatrix.h"
#include "Support/Goof.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

namespace Halvorn {

namespace {

// Newton iterations of the distance functions that search a foot point.
constexpr std::uint32_t newtonIterations = 15;
// The distance functions' Newton tolerance relative to the fit tolerance.
constexpr double newtonToleranceFactor = 0.001;
// Control points this close in x and in y are one point of the polygon.
constexpr double coincidence = 1e-12;
// Determinants below this make two polygon edges parallel.
constexpr double parallelEdges = 1e-10;
// Span starts this close count as one in the whole-curve sampling.
constexpr double sameSpanStart = 1e-12;

bool Coincident(const Point<double, 0u>& a, const Point<double, 0u>& b)
{
    return std::fabs(a.x - b.x) <= coincidence && std::fabs(a.y - b.y) <= coincidence;
}

// d times the unit right-hand normal of the edge from a to b.
Point<double, 0u> EdgeOffset(const Point<double, 0u>& a, const Point<double, 0u>& b, double d)
{
    const Point<double, 0u> v = b - a;
    // For a = (0, 0), b = (2, 0) and d = 1 this is (0, -1): a positive d lies to the right of the
    // direction of travel, a negative one to the left. The points must differ, since the edge
    // length divides; callers pass only pairs that Coincident told apart.
    return Point<double, 0u>(v.y, -v.x) * (d / Length(v));
}

std::shared_ptr<NurbsOffsetDistFuncBase> MakeDistFunc(const Nurbs& base, std::uint32_t type, double tolerance)
{
    const double newtonTolerance = tolerance * newtonToleranceFactor;
    switch (type) {
    case 0:
        return std::make_shared<PerpendOffsetDist>(base, newtonTolerance, newtonIterations);
    // Types 1 and 3 measure the samples alike; they part in CheckSpan, which measures the extrema
    // of type 3 with the function of type 2.
    case 1:
    case 3:
        return std::make_shared<SimpleOffsetDist>(base);
    case 2:
        return std::make_shared<MinOffsetDist>(base, newtonTolerance, newtonIterations);
    default:
        throw Failure("NurbsOffset::SetDistFunc: Fatal error! Unknown distance function type.");
    }
}

} // namespace

bool NearlyEqual(double a, double b, double tolerance)
{
    return std::fabs(a - b) <= tolerance;
}

// Keeps a pointer to base, not a copy: base must outlive this curve and its copies, since later
// fits and new distance functions read it again.
NurbsOffset::NurbsOffset(const Nurbs& base, double distance, const NurbsOffsetSettings& settings)
    : Nurbs(base), baseCurve(&base), distance(distance), settings(settings)
{
    // The parameter settings hides the member of that name, and the default sample count has to go
    // into the member.
    SetDistFunc(this->settings.distFuncType);
    if (this->settings.samplesPerSpan == 0)
        this->settings.samplesPerSpan = DefaultSamplesPerSpan();
    Generate(distance);
}

NurbsOffset::NurbsOffset(const NurbsOffset& other)
    : Nurbs(other), baseCurve(other.baseCurve), refinedBase(other.refinedBase), distance(other.distance),
      settings(other.settings), iterations(other.iterations), spans(other.spans), converged(other.converged)
{
    // The copy gets a distance function of its own: the function remembers the span it was last
    // given, and sharing it would let one curve change what the other measures.
    distFunc = MakeDistFunc(*baseCurve, settings.distFuncType, settings.tolerance);
}

NurbsOffset& NurbsOffset::operator=(const NurbsOffset& other)
{
    if (this == &other)
        return *this;
    // Made before any member changes, so that a throw here leaves this curve as it was.
    std::shared_ptr<NurbsOffsetDistFuncBase> function =
        MakeDistFunc(*other.baseCurve, other.settings.distFuncType, other.settings.tolerance);
    Nurbs::operator=(other);
    distFunc = std::move(function);
    baseCurve = other.baseCurve;
    refinedBase = other.refinedBase;
    distance = other.distance;
    settings = other.settings;
    iterations = other.iterations;
    spans = other.spans;
    converged = other.converged;
    return *this;
}

NurbsOffset::~NurbsOffset() = default;

// The type is stored only once the function exists, so an unknown type leaves both as they were.
// The new function has been given no span yet.
void NurbsOffset::SetDistFunc(std::uint32_t type)
{
    distFunc = MakeDistFunc(*baseCurve, type, settings.tolerance);
    settings.distFuncType = type;
}

std::uint32_t NurbsOffset::DefaultSamplesPerSpan() const
{
    // Degrees up to 3 give 6 samples, degree 4 gives 8.
    return std::max<std::uint32_t>(6u, 2u * baseCurve->Degree());
}

void NurbsOffset::SetSamplesPerSpan(std::uint32_t n)
{
    settings.samplesPerSpan = n == 0 ? DefaultSamplesPerSpan() : n;
}

// Each round offsets the whole polygon anew from refinedBase, so errors of an earlier round do not
// build up. Returns false when the iterations run out and strict is off; the curve of the last
// round then stays in place with converged false.
bool NurbsOffset::Generate(double d)
{
    distance = d;
    refinedBase = Nurbs(*baseCurve);
    // A second fit starts from fresh spans: the records of an earlier one
    // describe another refined base.
    spans.clear();
    converged = false;
    iterations = 1;
    knots = refinedBase.Knots();
    OffsetControlPolygon();
    std::vector<double> refinements = FindRefinementParameters();
    while (!refinements.empty()) {
        if (iterations < settings.maxIterations) {
            ++iterations;
            // Insertion keeps the shape of the base and only gives its polygon more points, which
            // brings the offset polygon closer to the true offset.
            for (double q : refinements)
                refinedBase.InsertKnot(q);
            // The offset curve takes the knots of refinedBase along with its number of points;
            // both must be up to date before the spans are evaluated again.
            knots = refinedBase.Knots();
            OffsetControlPolygon();
            refinements = FindRefinementParameters();
        } else {
            // Counts past the limit: with maxIterations = 5 a failed fit ends with iterations at
            // 6.
            ++iterations;
            if (settings.strict)
                throw Error(wxString("Unable to generate offset curve within ") +
                                wxString(std::to_string(settings.maxIterations)) + wxString(" iterations."),
                            wxString());
            return false;
        }
    }
    converged = true;
    return true;
}

// Each inner control point goes to the meeting point of the two moved edges beside it; the end
// points move square to their edges. For (0, 0), (2, 0), (2, 2) and distance 1 the edge offsets
// are (0, -1) and (1, 0), s is -0.5, and the corner lands on (3, -1).
void NurbsOffset::OffsetControlPolygon()
{
    const std::vector<WeightedPoint>& P = refinedBase.ControlPoints();
    const std::size_t m = P.size();
    // Copies the weights too; the code below changes only the points.
    controlPoints.assign(P.begin(), P.end());

    // Leading points that coincide give no edge direction, so the first edge runs to the first
    // point that differs. An empty polygon also ends in the throw below.
    std::size_t k = 1;
    while (k < m && Coincident(P[k].point, P[0].point))
        ++k;
    if (k >= m)
        throw ValueError("Can't offset control polygon because it reduces to a single point.");

    Point<double, 0u> n = EdgeOffset(P[0].point, P[k].point, distance);
    for (std::size_t i = 0; i < k; ++i)
        controlPoints[i].point = P[i].point + n;

    // C is the first point of the current group of coincident points, nC
    // the offset vector and vC the backward direction of the edge into it.
    std::size_t c = k;
    Point<double, 0u> nC = n;
    Point<double, 0u> vC = P[0].point - P[k].point;
    for (std::size_t j = k + 1; j < m; ++j) {
        const Point<double, 0u>& C = P[c].point;
        const Point<double, 0u>& Pj = P[j].point;
        // A point on C joins its group, because an edge without length has no normal.
        if (Coincident(Pj, C))
            continue;
        const Point<double, 0u> nJ = EdgeOffset(C, Pj, distance);
        const Point<double, 0u> vJ = C - Pj;
        // The offset edges C + nC + s vC and Pj + nJ + t vJ meet where
        // s vC - t vJ = (Pj + nJ) - (C + nC).
        Point<double, 0u> vertex = C + nC;
        try {
            const DeformMatrix inverse = InvertMatrix2x2({vC.x, -vJ.x, vC.y, -vJ.y}, parallelEdges);
            const Point<double, 0u> st = inverse.Apply((Pj + nJ) - (C + nC));
            vertex = C + nC + vC * st.x;
        } catch (const NotAvailableError&) {
            // Parallel or anti-parallel edges: the plain offset point.
        }
        // The whole group moves to one vertex, so control points that coincide in the base still
        // coincide in the offset.
        for (std::size_t i = c; i < j; ++i)
            controlPoints[i].point = vertex;
        c = j;
        nC = nJ;
        vC = vJ;
    }
    for (std::size_t i = c; i < m; ++i)
        controlPoints[i].point = P[i].point + nC;
}

// The end t1 is left out, as the next span starts there: ts = 0, t1 = 1 and n = 4 give 0, 0.25,
// 0.5, 0.75. A single sample is taken at the middle instead.
std::vector<double> NurbsOffset::SampleParameters(double ts, double t0, double t1) const
{
    if (settings.samplesPerSpan == 1)
        return {(t0 + t1) * 0.5};
    const std::uint32_t n = settings.samplesPerSpan;
    std::vector<double> samples;
    samples.reserve(n);
    for (std::uint32_t i = 0; i < n; ++i)
        samples.push_back(ts + i * (t1 - ts) / n);
    return samples;
}

void NurbsOffset::RestoreDistFunc(std::uint32_t type)
{
    if (settings.distFuncType != type)
        SetDistFunc(type);
}

// Returns the parameter at which the span needs a knot, or nothing when it passes. It may leave
// another distance function in place, which the caller has to undo with RestoreDistFunc.
std::optional<double> NurbsOffset::CheckSpan(SpanRecord& record)
{
    const double D = std::fabs(distance);
    const ActiveNurbsSegment segment(record.start, *this);
    const double t0 = segment.StartParameter();
    const double t1 = segment.EndParameter();
    const double mid = (t0 + t1) * 0.5;
    const std::vector<double> samples = SampleParameters(record.start, t0, t1);

    if (settings.checkReversal) {
        // Both dot products take the base derivative at the span end.
        const ActiveNurbsSegment base(t0, *baseCurve);
        const Point<double, 0u> baseEnd = base.DerivativeAt(t1);
        // Dot products of opposite sign, such as 2 and -0.5, mean that the offset runs along the
        // base at one end of the span and against it at the other.
        record.reversed = Dot(segment.DerivativeAt(t0), baseEnd) * Dot(segment.DerivativeAt(t1), baseEnd) < 0;
    }

    const std::uint32_t type = settings.distFuncType;
    if (record.reversed && type == 2)
        SetDistFunc(1);
    // Has to follow the possible change of function above, since a new function has no span.
    distFunc->SetOffsetSpan(segment);

    std::vector<double> values;
    values.reserve(samples.size());
    double worst = 0.0;
    std::size_t worstIndex = 0;
    try {
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const double v = distFunc->Distance(samples[i]).first;
            values.push_back(v);
            const double deviation = std::fabs(v - D);
            // Ties go to the first sample.
            if (i == 0 || deviation > worst) {
                worst = deviation;
                worstIndex = i;
            }
        }
    } catch (const Error&) {
        // A span that cannot be measured is halved, just like one whose error is too large.
        return mid;
    }
    if (!samples.empty() && worst > settings.tolerance)
        return settings.refineAt == 1 ? samples[worstIndex] : mid;

    // The samples can all pass while the error peaks between them; the extrema search looks for
    // such peaks.
    if (!settings.searchExtrema)
        return std::nullopt;
    const std::list<double> extrema = SearchErrorExtrema(samples, values);
    if (extrema.empty())
        return std::nullopt;
    if (type == 3 && !record.reversed) {
        SetDistFunc(2);
        // The function was just replaced, so the span is set again.
        distFunc->SetOffsetSpan(segment);
    }
    // Errors of the distance function here leave the fit.
    double largest = 0.0;
    double at = extrema.front();
    bool first = true;
    for (double x : extrema) {
        const double e = std::fabs(distFunc->Distance(x).first - D);
        // Ties go to the larger parameter.
        if (first || e > largest || (e == largest && x > at)) {
            largest = e;
            at = x;
            first = false;
        }
    }
    if (largest > settings.tolerance)
        return settings.refineAt == 1 ? at : mid;
    return std::nullopt;
}

std::vector<double> NurbsOffset::FindRefinementParameters()
{
    const std::int64_t p = degree;
    // The records are built once per fit and then kept between rounds, so that spans already done
    // are not measured again.
    if (spans.empty()) {
        const std::int64_t n = static_cast<std::int64_t>(knots.size());
        for (std::int64_t i = p; i <= n - p - 2; ++i)
            spans.push_back({knots[static_cast<std::size_t>(i)], false, false});
        // Repeated knots would give spans without length: degree 2 over 0 0 0 1 1 2 2 2 lists the
        // starts 0, 1, 1 and keeps 0 and 1.
        spans.unique([](const SpanRecord& a, const SpanRecord& b) { return a.start == b.start; });
    }

    std::int32_t skip = 0;
    std::vector<double> result;
    for (auto it = spans.begin(); it != spans.end();) {
        if (it->done) {
            ++it;
            continue;
        }
        const std::uint32_t type = settings.distFuncType;
        std::optional<double> refinement;
        try {
            refinement = CheckSpan(*it);
        } catch (...) {
            // CheckSpan may throw after it changed the function; the chosen type is restored on
            // that way out too.
            RestoreDistFunc(type);
            throw;
        }
        RestoreDistFunc(type);

        const auto next = std::next(it);
        if (!refinement) {
            // A span that passes within p spans after a refined one is not marked done, since the
            // coming knot will still change its control points. With p = 3, three passing spans
            // stay open and the fourth is marked.
            if (skip <= 0)
                it->done = true;
            --skip;
            it = next;
            continue;
        }
        result.push_back(*refinement);
        // A knot insertion changes up to p neighbouring control points: the
        // spans around it are checked again.
        auto before = it;
        for (std::int64_t k = 0; k < p && before != spans.begin(); ++k) {
            --before;
            before->done = before->reversed = false;
        }
        auto after = next;
        for (std::int64_t k = 0; k < p && after != spans.end(); ++k, ++after)
            after->done = after->reversed = false;
        // The new record stands for the second half of the span. Insertion into a list leaves next
        // valid, and going on from there skips the new half, whose knot the curve does not have
        // until Generate inserts it.
        spans.insert(next, SpanRecord{*refinement, false, false});
        skip = static_cast<std::int32_t>(p);
        it = next;
    }
    return result;
}

std::vector<SpanErrorSample> NurbsOffset::SampleSpanErrors(const ActiveNurbsSegment& segment)
{
    distFunc->SetOffsetSpan(segment);
    const std::vector<double> samples =
        SampleParameters(segment.StartParameter(), segment.StartParameter(), segment.EndParameter());
    std::vector<SpanErrorSample> result;
    result.reserve(samples.size());
    for (double s : samples) {
        const auto [value, base] = distFunc->Distance(s);
        result.push_back({value, s, base});
    }
    return result;
}

std::vector<SpanErrorSample> NurbsOffset::SampleErrors()
{
    const std::int64_t p = degree;
    const std::int64_t n = static_cast<std::int64_t>(knots.size());
    std::vector<double> starts;
    for (std::int64_t i = p; i <= n - p - 2; ++i) {
        const double x = knots[static_cast<std::size_t>(i)];
        if (starts.empty() || !NearlyEqual(x, starts.back(), sameSpanStart))
            starts.push_back(x);
    }
    std::vector<SpanErrorSample> result;
    for (double x : starts) {
        const std::vector<SpanErrorSample> span = SampleSpanErrors(ActiveNurbsSegment(x, *this));
        result.insert(result.end(), span.begin(), span.end());
    }
    // Each span leaves out its end, so the end of the curve is added here once.
    const double end = EndParameter();
    const auto [value, base] = DistanceAt(end);
    result.push_back({value, end, base});
    return result;
}

std::vector<double> NurbsOffset::ErrorExtrema()
{
    std::vector<double> result;
    for (auto it = SegmentsBegin(); it != SegmentsEnd(); ++it) {
        // The try block lies inside the loop, so one failing span does not cost the extrema of the
        // others.
        try {
            const std::vector<SpanErrorSample> samples = SampleSpanErrors(*it);
            std::vector<double> parameters;
            std::vector<double> values;
            for (const SpanErrorSample& s : samples) {
                parameters.push_back(s.parameter);
                values.push_back(s.value);
            }
            const std::list<double> extrema = SearchErrorExtrema(parameters, values);
            result.insert(result.end(), extrema.begin(), extrema.end());
        } catch (const Error&) {
            // A span that cannot be measured has no extrema to report.
        }
    }
    return result;
}

// The flags are those of the last check of each span. With starts 0, 1, 2, a last knot of 3 and
// only the second span flagged, the result is (1, 2); neighbouring flagged spans are listed
// separately.
std::vector<std::pair<double, double>> NurbsOffset::ReversedIntervals() const
{
    std::vector<std::pair<double, double>> result;
    for (auto it = spans.begin(); it != spans.end(); ++it) {
        if (!it->reversed)
            continue;
        const auto next = std::next(it);
        result.emplace_back(it->start, next != spans.end() ? next->start : knots.back());
    }
    return result;
}

std::pair<double, double> NurbsOffset::DistanceAt(double t)
{
    distFunc->SetOffsetSpan(ActiveNurbsSegment(t, *this));
    return distFunc->Distance(t);
}

bool NurbsOffset::ExceedsTolerance(double t)
{
    // The sign of distance only chooses the side, so the measured value is compared with its
    // magnitude: for distance -2 and tolerance 0.01, a value of 2.02 is too far off.
    return std::fabs(DistanceAt(t).first - std::fabs(distance)) > settings.tolerance;
}

} // namespace Halvorn
