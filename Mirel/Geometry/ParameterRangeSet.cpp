#include "Geometry/ParameterRangeSet.h"

#include "Support/PartitionPoint.h"

#include <algorithm>
#include <utility>

namespace Halvorn {

namespace {

void Cut(ParameterRangeSet& set, double lo, double hi)
{
    // The upper values ascend: the first interval that reaches beyond a
    // value is found by halving.
    auto e = PartitionPointOf(set.begin(), set.end(), [lo](const Interval& i) { return !(i.Upper() > lo); });
    if (e == set.end())
        return;
    // Most ranges end inside the interval they start in.
    auto f = e->Upper() > hi
                 ? e
                 : PartitionPointOf(std::next(e), set.end(), [hi](const Interval& i) { return !(i.Upper() > hi); });
    if (e->Lower() < lo) {
        if (f == e) {
            // The range lies inside one interval, which splits in two: the
            // intervals from it on move up by one, the copy left in its
            // place ending at lo, the one moved starting at hi.
            const auto at = e - set.begin();
            set.push_back(set.back());
            e = set.begin() + at;
            std::move_backward(e, set.end() - 2, set.end() - 1);
            e->y = lo;
            std::next(e)->x = lo <= hi ? hi : lo;
            return;
        }
        // The interval reaching into the range from below ends at lo; those
        // after it up to f go.
        e->y = lo;
        ++e;
    }
    if (f != set.end() && f->Lower() <= hi)
        f->x = hi;
    set.erase(e, f);
}

} // namespace

ParameterRangeSet CutParameterRange(ParameterRangeSet set, double lo, double hi)
{
    Cut(set, lo, hi);
    return set;
}

ParameterRangeSet KeepParameterRange(ParameterRangeSet set, const Interval& range)
{
    const double lo = range.Lower(), hi = range.Upper();
    if (set.empty() || hi - lo == 0.0)
        return {};
    if (hi < lo) {
        Cut(set, hi, lo);
        return set;
    }
    Cut(set, set.front().Lower(), lo);
    if (!set.empty())
        Cut(set, hi, set.back().Upper());
    return set;
}

ParameterRangeSet DropParameterRange(ParameterRangeSet set, const Interval& range)
{
    DropParameterRangeIn(set, range);
    return set;
}

void DropParameterRangeIn(ParameterRangeSet& set, const Interval& range)
{
    const double lo = range.Lower(), hi = range.Upper();
    if (set.empty() || hi - lo == 0.0)
        return;
    if (lo < hi) {
        Cut(set, lo, hi);
        return;
    }
    if (hi > set.front().Lower())
        Cut(set, set.front().Lower(), hi);
    if (!set.empty() && lo < set.back().Upper())
        Cut(set, lo, set.back().Upper());
}

} // namespace Halvorn
