// The settings record of a test program: the one record its tests fill
// (folders, language, flags) and hand to the panels, sessions and functions
// they test. For now it is the process's record GlobalSettings.
#pragma once

#include "Other/GlobalSettings.h"

namespace PanelTest {

// The test program's record.
inline GlobalSettingsRecord& TestSettings()
{
    return GlobalSettings;
}

} // namespace PanelTest
