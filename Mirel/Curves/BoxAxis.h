// Widening a rectangle along one axis only, as the exact boxes of curves do
// with the extreme points they find per axis.
#pragma once

#include "Geometry/Rect.h"

namespace Halvorn {

// A value below the smaller corner coordinate on that axis replaces it; else
// a value above the larger one replaces that. Equal corner coordinates: the
// first corner takes a smaller value, the second a larger.
inline void ExtendAxis(double& a, double& b, double v)
{
    if (v < a && v < b)
        (a <= b ? a : b) = v;
    else if (v > a && v > b)
        (a > b ? a : b) = v;
}

inline void ExtendBoxX(Rect<double, 0u>& box, double x)
{
    ExtendAxis(box.first.x, box.second.x, x);
}
inline void ExtendBoxY(Rect<double, 0u>& box, double y)
{
    ExtendAxis(box.first.y, box.second.y, y);
}

} // namespace Halvorn
