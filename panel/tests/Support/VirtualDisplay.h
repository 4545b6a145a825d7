// An X server of a test's own: Xvfb on the first free display number
// (-displayfd), of the screen size given, without TCP, its output dropped;
// stopped with the object.
#pragma once

#include <csignal>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace TestSupport {

class VirtualDisplay {
public:
    // Starts the server with a screen of the size ("1280x1024x24") and
    // waits up to 20 s for it to serve.
    explicit VirtualDisplay(const std::string& screen)
    {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        std::string program = "Xvfb";
        std::string displayfd = "-displayfd";
        std::string fd = std::to_string(fds[1]);
        std::string screenOption = "-screen";
        std::string zero = "0";
        std::string size = screen;
        std::string noListen = "-nolisten";
        std::string tcp = "tcp";
        char* argv[] = {program.data(),  displayfd.data(), fd.data(), screenOption.data(), zero.data(), size.data(),
                        noListen.data(), tcp.data(),       nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        if (posix_spawnp(&pid_, program.c_str(), &actions, nullptr, argv, environ) != 0)
            pid_ = 0;
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        // The server writes its display number once it accepts clients.
        std::string number;
        char c = 0;
        pollfd ready{fds[0], POLLIN, 0};
        while (pid_ != 0 && poll(&ready, 1, 20000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (!number.empty() && number.find_first_not_of("0123456789") == std::string::npos)
            number_ = std::stoi(number);
    }
    ~VirtualDisplay()
    {
        if (pid_ != 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // Its display number; -1 when it did not start.
    int Number() const { return number_; }
    // Its name for DISPLAY (":7"); empty when it did not start.
    std::string Name() const { return number_ < 0 ? std::string() : ":" + std::to_string(number_); }

private:
    pid_t pid_ = 0;
    int number_ = -1;
};

} // namespace TestSupport
