// The text output of double rectangles: lower and upper corner per
// coordinate, whichever corner holds them, in the stream's own number
// format.
#include "Geometry/Rect.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>

using namespace Halvorn;

namespace {

using P = Point<double, 0u>;

std::string Text(const Box& box)
{
    std::ostringstream out;
    out << box;
    return out.str();
}

// Equal coordinates keep the first corner's value for both lines, which shows with signed zeros:
// 0.0 against -0.0 prints 0 twice, and the other way round -0 twice. The large value takes the
// exponent form because a stream has six significant digits by default.
TEST(RectTextTest, CornersAreOrderedPerCoordinate)
{
    struct Case {
        Box box;
        const char* text;
    } const cases[] = {
        {Box(P(10, 20), P(5, 30)), "\nRect<d,0>(\n { 5, 20 },\n { 10, 30 })\n"},
        {Box(P(5, 30), P(10, 20)), "\nRect<d,0>(\n { 5, 20 },\n { 10, 30 })\n"},
        {Box(P(0.5, 1234567), P(0.5, 1234567)), "\nRect<d,0>(\n { 0.5, 1.23457e+06 },\n { 0.5, 1.23457e+06 })\n"},
        {Box(P(0.0, 1), P(-0.0, 2)), "\nRect<d,0>(\n { 0, 1 },\n { 0, 2 })\n"},
        {Box(P(-0.0, 1), P(0.0, 2)), "\nRect<d,0>(\n { -0, 1 },\n { -0, 2 })\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Text(c.box), c.text);
}

TEST(RectTextTest, TheStreamKeepsItsFormatAndChains)
{
    std::ostringstream out;
    // The text after the box checks that the operator returns the stream, and the checks below
    // that flags and precision are left as they were set.
    out << std::fixed << std::setprecision(2) << Box(P(1, 2), P(3, 4)) << "end";
    EXPECT_EQ(out.str(), "\nRect<d,0>(\n { 1.00, 2.00 },\n { 3.00, 4.00 })\nend");
    EXPECT_TRUE(out.flags() & std::ios::fixed);
    EXPECT_EQ(out.precision(), 2);
}

} // namespace
