/*
 * Turns outlines into integer polygons, has ClipperLib combine them and reads the result trees
 * back as hulls with holes. An outline is linearised, rounded, turned counter-clockwise and then
 * taken as it stands or united with itself; two such regions can be combined by exclusive or, and
 * areas come out in mm². Orientation carries meaning: the clippings fill positive winding, so a
 * hole cuts its hull only when it runs the other way.
 */
#include "Regions/ClipperRegions.h"

#include "Regions/ValidPolygon.h"

#include "Paths/CheckedInt32.h"
#include "Support/Goof.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace Halvorn {

namespace {

// Regions and holes up to this area (square units of 1/1000 mm) are noise.
constexpr double noiseArea = 100.0;
// Of the small ones only those with at most this many points are dropped.
constexpr std::size_t noisePoints = 7;

ClipperLib::cInt ToClipper(double mm)
{
    const std::optional<std::int32_t> units = CheckedRoundToInt32(mm * 1000.0);
    if (!units)
        throw ValueError("PolylineToClipperPath: coordinate outside +-2147483.647 mm");
    return *units;
}

ClipperLib::IntPoint ToClipper(const Point<double, 0u>& p)
{
    return {ToClipper(p.x), ToClipper(p.y)};
}

// Both tests must hold: a square of 9 by 9 units (4 points, area 81) is noise, while a ring of 8
// points with that area is kept, and so is a square of 10 by 10.
bool IsNoise(const ClipperLib::Path& path)
{
    return path.size() <= noisePoints && std::fabs(ClipperLib::Area(path)) < noiseArea;
}

// A copy of the hole, clockwise.
ClipperLib::Path ClockwiseHole(const ClipperLib::Path& hole)
{
    ClipperLib::Path copy = hole;
    // Orientation is true for an area of zero or more, thus for counter-clockwise rings.
    if (ClipperLib::Orientation(copy))
        ClipperLib::ReversePath(copy);
    return copy;
}

} // namespace

ClipperLib::Path PolylineToClipperPath(const Polyline& polyline)
{
    ClipperLib::Path path;
    if (polyline.Points().empty())
        return path;
    path.reserve(polyline.Points().size() + 1);
    path.push_back(ToClipper(polyline.Start()));
    for (const Point<double, 0u>& p : polyline.Points()) {
        const ClipperLib::IntPoint q = ToClipper(p);
        // Compared after rounding, so points that fall on the same unit collapse into one. The
        // start is already in the path, which gives the first point a predecessor too.
        if (!(q == path.back()))
            path.push_back(q);
    }
    return path;
}

std::vector<const ClipperLib::PolyNode*> Covers(const ClipperLib::PolyNode& node)
{
    std::vector<const ClipperLib::PolyNode*> covers;
    // Unlike in IsNoise the number of points plays no part: a square of 10 by 10 units is left out
    // here.
    for (const ClipperLib::PolyNode* child : node.Childs)
        if (std::fabs(ClipperLib::Area(child->Contour)) > noiseArea)
            covers.push_back(child);
    return covers;
}

std::vector<HullWithHoles> HullsWithHoles(const ClipperLib::PolyNode& node, bool single)
{
    const std::vector<const ClipperLib::PolyNode*> covers = Covers(node);
    // The result holds at least one record, which OutlineHullWithHoles relies on when it takes the
    // front.
    if (covers.empty())
        return {HullWithHoles{}};
    if (covers.size() > 1 && single)
        throw Error("Clipping: HullsWithHoles: multiple surface found!");
    std::vector<HullWithHoles> records;
    for (const ClipperLib::PolyNode* cover : covers) {
        HullWithHoles record{cover->Contour, {}};
        for (const ClipperLib::PolyNode* child : cover->Childs)
            if (child->IsHole() && !IsNoise(child->Contour))
                record.holes.push_back(ClockwiseHole(child->Contour));
        records.push_back(std::move(record));
    }
    return records;
}

HullWithHoles PolygonRegion(const ClipperLib::Path& outer, const ClipperLib::Paths& holes)
{
    if (!(std::fabs(ClipperLib::Area(outer)) > noiseArea))
        return {};
    HullWithHoles region{outer, {}};
    for (const ClipperLib::Path& hole : holes)
        if (!IsNoise(hole))
            region.holes.push_back(ClockwiseHole(hole));
    return region;
}

std::vector<HullWithHoles> AllHullsWithHoles(const ClipperLib::PolyNodes& nodes)
{
    std::vector<HullWithHoles> records;
    for (const ClipperLib::PolyNode* node : nodes) {
        if (IsNoise(node->Contour))
            continue;
        HullWithHoles record{node->Contour, {}};
        if (!ClipperLib::Orientation(record.hull))
            ClipperLib::ReversePath(record.hull);
        for (const ClipperLib::PolyNode* child : node->Childs) {
            if (!child->IsHole() || IsNoise(child->Contour))
                continue;
            record.holes.push_back(ClockwiseHole(child->Contour));
            if (!child->Childs.empty()) {
                // A hole's children are outer contours again, so the same function reads them with
                // their own holes.
                std::vector<HullWithHoles> islands = AllHullsWithHoles(child->Childs);
                records.insert(records.end(), std::make_move_iterator(islands.begin()),
                               std::make_move_iterator(islands.end()));
            }
        }
        records.push_back(std::move(record));
    }
    return records;
}

HullWithHoles OutlineHullWithHoles(const Path& outline, LinearizeRequest request, bool single, Simplicity simplicity)
{
    ClipperLib::Path path = PolylineToClipperPath(outline.Linearize(request.options, request.method));
    // A clockwise outline has winding -1 and would vanish under the positive fill rule.
    if (!ClipperLib::Orientation(path))
        ClipperLib::ReversePath(path);
    // An outline that neither crosses nor touches itself encloses what it
    // runs round: its union with itself is itself.
    if (simplicity == Simplicity::Weak && IsValidPolygon(path, {}))
        return PolygonRegion(path, {});
    ClipperLib::Clipper clipper;
    clipper.StrictlySimple(simplicity == Simplicity::Strict);
    // A path with too few points for a polygon is not taken in; the tree then stays empty and the
    // result is the empty region.
    clipper.AddPath(path, ClipperLib::ptSubject, true);
    ClipperLib::PolyTree tree;
    clipper.Execute(ClipperLib::ctUnion, tree, ClipperLib::pftPositive, ClipperLib::pftPositive);
    return HullsWithHoles(tree, single).front();
}

double HullArea(const HullWithHoles& region, bool withHoles)
{
    // A square millimetre is 1000 by 1000 units, so a square of 2 mm with 4,000,000 square units
    // gives 4. Clockwise holes have negative areas, hence the absolute values.
    double area = std::fabs(ClipperLib::Area(region.hull)) / 1000.0 / 1000.0;
    if (withHoles)
        for (const ClipperLib::Path& hole : region.holes)
            area -= std::fabs(ClipperLib::Area(hole) / 1000.0 / 1000.0);
    return area;
}

std::vector<HullWithHoles> ExclusiveOrRegions(const HullWithHoles& a, const HullWithHoles& b)
{
    auto boundaries = [](const HullWithHoles& region) {
        // Hull and holes go in under one role: inside a hole the hull's +1 and the hole's -1 add
        // up to 0, which is not filled.
        ClipperLib::Paths paths{region.hull};
        paths.insert(paths.end(), region.holes.begin(), region.holes.end());
        return paths;
    };
    ClipperLib::Clipper clipper;
    clipper.AddPaths(boundaries(a), ClipperLib::ptSubject, true);
    clipper.AddPaths(boundaries(b), ClipperLib::ptClip, true);
    ClipperLib::PolyTree tree;
    clipper.Execute(ClipperLib::ctXor, tree, ClipperLib::pftPositive, ClipperLib::pftPositive);
    return AllHullsWithHoles(tree.Childs);
}

} // namespace Halvorn
