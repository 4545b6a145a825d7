// The shipped bolt catalogue in the tests' configuration folder, which a
// bolt dialog needs as soon as it is made (its work element is a bolt).
#pragma once

#include "Other/GlobalSettings.h"
#include "TestSettings.h"

#include <filesystem>

namespace TestSupport {

// Copies data/Config/Bolt.ini into the test program's IniPath unless it is there.
inline void ProvideBoltCatalogue()
{
    const std::filesystem::path target =
        std::filesystem::path(PanelTest::TestSettings().IniPath.utf8_string()) / "Bolt.ini";
    if (!std::filesystem::exists(target))
        std::filesystem::copy_file(std::filesystem::path(PW_SOURCE_DIR) / "data/Config/Bolt.ini", target);
}

} // namespace TestSupport
