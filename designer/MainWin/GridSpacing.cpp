/*
 * Works out the halved and the doubled grid spacing, without any state.
 */
#include "MainWin/GridSpacing.h"

#include <cmath>
#include <cstdint>
#include <limits>

long HalvedGridSpacing(long spacing)
{
    // Zero stays 0, and negative values mirror positive ones: -3 gives -2.
    return std::lround(static_cast<double>(spacing) * 0.5);
}

long DoubledGridSpacing(long spacing)
{
    const long doubled = spacing * 2;
    if (doubled > std::numeric_limits<std::int32_t>::max() || doubled < std::numeric_limits<std::int32_t>::min())
        return spacing;
    return doubled;
}
