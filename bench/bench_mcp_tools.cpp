// The program's own tools over loopback: 100 add_drill_hole calls as one
// batch_operations call against 100 single calls, on one panel, with their
// ratio in one run; and search_documentation queries per second on the
// database the build makes of the help pages.
#include "BenchSettings.h"
#include "DesignerBench.h"
#include "McpBenchClient.h"

#include "App/DesignerContext.h"
#include "App/platewright.h"
#include "Scripting/DesignerScriptSession.h"
#include "Scripting/McpServer.h"

#include "Scripting/Engine/ScriptEngine.h"
#include "Scripting/InstallScriptHooks.h"
#include "Scripting/Tools/DocumentationSearch.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include <wx/app.h>

namespace {

constexpr int Holes = 100;
double singleSeconds = 0;
double batchSeconds = 0;

// The script session of the program's context, which the bench's
// application object makes as the program's does.
DesignerScriptSession& Session()
{
    return *wxGetApp().GetContext().scriptSession;
}

// The run's server, made at its first use; main stops it.
McpBench::Server* theServer = nullptr;

McpBench::Server& TheServer()
{
    static McpBench::Server* server = [] {
        Bench::BenchSettings().AppScriptPath = PW_SOURCE_DIR "/data/Scripts/";
        Bench::BenchSettings().IniPath = PW_BUILD_CONFIG_DIR "/";
        InstallScriptHooks(Session());
        Scripting::InitScriptEngine(Session());
        return theServer = new McpBench::Server("pw-bench-tools", wxGetApp().GetContext().scriptSession);
    }();
    return *server;
}

std::string Call(const std::string& tool, const std::string& arguments)
{
    return "{\"jsonrpc\":\"2.0\",\"id\":1,\"method\":\"tools/call\",\"params\":{\"name\":\"" + tool +
           "\",\"arguments\":" + arguments + "}}";
}

std::string Hole(int i)
{
    return "{\"x\":" + std::to_string(5 + i % 20 * 4) + ",\"y\":" + std::to_string(5 + i / 20 * 8) + ",\"diameter\":2}";
}

// The seconds the requests take on one connection, with the main loop
// running meanwhile as in the program, on a fresh panel; negative when a
// reply is missing or reports a failure.
double TimeRequests(const std::vector<std::string>& requests)
{
    Session().SetCurrentHandle(
        std::make_shared<Scripting::Frontpanel>(Bench::BenchSettings(), "bench", 2, 100, 50, 1, 1));
    double seconds = -1;
    std::thread client([&] {
        McpBench::Connection connection(TheServer().port);
        const auto start = std::chrono::steady_clock::now();
        bool ok = true;
        for (const std::string& request : requests) {
            const std::string reply = connection.RoundTrip(request);
            ok = McpBench::Succeeded(reply) && reply.find("\\\"success\\\":false") == std::string::npos;
            if (!ok)
                break;
        }
        if (ok)
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        wxTheApp->CallAfter([] { wxTheApp->ExitMainLoop(); });
    });
    wxTheApp->MainLoop();
    client.join();
    Session().ClearCurrentFrontpanel();
    return seconds;
}

void Measure(benchmark::State& state, const std::vector<std::string>& requests, double& total)
{
    if (TheServer().port == 0) {
        state.SkipWithError("the tool server did not start");
        return;
    }
    for (auto _ : state) {
        const double seconds = TimeRequests(requests);
        if (seconds < 0) {
            state.SkipWithError("a call failed");
            return;
        }
        total += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["holes/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * Holes, benchmark::Counter::kIsRate);
}

void BM_SingleHoleCalls(benchmark::State& state)
{
    std::vector<std::string> requests;
    for (int i = 0; i < Holes; ++i)
        requests.push_back(Call("add_drill_hole", Hole(i)));
    Measure(state, requests, singleSeconds);
}
BENCHMARK(BM_SingleHoleCalls)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_OneBatchOfHoles(benchmark::State& state)
{
    std::string operations;
    for (int i = 0; i < Holes; ++i)
        operations += std::string(i > 0 ? "," : "") + "{\"tool\":\"add_drill_hole\",\"args\":" + Hole(i) + "}";
    Measure(state, {Call("batch_operations", "{\"operations\":[" + operations + "]}")}, batchSeconds);
    if (singleSeconds > 0 && batchSeconds > 0)
        state.counters["times_faster"] = singleSeconds / batchSeconds;
}
BENCHMARK(BM_OneBatchOfHoles)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The handler alone, on this thread, as a connection thread calls it.
void BM_DocumentationQueries(benchmark::State& state)
{
    Bench::BenchSettings().IniPath = PW_BUILD_CONFIG_DIR "/";
    const char* const queries[] = {R"({"query":"Bohrung"})", R"({"query":"Gravur, Druckgrafik","language":"de"})",
                                   R"({"query":"drill hole","language":"en"})", R"({"query":"Skript Makro"})"};
    std::size_t n = 0;
    Scripting::MCP::InstalledDocDatabase documentation;
    for (auto _ : state) {
        const Scripting::MCP::CallResult result =
            Scripting::MCP::SearchDocumentation(documentation, Bench::BenchSettings().IniPath, queries[n++ % 4]);
        if (!result.errorCode.empty()) {
            state.SkipWithError(result.text.c_str());
            return;
        }
        benchmark::DoNotOptimize(result.text.data());
    }
    state.counters["queries/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DocumentationQueries);

} // namespace

int main(int argc, char** argv)
{
    const int result = DesignerBench::Run(argc, argv, "bench_mcp_tools", true);
    if (theServer != nullptr)
        theServer->Stop();
    return result;
}
