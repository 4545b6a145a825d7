// The toolkit for the design program's window tests: one application object
// (the program's own, without its start-up), the display of DISPLAY (make
// test runs them under Xvfb), the resource archive of the build as the data
// folder, log messages on standard error instead of message boxes that
// would wait for a person, the settings of GTK's dialogs in memory, and a
// user data folder of the test process's own (where the macro side bar
// makes the user's macro library), removed at the end.
#pragma once

#include "App/DesignerContext.h"
#include "App/platewright.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

#include "TestSettings.h"

namespace TestSupport {

class TestPlatewrightApp : public PlatewrightApp {
public:
    TestPlatewrightApp() : PlatewrightApp(PanelTest::TestSettings()) {}
    bool OnInit() override { return wxApp::OnInit(); }
};

// The folder of the build's resource archive, with a trailing "/".
inline std::string BuiltDataFolder()
{
    const std::string archive = PW_RESOURCES;
    return archive.substr(0, archive.rfind('/') + 1);
}

class DesignerEnvironment : public ::testing::Environment {
public:
    explicit DesignerEnvironment(const char* name) : name_(name) {}

    void SetUp() override
    {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        setenv("GSETTINGS_BACKEND", "memory", 1);
        wxApp::SetInstance(new TestPlatewrightApp);
        int argc = 1;
        static char* argv[] = {nullptr, nullptr};
        argv[0] = const_cast<char*>(name_);
        if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
            std::fprintf(stderr, "%s: the toolkit could not start (is there a display?)\n", name_);
            std::exit(2);
        }
        delete wxLog::SetActiveTarget(new wxLogStderr);
        // A failed assertion of the toolkit fails the test instead of
        // waiting for a person in its dialog.
        wxSetAssertHandler(
            [](const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg) {
                ADD_FAILURE() << "toolkit assertion " << cond.utf8_string() << " (" << msg.utf8_string() << ") in "
                              << func.utf8_string() << " at " << file.utf8_string() << ":" << line;
            });
        wxFileSystem::AddHandler(new wxArchiveFSHandler);
        wxImage::AddHandler(new wxPNGHandler);
        PanelTest::TestSettings().DataPath = wxString::FromUTF8(BuiltDataFolder());
        userData_ = std::filesystem::temp_directory_path() /
                    (std::string("pw-user-data-") + name_ + "-" + std::to_string(getpid()));
        std::filesystem::create_directories(userData_);
        PanelTest::TestSettings().UserDataPath = wxString::FromUTF8(userData_.string() + "/");
        // No start-up of a test starts the tool server; the server's own
        // tests make theirs on a port the system picks.
        wxGetApp().GetContext().toolServerOptions.enabled = false;
    }

    void TearDown() override
    {
        wxTheApp->OnExit();
        wxEntryCleanup();
        std::error_code ignored;
        std::filesystem::remove_all(userData_, ignored);
    }

private:
    const char* name_;
    std::filesystem::path userData_;
};

} // namespace TestSupport
