// The smaller and the larger of two numbers as std::fmin and std::fmax give
// them (a value that is not a number loses; of two equal values, zeros of
// either sign included, the second), written out so that the compiler can
// keep them inline: in the loops of the loop detection the library calls
// cost more than the comparisons they stand for.
#pragma once

#include <cmath>

namespace Halvorn {

inline double LesserOf(double a, double b)
{
    return (b <= a || a != a) ? b : a;
}

inline double GreaterOf(double a, double b)
{
    return (b >= a || a != a) ? b : a;
}

// The remainder of x after whole turns of the period, as std::fmod gives it;
// an x within one period of 0 is its own remainder, and fmod is called only
// beyond.
inline double RemainderOf(double x, double period)
{
    return (x < period && x > -period) ? x : std::fmod(x, period);
}

} // namespace Halvorn
