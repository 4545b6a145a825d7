// The toolkit on a screen of 1024 x 768 under a window manager, with the
// configuration, fonts and catalogues of the program in the build tree, as
// the program finds them there.
#include "Support/DesignerTestApp.h"

#include "TestSettings.h"

// Last: the X library's names clash with those of the headers above.
#include "SmallScreen.h"

namespace {

class ProgramConfiguration : public ::testing::Environment {
public:
    void SetUp() override
    {
        PanelTest::TestSettings().IniPath = PW_INSTALLATION "Config/";
        PanelTest::TestSettings().FontPath = PW_INSTALLATION "Font/";
        PanelTest::TestSettings().LocalePath = PW_INSTALLATION "Locales/";
    }
};

const auto* const screen = ::testing::AddGlobalTestEnvironment(new TestSupport::SmallScreen);
const auto* const environment =
    ::testing::AddGlobalTestEnvironment(new TestSupport::DesignerEnvironment("designer_screen_tests"));
const auto* const configuration = ::testing::AddGlobalTestEnvironment(new ProgramConfiguration);
const auto* const manager = ::testing::AddGlobalTestEnvironment(new TestSupport::ManagedScreen);

} // namespace
