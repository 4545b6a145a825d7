// The settings record of a benchmark program: the one record it fills
// (folders, language, flags) and hands to the panels, sessions and functions
// it measures, as a program's context owns its own.
#pragma once

#include "Other/GlobalSettings.h"

namespace Bench {

// The benchmark program's record.
inline GlobalSettingsRecord& BenchSettings()
{
    static GlobalSettingsRecord record;
    return record;
}

} // namespace Bench
