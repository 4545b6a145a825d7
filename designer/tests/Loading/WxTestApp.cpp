#include "Support/DesignerTestApp.h"
#include "Support/MainWinConfiguration.h"

namespace {

const auto* const environment =
    ::testing::AddGlobalTestEnvironment(new TestSupport::DesignerEnvironment("designer_loading_tests"));
// After the toolkit: the materials and cutters the panel library reads once.
const auto* const configuration = ::testing::AddGlobalTestEnvironment(new TestSupport::MainWinConfiguration);

} // namespace
