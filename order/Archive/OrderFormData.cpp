/*
 * Copies the system description's seven texts into the order form and leaves its other fields
 * alone, so those may be filled earlier or later.
 */
#include "Archive/OrderFormData.h"

#include "Other/SystemInformation.h"

void FillSystemInformation(OrderFormData& form)
{
    const SystemDescription& system = GetOsDescription();
    form.OsName = system.os;
    form.OsVersion = system.osVersion;
    form.OsPlatform = system.osPlattform;
    form.NumCpu = system.cpuCore;
    form.ScreenResX = system.graResX;
    form.ScreenResY = system.graResY;
    form.ScreenPpi = system.graPpi;
}
