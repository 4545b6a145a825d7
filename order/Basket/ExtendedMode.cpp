/*
 * One flag for the whole process, read and written without locking.
 */
#include "Basket/ExtendedMode.h"

namespace {
bool extendedMode = false;
}

void SetExtendedMode(bool on)
{
    extendedMode = on;
}

bool ExtendedMode()
{
    return extendedMode;
}
