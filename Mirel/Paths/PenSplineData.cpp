/*
 * Converts a spline between integer micrometres with fractional knots and weights and a Nurbs in
 * millimetres. FromNurbs passes each scaled number through Checked, so one that fits no 32-bit
 * integer ends the conversion with a ValueError and no record is returned. ToNurbs divides the
 * stored integers back, so a round trip keeps values only to about a thousandth.
 */
#include "Paths/PenSplineData.h"

#include "Curves/Nurbs.h"
#include "Paths/CheckedInt32.h"
#include "Support/Goof.h"

#include <optional>

namespace Halvorn {

namespace {

// Knots and weights are kept in thousandths.
constexpr double fractionScale = 1000.0;

std::int32_t Checked(std::optional<std::int32_t> value)
{
    if (!value)
        throw ValueError("PenSplineData: value outside the 32-bit range");
    return *value;
}

} // namespace

Nurbs PenSplineData::ToNurbs() const
{
    std::vector<WeightedPoint> points;
    points.reserve(controls.size());
    for (const PenSplineControl& c : controls)
        points.push_back({{c.point.x / 1000.0, c.point.y / 1000.0},
                          static_cast<double>(c.weightNumerator) / static_cast<double>(c.weightDenominator)});
    std::vector<double> values;
    values.reserve(knots.size());
    // The casts come before the division, as integer division would turn a knot of 1/3 into 0.
    for (const PenSplineKnot& k : knots)
        values.push_back(static_cast<double>(k.numerator) / static_cast<double>(k.denominator));
    return Nurbs(std::move(points), std::move(values));
}

std::shared_ptr<PenSplineData> PenSplineData::FromNurbs(const Nurbs& curve)
{
    auto data = std::make_shared<PenSplineData>();
    data->knots.reserve(curve.Knots().size());
    // Truncation keeps equal knots equal, but close ones can fall together: 1.0004 and 1.0009 both
    // become 1000/1000.
    for (const double k : curve.Knots())
        data->knots.push_back({Checked(CheckedTruncateToInt32(k * fractionScale)), 1000});
    data->controls.reserve(curve.ControlPoints().size());
    for (const WeightedPoint& p : curve.ControlPoints()) {
        const std::int32_t weight = Checked(CheckedTruncateToInt32(p.weight * fractionScale));
        // Every weight of a spline lies above 0; one that truncates to 0
        // would divide the curve by zero.
        if (weight == 0)
            throw ValueError("PenSplineData: weight would become 0");
        // Coordinates are rounded, unlike knots and weights: 1.2346 mm gives 1235, while a weight
        // of 0.7077 gives 707/1000.
        const Point<long, 3u> point(Checked(CheckedRoundToInt32(p.point.x * 1000.0)),
                                    Checked(CheckedRoundToInt32(p.point.y * 1000.0)));
        data->controls.push_back({weight, 1000, point});
    }
    data->order = static_cast<std::int32_t>(curve.Degree()) + 1;
    return data;
}

} // namespace Halvorn
