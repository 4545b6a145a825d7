/*
 * Computes days linearly from a range-checked position: 1 gives 5 - 2 = 3.
 */
#include "ui/mainwin/ManufacturingSpeed.h"

std::int32_t ManufacturingDaysOfChoice(int position)
{
    return position >= 0 && position <= 2 ? 5 - 2 * position : 999;
}
