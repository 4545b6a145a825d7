// The toolkit and the program's one script environment for the tests of the
// scripting windows, as the design program starts them: the application's
// hooks first (the dialog hook among them), then the engine with the
// shipped start-up script.
#include "Support/DesignerTestApp.h"

#include "App/DesignerContext.h"

#include "Scripting/ScriptTestSupport.h"
#include "TestScriptSession.h"

#include "Scripting/Engine/ScriptEngine.h"
#include "Scripting/Facade/ScriptHooks.h"
#include "Scripting/InstallScriptHooks.h"
#include "TestSettings.h"

// The script session of the program's context, which the test application
// object makes as the program's does.
Scripting::ScriptSession& ScriptTest::Session()
{
    return *wxGetApp().GetContext().scriptSession;
}

DesignerScriptSession& ScriptTest::DesignSession()
{
    return *wxGetApp().GetContext().scriptSession;
}

std::shared_ptr<DesignerScriptSession> ScriptTest::SharedSession()
{
    return wxGetApp().GetContext().scriptSession;
}

namespace {

class ScriptEngineEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        PanelTest::TestSettings().IniPath = PW_SOURCE_DIR "/data/Config/";
        // The built engraving fonts, which the demo scripts engrave with.
        PanelTest::TestSettings().FontPath = PW_BUILT_FONT_DIR "/";
        PanelTest::TestSettings().AppScriptPath = PW_SOURCE_DIR "/data/Scripts/";
        PanelTest::TestSettings().UserScriptPath = wxString();
        InstallScriptHooks(ScriptTest::DesignSession());
        Scripting::InitScriptEngine(ScriptTest::Session());
    }
    void TearDown() override
    {
        Scripting::ShutdownScriptEngine(ScriptTest::Session());
        Scripting::ShutdownEngineLibrary();
        ScriptTest::Session().Hooks() = Scripting::ScriptHooks();
    }
};

const auto* const environment =
    ::testing::AddGlobalTestEnvironment(new TestSupport::DesignerEnvironment("designer_scripting_tests"));
const auto* const engine = ::testing::AddGlobalTestEnvironment(new ScriptEngineEnvironment);

} // namespace
