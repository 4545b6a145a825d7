/*
 * Writes a curve as nested braces for reading: the degree, the control points with their weights,
 * then the knots. Numbers take whatever precision and format the stream already has.
 */
#include "Curves/Nurbs.h"

#include <ostream>

namespace Halvorn {

std::ostream& operator<<(std::ostream& out, const Nurbs& curve)
{
    out << "\nNurbs: \n"
        << "grade: " << curve.Degree() << "\n";
    out << "Nurbs(\n"
        << " { ";
    const std::vector<WeightedPoint>& points = curve.ControlPoints();
    for (std::size_t k = 0; k < points.size(); ++k) {
        out << "{ "
            << "{ " << points[k].point.x << ", " << points[k].point.y << " }"
            << ", " << points[k].weight;
        // The last point goes without a comma; a curve without points skips the loop and leaves
        // the braces empty.
        out << (k + 1 < points.size() ? "},\n" : "}\n");
    }
    out << "},\n {";
    const std::vector<double>& knots = curve.Knots();
    for (std::size_t k = 0; k < knots.size(); ++k) {
        if (k > 0)
            out << ",";
        out << knots[k];
    }
    return out << "})\n";
}

std::ostream& operator<<(std::ostream& out, const std::pair<Nurbs, double>& curveAndValue)
{
    return out << "{ " << curveAndValue.first << ", " << curveAndValue.second << " }";
}

} // namespace Halvorn
