// The tool server of the tests: started in this test's process on a port
// the system picks, with its files in a folder of the test's own and a
// catalogue the test gives; a client over a real loopback socket; and the
// application's main loop run while a client works, as the program runs it.
#pragma once

#include "Scripting/McpServer.h"
#include "TestScriptSession.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <wx/app.h>
#include <wx/timer.h>

namespace McpTest {

namespace fs = std::filesystem;

inline std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A folder of the test's own, removed at the end.
class Folder {
public:
    Folder()
    {
        std::string pattern = (fs::temp_directory_path() / "pw-mcp-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~Folder() { fs::remove_all(path_); }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    const fs::path& Path() const { return path_; }
    std::string Slashed() const { return path_.string() + "/"; }

private:
    fs::path path_;
};

// Waits up to the time for the condition.
inline bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit = std::chrono::seconds(20))
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// A server of the test's own with the catalogue (empty: the program's), the
// port (0: any), the idle time of its connections and the time limit of a
// message, its files in a folder of its own; Port() reads the port file.
// Stopped when it goes.
class TestServer {
public:
    explicit TestServer(std::function<std::vector<Scripting::MCP::ToolDef>(const Scripting::MCP::ScriptExecutor&,
                                                                           const Scripting::MCP::ScriptBuilder&)>
                            catalogue = {},
                        std::uint16_t port = 0, bool waitForPort = true,
                        std::chrono::milliseconds idleTimeout = Scripting::MCP::IdleTimeout,
                        std::chrono::milliseconds messageTimeLimit = Scripting::MCP::MessageTimeLimit)
    {
        Scripting::MCP::McpServerOptions options;
        options.port = port;
        options.idleTimeout = idleTimeout;
        options.messageTimeLimit = messageTimeLimit;
        options.folder = folder_.Slashed();
        options.buildTools = std::move(catalogue);
        server_ = std::make_unique<Scripting::MCP::ToolServer>(std::move(options), PanelTest::TestSettings(),
                                                               ScriptTest::SharedSession());
        if (waitForPort) {
            EXPECT_TRUE(WaitFor([this] { return !ReadText(PortFile()).empty(); })) << "no port file";
        }
    }
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    Scripting::MCP::ToolServer& Tool() const { return *server_; }
    void Stop() const { server_->Stop(); }

    fs::path PortFile() const { return folder_.Path() / "mcp_port"; }
    fs::path TokenFile() const { return folder_.Path() / "mcp_token"; }
    std::uint16_t Port() const { return static_cast<std::uint16_t>(std::stoi(ReadText(PortFile()))); }
    const Folder& Files() const { return folder_; }

private:
    // The folder first: the server removes its files from it when it stops.
    Folder folder_;
    std::unique_ptr<Scripting::MCP::ToolServer> server_;
};

// One client connection to the port, waiting at most the time for each
// byte of a reply.
class Client {
public:
    explicit Client(std::uint16_t port, std::chrono::seconds replyTimeout = std::chrono::seconds(20))
    {
        socket_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        connected_ = connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        timeval timeout{static_cast<time_t>(replyTimeout.count()), 0};
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        const int on = 1;
        setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }
    ~Client() { Close(); }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    bool Connected() const { return connected_; }
    int Socket() const { return socket_; }

    void SendRaw(const std::string& bytes) { send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    void Send(const std::string& body)
    {
        SendRaw("Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
    }

    // The next reply's body; nothing when the server closed the connection
    // (or nothing came in time).
    std::optional<std::string> Receive()
    {
        std::string header;
        while (header.size() < 4 || header.compare(header.size() - 4, 4, "\r\n\r\n") != 0) {
            char byte = 0;
            if (recv(socket_, &byte, 1, 0) != 1)
                return std::nullopt;
            header += byte;
        }
        const std::size_t length = std::stoul(header.substr(16));
        std::string body(length, '\0');
        std::size_t filled = 0;
        while (filled < length) {
            const ssize_t got = recv(socket_, body.data() + filled, length - filled, 0);
            if (got <= 0)
                return std::nullopt;
            filled += static_cast<std::size_t>(got);
        }
        return body;
    }

    std::optional<std::string> Ask(const std::string& body)
    {
        Send(body);
        return Receive();
    }

    // Whether the server ended the connection without sending anything.
    bool ClosedByServer()
    {
        char byte = 0;
        const ssize_t got = recv(socket_, &byte, 1, 0);
        return got == 0 || (got < 0 && errno == ECONNRESET);
    }

    // Closes at once, with a reset instead of an orderly end.
    void Reset()
    {
        linger hard{1, 0};
        setsockopt(socket_, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
        Close();
    }

    void Close()
    {
        if (socket_ >= 0)
            close(socket_);
        socket_ = -1;
    }

private:
    int socket_ = -1;
    bool connected_ = false;
};

// Runs the application's main loop while work runs on a thread of its own;
// the loop ends when the work is done (or after a minute).
inline void RunMainLoopWhile(const std::function<void()>& work)
{
    std::thread worker([&work] {
        work();
        wxTheApp->CallAfter([] { wxTheApp->ExitMainLoop(); });
    });
    wxTimer limit;
    limit.Bind(wxEVT_TIMER, [](wxTimerEvent&) {
        ADD_FAILURE() << "the main loop ran for a minute";
        wxTheApp->ExitMainLoop();
    });
    limit.StartOnce(60000);
    wxTheApp->MainLoop();
    worker.join();
}

// A tool "hold" whose handler counts its calls and waits until the test
// lets it go; "nap" takes two seconds; "count" counts its runs, taking a
// few milliseconds each, and replies {"success":true}.
// Its destructor lets every hold go (if the test has not) and waits until
// no handler is inside one any more, so that a handler left running on a
// server thread never outlives the holds it waits on.
struct Holds {
    Holds() = default;
    Holds(const Holds&) = delete;
    Holds& operator=(const Holds&) = delete;
    ~Holds()
    {
        try {
            release.set_value();
        } catch (const std::future_error&) {
            // The test let them go already.
        }
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (inside > 0 && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::atomic<int> entered{0};
    std::atomic<int> inside{0};
    std::atomic<int> counted{0};
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
};

inline std::vector<Scripting::MCP::ToolDef> HoldCatalogue(Holds& holds)
{
    using Scripting::MCP::CallResult;
    Scripting::MCP::ToolDef hold;
    hold.name = "hold";
    hold.handler = [&holds](const std::string&) {
        ++holds.inside;
        ++holds.entered;
        holds.released.wait();
        --holds.inside;
        return CallResult{};
    };
    Scripting::MCP::ToolDef nap;
    nap.name = "nap";
    nap.handler = [](const std::string&) {
        std::this_thread::sleep_for(std::chrono::seconds(2));
        return CallResult{};
    };
    Scripting::MCP::ToolDef count;
    count.name = "count";
    count.handler = [&holds](const std::string&) {
        ++holds.counted;
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
        return CallResult{false, "{\"success\":true}", "", "", ""};
    };
    return {hold, nap, count};
}

// A tools/call request body.
inline std::string ToolCall(int id, const std::string& name, const std::string& arguments = "{}");

// Every place of the server taken by a client whose "hold" call is in
// flight, and as many clients waiting for a place as may, each having sent
// the request; for as long as it lives (the holds are let go by the test).
struct EveryPlaceTaken {
    EveryPlaceTaken(std::uint16_t port, Holds& holds, const std::string& waitingRequest)
    {
        for (int i = 0; i < Scripting::MCP::MaxConnections; ++i) {
            holding.push_back(std::make_unique<Client>(port));
            holding.back()->Send(ToolCall(i, "hold"));
        }
        EXPECT_TRUE(WaitFor([&holds] { return holds.entered == Scripting::MCP::MaxConnections; }));
        for (int i = 0; i < Scripting::MCP::MaxWaitingConnections; ++i) {
            waiting.push_back(std::make_unique<Client>(port));
            waiting.back()->Send(waitingRequest);
        }
    }
    std::vector<std::unique_ptr<Client>> holding;
    std::vector<std::unique_ptr<Client>> waiting;
};

inline std::string ToolCall(int id, const std::string& name, const std::string& arguments)
{
    return "{\"jsonrpc\":\"2.0\",\"id\":" + std::to_string(id) + ",\"method\":\"tools/call\",\"params\":{\"name\":\"" +
           name + "\",\"arguments\":" + arguments + "}}";
}

} // namespace McpTest
