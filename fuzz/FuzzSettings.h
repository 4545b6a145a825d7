// The settings record of a fuzz target: the one record it fills (folders,
// language, flags) and hands to the panels, sessions and readers it drives.
// At its first use it becomes the record for what is handed none
// (DetachedSettings), as a program's own record is.
#pragma once

#include "Other/DetachedSettings.h"
#include "Other/GlobalSettings.h"

namespace FuzzSupport {

// The fuzz target's record.
inline GlobalSettingsRecord& FuzzSettings()
{
    static GlobalSettingsRecord record;
    static const bool installed = (InstallDetachedSettings(&record), true);
    static_cast<void>(installed);
    return record;
}

} // namespace FuzzSupport
