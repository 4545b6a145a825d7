#include "Geometry/Polyline.h"

#include "Geometry/ChordDistance.h"
#include "Geometry/PolylineArea.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace Halvorn {

namespace {
// Points closer than this in x and in y count as one (mm).
constexpr double samePoint = 1e-12;

bool Coincide(const Point<double, 0u>& a, const Point<double, 0u>& b)
{
    return std::fabs(a.x - b.x) <= samePoint && std::fabs(a.y - b.y) <= samePoint;
}
} // namespace

Polyline::Polyline(const Point<double, 0u>& start, std::vector<Point<double, 0u>> points)
    : start_(start), points_(std::move(points))
{
}

Point<double, 0u> Polyline::PointAt(double t) const
{
    const std::size_t n = points_.size();
    if (t == 0.0 || n == 0)
        return start_;
    if (!(t > 1.0) || n == 1)
        return start_ + (points_[0] - start_) * t;
    // Piece k runs from points[k] to points[k + 1]; beyond the end the last
    // section is extended. Compared as doubles first, so a huge t stays defined.
    const double u = t - 1.0;
    const std::size_t k = u >= static_cast<double>(n - 1) ? n - 2 : static_cast<std::size_t>(std::floor(u));
    return points_[k] + (points_[k + 1] - points_[k]) * (u - static_cast<double>(k));
}

Point<double, 0u> Polyline::EndPoint() const
{
    return points_.empty() ? start_ : points_.back();
}

double Polyline::StartParameter() const
{
    return 0.0;
}

double Polyline::EndParameter() const
{
    return static_cast<double>(points_.size());
}

Polyline Polyline::Linearize(const LinearizeOptions&, LinearizeMethod) const
{
    return *this;
}

CurveSamples Polyline::LinearizeWithParameters(const ParameterRange& range, LinearizeRequest) const
{
    const double p0 = range.whole ? StartParameter() : range.interval.x;
    const double p1 = range.whole ? EndParameter() : range.interval.y;
    const std::size_t n = points_.size();
    CurveSamples samples;
    samples.reserve(n + 1);
    samples.push_back({start_, p0});
    for (std::size_t i = 1; i <= n; ++i)
        samples.push_back({points_[i - 1], p0 + (p1 - p0) / static_cast<double>(n) * static_cast<double>(i)});
    return samples;
}

double Polyline::Length() const
{
    return LengthWithOptions(-1.0);
}

bool Polyline::IsFlat(double tolerance) const
{
    LinearizeOptions options = FineLinearizeOptions;
    options.tolerance = tolerance;
    if (options.shortChord > tolerance)
        options.shortChord = tolerance;
    return ChordDeviation(tolerance, {EqualAngleMethod, options}, true) < tolerance;
}

double Polyline::ChordDeviation(double tolerance, LinearizeRequest, bool stopEarly) const
{
    if (points_.size() <= 1)
        return 0.0;
    const Point<double, 0u> a = start_;
    const Point<double, 0u> b = EndPoint();
    // The farthest projection along the chord so far and the point that
    // reached it: a point that falls back behind it shows the chain running
    // back along the chord, which counts as deviation too.
    double maxT = StartParameter();
    Point<double, 0u> reference = points_[0];
    double result = 0.0;
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
        const Point<double, 0u>& p = points_[i];
        const ChordProjection projection = Point<double, 0u>::ProjectOntoChord(a, b, p, false, true);
        result = std::fmax(result, std::sqrt(projection.squaredDistance));
        if (projection.parameter > maxT) {
            maxT = projection.parameter;
            reference = p;
        } else {
            result = std::fmax(result, reference.DistanceTo(p));
        }
        if (stopEarly && result > tolerance)
            break;
    }
    return result;
}

double Polyline::LengthWithOptions(double limit) const
{
    double sum = 0.0;
    Point<double, 0u> previous = start_;
    for (const Point<double, 0u>& p : points_) {
        sum += previous.DistanceTo(p);
        if (limit > 0.0 && sum > limit)
            return sum;
        previous = p;
    }
    return sum;
}

Rect<double, 0u> Polyline::BoundingBoxWithOptions(const LinearizeOptions&, LinearizeMethod) const
{
    if (points_.empty())
        return {start_, start_};
    Rect<double, 0u> box(start_, points_[0]);
    for (std::size_t i = 1; i < points_.size(); ++i)
        box.Extend(points_[i]);
    return box;
}

Polyline::PointIterator Polyline::begin()
{
    return {this, points_.begin(), true};
}

Polyline::ConstPointIterator Polyline::begin() const
{
    return {this, points_.begin(), true};
}

Polyline::PointIterator Polyline::end()
{
    return {this, points_.end(), false};
}

Polyline::ConstPointIterator Polyline::end() const
{
    return {this, points_.end(), false};
}

Polyline::PointIterator Polyline::Erase(PointIterator it)
{
    if (it.atStart_) {
        if (points_.empty())
            return end();
        start_ = points_.front();
        points_.erase(points_.begin());
        return begin();
    }
    if (it.current_ == points_.end())
        return end();
    return {this, points_.erase(it.current_), false};
}

Polyline& Polyline::RemoveDuplicatePoints()
{
    if (points_.size() <= 1)
        return *this;
    // Compacts in one pass; a point that is dropped leaves the previous kept
    // point as the one the next point is compared with.
    std::size_t count = points_.size() + 1;
    Point<double, 0u> previous = start_;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < points_.size(); ++i) {
        const Point<double, 0u> current = points_[i];
        if (count > 2 && Coincide(current, previous)) {
            --count;
            continue;
        }
        points_[kept++] = current;
        previous = current;
    }
    points_.resize(kept);
    return *this;
}

Polyline Polyline::SubPolyline(const Interval& parameters) const
{
    const double t0 = parameters.x;
    const double t1 = parameters.y;
    const Point<double, 0u> first = PointAt(t0);
    const Point<double, 0u> last = PointAt(t1);
    if (std::isnan(t0) || std::isnan(t1) || std::floor(t0) == std::floor(t1))
        return Polyline(first, {last});

    // The corners strictly between the parameters are the points numbered
    // floor(lo) + 1 to floor(hi), that is points[floor(lo)] to
    // points[floor(hi) - 1]. Outside [0, n] the ends lie on the extended
    // first or last segment, so only the existing corners are taken.
    const double lo = std::fmin(t0, t1);
    const double hi = std::fmax(t0, t1);
    const double lastIndex = static_cast<double>(points_.size()) - 1.0;
    const double from = std::fmax(std::floor(lo), 0.0);
    const double to = std::fmin(std::floor(hi) - 1.0, lastIndex);
    std::vector<Point<double, 0u>> run;
    if (from <= to)
        run.assign(points_.begin() + static_cast<std::ptrdiff_t>(from),
                   points_.begin() + static_cast<std::ptrdiff_t>(to) + 1);
    if (t0 > t1)
        std::reverse(run.begin(), run.end());

    if (run.empty() || !Coincide(last, run.back()))
        run.push_back(last);
    if (Coincide(first, run.front())) {
        const Point<double, 0u> start = run.front();
        run.erase(run.begin());
        return Polyline(start, std::move(run));
    }
    return Polyline(first, std::move(run));
}

double Polyline::SignedArea() const
{
    return Halvorn::SignedArea(*this);
}

bool Polyline::IsClockwise() const
{
    return SignedArea() < 0.0;
}

std::ostream& operator<<(std::ostream& out, const Polyline& polyline)
{
    out << "\nPolyline(\n"
        << " {" << polyline.Start();
    for (const Point<double, 0u>& p : polyline.Points())
        out << ",\n"
            << " " << p;
    return out << "})\n";
}

} // namespace Halvorn
