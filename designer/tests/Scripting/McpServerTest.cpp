// The tool server's transport over real loopback sockets: the framing, the
// refusals of browsers, other users and too many connections, the port and
// token files, the fallback port, and stopping.
#include "McpTestServer.h"

#include "Scripting/McpClosingNotice.h"
#include "Scripting/McpFraming.h"
#include "Scripting/McpPeerCheck.h"
#include "Scripting/McpRunner.h"

#include "Scripting/Tools/ToolDefinitions.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <csignal>

#include <future>
#include <memory>
#include <regex>
#include <set>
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

TEST(McpServerConnectionsTest, ANewClientTakesThePlaceOfTheLongestIdleWithNothingInFlight)
{
    const TestServer server;
    std::vector<std::unique_ptr<Client>> clients;
    for (int i = 0; i < Scripting::MCP::MaxConnections; ++i) {
        clients.push_back(std::make_unique<Client>(server.Port()));
        ASSERT_TRUE(clients.back()->Ask(ListRequest)) << i;
    }
    // The first asks again: the second has now waited longest, but the
    // head of its next message has come, so the third gives its place.
    ASSERT_TRUE(clients[0]->Ask(ListRequest));
    clients[1]->SendRaw("Content-Length: " + std::to_string(ListRequest.size()) + "\r\n");
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    Client ninth(server.Port());
    const auto reply = ninth.Ask(ListRequest);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->rfind(ListReplyStart, 0), 0u);
    EXPECT_EQ(clients[2]->Receive(), Notice(Scripting::MCP::ClosingReason::Replaced));
    EXPECT_TRUE(clients[2]->ClosedByServer());
    clients[1]->SendRaw("\r\n" + ListRequest);
    const auto completed = clients[1]->Receive();
    ASSERT_TRUE(completed);
    EXPECT_EQ(completed->rfind(ListReplyStart, 0), 0u);
    for (int i : {0, 3, 7})
        EXPECT_TRUE(clients[static_cast<std::size_t>(i)]->Ask(ListRequest)) << i;
}

TEST(McpServerConnectionsTest, WhileEveryPlaceHandlesACallNewClientsWaitAndTooManyAreRefused)
{
    Holds holds;
    const TestServer server([&holds](auto&, auto&) { return HoldCatalogue(holds); });
    const EveryPlaceTaken taken(server.Port(), holds, ListRequest);
    // One more than may wait is told at once that its request did not run.
    Client refused(server.Port());
    refused.Send(ListRequest);
    EXPECT_EQ(refused.Receive(), Notice(Scripting::MCP::ClosingReason::Busy));
    EXPECT_TRUE(refused.ClosedByServer());
    EXPECT_FALSE(ClosedNow(taken.waiting.front()->Socket()));
    // Once the calls are through, each of the eight hands its place on
    // after its reply, and every waiting client is served.
    holds.release.set_value();
    for (const auto& client : taken.holding) {
        EXPECT_TRUE(client->Receive());
        EXPECT_EQ(client->Receive(), Notice(Scripting::MCP::ClosingReason::Replaced));
    }
    for (const auto& client : taken.waiting) {
        const auto reply = client->Receive();
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->rfind(ListReplyStart, 0), 0u);
    }
    EXPECT_EQ(holds.entered, Scripting::MCP::MaxConnections);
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
    auto queued = std::async(std::launch::async, [] { return Scripting::MCP::ExecuteJsOnUiThread("Print(1);"); });
    EXPECT_EQ(queued.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
    Scripting::MCP::StopMcpServer();
    const CallResult answered = queued.get();
    EXPECT_TRUE(answered.isError);
    EXPECT_EQ(answered.text, "Program is shutting down.");
    const CallResult later =
        std::async(std::launch::async, [] { return Scripting::MCP::ExecuteJsOnUiThread("Print(1);"); }).get();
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
    Scripting::MCP::StopMcpServer();
    for (const std::string& id : started)
        EXPECT_FALSE(fs::exists("/proc/self/task/" + id)) << "thread " << id << " still runs";
}

TEST(McpServerLifeTest, AStopDuringTheSetUpLeavesNoFiles)
{
    const TestServer server({}, 0, false);
    Scripting::MCP::StopMcpServer();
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
    EXPECT_TRUE(Scripting::MCP::IsMcpServerStarted());
}

TEST(McpServerLifeTest, StartsOnceAndNotWhenDisabled)
{
    Scripting::MCP::McpServerOptions off;
    off.enabled = false;
    Scripting::MCP::SetMcpServerOptions(off);
    Scripting::MCP::StartMcpServerInThread();
    EXPECT_FALSE(Scripting::MCP::IsMcpServerStarted());
    const TestServer first;
    const std::string port = ReadText(first.PortFile());
    Folder other;
    Scripting::MCP::McpServerOptions second;
    second.port = 0;
    second.folder = other.Slashed();
    Scripting::MCP::SetMcpServerOptions(second);
    Scripting::MCP::StartMcpServerInThread();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(fs::exists(other.Path() / "mcp_port"));
    EXPECT_EQ(ReadText(first.PortFile()), port);
}

} // namespace
