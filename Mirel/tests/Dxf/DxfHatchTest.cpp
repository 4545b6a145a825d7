#include "DxfTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numbers>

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
    testing::internal::CaptureStdout();
    const std::vector<std::string> calls = Record(text);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "allocating 1 loops\n");
    EXPECT_THAT(calls,
                ElementsAre("hatch 1", "loop 3 2 1", "edge line 0 0 2 0",
                            "edge arc 2 1 1 " + Num(-std::numbers::pi / 2) + " " + Num(std::numbers::pi / 2) + " 1",
                            "edge line 2 2 0 0", "endEntity"));
}

TEST(DxfHatch, BulgesAreIgnoredWithoutTheBulgeFlag)
{
    const std::string text = Hatch(
        {"91", "1", "92", "2", "72", "0", "93", "2", "10", "0", "20", "0", "42", "1", "10", "5", "20", "0", "42", "1"});
    testing::internal::CaptureStdout();
    EXPECT_THAT(Record(text), ElementsAre("hatch 1", "loop 2 2 0", "edge line 0 0 5 0", "endEntity"));
    testing::internal::GetCapturedStdout();
}

TEST(DxfHatch, EdgeLoopsKeepTheirDefinedLinesAndArcs)
{
    // A line, a circular arc from 90 to 180 degrees, then an elliptic edge
    // that is read over.
    const std::string text =
        Hatch({"91", "1", "92", "1", "93", "3", "72", "1", "10", "0",   "20", "0",   "11", "1",   "21", "0",
               "72", "2", "10", "0", "20", "0", "40", "1", "50", "90",  "51", "180", "73", "1",   "72", "3",
               "10", "0", "20", "0", "11", "1", "21", "0", "40", "0.5", "50", "0",   "51", "360", "73", "1"});
    testing::internal::CaptureStdout();
    EXPECT_THAT(Record(text),
                ElementsAre("hatch 1", "loop 3 1 0", "edge line 0 0 1 0",
                            "edge arc 0 0 1 " + Num(std::numbers::pi / 2) + " " + Num(std::numbers::pi) + " 1",
                            "endEntity"));
    testing::internal::GetCapturedStdout();
}

TEST(DxfHatch, AHatchWithoutLoopCountSendsNoLoops)
{
    const std::string first =
        Lines({"0", "HATCH", "91", "1", "92", "1", "93", "1", "72", "1", "10", "0", "20", "0", "11", "1", "21", "1"});
    const std::string second = Lines({"0", "HATCH", "70", "1", "0", "EOF"});
    testing::internal::CaptureStdout();
    EXPECT_THAT(Record(first + second),
                ElementsAre("hatch 1", "loop 1 1 0", "edge line 0 0 1 1", "endEntity", "hatch 0", "endEntity"));
    testing::internal::GetCapturedStdout();
}

} // namespace
