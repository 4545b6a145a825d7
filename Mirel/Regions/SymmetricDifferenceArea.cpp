#include "Regions/SymmetricDifferenceArea.h"

#include "Regions/ClipperRegions.h"

namespace Halvorn {

namespace {

// The settings of every polygon offset of the surfaces (clipper units).
constexpr double offsetMiterLimit = 2.0;
constexpr double offsetArcTolerance = 0.25;

// The pieces of the region that one exclusive-or record describes: its hull
// less its holes, made strictly simple.
std::vector<HullWithHoles> RegionPieces(const HullWithHoles& record)
{
    ClipperLib::Clipper clipper;
    clipper.AddPath(record.hull, ClipperLib::ptSubject, true);
    ClipperLib::Paths holes = record.holes;
    ClipperLib::ReversePaths(holes);
    clipper.AddPaths(holes, ClipperLib::ptClip, true);
    clipper.StrictlySimple(true);
    ClipperLib::PolyTree tree;
    clipper.Execute(ClipperLib::ctDifference, tree, ClipperLib::pftPositive, ClipperLib::pftPositive);
    return HullsWithHoles(tree, false);
}

// What remains of the region when its boundaries move by the offset (1/1000
// mm, negative inwards).
std::vector<HullWithHoles> OffsetRegion(const HullWithHoles& region, int offset)
{
    ClipperLib::ClipperOffset shrinker(offsetMiterLimit, offsetArcTolerance);
    shrinker.AddPath(region.hull, ClipperLib::jtRound, ClipperLib::etClosedPolygon);
    shrinker.AddPaths(region.holes, ClipperLib::jtRound, ClipperLib::etClosedPolygon);
    ClipperLib::PolyTree tree;
    shrinker.Execute(tree, offset);
    return HullsWithHoles(tree, false);
}

} // namespace

double SymmetricDifferenceArea(const Path& a, const Path& b, double shrink, LinearizeRequest request)
{
    const int offset = Detail::RoundToInt32(-1000.0 * shrink);
    double total = 0.0;
    for (const HullWithHoles& record : ExclusiveOrRegions(OutlineHullWithHoles(a, request, false, Simplicity::Weak),
                                                          OutlineHullWithHoles(b, request, false, Simplicity::Weak))) {
        if (record.hull.empty())
            continue;
        for (const HullWithHoles& piece : RegionPieces(record)) {
            if (offset == 0) {
                total += HullArea(piece, true);
                continue;
            }
            for (const HullWithHoles& rest : OffsetRegion(piece, offset))
                total += HullArea(rest, true);
        }
    }
    return total;
}

} // namespace Halvorn
