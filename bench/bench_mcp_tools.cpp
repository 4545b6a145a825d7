// The program's own tools over loopback: 100 add_drill_hole calls as one
// batch_operations call against 100 single calls, on one panel, with their
// ratio in one run; and search_documentation queries per second on the
// database the build makes of the help pages.
#include "DesignerBench.h"

#include "Scripting/McpServer.h"

#include "Other/GlobalSettings.h"
#include "Scripting/CurrentFrontpanel.h"
#include "Scripting/DocumentationSearch.h"
#include "Scripting/InstallScriptHooks.h"
#include "Scripting/ScriptEngine.h"

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include <wx/app.h>

namespace {

namespace fs = std::filesystem;

constexpr int Holes = 100;
double singleSeconds = 0;
double batchSeconds = 0;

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

    // One request and its reply; empty when the reply did not come.
    std::string RoundTrip(const std::string& body)
    {
        const std::string frame = "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
        if (send(socket_, frame.data(), frame.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(frame.size()))
            return std::string();
        std::string header;
        while (header.size() < 4 || header.compare(header.size() - 4, 4, "\r\n\r\n") != 0) {
            char byte = 0;
            if (recv(socket_, &byte, 1, 0) != 1)
                return std::string();
            header += byte;
        }
        std::string reply(std::stoul(header.substr(16)), '\0');
        std::size_t filled = 0;
        while (filled < reply.size()) {
            const ssize_t got = recv(socket_, reply.data() + filled, reply.size() - filled, 0);
            if (got <= 0)
                return std::string();
            filled += static_cast<std::size_t>(got);
        }
        return reply;
    }

private:
    int socket_;
};

struct Server {
    Server()
    {
        std::string pattern = (fs::temp_directory_path() / "pw-bench-tools-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        Scripting::MCP::McpServerOptions options;
        options.port = 0;
        options.folder = folder.string() + "/";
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
        GlobalSettings.IniPath = PW_BUILD_CONFIG_DIR "/";
        InstallScriptHooks();
        Scripting::InitScriptEngine();
        return new Server;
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
    Scripting::CurrentFrontpanel = std::make_shared<Scripting::Frontpanel>("bench", 2, 100, 50, 1, 1);
    double seconds = -1;
    std::thread client([&] {
        Connection connection(TheServer().port);
        const auto start = std::chrono::steady_clock::now();
        bool ok = true;
        for (const std::string& request : requests) {
            const std::string reply = connection.RoundTrip(request);
            ok = reply.find("\"isError\":false") != std::string::npos &&
                 reply.find("\\\"success\\\":false") == std::string::npos && !reply.empty();
            if (!ok)
                break;
        }
        if (ok)
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        wxTheApp->CallAfter([] { wxTheApp->ExitMainLoop(); });
    });
    wxTheApp->MainLoop();
    client.join();
    Scripting::ClearCurrentFrontpanel();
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
    GlobalSettings.IniPath = PW_BUILD_CONFIG_DIR "/";
    const char* const queries[] = {R"({"query":"Bohrung"})", R"({"query":"Gravur, Druckgrafik","language":"de"})",
                                   R"({"query":"drill hole","language":"en"})", R"({"query":"Skript Makro"})"};
    std::size_t n = 0;
    for (auto _ : state) {
        const Scripting::MCP::CallResult result = Scripting::MCP::SearchDocumentation(queries[n++ % 4]);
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
    Scripting::MCP::StopMcpServer();
    return result;
}
