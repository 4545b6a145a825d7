// Elements that scripts make: 500 drill holes made by `new DrillHole` and
// put on a panel by `frontpanel.AddElement` (each inserted with its undo step
// and validated), in calls per second; and a contour drawn by 10,000 line
// pieces (a polygon of a circle of 40 mm) and closed and checked by Finish,
// drawn in C++ and by a script through the script methods (LineTo, Finish),
// the script's segments per second beside its ratio to C++ in one run.
#include "BenchSettings.h"
#include "Panel/Elements/Border.h"
#include "Panel/Platte.h"
#include "Scripting/Engine/ScriptEngine.h"
#include "Scripting/Engine/ScriptEnv.h"
#include "Scripting/Facade/DxfContourWrapper.h"
#include "Scripting/Facade/ScriptSession.h"
#include "Scripting/Globals/ScriptJS.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

// The script session of the program, whose engine it starts once.
Scripting::ScriptSession& Session()
{
    static Scripting::ScriptSession session(Bench::BenchSettings());
    return session;
}

constexpr int HoleCount = 500;
constexpr int LinePieces = 10000;

// A panel of only an outline of 480 x 240 mm, 2 mm thick.
std::shared_ptr<Halvorn::PWCore::Platte> EmptyPanel()
{
    const auto panel = std::make_shared<Halvorn::PWCore::Platte>(Bench::BenchSettings());
    auto outline = std::make_unique<Halvorn::PWCore::Border>(panel);
    outline->SetSize(480000, 240000);
    outline->SetThickness(2000);
    outline->Update();
    panel->AppendElement(std::move(outline));
    return panel;
}

// The engine with the shipped start-up script and configuration; ended at
// exit before the engine library's own statics go.
Scripting::ScriptEnv_JS& Engine()
{
    static const bool started = [] {
        Bench::BenchSettings().IniPath = PW_SOURCE_DIR "/data/Config/";
        Bench::BenchSettings().AppScriptPath = PW_SOURCE_DIR "/data/Scripts/";
        Scripting::InitScriptEngine(Session());
        std::atexit([] {
            Session().ClearCurrentFrontpanel();
            Scripting::ShutdownScriptEngine(Session());
            Scripting::ShutdownEngineLibrary();
        });
        return true;
    }();
    (void)started;
    return *Session().Environment();
}

void BM_NewDrillHolesAdded(benchmark::State& state)
{
    Scripting::ScriptEnv_JS& engine = Engine();
    const wxString text = wxString::Format("for (var i = 0; i < %d; i++) { var h = new DrillHole('h' + i, 3);"
                                           " frontpanel.AddElement(h, 10 + 20 * (i %% 20), 10 + 9 * ((i / 20) | 0)); }",
                                           HoleCount);
    for (auto _ : state) {
        state.PauseTiming();
        Session().SetCurrentHandle(std::make_shared<Scripting::Frontpanel>(EmptyPanel(), "bench"));
        Scripting::Script_JS script(engine, text);
        state.ResumeTiming();
        if (!script.run(wxString()))
            state.SkipWithError("the holes were not added");
    }
    state.SetItemsProcessed(state.iterations() * HoleCount);
    Session().ClearCurrentFrontpanel();
}
BENCHMARK(BM_NewDrillHolesAdded)->Unit(benchmark::kMillisecond);

// The contour drawn through the wrapper.
void DrawInCpp()
{
    Scripting::DxfContour contour(Session(), "c", "", 2, -1, false);
    contour.Start(60, 50);
    for (int i = 1; i < LinePieces; ++i) {
        const double angle = 2 * M_PI * i / LinePieces;
        contour.LineTo(40 + 20 * std::cos(angle), 50 + 20 * std::sin(angle));
    }
    contour.Finish();
}

void BM_DrawnContourFinished(benchmark::State& state)
{
    Engine();
    Session().SetCurrentHandle(std::make_shared<Scripting::Frontpanel>(EmptyPanel(), "bench"));
    for (auto _ : state)
        DrawInCpp();
    state.SetItemsProcessed(state.iterations() * LinePieces);
    Session().ClearCurrentFrontpanel();
}
BENCHMARK(BM_DrawnContourFinished)->Unit(benchmark::kMillisecond);

// The same contour drawn by a script, and in each iteration once more in
// C++: items are the script's segments, "cpp_ratio" its time over C++'s.
void BM_ScriptDrawnContourFinished(benchmark::State& state)
{
    Scripting::ScriptEnv_JS& engine = Engine();
    Session().SetCurrentHandle(std::make_shared<Scripting::Frontpanel>(EmptyPanel(), "bench"));
    const wxString text = wxString::Format("var c = new DxfContour('c', '', 2); c.Start(60, 50);"
                                           " for (var i = 1; i < %d; i++) { var a = 2 * Math.PI * i / %d;"
                                           " c.LineTo(40 + 20 * Math.cos(a), 50 + 20 * Math.sin(a)); } c.Finish();",
                                           LinePieces, LinePieces);
    std::chrono::duration<double> scripted{0}, native{0};
    for (auto _ : state) {
        state.PauseTiming();
        Scripting::Script_JS script(engine, text);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        if (!script.run(wxString()))
            state.SkipWithError("the contour was not drawn");
        const auto middle = std::chrono::steady_clock::now();
        state.PauseTiming();
        DrawInCpp();
        native += std::chrono::steady_clock::now() - middle;
        scripted += middle - start;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * LinePieces);
    if (native.count() > 0)
        state.counters["cpp_ratio"] = scripted.count() / native.count();
    Session().ClearCurrentFrontpanel();
}
BENCHMARK(BM_ScriptDrawnContourFinished)->Unit(benchmark::kMillisecond);

} // namespace
