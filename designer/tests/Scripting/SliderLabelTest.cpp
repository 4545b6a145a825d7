// The value labels of script dialog sliders: which formats are applied to
// the position and what the others show.
#include "Scripting/SliderLabel.h"

#include <gtest/gtest.h>

TEST(SliderLabel, OnlyAFormatOfOneIntegerConversionIsApplied)
{
    const struct {
        const char* format;
        int value;
        const char* label;
    } cases[] = {
        {"%d", 5, "5"},      {"%d%%", 5, "5%"},     {"%i mm", -3, "-3 mm"}, {"%-4d|", 7, "7   |"},
        {"%03d", 7, "007"},  {"%d ", 100, "100 "},  {"%s", 5, "%s 5"},      {"%d %d", 5, "%d %d 5"},
        {"50%", 5, "50% 5"}, {"%x", 5, "%x 5"},     {"%.2d", 5, "%.2d 5"},  {"%999d", 5, "%999d 5"},
        {"%n", 5, "%n 5"},   {"Wert", 5, "Wert 5"}, {"", 5, " 5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SliderLabel(c.format, c.value), c.label) << c.format;
}
