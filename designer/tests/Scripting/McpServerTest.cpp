// The tool server's transport over real loopback sockets: the framing, the
// refusals of browsers, other users and too many connections, the port and
// token files, the fallback port, stopping, and two servers in one process.
#include "McpTestServer.h"

#include "Scripting/McpClosingNotice.h"
#include "Scripting/McpFraming.h"
#include "Scripting/McpPeerCheck.h"
#include "Scripting/McpRunner.h"

#include "Scripting/Tools/ToolDefinitions.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <csignal>
#include <cstdlib>

#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace McpTest;
using Scripting::MCP::CallResult;
using Scripting::MCP::ToolDef;

const std::string ListRequest = "{\"jsonrpc\":\"2.0\",\"id\":1,\"method\":\"tools/list\"}";
const std::string ListReplyStart = "{\"jsonrpc\":\"2.0\",\"id\":1,\"result\":{\"tools\":[";

std::string Frame(const std::string& body)
{
    return "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// A tool "touch" whose handler writes the file "touched" into the folder.
std::vector<ToolDef> TouchCatalogue(const fs::path& folder)
{
    ToolDef touch;
    touch.name = "touch";
    touch.handler = [folder](const std::string&) {
        std::ofstream(folder / "touched") << "x";
        CallResult result;
        result.text = "{\"success\":true}";
        return result;
    };
    return {touch};
}

TEST(McpFramingTest, FramesOverTheSocket)
{
    const TestServer server;
    const std::string n = std::to_string(ListRequest.size());
    const std::string line8192 = "X-Pad: " + std::string(8192 - 7, 'p') + "\n";
    const std::string line8193 = "X-Pad: " + std::string(8193 - 7, 'p');
    std::string lines64;
    for (int i = 0; i < 63; ++i)
        lines64 += "X-Line: " + std::to_string(i) + "\r\n";
    const struct {
        std::string name;
        std::vector<std::string> pieces;
        bool served;
    } cases[] = {
        {"lower case", {"content-length: " + n + "\r\n\r\n" + ListRequest}, true},
        {"two lengths", {"Content-Length: 3\r\nContent-Length: " + n + "\r\n\r\n" + ListRequest}, true},
        {"bare line feeds", {"Content-Length: " + n + "\nContent-Type: application/json\n\n" + ListRequest}, true},
        {"8192-byte line", {line8192 + "Content-Length: " + n + "\r\n\r\n" + ListRequest}, true},
        {"8193rd byte", {line8193 + "\r\n"}, false},
        {"blank before the colon", {"Content-Length : " + n + "\r\n\r\n" + ListRequest}, false},
        {"plus sign, blanks, letters", {"Content-Length: \t+" + n + "abc \r\n\r\n" + ListRequest}, true},
        {"minus one", {"Content-Length: -1\r\n\r\n"}, false},
        {"above 32 bits", {"Content-Length: 2147483648\r\n\r\n"}, false},
        {"no digits", {"Content-Length: x\r\n\r\n"}, false},
        {"no length", {"Content-Type: a\r\n\r\n"}, false},
        {"three pieces",
         {"Content-Length: " + n + "\r\n\r\n" + ListRequest.substr(0, 5), ListRequest.substr(5, 10),
          ListRequest.substr(15)},
         true},
        {"64 header lines", {lines64 + "Content-Length: " + n + "\r\n\r\n" + ListRequest}, true},
        {"65 header lines", {lines64 + "X-More: 1\r\nContent-Length: " + n + "\r\n\r\n" + ListRequest}, false},
    };
    for (const auto& c : cases) {
        Client client(server.Port());
        ASSERT_TRUE(client.Connected());
        for (const std::string& piece : c.pieces) {
            client.SendRaw(piece);
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
        }
        if (c.served) {
            const auto reply = client.Receive();
            ASSERT_TRUE(reply) << c.name;
            EXPECT_EQ(reply->rfind(ListReplyStart, 0), 0u) << c.name;
        } else {
            EXPECT_TRUE(client.ClosedByServer()) << c.name;
        }
    }
    // A frame one byte over the body limit is answered, not reset, and the
    // connection then ends.
    Client over(server.Port());
    over.SendRaw("Content-Length: 16777217\r\n\r\n{");
    const auto refusal = over.Receive();
    ASSERT_TRUE(refusal);
    EXPECT_EQ(*refusal, R"({"jsonrpc":"2.0","id":null,"error":{"code":-32600,"message":")" +
                            std::string(Scripting::MCP::FrameTooLongText) + "\"}}");
    EXPECT_TRUE(over.ClosedByServer());
}

TEST(McpFramingTest, AnEmptyBodyANotificationAndADeepBodyKeepTheConnection)
{
    const TestServer server;
    Client client(server.Port());
    client.SendRaw("Content-Length: 0\r\n\r\n");
    EXPECT_EQ(client.Receive(),
              "{\"jsonrpc\":\"2.0\",\"id\":null,\"error\":{\"code\":-32700,\"message\":\"Parse error\"}}");
    client.Send("{\"jsonrpc\":\"2.0\",\"method\":\"notifications/initialized\"}");
    client.Send(std::string(200000, '['));
    EXPECT_EQ(client.Receive(),
              "{\"jsonrpc\":\"2.0\",\"id\":null,\"error\":{\"code\":-32700,\"message\":\"Parse error\"}}");
    client.Send("{\"id\":1,\"method\":\"tools/call\",\"params\":{\"name\":\"z\",\"arguments\":" +
                std::string(200000, '[') + std::string(200000, ']') + "}}");
    EXPECT_EQ(client.Receive(),
              "{\"jsonrpc\":\"2.0\",\"id\":null,\"error\":{\"code\":-32700,\"message\":\"Parse error\"}}");
    const auto reply = client.Ask(ListRequest);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->rfind(ListReplyStart, 0), 0u);
}

TEST(McpFramingTest, MemoryChannelReadsFramesAndTakesReplies)
{
    Scripting::MCP::MemoryChannel channel(Frame("{}") + "Content-Length: 3\r\n\r\nab");
    std::string body;
    EXPECT_TRUE(Scripting::MCP::ReadMessage(channel, body, ""));
    EXPECT_EQ(body, "{}");
    EXPECT_FALSE(Scripting::MCP::ReadMessage(channel, body, ""));
    EXPECT_TRUE(Scripting::MCP::WriteMessage(channel, "xyz"));
    EXPECT_TRUE(Scripting::MCP::WriteMessage(channel, ""));
    EXPECT_EQ(channel.Sent, "Content-Length: 3\r\n\r\nxyzContent-Length: 0\r\n\r\n");
}

TEST(McpServerSecurityTest, BrowserBorneFramesNeedTheToken)
{
    Folder touched;
    const TestServer server([&touched](auto&, auto&) { return TouchCatalogue(touched.Path()); });
    const std::string token = ReadText(server.TokenFile());
    EXPECT_TRUE(std::regex_match(token, std::regex("[0-9a-f]{64}")));
    struct stat info {};
    ASSERT_EQ(stat(server.TokenFile().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    const std::string body = ToolCall(1, "touch");
    const std::string length = "Content-Length: " + std::to_string(body.size()) + "\r\n";
    const struct {
        std::string name;
        std::string head;
        bool served;
    } cases[] = {
        {"request line", "POST / HTTP/1.1\r\nHost: 127.0.0.1:5757\r\n" + length, false},
        {"request line, wrong token",
         "POST /mcp HTTP/1.1\r\nX-Platewright-Token: " + std::string(64, '0') + "\r\n" + length, false},
        {"Origin alone", "Origin: http://example.com\r\n" + length, false},
        {"Referer", length + "referer: http://example.com/\r\n", false},
        {"Cookie", length + "Cookie: a=b\r\n", false},
        {"Sec- header", length + "Sec-Fetch-Mode: no-cors\r\n", false},
        {"request line with the token", "POST / HTTP/1.1\r\nx-platewright-token: " + token + "\r\n" + length, true},
        {"plain client", length, true},
    };
    for (const auto& c : cases) {
        fs::remove(touched.Path() / "touched");
        Client client(server.Port());
        client.SendRaw(c.head + "\r\n");
        // The refusal comes at the empty line; the body follows only then.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        client.SendRaw(body);
        if (c.served) {
            const auto reply = client.Receive();
            ASSERT_TRUE(reply) << c.name;
            EXPECT_NE(reply->find("\"isError\":false"), std::string::npos) << c.name;
            EXPECT_TRUE(fs::exists(touched.Path() / "touched")) << c.name;
        } else {
            EXPECT_TRUE(client.ClosedByServer()) << c.name;
            EXPECT_FALSE(fs::exists(touched.Path() / "touched")) << c.name;
        }
    }
}

// Whether the server has closed the connection by now, without waiting.
bool ClosedNow(int socket)
{
    pollfd ready{socket, POLLIN, 0};
    return poll(&ready, 1, 0) == 1;
}

std::string Notice(Scripting::MCP::ClosingReason reason)
{
    return Scripting::MCP::MakeClosingNotice(reason);
}

// The server's end of the client's connection in this process, -1 when
// there is none.
int ServerEndOf(const Client& client)
{
    sockaddr_in own{};
    socklen_t size = sizeof own;
    if (getsockname(client.Socket(), reinterpret_cast<sockaddr*>(&own), &size) != 0)
        return -1;
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
        const int fd = std::stoi(entry.path().filename().string());
        sockaddr_in peer{};
        socklen_t peerSize = sizeof peer;
        if (fd != client.Socket() && getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerSize) == 0 &&
            peer.sin_family == AF_INET && peer.sin_port == own.sin_port)
            return fd;
    }
    return -1;
}

// Whether the server has taken in every byte the client sent.
bool ReadByServer(int serverEnd)
{
    int unread = 0;
    return serverEnd >= 0 && ioctl(serverEnd, FIONREAD, &unread) == 0 && unread == 0;
}

TEST(McpServerConnectionsTest, AWholeMessageTakesThePlaceOfAConnectionWithNothingInFlight)
{
    const TestServer server;
    std::vector<std::unique_ptr<Client>> clients;
    for (int i = 0; i < Scripting::MCP::MaxConnections; ++i) {
        clients.push_back(std::make_unique<Client>(server.Port()));
        ASSERT_TRUE(clients.back()->Ask(ListRequest)) << i;
    }
    // Every place is held by a client waiting for its next message, one of
    // them with the head of it come: a ninth is answered all the same, and
    // nobody loses the connection for it.
    clients[1]->SendRaw("Content-Length: " + std::to_string(ListRequest.size()) + "\r\n");
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    Client ninth(server.Port());
    const auto reply = ninth.Ask(ListRequest);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->rfind(ListReplyStart, 0), 0u);
    clients[1]->SendRaw("\r\n" + ListRequest);
    const auto completed = clients[1]->Receive();
    ASSERT_TRUE(completed);
    EXPECT_EQ(completed->rfind(ListReplyStart, 0), 0u);
    for (std::size_t i = 0; i < clients.size(); ++i) {
        EXPECT_FALSE(ClosedNow(clients[i]->Socket())) << i;
        const auto again = clients[i]->Ask(ListRequest);
        ASSERT_TRUE(again) << i;
        EXPECT_EQ(again->rfind(ListReplyStart, 0), 0u) << i;
    }
}

TEST(McpServerConnectionsTest, WhileEveryPlaceHandlesACallNewClientsWaitAndTooManyAreRefused)
{
    Holds holds;
    const TestServer server([&holds](auto&, auto&) { return HoldCatalogue(holds); });
    const EveryPlaceTaken taken(server.Port(), holds, ListRequest);
    // Once the server has read the waiting clients' requests, they wait for
    // a place with them, and one more than may wait is told at once that its
    // request did not run.
    for (const auto& client : taken.waiting)
        EXPECT_TRUE(WaitFor([&client] { return ReadByServer(ServerEndOf(*client)); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    Client refused(server.Port());
    refused.Send(ListRequest);
    EXPECT_EQ(refused.Receive(), Notice(Scripting::MCP::ClosingReason::Busy));
    EXPECT_TRUE(refused.ClosedByServer());
    EXPECT_FALSE(ClosedNow(taken.waiting.front()->Socket()));
    // Once the calls are through, every waiting client is served, and the
    // eight keep their connections.
    holds.release.set_value();
    for (const auto& client : taken.holding)
        EXPECT_TRUE(client->Receive());
    for (const auto& client : taken.waiting) {
        const auto reply = client->Receive();
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->rfind(ListReplyStart, 0), 0u);
    }
    for (const auto& client : taken.holding) {
        const auto reply = client->Ask(ListRequest);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->rfind(ListReplyStart, 0), 0u);
    }
    EXPECT_EQ(holds.entered, Scripting::MCP::MaxConnections);
}

// Connections that each send a byte of a header line that never ends every
// 100 ms and connect anew 100 ms after the server ends them, for as long as
// they live.
class TricklingClients {
public:
    TricklingClients(std::uint16_t port, int count)
    {
        for (int i = 0; i < count; ++i)
            threads_.emplace_back([this, port] { Trickle(port); });
    }
    ~TricklingClients()
    {
        stop_ = true;
        for (std::thread& thread : threads_)
            thread.join();
    }
    TricklingClients(const TricklingClients&) = delete;
    TricklingClients& operator=(const TricklingClients&) = delete;
    int Connections() const { return connections_; }

private:
    void Trickle(std::uint16_t port)
    {
        while (!stop_) {
            Client client(port);
            ++connections_;
            client.SendRaw("X-Slow: ");
            while (!stop_ && !ClosedNow(client.Socket())) {
                client.SendRaw("s");
                for (int i = 0; i < 10 && !stop_ && !ClosedNow(client.Socket()); ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }

    std::atomic<bool> stop_{false};
    std::atomic<int> connections_{0};
    std::vector<std::thread> threads_;
};

TEST(McpServerConnectionsTest, ClientsThatNeverFinishAMessageKeepNoOtherFromItsAnswer)
{
    // Their messages' time would not end within the test: only taking their
    // room lets others in.
    const TestServer server({}, 0, true, Scripting::MCP::IdleTimeout, std::chrono::minutes(2));
    // More than may be kept, so that they keep taking each other's room.
    constexpr int kept = Scripting::MCP::MaxConnections + Scripting::MCP::MaxWaitingConnections;
    const TricklingClients slow(server.Port(), kept + kept / 2);
    EXPECT_TRUE(WaitFor([&slow] { return slow.Connections() > 2 * kept; }));
    // Ten clients at once, each asking as a client does that sends its
    // request again on a new connection after a closing notice.
    std::vector<std::future<std::chrono::milliseconds>> asked;
    for (int i = 0; i < 10; ++i)
        asked.push_back(std::async(std::launch::async, [&server] {
            const auto start = std::chrono::steady_clock::now();
            const auto limit = start + std::chrono::seconds(30);
            while (std::chrono::steady_clock::now() < limit) {
                Client client(server.Port());
                const auto reply = client.Ask(ListRequest);
                if (reply && reply->rfind(ListReplyStart, 0) == 0)
                    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                                 start);
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            return std::chrono::milliseconds::max();
        }));
    // Answered at once (a generous bound on a loaded machine), not after the
    // trickling ones' time is up or never.
    for (auto& answer : asked)
        EXPECT_LT(answer.get(), std::chrono::seconds(15));
}

TEST(McpServerConnectionsTest, AMessageNotWholeInItsTimeEndsItsConnection)
{
    const auto limit = std::chrono::milliseconds(600);
    const TestServer server({}, 0, true, Scripting::MCP::IdleTimeout, limit);
    Client trickling(server.Port());
    const auto start = std::chrono::steady_clock::now();
    trickling.SendRaw("Content-Length: 2\r\nX-Slow: ");
    while (!ClosedNow(trickling.Socket()) && std::chrono::steady_clock::now() - start < std::chrono::seconds(20)) {
        trickling.SendRaw("s");
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_EQ(trickling.Receive(), Notice(Scripting::MCP::ClosingReason::Idle));
    EXPECT_GE(std::chrono::steady_clock::now() - start, limit);
    // A message that comes whole within the time, however slowly, is served.
    Client steady(server.Port());
    const std::string frame = Frame(ListRequest);
    for (std::size_t i = 0; i < frame.size(); i += frame.size() / 4 + 1) {
        steady.SendRaw(frame.substr(i, frame.size() / 4 + 1));
        std::this_thread::sleep_for(limit / 8);
    }
    const auto reply = steady.Receive();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->rfind(ListReplyStart, 0), 0u);
}

std::string Cancellation(int id)
{
    return "{\"jsonrpc\":\"2.0\",\"method\":\"notifications/cancelled\",\"params\":{\"requestId\":" +
           std::to_string(id) + "}}";
}

// A tool "gate" whose calls wait, each until the test opens it, and a tool
// "count" that counts its runs; the destructor opens every gate and waits
// until no handler is inside one.
struct Gates {
    Gates() = default;
    Gates(const Gates&) = delete;
    Gates& operator=(const Gates&) = delete;
    ~Gates()
    {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            opened = 1 << 30;
        }
        changed.notify_all();
        WaitFor([this] { return inside == 0; }, std::chrono::seconds(10));
    }
    void Open()
    {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            ++opened;
        }
        changed.notify_all();
    }
    std::vector<ToolDef> Catalogue()
    {
        ToolDef gate;
        gate.name = "gate";
        gate.handler = [this](const std::string&) {
            ++inside;
            std::unique_lock<std::mutex> lock(mutex);
            const int mine = entered++;
            changed.wait(lock, [this, mine] { return opened > mine; });
            --inside;
            return CallResult{};
        };
        ToolDef count;
        count.name = "count";
        count.handler = [this](const std::string&) {
            ++counted;
            return CallResult{false, "{\"success\":true}", "", "", ""};
        };
        return {gate, count};
    }
    std::mutex mutex;
    std::condition_variable changed;
    int entered = 0;
    int opened = 0;
    std::atomic<int> inside{0};
    std::atomic<int> counted{0};
};

TEST(McpServerConnectionsTest, CancellationsReadWhileACallRunsKeepCallsOfTheConnectionFromRunning)
{
    const struct {
        std::string name;
        std::vector<std::string> sent; // after the running gate (id 1)
        std::vector<std::string> replies;
        int counted;
    } cases[] = {
        {"a queued call", {ToolCall(2, "count"), Cancellation(2), ToolCall(3, "count")}, {"1", "3"}, 1},
        {"the running call", {Cancellation(1), ToolCall(3, "count")}, {"3"}, 1},
        {"another id", {ToolCall(2, "count"), Cancellation(7), ToolCall(3, "count")}, {"1", "2", "3"}, 2},
    };
    Gates gates;
    const TestServer server([&gates](auto&, auto&) { return gates.Catalogue(); });
    for (const auto& c : cases) {
        gates.counted = 0;
        Client client(server.Port());
        const int entered = gates.entered;
        client.Send(ToolCall(1, "gate"));
        ASSERT_TRUE(WaitFor([&gates, entered] {
            const std::lock_guard<std::mutex> lock(gates.mutex);
            return gates.entered > entered;
        })) << c.name;
        for (const std::string& message : c.sent)
            client.Send(message);
        // The messages read while the gate holds the call, not after it.
        EXPECT_TRUE(WaitFor([&client] { return ReadByServer(ServerEndOf(client)); })) << c.name;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        gates.Open();
        for (const std::string& id : c.replies) {
            const auto reply = client.Receive();
            ASSERT_TRUE(reply) << c.name;
            EXPECT_EQ(reply->rfind("{\"jsonrpc\":\"2.0\",\"id\":" + id + ",", 0), 0u) << c.name << ": " << *reply;
        }
        EXPECT_EQ(gates.counted, c.counted) << c.name;
        const auto pong = client.Ask("{\"jsonrpc\":\"2.0\",\"id\":9,\"method\":\"ping\"}");
        EXPECT_EQ(pong, "{\"jsonrpc\":\"2.0\",\"id\":9,\"result\":{}}") << c.name;
    }
}

TEST(McpServerConnectionsTest, AConnectionIdleForItsTimeIsClosedOneHandlingACallIsNot)
{
    Holds holds;
    const auto idle = std::chrono::milliseconds(1000);
    const TestServer server([&holds](auto&, auto&) { return HoldCatalogue(holds); }, 0, true, idle);
    Client silent(server.Port());
    Client napping(server.Port());
    const auto start = std::chrono::steady_clock::now();
    napping.Send(ToolCall(1, "nap"));
    // Two seconds for the call, not a close after one.
    EXPECT_TRUE(napping.Receive());
    EXPECT_EQ(silent.Receive(), Notice(Scripting::MCP::ClosingReason::Idle));
    EXPECT_TRUE(silent.ClosedByServer());
    EXPECT_GE(std::chrono::steady_clock::now() - start, idle);
    // From its reply on the napping connection waits, and is closed in turn.
    EXPECT_FALSE(ClosedNow(napping.Socket()));
    EXPECT_EQ(napping.Receive(), Notice(Scripting::MCP::ClosingReason::Idle));
}

TEST(McpServerConnectionsTest, AReplyIsAsciiWhateverTheId)
{
    const TestServer server;
    Client client(server.Port());
    // An id that is no UTF-8 makes the message no JSON text: the reply is
    // the parse error.
    const auto reply = client.Ask("{\"jsonrpc\":\"2.0\",\"id\":\"\xFF\xFE\",\"method\":\"ping\"}");
    ASSERT_TRUE(reply);
    EXPECT_EQ(*reply, "{\"jsonrpc\":\"2.0\",\"id\":null,\"error\":{\"code\":-32700,\"message\":\"Parse error\"}}");
    EXPECT_TRUE(std::all_of(reply->begin(), reply->end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
}

TEST(McpServerSecurityTest, ClientsGoneBeforeTheReplyEndOnlyTheirConnection)
{
    // As a program that leaves SIGPIPE as it comes: a send into a closed
    // connection must not end it.
    std::signal(SIGPIPE, SIG_DFL);
    const TestServer server;
    for (int i = 0; i < 200; ++i) {
        Client client(server.Port());
        client.Send(ListRequest);
        client.Send(ListRequest);
        // A moment for the replies to be under way (and for the server to
        // take the next connection before its queue of eight overflows).
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        client.Reset();
    }
    EXPECT_TRUE(WaitFor([&server] {
        Client next(server.Port());
        const auto reply = next.Ask(ListRequest);
        return reply && reply->rfind(ListReplyStart, 0) == 0;
    }));
}

TEST(McpPeerCheckTest, OwnersFromTheSocketTables)
{
    const std::string tcp = ReadText(PW_TEST_DATA_DIR "/proc_net_tcp");
    const std::string tcp6 = ReadText(PW_TEST_DATA_DIR "/proc_net_tcp6");
    const std::uint32_t loopback = htonl(INADDR_LOOPBACK);
    const auto end = [](std::uint32_t address, std::uint16_t port) {
        Scripting::MCP::SocketEnd socketEnd;
        socketEnd.address = address;
        socketEnd.port = port;
        return socketEnd;
    };
    const struct {
        const std::string* table;
        Scripting::MCP::SocketEnd local;
        Scripting::MCP::SocketEnd remote;
        std::optional<uid_t> owner;
    } cases[] = {
        // The client's end of the connection to 5757 from port 0xA1B2 is
        // user 1001's, the server's end of it 1000's.
        {&tcp, end(loopback, 0xA1B2), end(loopback, 5757), 1001},
        {&tcp, end(loopback, 5757), end(loopback, 0xA1B2), 1000},
        {&tcp, end(loopback, 0xC001), end(loopback, 5757), 1000},
        {&tcp, end(loopback, 0xC002), end(loopback, 5757), std::nullopt},
        {&tcp6, end(loopback, 0xD00D), end(loopback, 5757), 1002},
        {&tcp6, end(htonl(0x01000000), 0xD00E), end(htonl(0x01000000), 5757), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Scripting::MCP::FindSocketOwner(*c.table, c.local, c.remote), c.owner) << c.local.port;
}

TEST(McpPeerCheckTest, ALoopbackPeerOfThisUserIsOwn)
{
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t size = sizeof address;
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    listen(listener, 1);
    Client client(ntohs(address.sin_port));
    const int accepted = accept(listener, nullptr, nullptr);
    EXPECT_TRUE(Scripting::MCP::PeerIsOwnUser(accepted));
    close(accepted);
    close(listener);
}

TEST(McpServerLifeTest, ATakenPortGivesTheFallbackInThePortFile)
{
    // Something listens on 5757 (this test, or whoever has it already).
    const int holder = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(Scripting::MCP::ServerPort);
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    const bool held =
        bind(holder, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && listen(holder, 1) == 0;
    const TestServer server({}, Scripting::MCP::ServerPort);
    const std::string text = ReadText(server.PortFile());
    EXPECT_TRUE(std::regex_match(text, std::regex("[1-9][0-9]*\n"))) << text;
    if (held) {
        EXPECT_NE(server.Port(), Scripting::MCP::ServerPort);
    }
    Client client(server.Port());
    EXPECT_TRUE(client.Ask(ListRequest));
    close(holder);
}

TEST(McpServerLifeTest, StoppingAnswersQueuedCallsRemovesTheFilesAndRefusesConnections)
{
    auto server = std::make_unique<TestServer>();
    const std::uint16_t port = server->Port();
    Client open(port);
    ASSERT_TRUE(open.Ask(ListRequest));
    // No event loop runs: the call stays queued.
    Scripting::MCP::DiagnosticKeySet keys;
    Scripting::MCP::ToolCallQueue& calls = server->Tool().Calls();
    auto queued =
        std::async(std::launch::async, [&calls, &keys] { return calls.ExecuteJsOnUiThread("Print(1);", keys); });
    EXPECT_EQ(queued.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
    server->Stop();
    const CallResult answered = queued.get();
    EXPECT_TRUE(answered.isError);
    EXPECT_EQ(answered.text, "Program is shutting down.");
    const CallResult later =
        std::async(std::launch::async, [&calls, &keys] { return calls.ExecuteJsOnUiThread("Print(1);", keys); }).get();
    EXPECT_EQ(later.text, "Program is shutting down.");
    EXPECT_FALSE(fs::exists(server->PortFile()));
    EXPECT_FALSE(fs::exists(server->TokenFile()));
    // The idle connection is ended, and no new one is served.
    EXPECT_TRUE(open.ClosedByServer());
    EXPECT_TRUE(WaitFor([port] {
        Client refused(port);
        return !refused.Connected() || refused.ClosedByServer();
    }));
}

// The ids of the process's threads.
std::set<std::string> Threads()
{
    std::set<std::string> ids;
    for (const auto& entry : fs::directory_iterator("/proc/self/task"))
        ids.insert(entry.path().filename().string());
    return ids;
}

TEST(McpServerLifeTest, TheStopReturnsOnceTheServerThreadHasEnded)
{
    // What a thread leaves behind goes when it ends: a server thread still
    // running when the program exits is reported as a leak by the
    // sanitizers, and would still touch what the exit frees.
    const std::set<std::string> before = Threads();
    const TestServer server;
    std::vector<std::string> started;
    for (const std::string& id : Threads())
        if (before.count(id) == 0)
            started.push_back(id);
    ASSERT_FALSE(started.empty()) << "no server thread";
    server.Stop();
    for (const std::string& id : started)
        EXPECT_FALSE(fs::exists("/proc/self/task/" + id)) << "thread " << id << " still runs";
}

TEST(McpServerLifeTest, AStopDuringTheSetUpLeavesNoFiles)
{
    const TestServer server({}, 0, false);
    server.Stop();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(fs::exists(server.PortFile()));
    EXPECT_FALSE(fs::exists(server.TokenFile()));
}

TEST(McpServerLifeTest, ASchemaThatDoesNotCompileEndsTheServerThreadOnly)
{
    const TestServer server(
        [](auto&, auto&) {
            ToolDef broken;
            broken.name = "broken";
            broken.inputSchema = "{";
            return std::vector<ToolDef>{broken};
        },
        0, false);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_FALSE(fs::exists(server.PortFile()));
    EXPECT_TRUE(server.Tool().Started());
}

TEST(McpServerLifeTest, ADisabledServerStartsNothing)
{
    Folder folder;
    Scripting::MCP::McpServerOptions off;
    off.enabled = false;
    off.port = 0;
    off.folder = folder.Slashed();
    const Scripting::MCP::ToolServer server(off, PanelTest::TestSettings(), {});
    EXPECT_FALSE(server.Started());
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(fs::exists(folder.Path() / "mcp_port"));
}

// A tool "<name>_name" that replies with the name, and "<name>_script" that
// prints it from a script run on the user-interface thread through the
// server's queue.
std::vector<ToolDef> NamedCatalogue(const std::string& name, const Scripting::MCP::ScriptExecutor& executor)
{
    ToolDef plain;
    plain.name = name + "_name";
    plain.handler = [name](const std::string&) {
        CallResult result;
        result.text = name;
        return result;
    };
    ToolDef script;
    script.name = name + "_script";
    script.handler = [name, executor](const std::string&) { return executor("Print('" + name + "');"); };
    return {plain, script};
}

// The text of a tools/call reply's content, or the reply itself.
std::string ReplyText(const std::optional<std::string>& reply)
{
    const std::string whole = reply.value_or("(no reply)");
    std::smatch text;
    if (std::regex_search(whole, text, std::regex("\"text\":\"([^\"]*)\"")))
        return text[1].str() + (whole.find("\"isError\":true") != std::string::npos ? " (error)" : "");
    return whole;
}

TEST(McpServerLifeTest, TwoServersInOneProcessKeepTheirOwnPortsFilesToolsAndCalls)
{
    auto first = std::make_unique<TestServer>([](auto& executor, auto&) { return NamedCatalogue("first", executor); });
    const TestServer second([](auto& executor, auto&) { return NamedCatalogue("second", executor); });
    const std::uint16_t firstPort = first->Port();
    const std::uint16_t secondPort = second.Port();
    EXPECT_NE(firstPort, secondPort);
    EXPECT_NE(ReadText(first->TokenFile()), ReadText(second.TokenFile()));
    std::map<std::string, std::string> replies;
    RunMainLoopWhile([&] {
        Client one(firstPort);
        Client two(secondPort);
        replies["first list"] = one.Ask(ListRequest).value_or("");
        replies["second list"] = two.Ask(ListRequest).value_or("");
        replies["first"] = ReplyText(one.Ask(ToolCall(2, "first_script")));
        replies["second"] = ReplyText(two.Ask(ToolCall(2, "second_script")));
        replies["first of second"] = ReplyText(two.Ask(ToolCall(3, "first_name")));
    });
    EXPECT_NE(replies["first list"].find("\"first_name\""), std::string::npos) << replies["first list"];
    EXPECT_EQ(replies["first list"].find("\"second_name\""), std::string::npos) << replies["first list"];
    EXPECT_NE(replies["second list"].find("\"second_name\""), std::string::npos) << replies["second list"];
    EXPECT_EQ(replies["second list"].find("\"first_name\""), std::string::npos) << replies["second list"];
    EXPECT_EQ(replies["first"], "first");
    EXPECT_EQ(replies["second"], "second");
    EXPECT_NE(replies["first of second"].find("Unknown tool: first_name"), std::string::npos)
        << replies["first of second"];

    // Stopping the first removes its files only and leaves the second
    // serving, its calls still run through its own queue.
    const fs::path firstPortFile = first->PortFile();
    const fs::path firstTokenFile = first->TokenFile();
    first.reset();
    EXPECT_FALSE(fs::exists(firstPortFile));
    EXPECT_FALSE(fs::exists(firstTokenFile));
    EXPECT_TRUE(fs::exists(second.PortFile()));
    EXPECT_TRUE(fs::exists(second.TokenFile()));
    RunMainLoopWhile([&] {
        Client two(secondPort);
        replies["second after"] = ReplyText(two.Ask(ToolCall(4, "second_script")));
    });
    EXPECT_EQ(replies["second after"], "second");
}

// The folder of a server of the signal test, named after the test's
// process (which the death test's child knows as its parent).
fs::path SignalFolder(pid_t process, const std::string& name)
{
    return fs::temp_directory_path() / ("pw-mcp-signal-" + std::to_string(process) + "-" + name);
}

TEST(McpServerLifeTest, AnEndSignalRemovesTheFilesOfTheServerThatRegisteredLastThoughAnotherStopped)
{
    EXPECT_EXIT(
        {
            std::vector<std::unique_ptr<Scripting::MCP::ToolServer>> servers;
            for (const char* name : {"first", "second"}) {
                const fs::path folder = SignalFolder(getppid(), name);
                fs::create_directories(folder);
                Scripting::MCP::McpServerOptions options;
                options.port = 0;
                options.folder = folder.string() + "/";
                servers.push_back(std::make_unique<Scripting::MCP::ToolServer>(options, PanelTest::TestSettings(),
                                                                               Scripting::MCP::RunnerSession()));
                if (!WaitFor([&folder] { return !ReadText(folder / "mcp_port").empty(); }))
                    std::exit(1);
            }
            servers.front()->Stop();
            std::raise(SIGTERM);
        },
        ::testing::KilledBySignal(SIGTERM), "");
    const fs::path first = SignalFolder(getpid(), "first");
    const fs::path second = SignalFolder(getpid(), "second");
    EXPECT_TRUE(fs::exists(second)) << "the servers did not start";
    for (const fs::path& folder : {first, second}) {
        EXPECT_FALSE(fs::exists(folder / "mcp_port")) << folder;
        EXPECT_FALSE(fs::exists(folder / "mcp_token")) << folder;
        fs::remove_all(folder);
    }
}

} // namespace
