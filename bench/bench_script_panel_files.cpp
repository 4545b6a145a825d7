// Panel files that scripts write and read: a panel of 500 drill holes saved
// by `SaveFrontpanel` and loaded by `LoadFrontpanel` from a script, and the
// same save and load through the panel document directly, in one run with
// the script's time over the direct one ("direct_ratio").
#include "BenchSettings.h"
#include "Panel/Elements/Border.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Model/PanelFileWriter.h"
#include "Panel/Platte.h"
#include "Scripting/Engine/ScriptEngine.h"
#include "Scripting/Engine/ScriptEnv.h"
#include "Scripting/Facade/ScriptSession.h"
#include "Scripting/Globals/ScriptJS.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// The script session of the program, whose engine it starts once.
Scripting::ScriptSession& Session()
{
    static Scripting::ScriptSession session(Bench::BenchSettings());
    return session;
}

constexpr int ElementCount = 500;

// An outline of 480 x 240 mm with 499 drill holes: 500 elements.
std::shared_ptr<Halvorn::PWCore::Platte> HolePanel()
{
    const auto panel = std::make_shared<Halvorn::PWCore::Platte>(Bench::BenchSettings());
    auto outline = std::make_unique<Halvorn::PWCore::Border>(panel);
    outline->SetSize(480000, 240000);
    outline->SetThickness(2000);
    outline->SetMaterial(1);
    outline->Update();
    panel->AppendElement(std::move(outline));
    for (int i = 1; i < ElementCount; ++i) {
        auto hole = std::make_unique<Halvorn::PWCore::Hole>(panel);
        hole->SetDiameter(3000);
        hole->SetPosition({10000 + 20000 * (i % 20), 10000 + 9000 * (i / 20)});
        hole->Update();
        panel->MakeIdsUnique(*panel->AppendElement(std::move(hole)));
    }
    return panel;
}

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

// Save and load as the script functions do them, without the engine.
void SaveAndLoadDirectly(Halvorn::PWCore::Platte& panel, const wxString& path)
{
    Halvorn::PWCore::PanelInfoBlock block{};
    Halvorn::PWCore::Platte::FillPanelInfo(panel, block, true);
    wxString archive;
    panel.SaveToFile(path, &block, archive, false, true);
    // A panel document lends itself to its elements: it is always shared.
    const auto loaded = std::make_shared<Halvorn::PWCore::Platte>(Bench::BenchSettings());
    Halvorn::PWCore::PanelInfoBlock read{};
    loaded->LoadFromFile(path, read);
    Halvorn::PWCore::Platte::ApplyPanelInfo(*loaded, read, true);
}

void BM_ScriptSaveAndLoad(benchmark::State& state)
{
    Scripting::ScriptEnv_JS& engine = Engine();
    const std::string file = (std::filesystem::temp_directory_path() / "pw-bench-script-panel.plw").string();
    const wxString path = wxString::FromUTF8(file);
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = HolePanel();
    const wxString text = "var p = frontpanel; SaveFrontpanel(p, '" + path +
                          "', true);"
                          " if (!LoadFrontpanel('" +
                          path + "', 'loaded')) throw 'not loaded';";
    std::chrono::duration<double> scripted{0}, direct{0};
    for (auto _ : state) {
        state.PauseTiming();
        Session().SetCurrentHandle(std::make_shared<Scripting::Frontpanel>(panel, "bench"));
        Scripting::Script_JS script(engine, text);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        if (!script.run(wxString()))
            state.SkipWithError("the panel was not saved and loaded");
        const auto middle = std::chrono::steady_clock::now();
        state.PauseTiming();
        SaveAndLoadDirectly(*panel, path);
        direct += std::chrono::steady_clock::now() - middle;
        scripted += middle - start;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * ElementCount);
    if (direct.count() > 0)
        state.counters["direct_ratio"] = scripted.count() / direct.count();
    Session().ClearCurrentFrontpanel();
    std::filesystem::remove(file);
}
BENCHMARK(BM_ScriptSaveAndLoad)->Unit(benchmark::kMillisecond);

} // namespace
