#include "Curves/NurbsJoining.h"

#include "Support/Goof.h"

#include <algorithm>
#include <cmath>

namespace Halvorn {

namespace {
// Weights this close to 1 count as 1.
constexpr double unitWeightTolerance = 1e-10;
// The end of a and the start of b may lie this far apart (mm).
constexpr double joinDistance = 1e-7;

const wxString incompatible = "Trying to concatinate incompatible nurbs";
} // namespace

bool HasUnitWeights(std::span<const WeightedPoint> points, std::size_t first, std::size_t last)
{
    if (points.empty())
        return true;
    last = std::min(last, points.size() - 1);
    for (std::size_t k = first; k <= last; ++k)
        if (!(std::fabs(points[k].weight - 1.0) <= unitWeightTolerance))
            return false;
    return true;
}

Nurbs SubNurbs(const Nurbs& curve, std::size_t i, std::size_t j)
{
    const std::size_t p = curve.Degree();
    const std::vector<double>& U = curve.Knots();
    const std::vector<WeightedPoint>& P = curve.ControlPoints();
    if (i < p || i > j || j + p >= U.size() || j > P.size())
        throw IndexError("SubNurbs: knot indices out of range");
    Nurbs piece(std::vector<WeightedPoint>(P.begin() + static_cast<std::ptrdiff_t>(i - p),
                                           P.begin() + static_cast<std::ptrdiff_t>(j)),
                std::vector<double>(U.begin() + static_cast<std::ptrdiff_t>(i - p),
                                    U.begin() + static_cast<std::ptrdiff_t>(j + p + 1)));
    piece.Clamp();
    return piece;
}

Nurbs ConcatenateNurbs(const Nurbs& a, const Nurbs& b)
{
    if (a.Degree() != b.Degree())
        throw Bug(incompatible, wxString());
    if (b.Knots().empty() || b.ControlPoints().empty())
        return a;
    if (a.Knots().empty() || a.ControlPoints().empty())
        return b;
    const std::size_t p = a.Degree();
    const std::vector<double>& ua = a.Knots();
    const std::vector<double>& ub = b.Knots();
    const WeightedPoint& joint = a.ControlPoints().back();
    const WeightedPoint& dropped = b.ControlPoints().front();
    // b's first control point is replaced by a's last: they must be one
    // point, and b's weights are scaled so that the two weights agree (a
    // rational curve keeps its shape when all its weights are scaled).
    const double scale = joint.weight / dropped.weight;
    if (ua.size() < 2 || !(joint.point.DistanceTo(dropped.point) <= joinDistance) || !std::isfinite(scale) ||
        scale == 0.0)
        throw Bug(incompatible, wxString());

    std::vector<WeightedPoint> points = a.ControlPoints();
    for (std::size_t k = 1; k < b.ControlPoints().size(); ++k) {
        WeightedPoint q = b.ControlPoints()[k];
        q.weight *= scale;
        points.push_back(q);
    }
    // b's range is moved to start where a's ends.
    const double end = ua[ua.size() - 2];
    const double shift = end - ub[p];
    std::vector<double> knots(ua.begin(), ua.end() - 1);
    for (std::size_t k = p + 1; k < ub.size(); ++k)
        knots.push_back(ub[k] + shift);
    return Nurbs(std::move(points), std::move(knots));
}

} // namespace Halvorn
