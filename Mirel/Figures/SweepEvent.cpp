/*
 * Orders sweep events by key or by position, and builds live events keyed by their y.
 */
#include "Figures/SweepEvent.h"

namespace Halvorn::Mirel {

bool SweepEvent::Less(const SweepEvent& a, const SweepEvent& b)
{
    // Position decides only when both keys are -99999. Two keyed events with equal keys are
    // equivalent, whatever their x.
    if (a.key != -99999 || b.key != -99999)
        return a.key < b.key;
    return a.y != b.y ? a.y < b.y : a.x < b.x;
}

bool SweepEvent::LessXFirst(const SweepEvent& a, const SweepEvent& b)
{
    if (a.key != -99999 || b.key != -99999)
        return a.key < b.key;
    return a.x != b.x ? a.x < b.x : a.y < b.y;
}

SweepEvent PointSweepEvent(std::int32_t x, std::int32_t y, std::int32_t line, std::int32_t chain)
{
    SweepEvent e;
    e.key = y;
    e.x = x;
    e.y = y;
    e.line = line;
    e.state = 0;
    e.chain = chain;
    e.kind = 0;
    e.isStart = 0;
    return e;
}

} // namespace Halvorn::Mirel
