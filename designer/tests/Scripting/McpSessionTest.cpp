// Where the stdio entry finds the user's graphical session when its own
// environment names no display: process folders, a systemctl, a runtime
// folder and an X socket folder of the test's own, with real sockets that
// listen or have stopped listening.
#include "McpTestServer.h"
#include "VirtualDisplay.h"

#include "Scripting/McpSession.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace McpTest;
using Scripting::MCP::SessionEnvironment;
using Scripting::MCP::SessionSources;

// Each case of the first test gets a world of its own in a temporary folder: process entries as
// plain files, shell scripts in the place of systemctl and loginctl, and real unix sockets. A
// SessionSources pointing into that folder goes to SessionEnvironment, which gives back an
// environment or nothing and fills a line that says which display was chosen and why. The cases
// alter the sources after Sources() has filled them, so that order must stay. The second test
// keeps the prepared folder but looks among the real X sockets of the machine.
void Write(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// An environment block as /proc shows it: each entry ended by a NUL.
std::string Block(std::initializer_list<const char*> entries)
{
    std::string block;
    // Adding the character to a std::string keeps the NUL as a byte of its own: "A=1" and "B=2"
    // become the eight bytes A=1, NUL, B=2, NUL. A NUL written inside a literal would be lost, as
    // the conversion from const char* stops there.
    for (const char* entry : entries)
        block += std::string(entry) + '\0';
    return block;
}

// A unix socket at the path: listening while the object lives, or (stale)
// left behind by a listener that has gone.
class UnixSocket {
public:
    // Nothing ever accepts a connection here. A connect to a listening unix socket succeeds as
    // soon as it is queued, so the backlog of 4 is enough for a lookup that tries the socket.
    UnixSocket(const fs::path& path, bool listening)
    {
        // bind() makes the socket file but not the folders above it.
        fs::create_directories(path.parent_path());
        socket_ = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The address was zeroed, so copying at most one byte less than the array holds leaves the
        // path terminated.
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        EXPECT_EQ(bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << path;
        EXPECT_EQ(listen(socket_, 4), 0);
        if (!listening) {
            // Closing the descriptor does not remove the file that bind() made. The path stays and
            // connecting to it is refused, which is just what a dead server leaves behind.
            close(socket_);
            // Keeps the destructor from closing the number a second time, when it may already
            // belong to another file.
            socket_ = -1;
        }
    }
    ~UnixSocket()
    {
        if (socket_ >= 0)
            close(socket_);
    }
    // A copy would close the same descriptor twice.
    UnixSocket(const UnixSocket&) = delete;
    UnixSocket& operator=(const UnixSocket&) = delete;

private:
    int socket_ = -1;
};

// The sources of a test: nothing but what the case prepares in its folder.
SessionSources Sources(const Folder& folder)
{
    SessionSources sources;
    // The empty DISPLAY counts as no display, so the search goes on to the other sources. It has
    // to stay the last entry: the first case replaces it through back().
    sources.environment = {"HOME=/home/someone", "PATH=/usr/bin:/bin", "DISPLAY="};
    // The files and sockets of a case are made by this same user, so they count as the user's own.
    sources.user = getuid();
    // None of these folders exists until a case writes into it, so a source that is not prepared
    // finds nothing. They are joined with file names directly and therefore end in a slash.
    sources.procFolder = (folder.Path() / "proc").string() + "/";
    sources.runtimeFolder = (folder.Path() / "run").string() + "/";
    sources.xSocketFolder = (folder.Path() / "x11").string() + "/";
    sources.home = (folder.Path() / "home").string();
    return sources;
}

// The environment's entry of the name; "<none>" without one.
std::string Entry(const std::vector<std::string>& environment, const std::string& name)
{
    std::string found = "<none>";
    // The match must begin at position 0, so "DISPLAY" does not find "WAYLAND_DISPLAY=wayland-1".
    // The loop goes on after a match in order to notice a second entry of the name, which would
    // leave it open which one a program sees.
    for (const std::string& entry : environment)
        if (entry.rfind(name + "=", 0) == 0) {
            EXPECT_EQ(found, "<none>") << "two entries of " << name;
            found = entry.substr(name.size() + 1);
        }
    return found;
}

// A stat line of a process started at the time (in clock ticks), its 22nd
// field.
std::string StatLine(int pid, const std::string& name, unsigned long long start)
{
    // The name is field 2 and the state "S" field 3, which makes the start time the 20th word
    // after the name's closing bracket. The name may hold spaces and brackets itself, so fields
    // can only be counted from the last ')'.
    return std::to_string(pid) + " (" + name + ") S 1 " + std::to_string(pid) + " " + std::to_string(pid) +
           " 0 -1 4194560 11 12 13 14 15 16 17 18 20 0 1 0 " + std::to_string(start) + " 9000 300";
}

// A loginctl that names the session "c3" as the user's display session and
// gives its properties as loginctl lists them; anything else fails.
void WriteLoginctl(const Folder& folder, SessionSources& sources, const std::string& properties)
{
    const fs::path script = folder.Path() / "loginctl";
    const std::string user = std::to_string(sources.user);
    // The whole argument list is compared as one string, so a call with other options or another
    // order ends in exit 1. The properties serve as printf's format: callers write "\\n" in C++,
    // the script holds \n, and printf turns it into a line feed.
    Write(script, "#!/bin/sh\ncase \"$*\" in\n\"--no-pager show-user " + user +
                      " -p Display\") echo Display=c3 ;;\n"
                      "\"--no-pager show-session c3 -p User -p Type -p Remote -p Display\") printf '" +
                      properties + "' ;;\n*) exit 1 ;;\nesac\n");
    fs::permissions(script, fs::perms::owner_all);
    sources.loginctl = script.string();
}

// The processes of a login session, as /proc shows them: the earliest that
// names a display is the session's own; a later one carries the display of
// an X server started from the session, one names none, one is of another
// session.
void WriteSessionProcesses(const Folder& folder)
{
    const fs::path proc = folder.Path() / "proc";
    // Process 5000 started at 300 is the right answer, and each of the others catches one
    // shortcut. 5003 is earlier (50) but names no display, 5002 is earlier (100) but belongs to
    // session c4, and 5001 has the right session but came later (900).
    Write(proc / "5000" / "environ", Block({"XDG_SESSION_ID=c3", "DISPLAY=:2", "XAUTHORITY=/run/gdm/auth"}));
    Write(proc / "5000" / "stat", StatLine(5000, "gnome-session", 300));
    Write(proc / "5001" / "environ", Block({"XDG_SESSION_ID=c3", "DISPLAY=:9"}));
    // The space and brackets in this name make a reader that splits the line at blanks pick the
    // wrong field as the start time.
    Write(proc / "5001" / "stat", StatLine(5001, "xterm (9)", 900));
    Write(proc / "5002" / "environ", Block({"XDG_SESSION_ID=c4", "DISPLAY=:1"}));
    Write(proc / "5002" / "stat", StatLine(5002, "other", 100));
    Write(proc / "5003" / "environ", Block({"XDG_SESSION_ID=c3", "PATH=/x"}));
    Write(proc / "5003" / "stat", StatLine(5003, "systemd", 50));
}

// The cases run through one loop, each with a fresh folder. Where a case prepares several
// candidates they carry different display numbers, so the number that comes back tells which one
// was taken.
TEST(McpSessionTest, TheSessionOfTheFirstSourceThatNamesADisplay)
{
    using Prepared = std::vector<std::unique_ptr<UnixSocket>>;
    const struct {
        std::string name;
        std::function<void(const Folder&, SessionSources&, Prepared&)> prepare;
        std::vector<std::pair<std::string, std::string>> entries; // name, value; empty: none found
        // Left empty, it is found in whatever line is given, so only the fixed beginning of the
        // line is checked for such a case.
        std::string choice = std::string();                       // what the line names, when looked at
    } cases[] = {
        {"an own display stays",
         [](const Folder&, SessionSources& s, Prepared&) { s.environment.back() = "WAYLAND_DISPLAY=wayland-9"; },
         {{"WAYLAND_DISPLAY", "wayland-9"}, {"DISPLAY", "<none>"}}},
        {"the nearest ancestor with a display",
         [](const Folder& f, SessionSources& s, Prepared&) {
             // The walk starts at 4100, finds no display there, and goes on to the parent in its
             // stat line, 4050, which has :7. Process 1 offers :1 and must not be reached. The
             // name "node (main)" again needs the last ')' to find the parent.
             const fs::path proc = f.Path() / "proc";
             Write(proc / "4100" / "environ", Block({"PATH=/x", "TERM=xterm"}));
             Write(proc / "4100" / "stat", "4100 (node (main)) S 4050 4100 1 0");
             // HOME is here to show that only the variables of the session are taken over: the
             // result keeps the caller's own HOME.
             Write(proc / "4050" / "environ",
                   Block({"DISPLAY=:7", "XAUTHORITY=/run/a", "DBUS_SESSION_BUS_ADDRESS=unix:path=/b", "HOME=/c"}));
             Write(proc / "4050" / "stat", "4050 (code) S 1 4050");
             Write(proc / "1" / "environ", Block({"DISPLAY=:1"}));
             s.firstAncestor = 4100;
         },
         {{"DISPLAY", ":7"},
          {"XAUTHORITY", "/run/a"},
          {"DBUS_SESSION_BUS_ADDRESS", "unix:path=/b"},
          {"HOME", "/home/someone"},
          {"PATH", "/usr/bin:/bin"}},
         "on DISPLAY=:7, from the environment of process 4050,"},
        {"no ancestor before process 1 has one",
         [](const Folder& f, SessionSources& s, Prepared&) {
             // The parent of 4100 is process 1, where the walk ends without using its display.
             Write(f.Path() / "proc" / "4100" / "environ", Block({"PATH=/x"}));
             Write(f.Path() / "proc" / "4100" / "stat", "4100 (sh) S 1 4100");
             Write(f.Path() / "proc" / "1" / "environ", Block({"DISPLAY=:1"}));
             s.firstAncestor = 4100;
         },
         {}},
        {"the user's systemd environment, unquoted values only",
         [](const Folder& f, SessionSources& s, Prepared&) {
             const fs::path script = f.Path() / "systemctl";
             // The script prints XAUTHORITY=$'/a b', the quoted form systemctl uses for values
             // with special characters. That entry is left out, while the plain DISPLAY is taken.
             // LANG is plain too but does not belong to the session's variables.
             Write(script, "#!/bin/sh\n[ \"$1 $2\" = \"--user show-environment\" ] || exit 3\n"
                           "printf 'LANG=C\\nXAUTHORITY=$'\\''/a b'\\''\\nDISPLAY=:3\\n'\n");
             fs::permissions(script, fs::perms::owner_all);
             s.systemctl = script.string();
         },
         {{"DISPLAY", ":3"}, {"XAUTHORITY", "<none>"}, {"LANG", "<none>"}}},
        {"a systemctl that fails",
         [](const Folder& f, SessionSources& s, Prepared&) {
             const fs::path script = f.Path() / "systemctl";
             // It prints a usable display and then fails, so the exit status must be looked at
             // before the output.
             Write(script, "#!/bin/sh\necho DISPLAY=:3\nexit 1\n");
             fs::permissions(script, fs::perms::owner_all);
             s.systemctl = script.string();
         },
         {}},
        {"a Wayland socket that listens",
         [](const Folder& f, SessionSources&, Prepared& sockets) {
             // The lower name has a socket file but no listener, so a lookup that only checks for
             // the file would choose wayland-0.
             sockets.push_back(std::make_unique<UnixSocket>(f.Path() / "run" / "wayland-0", false));
             sockets.push_back(std::make_unique<UnixSocket>(f.Path() / "run" / "wayland-1", true));
         },
         {{"WAYLAND_DISPLAY", "wayland-1"}, {"XDG_RUNTIME_DIR", "RUN"}}},
        {"the lowest X socket that listens, with the home's authority",
         [](const Folder& f, SessionSources&, Prepared& sockets) {
             // X5 is lower than X12 but dead, and X1a listens but has no plain number after the X.
             // That leaves 12 and 40: the lower is taken and the line names :40 as the other.
             sockets.push_back(std::make_unique<UnixSocket>(f.Path() / "x11" / "X5", false));
             sockets.push_back(std::make_unique<UnixSocket>(f.Path() / "x11" / "X12", true));
             sockets.push_back(std::make_unique<UnixSocket>(f.Path() / "x11" / "X40", true));
             sockets.push_back(std::make_unique<UnixSocket>(f.Path() / "x11" / "X1a", true));
             Write(f.Path() / "home" / ".Xauthority", "cookie");
         },
         {{"DISPLAY", ":12"}, {"XAUTHORITY", "HOME/.Xauthority"}},
         "on DISPLAY=:12, from the lowest-numbered X display of the user's that answers (the user's others: :40;"},
        {"the user's login session: its earliest process that names a display, not the lowest X display",
         [](const Folder& f, SessionSources& s, Prepared& sockets) {
             // Three sources would give three answers: :1 from the X socket, :4 from loginctl and
             // :2 from process 5000. The expected :2 shows that the login session goes before the
             // sockets, and its process before the display logind records.
             sockets.push_back(std::make_unique<UnixSocket>(f.Path() / "x11" / "X1", true));
             WriteSessionProcesses(f);
             WriteLoginctl(f, s, "User=" + std::to_string(s.user) + "\\nType=x11\\nRemote=no\\nDisplay=:4\\n");
         },
         {{"DISPLAY", ":2"}, {"XAUTHORITY", "/run/gdm/auth"}, {"XDG_SESSION_ID", "<none>"}},
         "on DISPLAY=:2, from the user's login session c3 (the environment of its process 5000)."},
        {"a login session none of whose processes names a display: the display logind records",
         [](const Folder& f, SessionSources& s, Prepared& sockets) {
             // There is no process folder this time, so the recorded :4 is used. No process gives
             // an authority file either, and the one in the home is taken.
             sockets.push_back(std::make_unique<UnixSocket>(f.Path() / "x11" / "X1", true));
             Write(f.Path() / "home" / ".Xauthority", "cookie");
             WriteLoginctl(f, s, "User=" + std::to_string(s.user) + "\\nType=x11\\nRemote=no\\nDisplay=:4\\n");
         },
         {{"DISPLAY", ":4"}, {"XAUTHORITY", "HOME/.Xauthority"}},
         "on DISPLAY=:4, from the user's login session c3 (its display as logind records it)."},
        {"a remote login session does not count",
         [](const Folder& f, SessionSources& s, Prepared& sockets) {
             // The session's processes are there too, so a session wrongly accepted would show as
             // :2 instead of :1.
             sockets.push_back(std::make_unique<UnixSocket>(f.Path() / "x11" / "X1", true));
             WriteSessionProcesses(f);
             WriteLoginctl(f, s, "User=" + std::to_string(s.user) + "\\nType=x11\\nRemote=yes\\nDisplay=:4\\n");
         },
         {{"DISPLAY", ":1"}}},
        {"nor one of another user",
         [](const Folder& f, SessionSources& s, Prepared& sockets) {
             sockets.push_back(std::make_unique<UnixSocket>(f.Path() / "x11" / "X1", true));
             WriteSessionProcesses(f);
             WriteLoginctl(f, s, "User=" + std::to_string(s.user + 1) + "\\nType=x11\\nRemote=no\\nDisplay=:4\\n");
         },
         {{"DISPLAY", ":1"}}},
        {"nor a text session",
         [](const Folder& f, SessionSources& s, Prepared& sockets) {
             // A session of type tty has no Display property, so the script gives none.
             sockets.push_back(std::make_unique<UnixSocket>(f.Path() / "x11" / "X1", true));
             WriteSessionProcesses(f);
             WriteLoginctl(f, s, "User=" + std::to_string(s.user) + "\\nType=tty\\nRemote=no\\n");
         },
         {{"DISPLAY", ":1"}}},
        {"an X socket without authority file",
         [](const Folder& f, SessionSources&, Prepared& sockets) {
             sockets.push_back(std::make_unique<UnixSocket>(f.Path() / "x11" / "X3", true));
         },
         {{"DISPLAY", ":3"}, {"XAUTHORITY", "<none>"}}},
        {"only stale sockets and files that are no sockets",
         [](const Folder& f, SessionSources&, Prepared& sockets) {
             // All three names look right, but the first refuses connections and the other two are
             // ordinary files.
             sockets.push_back(std::make_unique<UnixSocket>(f.Path() / "x11" / "X0", false));
             Write(f.Path() / "x11" / "X1", "");
             Write(f.Path() / "run" / "wayland-0", "");
         },
         {}},
    };
    for (const auto& c : cases) {
        // Declared before the sockets, so it is destroyed after them: they are closed before their
        // folder is removed.
        const Folder folder;
        SessionSources sources = Sources(folder);
        Prepared sockets;
        c.prepare(folder, sources, sockets);
        std::string choice;
        const std::optional<std::vector<std::string>> environment = SessionEnvironment(sources, &choice);
        // A case without entries expects no environment at all, and the checks of the line do not
        // apply to it.
        if (c.entries.empty()) {
            EXPECT_FALSE(environment) << c.name;
            continue;
        }
        EXPECT_EQ(choice.rfind("Platewright: starting the design program on ", 0), 0u) << c.name << ": " << choice;
        EXPECT_NE(choice.find(c.choice), std::string::npos) << c.name << ": " << choice;
        // The loop below dereferences the environment, so the test must stop here without one.
        ASSERT_TRUE(environment) << c.name;
        // Name and value are copies, so replacing RUN and HOME leaves the table as it is. The
        // folder's path is known only once the case runs: "HOME/.Xauthority" becomes the home of
        // the sources followed by "/.Xauthority".
        for (auto [name, value] : c.entries) {
            if (value == "RUN")
                value = (folder.Path() / "run").string();
            if (value.rfind("HOME", 0) == 0)
                value = sources.home + value.substr(4);
            EXPECT_EQ(Entry(*environment, name), value) << c.name << ": " << name;
        }
    }
}

// Two X servers of the user's beside whatever others run: the user's login
// session, which is on the higher-numbered one, is taken over the lowest-
// numbered display; without it the lowest is taken and the line names the
// others. (Servers of tests that run beside it come and go, so either of the
// two may get the lower number.)
TEST(McpSessionTest, TheLoginSessionsDisplayAmongSeveralXServers)
{
    const TestSupport::VirtualDisplay first("64x48x24");
    const TestSupport::VirtualDisplay second("64x48x24");
    ASSERT_GE(first.Number(), 0);
    ASSERT_GE(second.Number(), 0);
    ASSERT_NE(second.Number(), first.Number());
    const TestSupport::VirtualDisplay& lower = first.Number() < second.Number() ? first : second;
    const TestSupport::VirtualDisplay& higher = first.Number() < second.Number() ? second : first;
    const std::string session = higher.Name();
    const Folder folder;
    SessionSources sources = Sources(folder);
    // Only this source is real. The process, runtime and home folders still point into the test's
    // empty folder.
    sources.xSocketFolder = "/tmp/.X11-unix/";

    std::string choice;
    std::optional<std::vector<std::string>> environment = SessionEnvironment(sources, &choice);
    ASSERT_TRUE(environment);
    const std::string lowest = Entry(*environment, "DISPLAY");
    ASSERT_EQ(lowest.rfind(':', 0), 0u) << lowest;
    // Another server on the machine may have a lower number than both of these, so the result is
    // only bounded from above. With the two on :5 and :7, a foreign :3 would be accepted, but :7
    // would not.
    EXPECT_LE(std::stoi(lowest.substr(1)), lower.Number());
    EXPECT_NE(choice.find("on DISPLAY=" + lowest + ", from the lowest-numbered X display"), std::string::npos)
        << choice;
    // The higher display is never the lowest one, so it can only appear among the others. The
    // blank before it is how the list sets off its entries.
    EXPECT_NE(choice.find(" " + session), std::string::npos) << choice;

    // No process entries exist, so the session's display can only come from the Display property.
    WriteLoginctl(folder, sources,
                  "User=" + std::to_string(sources.user) + "\\nType=x11\\nRemote=no\\nDisplay=" + session + "\\n");
    environment = SessionEnvironment(sources, &choice);
    ASSERT_TRUE(environment);
    EXPECT_EQ(Entry(*environment, "DISPLAY"), session);
    // The same string is passed a second time, and comparing all of it shows that the earlier text
    // was replaced and not added to.
    EXPECT_EQ(choice, "Platewright: starting the design program on DISPLAY=" + session +
                          ", from the user's login session c3 (its display as logind records it).");
}

} // namespace
