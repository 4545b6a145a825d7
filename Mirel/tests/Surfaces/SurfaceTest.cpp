/*
 * Checks how bounded, track and composite surfaces turn into one hull with holes, and which area,
 * perimeter, box, cover and offset they give. Coordinates are in millimetres, while track widths
 * and the distances passed to Offset are in thousandths, so 2000 means 2 units. Expected areas are
 * worked out by hand, with tight tolerances for straight-sided shapes and wider ones where arcs
 * are broken into chords. A shape that falls into separate pieces makes ToHullWithHoles throw,
 * whereas Offset may return several surfaces.
 */
#include "SurfaceTestSupport.h"

#include "Regions/ClipperRegions.h"
#include "Surfaces/SurfaceReading.h"
#include "Surfaces/SurfaceVar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Halvorn;
using namespace SurfaceTestSupport;

namespace {

constexpr LinearizeOptions fine = FineLinearizeOptions;
constexpr LinearizeMethod mode = EqualAngleMethod;

// Fixes the linearising options, so that areas of different surfaces are measured with the same
// chords and can be compared.
double Area(const Surface& surface, bool withHoles = true)
{
    return surface.Area(withHoles, fine, mode);
}

TEST(SurfaceTest, EmptyBoundedSurface)
{
    const BoundedSurface empty;
    const SurfaceVar polygons = empty.ToPolygonSurface(fine, mode);
    // Even without an outline the polygon form is a bounded surface, so callers can read its
    // outline without a special case for empty input.
    ASSERT_TRUE(boost::variant2::holds_alternative<BoundedSurface>(polygons));
    EXPECT_TRUE(Outline(polygons).Segments().empty());
    const HullWithHoles region = empty.ToHullWithHoles(fine, mode);
    EXPECT_TRUE(region.hull.empty());
    EXPECT_TRUE(region.holes.empty());
    EXPECT_EQ(Area(empty), 0.0);
    // A default-made variant holds its first alternative.
    EXPECT_EQ(SurfaceVar().index(), 0u);
}

TEST(SurfaceTest, BoundedRegionsOfOutlines)
{
    struct Case {
        const char* name;
        Path outline;
        // The figure eight has two triangular lobes of 10 * 5 / 2 = 25 each, of which one counts.
        // The bridged hole is walked clockwise inside a counter-clockwise square, which leaves 100
        // - 4 = 96; the bridge itself has no area.
        double area;
        std::size_t holes;
    };
    const Case cases[] = {
        {"counter-clockwise square", Square(0, 0, 10), 100, 0},
        {"clockwise square", Square(0, 0, 10).Reversed(), 100, 0},
        // The lobe that runs the other way has winding -1 and drops out.
        {"figure eight", Through({{0, 0}, {10, 10}, {10, 0}, {0, 10}, {0, 0}}), 25, 0},
        {"square with a bridged hole",
         Through({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {4, 4}, {4, 6}, {6, 6}, {6, 4}, {4, 4}, {0, 0}}), 96, 1},
        {"arc corners", ArcCornerSquare(2), 100 - 16 + 4 * pi, 0},
    };
    for (const Case& c : cases) {
        const BoundedSurface surface(c.outline);
        const HullWithHoles region = surface.ToHullWithHoles(fine, mode);
        // Orientation is true for a signed area of zero or more, so the clockwise square must come
        // out turned round.
        EXPECT_TRUE(ClipperLib::Orientation(region.hull)) << c.name;
        EXPECT_EQ(region.holes.size(), c.holes) << c.name;
        // The tolerance leaves room for the arc corners, whose chords cut slightly inside the
        // exact 96.57.
        EXPECT_NEAR(Area(surface), c.area, 0.05) << c.name;
    }
}

TEST(SurfaceTest, BoundedOutlineAroundSeparateRegionsIsRefused)
{
    // Two squares joined by a bridge walked there and back.
    const BoundedSurface twins(
        Through({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {20, 0}, {30, 0}, {30, 10}, {20, 10}, {20, 0}, {0, 0}}));
    // The bridge has no width and so cannot hold the squares together once the outline is clipped.
    // Two hulls remain, and a HullWithHoles has room for one.
    ExpectThrowsWith<Error>([&] { twins.ToHullWithHoles(fine, mode); },
                            "Clipping: HullsWithHoles: multiple surface found!");
}

TEST(SurfaceTest, TracksAlongAClosedSquare)
{
    const Path square = Square(0, 0, 10);
    const TrackSurface ring(square, 2000, true);
    const HullWithHoles withHole = ring.ToHullWithHoles(fine, mode);
    // A width of 2 reaches 1 to either side of the path, which leaves the middle from 1 to 9 open.
    // The last constructor argument decides whether that middle stays a hole, as here, or is
    // filled, as below.
    EXPECT_EQ(withHole.holes.size(), 1u);
    // 12 x 12 with round corners of radius 1, less the 8 x 8 inside.
    const double outer = 144 - 4 + pi;
    EXPECT_NEAR(Area(ring), outer - 64, 0.01);
    // Without holes the area is that of the outer hull alone, 143.14 instead of 79.14.
    EXPECT_NEAR(Area(ring, false), outer, 0.01);

    const TrackSurface filled(square, 2000, false);
    EXPECT_TRUE(filled.ToHullWithHoles(fine, mode).holes.empty());
    EXPECT_NEAR(Area(filled), outer, 0.01);
}

TEST(SurfaceTest, TrackEdgeCases)
{
    const Path line = Through({{0, 0}, {10, 0}});
    // A track of no width covers nothing, and that is reported as an error, not as an empty
    // region.
    ExpectThrowsWith<Error>([&] { TrackSurface(line, 0, false).ToHullWithHoles(fine, mode); },
                            "Clipper: Hull: no cover found");
    // A single point is a round dot of the track's width.
    const TrackSurface dot(Through({{5, 5}, {5, 5}}), 2000, false);
    // The width of 2 gives a disc of radius 1, hence an area of pi.
    EXPECT_NEAR(Area(dot), pi, 0.01);

    const TrackSurface straight(line, 1000, false);
    // The perimeter is twice the path's length, 2 * 10, with no share for the round ends. The next
    // check gives the same 20 at five times the width.
    EXPECT_DOUBLE_EQ(straight.Perimeter(true), 20.0);
    EXPECT_DOUBLE_EQ(TrackSurface(line, 5000, true).Perimeter(false), 20.0);
    const Rect<double, 0u> box = straight.BoundingBox();
    // The box includes the track's width: half of 1 is added at the ends as well as at the sides.
    EXPECT_EQ(box.first, P(-0.5, -0.5));
    EXPECT_EQ(box.second, P(10.5, 0.5));
    // Equal addresses show that repeated calls refer to one stored path and do not build a new
    // one.
    EXPECT_EQ(&straight.Outline(), &straight.Outline());
    EXPECT_EQ(straight.Outline(), line);
}

TEST(SurfaceTest, CompositeRegions)
{
    const CompositeSurface holed(BoundedSurface(Square(0, 0, 10)), {BoundedSurface(Square(4, 4, 2))});
    EXPECT_NEAR(Area(holed), 96, 1e-9);
    EXPECT_NEAR(Area(holed, false), 100, 1e-9);
    // The perimeter with holes adds the hole's rim to the outer one: 40 + 8.
    EXPECT_DOUBLE_EQ(holed.Perimeter(true), 48.0);
    EXPECT_DOUBLE_EQ(holed.Perimeter(false), 40.0);

    // A hole across the boundary only bites off what lies inside.
    const CompositeSurface bitten(BoundedSurface(Square(0, 0, 10)), {BoundedSurface(Square(8, 4, 4))});
    // Of the 4 x 4 hole the part from x = 8 to 10 lies inside, so 2 * 4 = 8 is lost. The bite is
    // open to the outside and thus becomes part of the hull, not a hole.
    EXPECT_NEAR(Area(bitten), 92, 1e-9);
    EXPECT_TRUE(bitten.ToHullWithHoles(fine, mode).holes.empty());

    // A track hole across the middle cuts the outer in two.
    const CompositeSurface cut(BoundedSurface(Square(0, 0, 10)),
                               {TrackSurface(Through({{-1, 5}, {11, 5}}), 1000, false)});
    // The strip from y = 4.5 to 5.5 runs past both sides and leaves two 10 x 4.5 pieces, too many
    // for one hull.
    ExpectThrowsWith<Error>([&] { cut.ToHullWithHoles(fine, mode); },
                            "Clipping: HullsWithHoles: multiple surface found!");

    // The outer's own holes stay; a hole's own holes are ignored.
    const CompositeSurface ringOuter(TrackSurface(Square(0, 0, 10), 2000, true),
                                     {TrackSurface(Square(20, 0, 10), 2000, true)});
    // The hole track starts at x = 19, clear of the outer, which ends at 11, so the one hole left
    // is the ring's own.
    EXPECT_EQ(ringOuter.ToHullWithHoles(fine, mode).holes.size(), 1u);
    const CompositeSurface ringHole(BoundedSurface(Square(-5, -5, 20)), {TrackSurface(Square(0, 0, 10), 2000, true)});
    // The ring is taken away as a filled shape of 143.14; had its open middle counted, 64 more
    // would be left.
    EXPECT_NEAR(Area(ringHole), 400 - (144 - 4 + pi), 0.01);
}

// The area of a composite, whether its holes lie apart inside the outer
// (taken as they stand) or meet, stick out or nest (clipped).
TEST(SurfaceTest, CompositeAreasWithHolesApartOrMeeting)
{
    const struct {
        const char* name;
        std::vector<MonoSurfaceVar> holes;
        double area;
        // Differs from 100 for the hole on the rim: that one changes the hull itself, so its 4
        // units are missing even when holes are not counted.
        double outer; // without the holes
    } cases[] = {
        {"apart", {BoundedSurface(Square(1, 1, 2)), BoundedSurface(Square(5, 6, 3))}, 100 - 4 - 9, 100},
        {"overlapping", {BoundedSurface(Square(2, 2, 3)), BoundedSurface(Square(4, 4, 3))}, 100 - 17, 100},
        {"one outside", {BoundedSurface(Square(1, 1, 2)), BoundedSurface(Square(20, 1, 2))}, 96, 100},
        {"one in the other", {BoundedSurface(Square(2, 2, 6)), BoundedSurface(Square(3, 3, 2))}, 64, 100},
        // Along the rim the hole bites the outer boundary off.
        {"on the rim", {BoundedSurface(Square(0, 4, 2))}, 96, 96},
        // A speck of 5 x 5 micrometres is no hole.
        {"speck", {BoundedSurface(Square(5, 5, 0.005))}, 100, 100},
    };
    for (const auto& c : cases) {
        const CompositeSurface composite(BoundedSurface(Square(0, 0, 10)), c.holes);
        // The tolerance is tight enough to notice the speck, whose 0.000025 would show if it were
        // subtracted. For nested holes 100 - 36 = 64 shows that the inner one is not taken off
        // again.
        EXPECT_NEAR(Area(composite), c.area, 1e-9) << c.name;
        EXPECT_NEAR(Area(composite, false), c.outer, 1e-9) << c.name;
    }
}

TEST(SurfaceTest, OffsetGrowsAndShrinks)
{
    const BoundedSurface square(Square(0, 0, 10));
    const std::vector<SurfaceVar> grown = square.Offset(1000, fine, mode);
    ASSERT_EQ(grown.size(), 1u);
    // Growing by 1 adds a 10 x 1 strip along each side and a quarter disc at each corner, together
    // 40 + pi.
    EXPECT_NEAR(SurfaceArea(grown.front(), true), 100 + 40 + pi, 0.01);

    const std::vector<SurfaceVar> gone = square.Offset(-6000, fine, mode);
    // Shrinking by more than the half width of 5 still returns one entry, a composite with an
    // empty outline, so callers must look at the outline and not just at the vector's size.
    ASSERT_EQ(gone.size(), 1u);
    ASSERT_TRUE(boost::variant2::holds_alternative<CompositeSurface>(gone.front()));
    EXPECT_TRUE(Outline(gone.front()).Segments().empty());

    const std::vector<SurfaceVar> same = square.Offset(0, fine, mode);
    ASSERT_EQ(same.size(), 1u);
    EXPECT_NEAR(SurfaceArea(same.front(), true), 100, 1e-9);

    // Shrinking a dumbbell splits it; growing two separate pieces is refused.
    const BoundedSurface dumbbell(Through({{0, 0},
                                           {10, 0},
                                           {10, 4},
                                           {20, 4},
                                           {20, 0},
                                           {30, 0},
                                           {30, 10},
                                           {20, 10},
                                           {20, 6},
                                           {10, 6},
                                           {10, 10},
                                           {0, 10},
                                           {0, 0}}));
    // The neck is 2 high and loses 1.5 from above and from below, so it disappears, while the two
    // 10 x 10 ends survive as 7 x 7 squares.
    EXPECT_EQ(dumbbell.Offset(-1500, fine, mode).size(), 2u);

    // A filled track grows into a bounded surface, a ring keeps its hole.
    const std::vector<SurfaceVar> filled = TrackSurface(Square(0, 0, 10), 2000, false).Offset(500, fine, mode);
    ASSERT_EQ(filled.size(), 1u);
    // The kind of the result follows the shape: without a hole the track comes back as a bounded
    // surface, with one as a composite. Callers must check which alternative they hold.
    EXPECT_TRUE(boost::variant2::holds_alternative<BoundedSurface>(filled.front()));
    const std::vector<SurfaceVar> ring = TrackSurface(Square(0, 0, 10), 2000, true).Offset(500, fine, mode);
    ASSERT_EQ(ring.size(), 1u);
    // The ring's 8 x 8 opening loses 0.5 on each side and stays open at 7 x 7.
    EXPECT_EQ(boost::variant2::get<CompositeSurface>(ring.front()).Holes().size(), 1u);
}

TEST(SurfaceTest, PolygonFormsAndCovers)
{
    const BoundedSurface rounded(ArcCornerSquare(2));
    const SurfaceVar polygons = rounded.ToPolygonSurface(fine, mode);
    const Path& outline = Outline(polygons);
    // Lines and arcs are merged into a single polyline that ends on its start point.
    ASSERT_EQ(outline.SegmentCount(), 1u);
    EXPECT_EQ(Path::KindOf(outline.Segments().front()), Path::Kind::Polyline);
    EXPECT_EQ(outline.EndPoint(), outline.Start());

    // A coarse chord tolerance simplifies with whole millimetres.
    LinearizeOptions coarse = fine;
    coarse.tolerance = 3.0;
    const SurfaceVar coarsePolygons = rounded.ToPolygonSurface(coarse, mode);
    const Path& simplified = Outline(coarsePolygons);
    // With chords allowed to stray by 3, more than the corner radius of 2, the corners need fewer
    // points.
    EXPECT_LT(std::get<Path::SeqPolyline>(simplified.Segments().front()).points.size(),
              std::get<Path::SeqPolyline>(outline.Segments().front()).points.size());

    const TrackSurface ring(Square(0, 0, 10), 2000, true);
    const MonoSurfaceVar cover = ring.Cover(fine, mode);
    ASSERT_TRUE(boost::variant2::holds_alternative<BoundedSurface>(cover));
    // The cover is the outer hull alone: the ring's 8 x 8 opening is not taken off, though the
    // area is asked for with holes.
    EXPECT_NEAR(AsSurfaceBase(cover).Area(true, fine, mode), 144 - 4 + pi, 0.01);
    const Rect<double, 0u> box = AsSurfaceBase(cover).BoundingBox();
    EXPECT_NEAR(box.Left(), -1, 1e-9);
    EXPECT_NEAR(box.Top(), 11, 1e-9);

    const CompositeSurface holed(BoundedSurface(Square(0, 0, 10)), {BoundedSurface(Square(4, 4, 2))});
    // For a composite the cover is the outline of its outer surface, unchanged down to the points;
    // the hole leaves no trace in it.
    EXPECT_EQ(Outline(holed.Cover(fine, mode)), Square(0, 0, 10));
    EXPECT_EQ(holed.Outline(), Square(0, 0, 10));
    EXPECT_EQ(holed.BoundingBox().second, P(10, 10));
}

} // namespace
