// The settings record of a fuzz target: the one record it fills (folders,
// language, flags) and hands to the panels, sessions and readers it drives.
// For now it is the process's record GlobalSettings, as the test programs'
// is.
#pragma once

#include "Other/GlobalSettings.h"

namespace FuzzSupport {

// The fuzz target's record.
inline GlobalSettingsRecord& FuzzSettings()
{
    return GlobalSettings;
}

} // namespace FuzzSupport
