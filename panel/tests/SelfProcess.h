// Runs the test program itself once more in a child process, with a few
// extra environment variables, and returns what the child wrote to its
// standard output. Tests use it for behaviour that is fixed once per process
// (the money separators of the locale): the child recognises a variable of
// its own in a static initialiser, prints its results and ends at once.
#pragma once

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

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

// Starts the program with the arguments and with this process's environment,
// in which the locale variables LANG, LANGUAGE and LC_* are dropped and the
// given "NAME=value" entries replace those of the same name (an entry "NAME"
// alone drops the variable), and returns what
// it wrote to its standard output.
inline ChildResult RunProgram(const std::string& path, const std::vector<std::string>& arguments,
                              const std::vector<std::string>& extraEnvironment)
{
    ChildResult result;
    if (path.empty())
        return result;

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

    int fds[2];
    if (pipe(fds) != 0)
        return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        return result;
    }
    char buffer[4096];
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0)
        result.output.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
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
