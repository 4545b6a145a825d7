/*
 * Checks the size tables for threads and countersinks, the lookups that search them and the list
 * labels that go with them. A standard is a number counted from 1, and the same number selects the
 * table, the cone angle and the label. Lengths are in micrometres and angles in thousandths of a
 * degree. A thread diameter either hits a row within a small tolerance or gives null, while a
 * countersink diameter between two rows gets values mixed from both. That mixing relies on the
 * ascending order of the rows, which the first test establishes.
 */
#include "Panel/Elements/HoleSizeTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

using namespace Halvorn::PWCore;

namespace {

TEST(HoleSizeTables, StandardsHoldTheirRowsInAscendingOrder)
{
    // Expected row counts in the order of the standards, so standard s is found at s - 1. A new
    // standard needs an entry here as well, or the loops read past the array.
    const std::size_t threadRows[] = {15, 8, 12, 17, 25};
    const std::size_t sunkRows[] = {22, 11, 8, 10, 16, 16};
    std::size_t threads = 0, sinks = 0;
    for (std::int32_t s = 1; s <= ThreadStandardCount; ++s) {
        const auto rows = ThreadSizeTable(s);
        EXPECT_EQ(rows.size(), threadRows[s - 1]) << s;
        // Strictly ascending, so a diameter listed twice within a standard fails too.
        for (std::size_t i = 1; i < rows.size(); ++i)
            EXPECT_LT(rows[i - 1].diameter, rows[i].diameter) << s << " " << i;
        threads += rows.size();
    }
    for (std::int32_t s = 1; s <= SunkStandardCount; ++s) {
        const auto rows = SunkSizeTable(s);
        EXPECT_EQ(rows.size(), sunkRows[s - 1]) << s;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (i > 0) {
                EXPECT_LT(rows[i - 1].diameter, rows[i].diameter) << s << " " << i;
            }
            // A countersink has to widen from the nominal diameter over the hole to the cone.
            EXPECT_LT(rows[i].diameter, rows[i].holeDiameter) << s << " " << i;
            EXPECT_LT(rows[i].holeDiameter, rows[i].coneDiameter) << s << " " << i;
        }
        sinks += rows.size();
    }
    EXPECT_EQ(threads, 77u);
    EXPECT_EQ(sinks, 83u);
    EXPECT_TRUE(ThreadSizeTable(0).empty());
    EXPECT_TRUE(SunkSizeTable(7).empty());
    EXPECT_EQ(SunkConeAngle(0), 0);
    EXPECT_EQ(SunkConeAngle(5), 100000);
    EXPECT_EQ(SunkConeAngle(6), 82000);
}

TEST(HoleSizeTables, InchPitchesFollowTheThreadsPerInch)
{
    // UNC and UNF name their threads per inch after the hyphen; UNEF rows
    // go 32 (4 rows), 28 (2), 24 (3), 20 (5) and 18 threads per inch. The
    // UNF row 3/4"-18 is the one row listed with the pitch of 16.
    for (std::int32_t s = 3; s <= 4; ++s) {
        for (const ThreadSizeRow& row : ThreadSizeTable(s)) {
            const std::wstring designation = row.designation;
            // The last hyphen is the one that counts, as a designation can hold an earlier one
            // between whole inches and fraction. For 1/4"-20 the rest is 20, and 25400 / 20 gives
            // a pitch of 1270.
            const int tpi = std::stoi(designation.substr(designation.rfind(L'-') + 1));
            const auto pitch =
                static_cast<std::int32_t>(std::floor(25400.0 / (designation == L"3/4\"-18" ? 16 : tpi) + 0.5));
            EXPECT_EQ(row.pitch, pitch) << std::string(designation.begin(), designation.end());
        }
    }
    // These designations carry no threads per inch, so the values are listed by row: 4 + 2 + 3 + 5
    // + 11 = 25 entries, one for each row of the table.
    const int unef[] = {32, 32, 32, 32, 28, 28, 24, 24, 24, 20, 20, 20, 20,
                        20, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18};
    const auto rows = ThreadSizeTable(5);
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].pitch, static_cast<std::int32_t>(std::floor(25400.0 / unef[i] + 0.5))) << i;
}

TEST(HoleSizeTables, ThreadRowsMatchWithin9Micrometres)
{
    // A null designation stands for a diameter that must not match. Around 1/4 inch, 6350, the
    // value 6341 is 9 away and matches, while 6360 is 10 away and does not.
    struct Case {
        std::int32_t standard, diameter;
        const wchar_t* designation;
        std::int32_t pitch;
    } const cases[] = {
        {3, 6355, L"1/4\"-20", 1270},  {3, 6360, nullptr, 0}, {3, 6341, L"1/4\"-20", 1270},
        {5, 26988, L"1-1/16\"", 1411}, {1, 3000, L"M3", 500}, {2, 3000, L"M3 x 0.35", 350},
        {1, 3500, L"M3.5", 600},       {0, 3000, nullptr, 0},
    };
    for (const Case& c : cases) {
        const ThreadSizeRow* row = MatchThreadRow(c.standard, c.diameter);
        if (c.designation == nullptr) {
            EXPECT_EQ(row, nullptr) << c.standard << " " << c.diameter;
            // There is no row to look into, so the checks below must be skipped.
            continue;
        }
        ASSERT_NE(row, nullptr) << c.standard << " " << c.diameter;
        EXPECT_STREQ(row->designation, c.designation);
        EXPECT_EQ(row->pitch, c.pitch);
    }
}

TEST(HoleSizeTables, CountersinksMatchOrInterpolate)
{
    // The last column is the index of the row hit exactly, or -1 if the values were interpolated
    // or taken from the last row. Halfway between M4 and M4.5, 4250 thus gives -1.
    struct Case {
        std::int32_t standard, diameter;
        bool some;
        std::int32_t hole, cone, depth, angle, row;
    } const cases[] = {
        {1, 5000, true, 5300, 10000, 200, 90000, 11},    // M5 exactly
        {1, 4250, true, 4550, 8500, 300, 90000, -1},     // between M4 and M4.5
        {1, 25000, true, 21000, 37000, 1700, 90000, -1}, // beyond M20: no extrapolation
        {1, 900, false, 0, 0, 0, 0, 0},                  // below M1: nothing taken
        {0, 5000, false, 0, 0, 0, 0, 0},
        {5, 6350, true, 6756, 13487, 0, 100000, 12}, // ANSI 1/4 at 100 degrees
        {6, 6350, true, 6756, 13487, 0, 82000, 12},  // the same row at 82 degrees
        {5, 1029, true, 1232, 2299, 0, 100000, -1},  // half way: 737 / 2 = 368.5 rounds to 369
        {1, 1001, true, 1101, 2003, 200, 90000, -1}, // 500 / 200 = 2.5 rounds to 3
    };
    for (const Case& c : cases) {
        const auto result = CountersinkForDiameter(c.standard, c.diameter);
        // Has to be fatal: if a result were expected but absent, the lines below would read an
        // empty optional.
        ASSERT_EQ(result.has_value(), c.some) << c.standard << " " << c.diameter;
        if (!c.some)
            continue;
        EXPECT_EQ(result->holeDiameter, c.hole) << c.diameter;
        EXPECT_EQ(result->coneDiameter, c.cone) << c.diameter;
        EXPECT_EQ(result->sinkDepth, c.depth) << c.diameter;
        EXPECT_EQ(result->coneAngle, c.angle) << c.diameter;
        EXPECT_EQ(result->matchedRow, c.row) << c.diameter;
    }
}

TEST(HoleSizeTables, LabelsNameTheStandardsInNumberOrder)
{
    const std::wstring threads = ThreadListLabel;
    const std::wstring sinks = SunkListLabel;
    // As many line breaks as standards means one more label than standards: the first is no
    // standard, so a label's position equals its standard's number.
    EXPECT_EQ(std::count(threads.begin(), threads.end(), L'\n'), ThreadStandardCount);
    EXPECT_EQ(std::count(sinks.begin(), sinks.end(), L'\n'), SunkStandardCount);
    // The last label belongs to standard 6, whose cone angle is 82000, so the text and the angle
    // agree.
    EXPECT_EQ(sinks.substr(sinks.rfind(L'\n') + 1), L"ANSI Schrauben 82° (B18.6.3-1972)");
}

} // namespace
