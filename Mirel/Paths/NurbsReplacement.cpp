// Paths without NURBS segments, for the drawing writers and the shape matching.
#include "Paths/NurbsReplacement.h"

#include "Curves/Nurbs.h"
#include "Paths/NurbsToPath.h"

#include <cmath>

namespace Halvorn {

namespace {

// A NURBS that begins farther than this (in x or y) from the current end is
// joined by a straight piece, as Path::AppendNurbs joins it.
constexpr double nurbsGap = 1e-7;

// The segments of the converted NURBS after the path's current end: the
// first one merging into a trailing straight run, the others as copies.
void AppendConverted(Path& path, const Path& converted)
{
    if (converted.Segments().empty())
        return;
    const Point<double, 0u> s = converted.Start();
    const Point<double, 0u> e = path.EndPoint();
    if (std::fmax(std::fabs(s.x - e.x), std::fabs(s.y - e.y)) > nurbsGap)
        path.LineTo(s);
    path.AppendSegmentsOf(converted);
}

} // namespace

Path ReplaceNurbs(const Path& path, const LinearizeOptions& options, LinearizeMethod linearizerChoice)
{
    Path result(path.Start());
    for (const Path::Segment& segment : path.Segments()) {
        if (const auto* nurbs = std::get_if<Path::SeqNurbs>(&segment))
            AppendConverted(result, NurbsToPath(Nurbs(nurbs->controlPoints, nurbs->knots), options, linearizerChoice));
        else if (const auto* run = std::get_if<Path::SeqPolyline>(&segment))
            result.AppendPolyline(*run);
        else
            result.AppendAsIs(segment);
    }
    return result;
}

} // namespace Halvorn
