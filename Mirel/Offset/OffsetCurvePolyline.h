// Offsetting a polyline by a signed distance, line by line with joined
// corners.
#pragma once

#include "Geometry/Polyline.h"
#include "Offset/OffsetTypes.h"
#include "Paths/Path.h"

#include <span>

namespace Halvorn {

// The polyline offset line by line: from P0 + N1 a line to each Pi + Ni, the
// next line's start joined around Pi by JoinAtCorner, ending at Pn + Nn (Ni
// the ChordNormalOffset of line i). Repeated points after the first line
// are skipped: they give no direction. Throws ErrorSizeZero "Path is of
// size Zero!" when the polyline has no point besides its start or its
// first point equals the start exactly.
Path OffsetPolyline(const Polyline& polyline, double d, const OffsetTolerance& tolerance);
// The same for the polyline from start through the further points.
Path OffsetPolyline(const Point<double, 0u>& start, const std::vector<Point<double, 0u>>& further, double d,
                    const OffsetTolerance& tolerance);

// Appends the lines and joins of that offset after its start to the path
// (which ends at the offset's start, or where a join left out near it
// ends), as OffsetPolyline has them after its start, and gives the
// offset's end. firstNormal is the polyline's OffsetPolylineFirstNormal
// (Offset/OffsetCurve.h):
// the polyline is one that call accepts.
Point<double, 0u> AppendOffsetPolyline(Path& path, std::span<const Point<double, 0u>> further,
                                       const Point<double, 0u>& firstNormal, double d,
                                       const OffsetTolerance& tolerance);

} // namespace Halvorn
