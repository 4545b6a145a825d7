#include "SurfaceTestSupport.h"
#include "Surfaces/SurfaceReading.h"
#include "Surfaces/UniteTaggedPaths.h"

#include <gtest/gtest.h>

#include <string>

using namespace Halvorn;
using namespace SurfaceTestSupport;

namespace {

TaggedOutline Tagged(const Path& path, std::uint32_t tag)
{
    return TaggedOutline{path, path.BoundingBox(), tag};
}

TEST(UniteTaggedPathsTest, CounterClockwiseAddsClockwiseRemoves)
{
    // A 10 mm square (tag 1) with other outlines: crossing squares are
    // united, a clockwise one crossing the edge cuts a notch, one lying
    // inside without touching stays out of the region, a clockwise strip
    // across the square splits it in two regions; tags up to 2^32 - 1 stay
    // as they are.
    const Path outer = Square(0, 0, 10);
    const struct {
        const char* name;
        std::vector<TaggedOutline> outlines;
        std::vector<double> areas;
        std::set<std::uint32_t> tags;
    } cases[] = {
        {"two crossing squares", {Tagged(outer, 1), Tagged(Square(5, 5, 10), 4294967295u)}, {175}, {1, 4294967295u}},
        {"a notch", {Tagged(outer, 1), Tagged(Square(8, 2, 4).Reversed(), 2)}, {92}, {1, 2}},
        {"a notch and a hole inside",
         {Tagged(outer, 1), Tagged(Square(8, 2, 4).Reversed(), 2), Tagged(Square(2, 2, 2).Reversed(), 3)},
         {92},
         {1, 2}},
        {"a strip across",
         {Tagged(outer, 1), Tagged(Through({{4, -1}, {4, 11}, {6, 11}, {6, -1}, {4, -1}}), 2)},
         {40, 40},
         {1, 2}},
        {"apart", {Tagged(outer, 1), Tagged(Square(20, 0, 5), 2)}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<TaggedRegion> regions = UniteTaggedPaths(c.outlines);
        ASSERT_EQ(regions.size(), c.areas.size());
        for (std::size_t i = 0; i < regions.size(); ++i) {
            EXPECT_NEAR(SurfaceArea(regions[i].surface, true), c.areas[i], 1e-6);
            EXPECT_EQ(regions[i].tags, c.tags);
        }
    }
}

} // namespace
