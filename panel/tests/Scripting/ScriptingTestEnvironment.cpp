// Starts the toolkit once for the tests of the script engine (make test runs
// them under Xvfb) and the program's one script environment, as the design
// program does: the hooks first (a dialog hook that hands each dialog to the
// test's own, ScriptTest::DialogHook, and order hooks that record their
// calls, ScriptTest::OrderCalls), the shipped configuration, then the engine with the shipped
// start-up script and no user script. A child process (ChildProcess.h)
// starts neither the engine nor the hooks: its body makes its own.
#include "ScriptTestSupport.h"
#include "TestSettings.h"

#include "Other/GlobalSettings.h"
#include "Scripting/Engine/ScriptEngine.h"
#include "Scripting/Engine/ScriptError.h"
#include "Scripting/Facade/ScriptHooks.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

Scripting::ScriptSession& ScriptTest::Session()
{
    static Scripting::ScriptSession session(PanelTest::TestSettings());
    return session;
}

namespace {

class ScriptingEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        setenv("GSETTINGS_BACKEND", "memory", 1);
        wxApp::SetInstance(new wxApp);
        int argc = 1;
        static char name[] = "panel_scripting_tests";
        static char* argv[] = {name, nullptr};
        if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
            std::fputs("panel_scripting_tests: the toolkit could not start (is there a display?)\n", stderr);
            std::exit(2);
        }
        delete wxLog::SetActiveTarget(new wxLogStderr);
        if (std::getenv("PW_CHILD") != nullptr)
            return;
        ScriptTest::Session().Hooks().Dialog = [](const wxString& title, std::vector<Scripting::Dlgelem>& records) {
            return ScriptTest::DialogHook() ? ScriptTest::DialogHook()(title, records) : wxID_CANCEL;
        };
        const auto record = [](std::string call) {
            if (!ScriptTest::OrderFailure().empty())
                throw Scripting::ScriptError(wxString::FromUTF8(ScriptTest::OrderFailure()));
            ScriptTest::OrderCalls().push_back(std::move(call));
        };
        ScriptTest::Session().Hooks().OrderAddFrontpanel =
            [record](const std::shared_ptr<Scripting::Frontpanel>& handle, std::int32_t count) {
                record("OrderAddFrontpanel(" + handle->name.utf8_string() + ", " + std::to_string(count) + ")");
            };
        ScriptTest::Session().Hooks().OrderAddFrontpanelFile = [record](const wxString& file, std::int32_t count) {
            record("OrderAddFrontpanelFile(" + file.utf8_string() + ", " + std::to_string(count) + ")");
        };
        ScriptTest::Session().Hooks().OrderAddItem = [record](const wxString& article, std::int32_t count) {
            record("OrderAddItem(" + article.utf8_string() + ", " + std::to_string(count) + ")");
        };
        ScriptTest::Session().Hooks().OrderAddItemWithLength = [record](const wxString& article, std::int32_t count,
                                                                        double length) {
            record("OrderAddItemWithLength(" + article.utf8_string() + ", " + std::to_string(count) + ", " +
                   wxString::FromCDouble(length).utf8_string() + ")");
        };
        ScriptTest::Session().Hooks().OrderSetRemark = [record](const wxString& remark) {
            record("OrderSetRemark(" + remark.utf8_string() + ")");
        };
        ScriptTest::Session().Hooks().OrderProcessQueue = [record] { record("OrderProcessQueue()"); };
        // The panels of the tests use the shipped configuration (materials,
        // tools, bolts) and the shipped engraving font, as the build makes it.
        PanelTest::TestSettings().IniPath = PW_SOURCE_DIR "/data/Config/";
        PanelTest::TestSettings().FontPath = PW_FONT_DIR;
        PanelTest::TestSettings().AppScriptPath = PW_SOURCE_DIR "/data/Scripts/";
        PanelTest::TestSettings().UserScriptPath = wxString();
        Scripting::InitScriptEngine(ScriptTest::Session());
    }

    void TearDown() override
    {
        Scripting::ShutdownScriptEngine(ScriptTest::Session());
        Scripting::ShutdownEngineLibrary();
        ScriptTest::Session().Hooks() = Scripting::ScriptHooks();
        wxTheApp->OnExit();
        wxEntryCleanup();
    }
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new ScriptingEnvironment);

} // namespace
