#include "DxfTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

using DxfTest::Lines;
using DxfTest::Num;
using DxfTest::Record;
using testing::ElementsAre;

namespace {

std::string Hatch(std::initializer_list<const char*> boundary)
{
    return Lines({"0", "HATCH", "2", "SOLID", "70", "1"}) + Lines(boundary) + Lines({"0", "EOF"});
}

TEST(DxfHatch, PolylineBoundaryBecomesLinesAndBulgeArcs)
{
    // Three closed vertices with bulges 0, 1, 0: a line, a half turn from
    // the second vertex to the third, and the closing line.
    const std::string text = Hatch({"91", "1", "92", "2", "72", "1", "73", "1", "93", "3", "10", "0", "20", "0",
                                    "42", "0", "10", "2", "20", "0", "42", "1", "10", "2", "20", "2", "42", "0"});
    // A library writes nothing to the standard output.
    testing::internal::CaptureStdout();
    const std::vector<std::string> calls = Record(text);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_THAT(calls,
                ElementsAre("hatch 1", "loop 3 2 1", "edge line 0 0 2 0",
                            "edge arc 2 1 1 " + Num(-std::numbers::pi / 2) + " " + Num(std::numbers::pi / 2) + " 1",
                            "edge line 2 2 0 0", "endEntity"));
}

TEST(DxfHatch, BulgesAreIgnoredWithoutTheBulgeFlag)
{
    const std::string text = Hatch(
        {"91", "1", "92", "2", "72", "0", "93", "2", "10", "0", "20", "0", "42", "1", "10", "5", "20", "0", "42", "1"});
    EXPECT_THAT(Record(text), ElementsAre("hatch 1", "loop 2 2 0", "edge line 0 0 5 0", "endEntity"));
}

// Edge loops as CAD programs write them; every edge is sent with its angles
// counted counter-clockwise, whichever way it turns.
TEST(DxfHatch, EdgeLoopsSendTheirLinesArcsEllipsesAndSplines)
{
    const double pi = std::numbers::pi;
    const struct Case {
        std::vector<std::string> boundary;
        std::vector<std::string> edges;
    } cases[] = {
        // A line, a counter-clockwise arc from 90 to 180 degrees and a whole
        // ellipse.
        {{"93", "3",  "72", "1",  "10", "0",  "20", "0",   "11",  "1",  "21", "0",   "72", "2",  "10",
          "0",  "20", "0",  "40", "1",  "50", "90", "51",  "180", "73", "1",  "72",  "3",  "10", "0",
          "20", "0",  "11", "1",  "21", "0",  "40", "0.5", "50",  "0",  "51", "360", "73", "1"},
         {"edge line 0 0 1 0", "edge arc 0 0 1 " + Num(pi / 2) + " " + Num(pi) + " 1",
          "edge ellipse 0 0 1 0 0.5 0 " + Num(2 * pi) + " 1"}},
        // Clockwise edges (73 = 0) measure their angles clockwise: the arc
        // from 270 to 90 runs from 90 to -90 degrees, the ellipse's from 315
        // to 360 from 45 to 0 degrees.
        {{"93", "2",  "72", "2",  "10", "10", "20", "5",  "40", "5",  "50",   "270", "51",  "90", "73",  "0",  "72",
          "3",  "10", "2",  "20", "3",  "11", "0",  "21", "4",  "40", "0.25", "50",  "315", "51", "360", "73", "0"},
         {"edge arc 10 5 5 " + Num(-3 * pi / 2) + " " + Num(-pi / 2) + " 0",
          "edge ellipse 2 3 0 4 0.25 " + Num(-7 * pi / 4) + " " + Num(-2 * pi) + " 0"}},
        // A rational quadratic spline with the fit-point count of newer
        // files; the seed point after the boundary is none of its control
        // points.
        {{"93", "1", "72", "4", "94", "2",  "73", "1",  "74", "0",   "95", "6",  "96", "3",
          "40", "0", "40", "0", "40", "0",  "40", "1",  "40", "1",   "40", "1",  "10", "0",
          "20", "0", "42", "1", "10", "10", "20", "10", "42", "0.5", "10", "20", "20", "0",
          "42", "1", "97", "0", "75", "1",  "76", "1",  "98", "1",   "10", "5",  "20", "5"},
         {"edge spline 2 knots 0 0 0 1 1 1 (0 0 1) (10 10 0.5) (20 0 1)"}},
        // A spline that ends before its declared control points is no edge.
        {{"93", "1",  "72", "4",  "94", "1",  "95", "4",  "96", "2",  "40",
          "0",  "40", "0",  "40", "1",  "40", "1",  "10", "3",  "20", "4"},
         {}},
    };
    for (const Case& c : cases) {
        std::string text = Lines({"0", "HATCH", "2", "SOLID", "70", "1", "91", "1", "92", "1"});
        for (const std::string& line : c.boundary)
            text += line + "\n";
        text += Lines({"0", "EOF"});
        std::vector<std::string> expected{"hatch 1", "loop " + c.boundary[1] + " 1 0"};
        expected.insert(expected.end(), c.edges.begin(), c.edges.end());
        expected.push_back("endEntity");
        EXPECT_EQ(Record(text), expected) << c.boundary[1] << " " << c.boundary[3];
    }
}

TEST(DxfHatch, AHatchWithoutLoopCountSendsNoLoops)
{
    const std::string first =
        Lines({"0", "HATCH", "91", "1", "92", "1", "93", "1", "72", "1", "10", "0", "20", "0", "11", "1", "21", "1"});
    const std::string second = Lines({"0", "HATCH", "70", "1", "0", "EOF"});
    EXPECT_THAT(Record(first + second),
                ElementsAre("hatch 1", "loop 1 1 0", "edge line 0 0 1 1", "endEntity", "hatch 0", "endEntity"));
}

} // namespace
