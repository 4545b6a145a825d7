#include "Support/DesignerTestApp.h"

#include "TestSettings.h"

namespace {

// After the toolkit: the shipped configuration (materials, tools,
// engraving colours, the bolt catalogue), which the panel library reads
// once, and the fonts built from the shipped ones.
class ShippedConfiguration : public ::testing::Environment {
public:
    void SetUp() override
    {
        PanelTest::TestSettings().IniPath = wxString::FromUTF8(PW_SOURCE_DIR "/data/Config/");
        PanelTest::TestSettings().FontPath = wxString::FromUTF8(PW_BUILT_FONT_DIR "/");
    }
};

const auto* const environment =
    ::testing::AddGlobalTestEnvironment(new TestSupport::DesignerEnvironment("designer_exchange_tests"));
const auto* const configuration = ::testing::AddGlobalTestEnvironment(new ShippedConfiguration);

} // namespace
