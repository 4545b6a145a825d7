/*
 * Holds the fixed size tables for threads and countersinks and answers lookups in them by standard
 * number and diameter. Lengths are in micrometres and angles in thousandths of a degree. Standards
 * count from 1, and a number outside the range gives an empty result instead of an error. The
 * tables are constant data that lives as long as the program, so the spans and row pointers handed
 * out stay valid. Rows must stay in ascending order of diameter, because the countersink lookup
 * stops at the first larger one and interpolates between neighbours.
 */
#include "Panel/Elements/HoleSizeTables.h"

#include <cmath>
#include <cstdlib>

namespace Halvorn::PWCore {

namespace {

// Metric.
constexpr ThreadSizeRow Metric[] = {
    {L"M1.6", 1600, 350}, {L"M1.8", 1800, 350}, {L"M2", 2000, 400},  {L"M2.2", 2200, 450}, {L"M2.5", 2500, 450},
    {L"M3", 3000, 500},   {L"M3.5", 3500, 600}, {L"M4", 4000, 700},  {L"M4.5", 4500, 750}, {L"M5", 5000, 800},
    {L"M6", 6000, 1000},  {L"M7", 7000, 1000},  {L"M8", 8000, 1250}, {L"M9", 9000, 1250},  {L"M10", 10000, 1500},
};

// Metric fine.
constexpr ThreadSizeRow MetricFine[] = {
    {L"M2 x 0.2", 2000, 200}, {L"M2.5 x 0.25", 2500, 250}, {L"M3 x 0.35", 3000, 350}, {L"M4 x 0.5", 4000, 500},
    {L"M5 x 0.5", 5000, 500}, {L"M6 x 0.75", 6000, 750},   {L"M8 x 0.75", 8000, 750}, {L"M10 x 1.0", 10000, 1000},
};

// UNC (Unified Coarse): threads per inch after the hyphen.
constexpr ThreadSizeRow Unc[] = {
    {L"#1-64", 1854, 397},   {L"#2-56", 2184, 454},     {L"#3-48", 2515, 529},      {L"#4-40", 2845, 635},
    {L"#5-40", 3175, 635},   {L"#6-32", 3505, 794},     {L"#8-32", 4166, 794},      {L"#10-24", 4826, 1058},
    {L"#12-24", 5486, 1058}, {L"1/4\"-20", 6350, 1270}, {L"5/16\"-18", 7938, 1411}, {L"3/8\"-16", 9525, 1588},
};

// UNF (Unified Fine).
constexpr ThreadSizeRow Unf[] = {
    {L"#1-72", 1854, 353},       {L"#2-64", 2184, 397},      {L"#3-56", 2515, 454},       {L"#4-48", 2845, 529},
    {L"#5-44", 3175, 577},       {L"#6-40", 3505, 635},      {L"#8-36", 4166, 706},       {L"#10-32", 4826, 794},
    {L"#12-28", 5486, 907},      {L"1/4\"-28", 6350, 907},   {L"5/16\"-24", 7938, 1058},  {L"3/8\"-24", 9525, 1058},
    {L"7/16\"-20", 11113, 1270}, {L"1/2\"-20", 12700, 1270}, {L"9/16\"-18", 14288, 1411}, {L"5/8\"-18", 15875, 1411},
    {L"3/4\"-18", 19050, 1588},
};

// UNEF (Unified Extra Fine): 32, 28, 24, 20 and 18 threads per inch.
constexpr ThreadSizeRow Unef[] = {
    {L"#12", 5486, 794},         {L"1/4\"", 6350, 794},     {L"5/16\"", 7938, 794},     {L"3/8\"", 9525, 794},
    {L"7/16\"", 11113, 907},     {L"1/2\"", 12700, 907},    {L"9/16\"", 14288, 1058},   {L"5/8\"", 15875, 1058},
    {L"11/16\"", 17463, 1058},   {L"3/4\"", 19050, 1270},   {L"13/16\"", 20638, 1270},  {L"7/8\"", 22225, 1270},
    {L"15/16\"", 23813, 1270},   {L"1\"", 25400, 1270},     {L"1-1/16\"", 26988, 1411}, {L"1-1/8\"", 28575, 1411},
    {L"1-3/16\"", 30163, 1411},  {L"1-1/4\"", 31750, 1411}, {L"1-5/16\"", 33338, 1411}, {L"1-3/8\"", 34925, 1411},
    {L"1-7/16\"", 36513, 1411},  {L"1-1/2\"", 38100, 1411}, {L"1-9/16\"", 39688, 1411}, {L"1-5/8\"", 41275, 1411},
    {L"1-11/16\"", 42863, 1411},
};

// DIN 74A, 90 degrees.
constexpr SunkSizeRow Din74A[] = {
    {L"M1", 1000, 1100, 2000, 200},      {L"M1.2", 1200, 1300, 2500, 150},    {L"M1.4", 1400, 1500, 2800, 150},
    {L"M1.6", 1600, 1700, 3300, 200},    {L"M1.8", 1800, 2000, 3800, 200},    {L"M2", 2000, 2200, 4300, 150},
    {L"M2.5", 2500, 2700, 5000, 350},    {L"M3", 3000, 3200, 6000, 250},      {L"M3.5", 3500, 3700, 7000, 300},
    {L"M4", 4000, 4300, 8000, 300},      {L"M4.5", 4500, 4800, 9000, 300},    {L"M5", 5000, 5300, 10000, 200},
    {L"M5.5", 5500, 5800, 10800, 300},   {L"M6", 6000, 6400, 11500, 450},     {L"M7", 7000, 7400, 13000, 450},
    {L"M8", 8000, 8400, 15000, 700},     {L"M10", 10000, 10500, 19000, 700},  {L"M12", 12000, 13000, 23000, 700},
    {L"M14", 14000, 15000, 26000, 700},  {L"M16", 16000, 17000, 30000, 1200}, {L"M18", 18000, 19000, 34000, 1200},
    {L"M20", 20000, 21000, 37000, 1700},
};

// DIN 74B, 90 degrees.
constexpr SunkSizeRow Din74B[] = {
    {L"M3", 3000, 3200, 6300, 200},     {L"M4", 4000, 4300, 8300, 300},     {L"M5", 5000, 5300, 10400, 300},
    {L"M6", 6000, 6400, 12400, 300},    {L"M8", 8000, 8400, 16500, 400},    {L"M10", 10000, 10500, 20500, 500},
    {L"M12", 12000, 13000, 25000, 500}, {L"M14", 14000, 15000, 28000, 500}, {L"M16", 16000, 17000, 31000, 500},
    {L"M18", 18000, 19000, 34000, 500}, {L"M20", 20000, 21000, 37000, 500},
};

// DIN 74C, 80 degrees, no sink depth.
constexpr SunkSizeRow Din74C[] = {
    {L"M2.2", 2200, 2400, 4600, 0},  {L"M2.9", 2900, 3100, 5900, 0},  {L"M3.5", 3500, 3700, 7200, 0},
    {L"M3.9", 3900, 4200, 8100, 0},  {L"M4.2", 4200, 4500, 8700, 0},  {L"M4.8", 4800, 5100, 10100, 0},
    {L"M5.5", 5500, 5800, 11400, 0}, {L"M6.3", 6300, 6700, 13000, 0},
};

// DIN 661, 75 degrees, no sink depth.
constexpr SunkSizeRow Din661[] = {
    {L"M1", 1000, 1050, 1800, 0},  {L"M1.2", 1200, 1250, 2100, 0}, {L"M1.6", 1600, 1650, 2800, 0},
    {L"M2", 2000, 2100, 3500, 0},  {L"M2.5", 2500, 2600, 4400, 0}, {L"M3", 3000, 3100, 5200, 0},
    {L"M4", 4000, 4200, 7000, 0},  {L"M5", 5000, 5200, 8800, 0},   {L"M6", 6000, 6300, 10500, 0},
    {L"M8", 8000, 8400, 14000, 0},
};

// ANSI B18.6.3-1972 at 100 and at 82 degrees, no sink depth.
constexpr SunkSizeRow Ansi[] = {
    {L"#000", 864, 1067, 1930, 0},     {L"#00", 1194, 1397, 2667, 0},   {L"#0", 1524, 1727, 3327, 0},
    {L"#1", 1854, 2057, 4013, 0},      {L"#2", 2184, 2388, 4674, 0},    {L"#3", 2515, 2718, 5359, 0},
    {L"#4", 2845, 3048, 6020, 0},      {L"#5", 3175, 3378, 6807, 0},    {L"#6", 3505, 3708, 7493, 0},
    {L"#8", 4166, 4470, 8839, 0},      {L"#10", 4826, 5131, 10287, 0},  {L"#12", 5486, 5791, 11633, 0},
    {L"1/4", 6350, 6756, 13487, 0},    {L"5/16", 7938, 8344, 16739, 0}, {L"3/8", 9525, 10033, 20066, 0},
    {L"7/16", 11113, 11621, 21336, 0},
};

// The position fixes the standard's number: 1 is Metric and 5 is Unef. Reordering would change the
// meaning of every stored thread kind, and a new table needs ThreadStandardCount raised with it.
constexpr std::span<const ThreadSizeRow> ThreadTables[] = {Metric, MetricFine, Unc, Unf, Unef};
// Standards 5 and 6 share the ANSI rows and differ only in their cone angle.
constexpr std::span<const SunkSizeRow> SunkTables[] = {Din74A, Din74B, Din74C, Din661, Ansi, Ansi};
// Runs parallel to SunkTables, so both need the same order and length. The two last entries are
// the 100 and 82 degrees of the ANSI rows.
constexpr std::int32_t ConeAngles[] = {90000, 90000, 80000, 75000, 100000, 82000};

// (to - from) * fraction, rounded to whole micrometres, halves away from zero.
std::int32_t Increment(std::int32_t from, std::int32_t to, double fraction)
{
    // Rounds before the cast, which alone would cut off the fraction. From 8400 to 10500 at 0.5
    // the result is 1050.
    return static_cast<std::int32_t>(std::round(static_cast<double>(to - from) * fraction));
}

} // namespace

// Kind 0, a hole without a thread, gives an empty span, so callers can loop over the result
// without a test of their own.
std::span<const ThreadSizeRow> ThreadSizeTable(std::int32_t standard)
{
    // Checked ahead of the subtraction below, which would otherwise index outside the array for 0
    // or a number too high.
    if (standard < 1 || standard > ThreadStandardCount)
        return {};
    return ThreadTables[standard - 1];
}

std::span<const SunkSizeRow> SunkSizeTable(std::int32_t standard)
{
    if (standard < 1 || standard > SunkStandardCount)
        return {};
    return SunkTables[standard - 1];
}

// Gives 0 for an unknown standard, a value that no table entry has.
std::int32_t SunkConeAngle(std::int32_t standard)
{
    if (standard < 1 || standard > SunkStandardCount)
        return 0;
    return ConeAngles[standard - 1];
}

// Searches the whole table, including the sizes above one inch that the property list leaves out.
// The result points into the table, or is null if no row is close enough.
const ThreadSizeRow* MatchThreadRow(std::int32_t standard, std::int32_t diameter)
{
    for (const ThreadSizeRow& row : ThreadSizeTable(standard)) {
        // Neighbouring rows are at least 200 apart, so a tolerance of 9 can fit only one of them,
        // and the first hit is the only one. Metric 6009 finds M6, 6010 finds nothing. The wider
        // type keeps the difference from overflowing.
        if (std::abs(static_cast<std::int64_t>(row.diameter) - diameter) <= 9)
            return &row;
    }
    return nullptr;
}

// Takes the last row whose diameter is not above the one asked for, then interpolates towards the
// next. There is no result for an unknown standard or a diameter below the smallest row. Above the
// largest row, that row's dimensions are returned unchanged.
std::optional<CountersinkDimensions> CountersinkForDiameter(std::int32_t standard, std::int32_t diameter)
{
    const std::span<const SunkSizeRow> rows = SunkSizeTable(standard);
    // The test for empty must come first, as front() is not allowed on an empty span.
    if (rows.empty() || diameter < rows.front().diameter)
        return std::nullopt;
    std::size_t r = 0;
    while (r + 1 < rows.size() && rows[r + 1].diameter <= diameter)
        ++r;
    const SunkSizeRow& row = rows[r];
    // Starts from the lower row, with -1 standing for no exact match; only an equal diameter
    // replaces it.
    CountersinkDimensions result{row.holeDiameter, row.coneDiameter, row.sinkDepth, SunkConeAngle(standard), -1};
    if (diameter == row.diameter) {
        result.matchedRow = static_cast<std::int32_t>(r);
    } else if (r + 1 < rows.size()) {
        const SunkSizeRow& next = rows[r + 1];
        const double fraction =
            static_cast<double>(diameter - row.diameter) / static_cast<double>(next.diameter - row.diameter);
        // For DIN 74A, 9000 lies halfway between M8 and M10: the hole becomes 8400 + 1050 = 9450
        // and the cone 15000 + 2000 = 17000. The sink depth is not interpolated, so 15000, between
        // M14 and M16, keeps the 700 of M14.
        result.holeDiameter += Increment(row.holeDiameter, next.holeDiameter, fraction);
        result.coneDiameter += Increment(row.coneDiameter, next.coneDiameter, fraction);
    }
    return result;
}

} // namespace Halvorn::PWCore
