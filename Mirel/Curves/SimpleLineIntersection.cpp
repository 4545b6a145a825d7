/*
 * Hands straight-line curves to the segment functions by converting each to its two end points;
 * the answers come from those functions unchanged.
 */
#include "Curves/SimpleLineIntersection.h"

namespace Halvorn {

DSegment ToDSegment(const SimpleLine& line)
{
    return {line.StartPoint(), line.EndPoint()};
}

bool SimpleLinesIntersect(const SimpleLine& l1, const SimpleLine& l2)
{
    return SegmentsIntersectD(ToDSegment(l1), ToDSegment(l2));
}

std::int32_t IntersectSimpleLines(const SimpleLine& l1, const SimpleLine& l2, Point<double, 0u>& x)
{
    return IntersectSegmentsD(ToDSegment(l1), ToDSegment(l2), x);
}

} // namespace Halvorn
