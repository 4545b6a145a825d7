#include "Geometry/ParameterRangeSet.h"

#include "Support/PartitionPoint.h"

#include <algorithm>
#include <utility>

namespace Halvorn {

ParameterRangeSet CutParameterRange(ParameterRangeSet set, double lo, double hi)
{
    // The upper values ascend: the first interval that reaches beyond a
    // value is found by halving.
    auto e = PartitionPointOf(set.begin(), set.end(), [lo](const Interval& i) { return !(i.Upper() > lo); });
    if (e == set.end())
        return set;
    auto f = PartitionPointOf(e, set.end(), [hi](const Interval& i) { return !(i.Upper() > hi); });
    if (e->Lower() < lo) {
        if (f == e) {
            // The range lies inside one interval, which splits in two.
            e = std::next(set.insert(e, Interval(e->Lower(), lo)));
            e->x = lo <= hi ? hi : lo;
            return set;
        }
        // The interval reaching into the range from below ends at lo; those
        // after it up to f go.
        e->y = lo;
        ++e;
    }
    if (f != set.end() && f->Lower() <= hi)
        f->x = hi;
    set.erase(e, f);
    return set;
}

ParameterRangeSet KeepParameterRange(ParameterRangeSet set, const Interval& range)
{
    const double lo = range.Lower(), hi = range.Upper();
    if (set.empty() || hi - lo == 0.0)
        return {};
    if (hi < lo)
        return CutParameterRange(std::move(set), hi, lo);
    set = CutParameterRange(std::move(set), set.front().Lower(), lo);
    if (!set.empty())
        set = CutParameterRange(std::move(set), hi, set.back().Upper());
    return set;
}

ParameterRangeSet DropParameterRange(ParameterRangeSet set, const Interval& range)
{
    const double lo = range.Lower(), hi = range.Upper();
    if (set.empty() || hi - lo == 0.0)
        return set;
    if (lo < hi)
        return CutParameterRange(std::move(set), lo, hi);
    if (hi > set.front().Lower())
        set = CutParameterRange(std::move(set), set.front().Lower(), hi);
    if (!set.empty() && lo < set.back().Upper())
        set = CutParameterRange(std::move(set), lo, set.back().Upper());
    return set;
}

} // namespace Halvorn
