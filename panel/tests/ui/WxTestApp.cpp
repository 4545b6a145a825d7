// Starts the toolkit once for the tests of windows: one application object
// on the display of DISPLAY (make test runs them under Xvfb). Log messages go
// to standard error instead of message boxes that would wait for a person.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

namespace {

class WxEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        setenv("GSETTINGS_BACKEND", "memory", 1);
        wxApp::SetInstance(new wxApp);
        int argc = 1;
        static char name[] = "panel_ui_tests";
        static char* argv[] = {name, nullptr};
        if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
            std::fputs("panel_ui_tests: the toolkit could not start (is there a display?)\n", stderr);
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
