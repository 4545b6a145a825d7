// Parameter sets: the stretches of a path's parameter that are still valid,
// as a sorted list of disjoint intervals. On a closed path a range may wrap
// past the end of the parameter: a range whose lower value is the larger one
// covers the parameters from it to the end of the set and from the beginning
// of the set up to its upper value.
#pragma once

#include "Geometry/Interval.h"

#include <vector>

namespace Halvorn {

// Intervals {min, max} with min <= max, in ascending order, none overlapping.
using ParameterRangeSet = std::vector<Interval>;

// The set without the parameters strictly between lo and hi (lo <= hi): an
// interval that holds the whole range splits into one ending at lo and one
// starting at hi; intervals that only touch lo or hi from outside stay.
ParameterRangeSet CutParameterRange(ParameterRangeSet set, double lo, double hi);

// Only the part of the set inside the range; for a wrapping range the parts
// up to its upper value and from its lower value on. Empty for an empty set
// and for a range of length zero.
ParameterRangeSet KeepParameterRange(ParameterRangeSet set, const Interval& range);

// The set without the range; for a wrapping range what lies between its
// upper and its lower value. Unchanged for an empty set and for a range of
// length zero.
ParameterRangeSet DropParameterRange(ParameterRangeSet set, const Interval& range);
// The same on the set in place.
void DropParameterRangeIn(ParameterRangeSet& set, const Interval& range);

// DropParameterRange under the name the loop detection uses for it.
inline ParameterRangeSet RemoveParameterRange(ParameterRangeSet set, const Interval& range)
{
    return DropParameterRange(std::move(set), range);
}

} // namespace Halvorn
