// The main window's command state refresh on a large document: a panel of
// 2,000 holes of which 500 are selected, as 50 selected groups of 10, on the
// main window's one page; refreshes per second. Needs a display (make bench
// under Xvfb, or a desktop); without one it says so and measures nothing.
#include "CanvasPlatte.h"
#include "MainWin.h"
#include "platewright.h"

#include "Other/GlobalSettings.h"
#include "Panel/Elements/Border.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Platte.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include <wx/fileconf.h>
#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

using namespace Halvorn::PWCore;

namespace {

constexpr int holeCount = 2000;
constexpr int groupCount = 50;
constexpr int groupSize = 10;

// The program's application object without its start-up.
class BenchApp : public PlatewrightApp {
public:
    bool OnInit() override { return wxApp::OnInit(); }
};

// A panel of 400 x 250 mm with 2,000 holes on a 5 mm raster; the first 500
// holes grouped by ten and the 50 groups selected.
std::shared_ptr<Platte> LargePanel()
{
    auto panel = std::make_shared<Platte>();
    auto* outline = static_cast<Border*>(panel->AppendElement(std::make_unique<Border>(panel)));
    outline->Width = 400000;
    outline->Height = 250000;
    outline->Thickness = 2000;
    outline->Update();
    std::vector<Element*> holes;
    for (int i = 0; i < holeCount; ++i) {
        Element* hole = panel->AppendElement(std::make_unique<Hole>(panel));
        hole->SetPosition({5000 + (i % 50) * 7500, 5000 + (i / 50) * 6000});
        hole->Update();
        holes.push_back(hole);
    }
    panel->UpdateExtents(Halvorn::Box());
    std::vector<Element*> groups;
    for (int g = 0; g < groupCount; ++g) {
        panel->SetSelection(std::vector<Element*>(holes.begin() + g * groupSize, holes.begin() + (g + 1) * groupSize));
        panel->GroupSelection(true);
        groups.push_back(panel->GetSelection().front());
    }
    panel->SetSelection(groups);
    return panel;
}

void BM_UpdateCommandStates(benchmark::State& state)
{
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("needs a display");
        return;
    }
    auto* frame = new MainFrame(nullptr, 10096, wxString(), wxDefaultPosition, wxSize(1200, 800),
                                wxDEFAULT_FRAME_STYLE | wxWANTS_CHARS);
    frame->Show();
    TheMainFrame = frame;
    frame->AddCanvasPage("bench.plw", true, LargePanel());
    wxYield();
    for (auto _ : state)
        frame->UpdateCommandStates();
    state.counters["refreshes/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    TheMainFrame = nullptr;
    delete frame;
    wxYield();
}

BENCHMARK(BM_UpdateCommandStates)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (std::getenv("DISPLAY") == nullptr) {
        std::printf("bench_command_states: needs a display; nothing measured\n");
        return 0;
    }
    // A settings store and GTK settings of the run's own.
    const std::filesystem::path settings =
        std::filesystem::temp_directory_path() / ("pw-bench-states-" + std::to_string(getpid()) + ".conf");
    setenv("GSETTINGS_BACKEND", "memory", 1);
    wxApp::SetInstance(new BenchApp);
    int toolkitArgc = 1;
    char* toolkitArgv[] = {argv[0], nullptr};
    if (!wxEntryStart(toolkitArgc, toolkitArgv) || !wxTheApp->CallOnInit()) {
        std::fprintf(stderr, "bench_command_states: the toolkit could not start\n");
        return 1;
    }
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxFileSystem::AddHandler(new wxArchiveFSHandler);
    wxImage::AddHandler(new wxPNGHandler);
    // The build's program folder: its resource archive and its
    // configuration (materials, tools, colours).
    GlobalSettings.DataPath = wxString::FromUTF8(PW_DATA_FOLDER);
    GlobalSettings.IniPath = wxString::FromUTF8(PW_DATA_FOLDER "Config/");
    SettingsStore = new wxFileConfig("Platewright", "Halvorn AG", wxString::FromUTF8(settings.string()), wxString(),
                                     wxCONFIG_USE_LOCAL_FILE);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete SettingsStore;
    SettingsStore = nullptr;
    std::filesystem::remove(settings);
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}
