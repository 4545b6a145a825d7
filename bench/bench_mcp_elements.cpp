// add_drill_hole over the tool server's loopback socket, one call after the
// other, on an empty panel and on one of 500 elements: every reply
// re-validates the active document's panel for its diagnostics, so the
// ratio of the two shows what the panel's size costs each call.
#include "BenchSettings.h"
#include "DesignerBench.h"
#include "McpBenchClient.h"

#include "App/DesignerContext.h"
#include "App/platewright.h"
#include "Scripting/DesignerScriptSession.h"
#include "Scripting/McpServer.h"
#include "Scripting/ScriptHost.h"

#include "Scripting/Engine/ScriptEngine.h"
#include "Scripting/Facade/Frontpanel.h"
#include "Scripting/Globals/RunScriptText.h"
#include "Scripting/InstallScriptHooks.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <thread>

#include <wx/app.h>

namespace {

constexpr int CallsPerIteration = 50;
double emptySeconds = 0;
double fullSeconds = 0;

// The script session of the program's context, which the bench's
// application object makes as the program's does.
DesignerScriptSession& Session()
{
    return *wxGetApp().GetContext().scriptSession;
}

// The active document of the run: the current script panel.
class BenchCanvas : public ScriptHost {
public:
    void SetOrigin(const Halvorn::Point<long, 3u>&) override {}
    std::shared_ptr<Halvorn::PWCore::Platte> GetPanel() const override
    {
        return Session().CurrentFrontpanel() ? Session().CurrentFrontpanel()->panel : nullptr;
    }
    void RecalcAndRefresh() override {}
    void UpdatePropertyPane(bool) override {}
    void ZoomTo(const Halvorn::Point<long, 3u>&, const Halvorn::Point<long, 3u>&,
                const Halvorn::Point<long, 3u>&) override
    {
    }
    wxString GetDisplayName() const override { return "bench.plw"; }
    wxString GetFileName() const override { return wxString(); }
    bool SaveBeforeOrder() override { return true; }
    void ZoomToPanel() override {}
};

// The run's server, made at its first use; main stops it.
McpBench::Server* theServer = nullptr;

McpBench::Server& TheServer()
{
    static McpBench::Server* server = [] {
        Bench::BenchSettings().AppScriptPath = PW_SOURCE_DIR "/data/Scripts/";
        InstallScriptHooks(Session());
        Scripting::InitScriptEngine(Session());
        static BenchCanvas canvas;
        ScriptHostWindow window;
        window.ActiveCanvas = []() -> ScriptHost* { return &canvas; };
        Session().SetHostWindow(window);
        return theServer = new McpBench::Server("pw-bench-mcp", wxGetApp().GetContext().scriptSession);
    }();
    return *server;
}

// A new current panel of 500 x 300 mm with the drill holes in a grid.
bool NewPanel(int holes)
{
    Session().SetCurrentHandle(
        std::make_shared<Scripting::Frontpanel>(Bench::BenchSettings(), "bench", 2, 500, 300, 1, 1));
    const wxString script = wxString::Format(
        "for (var i = 0; i < %d; i++) frontpanel.AddElement(new DrillHole('h' + i, 3), 10 + (i %% 25) * 19, "
        "10 + Math.floor(i / 25) * 14);",
        holes);
    return Scripting::RunScriptText(Session(), script, wxString(), nullptr, nullptr).ran;
}

// The seconds of CallsPerIteration calls, the main loop running meanwhile
// as in the program; negative when a call failed.
double TimeCalls()
{
    double seconds = -1;
    std::thread client([&] {
        McpBench::Connection connection(TheServer().port);
        const auto start = std::chrono::steady_clock::now();
        bool ok = true;
        for (int i = 0; i < CallsPerIteration && ok; ++i) {
            const std::string arguments = "{\"x\":" + std::to_string(20 + i * 9) + ",\"y\":290,\"diameter\":3}";
            ok = McpBench::Succeeded(
                connection.RoundTrip("{\"jsonrpc\":\"2.0\",\"id\":1,\"method\":\"tools/call\",\"params\":{\"name\":"
                                     "\"add_drill_hole\",\"arguments\":" +
                                     arguments + "}}"));
        }
        if (ok)
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        wxTheApp->CallAfter([] { wxTheApp->ExitMainLoop(); });
    });
    wxTheApp->MainLoop();
    client.join();
    return seconds;
}

void Measure(benchmark::State& state, int holes, double& total)
{
    if (TheServer().port == 0) {
        state.SkipWithError("the tool server did not start");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        const bool made = NewPanel(holes);
        state.ResumeTiming();
        const double seconds = made ? TimeCalls() : -1;
        if (seconds < 0) {
            state.SkipWithError("a call failed");
            return;
        }
        total += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["calls/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * CallsPerIteration, benchmark::Counter::kIsRate);
}

void BM_AddDrillHoleOnAnEmptyPanel(benchmark::State& state)
{
    Measure(state, 0, emptySeconds);
}
BENCHMARK(BM_AddDrillHoleOnAnEmptyPanel)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AddDrillHoleOn500Elements(benchmark::State& state)
{
    Measure(state, 500, fullSeconds);
    if (emptySeconds > 0 && fullSeconds > 0)
        state.counters["times_empty"] = fullSeconds / emptySeconds;
}
BENCHMARK(BM_AddDrillHoleOn500Elements)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    const int result = DesignerBench::Run(argc, argv, "bench_mcp_elements", true);
    // The application, and with its context the session and its host
    // window, is gone by now.
    if (theServer != nullptr)
        theServer->Stop();
    return result;
}
