// The steps a person waits for, on a panel file of 500 drill holes against
// the same steps on one of 50: opening the file, the check whose messages
// the error pane lists, the price, a redraw of the canvas, saving and the
// STEP export; all but the export also on a large panel of 5,000 holes.
// The files of 50 and 500 holes are 250 x 160 mm, the one of 5,000 holes
// 1000 x 400 mm, of 2 mm anodised aluminium with 3 mm drill holes on a grid,
// made as the drill-hole tool places them and written once by the canvas's
// save into a temporary folder. Each step runs on the main window, as its
// command does; the median of the runs of each is printed at the end in a
// table with the ratio 500 / 50. Needs a display
// (make bench under Xvfb, or a desktop); without one it says so and
// measures nothing.
#include "BenchSettings.h"
#include "Canvas/CanvasPlatte.h"
#include "DesignerBench.h"
#include "MainWin/MainWin.h"
#include "View3D/DeferredRelease.h"
#include "View3D/ExportDialogList.h"

#include "dlgOther/Common/CommandIds.h"

#include "Model3D/Model3DExporter.h"
#include "Panel/Elements/Border.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/PanelDisplayManager.h"
#include "Panel/PanelElementLists.h"
#include "Panel/Platte.h"
#include "Panel/Prices/Preis.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

using namespace Halvorn::PWCore;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int panelWidth = 250000;
constexpr int panelHeight = 160000;
constexpr int fewHoles = 50;
constexpr int manyHoles = 500;
constexpr int largeHoles = 5000;
constexpr int largeWidth = 1000000;
constexpr int largeHeight = 400000;

// The steps in the order of the table.
const char* const stepNames[] = {"open", "validate", "price", "redraw", "save", "export STEP"};

// The seconds of every run, by step and hole count.
std::map<std::string, std::map<int, std::vector<double>>> samples;

// The run's temporary folder, made at the first use; main removes it.
std::filesystem::path folder;

const std::filesystem::path& Folder()
{
    if (folder.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "pw-bench-user-steps-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        folder = pattern;
    }
    return folder;
}

// The main window of one benchmark, shown, as the program's.
class Session {
public:
    Session()
        : frame_(new MainFrame(Bench::BenchSettings(), DesignerBench::SettingsStoreOfRun(), nullptr, 10096, wxString(),
                               wxDefaultPosition, wxSize(1200, 800), wxDEFAULT_FRAME_STYLE | wxWANTS_CHARS))
    {
        frame_->Show();
        wxYield();
    }
    ~Session()
    {
        const auto releases = frame_->ExportDialogs().Releases();
        delete frame_;
        wxYield();
        releases->JoinAll();
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    MainFrame& Frame() { return *frame_; }

    // Opens the file as the open command does; the canvas of its page, null
    // when it did not load.
    hvnCanvasPlatte* Open(const wxString& path)
    {
        frame_->CmdOpenFile(path);
        return frame_->FindCanvasOfFile(path);
    }

private:
    MainFrame* frame_;
};

// The panel file of the hole count, written by the canvas's save at its
// first use: 3 mm drill holes (the tool's default), placed as a click with
// the drill-hole tool places them, on a grid of 25 columns (fewer for
// fewer holes; 100 on the large panel) spread over the panel with 8 mm to
// every edge.
const wxString& PanelFile(Session& session, int holes)
{
    static std::map<int, wxString> files;
    if (auto found = files.find(holes); found != files.end())
        return found->second;
    const bool large = holes > manyHoles;
    const int width = large ? largeWidth : panelWidth;
    const int height = large ? largeHeight : panelHeight;
    const std::shared_ptr<Platte> panel = DesignerBench::NewPanel(width, height);
    const int columns = large ? 100 : std::min(holes, 25);
    const int rows = (holes + columns - 1) / columns;
    const int margin = 8000;
    const int stepX = (width - 2 * margin) / std::max(columns - 1, 1);
    const int stepY = (height - 2 * margin) / std::max(rows - 1, 1);
    for (int i = 0; i < holes; ++i)
        panel->CreateElement(ElementTypeNumber::Hole, 0,
                             {margin + (i % columns) * stepX, margin + (i / columns) * stepY}, false);
    panel->SetSelection({});
    const std::string path = (Folder() / ("holes-" + std::to_string(holes) + ".plw")).string();
    hvnCanvasPlatte* canvas = session.Frame().AddCanvasPage(wxString::FromUTF8(path), false, panel);
    const bool saved = canvas->Save(false);
    session.Frame().ClosePage(canvas);
    wxYield();
    if (!saved) {
        std::fprintf(stderr, "bench_user_steps: %s could not be saved\n", path.c_str());
        std::abort();
    }
    return files[holes] = wxString::FromUTF8(path);
}

bool HasDisplay(benchmark::State& state)
{
    if (std::getenv("DISPLAY") != nullptr)
        return true;
    state.SkipWithError("needs a display");
    return false;
}

// The panel file of the benchmark's number of holes opened in the session
// and drawn; null, the benchmark skipped with the reason, when it did not
// load.
hvnCanvasPlatte* OpenPanel(benchmark::State& state, Session& session)
{
    hvnCanvasPlatte* canvas = session.Open(PanelFile(session, static_cast<int>(state.range(0))));
    if (canvas == nullptr) {
        state.SkipWithError("the file did not load");
        return nullptr;
    }
    wxYield();
    return canvas;
}

// Runs the measurement on the benchmark's panel file opened in a session
// of its own; nothing without a display or when the file did not load.
void OnOpenedPanel(benchmark::State& state, const std::function<void(Session&, hvnCanvasPlatte&)>& measure)
{
    if (!HasDisplay(state))
        return;
    Session session;
    if (hvnCanvasPlatte* canvas = OpenPanel(state, session)) {
        state.counters["elements"] =
            static_cast<double>(CollectElements(canvas->GetPanel().get(), false, false).size());
        measure(session, *canvas);
    }
}

// Times the step once per iteration, with untimed preparation and tidying
// around it, and keeps every run's seconds for the table.
void Measure(benchmark::State& state, const char* step, const std::function<void()>& prepare,
             const std::function<bool()>& run, const std::function<void()>& tidy)
{
    std::vector<double>& runs = samples[step][static_cast<int>(state.range(0))];
    for (auto _ : state) {
        prepare();
        const auto start = Clock::now();
        const bool ok = run();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        tidy();
        if (!ok) {
            state.SkipWithError((std::string(step) + " failed").c_str());
            return;
        }
        runs.push_back(seconds);
        state.SetIterationTime(seconds);
    }
}

// The file read into a new document page, as the open dialog, the recent
// files and a second start hand it to the main window (CmdOpenFile): the
// read, the checks after it, the view zoomed to the panel, the error pane.
void BM_Open(benchmark::State& state)
{
    if (!HasDisplay(state))
        return;
    Session session;
    const wxString file = PanelFile(session, static_cast<int>(state.range(0)));
    hvnCanvasPlatte* canvas = nullptr;
    Measure(
        state, "open", [] {},
        [&] {
            canvas = session.Open(file);
            return canvas != nullptr;
        },
        [&] {
            if (canvas != nullptr)
                session.Frame().ClosePage(canvas);
            wxYield();
        });
}

// "Warnungen aktualisieren" on the opened document: every element
// validated, its messages committed, and the error pane refreshed with them.
void BM_Validate(benchmark::State& state)
{
    OnOpenedPanel(state, [&](Session& session, hvnCanvasPlatte&) {
        Measure(
            state, "validate", [] {},
            [&] {
                wxCommandEvent command(wxEVT_MENU, Cmd::RefreshWarnings);
                command.SetEventObject(&session.Frame());
                session.Frame().ProcessWindowEvent(command);
                return session.Frame().ActiveCanvas() != nullptr;
            },
            [] {});
        // The pane may list the outline's printing advice, nothing about the
        // holes.
        if (hvnCanvasPlatte* active = session.Frame().ActiveCanvas())
            for (const ElementMessage& message : active->CollectMessages())
                if (const Element* first = message.GetFirstElement();
                    first == nullptr || first->GetType() != ElementTypeNumber::Border) {
                    state.SkipWithError("a hole has a message");
                    return;
                }
    });
}

// The price the price command computes for its window: the calculation
// with its HTML sheet.
void BM_Price(benchmark::State& state)
{
    OnOpenedPanel(state, [&](Session&, hvnCanvasPlatte& canvas) {
        const std::shared_ptr<Platte> panel = canvas.GetPanel();
        Measure(
            state, "price", [] {},
            [&] {
                wxString html;
                const std::unique_ptr<TPreis> calculation = panel->CalculatePrice(&html, "bench");
                return calculation != nullptr && calculation->PriceTotal > 0 && !html.empty();
            },
            [] {});
    });
}

// The canvas's paint after a change: the panel picture rebuilt and drawn
// with its overlay onto a bitmap of the canvas's size in the main window.
void BM_Redraw(benchmark::State& state)
{
    OnOpenedPanel(state, [&](Session&, hvnCanvasPlatte& canvas) {
        const wxSize client = canvas.GetClientSize();
        state.counters["width"] = client.GetWidth();
        state.counters["height"] = client.GetHeight();
        wxBitmap bitmap(client.GetWidth(), client.GetHeight(), 24);
        Measure(
            state, "redraw", [] {},
            [&] {
                wxMemoryDC dc(bitmap);
                canvas.DoPrepareDC(dc);
                canvas.InvalidatePanelPicture();
                canvas.DrawPanel(dc);
                return true;
            },
            [] {});
        // The picture shows the panel: the lines of the outline and the
        // holes (a new panel's view is the wire view) on the white ground.
        const wxImage image = bitmap.ConvertToImage();
        const unsigned char* pixel = image.GetData();
        std::size_t coloured = 0;
        for (int i = 0; i < image.GetWidth() * image.GetHeight(); ++i, pixel += 3)
            coloured += pixel[0] != 255 || pixel[1] != 255 || pixel[2] != 255;
        if (coloured < static_cast<std::size_t>(image.GetWidth() * image.GetHeight() / 200))
            state.SkipWithError("the panel was not drawn");
    });
}

// "Speichern" of the opened document into its file.
void BM_Save(benchmark::State& state)
{
    OnOpenedPanel(state, [&](Session&, hvnCanvasPlatte& canvas) {
        Measure(
            state, "save", [] {}, [&] { return canvas.Save(false); }, [] {});
    });
}

// The STEP export of the opened document: the exporter the export's dialog
// runs (the 3D model built on the builder's worker and written), until its
// result is there; the dialog's 100 ms polling is left out.
void BM_ExportStep(benchmark::State& state)
{
    OnOpenedPanel(state, [&](Session&, hvnCanvasPlatte& canvas) {
        const wxString target = wxString::FromUTF8((Folder() / "export.stp").string());
        std::unique_ptr<Model3DExporter> exporter;
        Measure(
            state, "export STEP",
            [&] { exporter = std::make_unique<Model3DExporter>(canvas.GetPanel(), target, ExportFormat::Step, true); },
            [&] { return exporter->Start().get().code != -1 && std::filesystem::file_size(target.utf8_string()) > 0; },
            [&] { exporter.reset(); });
    });
}

BENCHMARK(BM_Open)
    ->Arg(fewHoles)
    ->Arg(manyHoles)
    ->Arg(largeHoles)
    ->Iterations(7)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Validate)
    ->Arg(fewHoles)
    ->Arg(manyHoles)
    ->Arg(largeHoles)
    ->Iterations(9)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Price)
    ->Arg(fewHoles)
    ->Arg(manyHoles)
    ->Arg(largeHoles)
    ->Iterations(9)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Redraw)
    ->Arg(fewHoles)
    ->Arg(manyHoles)
    ->Arg(largeHoles)
    ->Iterations(9)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save)
    ->Arg(fewHoles)
    ->Arg(manyHoles)
    ->Arg(largeHoles)
    ->Iterations(7)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportStep)->Arg(fewHoles)->Arg(manyHoles)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// The medians in milliseconds, one row per measured step.
void PrintTable()
{
    if (samples.empty())
        return;
    std::printf("\n%-12s %14s %14s %14s %16s\n", "step", "50 holes (ms)", "500 holes (ms)", "ratio 500/50",
                "5,000 holes (ms)");
    for (const char* step : stepNames) {
        const auto found = samples.find(step);
        if (found == samples.end() || found->second[fewHoles].empty() || found->second[manyHoles].empty())
            continue;
        const double few = DesignerBench::Median(found->second[fewHoles]) * 1000;
        const double many = DesignerBench::Median(found->second[manyHoles]) * 1000;
        const std::vector<double>& large = found->second[largeHoles];
        std::printf(
            "%-12s %14.2f %14.2f %14.1f %16s\n", step, few, many, many / few,
            large.empty() ? "-" : std::to_string(static_cast<int>(DesignerBench::Median(large) * 1000 + 0.5)).c_str());
    }
}

} // namespace

int main(int argc, char** argv)
{
    const int result = DesignerBench::Run(argc, argv, "bench_user_steps", true);
    PrintTable();
    std::error_code ignored;
    if (!folder.empty())
        std::filesystem::remove_all(folder, ignored);
    return result;
}
