/*
 * Grows or shrinks surfaces by offsetting their boundaries as arcs and clipping the results
 * against each other. The outlines of the covers are oriented, approximated by arcs, offset one by
 * one and turned into tie paths; a clip then subtracts the holes from the outlines, and the
 * recovered path tree is split into surfaces. Outlines and holes receive the same signed distance
 * and differ only in their direction. With normalisation, a first clip without an offset merges
 * overlapping boundaries before they are moved.
 */
#include "Surfaces/SurfaceOffsetting.h"

#include "Offset/OffsetPath.h"
#include "Offset/TiePath.h"
#include "Paths/ArcApproximation.h"
#include "Support/Goof.h"
#include "Surfaces/ClipTree.h"
#include "Surfaces/OrientedPath.h"
#include "Surfaces/SurfaceConversions.h"
#include "Surfaces/SurfaceReading.h"

#include <algorithm>
#include <cmath>

namespace Halvorn {

namespace {

// The outlines and the holes to be offset, oriented counter-clockwise and
// clockwise.
struct Boundaries {
    // Kept apart from the holes because the clip takes the two as separate operands with different
    // fill rules.
    std::vector<Path> outlines;
    std::vector<Path> holes;
};

// The returned reference points into cover, so it holds only while cover lives and until the next
// call with the same cover replaces its value. OrientedBoundaries reuses one cover and therefore
// has to append each path before it asks for the next.
const Path& CoverOutline(const MonoSurfaceVar& surface, const LinearizeOptions& options, LinearizeMethod mode,
                         MonoSurfaceVar& cover)
{
    cover = AsSurfaceBase(surface).Cover(options, mode);
    return Outline(cover);
}

// The covers' outlines of the outer and of every hole, in order.
Boundaries OrientedBoundaries(const CompositeSurface& region, const LinearizeOptions& options, LinearizeMethod mode)
{
    const OrientationRequest request{static_cast<std::int32_t>(mode), options};
    Boundaries b;
    MonoSurfaceVar cover;
    AppendOrientedPath(b.outlines, CoverOutline(region.Outer(), options, mode, cover), true, request);
    for (const MonoSurfaceVar& hole : region.Holes())
        AppendOrientedPath(b.holes, CoverOutline(hole, options, mode, cover), false, request);
    return b;
}

ClipTreeOptions ClipSettings(double tolerance)
{
    // The first value scales as an area, the second as a length and the third is fixed: a
    // tolerance of 0.1 gives 0.01, 0.1 and 0.001.
    return {tolerance * tolerance, tolerance, 0.001};
}

// The fine set with its chord tolerance T / 2 and its short chord at most
// T / 2: the arcs the offset works on.
LinearizeSettings ArcSettings(double tolerance)
{
    LinearizeOptions o = FineLinearizeOptions;
    o.tolerance = tolerance / 2;
    // A tolerance of 0.1 gives a chord tolerance of 0.05 and a short chord of 0.03; with 0.02 both
    // are 0.01.
    o.shortChord = std::min(tolerance / 2, 0.03);
    return {EqualAngleMethod, o};
}

// The tie paths of the boundaries offset by d; a boundary without segments
// and one whose offset leaves nothing contribute none.
std::vector<TiePath> OffsetBoundaries(const std::vector<Path>& paths, double d, const LinearizeOptions& options,
                                      LinearizeMethod mode)
{
    const double t = options.tolerance;
    const LinearizeSettings arcs = ArcSettings(t);
    std::vector<TiePath> ties;
    for (const Path& path : paths) {
        if (path.SegmentCount() == 0)
            continue;
        Path approximated = ApproximateByArcs(path, arcs);
        const Path offset = Offset(approximated, d, OffsetType::Contour, OffsetTolerance{t, 0.01});
        if (offset.SegmentCount() == 0)
            continue;
        // The offset path is approximated a second time with the same settings, so each of the two
        // passes works with half the caller's tolerance.
        ties.emplace_back(ApproximateByArcs(offset, arcs), LinearizeRequest{mode, options});
    }
    return ties;
}

// Unlike OffsetBoundaries, this moves nothing and makes a tie path for every input path, also for
// one without segments.
std::vector<TiePath> TiePaths(const std::vector<Path>& paths, const LinearizeOptions& options, LinearizeMethod mode)
{
    std::vector<TiePath> ties;
    for (const Path& path : paths)
        ties.emplace_back(path, LinearizeRequest{mode, options});
    return ties;
}

PathTree ClipBoundaries(const std::vector<TiePath>& outlines, const std::vector<TiePath>& holes, double tolerance)
{
    ClipTree<TiePath> clip;
    // Outlines run counter-clockwise and fill where the winding is positive, holes run clockwise
    // and fill where it is negative. Overlapping holes add up to -2 and still count as one area to
    // subtract. A part of an outline that a large shrink has turned inside out winds negatively
    // and so covers nothing.
    clip.Build(outlines, FillPositive, holes, FillNegative, ClipDifference, ClipSettings(tolerance));
    // Recovery uses up the clip tree's source references, so the clip tree serves for this one
    // call.
    return PathTree(clip, tolerance);
}

} // namespace

PathTree NormalizeComposite(const CompositeSurface& region, const LinearizeOptions& options, LinearizeMethod mode)
{
    const Boundaries b = OrientedBoundaries(region, options, mode);
    return ClipBoundaries(TiePaths(b.outlines, options, mode), TiePaths(b.holes, options, mode), options.tolerance);
}

std::vector<SurfaceVar> InflateComposite(const CompositeSurface& region, double distance,
                                         const LinearizeOptions& options, LinearizeMethod mode, bool normalise)
{
    const Rect<double, 0u> box = PolygonBoundingBox(region, FineLinearizeOptions, EqualAngleMethod);
    const double width = std::abs(box.second.x - box.first.x);
    const double height = std::abs(box.second.y - box.first.y);
    // Settles only a shrink by the full width or height. For a box 10 wide, -10 returns at once,
    // while -6 goes on and the offset and the clip have to find out what remains.
    if (distance < 0 && (-distance >= width || -distance >= height))
        return {};
    const double size = std::abs(distance);
    // The limit is relative for large distances and about 1e-10 near zero. Below it the region is
    // returned as it is, with its holes and curves untouched, unless normalising was asked for.
    if (size < (1 + size) * 1e-10 && !normalise)
        return {SurfaceVar(region)};

    Boundaries b;
    if (!normalise) {
        b = OrientedBoundaries(region, options, mode);
    } else {
        PathTree tree = NormalizeComposite(region, options, mode);
        // SurfacesFromPathTree splits islands on its own copy, so this return needs no split
        // before it. Only an exact zero stops here; a tiny distance still goes through the offset.
        if (distance == 0.0)
            return SurfacesFromPathTree(tree);
        tree.SplitIslands();
        // Outer contours at odd depth, holes at even, in pre-order.
        PathTree::Walker walk(tree);
        // The contours are taken in the direction in which the tree holds them and are not
        // oriented again, although the fill rules of the final clip depend on that direction.
        for (const PathTree::Node* node = walk.Current(); node;) {
            (node->depth % 2 == 1 ? b.outlines : b.holes).push_back(node->Value().geometry);
            PathTree::Walker::Step step;
            // The walker also reports nodes it has met before; these are skipped so that each
            // contour is collected once. A null node ends both loops.
            do
                step = walk.Next();
            while (step.node && !step.newlyReached);
            node = step.node;
        }
    }
    const std::vector<TiePath> outlines = OffsetBoundaries(b.outlines, distance, options, mode);
    const std::vector<TiePath> holes = OffsetBoundaries(b.holes, distance, options, mode);
    // When nothing survives the clip, the result is one composite with an empty outer, not the
    // empty list of the early return above; a caller has to expect both.
    return SurfacesFromPathTree(ClipBoundaries(outlines, holes, options.tolerance));
}

std::vector<SurfaceVar> InflateSurface(const SurfaceVar& surface, double distance, const LinearizeOptions& options,
                                       LinearizeMethod mode, bool normalise)
{
    if (const auto* composite = boost::variant2::get_if<CompositeSurface>(&surface))
        return InflateComposite(*composite, distance, options, mode, normalise);
    // The other kinds are wrapped in a composite so that a single routine does the work.
    if (boost::variant2::get_if<BoundedSurface>(&surface) || boost::variant2::get_if<TrackSurface>(&surface))
        return InflateComposite(CompositeSurface(surface), distance, options, mode, normalise);
    throw Failure("InflateSurface unknown surface type");
}

std::vector<SurfaceVar> OffsetSurfaces(const MonoSurfaceVar& surface, double distance, const LinearizeOptions& options,
                                       LinearizeMethod mode, bool normalise)
{
    return InflateComposite(CompositeSurface(surface, {}), distance, options, mode, normalise);
}

std::vector<SurfaceVar> OffsetSurfaces(const BoundedSurface& surface, double distance, const LinearizeOptions& options,
                                       LinearizeMethod mode, bool normalise)
{
    // The explicit variant selects the overload above; passing the surface itself would call this
    // function again without end.
    return OffsetSurfaces(MonoSurfaceVar(surface), distance, options, mode, normalise);
}

std::vector<SurfaceVar> OffsetSurfaces(const TrackSurface& surface, double distance, const LinearizeOptions& options,
                                       LinearizeMethod mode, bool normalise)
{
    return OffsetSurfaces(MonoSurfaceVar(surface), distance, options, mode, normalise);
}

} // namespace Halvorn
