// What the ordering program keeps after count changes and an article change
// in a basket of 160 panels: the program's own start-up with 160 copies of
// the panel library's small test panel (few-elements.plw), in a process of
// its own with a home of its own (started from a link beside the ordering
// program, whose folder holds the shipped data). A count change is the
// basket row's count control's action with its value, as the window runs
// it; an article change puts a catalogue article into the basket and takes
// it out again, as the search page's button and the row's remove button do.
// After the first, 10 and 100 count changes (and 1 and 10 article changes)
// the process prints the interpreter's object storage (ObjectStorageBytes),
// the C++ heap in use (mallinfo2) and its resident and peak memory
// (VmRSS, VmHWM); the benchmark gives them as counters, per change beyond
// the first as well (*_per_change). Needs a display.
#include "ui/ArticleActionEvent.h"
#include "ui/OrderApp.h"
#include "ui/mainwin/MainWin.h"

#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Heap.h"
#include "Interpreter/Syntax/Printer.h"
#include "Interpreter/Text/Text.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <wx/app.h>
#include <wx/init.h>

extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr int kPanels = 160;
constexpr const char* kChildFlag = "--basket-changes-child";

// --- The child: the program with its basket ---------------------------------

// The kilobytes of the line of /proc/self/status that starts with the key.
long StatusKilobytes(const char* key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0)
            return std::strtol(line.c_str() + std::strlen(key), nullptr, 10);
    return -1;
}

void PrintFigures(const std::string& name)
{
    std::printf("%s_arena=%zu\n%s_heap=%zu\n%s_rss_kb=%ld\n%s_peak_kb=%ld\n", name.c_str(), Expr::ObjectStorageBytes(),
                name.c_str(), mallinfo2().uordblks, name.c_str(), StatusKilobytes("VmRSS:"), name.c_str(),
                StatusKilobytes("VmHWM:"));
    std::fflush(stdout);
}

std::string Eval(Expr::Context& context, const std::string& text)
{
    return Expr::ToUtf8(
        Expr::WriteToString(context.eval(context.ReadFromString(std::u16string_view(Expr::FromUtf8(text)))))->text);
}

// Hands the action with its value to the window, as a control does.
void Act(MainWin& window, Expr::Object* action, Expr::Object* value)
{
    ArticleActionEvent event(wxEVT_ARTICLE_ACTION, -1, action, value);
    window.GetEventHandler()->ProcessEvent(event);
}

int RunChild(int argc, char** argv)
{
    setenv("GTK_OVERLAY_SCROLLING", "0", 0);
    auto* app = new OrderApp;
    RegisterMainWin(*app);
    wxApp::SetInstance(app);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit())
        return 1;
    Expr::Context& context = *wxGetApp().GetContext();
    auto* window = dynamic_cast<MainWin*>(wxGetApp().GetMainWin());
    if (window == nullptr)
        return 3;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    while (Eval(context, "(basket-positions)") != std::to_string(kPanels)) {
        if (std::chrono::steady_clock::now() > deadline)
            return 2;
        wxTheApp->Yield(true);
    }
    for (int i = 0; i < 20; ++i)
        wxTheApp->Yield(true);
    // The last row's count control's action and the values it gives.
    const std::string key =
        Eval(context, "(let ((rows (nth 1 (view-page 'basket)))) (car (nth (- (length rows) 1) rows)))");
    Expr::Object* countAction =
        context.ReadFromString(std::u16string_view(Expr::FromUtf8("(view-set-count " + key + " value)")));
    std::vector<Expr::Object*> counts;
    for (int i = 0; i < 101; ++i)
        counts.push_back(Expr::NewInteger(2 + i % 2));
    PrintFigures("start");
    int done = 0;
    for (const int upTo : {1, 10, 100, 101}) {
        for (; done < upTo; ++done)
            Act(*window, countAction, counts[static_cast<std::size_t>(done)]);
        PrintFigures("count" + std::to_string(upTo));
    }
    // A catalogue article into the basket and out again, as the search
    // result's button and the row's remove button (once confirmed) do.
    Eval(context, "(defun bench-article-change () (let ((a (adb-lookup-article article-db \"AB-4\")))"
                  " (articles-add basket (copy a) 1) (update-basket-views)"
                  " (set basket (articles-remove basket (car (car (last-entry (cdr basket))))))"
                  " (update-basket-views)))");
    Eval(context, "(defun last-entry (l) (if (cdr l) (last-entry (cdr l)) l))");
    Expr::Object* articleAction = context.ReadFromString(std::u16string_view(u"(bench-article-change)"));
    done = 0;
    for (const int upTo : {1, 10}) {
        for (; done < upTo; ++done)
            Act(*window, articleAction, Expr::NIL);
        PrintFigures("article" + std::to_string(upTo));
    }
    std::printf("rows=%s\ncount=%s\n", Eval(context, "(basket-positions)").c_str(),
                Eval(context, "(view-entry-count " + key + ")").c_str());
    std::fflush(stdout);
    std::_Exit(0);
}

// --- The parent: a home, the link and the process -----------------------------

class Run {
public:
    Run()
        : home_(fs::temp_directory_path() / ("pw-bench-basket-changes-" + std::to_string(getpid()))),
          link_(fs::path(PW_ORDER_DIR) / ("bench_basket_changes-" + std::to_string(getpid())))
    {
        fs::remove_all(home_);
        fs::create_directories(home_ / "config");
        const fs::path panel = fs::path(PW_SOURCE_DIR) / "panel/tests/Panel/data/files/few-elements.plw";
        for (int i = 1; i <= kPanels; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "q%03d.plw", i);
            fs::copy_file(panel, home_ / name);
            files_.push_back((home_ / name).string());
        }
        std::error_code error;
        fs::create_hard_link("/proc/self/exe", link_, error);
        if (error)
            fs::copy_file(fs::read_symlink("/proc/self/exe"), link_, error);
    }
    ~Run()
    {
        std::error_code ignored;
        fs::remove_all(home_, ignored);
        fs::remove(link_, ignored);
    }

    // The figures the child printed, by name; empty when it failed.
    std::map<std::string, double> Figures()
    {
        std::vector<std::string> entries;
        for (char** e = environ; *e != nullptr; ++e) {
            const std::string entry = *e;
            if (entry.rfind("HOME=", 0) != 0 && entry.rfind("XDG_CONFIG_HOME=", 0) != 0)
                entries.push_back(entry);
        }
        entries.push_back("HOME=" + home_.string());
        entries.push_back("XDG_CONFIG_HOME=" + (home_ / "config").string());
        entries.push_back("GSETTINGS_BACKEND=memory");
        std::vector<char*> envp;
        for (std::string& entry : entries)
            envp.push_back(entry.data());
        envp.push_back(nullptr);
        std::string program = link_.string();
        std::string flag = kChildFlag;
        std::vector<char*> argv = {program.data(), flag.data()};
        for (std::string& file : files_)
            argv.push_back(file.data());
        argv.push_back(nullptr);
        const fs::path output = home_ / "figures.txt";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addchdir_np(&actions, home_.c_str());
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        std::map<std::string, double> figures;
        if (spawned != 0)
            return figures;
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return figures;
        std::ifstream in(output);
        std::string line;
        while (std::getline(in, line)) {
            const std::size_t equals = line.find('=');
            if (equals != std::string::npos)
                figures[line.substr(0, equals)] = std::strtod(line.c_str() + equals + 1, nullptr);
        }
        return figures;
    }

private:
    fs::path home_;
    fs::path link_;
    std::vector<std::string> files_;
};

void BM_BasketChanges(benchmark::State& state)
{
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("needs a display (DISPLAY is not set)");
        return;
    }
    std::map<std::string, double> figures;
    for (auto _ : state) {
        Run run;
        figures = run.Figures();
    }
    if (figures.count("rows") == 0 || figures["rows"] != kPanels + 0.0 || figures.count("article10_arena") == 0) {
        state.SkipWithError("the program did not give its figures");
        return;
    }
    const char* kinds[] = {"arena", "heap", "rss_kb", "peak_kb"};
    for (const char* kind : kinds) {
        const std::string k = kind;
        for (const char* step : {"start", "count1", "count10", "count100", "article1", "article10"})
            state.counters[std::string(step) + "_" + k] = figures[std::string(step) + "_" + k];
        // What each change beyond the first kept.
        state.counters["count_" + k + "_per_change"] = (figures["count101_" + k] - figures["count1_" + k]) / 100.0;
        state.counters["article_" + k + "_per_change"] = (figures["article10_" + k] - figures["article1_" + k]) / 9.0;
    }
}
BENCHMARK(BM_BasketChanges)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], kChildFlag) == 0) {
        argv[1] = argv[0];
        return RunChild(argc - 1, argv + 1);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
