// The start of the design program to its shown main window, against the
// start of the ordering program to its own and against the floor, a bare
// toolkit program whose main window has the design program's shape
// (startup_bare_frame.cpp), in one run: each program is started as a process
// with a home of its own and timed until it serves its messaging service (the
// bare program a socket of its own), which all set up right after showing
// their main window; then the process is ended. The ratios are the design
// program's time over the ordering program's (ratio) and over the bare
// frame's (ratio_to_bare). Beside them, libraries_ms: a program that only
// loads the design program's libraries (startup_libraries_only.cpp), started
// until it ends, the part of the design program's start that passes before
// its own code runs. Needs a display (make bench under Xvfb, or a desktop).
//
// BM_StartToMainWindow starts each program alone on the display, as on one
// just started (Xvfb resets itself when its last program ends, and GTK then
// chooses its visuals anew, through the OpenGL driver unless told not to);
// BM_StartToMainWindowBesideARunningProgram keeps another program open
// meanwhile, as on a desktop, whose display keeps the visuals GTK chose.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace {

// A home folder of the benchmark's own, removed at the end.
class Home {
public:
    explicit Home(const std::string& name)
        : path_(fs::temp_directory_path() / ("pw-bench-" + name + "-" + std::to_string(getpid())))
    {
        fs::remove_all(path_);
        fs::create_directories(path_ / "config");
    }
    ~Home() { fs::remove_all(path_); }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

// Starts the program with the home, its output to /dev/null; the process's
// id, 0 when it could not be started.
pid_t Start(const std::string& program, const Home& home)
{
    std::vector<std::string> entries;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        if (entry.rfind("HOME=", 0) != 0 && entry.rfind("XDG_CONFIG_HOME=", 0) != 0)
            entries.push_back(entry);
    }
    entries.push_back("HOME=" + home.Path().string());
    entries.push_back("XDG_CONFIG_HOME=" + (home.Path() / "config").string());
    entries.push_back("GSETTINGS_BACKEND=memory");
    entries.push_back("PLATEWRIGHT_MCP_PORT=0");
    std::vector<char*> envp;
    for (std::string& entry : entries)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string path = program;
    char* argv[] = {path.data(), nullptr};

    // The programs' own output would mix with the benchmark's.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? pid : 0;
}

// Starts the program with the home and waits until the socket of its service
// exists; the process's id and the seconds from the start to the socket, or
// a negative value when it did not come within a minute (the process then
// ended).
std::pair<pid_t, double> StartUntilServed(const std::string& program, const Home& home, const std::string& service)
{
    const fs::path socket = home.Path() / ".Platewright" / service;
    fs::remove(socket);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = Start(program, home);
    if (pid == 0)
        return {0, -1};
    double seconds = -1;
    while (std::chrono::steady_clock::now() - start < std::chrono::minutes(1)) {
        if (fs::exists(socket)) {
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            break;
        }
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return {0, -1};
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    if (seconds < 0) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        return {0, -1};
    }
    return {pid, seconds};
}

// Starts the program with the home, waits until the socket of its service
// exists, ends it; the seconds from the start to the socket, or a negative
// value when it did not come within a minute.
double TimeToService(const std::string& program, const Home& home, const std::string& service)
{
    const auto [pid, seconds] = StartUntilServed(program, home, service);
    if (pid != 0) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    return seconds;
}

// Starts the program with the home and waits until it has ended; the seconds
// from the start to its end, or a negative value when it could not be
// started or failed.
double TimeToExit(const std::string& program, const Home& home)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = Start(program, home);
    int status = 0;
    if (pid == 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A bare program kept open on the display while it lives.
class RunningProgram {
public:
    RunningProgram() : home_("beside"), pid_(StartUntilServed(PW_BARE_FRAME_PROGRAM, home_, "BareFrame.ipc").first) {}
    ~RunningProgram()
    {
        if (pid_ != 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    bool Running() const { return pid_ != 0; }

private:
    Home home_;
    pid_t pid_;
};

// The rounds of the three starts, with the homes made by a first start each.
void TimeTheStarts(benchmark::State& state)
{
    const Home designHome("design");
    const Home orderHome("order");
    const Home bareHome("bare");
    // The first starts make the settings and user folders.
    TimeToService(PW_DESIGN_PROGRAM, designHome, "Platewright.ipc");
    TimeToService(PW_ORDER_PROGRAM, orderHome, "Platewright.Order.ipc");
    TimeToService(PW_BARE_FRAME_PROGRAM, bareHome, "BareFrame.ipc");
    double design = 0;
    double order = 0;
    double bare = 0;
    double libraries = 0;
    for (auto _ : state) {
        const double designSeconds = TimeToService(PW_DESIGN_PROGRAM, designHome, "Platewright.ipc");
        const double orderSeconds = TimeToService(PW_ORDER_PROGRAM, orderHome, "Platewright.Order.ipc");
        const double bareSeconds = TimeToService(PW_BARE_FRAME_PROGRAM, bareHome, "BareFrame.ipc");
        const double librariesSeconds = TimeToExit(PW_LIBRARIES_ONLY_PROGRAM, bareHome);
        if (designSeconds < 0 || orderSeconds < 0 || bareSeconds < 0) {
            state.SkipWithError("a program did not show its main window");
            return;
        }
        if (librariesSeconds < 0) {
            state.SkipWithError("the design program's libraries alone did not load");
            return;
        }
        state.SetIterationTime(designSeconds);
        design += designSeconds;
        order += orderSeconds;
        bare += bareSeconds;
        libraries += librariesSeconds;
    }
    state.counters["design_ms"] = benchmark::Counter(1000 * design, benchmark::Counter::kAvgIterations);
    state.counters["order_ms"] = benchmark::Counter(1000 * order, benchmark::Counter::kAvgIterations);
    state.counters["bare_ms"] = benchmark::Counter(1000 * bare, benchmark::Counter::kAvgIterations);
    state.counters["libraries_ms"] = benchmark::Counter(1000 * libraries, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = design / order;
    state.counters["ratio_to_bare"] = design / bare;
}

void BM_StartToMainWindow(benchmark::State& state)
{
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("needs a display");
        return;
    }
    TimeTheStarts(state);
}
BENCHMARK(BM_StartToMainWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_StartToMainWindowBesideARunningProgram(benchmark::State& state)
{
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("needs a display");
        return;
    }
    const RunningProgram beside;
    if (!beside.Running()) {
        state.SkipWithError("the program beside did not show its main window");
        return;
    }
    TimeTheStarts(state);
}
BENCHMARK(BM_StartToMainWindowBesideARunningProgram)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
