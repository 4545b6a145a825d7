#include "Support/DesignerTestApp.h"
#include "Support/MainWinConfiguration.h"

namespace {

const auto* const environment =
    ::testing::AddGlobalTestEnvironment(new TestSupport::DesignerEnvironment("designer_view3d_tests"));
// After the toolkit: the materials and cutters the panel library reads once;
// the aluminium in its natural colour, so that the pictures show the front.
const auto* const configuration =
    ::testing::AddGlobalTestEnvironment(new TestSupport::MainWinConfiguration("0xC0C0C0"));

} // namespace
