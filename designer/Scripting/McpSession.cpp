/*
 * Finds the environment a graphical program needs to reach the user's display when the process
 * itself was started without one. SessionEnvironment asks one source after the other (parent
 * processes, systemd, logind, Wayland sockets, X sockets) and stops at the first that names a
 * display. Each source returns a set of variables and writes into "source" where they came from,
 * which ChoiceText turns into the line for the person. The chosen set then fills gaps in the
 * caller's own environment and does not override values that are there. Files, folders and sockets
 * count only when the user of SessionSources owns them.
 */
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
#include <string_view>
#include <utility>

extern char** environ;

namespace Scripting::MCP {

namespace {

using Variables = std::map<std::string, std::string>;

// Splits at the first "=", so "A=b=c" gives A the value "b=c". Entries without "=" or with nothing
// before it are dropped. Of two entries with the same name the first stays, because emplace does
// not overwrite.
Variables VariablesOf(const std::vector<std::string>& entries)
{
    Variables variables;
    for (const std::string& entry : entries)
        if (const std::size_t equals = entry.find('='); equals != std::string::npos && equals > 0)
            variables.emplace(entry.substr(0, equals), entry.substr(equals + 1));
    return variables;
}

// A variable that is set but empty counts as no display, so "DISPLAY=" alone lets the search go
// on.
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
    // With O_NOFOLLOW the open fails when the last part of the path is a symbolic link. The owner
    // is then checked on the open descriptor, so the file checked is the file read.
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (file < 0)
        return std::nullopt;
    std::optional<std::string> text;
    struct stat info {};
    if (fstat(file, &info) == 0 && OwnedBy(info, user)) {
        std::string bytes;
        char block[4096];
        ssize_t got = 0;
        // Reads to the end instead of relying on the size from fstat, which is 0 for files under
        // /proc. The text may run past the limit by up to one block, and that is how a file that
        // is too long shows: with a limit of 4096, a file of 4096 bytes is taken and one of 4097
        // is refused.
        while (bytes.size() <= limit && (got = read(file, block, sizeof block)) > 0)
            bytes.append(block, static_cast<std::size_t>(got));
        // A read error leaves got negative, and the part read so far is dropped rather than passed
        // on as the whole text.
        if (got >= 0 && bytes.size() <= limit)
            text = std::move(bytes);
    }
    close(file);
    return text;
}

// The environment of the nearest ancestor of the user's that names a
// display.
std::optional<Variables> FromAncestors(const SessionSources& sources, std::string& source)
{
    pid_t pid = sources.firstAncestor;
    // Stops before process 1. The depth bound ends the walk even if process numbers are reused
    // while it runs and the parents read form a loop.
    for (int depth = 0; pid > 1 && depth < 64; ++depth) {
        const std::string folder = sources.procFolder + std::to_string(pid) + "/";
        struct stat info {};
        // An ancestor that has ended or belongs to another user ends the walk; nothing above it is
        // looked at, even if a process of the user's stands there.
        if (stat(folder.c_str(), &info) != 0 || !OwnedBy(info, sources.user))
            return std::nullopt;
        // An environment that cannot be read, is longer than 1 MiB or names no display does not
        // end the walk; it goes on to the parent.
        if (const std::optional<std::string> block = ReadUsersFile(folder + "environ", sources.user, 1 << 20)) {
            Variables variables = VariablesOf(EntriesOfEnvironmentBlock(*block));
            if (NamesDisplay(variables)) {
                source = "the environment of process " + std::to_string(pid) + ", which the entry was started from";
                return variables;
            }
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
    // Both ends are closed on exec, so the child keeps just the copy that the dup2 action makes as
    // its standard output.
    if (::pipe2(pipe, O_CLOEXEC) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // The pointers lead into the strings of words, which must be complete by now: adding a word
    // later could move the strings and leave argv dangling. The same holds for entries and envp
    // below.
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
    // The parent has to give up its write end, or the read below would not see the end of the
    // output after the child has closed its own.
    close(pipe[1]);
    if (started != 0) {
        close(pipe[0]);
        return std::nullopt;
    }
    std::string text;
    bool complete = false;
    // The end is fixed once and each poll gets just the time left, so a program that prints a
    // little now and then cannot stretch the limit.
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
            // Only end of file makes the output complete. A timeout, a failed poll or read, or
            // more than 1 MiB of text leaves this false, and the text is thrown away below.
            complete = got == 0;
            break;
        }
        text.append(block, static_cast<std::size_t>(got));
        if (text.size() > (1 << 20))
            break;
    }
    close(pipe[0]);
    // The kill has to come before waitpid, which would otherwise wait for a child that may still
    // be running. waitpid is called in both cases, so that no zombie process stays behind.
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
    // lstat does not follow a link, so a symbolic link to a socket is refused as not being one.
    if (lstat(path.c_str(), &info) != 0 || !S_ISSOCK(info.st_mode) || !OwnedBy(info, user))
        return false;
    sockaddr_un address{};
    // The path must fit with its closing zero byte: where sun_path has 108 bytes, 107 characters
    // are the most. A longer path counts as not live instead of being cut.
    if (path.size() >= sizeof address.sun_path)
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int probe = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (probe < 0)
        return false;
    // The file alone proves little, as a socket file can outlast the server that made it; a
    // connection is accepted only while something listens. The probe is closed without sending
    // anything.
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

// Asks the user's systemd manager for its environment. The command gets a small environment built
// here, not the caller's: PATH, the runtime folder if it is the user's, and the bus address if the
// bus socket answers. An empty systemctl name turns this source off.
std::optional<Variables> FromSystemd(const SessionSources& sources, const Variables& own, std::string& source)
{
    if (sources.systemctl.empty())
        return std::nullopt;
    std::vector<std::string> environment;
    if (const auto path = own.find("PATH"); path != own.end())
        environment.push_back("PATH=" + path->second);
    const std::string runtime = sources.runtimeFolder;
    if (!runtime.empty() && UsersFolder(runtime, sources.user)) {
        // The runtime folder ends in "/", which is cut off here: "/run/user/1000/" becomes
        // "/run/user/1000".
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
    source = "the user's systemd environment";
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
        // A name equal to the prefix has no number and is passed over too.
        if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix)
            continue;
        unsigned number = 0;
        const char* first = name.data() + prefix.size();
        const char* last = name.data() + name.size();
        const auto [end, error] = std::from_chars(first, last, number);
        // The whole rest of the name must be a number that fits: "wayland-0" gives 0, while
        // "wayland-0.lock" stops at the dot and is skipped. File type and owner are not checked
        // here; callers pass each name to LiveSocket.
        if (error == std::errc() && end == last)
            sockets.emplace_back(number, std::string(name));
    }
    closedir(listing);
    // The order is by number, not by text, so 2 comes before 10; callers rely on it to take the
    // lowest display first.
    std::sort(sockets.begin(), sockets.end());
    return sockets;
}

// Tries the sockets in rising order and returns at the first that accepts a connection. The
// runtime folder goes along with the name, since a client looks up a plain WAYLAND_DISPLAY name in
// XDG_RUNTIME_DIR.
std::optional<Variables> FromWaylandSockets(const SessionSources& sources, std::string& source)
{
    const std::string& runtime = sources.runtimeFolder;
    if (runtime.empty() || !UsersFolder(runtime, sources.user))
        return std::nullopt;
    for (const auto& [number, name] : NumberedSockets(runtime, "wayland-"))
        if (LiveSocket(runtime + name, sources.user)) {
            source = "the first Wayland display of the user's that answers";
            return Variables{{"WAYLAND_DISPLAY", name}, {"XDG_RUNTIME_DIR", runtime.substr(0, runtime.size() - 1)}};
        }
    return std::nullopt;
}

// The home's ".Xauthority" as XAUTHORITY, when it is the user's file.
void AddHomeAuthority(const SessionSources& sources, Variables& variables)
{
    const std::string authority = sources.home.empty() ? std::string() : sources.home + "/.Xauthority";
    struct stat info {};
    // If the check fails, XAUTHORITY is left out of the set, and a value the caller already has
    // stays in force when SessionEnvironment merges.
    if (!authority.empty() && stat(authority.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
        OwnedBy(info, sources.user))
        variables["XAUTHORITY"] = authority;
}

// Takes the lowest display that answers but goes on through the rest to list them. With live
// sockets X0, X1 and X2 the result is DISPLAY=:0 and the text names ":1, :2" as the others, so the
// person can choose differently.
std::optional<Variables> FromXSockets(const SessionSources& sources, std::string& source)
{
    if (sources.xSocketFolder.empty())
        return std::nullopt;
    std::optional<Variables> found;
    std::string others;
    for (const auto& [number, name] : NumberedSockets(sources.xSocketFolder, "X")) {
        if (!LiveSocket(sources.xSocketFolder + name, sources.user))
            continue;
        if (found) {
            others += (others.empty() ? "" : ", ") + std::string(":") + std::to_string(number);
            continue;
        }
        found = Variables{{"DISPLAY", ":" + std::to_string(number)}};
        AddHomeAuthority(sources, *found);
    }
    if (found) {
        source = "the lowest-numbered X display of the user's that answers";
        if (!others.empty())
            source += " (the user's others: " + others +
                      "; add \"env\": {\"DISPLAY\": ...} to the assistant's configuration to choose one)";
    }
    return found;
}

// The environment of the earliest started process of the user's that
// belongs to the login session (its XDG_SESSION_ID) and names a display.
std::optional<Variables> FromSessionProcesses(const SessionSources& sources, const std::string& session,
                                              std::string& source)
{
    DIR* listing = sources.procFolder.empty() ? nullptr : opendir(sources.procFolder.c_str());
    if (listing == nullptr)
        return std::nullopt;
    std::optional<Variables> earliest;
    unsigned long long earliestStart = 0;
    while (const dirent* entry = readdir(listing)) {
        const std::string_view name(entry->d_name);
        pid_t pid = 0;
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
        // Only folders whose whole name is a positive number are processes; entries such as "self"
        // or "meminfo" are skipped.
        if (error != std::errc() || end != name.data() + name.size() || pid <= 0)
            continue;
        const std::string folder = sources.procFolder + std::string(name) + "/";
        const std::optional<std::string> block = ReadUsersFile(folder + "environ", sources.user, 1 << 20);
        // Processes of other users, and those that ended since the listing was read, give no text
        // and are passed over.
        if (!block)
            continue;
        Variables variables = VariablesOf(EntriesOfEnvironmentBlock(*block));
        const auto id = variables.find("XDG_SESSION_ID");
        if (id == variables.end() || id->second != session || !NamesDisplay(variables))
            continue;
        const std::optional<std::string> stat = ReadUsersFile(folder + "stat", sources.user, 4096);
        const std::optional<StatLine> line = stat ? ReadStatLine(*stat) : std::nullopt;
        const std::optional<unsigned long long> start = line ? line->start : std::nullopt;
        // Keeps the smallest start time: of 900, 500 and 700 the process with 500 wins, and on a
        // tie the one read first stays. A process without a readable start time cannot be ranked
        // and is left out. The source text is replaced together with the variables, so both
        // describe the same process.
        if (!start || (earliest && *start >= earliestStart))
            continue;
        earliest = std::move(variables);
        earliestStart = *start;
        source = "the user's login session " + session + " (the environment of its process " + std::string(name) + ")";
    }
    closedir(listing);
    return earliest;
}

// The user's graphical login session as logind knows it. logind names one
// session of the user's as the user's display session ("Display" of
// "loginctl show-user"): the graphical session the person sits at. Only a
// local x11 or wayland session of this user counts. Its environment is
// taken from its own processes, since a display manager gives them the
// display and its authority file (which logind does not record); of those
// the earliest started, as the session's own processes start before any
// that a person or a test runs with a display of its own (a virtual X
// server started from a terminal of the session passes the session's id
// on to its clients). Without such a process an x11 session's display as
// logind records it is taken, with the home's authority file.
std::optional<Variables> FromLogin(const SessionSources& sources, const Variables& own, std::string& source)
{
    if (sources.loginctl.empty())
        return std::nullopt;
    std::vector<std::string> environment;
    if (const auto path = own.find("PATH"); path != own.end())
        environment.push_back("PATH=" + path->second);
    // A query that fails or takes over two seconds gives an empty set, so the checks below treat
    // it like a missing property.
    const auto ask = [&](const std::vector<std::string>& arguments) -> Variables {
        const std::optional<std::string> text =
            Output(sources.loginctl, arguments, environment, std::chrono::seconds(2));
        // loginctl lists its properties as systemctl lists an environment.
        return text ? VariablesOf(EntriesOfSystemdListing(*text)) : Variables();
    };
    const std::string user = std::to_string(sources.user);
    const Variables owner = ask({"--no-pager", "show-user", user, "-p", "Display"});
    const auto display = owner.find("Display");
    // The session's id becomes an argument of the next query and part of the text shown, so an id
    // with other characters is refused: "c2" passes, "c2/x" does not.
    if (display == owner.end() || display->second.empty() ||
        display->second.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-") !=
            std::string::npos)
        return std::nullopt;
    const std::string& session = display->second;
    Variables properties =
        ask({"--no-pager", "show-session", session, "-p", "User", "-p", "Type", "-p", "Remote", "-p", "Display"});
    const std::string type = properties["Type"];
    // A missing User property reads as empty and differs from the user's number, so a failed
    // second query ends here as well.
    if (properties["User"] != user || properties["Remote"] == "yes" || (type != "x11" && type != "wayland"))
        return std::nullopt;
    if (std::optional<Variables> variables = FromSessionProcesses(sources, session, source))
        return variables;
    const std::string recorded = properties["Display"];
    // Reached when no process of the session named a display. The recorded display must start with
    // ":", a local one: ":0" is taken, "host:0" is not. A Wayland session ends here without a
    // result, and the caller goes on to the sockets.
    if (type != "x11" || recorded.empty() || recorded.front() != ':')
        return std::nullopt;
    Variables variables{{"DISPLAY", recorded}};
    AddHomeAuthority(sources, variables);
    source = "the user's login session " + session + " (its display as logind records it)";
    return variables;
}

// The line that says which display the program is started on and where it
// was found.
std::string ChoiceText(const Variables& session, const std::string& source)
{
    // Both displays are named when both are set, as in "DISPLAY=:0 and WAYLAND_DISPLAY=wayland-0".
    // Callers pass a set that NamesDisplay has accepted, so the text is not empty.
    std::string displays;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const auto it = session.find(name); it != session.end() && !it->second.empty())
            displays += (displays.empty() ? "" : " and ") + std::string(name) + "=" + it->second;
    return "Platewright: starting the design program on " + displays + ", from " + source + ".";
}

} // namespace

// Splits a block in the form of /proc/<pid>/environ, where a zero byte ends each entry. Empty
// entries are dropped, and a last entry without its zero byte is still taken.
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

std::optional<StatLine> ReadStatLine(const std::string& stat)
{
    // The second field is the program's name in parentheses and may itself hold spaces and ")".
    // Counting from the last ")" keeps the fields in step: "42 (a) b) S 7" gives state S and
    // parent 7.
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos)
        return std::nullopt;
    std::istringstream fields(stat.substr(close + 1));
    std::string state;
    long long parent = 0;
    // The range check comes before the cast to pid_t, so that a number too large for it is refused
    // and not changed into another process's.
    if (!(fields >> state >> parent) || parent < 0 || parent > std::numeric_limits<pid_t>::max())
        return std::nullopt;
    StatLine line;
    line.parent = static_cast<pid_t>(parent);
    // The start time is the 22nd field; the parent was the 4th.
    std::string skipped;
    // State and parent are fields 3 and 4, so this skips fields 5 to 21, 17 in all, and the next
    // read gets the 22nd.
    for (int field = 5; field < 22 && fields >> skipped; ++field) {
    }
    unsigned long long start = 0;
    // A line that ends early still gives its parent, with the start left empty. The walk through
    // the ancestors needs just the parent; FromSessionProcesses skips a process without a start.
    if (fields >> start)
        line.start = start;
    return line;
}

std::optional<pid_t> ParentOfStatLine(const std::string& stat)
{
    const std::optional<StatLine> line = ReadStatLine(stat);
    return line ? std::optional<pid_t>(line->parent) : std::nullopt;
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

// The folders must end in "/", because the functions above append names to them directly. The walk
// starts at the parent, since SessionEnvironment looks at the process's own environment first.
// Without HOME the home stays empty, and no authority file is looked for.
SessionSources DefaultSessionSources()
{
    SessionSources sources;
    for (char** entry = environ; *entry != nullptr; ++entry)
        sources.environment.emplace_back(*entry);
    sources.user = getuid();
    sources.procFolder = "/proc/";
    sources.firstAncestor = getppid();
    sources.systemctl = "systemctl";
    sources.loginctl = "loginctl";
    sources.runtimeFolder = "/run/user/" + std::to_string(sources.user) + "/";
    sources.xSocketFolder = "/tmp/.X11-unix/";
    if (const char* home = getenv("HOME"))
        sources.home = home;
    return sources;
}

std::optional<std::vector<std::string>> SessionEnvironment(const SessionSources& sources, std::string* choice)
{
    const Variables own = VariablesOf(sources.environment);
    // An environment that already names a display is returned unchanged, and none of the other
    // sources is asked.
    if (NamesDisplay(own)) {
        if (choice != nullptr)
            *choice = ChoiceText(own, "the entry's own environment");
        return sources.environment;
    }
    std::string source;
    // The order decides which display wins when several sources know one. The parent processes
    // come first, as they are closest to how this process was started; the bare sockets come last,
    // as they show that a display exists but not that it belongs to the session in use.
    std::optional<Variables> session = FromAncestors(sources, source);
    if (!session)
        session = FromSystemd(sources, own, source);
    if (!session)
        session = FromLogin(sources, own, source);
    if (!session)
        session = FromWaylandSockets(sources, source);
    if (!session)
        session = FromXSockets(sources, source);
    // When no source names a display, the caller gets nothing and choice stays as it was.
    if (!session)
        return std::nullopt;
    if (choice != nullptr)
        *choice = ChoiceText(*session, source);
    std::vector<std::string> environment;
    for (const std::string& entry : sources.environment) {
        // An entry without "=" becomes the name as a whole and fails the length test below, so it
        // is kept. "DISPLAY=" has 8 characters, one more than its name, and is dropped if the
        // session has a DISPLAY; "DISPLAY=:1" is longer and stays.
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
        // Adds a session value only where the caller has none or an empty one. An XAUTHORITY the
        // caller has set therefore stays, even when DISPLAY comes from the session. Dropping the
        // empty entries above keeps a name from appearing twice, once empty and once filled.
        if (theirs != session->end() && !theirs->second.empty() && (mine == own.end() || mine->second.empty()))
            environment.push_back(std::string(name) + "=" + theirs->second);
    }
    return environment;
}

} // namespace Scripting::MCP
