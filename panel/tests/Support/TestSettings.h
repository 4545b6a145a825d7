// The settings record of a test program: the one record its tests fill
// (folders, language, flags) and hand to the panels, sessions and functions
// they test. At its first use it becomes the record for what is handed none
// (DetachedSettings), as a program's own record is.
#pragma once

#include "Other/DetachedSettings.h"
#include "Other/GlobalSettings.h"

namespace PanelTest {

// The test program's record.
inline GlobalSettingsRecord& TestSettings()
{
    static GlobalSettingsRecord record;
    static const bool installed = (InstallDetachedSettings(&record), true);
    static_cast<void>(installed);
    return record;
}

} // namespace PanelTest
