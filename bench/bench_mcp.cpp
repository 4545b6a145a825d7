// The tool server's tools/call round trips over loopback, one client after
// the other call: a tool whose script prints {"success":true} on the
// user-interface thread against one whose handler answers at once, with
// their ratio in one run.
#include "DesignerBench.h"

#include "Scripting/McpServer.h"

#include "Other/GlobalSettings.h"
#include "Scripting/InstallScriptHooks.h"
#include "Scripting/JsStrings.h"
#include "Scripting/ScriptEngine.h"
#include "Scripting/ScriptEnv.h"
#include "Scripting/ScriptOutput.h"
#include "Scripting/ToolDefinitions.h"

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <wx/app.h>
#include <js/Conversions.h>
#include <js/PropertyAndElement.h>
#include <jsapi.h>

namespace {

namespace fs = std::filesystem;
using Scripting::MCP::CallResult;
using Scripting::MCP::ToolDef;

constexpr int CallsPerIteration = 200;
double scriptSeconds = 0;
double handlerSeconds = 0;

// Print(text) where the program's engine has none yet.
bool BenchPrint(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    JS::RootedString text(cx, JS::ToString(cx, args.get(0)));
    if (!text)
        return false;
    Scripting::AppendPrintOutput(Scripting::JsStringToWxString(cx, text));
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

class Connection {
public:
    explicit Connection(std::uint16_t port) : socket_(socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        const int on = 1;
        setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }
    ~Connection() { close(socket_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // One request and its reply; false when the reply did not come.
    bool RoundTrip(const std::string& body)
    {
        const std::string frame = "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
        if (send(socket_, frame.data(), frame.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(frame.size()))
            return false;
        std::string header;
        while (header.size() < 4 || header.compare(header.size() - 4, 4, "\r\n\r\n") != 0) {
            char byte = 0;
            if (recv(socket_, &byte, 1, 0) != 1)
                return false;
            header += byte;
        }
        std::string reply(std::stoul(header.substr(16)), '\0');
        std::size_t filled = 0;
        while (filled < reply.size()) {
            const ssize_t got = recv(socket_, reply.data() + filled, reply.size() - filled, 0);
            if (got <= 0)
                return false;
            filled += static_cast<std::size_t>(got);
        }
        return reply.find("\"isError\":false") != std::string::npos;
    }

private:
    int socket_;
};

struct Server {
    Server()
    {
        std::string pattern = (fs::temp_directory_path() / "pw-bench-mcp-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        Scripting::MCP::McpServerOptions options;
        options.port = 0;
        options.folder = folder.string() + "/";
        options.buildTools = Catalogue;
        Scripting::MCP::SetMcpServerOptions(options);
        Scripting::MCP::StartMcpServerInThread();
        for (int i = 0; i < 2000 && port == 0; ++i) {
            std::ifstream in(folder / "mcp_port");
            in >> port;
            if (port == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    fs::path folder;
    std::uint16_t port = 0;
};

Server& TheServer()
{
    static Server* server = [] {
        GlobalSettings.AppScriptPath = PW_SOURCE_DIR "/data/Scripts/";
        InstallScriptHooks();
        Scripting::InitScriptEngine();
        Scripting::ScriptEnv_JS* environment = Scripting::ScriptEnvironment();
        JSContext* cx = environment->Context();
        JS::RootedObject global(cx, environment->Global());
        bool found = false;
        if (JS_HasProperty(cx, global, "Print", &found) && !found)
            JS_DefineFunction(cx, global, "Print", BenchPrint, 1, 0);
        return new Server;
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
        Connection connection(TheServer().port);
        const auto start = std::chrono::steady_clock::now();
        bool ok = true;
        for (int i = 0; i < CallsPerIteration && ok; ++i)
            ok = connection.RoundTrip(body);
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
    Scripting::MCP::StopMcpServer();
    return result;
}
