// The design program itself, started by a test on the test's display in a
// home of its own (the first start's web-shop question answered there
// before, so that no modal dialog holds the tool calls), its tool server
// on a port the system picks; its process id, its port and its peak
// memory from /proc. Ended when the test is done.
#pragma once

#include "McpTestServer.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace McpTest {

// The environment of a program started with a home of its own: this one
// without the entries that the home replaces, then those.
inline std::vector<std::string> EnvironmentAtHome(const fs::path& home)
{
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        const std::string name = text.substr(0, text.find('='));
        if (name != "HOME" && name != "XDG_CONFIG_HOME" && name != "LANG" && name != "LC_ALL" &&
            name != "PLATEWRIGHT_MCP_PORT" && name != "DBUS_SESSION_BUS_ADDRESS" && name != "LSAN_OPTIONS")
            entries.push_back(text);
    }
    for (const std::string& entry :
         {"HOME=" + home.string(), "XDG_CONFIG_HOME=" + (home / "config").string(), std::string("LANG=de_DE.UTF-8"),
          std::string("PLATEWRIGHT_MCP_PORT=0"), std::string("DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus"),
          std::string("LSAN_OPTIONS=suppressions=") + PW_LSAN_SUPPRESSIONS})
        entries.push_back(entry);
    return entries;
}

// A home in which the design program starts without a question.
inline void PrepareHome(const fs::path& home)
{
    fs::create_directories(home / ".Platewright");
    fs::create_directories(home / "config");
    std::ofstream(home / ".Platewright" / "Platewright.conf") << "[Options/MsgNoShow]\nchangeToWebshop=1\n";
}

class DesignProgram {
public:
    // Starts the program with the extra environment entries and waits (a
    // minute at most) for its port file.
    explicit DesignProgram(const std::vector<std::string>& extra = {})
    {
        PrepareHome(home_.Path());
        std::vector<std::string> environment = EnvironmentAtHome(home_.Path());
        environment.insert(environment.end(), extra.begin(), extra.end());
        std::vector<char*> entries;
        for (std::string& entry : environment)
            entries.push_back(entry.data());
        entries.push_back(nullptr);
        std::string program = PW_PROGRAM;
        char* arguments[] = {program.data(), nullptr};
        EXPECT_EQ(posix_spawn(&pid_, program.c_str(), nullptr, nullptr, arguments, entries.data()), 0);
        EXPECT_TRUE(WaitFor([this] { return !ReadText(PortFile()).empty(); }, std::chrono::seconds(60)))
            << "the program wrote no port file";
    }
    ~DesignProgram()
    {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    DesignProgram(const DesignProgram&) = delete;
    DesignProgram& operator=(const DesignProgram&) = delete;

    // Waits for the program's end and gives its wait status; the program is
    // then no longer ended by the destructor.
    int WaitForEnd()
    {
        int status = 0;
        EXPECT_EQ(waitpid(pid_, &status, 0), pid_);
        pid_ = -1;
        return status;
    }

    fs::path PortFile() const { return home_.Path() / ".Platewright" / "mcp_port"; }
    std::uint16_t Port() const { return static_cast<std::uint16_t>(std::stoi(ReadText(PortFile()))); }
    pid_t Pid() const { return pid_; }

    // The largest resident size the program has had, in kB (VmHWM).
    long PeakKilobytes() const
    {
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        std::string line;
        while (std::getline(status, line))
            if (line.rfind("VmHWM:", 0) == 0)
                return std::stol(line.substr(6));
        ADD_FAILURE() << "no VmHWM for " << pid_;
        return 0;
    }

private:
    Folder home_;
    pid_t pid_ = -1;
};

} // namespace McpTest
