/*
 * Checks the kinds of surface, bounded, track and composite, and what keeps or changes the kind:
 * conversion, adding holes, inflating and transforming. The later tests read surfaces back as
 * paths, boxes, lengths and areas. Most of them share two shapes, a straight line of length 10 and
 * HoledSquare, whose measures are worked out by hand. Track widths are whole thousandths of the
 * path's unit, so 1000 is a width of 1.
 */
#include "SurfaceTestSupport.h"

#include "Surfaces/SurfaceReading.h"
#include "Surfaces/SurfaceTransformation.h"
#include "Surfaces/SurfaceVar.h"
#include "Surfaces/TypedAccess.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Halvorn;
using namespace SurfaceTestSupport;

namespace {

const Path line = Through({{0, 0}, {10, 0}});

// The holes are of two kinds and do not touch: a square of side 2, and a track of length 3 and
// width 1 with round ends. Their areas and perimeters can therefore simply be added up.
CompositeSurface HoledSquare()
{
    return CompositeSurface(BoundedSurface(Square(0, 0, 10)),
                            {BoundedSurface(Square(1, 1, 2)), TrackSurface(Through({{5, 5}, {8, 5}}), 1000, false)});
}

TEST(SurfaceKindsTest, AsSurfaceAndCompositeKeepTheKind)
{
    const SurfaceVar track = AsSurface(TrackSurface(line, 700, true));
    const TrackSurface& held = boost::variant2::get<TrackSurface>(track);
    EXPECT_EQ(held.Width(), 700u);
    EXPECT_TRUE(held.KeepHoles());

    const CompositeSurface fromTrack(track);
    EXPECT_TRUE(fromTrack.Holes().empty());
    EXPECT_EQ(boost::variant2::get<TrackSurface>(fromTrack.Outer()).Width(), 700u);
    // A composite inside the variant is taken over with its holes, not wrapped as an outer. The
    // braces are needed: with round brackets the line would declare a function.
    const CompositeSurface copied{SurfaceVar(HoledSquare())};
    EXPECT_EQ(copied.Holes().size(), 2u);
}

TEST(SurfaceKindsTest, AddHoleTurnsASurfaceIntoAComposite)
{
    SurfaceVar surface = BoundedSurface(Square(0, 0, 10));
    // The first call replaces the bounded surface in the variant by a composite with that surface
    // as its outer, and the second only appends. A reference to the content is therefore taken
    // after both.
    AddHole(surface, BoundedSurface(Square(1, 1, 2)));
    AddHole(surface, TrackSurface(line, 100, false));
    const CompositeSurface& composite = Get<CompositeSurface>(surface);
    EXPECT_EQ(Outline(composite.Outer()), Square(0, 0, 10));
    ASSERT_EQ(composite.Holes().size(), 2u);
    EXPECT_EQ(Outline(composite.Holes()[0]), Square(1, 1, 2));
    EXPECT_TRUE(boost::variant2::holds_alternative<TrackSurface>(composite.Holes()[1]));
}

TEST(SurfaceKindsTest, TypedAccessNamesTheRequestedType)
{
    const SurfaceVar bounded = BoundedSurface(line);
    ExpectThrowsWith<TypeError>([&] { Get<CompositeSurface>(bounded); },
                                "Requested type 'Halvorn::CompositeSurface' is not the stored.");
    const AbsCurveVar arc = line.FirstCurve();
    // The points of a polyline leave out its start, so the line of two points counts one.
    EXPECT_EQ(Get<Polyline>(arc).Points().size(), 1u);
    const AbsCurveVar circle = Circle({0, 0}, {1, 0}, Direction::Positive);
    ExpectThrowsWith<TypeError>([&] { Get<Polyline>(circle); },
                                "Requested type 'Halvorn::Polyline' is not the stored.");
}

TEST(SurfaceKindsTest, InflateKeepsOnlyBoundedOuters)
{
    // The holes of a composite are lost and only its outer comes back. A surface that is not a
    // composite passes as its own outer.
    const std::vector<SurfaceVar> inflated =
        TrackSurface::Inflate({SurfaceVar(HoledSquare()), SurfaceVar(BoundedSurface(line))});
    ASSERT_EQ(inflated.size(), 2u);
    EXPECT_EQ(boost::variant2::get<BoundedSurface>(inflated[0]).Outline(), Square(0, 0, 10));
    ExpectThrowsWith<Failure>(
        [] { TrackSurface::Inflate({SurfaceVar(CompositeSurface(TrackSurface(line, 1000, false), {}))}); },
        "Tracksurface::Inflate: cover is not of expected type BoundedSurface.");
}

TEST(SurfaceKindsTest, TransformsKeepTheKeepHolesFlag)
{
    const Transformation move(P(1, 2));
    // Moving a track must carry its flag and width along. Both values are tried, as a flag that
    // fell back to a fixed value would still pass with one of them.
    for (bool keep : {false, true}) {
        const SurfaceVar moved = TransformSurface(move, TrackSurface(line, 500, keep));
        const TrackSurface& track = boost::variant2::get<TrackSurface>(moved);
        EXPECT_EQ(track.KeepHoles(), keep);
        EXPECT_EQ(track.Width(), 500u);
        EXPECT_EQ(track.Outline(), Through({{1, 2}, {11, 2}}));

        MonoSurfaceVar mono = TrackSurface(line, 500, keep);
        mono << P(1, 2);
        EXPECT_EQ(boost::variant2::get<TrackSurface>(mono).KeepHoles(), keep);

        SurfaceVar composite = CompositeSurface(TrackSurface(line, 500, keep), {TrackSurface(line, 100, keep)});
        composite << P(0, 1);
        const CompositeSurface& shifted = Get<CompositeSurface>(composite);
        EXPECT_EQ(boost::variant2::get<TrackSurface>(shifted.Outer()).KeepHoles(), keep);
        EXPECT_EQ(boost::variant2::get<TrackSurface>(shifted.Holes()[0]).KeepHoles(), keep);
        EXPECT_EQ(Outline(shifted.Holes()[0]), Through({{0, 1}, {10, 1}}));
    }
    const SurfaceVar holed = TransformSurface(move, HoledSquare());
    const CompositeSurface& composite = Get<CompositeSurface>(holed);
    EXPECT_EQ(Outline(composite.Outer()), Square(1, 2, 10));
    EXPECT_EQ(Outline(composite.Holes()[0]), Square(2, 3, 2));
}

TEST(SurfaceKindsTest, TransformedSurfacesBoundingBox)
{
    const Transformation move(P(5, 5));
    const Rect<double, 0u> none = TransformedSurfacesBoundingBox({}, move);
    // With no surfaces the box is zero at the origin and is not moved by (5, 5).
    EXPECT_EQ(none.first, P(0, 0));
    EXPECT_EQ(none.second, P(0, 0));
    const Rect<double, 0u> box =
        TransformedSurfacesBoundingBox({SurfaceVar(BoundedSurface(Square(0, 0, 1))),
                                        SurfaceVar(TrackSurface(Through({{10, 0}, {10, 3}}), 2000, false))},
                                       move);
    // The track of width 2 reaches 1 past its line on all sides, from (9, -1) to (11, 4). Together
    // with the square that is (0, -1) to (11, 4), and the move by (5, 5) gives (5, 4) to (16, 9).
    EXPECT_EQ(box.Left(), 5);
    EXPECT_EQ(box.Bottom(), 4);
    EXPECT_EQ(box.Right(), 16);
    EXPECT_EQ(box.Top(), 9);
}

TEST(SurfaceKindsTest, SurfacesReadBackAsPaths)
{
    // A track is read back as its line alone; the width is not in the result.
    EXPECT_EQ(SurfaceToPaths(SurfaceVar(TrackSurface(line, 1000, false))), std::vector<Path>{line});
    const std::vector<Path> paths = SurfaceToPaths(SurfaceVar(HoledSquare()));
    ASSERT_EQ(paths.size(), 3u);
    EXPECT_EQ(paths[0], Square(0, 0, 10));
    EXPECT_EQ(paths[2], Through({{5, 5}, {8, 5}}));
    EXPECT_EQ(SurfacesToPaths({SurfaceVar(HoledSquare()), SurfaceVar(BoundedSurface(line))}).size(), 4u);
    // An empty surface, with holes or not, gives no path.
    const SurfaceVar empty = CompositeSurface(BoundedSurface(), {BoundedSurface(Square(0, 0, 1))});
    EXPECT_EQ(SurfacesToPaths({SurfaceVar(BoundedSurface()), empty, SurfaceVar(BoundedSurface(line))}),
              std::vector<Path>{line});

    EXPECT_DOUBLE_EQ(LengthOfSurface(BoundedSurface(Square(0, 0, 10)), true), 40);
    // The expected 20 is twice the line's length of 10, without the round ends, which would add pi
    // at this width.
    EXPECT_DOUBLE_EQ(LengthOfSurface(TrackSurface(line, 1000, true), false), 20);
}

TEST(SurfaceKindsTest, PolygonMeasures)
{
    const BoundedSurface rounded(ArcCornerSquare(2));
    const Rect<double, 0u> box = PolygonBoundingBox(rounded, FineLinearizeOptions, EqualAngleMethod);
    EXPECT_NEAR(box.Left(), 0, 1e-9);
    EXPECT_NEAR(box.Right(), 10, 1e-9);
    // Each side of 10 loses 2 at both ends, so four times 6 is left, and the four quarter arcs
    // make one circle of radius 2. The tolerance leaves room for chords in place of arcs.
    EXPECT_NEAR(PolygonPerimeter(rounded, true, FineLinearizeOptions, EqualAngleMethod), 24 + 4 * pi, 0.01);
    EXPECT_NEAR(PolygonPerimeter(HoledSquare(), true, FineLinearizeOptions, EqualAngleMethod), 40 + 8 + 2 * 3 + pi,
                0.01);

    EXPECT_NEAR(SurfaceArea(SurfaceVar(rounded), true), 100 - 16 + 4 * pi, 0.05);
    // The track takes away 3 * 1 for its straight part and a circle of radius 0.5 for its two
    // ends, that is 0.25 pi. With the flag unset, the holes are not subtracted.
    EXPECT_NEAR(SurfaceArea(SurfaceVar(HoledSquare()), true), 100 - 4 - 3 - 0.25 * pi, 0.01);
    EXPECT_NEAR(SurfaceArea(SurfaceVar(HoledSquare()), false), 100, 1e-9);
    EXPECT_EQ(SurfaceArea(SurfaceVar(BoundedSurface()), true), 0.0);
}

TEST(SurfaceKindsTest, IsCounterClockwise)
{
    EXPECT_TRUE(IsCounterClockwise(BoundedSurface(Square(0, 0, 1))));
    EXPECT_FALSE(IsCounterClockwise(BoundedSurface(Square(0, 0, 1).Reversed())));
    // A track's cover is a polygon form, counter-clockwise whatever the path.
    EXPECT_TRUE(IsCounterClockwise(TrackSurface(Square(0, 0, 5).Reversed(), 1000, true)));
    // An outline of area 0 counts as counter-clockwise.
    EXPECT_TRUE(IsCounterClockwise(BoundedSurface(line)));
}

} // namespace
