// Scripts on a panel of 500 drill holes: the calls per second of an element
// getter (X), of a move without undo step (MoveTo), of a validated write
// with its undo step (SetAngle), and of the list of all elements
// (frontpanel.Elements(), 500 new wrappers and objects each).
#include "BenchSettings.h"
#include "Panel/Elements/Border.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Platte.h"
#include "Scripting/Engine/ScriptEngine.h"
#include "Scripting/Engine/ScriptEnv.h"
#include "Scripting/Facade/ScriptSession.h"
#include "Scripting/Globals/ScriptJS.h"

#include <benchmark/benchmark.h>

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

// The engine with the shipped start-up script and configuration, and the
// current panel of 500 holes; ended at exit before the engine library's
// own statics go.
Scripting::ScriptEnv_JS& Engine()
{
    static const bool started = [] {
        Bench::BenchSettings().IniPath = PW_SOURCE_DIR "/data/Config/";
        Bench::BenchSettings().AppScriptPath = PW_SOURCE_DIR "/data/Scripts/";
        Scripting::InitScriptEngine(Session());
        const auto panel = std::make_shared<Halvorn::PWCore::Platte>(Bench::BenchSettings());
        auto outline = std::make_unique<Halvorn::PWCore::Border>(panel);
        outline->SetSize(480000, 240000);
        outline->SetThickness(2000);
        outline->Update();
        panel->AppendElement(std::move(outline));
        for (int i = 0; i < HoleCount; ++i) {
            auto hole = std::make_unique<Halvorn::PWCore::Hole>(panel);
            hole->SetDiameter(3000);
            hole->SetUnitSystem(0);
            hole->SetName(wxString::Format("h%d", i));
            hole->SetPosition({10000 + 20000 * (i % 20), 10000 + 9000 * (i / 20)});
            hole->Update();
            panel->MakeIdsUnique(*panel->AppendElement(std::move(hole)));
        }
        Session().SetCurrentHandle(std::make_shared<Scripting::Frontpanel>(panel, "bench"));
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

// Runs the loop body `calls` times on the element e per iteration.
void RunCalls(benchmark::State& state, const char* body, int calls)
{
    Scripting::ScriptEnv_JS& engine = Engine();
    Scripting::Script_JS script(engine, wxString::Format("var e = frontpanel.FindElement('h250');"
                                                         " for (var i = 0; i < %d; i++) { %s }",
                                                         calls, body));
    for (auto _ : state)
        if (!script.run(wxString()))
            state.SkipWithError("the calls failed");
    state.SetItemsProcessed(state.iterations() * calls);
}

void BM_ElementX(benchmark::State& state)
{
    RunCalls(state, "e.X();", 100000);
}
BENCHMARK(BM_ElementX)->Unit(benchmark::kMillisecond);

void BM_ElementMoveTo(benchmark::State& state)
{
    RunCalls(state, "e.MoveTo(i % 400, 100);", 2000);
}
BENCHMARK(BM_ElementMoveTo)->Unit(benchmark::kMillisecond);

void BM_ElementSetAngleValidatedWithUndo(benchmark::State& state)
{
    RunCalls(state, "e.SetAngle(i % 360);", 2000);
    Session().CurrentFrontpanel()->panel->GetUndoHistory().ClearUndo();
}
BENCHMARK(BM_ElementSetAngleValidatedWithUndo)->Unit(benchmark::kMillisecond);

void BM_FrontpanelElements(benchmark::State& state)
{
    RunCalls(state, "frontpanel.Elements();", 20);
}
BENCHMARK(BM_FrontpanelElements)->Unit(benchmark::kMillisecond);

} // namespace
