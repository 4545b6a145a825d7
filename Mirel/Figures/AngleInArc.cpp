#include "Figures/AngleInArc.h"

#include <cmath>

namespace Halvorn::Mirel {

namespace {
double Normalized(double a)
{
    double r = std::fmod(a, 360.0);
    if (r < 0.0)
        r += 360.0;
    return r >= 360.0 ? 0.0 : r;
}
} // namespace

bool AngleInArc(double start, double end, double angle, bool clockwise)
{
    const double s = Normalized(start);
    const double e = Normalized(end);
    const double a = Normalized(angle);
    if (s == e)
        return a == s;
    const double span = Normalized(clockwise ? s - e : e - s);
    const double along = Normalized(clockwise ? s - a : a - s);
    return along <= span;
}

} // namespace Halvorn::Mirel
