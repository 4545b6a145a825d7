// Starts the toolkit once for the GUI tests: one application object (the
// ordering program's, without its start-up), the display taken from DISPLAY
// (make test runs them under Xvfb), and the built-ins that open windows in
// the host table, as the program enters them. Log messages
// go to standard error instead of message boxes that would wait for a person;
// settings that GTK's dialogs store stay in memory.
#include "ui/DialogBuiltins.h"
#include "ui/OrderApp.h"

#include "Interpreter/Core/Builtins.h"

#include "TestSettings.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

namespace {

class TestOrderApp : public OrderApp {
public:
    TestOrderApp() : OrderApp(PanelTest::TestSettings()) {}
    bool OnInit() override { return wxApp::OnInit(); }
};

class WxEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // Death tests start a fresh copy of the program, never a fork of one
        // that holds a connection to the display.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        // The file dialogs remember their settings; keep them away from the
        // user's own settings store.
        setenv("GSETTINGS_BACKEND", "memory", 1);
        // The program's application object, whose start-up the tests run
        // step by step rather than through the toolkit.
        wxApp::SetInstance(new TestOrderApp);
        int argc = 1;
        static char name[] = "order_ui_tests";
        static char* argv[] = {name, nullptr};
        if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
            std::fputs("order_ui_tests: the toolkit could not start (is there a display?)\n", stderr);
            std::exit(2);
        }
        delete wxLog::SetActiveTarget(new wxLogStderr);
    }

    void TearDown() override
    {
        wxTheApp->OnExit();
        wxEntryCleanup();
    }
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new WxEnvironment);

} // namespace
