// The design program as the order window's tests meet it: a child process
// of the test program that serves the design program's messaging service
// from a folder of the test's own, holds unsaved changes of every panel
// file named "dirty.plw" and notes each question it is asked. The order
// window's child asks it once it has pointed its user data folder there.
#pragma once

#include "MainWinHarness.h"

#include "Messaging/InstanceIPC.h"

#include "TestSettings.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include <wx/evtloop.h>
#include <wx/filename.h>

namespace MainWinTest {

inline constexpr const char* kDesignFolderVariable = "PW_DESIGN_PROGRAM_FOLDER";

// Answers as the design program; ends the service at the first command line.
class EditingDesigner : public hvnPLWServerInterface {
public:
    bool IsFileChanged(const wxString& path) override
    {
        asked += (asked.empty() ? "" : " ") + wxFileName(path).GetFullName().utf8_string();
        return wxFileName(path).GetFullName() == "dirty.plw";
    }
    void ProcessCmdLine(const wxString& argument) override
    {
        if (!argument.empty() && wxEventLoopBase::GetActive() != nullptr)
            wxEventLoopBase::GetActive()->Exit();
    }

    std::string asked; // the file names asked about, in order
};

// The child body: serves until a command line comes (100 s at most, within
// the tests' time limit: an order window's child on a loaded machine takes
// more than 20 s) and reports the questions as "asked".
inline void ServeAsDesignProgram()
{
    const char* folder = std::getenv(kDesignFolderVariable);
    if (folder == nullptr)
        return;
    PanelTest::TestSettings().UserDataPath = wxString::FromUTF8(folder);
    std::thread([] {
        std::this_thread::sleep_for(std::chrono::seconds(100));
        std::_Exit(3);
    }).detach();
    EditingDesigner handler;
    {
        InstanceIPC designer(PanelTest::TestSettings().UserDataPath, DesignServiceName, DesignServiceName, &handler);
        designer.ProcessCmdLine({});
        wxGUIEventLoop loop;
        loop.Run();
    }
    TestSupport::Report("asked", handler.asked);
}
inline const bool kServeAsDesignProgram = TestSupport::RegisterChild("DesignProgram", ServeAsDesignProgram);

// The test's side: starts the design program's child in a folder below the
// installation's home and waits for its service.
class DesignProgram {
public:
    explicit DesignProgram(const Installation& installation)
        : folder_(installation.program.Path() + "home/design-program/")
    {
        std::filesystem::create_directories(folder_);
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_all);
        serving_ = std::thread([this, program = installation.program.Program()] {
            output_ = TestSupport::RunChild("DesignProgram", {Environment()}, program);
        });
        const std::string socket = folder_ + DesignServiceName + ".ipc";
        for (int i = 0; i < 500 && !std::filesystem::exists(socket); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ~DesignProgram() { Finished(); }
    DesignProgram(const DesignProgram&) = delete;
    DesignProgram& operator=(const DesignProgram&) = delete;

    // The entry that points the order window's child at the service.
    std::string Environment() const { return std::string(kDesignFolderVariable) + "=" + folder_; }
    // What the design program reported once it has ended.
    const TestSupport::ChildOutput& Finished()
    {
        if (serving_.joinable())
            serving_.join();
        return output_;
    }

private:
    std::string folder_;
    std::thread serving_;
    TestSupport::ChildOutput output_;
};

// In the order window's child: the design program of the test is asked
// from now on.
inline void AskTheTestsDesignProgram()
{
    if (const char* folder = std::getenv(kDesignFolderVariable))
        PanelTest::TestSettings().UserDataPath = wxString::FromUTF8(folder);
}

// In the order window's child: ends the design program of the test with a
// command line, sent as its second instance would.
inline void EndTheTestsDesignProgram()
{
    InstanceIPC second(PanelTest::TestSettings().UserDataPath, DesignServiceName, DesignServiceName, nullptr);
    second.ProcessCmdLine({"end"});
}

} // namespace MainWinTest
