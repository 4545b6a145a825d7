#include "Support/MainWinConfiguration.h"

#include "Support/DesignerTestApp.h"

namespace {

const auto* const environment =
    ::testing::AddGlobalTestEnvironment(new TestSupport::DesignerEnvironment("designer_mainwin_tests"));
// After the toolkit: the configuration the libraries read once.
const auto* const configuration = ::testing::AddGlobalTestEnvironment(new TestSupport::MainWinConfiguration);

} // namespace
