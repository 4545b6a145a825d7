/*
 * Grows and shrinks small squares through OffsetSurfaces, InflateSurface and InflateComposite and
 * compares outline, holes and area with values worked out by hand. Distances are in the units of
 * the outline's coordinates, positive to grow and negative to shrink. The functions return a
 * vector of surfaces, whose entries are read through Composite. PiecesOf recovers the arc radii of
 * an outline, which shows whether rounded corners are still true arcs after an offset.
 */
#include "SurfaceTestSupport.h"
#include "Surfaces/SurfaceOffsetting.h"
#include "Surfaces/SurfaceReading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Halvorn;
using namespace SurfaceTestSupport;

namespace {

constexpr LinearizeOptions options = FineLinearizeOptions;
constexpr LinearizeMethod mode = EqualAngleMethod;

// The radii of the arcs of the path and the number of its straight points.
struct Pieces {
    std::vector<double> radii;
    std::size_t straight = 0;
};

// The start of a segment is taken from the end of the one before, so the loop carries it along
// from the start of the path.
Pieces PiecesOf(const Path& path)
{
    Pieces pieces;
    P start = path.Start();
    for (const Path::Segment& segment : path.Segments()) {
        const P end = Path::EndPointOf(segment);
        if (Path::KindOf(segment) == Path::Kind::Arc) {
            const double sweep = std::get<Path::SeqArc>(segment).sweep;
            // A chord that spans the angle s on radius r is 2 * r * sin(s / 2) long, solved here
            // for r. A quarter arc with a chord of 4.243 gives 4.243 / 1.414 = 3. The absolute
            // value keeps the radius of a clockwise arc positive. The sweep must stay short of a
            // full turn, where chord and sine both reach zero.
            pieces.radii.push_back(Length(end - start) / (2 * std::sin(std::abs(sweep) / 2)));
        } else if (Path::KindOf(segment) == Path::Kind::Polyline) {
            pieces.straight += std::get<Path::SeqPolyline>(segment).points.size();
        }
        // Needed after straight pieces too, or the next arc's chord would be measured from the
        // wrong point.
        start = end;
    }
    return pieces;
}

const CompositeSurface& Composite(const SurfaceVar& surface)
{
    // Throws bad_variant_access if another kind is held, so a call also checks that the result is
    // a composite. The reference points into the argument, which must outlive it.
    return boost::variant2::get<CompositeSurface>(surface);
}

// Expected outcome for the square with corner radius 2: grown by 1 it has radius 2 + 1 = 3 and a
// box from -1 to 11, shrunk by 1 it has radius 1 and a box from 1 to 9.
struct ArcCornerCase {
    double distance;
    double radius;
    double low, high; // the outline's box
};

class ArcCornerOffsetTest : public ::testing::TestWithParam<ArcCornerCase> {};

TEST_P(ArcCornerOffsetTest, ArcsStayArcs)
{
    const ArcCornerCase& c = GetParam();
    const std::vector<SurfaceVar> result =
        OffsetSurfaces(BoundedSurface(ArcCornerSquare(2)), c.distance, options, mode, false);
    ASSERT_EQ(result.size(), 1u);
    const CompositeSurface& grown = Composite(result[0]);
    EXPECT_TRUE(grown.Holes().empty());
    const Path& outline = grown.Outline();
    const Pieces pieces = PiecesOf(outline);
    // Corners broken into chords would leave no arcs, so this count fails before a radius is
    // compared.
    ASSERT_EQ(pieces.radii.size(), 4u);
    for (const double r : pieces.radii)
        EXPECT_NEAR(r, c.radius, 1e-3);
    const Rect<double, 0u> box = outline.BoundingBox();
    EXPECT_NEAR(box.first.x, c.low, 1e-3);
    EXPECT_NEAR(box.second.y, c.high, 1e-3);
    const double side = c.high - c.low;
    // Four rounded corners take (4 - pi) * r * r off the full square; grown by 1 that is 144 -
    // 7.73 = 136.27.
    EXPECT_NEAR(SurfaceArea(result[0], true), side * side - (4 - pi) * c.radius * c.radius, 0.2);
}

INSTANTIATE_TEST_SUITE_P(Distances, ArcCornerOffsetTest,
                         ::testing::Values(ArcCornerCase{1, 3, -1, 11}, ArcCornerCase{-1, 1, 1, 9}));

TEST(SurfaceOffsettingTest, NoDistanceGivesACopy)
{
    // Even a self-crossing outline comes back as it is.
    const Path bowTie = Through({{0, 0}, {10, 10}, {10, 0}, {0, 10}, {0, 0}});
    const std::vector<SurfaceVar> result =
        InflateSurface(SurfaceVar(BoundedSurface(bowTie)), 1e-12, options, mode, false);
    ASSERT_EQ(result.size(), 1u);
    // A clipped outline would have lost its crossing at (5, 5), so equality shows that the path
    // passed through untouched.
    EXPECT_EQ(Composite(result[0]).Outline(), bowTie);
}

TEST(SurfaceOffsettingTest, ShrinkingAway)
{
    const BoundedSurface square(Square(0, 0, 10));
    EXPECT_TRUE(OffsetSurfaces(square, -10, options, mode, false).empty()); // reaches the width
    // Inside the width, but nothing is left: one composite, empty outline.
    const std::vector<SurfaceVar> gone = OffsetSurfaces(square, -6, options, mode, false);
    // The square vanishes at 5 per side, so 6 leaves nothing yet stays short of the width of 10. A
    // vector that is not empty is therefore no proof that a region survived.
    ASSERT_EQ(gone.size(), 1u);
    EXPECT_EQ(Composite(gone[0]).Outline().SegmentCount(), 0u);

    // An empty outline cannot be offset: grown it leaves an empty region,
    // shrunk nothing at all.
    const BoundedSurface empty;
    const std::vector<SurfaceVar> grown = OffsetSurfaces(empty, 1, options, mode, false);
    ASSERT_EQ(grown.size(), 1u);
    EXPECT_EQ(Composite(grown[0]).Outline().SegmentCount(), 0u);
    EXPECT_TRUE(OffsetSurfaces(empty, -1, options, mode, false).empty());
}

struct HoleCase {
    double distance;
    std::size_t holes;
    double area;
};

class HoleOffsetTest : public ::testing::TestWithParam<HoleCase> {};

TEST_P(HoleOffsetTest, HolesShrinkAsTheRegionGrows)
{
    const HoleCase& c = GetParam();
    const CompositeSurface region(BoundedSurface(Square(0, 0, 10)), {BoundedSurface(Square(4, 4, 2))});
    const std::vector<SurfaceVar> result = InflateComposite(region, c.distance, options, mode, false);
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(Composite(result[0]).Holes().size(), c.holes);
    // Shrinking by 0.5 keeps the outline's corners sharp at 9 x 9, while the hole grows to 3 x 3
    // with corners of radius 0.5: 81 - 8.79 = 72.21.
    EXPECT_NEAR(SurfaceArea(result[0], true), c.area, 0.1);
}

// Grown by 0.5 the outline's corners round with radius 0.5 and the 2 mm
// hole becomes a 1 mm square; grown by 1.5 the hole closes up.
INSTANTIATE_TEST_SUITE_P(Distances, HoleOffsetTest,
                         ::testing::Values(HoleCase{0.5, 1, 11 * 11 - (4 - pi) * 0.25 - 1},
                                           HoleCase{1.5, 0, 13 * 13 - (4 - pi) * 2.25},
                                           HoleCase{-0.5, 1, 9 * 9 - (3 * 3 - 0.25 * (4 - pi))}));

TEST(SurfaceOffsettingTest, NormalisedRegionMergesOverlappingHoles)
{
    const CompositeSurface region(BoundedSurface(Square(0, 0, 10)),
                                  {BoundedSurface(Square(2, 2, 3)), BoundedSurface(Square(4, 4, 3))});
    const std::vector<SurfaceVar> same = InflateComposite(region, 0, options, mode, true);
    ASSERT_EQ(same.size(), 1u);
    EXPECT_EQ(Composite(same[0]).Holes().size(), 1u);
    // The holes share the 1 x 1 square from (4, 4) to (5, 5), which counts once, so 83 remains.
    EXPECT_NEAR(SurfaceArea(same[0], true), 100 - (9 + 9 - 1), 1e-6);
    // A distance above 0, however small, is an offset.
    const std::vector<SurfaceVar> offset = InflateComposite(region, 1e-12, options, mode, true);
    ASSERT_EQ(offset.size(), 1u);
    EXPECT_EQ(Composite(offset[0]).Holes().size(), 1u);
    EXPECT_EQ(NormalizeComposite(region, options, mode).roots.size(), 1u);
}

TEST(SurfaceOffsettingTest, EveryKindGivesTheSameResult)
{
    const BoundedSurface square(Square(0, 0, 10));
    const std::vector<SurfaceVar> bounded = OffsetSurfaces(square, 1, options, mode, false);
    const std::vector<SurfaceVar> mono = OffsetSurfaces(MonoSurfaceVar(square), 1, options, mode, false);
    const std::vector<SurfaceVar> any = InflateSurface(SurfaceVar(square), 1, options, mode, false);
    ASSERT_EQ(bounded.size(), 1u);
    // Outlines are compared exactly, not within a tolerance: wrapping the square in another
    // variant type must not move a single point.
    EXPECT_EQ(Composite(mono[0]).Outline(), Composite(bounded[0]).Outline());
    EXPECT_EQ(Composite(any[0]).Outline(), Composite(bounded[0]).Outline());
}

} // namespace
