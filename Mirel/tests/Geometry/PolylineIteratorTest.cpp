/*
 * Checks that the point iterators present the start point and the further points of a polyline as
 * one sequence, in both directions. The compile-time checks fix the iterator category and the
 * allowed conversion, and the tests cover a polyline with no further points, comparison between
 * polylines and writing through the mutable iterator.
 */
#include "Geometry/Polyline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

using namespace Halvorn;

namespace {

using P = Point<double, 0u>;

static_assert(std::bidirectional_iterator<Polyline::PointIterator>);
static_assert(std::bidirectional_iterator<Polyline::ConstPointIterator>);
static_assert(std::is_convertible_v<Polyline::PointIterator, Polyline::ConstPointIterator>);
// The reverse conversion has to stay impossible, or a read-only iterator could be turned into one
// that writes to a const polyline.
static_assert(!std::is_convertible_v<Polyline::ConstPointIterator, Polyline::PointIterator>);

TEST(PolylinePointIteratorTest, WalksStartPointThenFurtherPointsBothWays)
{
    const Polyline p(P(0, 0), {P(1, 0), P(2, 3)});
    const std::vector<P> forward(p.begin(), p.end());
    EXPECT_EQ(forward, (std::vector<P>{P(0, 0), P(1, 0), P(2, 3)}));

    std::vector<P> backward;
    // end() refers to no point, so the iterator steps back before it is read, and the loop stops
    // once the start has been taken.
    for (auto it = p.end(); it != p.begin();)
        backward.push_back(*--it);
    EXPECT_EQ(backward, (std::vector<P>{P(2, 3), P(1, 0), P(0, 0)}));

    auto it = p.begin();
    EXPECT_EQ(*it++, P(0, 0));
    EXPECT_EQ(it->y, 0.0);
    // The postfix step yields the old position: the value read is (1, 0), and only afterwards does
    // the iterator stand on the start.
    EXPECT_EQ(*it--, P(1, 0));
    EXPECT_EQ(it, p.begin());
    EXPECT_EQ(*--it, P(0, 0)); // on the start point it stays
}

TEST(PolylinePointIteratorTest, PolylineWithoutFurtherPointsHoldsOnePosition)
{
    const Polyline lone(P(4, 5), {});
    EXPECT_EQ(std::distance(lone.begin(), lone.end()), 1);
    EXPECT_NE(lone.begin(), lone.end());
    EXPECT_EQ(std::next(lone.begin()), lone.end());
    EXPECT_EQ(std::prev(lone.end()), lone.begin());
    EXPECT_EQ(*lone.begin(), P(4, 5));
}

TEST(PolylinePointIteratorTest, ComparesPositionsOfOnePolylineOnly)
{
    const Polyline a(P(0, 0), {P(1, 0)});
    const Polyline b = a;
    // Both polylines hold equal points, so the inequality shows that position and owner are
    // compared, not the point values.
    EXPECT_NE(a.begin(), b.begin());
    EXPECT_NE(a.end(), b.end());
    EXPECT_EQ(a.begin(), a.begin());
    EXPECT_NE(a.begin(), std::next(a.begin()));
    EXPECT_NE(std::next(a.begin()), a.begin());
    EXPECT_EQ(std::next(a.begin(), 2), a.end());
    EXPECT_EQ(Polyline::ConstPointIterator(), Polyline::ConstPointIterator());
}

TEST(PolylinePointIteratorTest, MutableIteratorWritesStartAndFurtherPoints)
{
    Polyline p(P(0, 0), {P(1, 0), P(2, 0)});
    for (P& q : p)
        q.y += 1;
    EXPECT_EQ(p, Polyline(P(0, 1), {P(1, 1), P(2, 1)}));

    const Polyline::ConstPointIterator readOnly = std::next(p.begin());
    EXPECT_EQ(*readOnly, P(1, 1));
    EXPECT_EQ(readOnly, std::next(std::as_const(p).begin()));
}

} // namespace
