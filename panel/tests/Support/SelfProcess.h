// Runs the test program itself once more in a child process, with a few
// extra environment variables, and returns what the child wrote to its
// standard output. Tests use it for behaviour that is fixed once per process
// (the money separators of the locale): the child recognises a variable of
// its own in a static initialiser, prints its results and ends at once. A
// child that serves this process while the test goes on is started without
// waiting (StartProgram) and finished later (FinishProgram).
#pragma once

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace TestSupport {

struct ChildResult {
    std::string output;
    int exitCode = -1;
};

// The path of this executable; empty when it cannot be read.
inline std::string SelfPath()
{
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return std::string();
    path[length] = '\0';
    return path;
}

// A program started by StartProgram: its process and the read end of the
// pipe that is its standard output; both -1 when it could not be started.
struct StartedProgram {
    pid_t pid = -1;
    int output = -1;
};

// Starts the program with the arguments and with this process's environment,
// in which the locale variables LANG, LANGUAGE and LC_* are dropped and the
// given "NAME=value" entries replace those of the same name (an entry "NAME"
// alone drops the variable), without waiting for it. Only its standard output
// is a new pipe; no other descriptor of this process reaches it.
inline StartedProgram StartProgram(const std::string& path, const std::vector<std::string>& arguments,
                                   const std::vector<std::string>& extraEnvironment)
{
    StartedProgram started;
    if (path.empty())
        return started;

    // An entry without "=" names a variable to drop.
    auto replaced = [&](const std::string& entry) {
        for (const std::string& extra : extraEnvironment) {
            const std::size_t name = std::min(extra.find('='), extra.size());
            if (entry.size() > name && entry[name] == '=' && entry.compare(0, name, extra, 0, name) == 0)
                return true;
        }
        return false;
    };
    std::vector<std::string> entries;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        if (entry.rfind("LANG=", 0) == 0 || entry.rfind("LANGUAGE=", 0) == 0 || entry.rfind("LC_", 0) == 0 ||
            replaced(entry))
            continue;
        entries.push_back(entry);
    }
    for (const std::string& extra : extraEnvironment) {
        if (extra.find('=') != std::string::npos)
            entries.push_back(extra);
    }
    // A design program started by a test serves its tool server on a port
    // the system picks, never on the one of the program the person runs.
    if (std::getenv("PLATEWRIGHT_MCP_PORT") == nullptr && !replaced("PLATEWRIGHT_MCP_PORT=0"))
        entries.push_back("PLATEWRIGHT_MCP_PORT=0");
    std::vector<char*> envp;
    for (std::string& entry : entries)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    std::string program = path;
    std::vector<std::string> args = arguments;
    std::vector<char*> argv{program.data()};
    for (std::string& argument : args)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    // Closed on exec, so that a program started meanwhile on another thread
    // does not keep the pipe open; the child's standard output is a copy
    // without the flag.
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return started;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        return started;
    }
    started.pid = pid;
    started.output = fds[0];
    return started;
}

// Reads what the started program writes until it ends, then reaps it and
// gives its output and exit code; a program that was not started gives an
// empty output and -1.
inline ChildResult FinishProgram(StartedProgram& program)
{
    ChildResult result;
    if (program.pid < 0)
        return result;
    char buffer[4096];
    ssize_t n;
    while ((n = read(program.output, buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR)) {
        if (n > 0)
            result.output.append(buffer, static_cast<std::size_t>(n));
    }
    close(program.output);
    int status = 0;
    while (waitpid(program.pid, &status, 0) < 0 && errno == EINTR) {
    }
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    program = StartedProgram();
    return result;
}

// Runs the program as StartProgram starts it and returns what it wrote to its
// standard output (FinishProgram).
inline ChildResult RunProgram(const std::string& path, const std::vector<std::string>& arguments,
                              const std::vector<std::string>& extraEnvironment)
{
    StartedProgram started = StartProgram(path, arguments, extraEnvironment);
    return FinishProgram(started);
}

// Starts this executable with the given "NAME=value" entries added to the
// environment (replacing the locale variables LANG, LANGUAGE and LC_*), and a
// test filter that matches nothing, so that a child that does not recognise
// its variable runs no test at all.
inline ChildResult RunSelf(const std::vector<std::string>& extraEnvironment)
{
    return RunProgram(SelfPath(), {"--gtest_filter=NoTestHasThisName"}, extraEnvironment);
}

} // namespace TestSupport
