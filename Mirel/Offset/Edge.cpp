/*
 * Decides from the x positions of two straight edges at two levels whether they cross in between,
 * and how far along.
 */
#include "Offset/Edge.h"

#include "Support/Goof.h"

#include <cmath>

namespace Halvorn {

PointOfIntersection EdgePointOfIntersection(double pa, double pb, double qa, double qb)
{
    if (pa != pb) {
        if (qa == qb)
            return {1, 1.0};
        if ((qa - qb) * (pa - pb) > 0.0)
            return {2, -1.0};
        const double denominator = std::fabs(qb - qa) + std::fabs(pa - pb);
        if (denominator == 0.0)
            throw TechError("Edge::GetPointOfIntersection: division by zero.");
        // Opposite gaps of 3 and 1 (3, 0, 0, 1) give 3 / 4.
        return {1, std::fabs(pa - pb) / denominator};
    }
    if (qa != qb)
        return {1, 0.0};
    return {0, -2.0};
}

} // namespace Halvorn
