#include "Scripting/McpSession.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstring>
#include <limits>
#include <map>
#include <sstream>

extern char** environ;

namespace Scripting::MCP {

namespace {

using Variables = std::map<std::string, std::string>;

Variables VariablesOf(const std::vector<std::string>& entries)
{
    Variables variables;
    for (const std::string& entry : entries)
        if (const std::size_t equals = entry.find('='); equals != std::string::npos && equals > 0)
            variables.emplace(entry.substr(0, equals), entry.substr(equals + 1));
    return variables;
}

bool NamesDisplay(const Variables& variables)
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const auto it = variables.find(name); it != variables.end() && !it->second.empty())
            return true;
    return false;
}

bool OwnedBy(const struct stat& info, uid_t user)
{
    return info.st_uid == user;
}

// The text of a file of the user's, at most the limit; nothing otherwise.
std::optional<std::string> ReadUsersFile(const std::string& path, uid_t user, std::size_t limit)
{
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (file < 0)
        return std::nullopt;
    std::optional<std::string> text;
    struct stat info {};
    if (fstat(file, &info) == 0 && OwnedBy(info, user)) {
        std::string bytes;
        char block[4096];
        ssize_t got = 0;
        while (bytes.size() <= limit && (got = read(file, block, sizeof block)) > 0)
            bytes.append(block, static_cast<std::size_t>(got));
        if (got >= 0 && bytes.size() <= limit)
            text = std::move(bytes);
    }
    close(file);
    return text;
}

// The environment of the nearest ancestor of the user's that names a
// display.
std::optional<Variables> FromAncestors(const SessionSources& sources)
{
    pid_t pid = sources.firstAncestor;
    for (int depth = 0; pid > 1 && depth < 64; ++depth) {
        const std::string folder = sources.procFolder + std::to_string(pid) + "/";
        struct stat info {};
        if (stat(folder.c_str(), &info) != 0 || !OwnedBy(info, sources.user))
            return std::nullopt;
        if (const std::optional<std::string> block = ReadUsersFile(folder + "environ", sources.user, 1 << 20)) {
            Variables variables = VariablesOf(EntriesOfEnvironmentBlock(*block));
            if (NamesDisplay(variables))
                return variables;
        }
        const std::optional<std::string> stat = ReadUsersFile(folder + "stat", sources.user, 4096);
        const std::optional<pid_t> parent = stat ? ParentOfStatLine(*stat) : std::nullopt;
        if (!parent)
            return std::nullopt;
        pid = *parent;
    }
    return std::nullopt;
}

// What the program printed on its standard output within the time; nothing
// when it could not be started, did not end in time (it is killed) or
// failed.
std::optional<std::string> Output(const std::string& program, const std::vector<std::string>& arguments,
                                  const std::vector<std::string>& environment, std::chrono::milliseconds limit)
{
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<std::string> entries = environment;
    std::vector<char*> envp;
    for (std::string& entry : entries)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    pid_t child = -1;
    const int started = posix_spawnp(&child, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipe[1]);
    if (started != 0) {
        close(pipe[0]);
        return std::nullopt;
    }
    std::string text;
    bool complete = false;
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
        pollfd wait{pipe[0], POLLIN, 0};
        if (left <= 0 || poll(&wait, 1, static_cast<int>(left)) <= 0)
            break;
        char block[4096];
        const ssize_t got = read(pipe[0], block, sizeof block);
        if (got <= 0) {
            complete = got == 0;
            break;
        }
        text.append(block, static_cast<std::size_t>(got));
        if (text.size() > (1 << 20))
            break;
    }
    close(pipe[0]);
    if (!complete)
        kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    if (!complete || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return text;
}

// Whether the path is a socket of the user's that accepts a connection.
bool LiveSocket(const std::string& path, uid_t user)
{
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 || !S_ISSOCK(info.st_mode) || !OwnedBy(info, user))
        return false;
    sockaddr_un address{};
    if (path.size() >= sizeof address.sun_path)
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int probe = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (probe < 0)
        return false;
    const bool accepted = connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(probe);
    return accepted;
}

// The folder if it is the user's own.
bool UsersFolder(const std::string& path, uid_t user)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && OwnedBy(info, user);
}

std::optional<Variables> FromSystemd(const SessionSources& sources, const Variables& own)
{
    if (sources.systemctl.empty())
        return std::nullopt;
    std::vector<std::string> environment;
    if (const auto path = own.find("PATH"); path != own.end())
        environment.push_back("PATH=" + path->second);
    const std::string runtime = sources.runtimeFolder;
    if (!runtime.empty() && UsersFolder(runtime, sources.user)) {
        environment.push_back("XDG_RUNTIME_DIR=" + runtime.substr(0, runtime.size() - 1));
        if (LiveSocket(runtime + "bus", sources.user))
            environment.push_back("DBUS_SESSION_BUS_ADDRESS=unix:path=" + runtime + "bus");
    }
    const std::optional<std::string> text =
        Output(sources.systemctl, {"--user", "show-environment"}, environment, std::chrono::seconds(2));
    if (!text)
        return std::nullopt;
    Variables variables = VariablesOf(EntriesOfSystemdListing(*text));
    if (!NamesDisplay(variables))
        return std::nullopt;
    return variables;
}

// The sockets "<prefix><n>" in the folder, by n.
std::vector<std::pair<unsigned, std::string>> NumberedSockets(const std::string& folder, std::string_view prefix)
{
    std::vector<std::pair<unsigned, std::string>> sockets;
    DIR* listing = opendir(folder.c_str());
    if (listing == nullptr)
        return sockets;
    while (const dirent* entry = readdir(listing)) {
        const std::string_view name(entry->d_name);
        if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix)
            continue;
        unsigned number = 0;
        const char* first = name.data() + prefix.size();
        const char* last = name.data() + name.size();
        const auto [end, error] = std::from_chars(first, last, number);
        if (error == std::errc() && end == last)
            sockets.emplace_back(number, std::string(name));
    }
    closedir(listing);
    std::sort(sockets.begin(), sockets.end());
    return sockets;
}

std::optional<Variables> FromWaylandSockets(const SessionSources& sources)
{
    const std::string& runtime = sources.runtimeFolder;
    if (runtime.empty() || !UsersFolder(runtime, sources.user))
        return std::nullopt;
    for (const auto& [number, name] : NumberedSockets(runtime, "wayland-"))
        if (LiveSocket(runtime + name, sources.user))
            return Variables{{"WAYLAND_DISPLAY", name}, {"XDG_RUNTIME_DIR", runtime.substr(0, runtime.size() - 1)}};
    return std::nullopt;
}

std::optional<Variables> FromXSockets(const SessionSources& sources)
{
    if (sources.xSocketFolder.empty())
        return std::nullopt;
    for (const auto& [number, name] : NumberedSockets(sources.xSocketFolder, "X"))
        if (LiveSocket(sources.xSocketFolder + name, sources.user)) {
            Variables variables{{"DISPLAY", ":" + std::to_string(number)}};
            const std::string authority = sources.home.empty() ? std::string() : sources.home + "/.Xauthority";
            struct stat info {};
            if (!authority.empty() && stat(authority.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
                OwnedBy(info, sources.user))
                variables["XAUTHORITY"] = authority;
            return variables;
        }
    return std::nullopt;
}

} // namespace

std::vector<std::string> EntriesOfEnvironmentBlock(const std::string& block)
{
    std::vector<std::string> entries;
    std::size_t begin = 0;
    while (begin < block.size()) {
        std::size_t end = block.find('\0', begin);
        if (end == std::string::npos)
            end = block.size();
        if (end > begin)
            entries.push_back(block.substr(begin, end - begin));
        begin = end + 1;
    }
    return entries;
}

std::optional<pid_t> ParentOfStatLine(const std::string& stat)
{
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos)
        return std::nullopt;
    std::istringstream fields(stat.substr(close + 1));
    std::string state;
    long long parent = 0;
    if (!(fields >> state >> parent) || parent < 0 || parent > std::numeric_limits<pid_t>::max())
        return std::nullopt;
    return static_cast<pid_t>(parent);
}

std::vector<std::string> EntriesOfSystemdListing(const std::string& text)
{
    std::vector<std::string> entries;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t equals = line.find('=');
        // A value with characters the shell would take apart comes quoted
        // ($'...' or '...'); none of the session's ever needs to be.
        if (equals == std::string::npos || equals == 0 || line.find('\'', equals) != std::string::npos)
            continue;
        entries.push_back(line);
    }
    return entries;
}

SessionSources DefaultSessionSources()
{
    SessionSources sources;
    for (char** entry = environ; *entry != nullptr; ++entry)
        sources.environment.emplace_back(*entry);
    sources.user = getuid();
    sources.procFolder = "/proc/";
    sources.firstAncestor = getppid();
    sources.systemctl = "systemctl";
    sources.runtimeFolder = "/run/user/" + std::to_string(sources.user) + "/";
    sources.xSocketFolder = "/tmp/.X11-unix/";
    if (const char* home = getenv("HOME"))
        sources.home = home;
    return sources;
}

std::optional<std::vector<std::string>> SessionEnvironment(const SessionSources& sources)
{
    const Variables own = VariablesOf(sources.environment);
    if (NamesDisplay(own))
        return sources.environment;
    std::optional<Variables> session = FromAncestors(sources);
    if (!session)
        session = FromSystemd(sources, own);
    if (!session)
        session = FromWaylandSockets(sources);
    if (!session)
        session = FromXSockets(sources);
    if (!session)
        return std::nullopt;
    std::vector<std::string> environment;
    for (const std::string& entry : sources.environment) {
        const std::string name = entry.substr(0, entry.find('='));
        // An empty entry of the session's names is the session's to fill.
        const bool replaced = std::any_of(std::begin(SessionVariables), std::end(SessionVariables),
                                          [&](const char* variable) { return name == variable; }) &&
                              session->count(name) != 0 && entry.size() == name.size() + 1;
        if (!replaced)
            environment.push_back(entry);
    }
    for (const char* name : SessionVariables) {
        const auto mine = own.find(name);
        const auto theirs = session->find(name);
        if (theirs != session->end() && !theirs->second.empty() && (mine == own.end() || mine->second.empty()))
            environment.push_back(std::string(name) + "=" + theirs->second);
    }
    return environment;
}

} // namespace Scripting::MCP
