// The settings record of a benchmark program: the one record it fills
// (folders, language, flags) and hands to the panels, sessions and functions
// it measures. At its first use it becomes the record for what is handed
// none (DetachedSettings), as a program's own record is.
#pragma once

#include "Other/DetachedSettings.h"
#include "Other/GlobalSettings.h"

namespace Bench {

// The benchmark program's record.
inline GlobalSettingsRecord& BenchSettings()
{
    static GlobalSettingsRecord record;
    static const bool installed = (InstallDetachedSettings(&record), true);
    static_cast<void>(installed);
    return record;
}

} // namespace Bench
