// add_drill_hole over the tool server's loopback socket, one call after the
// other, on an empty panel and on one of 500 elements: every reply
// re-validates the active document's panel for its diagnostics, so the
// ratio of the two shows what the panel's size costs each call.
#include "DesignerBench.h"

#include "Scripting/McpServer.h"
#include "Scripting/ScriptHost.h"

#include "Other/GlobalSettings.h"
#include "Scripting/CurrentFrontpanel.h"
#include "Scripting/Frontpanel.h"
#include "Scripting/InstallScriptHooks.h"
#include "Scripting/RunScriptText.h"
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
#include <string>
#include <thread>

#include <wx/app.h>

namespace {

namespace fs = std::filesystem;

constexpr int CallsPerIteration = 50;
double emptySeconds = 0;
double fullSeconds = 0;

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

    // One request and its reply; false when the reply did not come or
    // reports an error.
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

// The active document of the run: the current script panel.
class BenchCanvas : public ScriptHost {
public:
    void SetOrigin(const Halvorn::Point<long, 3u>&) override {}
    std::shared_ptr<Halvorn::PWCore::Platte> GetPanel() const override
    {
        return Scripting::CurrentFrontpanel ? Scripting::CurrentFrontpanel->panel : nullptr;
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

struct Server {
    Server()
    {
        std::string pattern = (fs::temp_directory_path() / "pw-bench-mcp-XXXXXX").string();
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
    ~Server() { fs::remove_all(folder); }
    fs::path folder;
    std::uint16_t port = 0;
    BenchCanvas canvas;
};

Server& TheServer()
{
    static Server* server = [] {
        GlobalSettings.AppScriptPath = PW_SOURCE_DIR "/data/Scripts/";
        InstallScriptHooks();
        Scripting::InitScriptEngine();
        auto* made = new Server;
        ScriptHostWindow window;
        window.ActiveCanvas = [made]() -> ScriptHost* { return &made->canvas; };
        InstallScriptHostWindow(window);
        return made;
    }();
    return *server;
}

// A new current panel of 500 x 300 mm with the drill holes in a grid.
bool NewPanel(int holes)
{
    Scripting::CurrentFrontpanel = std::make_shared<Scripting::Frontpanel>("bench", 2, 500, 300, 1, 1);
    const wxString script = wxString::Format(
        "for (var i = 0; i < %d; i++) frontpanel.AddElement(new DrillHole('h' + i, 3), 10 + (i %% 25) * 19, "
        "10 + Math.floor(i / 25) * 14);",
        holes);
    return Scripting::RunScriptText(script, wxString(), nullptr, nullptr).ran;
}

// The seconds of CallsPerIteration calls, the main loop running meanwhile
// as in the program; negative when a call failed.
double TimeCalls()
{
    double seconds = -1;
    std::thread client([&] {
        Connection connection(TheServer().port);
        const auto start = std::chrono::steady_clock::now();
        bool ok = true;
        for (int i = 0; i < CallsPerIteration && ok; ++i) {
            const std::string arguments = "{\"x\":" + std::to_string(20 + i * 9) + ",\"y\":290,\"diameter\":3}";
            ok = connection.RoundTrip("{\"jsonrpc\":\"2.0\",\"id\":1,\"method\":\"tools/call\",\"params\":{\"name\":"
                                      "\"add_drill_hole\",\"arguments\":" +
                                      arguments + "}}");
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
    InstallScriptHostWindow({});
    Scripting::MCP::StopMcpServer();
    Scripting::ClearCurrentFrontpanel();
    return result;
}
