// Opening panel files in the design program: the design program's messaging
// service serves in a child process with its own event loop, on the socket
// of a temporary user data folder; this process sends.
#include "Basket/DesignerLink.h"

#include "DesignerFolders.h"
#include "Support/TempFolder.h"
#include "TestSettings.h"

#include "Messaging/InstanceIPC.h"
#include "Other/GlobalSettings.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <wx/evtloop.h>
#include <wx/filename.h>
#include <wx/init.h>

#include <gtest/gtest.h>

namespace {

constexpr const char* ServeVariable = "PW_DESIGNER_SERVE";

// Prints each argument it is handed and ends the event loop after the first.
class PrintingDesigner : public hvnPLWServerInterface {
public:
    void ProcessCmdLine(const wxString& argument) override
    {
        if (argument.empty()) // the end marker of a batch
            return;
        std::printf("arg:%s\n", argument.utf8_str().data());
        std::fflush(stdout);
        if (wxEventLoopBase::GetActive())
            wxEventLoopBase::GetActive()->Exit();
    }
};

using Folders = TestSupport::DesignerFolders;

// The design program, when the parent started this process to serve.
TEST(DesignerLink, ServeAsDesigner)
{
    const char* folder = std::getenv(ServeVariable);
    if (!folder)
        GTEST_SKIP() << "runs only as the serving child";
    PrintingDesigner handler;
    TestSupport::ServeAsDesigner(folder, handler);
}

TEST(DesignerLink, RunningDesignerGetsExactlyTheFileAsOneArgument)
{
    const wxInitializer toolkit;
    Folders folders;
    const std::string file = folders.program.Write("-n b.plw", "panel");
    TestSupport::ServingDesigner designer("DesignerLink.ServeAsDesigner", ServeVariable, folders.data.Path());
    ASSERT_TRUE(designer.WaitForService());

    const GlobalSettingsRecord& settings = PanelTest::TestSettings();
    // A missing file and a folder are not sent.
    EXPECT_FALSE(OpenInDesigner(wxString::FromUTF8(folders.program.File("none.plw")), settings));
    EXPECT_FALSE(OpenInDesigner(wxString::FromUTF8(folders.program.Path().string()), settings));
    // A path with dots, a leading "-" in the name and a blank arrives as the
    // one absolute path.
    const std::string dotted = folders.program.Path().string() + "/./sub/../-n b.plw";
    EXPECT_TRUE(OpenInDesigner(wxString::FromUTF8(dotted), settings));
    // The designer ends at the first file it is handed.
    const std::string output = designer.Output(std::chrono::seconds(30));
    std::vector<std::string> arguments;
    for (std::size_t at = output.find("arg:"); at != std::string::npos; at = output.find("arg:", at + 1))
        arguments.push_back(output.substr(at, output.find('\n', at) - at));
    EXPECT_EQ(arguments, std::vector<std::string>{"arg:" + file});
}

TEST(DesignerLink, DesignerThatDoesNotAnswerIsStartedFromTheProgramFolder)
{
    const wxInitializer toolkit;
    Folders folders;
    const std::string file = folders.program.Write("a.plw", "panel");
    const DesignerStartTiming quick{std::chrono::milliseconds(0), 3, std::chrono::milliseconds(1)};
    // Not installed: nothing answers.
    EXPECT_FALSE(OpenInDesigner(wxString::FromUTF8(file), PanelTest::TestSettings(), quick));

    // A design program that starts but never serves, in the program folder
    // of the record handed in; the test program's own record names another
    // folder with one, which is not the one to start.
    const std::string script = "#!/bin/sh\ntouch \"$0.started\"\n";
    TestSupport::TempFolder handedFolder;
    GlobalSettingsRecord handed = PanelTest::TestSettings();
    handed.ProgramDir = wxString::FromUTF8(handedFolder.Path().string()) + "/";
    const std::string program = handedFolder.Write("Platewright", script);
    const std::string other = folders.program.Write("Platewright", script);
    ASSERT_EQ(chmod(program.c_str(), 0700), 0);
    ASSERT_EQ(chmod(other.c_str(), 0700), 0);
    EXPECT_FALSE(OpenInDesigner(wxString::FromUTF8(file), handed, quick));
    for (int i = 0; i < 250 && !wxFileName::FileExists(wxString::FromUTF8(program + ".started")); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(wxFileName::FileExists(wxString::FromUTF8(program + ".started")));
    EXPECT_FALSE(wxFileName::FileExists(wxString::FromUTF8(other + ".started")));
}

} // namespace
