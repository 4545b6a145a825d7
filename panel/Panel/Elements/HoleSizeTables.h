// The thread and countersink standards of the drill hole: per standard its
// rows in strictly ascending nominal diameter, each with a designation (the
// vocabulary of the hole's choices and of scripts, never translated) and the
// dimensions the hole takes over. Lengths in micrometres, cone angles in
// 1/1000 degree. Standard 0 is "none" and has no table.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace Halvorn::PWCore {

struct ThreadSizeRow {
    const wchar_t* designation;
    std::int32_t diameter; // nominal diameter: the hole's Diameter
    std::int32_t pitch;    // the hole's Pitch
};

struct SunkSizeRow {
    const wchar_t* designation;
    std::int32_t diameter;     // nominal diameter of the screw or rivet: the hole's Diameter
    std::int32_t holeDiameter; // the bore below the cone: HoleDia
    std::int32_t coneDiameter; // at the panel surface: ConeDia
    std::int32_t sinkDepth;    // cylindrical depth above the cone: SinkDepth
};

// The labels of the thread standards 0 to 5 and of the countersink standards
// 0 to 6, one per line, in number order (the property labels of ThreadList
// and SunkList).
inline constexpr const wchar_t* ThreadListLabel =
    L"Keines\nMetrische\nMetrische fein\nUNC (Unified Coarse)\nUNF (Unified Fine)\nUNEF (Unified Extra Fine)";
inline constexpr const wchar_t* SunkListLabel =
    L"Keine\nStandard Schrauben (DIN 74A)\nSchrauben mit Inbus (DIN 74B)\nBlechschrauben (DIN 74C)\n"
    L"Senkniete (DIN 661)\nANSI Schrauben 100° (B18.6.3-1972)\nANSI Schrauben 82° (B18.6.3-1972)";

// The largest nominal diameter of the thread sizes a hole offers (1 inch);
// larger rows are reached only as free thread values.
inline constexpr std::int32_t LargestOfferedThread = 25400;

// Thread standards: 1 metric, 2 metric fine, 3 UNC, 4 UNF, 5 UNEF.
inline constexpr std::int32_t ThreadStandardCount = 5;
// Countersink standards: 1 DIN 74A, 2 DIN 74B, 3 DIN 74C, 4 DIN 661, 5 ANSI
// 100 degrees, 6 ANSI 82 degrees (5 and 6 share their rows).
inline constexpr std::int32_t SunkStandardCount = 6;

// The rows of thread standard 1 to 5; no rows for any other number.
std::span<const ThreadSizeRow> ThreadSizeTable(std::int32_t standard);
// The rows of countersink standard 1 to 6; no rows for any other number.
std::span<const SunkSizeRow> SunkSizeTable(std::int32_t standard);
// The cone angle of countersink standard 1 to 6 in 1/1000 degree (90000,
// 90000, 80000, 75000, 100000, 82000); 0 for any other number.
std::int32_t SunkConeAngle(std::int32_t standard);

// The first row of the thread standard whose nominal diameter lies within
// 9 micrometres of the diameter; nullptr when none does.
const ThreadSizeRow* MatchThreadRow(std::int32_t standard, std::int32_t diameter);

// What a countersink standard gives a hole of some diameter.
struct CountersinkDimensions {
    std::int32_t holeDiameter;
    std::int32_t coneDiameter;
    std::int32_t sinkDepth;
    std::int32_t coneAngle;  // 1/1000 degree
    std::int32_t matchedRow; // index of the row of exactly that diameter; -1 none
};

// The countersink of the diameter in the standard, from the last row r whose
// nominal diameter is at most the diameter: r's sink depth and the
// standard's cone angle; r's bore and cone when the diameter is r's (r is
// matched) or r is the last row; otherwise r's bore and cone plus the
// difference to the next row's times the diameter's fraction of the way to
// it, each increment rounded to whole micrometres, halves away from zero.
// None for standard 0, an unknown standard or a diameter below the first
// row: the hole keeps its values.
std::optional<CountersinkDimensions> CountersinkForDiameter(std::int32_t standard, std::int32_t diameter);

} // namespace Halvorn::PWCore
