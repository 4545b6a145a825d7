// One crossing found by the searches over figures and line lists.
#pragma once

#include <cstdint>
#include <vector>

#include "Figures/FigurePoint.h"

namespace Halvorn::Mirel {

inline constexpr FigurePoint IntersectionPointTemplate{0, 0, -1, 1, -88888, -1, -99999, -99999, -1, -1, -1};

struct IntersectionInfo {
    std::int32_t lineA = 0;
    std::int32_t lineB = 0;
    std::int32_t chainA = 0;
    std::int32_t chainB = 0;
    FigurePoint point = IntersectionPointTemplate;
    std::uint8_t valid = 1; // 0 to be removed
    std::uint8_t flag1 = 0;
    std::uint8_t flag2 = 1;
    std::uint8_t flag3 = 1;
    std::int32_t auxA = 0; // aux1 of the two lines' start points (self-intersections)
    std::int32_t auxB = 0;
    std::int32_t extra1 = 0;
    std::int32_t extra2 = 0;
    std::int32_t marker = 0; // -424242 selects the alternative order of Less

    // Equal lineA, lineB, chainA and chainB.
    static bool SameLines(const IntersectionInfo& a, const IntersectionInfo& b);
    // When a is marked -424242 (only a's marker is looked at): by lineB, then
    // by the point's y; otherwise by lineA, then lineB. Sort lists of one
    // kind only: a mixed list is not a strict weak order.
    static bool Less(const IntersectionInfo& a, const IntersectionInfo& b);
};

inline constexpr std::int32_t alternativeOrderMarker = -424242;

// Whether some record has chainA == a and chainB == b.
bool FindChainPair(const std::vector<IntersectionInfo>& list, std::int32_t a, std::int32_t b);

// Of every group of records whose points lie within 1 unit of each other the
// last survives; nothing is done to a list of two records or fewer. When a
// record is dropped, the records invalid on entry go as well.
void RemoveNearDuplicateIntersections(std::vector<IntersectionInfo>& list);

} // namespace Halvorn::Mirel
