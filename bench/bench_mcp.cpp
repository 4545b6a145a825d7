// The tool server's tools/call round trips over loopback, one client after
// the other call: a tool whose script prints {"success":true} on the
// user-interface thread against one whose handler answers at once, with
// their ratio in one run.
#include "BenchSettings.h"
#include "DesignerBench.h"
#include "McpBenchClient.h"

#include "App/DesignerContext.h"
#include "App/platewright.h"
#include "Scripting/DesignerScriptSession.h"
#include "Scripting/McpServer.h"

#include "Scripting/Engine/JsStrings.h"
#include "Scripting/Engine/ScriptEngine.h"
#include "Scripting/Engine/ScriptEnv.h"
#include "Scripting/InstallScriptHooks.h"
#include "Scripting/Tools/ToolDefinitions.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <thread>

#include <wx/app.h>
#include <js/Conversions.h>
#include <js/PropertyAndElement.h>
#include <jsapi.h>

namespace {

using Scripting::MCP::CallResult;
using Scripting::MCP::ToolDef;

constexpr int CallsPerIteration = 200;
double scriptSeconds = 0;
double handlerSeconds = 0;

// The script session of the program's context, which the bench's
// application object makes as the program's does.
DesignerScriptSession& Session()
{
    return *wxGetApp().GetContext().scriptSession;
}

// Print(text) where the program's engine has none yet.
bool BenchPrint(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    JS::RootedString text(cx, JS::ToString(cx, args.get(0)));
    if (!text)
        return false;
    Session().Output().AppendPrintOutput(Scripting::JsStringToWxString(cx, text));
    args.rval().setUndefined();
    return true;
}

std::vector<ToolDef> Catalogue(const Scripting::MCP::ScriptExecutor& executor, const Scripting::MCP::ScriptBuilder&)
{
    const Scripting::MCP::ScriptBuilder builder = [](const std::string&, const std::string&, std::string&) {
        return std::string("Print('{\"success\":true}');\n");
    };
    ToolDef script = Scripting::MCP::MakeTool("script", "", "", "{\"type\":\"object\"}", Scripting::MCP::PlainHints,
                                              executor, builder, std::nullopt);
    ToolDef handler;
    handler.name = "handler";
    handler.inputSchema = "{\"type\":\"object\"}";
    handler.handler = [](const std::string&) {
        CallResult result;
        result.text = "{\"success\":true}";
        return result;
    };
    return {script, handler};
}

// The run's server, made at its first use; main stops it.
McpBench::Server* theServer = nullptr;

McpBench::Server& TheServer()
{
    static McpBench::Server* server = [] {
        Bench::BenchSettings().AppScriptPath = PW_SOURCE_DIR "/data/Scripts/";
        InstallScriptHooks(Session());
        Scripting::InitScriptEngine(Session());
        Scripting::ScriptEnv_JS* environment = Session().Environment();
        JSContext* cx = environment->Context();
        JS::RootedObject global(cx, environment->Global());
        bool found = false;
        if (JS_HasProperty(cx, global, "Print", &found) && !found)
            JS_DefineFunction(cx, global, "Print", BenchPrint, 1, 0);
        return theServer = new McpBench::Server("pw-bench-mcp", wxGetApp().GetContext().scriptSession, Catalogue);
    }();
    return *server;
}

// The seconds of CallsPerIteration calls of the tool, with the main loop
// running meanwhile as in the program; negative when a call failed.
double TimeCalls(const std::string& tool)
{
    const std::string body =
        "{\"jsonrpc\":\"2.0\",\"id\":1,\"method\":\"tools/call\",\"params\":{\"name\":\"" + tool + "\"}}";
    double seconds = -1;
    std::thread client([&] {
        McpBench::Connection connection(TheServer().port);
        const auto start = std::chrono::steady_clock::now();
        bool ok = true;
        for (int i = 0; i < CallsPerIteration && ok; ++i)
            ok = McpBench::Succeeded(connection.RoundTrip(body));
        if (ok)
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        wxTheApp->CallAfter([] { wxTheApp->ExitMainLoop(); });
    });
    wxTheApp->MainLoop();
    client.join();
    return seconds;
}

void Measure(benchmark::State& state, const std::string& tool, double& total)
{
    if (TheServer().port == 0) {
        state.SkipWithError("the tool server did not start");
        return;
    }
    for (auto _ : state) {
        const double seconds = TimeCalls(tool);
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

void BM_HandlerToolCalls(benchmark::State& state)
{
    Measure(state, "handler", handlerSeconds);
}
BENCHMARK(BM_HandlerToolCalls)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ScriptToolCalls(benchmark::State& state)
{
    Measure(state, "script", scriptSeconds);
    if (handlerSeconds > 0 && scriptSeconds > 0)
        state.counters["times_handler"] = scriptSeconds / handlerSeconds;
}
BENCHMARK(BM_ScriptToolCalls)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    const int result = DesignerBench::Run(argc, argv, "bench_mcp", true);
    if (theServer != nullptr)
        theServer->Stop();
    return result;
}
