// The tool server of the design program itself, started by the test: what
// calls with long texts cost it, and the files it leaves when a signal ends
// it.
#include "DesignProgram.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <iostream>

namespace {

using namespace McpTest;

// A text of 15 MB, within the body limit, is refused before it is laid
// out, on one line or in lines that each fit an engraving's record: the
// call adds little to the program's peak memory after its start and a first
// text.
TEST(McpProgramTest, FifteenMegabytesOfTextStayFarBelowThreeHundredMegabytesOfPeak)
{
    // The sanitizer holds freed memory back for a while; the program's own
    // use is what counts here.
    const DesignProgram program({"ASAN_OPTIONS=quarantine_size_mb=8:detect_leaks=0"});
    Client client(program.Port(), std::chrono::seconds(120));
    ASSERT_TRUE(client.Connected());
    const auto created =
        client.Ask(ToolCall(1, "new_frontpanel", R"({"name":"memory","thickness":2,"width":100,"height":50})"));
    ASSERT_TRUE(created);
    EXPECT_NE(created->find("\"isError\":false"), std::string::npos) << *created;
    const auto small = client.Ask(ToolCall(2, "add_text", R"({"x":10,"y":10,"text":"POWER"})"));
    ASSERT_TRUE(small);
    EXPECT_NE(small->find("\"created\":{\"type\":\"TextEngraving\""), std::string::npos) << *small;
    std::string lines;
    while (lines.size() < 15000000)
        lines += std::string(456, 'W') + "\\n";
    for (const std::string& text : {std::string(15000000, 'W'), lines}) {
        const long before = program.PeakKilobytes();
        const auto reply = client.Ask(ToolCall(3, "add_text", R"({"x":10,"y":20,"text":")" + text + "\"}"));
        ASSERT_TRUE(reply);
        EXPECT_NE(reply->find("\"errorCode\":\"BUILD_ERROR\",\"error\":\"text must hold at most 32766 bytes\""),
                  std::string::npos)
            << reply->substr(0, 500);
        const long after = program.PeakKilobytes();
        EXPECT_LT(after - before, 300 * 1024) << "peak " << before << " kB before the call, " << after << " kB after";
        std::cout << "peak " << before << " kB before the call, " << after << " kB after\n";
    }
}

// A signal that ends the program (a kill, Ctrl+C in its terminal, the
// terminal closed) takes the port and token files with it, and the program
// ends by that signal.
TEST(McpProgramTest, EndSignalsRemoveThePortAndTokenFiles)
{
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        DesignProgram program;
        const fs::path port = program.PortFile();
        const fs::path token = port.parent_path() / "mcp_token";
        ASSERT_TRUE(fs::exists(token)) << strsignal(signal);
        ASSERT_EQ(kill(program.Pid(), signal), 0);
        const int status = program.WaitForEnd();
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << strsignal(signal) << " " << status;
        EXPECT_FALSE(fs::exists(port)) << strsignal(signal);
        EXPECT_FALSE(fs::exists(token)) << strsignal(signal);
    }
}

} // namespace
