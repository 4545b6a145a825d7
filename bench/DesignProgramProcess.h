// The design program of a benchmark run as a process: started in a home of
// the run's own (the first start's question answered there before) with its
// tool server on a port the system picks, its resident memory, and its end.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace McpBench {

namespace fs = std::filesystem;

// The design program in a home of the benchmark's own (a temporary folder
// named by the prefix and the process id), the first start's question
// answered before; ended at the end.
class DesignProgram {
public:
    explicit DesignProgram(const std::string& prefix)
        : home_(fs::temp_directory_path() / (prefix + std::to_string(getpid())))
    {
        fs::remove_all(home_);
        fs::create_directories(home_ / ".Platewright");
        fs::create_directories(home_ / "config");
        std::ofstream(home_ / ".Platewright" / "Platewright.conf") << "[Options/MsgNoShow]\nchangeToWebshop=1\n";
        std::vector<std::string> entries;
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string text = *entry;
            const std::string name = text.substr(0, text.find('='));
            if (name != "HOME" && name != "XDG_CONFIG_HOME" && name != "PLATEWRIGHT_MCP_PORT" &&
                name != "DBUS_SESSION_BUS_ADDRESS")
                entries.push_back(text);
        }
        entries.push_back("HOME=" + home_.string());
        entries.push_back("XDG_CONFIG_HOME=" + (home_ / "config").string());
        entries.push_back("PLATEWRIGHT_MCP_PORT=0");
        entries.push_back("DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus");
        std::vector<char*> envp;
        for (std::string& entry : entries)
            envp.push_back(entry.data());
        envp.push_back(nullptr);
        std::string program = PW_DESIGN_PROGRAM;
        char* argv[] = {program.data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, envp.data()) != 0)
            pid_ = 0;
        posix_spawn_file_actions_destroy(&actions);
        const fs::path portFile = home_ / ".Platewright" / "mcp_port";
        for (int i = 0; pid_ != 0 && i < 600 && port_ == 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            std::ifstream in(portFile);
            int port = 0;
            if (in >> port)
                port_ = static_cast<std::uint16_t>(port);
        }
    }
    ~DesignProgram()
    {
        if (pid_ != 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        fs::remove_all(home_);
    }
    DesignProgram(const DesignProgram&) = delete;
    DesignProgram& operator=(const DesignProgram&) = delete;

    std::uint16_t Port() const { return port_; }

    // The resident memory, in MB.
    double ResidentMegabytes() const
    {
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        std::string line;
        while (std::getline(status, line))
            if (line.rfind("VmRSS:", 0) == 0)
                return std::stod(line.substr(6)) / 1024;
        return 0;
    }

private:
    fs::path home_;
    pid_t pid_ = 0;
    std::uint16_t port_ = 0;
};

} // namespace McpBench
