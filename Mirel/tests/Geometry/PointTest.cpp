/*
 * Checks point arithmetic for double and integer coordinates, and the intersection, overlap and
 * extension of rectangles. Integer points store 32 bits, so rounding, wrapping and range errors
 * are pinned down with exact values. Rectangles may have their corners in either order:
 * Intersection returns ordered corners, while Extend leaves each value in the corner that holds
 * it.
 */
#include "Geometry/Point.h"
#include "Geometry/Rect.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <limits>

using namespace Halvorn;

namespace {

using P = Point<double, 0u>;
using P3 = Point<long, 3u>;
using B3 = PointBase<long, 3u>;
using P0 = Point<long, 0u>;

TEST(PointTest, LongInstantiationsStoreThirtyTwoBits)
{
    static_assert(sizeof(Point<long, 3u>::Coord) == 4);
    static_assert(sizeof(Point<long, 0u>::Coord) == 4);
    static_assert(std::is_same_v<Point<double, 0u>::Coord, double>);
}

TEST(PointTest, ThousandthDistance)
{
    // The distance comes back in the same units as the stored coordinates: 3000 and 4000 give
    // 5000, with no division by a thousand.
    EXPECT_DOUBLE_EQ(P3(0, 0).DistanceTo(P3(3000, 4000)), 5000.0);
    EXPECT_DOUBLE_EQ(B3(0, 0).DistanceTo(B3(3000, 4000)), 5000.0);
    EXPECT_DOUBLE_EQ(P0(1, 1).DistanceTo(P0(4, 5)), 5.0);
    EXPECT_DOUBLE_EQ(P(1, 1).DistanceTo(P(4, 5)), 5.0);
}

TEST(PointTest, ThousandthScalingRoundsButBaseObjectTruncates)
{
    P3 p(5, -5);
    PointBase<long, 3u>& viaBase = p;
    // 5 * 0.5 = 2.5 becomes 3 and -2.5 becomes -3. Were the operator not virtual, the call through
    // the base reference would truncate to 2 and -2.
    viaBase *= 0.5; // virtual dispatch picks the rounding of the derived class
    EXPECT_EQ(p.x, 3);
    EXPECT_EQ(p.y, -3);

    B3 b(5, -5);
    b *= 0.5;
    EXPECT_EQ(b.x, 2);
    EXPECT_EQ(b.y, -2);

    // 2.7 still becomes 2, which tells truncation apart from rounding to nearest; a half alone
    // could not separate it from rounding halves towards zero.
    B3 c(10, -10);
    c *= 0.27;
    EXPECT_EQ(c.x, 2);
    EXPECT_EQ(c.y, -2);
}

TEST(PointTest, PixelScalingRoundsHalvesAwayFromZero)
{
    // 2.5 to 3 rules out rounding halves to even, and -2.5 to -3 rules out adding a half and
    // taking the floor, which would give -2.
    const struct {
        P0 point;
        double factor;
        P0 expected;
    } cases[] = {{{5, -5}, 0.5, {3, -3}}, {{3, -3}, 0.5, {2, -2}}, {{7, -7}, 0.3, {2, -2}}, {{4, -4}, 1.5, {6, -6}}};
    for (const auto& c : cases) {
        P0 p = c.point;
        PointBase<long, 0u>& viaBase = p;
        viaBase *= c.factor;
        EXPECT_EQ(p, c.expected) << c.point.x << " x " << c.factor;
    }
}

TEST(PointTest, IntegerArithmeticWrapsAtThirtyTwoBits)
{
    // One step past either end has to land on the opposite end. Signed overflow is undefined in
    // C++, so a plain 32-bit signed addition cannot be relied on for this result.
    P3 p(std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min());
    p += P3(1, 0);
    p -= P3(0, 1);
    EXPECT_EQ(p.x, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(p.y, std::numeric_limits<std::int32_t>::max());
}

TEST(PointTest, ScalingOutOfRangeSetsRangeError)
{
    // Library calls do not reset errno on success, so it is cleared first to keep an older error
    // from satisfying the check.
    errno = 0;
    P3 p(2000000000, 1);
    p *= 2.0;
    EXPECT_EQ(errno, ERANGE);
    // 2000000000 * 2 exceeds 2147483647, so x stops at the largest value. The coordinates are
    // handled separately, and y is still scaled.
    EXPECT_EQ(p.x, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(p.y, 2);
}

TEST(PointTest, DoubleArithmetic)
{
    const P a(1, 2), b(3, 5);
    EXPECT_EQ(a + b, P(4, 7));
    EXPECT_EQ(b - a, P(2, 3));
    EXPECT_EQ(a * 2.0, P(2, 4));
    EXPECT_DOUBLE_EQ(Dot(a, b), 13.0);
    // The cross product is 1 * 5 - 2 * 3 = -1; swapping the arguments would flip the sign.
    EXPECT_DOUBLE_EQ(Cross(a, b), -1.0);
}

struct RectCase {
    Box a, b, expected;
};

class RectIntersectionTest : public ::testing::TestWithParam<RectCase> {};

TEST_P(RectIntersectionTest, Intersects)
{
    const RectCase& c = GetParam();
    const Box r = Box::Intersection(c.a, c.b);
    EXPECT_EQ(r.first, c.expected.first);
    EXPECT_EQ(r.second, c.expected.second);
}

INSTANTIATE_TEST_SUITE_P(Cases, RectIntersectionTest,
                         ::testing::Values(
                             // overlapping
                             RectCase{{{0, 0}, {10, 10}}, {{5, 5}, {15, 15}}, {{5, 5}, {10, 10}}},
                             // corners in reverse order give the same, ordered result
                             RectCase{{{10, 10}, {0, 0}}, {{15, 15}, {5, 5}}, {{5, 5}, {10, 10}}},
                             // sharing an edge or a corner only: empty
                             RectCase{{{0, 0}, {10, 10}}, {{10, 0}, {20, 10}}, {}},
                             RectCase{{{0, 0}, {10, 10}}, {{10, 10}, {20, 20}}, {}},
                             // disjoint
                             RectCase{{{0, 0}, {1, 1}}, {{5, 5}, {6, 6}}, {}},
                             // zero width strictly inside: zero-width result
                             RectCase{{{0, 0}, {10, 10}}, {{4, -5}, {4, 5}}, {{4, 0}, {4, 5}}}));

// Pixel rectangles intersect in their own integer coordinates.
TEST(RectTest, PixelIntersection)
{
    using R = Rect<long, 0u>;
    // The last case spans nearly the whole 32-bit range. Its width of 4294967294 does not fit a
    // signed 32-bit integer, so the intersection must not depend on a width held in one.
    const struct {
        R a, b, expected;
    } cases[] = {
        {{{0, 0}, {10, 10}}, {{5, 5}, {20, 20}}, {{5, 5}, {10, 10}}},
        {{{10, 10}, {0, 0}}, {{20, 20}, {5, 5}}, {{5, 5}, {10, 10}}},
        {{{0, 0}, {10, 10}}, {{10, 0}, {20, 10}}, {}},
        {{{-2147483647, -2147483647}, {2147483647, 2147483647}}, {{-3, 7}, {4, -1}}, {{-3, -1}, {4, 7}}},
    };
    for (const auto& c : cases) {
        const R r = c.a.Intersection(c.b);
        EXPECT_EQ(r.first, c.expected.first) << c.b.first.x;
        EXPECT_EQ(r.second, c.expected.second) << c.b.first.x;
    }
}

// Overlaps takes closed ranges: touching rectangles overlap, while their
// intersection is the zero rectangle.
TEST(RectTest, OverlapsIncludesTouching)
{
    const struct {
        Box a, b;
        bool overlaps;
    } cases[] = {
        {{{0, 0}, {1, 1}}, {{1, 1}, {2, 2}}, true},       {{{0, 0}, {1, 1}}, {{1.001, 0}, {2, 1}}, false},
        {{{1, 1}, {0, 0}}, {{0.5, 2}, {0.7, 0.2}}, true}, {{{0, 0}, {1, 1}}, {{0, 1.5}, {1, 2}}, false},
        {{{3, 3}, {3, 3}}, {{0, 0}, {5, 5}}, true},
    };
    // Overlap is symmetric, so the pair is checked both ways; this also puts the reversed and the
    // zero-size rectangle on either side of the call.
    for (const auto& c : cases) {
        EXPECT_EQ(c.a.Overlaps(c.b), c.overlaps) << c.b.first.x << " " << c.b.first.y;
        EXPECT_EQ(c.b.Overlaps(c.a), c.overlaps) << c.b.first.x << " " << c.b.first.y;
    }
    EXPECT_TRUE(Box::Intersection({{0, 0}, {1, 1}}, {{1, 1}, {2, 2}}).IsEmpty());
}

struct ExtendCase {
    Box box;
    P point;
    Box expected;
};

class RectExtendTest : public ::testing::TestWithParam<ExtendCase> {};

TEST_P(RectExtendTest, MovesTheCornerOnTheSideThePointLiesBeyond)
{
    const ExtendCase& c = GetParam();
    Box r = c.box;
    r.Extend(c.point);
    EXPECT_EQ(r.first, c.expected.first);
    EXPECT_EQ(r.second, c.expected.second);
}

// In the third case the smaller x, 0, sits in the second corner and the smaller y, 0, in the
// first. The point (-1, -2) therefore changes one coordinate of each corner, and the corners stay
// unordered.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectExtendTest,
    ::testing::Values(ExtendCase{{{0, 0}, {10, 10}}, {5, 5}, {{0, 0}, {10, 10}}}, // inside: unchanged
                      ExtendCase{{{0, 0}, {10, 10}}, {-1, 12}, {{-1, 0}, {10, 12}}},
                      // Unordered corners: the corner that holds the smaller (larger) value moves.
                      ExtendCase{{{10, 0}, {0, 10}}, {-1, -2}, {{10, -2}, {-1, 10}}},
                      ExtendCase{{{10, 0}, {0, 10}}, {11, 12}, {{11, 0}, {0, 12}}},
                      // Equal coordinates: the first corner takes a smaller value, the second a larger.
                      ExtendCase{{{3, 3}, {3, 3}}, {1, 5}, {{1, 3}, {3, 5}}}));

} // namespace
