// The tool file of the panels of this test program, written before the
// first test.
#include "MilledPanel.h"
#include "ToolFolder.h"

namespace {

const testing::Environment* const Registered = testing::AddGlobalTestEnvironment(new PanelTest::ToolFolder);

} // namespace
