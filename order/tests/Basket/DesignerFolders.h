// What the tests that talk to a design program share: its folders in the
// test program's settings record, the design program itself, served by a
// child process of the test program, and the wait for its service.
#pragma once

#include "SelfProcess.h"
#include "Support/TempFolder.h"
#include "TestSettings.h"

#include "Messaging/InstanceIPC.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include <wx/evtloop.h>
#include <wx/init.h>
#include <wx/string.h>

namespace TestSupport {

// The folders in the test program's settings record while it lives: the
// user data folder (where the messaging service's socket and the
// single-instance lock lie) and the program folder. Made while the toolkit is set up and gone before it ends.
//
// Starting the design program (wxExecute) installs the toolkit's SIGCHLD
// handler, which stays installed for the process after this toolkit instance
// has gone; at the next child's end it would then wake a later instance that
// has no wake-up pipe, and crash. The object puts back the SIGCHLD action it
// found.
class DesignerFolders {
public:
    DesignerFolders()
        : savedData_(PanelTest::TestSettings().UserDataPath), savedProgram_(PanelTest::TestSettings().ProgramDir)
    {
        sigaction(SIGCHLD, nullptr, &savedChildAction_);
        PanelTest::TestSettings().UserDataPath = wxString::FromUTF8(data.Path().string()) + "/";
        PanelTest::TestSettings().ProgramDir = wxString::FromUTF8(program.Path().string()) + "/";
    }
    ~DesignerFolders()
    {
        PanelTest::TestSettings().UserDataPath = savedData_;
        PanelTest::TestSettings().ProgramDir = savedProgram_;
        sigaction(SIGCHLD, &savedChildAction_, nullptr);
    }
    DesignerFolders(const DesignerFolders&) = delete;
    DesignerFolders& operator=(const DesignerFolders&) = delete;

    TempFolder data;
    TempFolder program;

private:
    wxString savedData_;
    wxString savedProgram_;
    struct sigaction savedChildAction_ {};
};

// Whether a Unix socket listens at the path: the kernel's list of Unix
// sockets names it with the accepting flag. The socket file alone appears
// before the service listens.
inline bool IsListening(const std::string& path)
{
    constexpr unsigned long Accepting = 0x10000; // __SO_ACCEPTCON
    std::ifstream sockets("/proc/net/unix");
    std::string line;
    std::getline(sockets, line); // the heading
    while (std::getline(sockets, line)) {
        std::istringstream fields(line);
        std::string slot, references, protocol, flags, type, state, inode, name;
        fields >> slot >> references >> protocol >> flags >> type >> state >> inode >> name;
        if (name == path && (std::stoul(flags, nullptr, 16) & Accepting) != 0)
            return true;
    }
    return false;
}

// The design program's messaging service, served by a child process of the
// test program: the named test, run with the environment variable naming the
// user data folder. Whatever way the test ends, the child is ended and
// reaped with the object.
class ServingDesigner {
public:
    ServingDesigner(const std::string& test, const std::string& variable, const std::filesystem::path& dataFolder)
        : socket_((dataFolder / (std::string(DesignServiceName) + ".ipc")).string()),
          child_(StartProgram(SelfPath(), {"--gtest_filter=" + test}, {variable + "=" + dataFolder.string()}))
    {
    }
    ~ServingDesigner() { Output(std::chrono::milliseconds(0)); }
    ServingDesigner(const ServingDesigner&) = delete;
    ServingDesigner& operator=(const ServingDesigner&) = delete;

    // Whether the service listens within a minute; false at once when the
    // child could not be started or has ended. A sanitized child on a
    // saturated machine can take seconds to get there; asking before it
    // listens would make this process the first instance itself.
    bool WaitForService() const
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (child_.pid >= 0 && Running() && std::chrono::steady_clock::now() < deadline) {
            if (IsListening(socket_))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    // What the child printed: it is given up to the patience to end by
    // itself, then ended (SIGTERM). Empty once the output was taken.
    std::string Output(std::chrono::milliseconds patience)
    {
        if (child_.pid < 0)
            return {};
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (Running() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (Running())
            kill(child_.pid, SIGTERM);
        return FinishProgram(child_).output;
    }

private:
    // Whether the child has not ended yet; it stays to be reaped.
    bool Running() const
    {
        siginfo_t info{};
        return waitid(P_PID, static_cast<id_t>(child_.pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
               info.si_pid == 0;
    }

    std::string socket_;
    StartedProgram child_;
};

// In the child process: serves the design program's messaging service from
// the user data folder with the handler until the handler ends the event
// loop or the parent ends the process; it ends by itself after 90 s.
inline void ServeAsDesigner(const char* userDataFolder, hvnPLWServerInterface& handler)
{
    const wxInitializer toolkit;
    PanelTest::TestSettings().UserDataPath = wxString::FromUTF8(userDataFolder) + "/";
    std::thread([] {
        std::this_thread::sleep_for(std::chrono::seconds(90));
        _exit(3);
    }).detach();
    InstanceIPC designer(PanelTest::TestSettings().UserDataPath, DesignServiceName, DesignServiceName, &handler);
    designer.ProcessCmdLine({});
    wxConsoleEventLoop loop;
    loop.Run();
}

} // namespace TestSupport
