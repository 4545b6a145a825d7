// Many panel files handed to the ordering program at its start, as
// `Platewright-Order q001.plw ... q300.plw` does: 1, 100 and 300 copies of
// the panel library's small test panel (few-elements.plw), each start a
// process with a home of its own, timed until the basket it keeps for the
// next start is on disk with every panel in it (the program writes it once,
// when the batch is in), with the process's peak memory (VmHWM) at that
// moment; then the process is killed. The counters per size, and what the
// 200 panels from 100 to 300 cost over what the 99 from 1 to 100 cost
// (growth_ratio_*): about 2 where the cost is in proportion to the panels,
// about 8 where it grows with their square. Needs a display.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace {

// A home folder of the benchmark's own with the copies of the panel file,
// removed at the end.
class Home {
public:
    explicit Home(int panels)
        : path_(fs::temp_directory_path() /
                ("pw-bench-intake-" + std::to_string(panels) + "-" + std::to_string(getpid())))
    {
        fs::remove_all(path_);
        fs::create_directories(path_ / "config");
        const fs::path panel = fs::path(PW_SOURCE_DIR) / "panel/tests/Panel/data/files/few-elements.plw";
        for (int i = 1; i <= panels; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "q%03d.plw", i);
            fs::copy_file(panel, path_ / name);
            files_.push_back((path_ / name).string());
        }
    }
    ~Home() { fs::remove_all(path_); }
    const fs::path& Path() const { return path_; }
    const std::vector<std::string>& Files() const { return files_; }

private:
    fs::path path_;
    std::vector<std::string> files_;
};

// Starts the ordering program with the home and the arguments, its output
// to /dev/null; the process's id, 0 when it could not be started.
pid_t Start(const Home& home, std::vector<std::string> arguments)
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
    std::vector<char*> envp;
    for (std::string& entry : entries)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string program = PW_ORDER_PROGRAM;
    std::vector<char*> argv = {program.data()};
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? pid : 0;
}

// The kept basket below the home, once there is one.
fs::path FindKeptBasket(const fs::path& home)
{
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(home / ".Platewright", error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error))
        if (it->path().filename() == "open-basket.pwb")
            return it->path();
    return {};
}

std::size_t Occurrences(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// The peak resident memory of the process in megabytes; negative when it
// cannot be read.
double PeakMegabytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            double kilobytes = 0;
            status >> kilobytes;
            return kilobytes / 1024.0;
        }
        std::string rest;
        std::getline(status, rest);
    }
    return -1;
}

struct Intake {
    double seconds = -1;
    double peakMegabytes = -1;
};

// One start with the panels of a fresh home, until the kept basket holds
// them all (at most five minutes).
Intake TakeIn(int panels)
{
    const Home home(panels);
    Intake result;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = Start(home, home.Files());
    if (pid == 0)
        return result;
    while (std::chrono::steady_clock::now() - start < std::chrono::minutes(5)) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return result;
        const fs::path kept = FindKeptBasket(home.Path());
        if (!kept.empty()) {
            std::ifstream in(kept);
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (Occurrences(text, ".plw\"") >= static_cast<std::size_t>(panels)) {
                result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                result.peakMegabytes = PeakMegabytes(pid);
                break;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return result;
}

void BM_PanelsHandedOverAtStart(benchmark::State& state)
{
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("needs a display");
        return;
    }
    for (auto _ : state) {
        const Intake one = TakeIn(1);
        const Intake hundred = TakeIn(100);
        const Intake most = TakeIn(300);
        if (one.seconds < 0 || hundred.seconds < 0 || most.seconds < 0) {
            state.SkipWithError("the panels did not all reach the kept basket");
            return;
        }
        state.SetIterationTime(most.seconds);
        state.counters["seconds_1"] = one.seconds;
        state.counters["seconds_100"] = hundred.seconds;
        state.counters["seconds_300"] = most.seconds;
        state.counters["peak_mb_1"] = one.peakMegabytes;
        state.counters["peak_mb_100"] = hundred.peakMegabytes;
        state.counters["peak_mb_300"] = most.peakMegabytes;
        state.counters["growth_ratio_time"] = (most.seconds - hundred.seconds) / (hundred.seconds - one.seconds);
        state.counters["growth_ratio_memory"] =
            (most.peakMegabytes - hundred.peakMegabytes) / (hundred.peakMegabytes - one.peakMegabytes);
    }
}
BENCHMARK(BM_PanelsHandedOverAtStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
