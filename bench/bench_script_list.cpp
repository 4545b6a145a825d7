// The script manager's rebuild of its tree over a large collection: 2,000
// script files and 200 bundles in a user script folder of the run's own;
// rebuilds per second. Needs a display (make bench under Xvfb, or a
// desktop); without one it says so and measures nothing.
#include "BenchSettings.h"
#include "DesignerBench.h"

#include "Scripting/ScriptingFrame.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr int fileCount = 2000;
constexpr int bundleCount = 200;

// The collection in a folder of the run's own, removed at the end.
class Collection {
public:
    Collection()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "pw-bench-scripts-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr)
            folder_ = pattern;
        for (int i = 0; i < fileCount; ++i)
            std::ofstream(folder_ / ("script" + std::to_string(i) + ".pwjs")) << "Print(" << i << ");\n";
        for (int i = 0; i < bundleCount; ++i) {
            std::filesystem::create_directories(folder_ / ("bundle" + std::to_string(i)));
            std::ofstream(folder_ / ("bundle" + std::to_string(i)) / "script.pwjs") << "Print(0);\n";
        }
        oldUser_ = Bench::BenchSettings().UserScriptPath;
        oldApp_ = Bench::BenchSettings().AppScriptPath;
        Bench::BenchSettings().UserScriptPath = wxString::FromUTF8(folder_.string() + "/");
        Bench::BenchSettings().AppScriptPath = wxString::FromUTF8((folder_ / "none").string() + "/");
    }
    ~Collection()
    {
        Bench::BenchSettings().UserScriptPath = oldUser_;
        Bench::BenchSettings().AppScriptPath = oldApp_;
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

private:
    std::filesystem::path folder_;
    wxString oldUser_;
    wxString oldApp_;
};

void BM_ReloadScriptList(benchmark::State& state)
{
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("needs a display");
        return;
    }
    const Collection collection;
    auto* frame = new ScriptingFrame(Bench::BenchSettings(), nullptr, nullptr, 10324, "Platewright Scripting",
                                     wxDefaultPosition, wxSize(900, 700), wxDEFAULT_FRAME_STYLE);
    frame->Show();
    wxYield();
    for (auto _ : state)
        frame->ReloadScriptList();
    state.counters["rebuilds/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    delete frame;
    wxYield();
}
BENCHMARK(BM_ReloadScriptList)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return DesignerBench::Run(argc, argv, "bench_script_list", false);
}
