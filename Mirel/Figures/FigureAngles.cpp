/*
 * Computes directions of lines, differences between them and membership in an arc's sweep. Integer
 * directions run from 0 to 35999 and double ones from -180 to 180, so the sweep test first folds
 * its angles into one turn. A zero-length line yields noDirection, which SweepContainsDirection
 * filters out before it calculates.
 */
#include "Figures/FigureAngles.h"

#include <cmath>
#include <cstdlib>

#include "Figures/DLine.h"
#include "Figures/FigureLine.h"

namespace Halvorn::Mirel {

std::int32_t FigureLine::AngleCentideg() const
{
    const std::int32_t dx = Detail::WrapSub(end.x, start.x);
    const std::int32_t dy = Detail::WrapSub(end.y, start.y);
    if (dx == 0 && dy == 0)
        return noDirection;
    if (dx == 0)
        return dy < 0 ? 27000 : 9000;
    if (dy == 0)
        return dx > 0 ? 0 : 18000;
    // atan2 in double, then single precision times the single-precision
    // factor, truncated: (0, 0) to (1000, -1) gives 35995.
    const float radians = static_cast<float>(std::atan2(static_cast<double>(dy), static_cast<double>(dx)));
    const float centidegrees = radians * 5729.578f;
    // Truncation goes towards zero, so a direction just below 0, such as -0.5, becomes 0 and not
    // 35999.
    auto a = static_cast<std::int32_t>(centidegrees);
    if (a < 0)
        a += 36000;
    return a;
}

std::int32_t FigureLine::AngleCentidegStored(bool store)
{
    const std::int32_t a = AngleCentideg();
    // noDirection is stored as well, unlike in DLine::AngleDegrees, which returns before touching
    // dir.
    if (store)
        dir = a;
    return a;
}

double DLine::AngleDegrees(bool store)
{
    const double dx = end.x - start.x;
    const double dy = end.y - start.y;
    double a;
    if (dx == 0.0 && dy == 0.0)
        return noDirection;
    if (dx == 0.0)
        a = dy < 0.0 ? -90.0 : 90.0;
    else if (dy == 0.0)
        a = dx > 0.0 ? 0.0 : 180.0;
    else
        a = std::atan2(dy, dx) * 57.29577951308232;
    if (store)
        dir = a;
    return a;
}

double DLine::AngleRadians() const
{
    const double dx = end.x - start.x;
    const double dy = end.y - start.y;
    if (dx == 0.0 && dy == 0.0)
        return noDirection;
    return std::atan2(dy, dx);
}

double SupplementAngle(double a)
{
    if (a > 0.0)
        return 180.0 - a;
    if (a < 0.0)
        return -180.0 - a;
    return 180.0;
}

std::int32_t AngleDiffCentideg(std::int32_t a, std::int32_t b)
{
    // From 35000 to 1000 the difference is -34000, which folds to 2000, the short way across 0.
    // One fold is enough for directions within 0 to 35999.
    const std::int32_t d = Detail::WrapSub(b, a);
    if (d > 18000)
        return d - 36000;
    if (d < -18000)
        return d + 36000;
    return d;
}

std::int32_t AbsAngleDiffCentideg(std::int32_t a, std::int32_t b)
{
    return std::abs(AngleDiffCentideg(a, b));
}

double AngleDiffDegrees(double a, double b)
{
    double d = b - a;
    if (d > 180.0)
        d -= 360.0;
    if (d < -180.0)
        d += 360.0;
    return d;
}

std::int32_t ReduceHalfTurns(std::int32_t a)
{
    // The same as subtracting or adding 18000 one half turn at a time.
    std::int64_t v = a;
    // The integer division rounds up, so 18000 itself stays: 37000 loses two half turns and gives
    // 1000. The 64-bit value keeps the sums from overflowing.
    if (v > 18000)
        v -= (v - 18000 + 17999) / 18000 * 18000;
    else if (v < -18000)
        v += (-18000 - v + 17999) / 18000 * 18000;
    return static_cast<std::int32_t>(v);
}

bool AnglesWithin(std::int32_t a, std::int32_t b, std::int32_t tol)
{
    // Equality comes first, so two noDirection values match, while one against a real direction
    // fails the range test below.
    if (a == b)
        return true;
    const std::int64_t la = a;
    const std::int64_t lb = b;
    if (std::abs(la) > 36000 || std::abs(lb) > 36000)
        return false;
    const std::int64_t d = std::abs(la - lb);
    // The second test catches neighbours across 0: 35990 and 10 differ by 35980, which is within a
    // tolerance of 20.
    return d <= tol || d >= 36000 - static_cast<std::int64_t>(tol);
}

namespace {
double IntoFullTurn(double a)
{
    if (!std::isfinite(a))
        return a;
    // 360 stays 360 and does not become 0, so a sweep from 0 to 360 keeps its full extent; -90
    // becomes 270.
    if (a < 0.0)
        a += std::ceil(-a / 360.0) * 360.0;
    if (a > 360.0)
        a -= std::ceil((a - 360.0) / 360.0) * 360.0;
    return a;
}
} // namespace

bool AngleWithinSweep(double end, double start, double test, bool counterClockwise)
{
    end = IntoFullTurn(end);
    start = IntoFullTurn(start);
    test = IntoFullTurn(test);
    if (end == start)
        return test == end;
    // End and test are lifted past the start by a turn where needed. Start 350, end 10 and test 5
    // become 350, 370 and 365, so the test lies inside.
    if (counterClockwise) {
        if (start > end)
            end += 360.0;
        if (start > test)
            test += 360.0;
        return end > test;
    }
    if (end > start)
        end -= 360.0;
    if (test > start)
        test -= 360.0;
    return test > end;
}

bool AngleWithinSweepCentideg(double end, double start, double test, bool counterClockwise)
{
    return AngleWithinSweep(end / 100.0, start / 100.0, test / 100.0, counterClockwise);
}

bool SweepContainsDirection(const ArcSweep& arc, const FigurePoint& p)
{
    const std::int32_t direction = FigureLine(arc.centre, p).AngleCentideg();
    // Without this return the marker would be folded into an ordinary angle and could seem to lie
    // in the sweep.
    if (direction == noDirection)
        return false;
    return AngleWithinSweep(arc.endAngle, arc.startAngle, direction / 100.0, arc.sweepSign > 0);
}

} // namespace Halvorn::Mirel
