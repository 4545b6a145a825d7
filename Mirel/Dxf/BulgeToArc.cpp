/*
 * Computes the centre directly from chord and bulge, and rebuilds it from radius and half chord
 * when the distances to the two ends disagree. The angles are measured from whichever centre was
 * kept.
 */
#include "Dxf/BulgeToArc.h"

#include <algorithm>
#include <cmath>

namespace DXFLib {

DL_ArcData BulgeToArc(double x1, double y1, double x2, double y2, double bulge)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    // From (0, 0) to (2, 0) with bulge 0.5, k is 0.75, the centre (1, 0.75) and the radius 1.25. A
    // bulge of 1 gives k = 0, a half circle about the chord's midpoint.
    const double k = (1.0 / bulge - bulge) / 2.0;
    double cx = (x1 + x2 - k * dy) / 2.0;
    double cy = (y1 + y2 + k * dx) / 2.0;
    const double r1 = std::hypot(x1 - cx, y1 - cy);
    const double r2 = std::hypot(x2 - cx, y2 - cy);
    double radius = r1;
    if (std::fabs(r1 - r2) > 0.002) {
        const double chord = std::sqrt(dx * dx + dy * dy);
        const double h = chord / 2.0;
        radius = (1.0 / std::fabs(bulge) + std::fabs(bulge)) * chord / 4.0;
        const double s = bulge <= 0.0 ? 1.0 : -1.0;
        // Rounding can put the radius just below half the chord; the minimum keeps the square
        // root's argument from going negative.
        const double m = std::min(std::fabs(radius), h);
        const double d = std::sqrt(radius * radius - m * m);
        const double theta = std::atan2(dy, dx);
        cx = x1 + m * std::cos(theta) + s * d * std::sin(theta);
        cy = y1 + m * std::sin(theta) - s * d * std::cos(theta);
        const double check1 = std::hypot(x1 - cx, y1 - cy);
        const double check2 = std::hypot(x2 - cx, y2 - cy);
        if (std::fabs(check1 / 2.0 - check2 / 2.0) > 2.0)
            throw "Error in Bulge";
    }
    DL_ArcData arc;
    arc.cx = cx;
    arc.cy = cy;
    arc.cz = 0.0;
    arc.radius = radius;
    arc.angle1 = std::atan2(y1 - cy, x1 - cx) * 57.29577951308232;
    arc.angle2 = std::atan2(y2 - cy, x2 - cx) * 57.29577951308232;
    arc.direction = bulge >= 0.0 ? 1.0 : -1.0;
    return arc;
}

} // namespace DXFLib
