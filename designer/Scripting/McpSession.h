// The user's graphical session, which the stdio entry starts the design
// program on. Assistants start their servers with a small environment
// (HOME, LOGNAME, PATH, SHELL, TERM, USER): no display. The entry then looks
// where the session of this user shows itself: the environment of its own
// ancestors (the assistant ran in the session), the user's systemd
// environment, the user's login session as logind knows it, the Wayland
// sockets in the user's runtime folder and the X sockets the user owns; only
// what belongs to this user counts.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace Scripting::MCP {

// The entries the session gives a program, where its environment lacks
// them.
inline constexpr const char* SessionVariables[] = {"DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "XDG_RUNTIME_DIR",
                                                   "DBUS_SESSION_BUS_ADDRESS"};

// The line that tells the user what to add when no session is found.
inline constexpr const char* NoSessionText =
    "Platewright is not running and could not be started: no graphical session was found. Add "
    "\"env\": {\"DISPLAY\": \":0\"} (the display of your session; \"WAYLAND_DISPLAY\" on Wayland) to the "
    "platewright server in the assistant's configuration.";

// Where the session is looked for; DefaultSessionSources gives this
// process's, tests give folders of their own.
struct SessionSources {
    std::vector<std::string> environment; // the entry's own, "NAME=value"
    uid_t user = 0;
    std::string procFolder;    // "/proc/"
    pid_t firstAncestor = 0;   // the parent; 0: no ancestors are looked at
    std::string systemctl;     // the program asked for the user's systemd environment; empty: not asked
    std::string loginctl;      // the program asked for the user's login session; empty: not asked
    std::string runtimeFolder; // "/run/user/<uid>/"
    std::string xSocketFolder; // "/tmp/.X11-unix/"
    std::string home;          // the user's home, for its ".Xauthority"
};

SessionSources DefaultSessionSources();

// The entries of an environment block as /proc/<pid>/environ holds it (each
// ended by a NUL, the last one perhaps not), empty ones left out.
std::vector<std::string> EntriesOfEnvironmentBlock(const std::string& block);

// What the entry reads of a /proc/<pid>/stat line.
struct StatLine {
    pid_t parent = 0;
    std::optional<unsigned long long> start; // the start time, in clock ticks since boot
};

// The fields of a stat line after the last ")" (the command name may hold
// any character): the parent, the number after the state, and the start
// time, the 22nd field (none when the line ends before it or it is no
// number); nothing when there is no parent or it is negative or too large.
std::optional<StatLine> ReadStatLine(const std::string& stat);

// The parent process of a stat line (ReadStatLine).
std::optional<pid_t> ParentOfStatLine(const std::string& stat);

// The lines "NAME=value" of "systemctl --user show-environment" whose value
// is not quoted (holds no "'"); the others, and lines without a name, left
// out.
std::vector<std::string> EntriesOfSystemdListing(const std::string& text);

// The environment to start the design program with. The entry's own when
// it names a display (DISPLAY or WAYLAND_DISPLAY not empty); else the
// entry's own with the SessionVariables it lacks taken from the first of:
// the nearest ancestor (this user's, up to process 1) whose environment
// names a display; the user's systemd environment ("<systemctl> --user
// show-environment", given two seconds, unquoted values only) when it
// names one; the user's display session of logind ("<loginctl> show-user
// <uid> -p Display", then its "show-session" properties, two seconds each;
// a local x11 or wayland session of this user): the environment of its
// earliest started process (by the start time of its stat line) whose
// XDG_SESSION_ID is the session's and that names a display, else for x11
// the display logind records (with the home's ".Xauthority" when it is the
// user's); a Wayland socket "wayland-<n>" of the user in the runtime
// folder that accepts a connection (WAYLAND_DISPLAY, XDG_RUNTIME_DIR); an X
// socket "X<n>" of the user that accepts a connection, the lowest n
// (DISPLAY ":<n>", XAUTHORITY as for logind's). Nothing when none names a
// display. The choice, when given, receives one line that names the
// display taken and where it was found (for an X socket also the user's
// other X displays that answer).
std::optional<std::vector<std::string>> SessionEnvironment(const SessionSources& sources,
                                                           std::string* choice = nullptr);

} // namespace Scripting::MCP
