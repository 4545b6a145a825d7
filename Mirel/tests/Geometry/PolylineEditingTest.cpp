/*
 * Checks erasing single points from a polyline and removing consecutive duplicates. A polyline
 * consists of a start point and further points, so erasing the start promotes the next point, and
 * the last remaining point cannot be erased. Both operations change the polyline in place: Erase
 * returns an iterator for continuing a loop, RemoveDuplicatePoints returns the polyline itself.
 */
#include "Geometry/Polyline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

using namespace Halvorn;

namespace {

using P = Point<double, 0u>;

struct EraseCase {
    const char* name;
    Polyline polyline;
    int position; // steps from begin()
    Polyline expected;
    int resultPosition; // steps from begin(), -1 for end()
};

class PolylineEraseTest : public ::testing::TestWithParam<EraseCase> {};

TEST_P(PolylineEraseTest, RemovesThePointAndGivesItsSuccessor)
{
    const EraseCase& c = GetParam();
    Polyline p = c.polyline;
    const Polyline::PointIterator result = p.Erase(std::next(p.begin(), c.position));
    EXPECT_EQ(p, c.expected);
    // The expected iterator is built from p after the erase, since the call may have shifted the
    // points and iterators of different polylines never compare equal.
    EXPECT_EQ(result, c.resultPosition < 0 ? p.end() : std::next(p.begin(), c.resultPosition));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PolylineEraseTest,
    ::testing::Values(EraseCase{"start", Polyline(P(0, 0), {P(1, 0), P(2, 0)}), 0, Polyline(P(1, 0), {P(2, 0)}), 0},
                      EraseCase{"middle", Polyline(P(0, 0), {P(1, 0), P(2, 0)}), 1, Polyline(P(0, 0), {P(2, 0)}), 1},
                      EraseCase{"last", Polyline(P(0, 0), {P(1, 0), P(2, 0)}), 2, Polyline(P(0, 0), {P(1, 0)}), -1},
                      EraseCase{"start of two", Polyline(P(0, 0), {P(1, 0)}), 0, Polyline(P(1, 0), {}), 0},
                      // A polyline keeps its start point; neither of these removes anything.
                      EraseCase{"lone start", Polyline(P(3, 3), {}), 0, Polyline(P(3, 3), {}), -1},
                      EraseCase{"at end", Polyline(P(0, 0), {P(1, 0)}), 2, Polyline(P(0, 0), {P(1, 0)}), -1}),
    [](const auto& info) {
        std::string n = info.param.name;
        std::replace(n.begin(), n.end(), ' ', '_');
        return n;
    });

TEST(PolylineEraseTest, ErasingEveryPointFromTheStartEndsWithTheLastOne)
{
    Polyline p(P(0, 0), {P(1, 0), P(2, 0), P(3, 0)});
    int steps = 0;
    // Three calls drop the start and return the new one. The fourth meets a lone point, removes
    // nothing and returns end(), which ends the loop after 4 steps. The cap of 10 keeps the test
    // from hanging if that last call returned begin() instead.
    for (auto it = p.begin(); it != p.end() && steps < 10; ++steps)
        it = p.Erase(it);
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(p, Polyline(P(3, 0), {}));
}

struct DuplicateCase {
    const char* name;
    Polyline polyline;
    Polyline expected;
};

class PolylineRemoveDuplicatePointsTest : public ::testing::TestWithParam<DuplicateCase> {};

TEST_P(PolylineRemoveDuplicatePointsTest, KeepsAtLeastTwoPoints)
{
    const DuplicateCase& c = GetParam();
    Polyline p = c.polyline;
    // The address comparison makes sure that the call returns the same object and not a copy, so
    // calls can be chained on it.
    EXPECT_EQ(&p.RemoveDuplicatePoints(), &p);
    EXPECT_EQ(p, c.expected);
}

// In the creeping run 0.6e-12 is dropped as equal to 0, but 1.2e-12 is then measured against 0 and
// stays. Measured against the dropped point it would be only 0.6e-12 away and vanish too. Three
// equal points shrink to two, never to one.
INSTANTIATE_TEST_SUITE_P(
    Cases, PolylineRemoveDuplicatePointsTest,
    ::testing::Values(
        DuplicateCase{"inner pair", Polyline(P(0, 0), {P(1, 0), P(1, 0), P(2, 0)}),
                      Polyline(P(0, 0), {P(1, 0), P(2, 0)})},
        DuplicateCase{"two equal points", Polyline(P(0, 0), {P(0, 0)}), Polyline(P(0, 0), {P(0, 0)})},
        DuplicateCase{"three equal points", Polyline(P(0, 0), {P(0, 0), P(0, 0)}), Polyline(P(0, 0), {P(0, 0)})},
        DuplicateCase{"repeat of the start", Polyline(P(5, 5), {P(5, 5), P(6, 5)}), Polyline(P(5, 5), {P(6, 5)})},
        // Each point is compared with the last one kept, not with the one dropped.
        DuplicateCase{"creeping run", Polyline(P(0, 0), {P(0.6e-12, 0), P(1.2e-12, 0), P(1, 0)}),
                      Polyline(P(0, 0), {P(1.2e-12, 0), P(1, 0)})},
        DuplicateCase{"beyond the limit", Polyline(P(0, 0), {P(0, 3e-12), P(1, 0)}),
                      Polyline(P(0, 0), {P(0, 3e-12), P(1, 0)})},
        DuplicateCase{"closing repeat", Polyline(P(0, 0), {P(1, 0), P(1, 1), P(1, 1), P(0, 0)}),
                      Polyline(P(0, 0), {P(1, 0), P(1, 1), P(0, 0)})}),
    [](const auto& info) {
        // Spaces are not allowed in GoogleTest parameter names, so the readable case names are
        // converted.
        std::string n = info.param.name;
        std::replace(n.begin(), n.end(), ' ', '_');
        return n;
    });

} // namespace
