#include "Figures/SweepEvent.h"

namespace Halvorn::Mirel {

bool sweepAxisSwitch = false;

bool SweepEvent::Less(const SweepEvent& a, const SweepEvent& b)
{
    if (a.key != -99999 || b.key != -99999)
        return a.key < b.key;
    if (sweepAxisSwitch)
        return a.x != b.x ? a.x < b.x : a.y < b.y;
    return a.y != b.y ? a.y < b.y : a.x < b.x;
}

} // namespace Halvorn::Mirel
