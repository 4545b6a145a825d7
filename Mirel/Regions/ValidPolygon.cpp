/*
 * Copies ClipperLib paths into a Boost.Geometry polygon and returns that library's verdict. Both
 * sides leave rings open and use the same orientations, so points are copied one for one, without
 * reversing or closing.
 */
#include "Regions/ValidPolygon.h"

#include <boost/geometry/algorithms/is_valid.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

#include <cstdint>

namespace Halvorn {

namespace {

// Counter-clockwise outer rings and clockwise holes, not closed by a
// repeated point, as Clipper keeps them.
using ValidityPoint = boost::geometry::model::d2::point_xy<std::int64_t>;
using ValidityPolygon = boost::geometry::model::polygon<ValidityPoint, false, false>;

template <class Ring>
void CopyRing(const ClipperLib::Path& path, Ring& ring)
{
    ring.reserve(path.size());
    for (const ClipperLib::IntPoint& p : path)
        ring.emplace_back(p.X, p.Y);
}

} // namespace

bool IsValidPolygon(const ClipperLib::Path& outer, const ClipperLib::Paths& holes)
{
    // Fewer than three points enclose nothing, so the answer needs no copy; an empty boundary ends
    // here.
    if (outer.size() < 3)
        return false;
    ValidityPolygon polygon;
    CopyRing(outer, polygon.outer());
    polygon.inners().resize(holes.size());
    for (std::size_t i = 0; i < holes.size(); ++i)
        CopyRing(holes[i], polygon.inners()[i]);
    return boost::geometry::is_valid(polygon);
}

} // namespace Halvorn
