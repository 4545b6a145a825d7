// One end of one line in a sweep list, and the order the sweeps sort them in.
#pragma once

#include <cstdint>

namespace Halvorn::Mirel {

struct SweepEvent {
    std::int32_t key = -99999; // sort key, the y of the point; -99999 no key
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t line = 0;   // index of the line in its chain
    std::int32_t state = -1; // -1 none or consumed, 0 live; the line lists' link mark
    std::int32_t chain = 0;
    std::int32_t kind = 0;    // list tag when two lists are merged: 0 own, 23 other
    std::uint8_t isStart = 0; // 1 for the line's start point

    // By key when either event has one (-99999 then counts as a number);
    // between two keyless events by y then x (Less) or by x then y
    // (LessXFirst, the order of the repair's event sort).
    static bool Less(const SweepEvent& a, const SweepEvent& b);
    static bool LessXFirst(const SweepEvent& a, const SweepEvent& b);
};

// A live event of a working-figure line at the point (x, y), keyed by y.
SweepEvent PointSweepEvent(std::int32_t x, std::int32_t y, std::int32_t line, std::int32_t chain);

} // namespace Halvorn::Mirel
