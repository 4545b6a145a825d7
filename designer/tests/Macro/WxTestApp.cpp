#include "Support/DesignerTestApp.h"

namespace {

const auto* const environment =
    ::testing::AddGlobalTestEnvironment(new TestSupport::DesignerEnvironment("designer_macro_tests"));

} // namespace
