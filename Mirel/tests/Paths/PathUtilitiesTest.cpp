/*
 * Checks two small helpers: one shifts a Clipper polygon in place, the other tells whether a path
 * is free of neighbouring straight runs.
 */
#include "PathTestSupport.h"

#include "Paths/MergedPolylines.h"
#include "Regions/ClipperPathTranslation.h"

#include <polyclipping/clipper.hpp>

#include <gtest/gtest.h>

using namespace Halvorn;
using namespace PathTestSupport;

namespace {

TEST(ClipperPathTranslationTest, MovesEveryPointIn64Bits)
{
    // Lies beyond the 32-bit range, so a sum passing through int would come out wrong; the second
    // x has to reach 10,000,000,000.
    const ClipperLib::cInt big = 5'000'000'000LL;
    ClipperLib::Path polygon = {{0, 0}, {big, -3}, {-7, big}};
    TranslateClipperPath(polygon, ClipperLib::IntPoint(big, -big));
    const ClipperLib::Path expected = {{big, -big}, {2 * big, -3 - big}, {big - 7, 0}};
    EXPECT_EQ(polygon, expected);

    ClipperLib::Path empty;
    TranslateClipperPath(empty, ClipperLib::IntPoint(1, 1));
    EXPECT_TRUE(empty.empty());
}

TEST(MergedPolylinesTest, NoTwoStraightRunsInARow)
{
    const Path::Segment run = Path::SeqPolyline({{1, 0}});
    const Path::Segment arc = Path::SeqArc({1, 1}, pi / 2);
    struct Case {
        std::vector<Path::Segment> segments;
        bool merged;
    };
    // A run may come back after an arc; only two in direct succession make the answer false, even
    // at the very end.
    const Case cases[] = {
        {{}, true},         {{run}, true},       {{run, arc, run}, true},
        {{arc, arc}, true}, {{run, run}, false}, {{arc, run, arc, run, run}, false},
    };
    for (const Case& c : cases) {
        Path path(P(0, 0));
        for (const Path::Segment& segment : c.segments)
            path.AppendAsIs(segment);
        EXPECT_EQ(PolylinesAreMerged(path), c.merged) << path;
    }
    // Building by LineTo keeps straight runs merged.
    Path built(P(0, 0));
    built.LineTo({1, 0});
    built.LineTo({1, 1});
    // AppendSegment has to join the run to the straight one before it, too.
    built.AppendSegment(run);
    EXPECT_TRUE(PolylinesAreMerged(built));
}

} // namespace
