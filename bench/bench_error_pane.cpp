// The error pane's refresh on a large document: a panel of 5,000 elements
// that carry one message each, on the main window's one page; refreshes per
// second. Needs a display (make bench under Xvfb, or a desktop); without one
// it says so and measures nothing.
#include "CanvasPlatte.h"
#include "MainWin.h"
#include "platewright.h"

#include "Other/GlobalSettings.h"
#include "Panel/Elements/Border.h"
#include "Panel/Platte.h"

#include "CheckedElement.h"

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

constexpr int elementCount = 5000;

// The program's application object without its start-up.
class BenchApp : public PlatewrightApp {
public:
    bool OnInit() override { return wxApp::OnInit(); }
};

// A panel of 400 x 250 mm with 5,000 elements on a raster, each with one
// committed error.
std::shared_ptr<Platte> LargePanel()
{
    auto panel = std::make_shared<Platte>();
    auto* outline = static_cast<Border*>(panel->AppendElement(std::make_unique<Border>(panel)));
    outline->Width = 400000;
    outline->Height = 250000;
    outline->Thickness = 2000;
    outline->Update();
    const ToolTable tools;
    for (int i = 0; i < elementCount; ++i) {
        auto element = std::make_unique<PanelTest::CheckedElement>(panel);
        element->raise = {5};
        element->SetPosition({2000 + (i % 100) * 4000, 2000 + (i / 100) * 4500});
        Element* added = panel->AppendElement(std::move(element));
        panel->MakeIdsUnique(*added);
        added->Validate(tools, true, false);
    }
    panel->UpdateExtents(Halvorn::Box());
    return panel;
}

void BM_UpdateErrorPane(benchmark::State& state)
{
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("needs a display");
        return;
    }
    auto* frame = new MainFrame(nullptr, 10096, wxString(), wxDefaultPosition, wxSize(1200, 800),
                                wxDEFAULT_FRAME_STYLE | wxWANTS_CHARS);
    frame->Show();
    TheMainFrame = frame;
    hvnCanvasPlatte* canvas = frame->AddCanvasPage("bench.plw", true, LargePanel());
    wxYield();
    for (auto _ : state)
        frame->UpdateErrorPane(canvas);
    state.counters["refreshes/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    TheMainFrame = nullptr;
    delete frame;
    wxYield();
}

BENCHMARK(BM_UpdateErrorPane)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (std::getenv("DISPLAY") == nullptr) {
        std::printf("bench_error_pane: needs a display; nothing measured\n");
        return 0;
    }
    // A settings store and GTK settings of the run's own.
    const std::filesystem::path settings =
        std::filesystem::temp_directory_path() / ("pw-bench-error-pane-" + std::to_string(getpid()) + ".conf");
    setenv("GSETTINGS_BACKEND", "memory", 1);
    wxApp::SetInstance(new BenchApp);
    int toolkitArgc = 1;
    char* toolkitArgv[] = {argv[0], nullptr};
    if (!wxEntryStart(toolkitArgc, toolkitArgv) || !wxTheApp->CallOnInit()) {
        std::fprintf(stderr, "bench_error_pane: the toolkit could not start\n");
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
