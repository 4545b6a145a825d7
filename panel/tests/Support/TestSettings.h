// The settings record of a test program: the one record its tests fill
// (folders, language, flags) and hand to the panels, sessions and functions
// they test, as a program's context owns its own.
#pragma once

#include "Other/GlobalSettings.h"

namespace PanelTest {

// The test program's record.
inline GlobalSettingsRecord& TestSettings()
{
    static GlobalSettingsRecord record;
    return record;
}

} // namespace PanelTest
