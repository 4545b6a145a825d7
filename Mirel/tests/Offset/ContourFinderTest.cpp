#include "Geometry/Polyline.h"
#include "Offset/ContourFinder.h"
#include "Support/Goof.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

using namespace Halvorn;

namespace {

using P = Point<double, 0u>;

Path Line(P a, P b)
{
    return Path(SimpleLine(a, b));
}

double TotalLength(const std::vector<Path>& paths)
{
    return std::accumulate(paths.begin(), paths.end(), 0.0,
                           [](double sum, const Path& path) { return sum + path.Length(); });
}

double Area(const Path& path)
{
    return std::abs(path.Linearize(FineLinearizeOptions, EqualAngleMethod).SignedArea());
}

// The finder of the HPGL import.
ContourFinder Finder()
{
    return ContourFinder(0.005, 0.001);
}

// The sides of the 10 x 20 rectangle, shuffled, some drawn backwards, the
// corners meeting within the snap tolerance but not exactly.
std::vector<Path> RectangleSides()
{
    return {Line({10, 0.002}, {10, 20}), Line({0, 20}, {10.001, 20}), Line({0, 0}, {10, 0}),
            Line({0, 0.003}, {0, 20.002})};
}

TEST(ContourFinderTest, LooseSidesCloseIntoOneContour)
{
    ContourFinder finder = Finder();
    finder.FindClosedContours(RectangleSides(), false);
    ASSERT_EQ(finder.closedContours.size(), 1u);
    EXPECT_TRUE(finder.openPaths.empty());
    EXPECT_TRUE(finder.references.empty());
    EXPECT_NEAR(Area(finder.closedContours[0]), 200.0, 0.1);
}

// A map's outline of 40,000 loose lines in drawing order, the last ending
// just short of the first's start: one closed contour of all of them, each
// step's test for a closing found among the earlier steps by their ends.
TEST(ContourFinderTest, OutlineOfManyLooseLinesClosesIntoOneContour)
{
    constexpr int lines = 40000;
    std::vector<P> corners;
    for (int i = 0; i < lines; ++i) {
        const double t = 2 * std::acos(-1.0) * i / lines;
        const double inwards = 0.3 * std::sin(29 * t) + 0.1 * ((i * 7919) % 13) / 13.0;
        corners.push_back(P(200 + (200 - inwards) * std::cos(t), 120 + (120 - inwards) * std::sin(t)));
    }
    std::vector<Path> sides;
    for (int i = 0; i + 1 < lines; ++i)
        sides.push_back(Line(corners[static_cast<std::size_t>(i)], corners[static_cast<std::size_t>(i) + 1]));
    sides.push_back(Line(corners.back(), corners.front() + P(0.002, 0.001)));
    ContourFinder finder = Finder();
    finder.FindClosedContours(sides, false);
    ASSERT_EQ(finder.closedContours.size(), 1u);
    EXPECT_TRUE(finder.openPaths.empty());
    EXPECT_NEAR(TotalLength(finder.closedContours), TotalLength(sides), 1e-6);
    EXPECT_NEAR(Area(finder.closedContours[0]), std::acos(-1.0) * 200 * 120, 200);
}

TEST(ContourFinderTest, ThreeSidesComeOutOpenWithNothingLost)
{
    // Corners that meet exactly, so that the joined chains are as long as
    // their pieces.
    const std::vector<Path> sides = {Line({10, 0}, {10, 20}), Line({0, 0}, {10, 0}), Line({0, 0}, {0, 20})};
    ContourFinder finder = Finder();
    finder.FindClosedContours(sides, false);
    EXPECT_TRUE(finder.closedContours.empty());
    ASSERT_FALSE(finder.openPaths.empty());
    EXPECT_NEAR(TotalLength(finder.openPaths), TotalLength(sides), 1e-9);
}

TEST(ContourFinderTest, ClosedPathsAreKeptAndZeroLinesSkipped)
{
    Path square(Rect<double, 0u>({0, 0}, {5, 5}));
    const std::vector<Path> paths = {Line({1, 1}, {1, 1}), square, Path(P(3, 3)), Line({50, 0}, {60, 0})};
    ContourFinder finder = Finder();
    finder.BuildReferenceList(paths);
    EXPECT_EQ(finder.skippedCount, 2);
    ASSERT_EQ(finder.closedContours.size(), 1u);
    EXPECT_EQ(finder.closedContours[0], square);
    ASSERT_EQ(finder.references.size(), 1u);
    EXPECT_EQ(finder.references.front().path, &paths[3]);
    EXPECT_EQ(finder.references.front().id, 0);
    EXPECT_TRUE(finder.references.front().straightLine);

    // The skipped count is that of the last list built, over the chains.
    finder.closedContours.clear();
    finder.FindClosedContours(paths, false);
    EXPECT_EQ(finder.skippedCount, 0);
    EXPECT_EQ(finder.closedContours.size(), 1u);
    ASSERT_EQ(finder.openPaths.size(), 1u);
    EXPECT_EQ(finder.openPaths[0], paths[3]);
}

TEST(ContourFinderTest, EmptyInputLeavesTheMarks)
{
    ContourFinder finder = Finder();
    finder.crossMarks.push_back({SimpleLine({0, 0}, {1, 0}), SimpleLine({0.5, -0.5}, {0.5, 0.5}), {0.5, 0}});
    finder.FindClosedContours({}, true);
    EXPECT_TRUE(finder.closedContours.empty());
    EXPECT_TRUE(finder.openPaths.empty());
    EXPECT_EQ(finder.crossMarks.size(), 1u);
}

struct CrossCase {
    const char* name;
    SimpleLine vertical;
    bool mark;
};

TEST(ContourFinderTest, CentreCrossesAmongLoneLines)
{
    const SimpleLine horizontal({0, 0}, {10, 0});
    const CrossCase cases[] = {
        {"crossing at 40 and 60 per cent", SimpleLine({4, -4.8}, {4, 3.2}), true},
        {"crossing at 20 per cent of the horizontal", SimpleLine({2, -4.8}, {2, 3.2}), false},
        {"lengths in a ratio above 2", SimpleLine({4, -2}, {4, 2.5}), false},
        {"a vertical longer than 50 mm", SimpleLine({4, -30}, {4, 30}), false},
        {"not touching", SimpleLine({4, 1}, {4, 9}), false},
    };
    for (const CrossCase& c : cases) {
        const std::vector<Path> paths = {Path(horizontal), Path(c.vertical)};
        ContourFinder asked = Finder();
        asked.FindClosedContours(paths, true);
        if (c.mark) {
            ASSERT_EQ(asked.crossMarks.size(), 1u) << c.name;
            EXPECT_NEAR(asked.crossMarks[0].centre.x, 4.0, 1e-12) << c.name;
            EXPECT_NEAR(asked.crossMarks[0].centre.y, 0.0, 1e-12) << c.name;
            EXPECT_TRUE(asked.openPaths.empty()) << c.name;
        } else {
            EXPECT_TRUE(asked.crossMarks.empty()) << c.name;
            EXPECT_EQ(asked.openPaths.size(), 2u) << c.name;
        }
        ContourFinder notAsked = Finder();
        notAsked.FindClosedContours(paths, false);
        EXPECT_TRUE(notAsked.crossMarks.empty()) << c.name;
        EXPECT_EQ(notAsked.openPaths.size(), 2u) << c.name;
    }
}

TEST(ContourFinderTest, LinesOfNoLengthAreDroppedOnlyWhenMarksAreAsked)
{
    ContourFinder asked(1e-10, 1e-6);
    const std::vector<Path> paths = {Line({0, 0}, {5e-6, 0}), Line({20, 0}, {30, 5})};
    asked.FindClosedContours(paths, true);
    ASSERT_EQ(asked.openPaths.size(), 1u);
    EXPECT_EQ(asked.openPaths[0], paths[1]);

    ContourFinder notAsked(1e-10, 1e-6);
    notAsked.FindClosedContours(paths, false);
    EXPECT_EQ(notAsked.openPaths.size(), 2u);
}

TEST(ContourFinderTest, KeepCrossMarkHandsTheOthersOver)
{
    ContourFinder finder = Finder();
    std::vector<SimpleLine> lines = {SimpleLine({0, 0}, {10, 0}), SimpleLine({4, -4.8}, {4, 3.2}),
                                     SimpleLine({100, 0}, {110, 0}), SimpleLine({105, -5}, {105, 5}),
                                     SimpleLine({0, 50}, {3, 53})};
    EXPECT_EQ(finder.FindCrossMarks(lines), 2);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].StartPoint(), P(0, 50));

    finder.KeepCrossMark(2); // past the end: nothing
    EXPECT_EQ(finder.crossMarks.size(), 2u);
    finder.KeepCrossMark(1);
    ASSERT_EQ(finder.crossMarks.size(), 1u);
    EXPECT_EQ(finder.crossMarks[0].centre, P(105, 0));
    ASSERT_EQ(finder.openPaths.size(), 2u);
    EXPECT_EQ(finder.openPaths[0].Start(), P(0, 0));
    EXPECT_EQ(finder.openPaths[1].Start(), P(4, -4.8));
    finder.KeepCrossMark(-1);
    EXPECT_TRUE(finder.crossMarks.empty());
    EXPECT_EQ(finder.openPaths.size(), 4u);

    // One line alone is left as it is, marks and all.
    finder.crossMarks.resize(1);
    std::vector<SimpleLine> one = {SimpleLine({0, 0}, {0, 0})};
    EXPECT_EQ(finder.FindCrossMarks(one), 0);
    EXPECT_EQ(one.size(), 1u);
    EXPECT_EQ(finder.crossMarks.size(), 1u);
}

TEST(ContourFinderTest, CrossMarkAtOutsideGivesTheZeroMark)
{
    const std::vector<CrossMark> marks(2, {SimpleLine({0, 0}, {2, 0}), SimpleLine({1, -1}, {1, 1}), {1, 0}});
    EXPECT_EQ(CrossMarkAt(marks, 1).centre, P(1, 0));
    for (const std::int32_t index : {2, -1}) {
        const CrossMark zero = CrossMarkAt(marks, index);
        EXPECT_EQ(zero.centre, P(0, 0));
        EXPECT_EQ(zero.horizontal.EndPoint(), P(0, 0));
        EXPECT_EQ(zero.vertical.StartPoint(), P(0, 0));
    }
    EXPECT_EQ(CrossMarkAt({}, 0).centre, P(0, 0));
}

} // namespace

// A pile of copies of one line (as an array insert of no spacing gives)
// beside a square: the square closes, every copy comes out a lone line, and
// the search decides once for the pile rather than once per pair of copies.
TEST(ContourFinderTest, APileOfCopiesOfOneLineCostsLittleWork)
{
    std::vector<Path> paths(3000, Line({20, 5}, {27.5, 6.25}));
    for (const Path& side : RectangleSides())
        paths.push_back(side);
    ContourFinder finder = Finder();
    finder.workBound = 200000;
    finder.FindClosedContours(paths, false);
    ASSERT_EQ(finder.closedContours.size(), 1u);
    EXPECT_NEAR(Area(finder.closedContours[0]), 200.0, 0.1);
    ASSERT_EQ(finder.openPaths.size(), 3000u);
    EXPECT_EQ(finder.openPaths.back(), paths[2999]);
}

// Lines a nanometre apart are no copies: each is compared with the others
// near it, and a search that would compare more often than its bound is
// given up, saying so with the bound.
TEST(ContourFinderTest, ASearchOverItsBoundIsRefusedNamingTheBound)
{
    std::vector<Path> paths;
    for (int i = 0; i < 300; ++i)
        paths.push_back(Line({20, 5 + i * 1e-9}, {27.5, 6.25}));
    ContourFinder bounded = Finder();
    bounded.workBound = 12345;
    try {
        bounded.FindClosedContours(paths, false);
        FAIL() << "the search ran over its bound";
    } catch (const ContourSearchBoundError& error) {
        EXPECT_NE(error.Message().Find("12345"), wxNOT_FOUND) << error.Message();
    }
    ContourFinder enough = Finder();
    enough.FindClosedContours(paths, false);
    EXPECT_EQ(enough.openPaths.size(), 300u);
}

// With a herald, the search tells the paths it has settled as the steps of
// the herald's state, up to their number, and stops once an abort is asked.
TEST(ContourFinderTest, TheSearchTellsItsStepsAndStopsWhenAborted)
{
    std::vector<Path> paths;
    for (int i = 0; i < 4000; ++i)
        paths.push_back(Line({(i % 80) * 2.0, (i / 80) * 3.0}, {(i % 80) * 2.0 + 1, (i / 80) * 3.0 + 0.5}));
    for (const bool abort : {false, true}) {
        ProgressHerald herald(2, true);
        herald.NextState("Search", static_cast<std::int64_t>(paths.size()));
        std::vector<wxString> told;
        herald.ProgressSignal.connect([&](const wxString& text, int) {
            told.push_back(text);
            if (abort && told.size() == 3)
                herald.RequestAbort();
        });
        ContourFinder finder = Finder();
        finder.progress = &herald;
        if (abort) {
            EXPECT_THROW(finder.FindClosedContours(paths, false), AbortError);
            EXPECT_EQ(told.size(), 3u);
        } else {
            finder.FindClosedContours(paths, false);
            EXPECT_EQ(finder.openPaths.size(), 4000u);
            ASSERT_GT(told.size(), 20u);
            EXPECT_EQ(told.front(), "Search... 0 / 4000");
            EXPECT_EQ(told.back(), "Search... 4000 / 4000");
        }
    }
}

// A horizontal line crossed by two vertical ones that each make a centre
// cross with it takes the first of them in their order, whichever that is.
TEST(ContourFinderTest, ACrossTakesTheFirstVerticalLineInTheirOrder)
{
    const SimpleLine horizontal({0, 0}, {10, 0});
    const SimpleLine left({4.5, -4}, {4.5, 4.5});
    const SimpleLine right({5.5, -4.5}, {5.5, 4});
    for (const bool leftFirst : {true, false}) {
        std::vector<SimpleLine> lines = {horizontal, leftFirst ? left : right, leftFirst ? right : left};
        ContourFinder finder = Finder();
        ASSERT_EQ(finder.FindCrossMarks(lines), 1);
        EXPECT_EQ(finder.crossMarks[0].vertical.StartPoint(), (leftFirst ? left : right).StartPoint());
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].StartPoint(), (leftFirst ? right : left).StartPoint());
    }
}

// Corners that miss each other by nine tenths of the snap tolerance join,
// by eleven tenths they do not, near the origin and far from it, where the
// index of the ends is asked for boxes of large coordinates.
TEST(ContourFinderTest, EndsWithinTheSnapToleranceAreFoundWhereverTheyLie)
{
    const std::vector<P> places = {P(0, 0), P(60000.5, -45000.25)};
    for (const P& at : places) {
        for (const double miss : {0.0045, 0.0055}) {
            const P a = at + P(0, 0), b = at + P(10, 0), c = at + P(10, 20), d = at + P(0, 20);
            const std::vector<Path> sides = {Line(a, b + P(-miss, 0)), Line(c, b), Line(c + P(0, miss), d),
                                             Line(a + P(miss, 0), d)};
            ContourFinder finder = Finder();
            finder.FindClosedContours(sides, false);
            EXPECT_EQ(finder.closedContours.size(), miss < 0.005 ? 1u : 0u) << at.x << " " << miss;
            EXPECT_EQ(finder.openPaths.empty(), miss < 0.005) << at.x << " " << miss;
        }
    }
}
