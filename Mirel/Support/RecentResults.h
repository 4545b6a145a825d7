// A function of one number that tells its results for the last two
// arguments again without working them out: the arcs of a path often turn
// alike (a panel's rounded corners, the offsets of arcs of one bulge), and
// the angle functions of their turns are much of what such a path costs.
// Held for one pass over one path, never between passes, so that no result
// depends on what was asked before the pass.
#pragma once

#include <limits>

namespace Halvorn {

// Function is a type whose value called with a double gives a double.
template <class Function>
class RecentResults {
public:
    // Function{}(x): the result kept for x when x equals (as a double) one
    // of the last two arguments whose result was worked out, else worked
    // out now and kept in place of the one of the two worked out first
    // (told since or not). A NaN is never kept: no argument equals it.
    double Of(double x)
    {
        if (x == last_)
            return lastResult_;
        if (x == earlier_)
            return earlierResult_;
        earlier_ = last_;
        earlierResult_ = lastResult_;
        last_ = x;
        lastResult_ = Function{}(x);
        return lastResult_;
    }

private:
    // No argument equals these before the first.
    double last_ = std::numeric_limits<double>::quiet_NaN();
    double earlier_ = std::numeric_limits<double>::quiet_NaN();
    double lastResult_ = 0.0, earlierResult_ = 0.0;
};

} // namespace Halvorn
