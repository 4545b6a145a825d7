/*
 * Turns knots and weighted control points into points of a rational B-spline and into a polyline
 * of rounded points. PointAt goes through Evaluate to Basis, which leaves its result in
 * rationalBasis_ for the summation; Linearize and Classify build on PointAt, Sample on Evaluate.
 * IsCircle measures what Linearize left in outputPoints, so it has to run after it. Translate,
 * Scale and the reversing methods change the definition but leave outputPoints alone;
 * ResetLinearization makes the next Linearize compute afresh. A per-thread list at the end owns
 * splines and hands out their indices.
 */
#include "Figures/EngineSpline.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Figures/FigureLine.h"
#include "Figures/IntegerGeometry.h"

namespace Halvorn::Mirel {

namespace {
// The scale of knots and weights in figure points.
constexpr double figureScale = 1000.0;

// A zero denominator falls back to the scale: var3 500 with var2 0 gives 0.5, var3 1 with var2 4
// gives 0.25.
double Ratio(const ChainPoint& p)
{
    return static_cast<double>(p.var3) / (p.var2 == 0 ? figureScale : static_cast<double>(p.var2));
}

// How far c lies from the line a -> b.
double Deviation(const FigurePoint& a, const FigurePoint& b, const FigurePoint& c)
{
    return std::abs(FigureLine(a, b).SignedDistance(c));
}
} // namespace

std::int32_t EngineSpline::AddKnot(const ChainPoint& p)
{
    // Counted before the leading 0 goes in, which is why the second call returns 3: the first one
    // added two entries.
    const auto before = static_cast<std::int32_t>(knots.size());
    if (knots.empty())
        knots.push_back(0.0);
    knots.push_back(Ratio(p));
    return before + 1;
}

std::int32_t EngineSpline::AddControlPoint(const ChainPoint& p)
{
    controlPoints.push_back({static_cast<double>(p.x), static_cast<double>(p.y), 0.0, Ratio(p)});
    if (p.var1 > 0)
        order = p.var1;
    return static_cast<std::int32_t>(controlPoints.size());
}

bool EngineSpline::KnotsFit() const
{
    // Four control points of order 4 need 9 entries: the leading 0 and 8 knots. The order is
    // tested first because a negative one would become a huge unsigned number in the sum. Surplus
    // knots pass here, whereas Linearize insists on the exact count.
    return order >= 1 && knots.size() >= controlPoints.size() + static_cast<std::size_t>(order) + 1;
}

// Fills rationalBasis_ for parameter x, working upwards from order 1 in one array. It relies on
// controlCount being current and on KnotsFit, since it reads knots up to entry n + k; Evaluate
// sees to both. Example: order 2, two control points, entries 0, 0, 0, 1, 1 and x = 0.25 start
// with N[2] = 1 and end with N[1] = 0.75 and N[2] = 0.25.
void EngineSpline::Basis(double x)
{
    const auto n = static_cast<std::size_t>(controlCount);
    const auto k = static_cast<std::size_t>(order);
    const std::vector<double>& q = knots;
    if (basis_.size() < n + k + 1)
        basis_.resize(n + k + 20);
    if (rationalBasis_.size() < n + 1)
        rationalBasis_.resize(n + 10);
    std::vector<double>& N = basis_;
    std::fill(N.begin(), N.end(), 0.0);
    // The spans are half open, so x on an interior knot belongs to the span on its right, and a
    // repeated knot makes an empty span with value 0.
    for (std::size_t i = 1; i + 1 <= n + k; ++i)
        N[i] = (q[i] <= x && x < q[i + 1]) ? 1.0 : 0.0;
    for (std::size_t p = 2; p <= k; ++p) {
        // j has to ascend: N[j] is overwritten in place while N[j + 1] must still hold the value
        // of the order below.
        for (std::size_t j = 1; j + p <= n + k; ++j) {
            double a = 0.0;
            double b = 0.0;
            const double da = q[j + p - 1] - q[j];
            // Repeated knots make the denominator 0; such a term counts as 0 instead of being
            // divided.
            if (N[j] != 0.0 && da != 0.0)
                a = (x - q[j]) * N[j] / da;
            const double db = q[j + p] - q[j + 1];
            if (N[j + 1] != 0.0 && db != 0.0)
                b = (q[j + p] - x) * N[j + 1] / db;
            N[j] = a + b;
        }
    }
    // At the last knot no half-open span contains x and the values come out 0. Setting the last
    // one to 1 makes the curve end on its last control point.
    if (n >= 1 && x == q[n + k])
        N[n] = 1.0;
    // Dividing by the weighted sum makes the curve rational; with equal nonzero weights they
    // cancel out. A sum of 0 yields zeros rather than a division by 0.
    double sum = 0.0;
    for (std::size_t i = 1; i <= n; ++i)
        sum += N[i] * controlPoints[i - 1].weight;
    for (std::size_t i = 1; i <= n; ++i)
        rationalBasis_[i] = sum == 0.0 ? 0.0 : N[i] * controlPoints[i - 1].weight / sum;
}

std::int32_t EngineSpline::Evaluate(double t, FigurePoint* out)
{
    controlCount = static_cast<std::int32_t>(controlPoints.size());
    // Cleared first, so a definition that does not fit leaves the origin and not the previous
    // point.
    evaluatedX = evaluatedY = evaluatedZ = 0.0;
    if (KnotsFit() && controlCount > 0) {
        Basis(t);
        for (std::size_t i = 1; i <= controlPoints.size(); ++i) {
            const double r = rationalBasis_[i];
            evaluatedX += r * controlPoints[i - 1].x;
            evaluatedY += r * controlPoints[i - 1].y;
            evaluatedZ += r * controlPoints[i - 1].z;
        }
    }
    if (out) {
        out->x = RoundToInt(evaluatedX);
        out->y = RoundToInt(evaluatedY);
    }
    return 0;
}

FigurePoint EngineSpline::PointAt(double t)
{
    // Evaluate writes x and y only, so the other fields keep their unset values until Linearize
    // marks var1.
    FigurePoint p = UnsetFigurePoint;
    Evaluate(t, &p);
    return p;
}

// Walks the distinct knot spans and, within each, moves a parameter b forward by a step that grows
// on straight stretches and shrinks on bends. The chord from the last point to a look-ahead point
// is tested against the curve point between them.
std::int32_t EngineSpline::Linearize(std::int32_t tol)
{
    // The shortcut needs existing output, so a run that produced no point is repeated even with
    // the same tolerance.
    if (outputCount > 0 && tol == tolerance)
        return 0;
    if (order < 0)
        return -1;
    const std::size_t n = controlPoints.size();
    if (knots.size() >= 3 && knots.size() != n + static_cast<std::size_t>(order) + 1)
        return -1;
    tolerance = tol;
    controlCount = static_cast<std::int32_t>(n);
    for (SplineControlPoint& c : controlPoints)
        c.z = 0.0;
    samples.clear();
    outputPoints.clear();
    basis_.assign(n + static_cast<std::size_t>(order) + 20, 0.0);
    rationalBasis_.assign(n + 10, 0.0);

    // A decreasing knot list is mirrored so that it increases.
    if (knots.size() >= 2 && knots.back() < knots[1]) {
        // The mirrored values replace the stored knots, so later evaluations use them too; entry 0
        // is left out. The entries 1, 1, 0, 0 after it have d = 1 and become 0, 0, 1, 1.
        const double d = knots[1] - knots.back();
        for (std::size_t i = 1; i < knots.size(); ++i)
            knots[i] = d - knots[i];
    }

    // A negative tolerance could never be met; it counts as 0.
    const double limit = std::max(tol, 0);
    std::vector<FigurePoint>& out = outputPoints;
    const std::size_t m = knots.empty() ? 0 : knots.size() - 1;
    double s = -1.0;
    bool firstSpan = true;
    for (std::size_t i = 2; m >= 2 && i <= m; ++i) {
        const double l = knots[i - 1];
        // s is the start of the last span handled, so further copies of the same knot open no
        // second span.
        if (!(l > s))
            continue;
        s = l;
        std::size_t j = i;
        while (j <= m && !(knots[j] > l))
            ++j;
        // Nothing greater follows the last knot value, so it opens no span. Knots 0, 0, 0, 0, 1,
        // 1, 1, 1 give the single span 0 to 1.
        if (j > m)
            continue;
        const double u = knots[j];
        const double minStep = 1e-9 * (u - l);

        double step = (u - l) / 3;
        FigurePoint p = PointAt(l);
        // Only the first span stores its start; a later one continues from the end point the span
        // before it stored.
        if (firstSpan) {
            p.var1 = 1;
            out.push_back(p);
            startRecord = p;
            firstSpan = false;
        }
        FigurePoint prev = p;
        double b = l;
        // The points this span adds begin at g, and g - 1 is the point it starts from.
        const std::size_t g = out.size();
        while (b < u) {
            double c = b + step;
            double d = c + step;
            // The look-ahead must not leave the span. If the middle parameter would, it moves
            // halfway between b and u.
            if (d > u) {
                d = u;
                if (c > u)
                    c = (u + b) / 2;
            }
            FigurePoint pc = PointAt(c);
            FigurePoint pd = PointAt(d);
            double dev = Deviation(prev, pd, pc);
            FigurePoint accepted = pc;
            // There are three cases: under half a unit and within the limit the step is stretched,
            // above the limit it is halved, and in between the point at c is taken with the step
            // unchanged.
            if (dev <= limit && dev < 0.5) {
                // Straight here: stretch the step while the curve stays on
                // the chord.
                do {
                    pc = pd;
                    d += step;
                    bool toEnd = d > u;
                    if (!toEnd) {
                        step *= 2;
                        toEnd = step >= u - l;
                    }
                    // Once the look-ahead passes the span's end, or the step reaches the span's
                    // length, the end point is taken and b = u finishes the span. A straight span
                    // thus adds a single point.
                    if (toEnd) {
                        accepted = PointAt(u);
                        step = (u - b) / 2;
                        b = u;
                        break;
                    }
                    pd = PointAt(d);
                    dev = Deviation(prev, pd, pc);
                    accepted = pc;
                } while (dev < 0.5);
            } else if (dev > limit) {
                // The old middle becomes the new chord end and the middle moves closer to b. The
                // lower bound on the step ends the loop even where the limit is never met.
                do {
                    step /= 2;
                    pd = pc;
                    pc = PointAt(b + step);
                    dev = Deviation(prev, pd, pc);
                    accepted = pc;
                } while (dev > limit && step > minStep);
            }
            accepted.var1 = 1;
            out.push_back(accepted);
            prev = accepted;
            if (b < u) {
                b += step;
                if (b >= u) {
                    FigurePoint pu = PointAt(u);
                    const std::size_t size = out.size();
                    // A last point very close to the span's end is replaced by the end point: with
                    // a preceding segment of 100, a rest of 20 is below 25 and the point goes.
                    if (size >= 2 &&
                        PointDistance(out[size - 1], pu) < 0.25 * PointDistance(out[size - 2], out[size - 1]))
                        out.pop_back();
                    pu.var1 = 1;
                    out.push_back(pu);
                    break;
                }
            }
        }
        // Fewer than two new points mean the span is one chord, so both of its ends get var1 0
        // instead of 1.
        if (out.size() - g < 2) {
            for (std::size_t k = g - 1; k < out.size(); ++k)
                out[k].var1 = 0;
        }
    }

    outputCount = static_cast<std::int32_t>(out.size());
    if (outputCount > 0) {
        out.front().var1 = 0;
        out.back().var1 = 0;
        endRecord = out.back();
    }
    return 0;
}

// Compares points and chord midpoints with the radius taken from the bounding box. A box of 1000
// by 1004 starting at (0, 0) gives diameter 1002, centre (500, 502) and radius 501. Use the
// outputs only on a result of 1, since a later radius test can still return 0 after they are
// written.
std::int32_t EngineSpline::IsCircle(std::int32_t& centreX, std::int32_t& centreY, std::int32_t& diameter)
{
    const std::vector<FigurePoint>& out = outputPoints;
    if (out.size() <= 9)
        return -1;
    if (PointDistance(out.front(), out.back()) >= 11)
        return 0;
    std::int32_t xmin = out.front().x, xmax = xmin, ymin = out.front().y, ymax = ymin;
    for (const FigurePoint& p : out) {
        xmin = std::min(xmin, p.x);
        xmax = std::max(xmax, p.x);
        ymin = std::min(ymin, p.y);
        ymax = std::max(ymax, p.y);
    }
    // Widened to 64 bits because the difference of two 32-bit coordinates can overflow.
    const std::int64_t w = static_cast<std::int64_t>(xmax) - xmin;
    const std::int64_t h = static_cast<std::int64_t>(ymax) - ymin;
    if (std::abs(w - h) >= 11)
        return 0;
    diameter = static_cast<std::int32_t>((w + h) / 2);
    centreX = static_cast<std::int32_t>(xmin + w / 2);
    centreY = static_cast<std::int32_t>(ymin + h / 2);
    const std::int32_t r = diameter / 2;
    const FigurePoint centre = FigurePointXY(centreX, centreY);
    std::int32_t worst = 0;
    // Starting from the last point puts the closing gap between end and start under the midpoint
    // test as well.
    const FigurePoint* prev = &out.back();
    for (const FigurePoint& p : out) {
        const std::int32_t e1 = std::abs(PointDistance(p, centre) - r);
        // The midpoint test rejects coarse polygons whose corners lie on the circle but whose
        // sides cut well inside it.
        const std::int32_t e2 = std::abs(PointDistance(Midpoint(p, *prev), centre) - r);
        worst = std::max({worst, e1, e2});
        if (worst > tolerance + 1)
            return 0;
        prev = &p;
    }
    return 1;
}

std::int32_t EngineSpline::Classify()
{
    controlCount = static_cast<std::int32_t>(controlPoints.size());
    if (knots.size() >= 2) {
        startRecord = PointAt(knots[1]);
        endRecord = PointAt(knots.back());
    }
    reversed = 0;
    if (order != 4)
        return 1;
    for (const SplineControlPoint& c : controlPoints)
        if (std::abs(c.weight - 1.0) > 1e-7)
            return 1;
    std::vector<std::int32_t> runs;
    // Collects the multiplicity of each distinct knot, skipping the leading entry: 0, 0, 0, 0, 1,
    // 1, 1, 1 gives the runs 4, 4.
    for (std::size_t i = 1; i < knots.size(); ++i) {
        if (i > 1 && knots[i] == knots[i - 1])
            ++runs.back();
        else
            runs.push_back(1);
    }
    if (runs.size() < 2)
        return -1;
    if (runs.front() != runs.back() || runs.front() != 4)
        return 1;
    // Two or three runs return before interior multiplicities are looked at. From four runs on
    // they must be 1: runs 4, 1, 1, 4 give 3, runs 4, 2, 1, 4 give 1.
    if (runs.size() <= 3)
        return 3;
    for (std::size_t i = 1; i + 1 < runs.size(); ++i)
        if (runs[i] != 1)
            return 1;
    return 3;
}

void EngineSpline::Sample(std::int32_t count)
{
    samples.clear();
    if (count <= 1)
        return;
    controlCount = static_cast<std::int32_t>(controlPoints.size());
    samples.assign(static_cast<std::size_t>(count), SplineControlPoint{});
    const std::size_t last = static_cast<std::size_t>(std::max(order, 0)) + controlPoints.size();
    const double T = last < knots.size() ? knots[last] : 0.0;
    const double step = T / static_cast<float>(count - 1);
    double t = 0.0;
    for (std::int32_t j = 0; j < count; ++j) {
        // Summing the step gathers rounding error; snapping to T makes the last sample hit the
        // final knot exactly, where Basis has its special case.
        if (T - t < 5e-6)
            t = T;
        Evaluate(t);
        samples[static_cast<std::size_t>(j)] = {evaluatedX, evaluatedY, evaluatedZ, 0.0};
        t += step;
        if (t > 9.0) {
            samples.resize(static_cast<std::size_t>(count - 1));
            break;
        }
    }
}

void EngineSpline::ResetLinearization()
{
    outputPoints.clear();
    samples.clear();
    rationalBasis_.clear();
    // With no output count, the next Linearize cannot take its shortcut.
    outputCount = 0;
    tolerance = -1;
}

// The order and the two records keep their values.
void EngineSpline::Clear()
{
    ResetLinearization();
    knots.clear();
    controlPoints.clear();
    controlCount = 0;
    reversed = 0;
}

std::int32_t EngineSpline::Reverse()
{
    std::swap(startRecord, endRecord);
    std::reverse(controlPoints.begin(), controlPoints.end());
    const std::int32_t mirrored = MirrorKnots();
    return controlPoints.empty() || mirrored < 0 ? -1 : 0;
}

std::int32_t EngineSpline::ReverseControlPoints()
{
    if (controlPoints.empty())
        return -1;
    std::reverse(controlPoints.begin(), controlPoints.end());
    return 0;
}

std::int32_t EngineSpline::MirrorKnots()
{
    if (knots.size() < 2)
        return -1;
    const std::size_t a = knots.size() - 1;
    const double d = knots[a] - knots[0];
    // The copy is needed because the loop reads from the far end entries it has already
    // overwritten. After the leading entry, 0, 0, 0.25, 1, 1 becomes 0, 0, 0.75, 1, 1, still
    // ascending.
    const std::vector<double> old = knots;
    for (std::size_t i = 1; i <= a; ++i)
        knots[i] = d - old[a + 1 - i];
    return 0;
}

void EngineSpline::Translate(std::int32_t dx, std::int32_t dy)
{
    for (SplineControlPoint& c : controlPoints) {
        c.x += dx;
        c.y += dy;
    }
}

// Weights stay as they are, so the curve scales about the origin without changing shape.
void EngineSpline::Scale(double f)
{
    for (SplineControlPoint& c : controlPoints) {
        c.x *= f;
        c.y *= f;
        c.z *= f;
    }
}

FigurePoint EngineSpline::GetControlPoint(std::int32_t i) const
{
    FigurePoint p = UnsetFigurePoint;
    if (i < 0 || static_cast<std::size_t>(i) >= controlPoints.size()) {
        p.typ = -9999;
        return p;
    }
    const SplineControlPoint& c = controlPoints[static_cast<std::size_t>(i)];
    p.x = RoundToInt(c.x);
    p.y = RoundToInt(c.y);
    p.typ = 0;
    return p;
}

FigurePoint EngineSpline::GetOutputPoint(std::int32_t i) const
{
    if (i < 0 || static_cast<std::size_t>(i) >= outputPoints.size())
        return UnsetFigurePoint;
    return outputPoints[static_cast<std::size_t>(i)];
}

ChainPoint EngineSpline::GetOutputChainPoint(std::int32_t i) const
{
    const FigurePoint o = GetOutputPoint(i);
    ChainPoint p;
    p.x = o.x;
    p.y = o.y;
    p.typ = 0;
    p.var1 = -3000;
    p.aux2 = -1;
    p.aux3 = -1;
    return p;
}

// other must be a different object, because its lists are emptied before the copy.
void EngineSpline::CopyDefinitionTo(EngineSpline& other) const
{
    other.Clear();
    other.outputCount = 0;
    other.order = order;
    other.controlPoints = controlPoints;
    other.knots = knots;
}

std::pair<std::int32_t, EngineSpline*> EngineSplineList::Add()
{
    // Splines are held by pointer, so their addresses stay valid while the list grows, until
    // Clear.
    splines_.push_back(std::make_unique<EngineSpline>());
    return {static_cast<std::int32_t>(splines_.size()) - 1, splines_.back().get()};
}

std::int32_t EngineSplineList::AddCopy(const EngineSpline& spline)
{
    auto [index, copy] = Add();
    spline.CopyDefinitionTo(*copy);
    return index;
}

EngineSpline* EngineSplineList::GetSpline(std::int32_t index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= splines_.size())
        return nullptr;
    return splines_[static_cast<std::size_t>(index)].get();
}

void EngineSplineList::ResetAll()
{
    for (const auto& spline : splines_)
        if (spline)
            spline->ResetLinearization();
}

void EngineSplineList::Clear()
{
    splines_.clear();
}

// An index has meaning only in the thread that added the spline, as another thread has its own
// list.
EngineSplineList& EngineSplines()
{
    thread_local EngineSplineList list;
    return list;
}

} // namespace Halvorn::Mirel
