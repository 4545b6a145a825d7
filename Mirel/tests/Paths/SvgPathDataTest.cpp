#include "Paths/PenConversion.h"
#include "Paths/PenPartList.h"
#include "Support/Goof.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace Halvorn;

namespace {

// The strokes as text: "M x y" for each start, then each part as its type,
// point and meaningful parameters; strokes separated by " | ".
std::string Describe(const PenPartList& list)
{
    std::ostringstream out;
    for (std::size_t s = 0; s < list.strokes.size(); ++s) {
        const PenStroke& stroke = list.strokes[s];
        out << (s ? " | " : "") << "M " << stroke.start.x << " " << stroke.start.y;
        for (const PenPart& part : stroke.parts) {
            out << " " << part.type << ": " << part.point.x << " " << part.point.y;
            for (std::int32_t k = 0; k < PenPart::ParameterCount(part.type); ++k)
                out << (k ? " " : " (") << part.params[static_cast<std::size_t>(k)];
            if (PenPart::ParameterCount(part.type) > 0)
                out << ")";
        }
    }
    return out.str();
}

struct ParseCase {
    const char* text;
    double scale;
    bool result;
    const char* strokes;
};

class SvgPathDataTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(SvgPathDataTest, ReadsTheStrokes)
{
    const ParseCase& c = GetParam();
    const std::map<wxString, double> variables = {{"a", 3.0}};
    PenPartList list;
    EXPECT_EQ(list.ParseSvgPathData(wxString::FromUTF8(c.text), c.scale, &variables), c.result);
    EXPECT_EQ(Describe(list), c.strokes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SvgPathDataTest,
    ::testing::Values(
        // Moves, lines and number tokens.
        ParseCase{"M 10 20 L 30 40", 1, true, "M 10 -20 1: 30 -40"},
        ParseCase{"m 1 1 2 2", 1000, true, "M 1000 -1000 1: 3000 -3000"},
        ParseCase{"M 1 1 m 2 2", 1, true, "M 1 -1 | M 3 -3"},
        ParseCase{"M 0 0 L 1 0 M 5 5 L 6 5", 1, true, "M 0 0 1: 1 0 | M 5 -5 1: 6 -5"},
        ParseCase{"M0,0 L10-5,0", 1, true, "M 0 0 1: 5 0"}, ParseCase{"M0,0 L10-20,0", 1, true, "M 0 0 1: -10 0"},
        ParseCase{"M 0 0 L $a*2$ 0", 1, true, "M 0 0 1: 6 0"}, ParseCase{"M 0 0 L 10 10 ", 1, true, "M 0 0 1: 10 -10"},
        ParseCase{"M 0 0 L", 1, true, "M 0 0"}, ParseCase{"", 1, true, ""},
        // H and V round, M, L and C truncate.
        ParseCase{"M 0 0 H 2.5", 1, true, "M 0 0 1: 3 0"}, ParseCase{"M 0 0 H -2.5", 1, true, "M 0 0 1: -3 0"},
        ParseCase{"M 0 0 V 2.5", 1, true, "M 0 0 1: 0 -3"}, ParseCase{"M 0 0 L 2.5 0", 1, true, "M 0 0 1: 2 0"},
        ParseCase{"M 1.9 -1.9 h 1.5 v 1.5", 1, true, "M 1 1 1: 3 1 1: 3 -1"},
        ParseCase{"M 0 0 C 1.7 1.7 2.7 1.7 3.7 0", 1, true, "M 0 0 21: 3 0 (1 -1 2 -1)"},
        // Closing: a line back to the start, which becomes the current point.
        ParseCase{"M0 0 L10 0 L10 10 Z", 1, true, "M 0 0 1: 10 0 1: 10 -10 1: 0 0"},
        ParseCase{"M 0 0 L 5 0 L 0 0 z", 1, true, "M 0 0 1: 5 0 1: 0 0"},
        ParseCase{"M 10 10 l 5 0 z l 0 5", 1, true, "M 10 -10 1: 15 -10 1: 10 -10 1: 10 -15"},
        ParseCase{"M 0 0 L 1 1 Z 5", 1, false, "M 0 0 1: 1 -1 1: 0 0"},
        // Quadratic and cubic curves, with reflected controls.
        ParseCase{"M 0 0 Q 1 1 2 2", 1, true, "M 0 0 20: 2 -2 (1 -1)"},
        ParseCase{"M 0 0 Q 1 1 2 0 T 4 0 T 6 0", 1, true, "M 0 0 20: 2 0 (1 -1) 20: 4 0 (3 1) 20: 6 0 (5 -1)"},
        ParseCase{"M 0 0 L 2 0 T 4 0", 1, true, "M 0 0 1: 2 0 20: 4 0 (2 0)"},
        ParseCase{"M 0 0 q 1 1 2 0 t 2 0", 1, true, "M 0 0 20: 2 0 (1 -1) 20: 4 0 (3 1)"},
        ParseCase{"M 0 0 C 1 1 2 1 3 0 S 5 -1 6 0", 1, true, "M 0 0 21: 3 0 (1 -1 2 -1) 21: 6 0 (4 1 5 1)"},
        ParseCase{"M 0 0 L 3 0 S 5 -1 6 0", 1, true, "M 0 0 1: 3 0 21: 6 0 (3 0 5 1)"},
        ParseCase{"M 1 0 c 1 1 2 1 3 0 s 2 -1 3 0", 1, true, "M 1 0 21: 4 0 (2 -1 3 -1) 21: 7 0 (5 1 6 1)"},
        ParseCase{"M 0 0 Q 1 1 2 0 Z T 4 0", 1, true, "M 0 0 20: 2 0 (1 -1) 1: 0 0 20: 4 0 (0 0)"},
        // Arcs: circular ones around their centre, the sweep flag 1 clockwise.
        ParseCase{"M 0 0 A 5 5 0 0 1 10 0", 1, true, "M 0 0 11: 10 0 (5 0 -1 0)"},
        ParseCase{"M 0 0 A 10 10 0 0 0 10 0", 1000, true, "M 0 0 11: 10000 0 (5000 8660 1 0)"},
        ParseCase{"M 0 0 A 10 10 0 1 0 10 0", 1000, true, "M 0 0 11: 10000 0 (5000 -8660 1 0)"},
        ParseCase{"M 0 0 A 10 10 0 0 1 10 0", 1000, true, "M 0 0 11: 10000 0 (5000 -8660 -1 0)"},
        ParseCase{"M 0 0 a 1 1 0 0 0 1 0", 1000, true, "M 0 0 11: 1000 0 (500 866 1 0)"},
        ParseCase{"M 1 1 a 0.5 0.5 0 0 1 1 0", 1000, true, "M 1000 -1000 11: 2000 -1000 (1500 -1000 -1 0)"},
        ParseCase{"M 0 0 A 0.1 0.1 0 1 0 1 0", 1000, true, "M 0 0 11: 1000 0 (500 0 1 0)"},
        ParseCase{"M 0 0 A 0 5 0 0 1 10 0", 1, true, "M 0 0 1: 10 0"},
        ParseCase{"M 0 0 A 5 5 0 0 1 0 0", 1, true, "M 0 0"}, ParseCase{"M 0 0 A 5 3 0 0 1 10 0", 1, false, "M 0 0"},
        // Failures: what was appended before stays.
        ParseCase{"M 0 0 L 10", 1, false, "M 0 0"}, ParseCase{"M 0 0 L 1 1 2", 1, false, "M 0 0 1: 1 -1"},
        ParseCase{"M 0 0 L L 1 1", 1, false, "M 0 0"},
        // An unknown character ends the parse before the command in hand is drawn.
        ParseCase{"M 0 0\rL 1 1", 1, false, ""}, ParseCase{"M 1e5 0", 1, false, ""},
        ParseCase{"1 2 M 0 0", 1, false, ""}, ParseCase{"L 1 1", 1, false, ""}, ParseCase{"Z", 1, false, ""},
        ParseCase{"M 0 0 K 1 1", 1, false, ""}, ParseCase{"M 0 0 L 1 1 \xc3\xa4", 1, false, "M 0 0"},
        // Coordinates outside the 32-bit range.
        ParseCase{"M 3000000 0", 1000, false, ""}, ParseCase{"M 2000000 0 l 2000000 0", 1000, false, "M 2000000000 0"},
        ParseCase{"M 0 0 H -3000000", 1000, false, "M 0 0"},
        ParseCase{"M 2000000 0 A 1000000 1000000 0 0 0 2000000 1", 1000, false, "M 2000000000 0"}));

TEST(SvgPathDataReaderTest, AppendsToStrokesAlreadyInTheList)
{
    PenPartList list;
    ASSERT_TRUE(list.ParseSvgPathData("M 0 0 L 1 1", 1, nullptr));
    // A new call begins with its own moveto, absolute even when relative.
    ASSERT_TRUE(list.ParseSvgPathData("m 5 5 l 1 1", 1, nullptr));
    EXPECT_EQ(Describe(list), "M 0 0 1: 1 -1 | M 5 -5 1: 6 -6");
    EXPECT_FALSE(list.ParseSvgPathData("L 2 2", 1, nullptr));
    EXPECT_EQ(list.strokes.size(), 2u);
}

TEST(SvgPathDataReaderTest, EvaluatorErrorsPassThrough)
{
    PenPartList list;
    EXPECT_THROW(list.ParseSvgPathData("M 0 0 L $b$ 0", 1, nullptr), FormatError);
    EXPECT_EQ(list.strokes.size(), 1u);
}

// The pen parts of the path data drawn as paths: the geometry the text means.
TEST(SvgPathDataReaderTest, ConvertedDrawingsFollowTheText)
{
    PenPartList list;
    ASSERT_TRUE(list.ParseSvgPathData("M0 0 L10 0 L10 10 Z", 1000, nullptr));
    const Path square = ConvertPenParts(list.strokes[0]);
    EXPECT_EQ(square.EndPoint(), (Point<double, 0u>(0, 0)));

    // A short counter-clockwise arc of radius 10 over a chord of 10 (sweep
    // flag 0 in the y-down text): below the chord once y points up.
    PenPartList arc;
    ASSERT_TRUE(arc.ParseSvgPathData("M 0 0 A 10 10 0 0 0 10 0", 1000, nullptr));
    const Path drawn = ConvertPenParts(arc.strokes[0]);
    ASSERT_EQ(drawn.SegmentCount(), 1u);
    const Point<double, 0u> middle = drawn.PointAt(0.5);
    EXPECT_NEAR(middle.x, 5.0, 1e-3);
    EXPECT_NEAR(middle.y, -(10.0 - std::sqrt(75.0)), 1e-3);
    EXPECT_EQ(drawn.EndPoint(), (Point<double, 0u>(10, 0)));
}

} // namespace
