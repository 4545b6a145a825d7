#include "Support/DesignerTestApp.h"

#include "ToolFolder.h"

#include <cstdlib>

namespace {

// Outside the keyring run the tests must not reach a desktop's credential
// store: the session bus cannot be reached.
const bool kNoSessionBus = [] {
    if (std::getenv("PW_SECRET_SERVICE") == nullptr)
        setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus", 1);
    return true;
}();

const auto* const tools = ::testing::AddGlobalTestEnvironment(new PanelTest::ToolFolder);
const auto* const environment =
    ::testing::AddGlobalTestEnvironment(new TestSupport::DesignerEnvironment("designer_dlgother_tests"));

} // namespace
