// The settings record of a fuzz target: the one record it fills (folders,
// language, flags) and hands to the panels, sessions and readers it drives,
// as a program's context owns its own.
#pragma once

#include "Other/GlobalSettings.h"

namespace FuzzSupport {

// The fuzz target's record.
inline GlobalSettingsRecord& FuzzSettings()
{
    static GlobalSettingsRecord record;
    return record;
}

} // namespace FuzzSupport
