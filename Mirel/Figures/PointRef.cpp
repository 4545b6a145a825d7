/*
 * Splits a packed point reference into its chain index and its signed point index.
 */
#include "Figures/PointRef.h"

namespace Halvorn::Mirel {

std::int32_t UnpackPointRef(std::int32_t ref, std::int32_t& pointIndex, std::int32_t& chainIndex)
{
    if (ref < 0) {
        pointIndex = -1;
        chainIndex = -1;
        return -1;
    }
    chainIndex = ref >> 20;
    // Extends the sign of bit 19: low bits 0xFFFFF give 0x7FFFF - 0x80000 = -1, while 5 stays 5.
    pointIndex = ((ref & 0xFFFFF) ^ 0x80000) - 0x80000;
    return chainIndex;
}

} // namespace Halvorn::Mirel
