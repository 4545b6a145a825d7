// The refusal of paths beyond the panel's range and the pairs of boxes that
// may meet: both found through box trees, with the answers of comparing
// every pair.
#include "Curves/SimpleLine.h"
#include "Import/BoxMeetings.h"
#include "Import/ImportShapes.h"
#include "Import/PathsBeyondRange.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

using namespace Halvorn;

namespace {

using P = Point<double, 0u>;

Path Line(P a, P b)
{
    return Path(SimpleLine(a, b));
}

// The size and place a refusal names, as "<w> mm × <h> mm ab (<x> mm, <y> mm)".
std::vector<wxString> Named(const std::vector<ImportProblem>& problems)
{
    std::vector<wxString> named;
    for (const ImportProblem& problem : problems) {
        const wxString text = ProblemError(problem).Message();
        const wxString before = wxString::FromUTF8("außerhalb: ");
        const auto from = static_cast<std::size_t>(text.Find(before)) + before.size();
        named.push_back(text.Mid(from, static_cast<std::size_t>(text.Find(". Jeder")) - from));
    }
    return named;
}

// Far paths meeting end to end, in any order and direction, are one shape
// refused with their common box (the chain grows at its end, from the
// first path on, over the later paths and then the earlier ones); those
// apart are refused each on its own; a path within the range stays.
TEST(FarPathsTest, FarPathsMeetingEndToEndAreRefusedTogether)
{
    std::vector<Path> paths = {Line({200000, 5}, {200300, 5}),         Line({10, 20}, {30, 40}),
                               Line({200000.02, 905}, {200000, 5.01}), Line({-300000, -7}, {-299000, -7}),
                               Line({200300, 905}, {200300, 5.05}),    Line({200000, 905}, {200300, 905.04})};
    std::vector<ImportProblem> problems;
    RefusePathsBeyondRange(paths, 0.1, problems);
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_EQ(paths[0].Start(), P(10, 20));
    EXPECT_EQ(Named(problems), (std::vector<wxString>{wxString::FromUTF8("300 mm × 900 mm ab (200000 mm, 5 mm)"),
                                                      wxString::FromUTF8("1000 mm × 0 mm ab (-300000 mm, -7 mm)")}));
}

// A pile of copies of one far line is one chain; once the comparisons of
// the chaining pass their bound, the copies not yet chained are refused
// together, and the refusal ends.
TEST(FarPathsTest, FarPathsPastTheBoundOfComparisonsAreRefusedTogether)
{
    const std::vector<Path> pile(60, Line({250000, 3}, {250040, 11}));
    for (const std::uint64_t bound : {std::uint64_t{500}, FarPathComparisonBound}) {
        std::vector<Path> paths = pile;
        std::vector<ImportProblem> problems;
        RefusePathsBeyondRange(paths, 0.1, problems, nullptr, bound);
        EXPECT_TRUE(paths.empty());
        EXPECT_EQ(problems.size(), bound == 500 ? 2u : 1u);
        for (const wxString& named : Named(problems))
            EXPECT_EQ(named, wxString::FromUTF8("40 mm × 8 mm ab (250000 mm, 3 mm)"));
    }
}

// For boxes on a grid with random sizes, some not numbers, fewer and more
// than the tree is made for: every later box that meets a box is among
// those given for it, in ascending order.
TEST(FarPathsTest, BoxMeetingsGiveEveryPairThatMeets)
{
    std::mt19937 random(11);
    std::uniform_real_distribution<double> size(2.0, 11.0);
    for (const std::size_t count : {std::size_t{20}, std::size_t{400}}) {
        std::vector<Rect<double, 0u>> boxes;
        for (std::size_t i = 0; i < count; ++i) {
            const double x = static_cast<double>(i % 20) * 5.0 + 0.25;
            const double y = static_cast<double>(i / 20) * 4.0 - 3.5;
            boxes.emplace_back(P(x, y), P(x + size(random), y + size(random)));
        }
        boxes[7] = Rect<double, 0u>(P(std::numeric_limits<double>::quiet_NaN(), 0), P(1, 1));
        const BoxMeetings meetings(boxes);
        std::vector<std::size_t> found;
        std::size_t pairs = 0;
        for (std::size_t i = 0; i < count; ++i) {
            meetings.After(i, found);
            EXPECT_TRUE(std::is_sorted(found.begin(), found.end()));
            for (std::size_t j = i + 1; j < count; ++j)
                if (BoxesOverlap(boxes[i], boxes[j])) {
                    ++pairs;
                    EXPECT_TRUE(std::binary_search(found.begin(), found.end(), j)) << count << ": " << i << " " << j;
                }
            for (const std::size_t j : found)
                EXPECT_GT(j, i);
        }
        EXPECT_GT(pairs, count / 2);
    }
}

} // namespace
