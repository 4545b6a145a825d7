// The segment tests of Geometry/SegmentGeometry.h on straight-line curves,
// taken between their start and end points.
#pragma once

#include "Curves/SimpleLine.h"
#include "Geometry/SegmentGeometry.h"

namespace Halvorn {

// The line's two points as a segment.
DSegment ToDSegment(const SimpleLine& line);

// SegmentsIntersectD on the two lines.
bool SimpleLinesIntersect(const SimpleLine& l1, const SimpleLine& l2);

// IntersectSegmentsD on the two lines.
std::int32_t IntersectSimpleLines(const SimpleLine& l1, const SimpleLine& l2, Point<double, 0u>& x);

} // namespace Halvorn
