// The settings record of a benchmark program: the one record it fills
// (folders, language, flags) and hands to the panels, sessions and functions
// it measures. For now it is the process's record GlobalSettings, as the
// test programs' is.
#pragma once

#include "Other/GlobalSettings.h"

namespace Bench {

// The benchmark program's record.
inline GlobalSettingsRecord& BenchSettings()
{
    return GlobalSettings;
}

} // namespace Bench
