// The stdio entry between lines of its own and a tool server of the test
// over a real loopback socket: one reply per line and nothing else, the
// refusals it answers itself, the port file it trusts, and a connection
// that the server closed made anew.
#include "McpTestServer.h"

#include "Scripting/McpFraming.h"
#include "Scripting/McpReplies.h"
#include "Scripting/McpSession.h"
#include "Scripting/McpStdioLines.h"
#include "Scripting/McpStdioRelay.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <future>
#include <memory>
#include <vector>

namespace {

using namespace McpTest;
using Scripting::MCP::CallResult;
using Scripting::MCP::ToolDef;

// Lines of JSON-RPC go into RunMcpStdio and the whole output is compared with the replies
// expected. Tests that need no timing give the input at once through Relay(), where the run ends
// with the input. Those that must act while requests are open run the entry on another thread and
// feed it through a pipe, which they close to end it. The output is read only after the run has
// returned, because the entry writes to it until then. A server's counters show whether calls ran,
// and how often.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t begin = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', begin)) {
        lines.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    EXPECT_EQ(begin, text.size()) << "a last line without its line feed";
    return lines;
}

// Runs the entry on the input, with the port and token files of the folder,
// and gives its exit status and output.
std::pair<int, std::string> Relay(const std::string& input, const std::string& folder)
{
    // The channel holds the complete input, so RunMcpStdio comes to its end on this thread and the
    // output is complete when it is read.
    Scripting::MCP::MemoryChannel in(input);
    Scripting::MCP::MemoryChannel out("");
    Scripting::MCP::McpStdioOptions options;
    options.folder = folder;
    const int status = Scripting::MCP::RunMcpStdio(in, out, options);
    return {status, out.Sent};
}

// The id is put in as raw JSON, so "null", "3" and "[7]" all work. The message is not escaped
// either, which suits only texts without quotes or backslashes.
std::string Error(const std::string& id, int code, const std::string& message)
{
    return "{\"jsonrpc\":\"2.0\",\"id\":" + id + ",\"error\":{\"code\":" + std::to_string(code) + ",\"message\":\"" +
           message + "\"}}";
}

TEST(McpStdioTest, EveryRequestGetsOneLineInItsOrder)
{
    const TestServer server;
    // Seven lines go in and five replies are due: the blank line and the notification get none.
    // Some lines end in CR LF and the last has no line feed at all, yet must still be answered.
    // The line of blanks is one byte over the limit, and the lines after it show that reading
    // finds its place again.
    const std::string input = "{\"jsonrpc\":\"2.0\",\"id\":1,\"method\":\"ping\"}\n"
                              "\n"
                              "{\"jsonrpc\":\"2.0\",\"method\":\"notifications/initialized\"}\r\n"
                              "{\"jsonrpc\":\"2.0\",\"id\":\"\xC3\xA9\",\"method\":\"tools/list\"}\r\n" +
                              std::string(Scripting::MCP::MaxBodyBytes + 1, ' ') + "\n" +
                              "not json\n"
                              "{\"jsonrpc\":\"2.0\",\"id\":3,\"method\":\"ping\"}";
    const auto [status, output] = Relay(input, server.Files().Slashed());
    EXPECT_EQ(status, 0);
    const std::vector<std::string> lines = Lines(output);
    // The lines are indexed below, so a wrong count must end the test here. Only the start of the
    // output is shown, as the tool list may be long.
    ASSERT_EQ(lines.size(), 5u) << output.substr(0, 300);
    EXPECT_EQ(lines[0], "{\"jsonrpc\":\"2.0\",\"id\":1,\"result\":{}}");
    EXPECT_EQ(lines[1].rfind("{\"jsonrpc\":\"2.0\",\"id\":\"\\u00E9\",\"result\":{\"tools\":[", 0), 0u);
    // The id is null because an overlong line is refused without its id being known.
    EXPECT_EQ(lines[2], Error("null", -32600, Scripting::MCP::FrameTooLongText));
    EXPECT_EQ(lines[3], Error("null", -32700, "Parse error"));
    EXPECT_EQ(lines[4], "{\"jsonrpc\":\"2.0\",\"id\":3,\"result\":{}}");
}

TEST(McpStdioTest, WithoutAServerItAnswersRequestsItselfAndTrustsOnlyTheUsersOwnPortFile)
{
    const TestServer server;
    // The constructor of TestServer has waited for the port file, so this text is not empty.
    const std::string port = ReadText(server.PortFile());
    const auto write = [](const fs::path& path, const std::string& text) { std::ofstream(path) << text; };
    // The server runs through all the cases. What decides whether it is reached is only the
    // mcp_port each case puts into its own folder: the link even leads to the right port, and must
    // still be refused.
    const struct {
        std::string name;
        std::function<void(const fs::path&)> prepare;
        bool reached;
    } cases[] = {
        {"the server's port", [&](const fs::path& f) { write(f / "mcp_port", port); }, true},
        {"no port file", [](const fs::path&) {}, false},
        {"a link to the port file", [&](const fs::path& f) { fs::create_symlink(server.PortFile(), f / "mcp_port"); },
         false},
        {"no number", [&](const fs::path& f) { write(f / "mcp_port", "x" + port); }, false},
        {"a port nobody listens on", [&](const fs::path& f) { write(f / "mcp_port", "1\n"); }, false},
    };
    for (const auto& c : cases) {
        const Folder folder;
        c.prepare(folder.Path());
        // The id is an array to show that it comes back as it was sent, both from the server and
        // from the entry's own error. The notification gets no reply either way, so exactly one
        // line is expected.
        const auto [status, output] =
            Relay("{\"id\":[7],\"method\":\"ping\"}\n{\"method\":\"notifications/initialized\"}\n", folder.Slashed());
        EXPECT_EQ(status, 0) << c.name;
        EXPECT_EQ(output, (c.reached ? std::string("{\"jsonrpc\":\"2.0\",\"id\":[7],\"result\":{}}")
                                     : Error("[7]", -32603, Scripting::MCP::NotReachedText)) +
                              "\n")
            << c.name;
    }
}

TEST(McpStdioTest, AClosedConnectionIsMadeAnewAndItsUnansweredRequestsGetAnError)
{
    // Declared before the server so that it outlives it: the handlers refer to it.
    Holds holds;
    const auto idle = std::chrono::milliseconds(300);
    auto server = std::make_unique<TestServer>([&holds](auto&, auto&) { return HoldCatalogue(holds); }, 0, true, idle);
    // A pipe keeps the input open while the test waits, where a channel in memory would come to
    // its end at once.
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    Scripting::MCP::DescriptorChannel in(pipe[0]);
    Scripting::MCP::MemoryChannel out("");
    Scripting::MCP::McpStdioOptions options;
    options.folder = server->Files().Slashed();
    // RunMcpStdio returns only at the end of its input, so it needs a thread of its own while this
    // one sends.
    auto relay = std::async(std::launch::async, [&] { return Scripting::MCP::RunMcpStdio(in, out, options); });
    const auto send = [&pipe](const std::string& line) {
        const std::string text = line + "\n";
        ASSERT_EQ(write(pipe[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
    };
    send("{\"id\":1,\"method\":\"ping\"}");
    // The server closes the idle connection; the next message opens another.
    std::this_thread::sleep_for(idle * 3);
    send("{\"id\":2,\"method\":\"ping\"}");
    send(ToolCall(3, "hold"));
    // The call must be inside its handler before the server goes. Only then is it a request that
    // was sent and will never be answered.
    ASSERT_TRUE(WaitFor([&holds] { return holds.entered == 1; }));
    // The server goes while the call waits.
    server.reset();
    // Let go only now, after the server has gone, so the handler cannot produce a reply in time.
    holds.release.set_value();
    // This is the end of the input for the entry; without it relay.get() would wait forever.
    close(pipe[1]);
    EXPECT_EQ(relay.get(), 0);
    // Closed only after the entry has finished reading from it.
    close(pipe[0]);
    EXPECT_EQ(Lines(out.Sent), (std::vector<std::string>{
                                   "{\"jsonrpc\":\"2.0\",\"id\":1,\"result\":{}}",
                                   "{\"jsonrpc\":\"2.0\",\"id\":2,\"result\":{}}",
                                   Error("3", -32603, Scripting::MCP::ConnectionEndedText),
                               }));
}

// A reply of the count tool to the id.
std::string Counted(int id)
{
    // The result appears twice: as a JSON text inside a string, hence the doubled escapes, and as
    // the structured object itself.
    return "{\"jsonrpc\":\"2.0\",\"id\":" + std::to_string(id) +
           ",\"result\":{\"content\":[{\"type\":\"text\",\"text\":\"{\\\"success\\\":true}\"}],"
           "\"structuredContent\":{\"success\":true},\"isError\":false}}";
}

TEST(McpStdioTest, TwentyEntriesCallingAtOnceRunEveryCallExactlyOnce)
{
    Holds holds;
    const TestServer server([&holds](auto&, auto&) { return HoldCatalogue(holds); });
    // 20 entries with 10 calls each make 200 runs. All of them use the ids 1 to 10, so a reply
    // that went to the wrong entry would show as a doubled or missing id there.
    constexpr int Entries = 20;
    constexpr int Calls = 10;
    std::string input;
    std::vector<std::string> expected;
    for (int id = 1; id <= Calls; ++id) {
        input += ToolCall(id, "count") + "\n";
        expected.push_back(Counted(id));
    }
    std::vector<std::future<std::pair<int, std::string>>> entries;
    // The launch policy asks for real threads; the default could put the work off until get() and
    // run the entries one by one. The tasks use the input and the server by reference, and both
    // live until every get() below has returned.
    for (int i = 0; i < Entries; ++i)
        entries.push_back(std::async(std::launch::async, [&] { return Relay(input, server.Files().Slashed()); }));
    for (auto& entry : entries) {
        const auto [status, output] = entry.get();
        EXPECT_EQ(status, 0);
        EXPECT_EQ(Lines(output), expected);
    }
    // A call sent twice or lost changes this sum even if each entry's output looks right.
    EXPECT_EQ(holds.counted, Entries * Calls);
}

TEST(McpStdioTest, RequestsTheServerRefusedForWantOfAPlaceAreSentAgainInTheirOrder)
{
    Holds holds;
    const TestServer server([&holds](auto&, auto&) { return HoldCatalogue(holds); });
    // Built after the server and destroyed before it. Its constructor returns once every hold call
    // is inside its handler, so the entry started below finds no place.
    const EveryPlaceTaken taken(server.Port(), holds, "{\"jsonrpc\":\"2.0\",\"id\":1,\"method\":\"ping\"}");
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    Scripting::MCP::DescriptorChannel in(pipe[0]);
    Scripting::MCP::MemoryChannel out("");
    Scripting::MCP::McpStdioOptions options;
    options.folder = server.Files().Slashed();
    auto relay = std::async(std::launch::async, [&] { return Scripting::MCP::RunMcpStdio(in, out, options); });
    const std::string lines = ToolCall(1, "count") + "\n" + ToolCall(2, "count") + "\n";
    ASSERT_EQ(write(pipe[1], lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
    // The input ends while both calls are still unanswered, so the entry has to go on trying after
    // its end.
    close(pipe[1]);
    // Refused again and again while the places are held; nothing has run.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_EQ(holds.counted, 0);
    holds.release.set_value();
    EXPECT_EQ(relay.get(), 0);
    close(pipe[0]);
    EXPECT_EQ(Lines(out.Sent), (std::vector<std::string>{Counted(1), Counted(2)}));
    // Exactly two: being refused and sent again did not make a call run twice.
    EXPECT_EQ(holds.counted, 2);
}

TEST(McpStdioTest, TheProgramStartsWithTheSessionsEnvironmentAndWithoutOneTheReplySaysWhatToAdd)
{
    const Folder folder;
    // A "design program" that notes its environment and ends without a
    // server.
    const fs::path program = folder.Path() / "program";
    // The stream is closed at the end of the statement, which matters because Linux refuses to run
    // a file that is still open for writing.
    std::ofstream(program) << "#!/bin/sh\nenv > '" << (folder.Path() / "environment").string() << "'\n";
    fs::permissions(program, fs::perms::owner_all);
    const std::string ping = "{\"jsonrpc\":\"2.0\",\"id\":4,\"method\":\"ping\"}\n";
    const struct {
        std::string name;
        std::optional<std::vector<std::string>> session;
        std::string reply;
    } cases[] = {
        {"a session", std::vector<std::string>{"DISPLAY=:42", "PATH=/usr/bin:/bin"},
         Error("4", -32603, Scripting::MCP::NotReachedText)},
        {"none", std::nullopt, Scripting::MCP::MakeErrorResponse("4", -32603, Scripting::MCP::NoSessionText)},
    };
    for (const auto& c : cases) {
        // Otherwise the second case would read the DISPLAY=:42 left by the first.
        fs::remove(folder.Path() / "environment");
        Scripting::MCP::MemoryChannel in(ping);
        Scripting::MCP::MemoryChannel out("");
        Scripting::MCP::McpStdioOptions options;
        options.folder = folder.Slashed();
        options.program = program.string();
        // The script never writes a port file, so the entry waits this long in vain and then
        // answers that the server was not reached.
        options.startTimeout = std::chrono::milliseconds(500);
        options.programEnvironment = [&c] { return c.session; };
        EXPECT_EQ(Scripting::MCP::RunMcpStdio(in, out, options), 0) << c.name;
        EXPECT_EQ(out.Sent, c.reply + "\n") << c.name;
        // A file that does not exist reads as empty text. In the case without a session the
        // program is not started, so no DISPLAY is found and both sides of the comparison are
        // false.
        const std::string environment = ReadText(folder.Path() / "environment");
        EXPECT_EQ(environment.find("DISPLAY=:42\n") != std::string::npos, c.session.has_value())
            << c.name << ": " << environment;
    }
}

} // namespace
