/*
 * Samples whole paths into points with path parameters, and checks the sample lists, their boxes
 * and the hand-over of a path into SampledPath.
 */
#include "Paths/LinearizeWhole.h"
#include "Paths/SampledPath.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace Halvorn;

namespace {

using P = Point<double, 0u>;

TEST(SampledPathTest, WholeLinearisationCarriesPathParameters)
{
    Path path(P(0, 0));
    path.LineTo({10, 0});
    // Each segment spans 1 in the parameter: the line ends at 1, this half circle at 2.
    path.AppendArc(Path::SeqArc({10, 10}, std::numbers::pi));
    const CurveSamples samples = LinearizeWhole(path, {EqualAngleMethod, FineLinearizeOptions});
    ASSERT_GT(samples.size(), 3u);
    EXPECT_EQ(samples.front().point, P(0, 0));
    EXPECT_EQ(samples.front().parameter, 0.0);
    EXPECT_EQ(samples[1].point, P(10, 0));
    EXPECT_EQ(samples[1].parameter, 1.0);
    EXPECT_EQ(samples.back().parameter, 2.0);
    EXPECT_NEAR(samples.back().point.DistanceTo(P(10, 10)), 0, 1e-12);
}

TEST(SampledPathTest, BoxesOfSampleLists)
{
    struct Case {
        CurveSamples samples;
        P lower, upper;
    };
    // One point gives a box of no size, and an empty list gives a zero box at the origin.
    const Case cases[] = {
        {{{P(2, 3), 0}}, {2, 3}, {2, 3}},
        {{{P(5, 1), 0}, {P(-2, 1), 1}, {P(3, 1), 2}}, {-2, 1}, {5, 1}},
        {{{P(5, 1), 0}, {P(-2, 4), 1}, {P(3, -6), 2}}, {-2, -6}, {5, 4}},
        {{}, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        const Rect<double, 0u> box = SampleListBoundingBox(c.samples.begin(), c.samples.end());
        EXPECT_EQ(box.first, c.lower);
        EXPECT_EQ(box.second, c.upper);
    }
}

TEST(SampledPathTest, TakesThePathOver)
{
    Path source(Rect<double, 0u>({1, 2}, {4, 6}));
    // Taken before the move, which empties the source's segments but leaves its start.
    const Path copy = source;
    const SampledPath sampled(std::move(source), FineLinearizeOptions);
    EXPECT_EQ(sampled.path, copy);
    EXPECT_TRUE(source.Segments().empty());
    EXPECT_EQ(source.Start(), P(1, 2));
    // The start and the ends of the four sides, the last of which closes the outline.
    EXPECT_EQ(sampled.samples.size(), 5u);
    EXPECT_EQ(sampled.box.first, P(1, 2));
    EXPECT_EQ(sampled.box.second, P(4, 6));
}

} // namespace
