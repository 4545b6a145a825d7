/*
 * Checks how tie paths whose areas overlap are merged into single surfaces that carry the source
 * numbers of their members. Contour builds each input from a path and a source number. The merge
 * returns one surface for each group that meets, passes over contours that meet nothing, and
 * leaves its input without ties. The last test covers the grouping of number sets by itself,
 * without geometry.
 */
#include "SurfaceTestSupport.h"
#include "Surfaces/MergeOverlappingContours.h"
#include "Surfaces/SurfaceReading.h"

#include <gtest/gtest.h>

using namespace Halvorn;
using namespace SurfaceTestSupport;

namespace {

constexpr LinearizeRequest fine{EqualAngleMethod, FineLinearizeOptions};

TiePath Contour(const Path& path, std::int32_t source)
{
    TiePath tie(path, fine);
    tie.source = source;
    return tie;
}

TEST(MergeOverlappingContoursTest, NothingMeets)
{
    std::vector<TiePath> none;
    EXPECT_TRUE(MergeOverlappingContours(none).empty());
    std::vector<TiePath> apart{Contour(Square(0, 0, 1), 1), Contour(Square(5, 5, 1), 2)};
    EXPECT_TRUE(MergeOverlappingContours(apart).empty());
    // Contours that meet nothing are emptied like the others, so a caller who still needs them
    // must copy them first.
    for (const TiePath& tie : apart) {
        EXPECT_TRUE(tie.ties.empty());
        EXPECT_EQ(tie.path.SegmentCount(), 0u);
    }
}

TEST(MergeOverlappingContoursTest, TwoOverlappingSquares)
{
    std::vector<TiePath> contours{Contour(Square(0, 0, 10), 3), Contour(Square(5, 5, 10), 7),
                                  Contour(Square(50, 50, 1), 9)};
    const std::vector<MergedSurface> merged = MergeOverlappingContours(contours);
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(merged[0].sources, (std::set<std::int32_t>{3, 7}));
    ASSERT_TRUE(boost::variant2::holds_alternative<BoundedSurface>(merged[0].surface));
    // Two areas of 100 share a corner of 5 by 5: 100 + 100 - 25 = 175. Contour 9 touches neither
    // and so is missing from the result.
    EXPECT_NEAR(SurfaceArea(merged[0].surface, true), 175, 1e-6);
    for (const TiePath& tie : contours)
        EXPECT_TRUE(tie.ties.empty());
}

TEST(MergeOverlappingContoursTest, ChainsAndRings)
{
    // 1 meets 2 and 2 meets 3; 1 and 3 do not touch.
    std::vector<TiePath> chain{Contour(Square(0, 0, 10), 1), Contour(Square(8, 0, 10), 2),
                               Contour(Square(16, 0, 10), 3)};
    const std::vector<MergedSurface> one = MergeOverlappingContours(chain);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].sources, (std::set<std::int32_t>{1, 2, 3}));

    // Four bars round a free square: a composite with one hole.
    std::vector<TiePath> ring{Contour(Through({{0, 0}, {12, 0}, {12, 3}, {0, 3}, {0, 0}}), 1),
                              Contour(Through({{9, 0}, {12, 0}, {12, 12}, {9, 12}, {9, 0}}), 2),
                              Contour(Through({{0, 9}, {12, 9}, {12, 12}, {0, 12}, {0, 9}}), 3),
                              Contour(Through({{0, 0}, {3, 0}, {3, 12}, {0, 12}, {0, 0}}), 4)};
    // Each bar is 3 wide and overlaps its neighbours in the corners, which leaves a free square of
    // 6 by 6 in the middle.
    const std::vector<MergedSurface> framed = MergeOverlappingContours(ring);
    ASSERT_EQ(framed.size(), 1u);
    ASSERT_TRUE(boost::variant2::holds_alternative<CompositeSurface>(framed[0].surface));
    EXPECT_EQ(boost::variant2::get<CompositeSurface>(framed[0].surface).Holes().size(), 1u);
    EXPECT_NEAR(SurfaceArea(framed[0].surface, true), 144 - 36, 1e-6);
}

TEST(MergeOverlappingContoursTest, ClustersJoinThroughLaterRecords)
{
    // The third record shares 2 with the first and 3 with the second, so it fuses them into one
    // cluster. The empty record shares nothing and stays a cluster of its own.
    const std::vector<std::set<std::int32_t>> clusters = ContourClusters({{1, 2}, {3, 4}, {2, 3}, {8}, {}});
    ASSERT_EQ(clusters.size(), 3u);
    EXPECT_EQ(clusters[0], (std::set<std::int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(clusters[1], (std::set<std::int32_t>{8}));
    EXPECT_TRUE(clusters[2].empty());
}

} // namespace
