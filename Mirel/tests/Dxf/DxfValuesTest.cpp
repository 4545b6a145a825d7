/*
 * Checks the conversions from field text to numbers in DL_Dxf directly, without a stream or a
 * drawing. Each case passes a text, for plain numbers with a default, and the expected results
 * show when the default, zero or the leading part of the text comes back.
 */
#include "Dxf/DxfReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using DXFLib::DL_Dxf;

namespace {

struct RealCase {
    const char* text;
    double expected;
};

TEST(DxfValues, RealFieldsFollowTheNarrowForm)
{
    // No other case expects -99, so only the empty text can yield it; malformed text gives 0
    // instead.
    const double def = -99.0;
    const RealCase cases[] = {
        {"2,5", 2.5}, {"  -4.25 ", -4.25}, {"+3", 0.0},           {"1.2.3", 0.0},   {"7 x", 7.0}, {"inf", 0.0},
        {"nan", 0.0}, {"1.5E-3", 0.0015},  {"1.0E+00", 1.0},      {"1e-05", 1e-05}, {"E5", 0.0},  {"1e", 0.0},
        {"1e+", 0.0}, {"-", 0.0},          {"12\t", 0.0},         {"1e999", 0.0},   {"", def},    {"-.5", -0.5},
        {"3.", 3.0},  {"0.1", 0.1},        {"2.5e2 rest", 250.0}, {"2.5e2x", 0.0},
    };
    for (const RealCase& c : cases) {
        const double value = DL_Dxf::realValue(c.text, def);
        EXPECT_EQ(value, c.expected) << '"' << c.text << '"';
    }
}

TEST(DxfValues, LongNumbersAreReadWhole)
{
    const std::string digits = "1" + std::string(80, '0') + ".5";
    // The .5 is far below the spacing of doubles near 1e80, so the sum rounds to exactly that.
    EXPECT_EQ(DL_Dxf::realValue(digits.c_str(), 0.0), 1e80);
}

TEST(DxfValues, IntegersTakeTheirLeadingDigitsClampedTo32Bits)
{
    EXPECT_EQ(DL_Dxf::intValue("", 256), 256);
    EXPECT_EQ(DL_Dxf::intValue("  -12abc", 0), -12);
    EXPECT_EQ(DL_Dxf::intValue("x", 5), 0);
    EXPECT_EQ(DL_Dxf::intValue("99999999999", 0), INT32_MAX);
    EXPECT_EQ(DL_Dxf::intValue("-99999999999", 0), INT32_MIN);
}

TEST(DxfValues, LibraryVersionPacksFourParts)
{
    // One byte per part, first part on top: 0x01020304 is 16909060.
    EXPECT_EQ(DL_Dxf::getLibVersion("1.2.3.4"), 16909060);
    EXPECT_EQ(DL_Dxf::getLibVersion("2.0.2.0"), 0x02000200);
    // The top part reaches the sign bit without overflowing.
    EXPECT_EQ(DL_Dxf::getLibVersion("255.0.0.1"), static_cast<std::int32_t>(0xFF000001u));
    testing::internal::CaptureStderr();
    EXPECT_EQ(DL_Dxf::getLibVersion("1.2"), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "DL_Dxf::getLibVersion: invalid version number: 1.2\n");
}

} // namespace
