// The tool server of the design program itself, started by the test: what
// calls with long texts cost it, the files it leaves when a signal ends it,
// and calls answered while the canvas draws an engraving of a million points.
#include "DesignProgram.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <future>
#include <iostream>
#include <regex>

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

// An HPGL drawing of a million points: 1,000 strokes of 1,000 points, each
// a zigzag 100 mm wide and 5 mm high, the strokes 0.08 mm apart.
void WriteMillionPoints(const fs::path& path)
{
    std::ofstream out(path);
    out << "IN;SP1;";
    for (int s = 0; s < 1000; ++s) {
        const int y = 400 + s * 3 + (s % 3);
        out << "PU400," << y << ";PD";
        for (int i = 1; i < 1000; ++i)
            out << (i > 1 ? "," : "") << 400 + 4 * i << "," << y + (i % 2) * 200 + (i * 7 + s) % 5;
        out << ";";
    }
    out << "PU;\n";
}

// While the canvas draws the engraving (its picture made on a thread of its
// own, then after each move taken from the kept picture), another client's
// call is answered within a generous time.
TEST(McpProgramTest, CallsAreAnsweredWhileTheCanvasDrawsAMillionPointEngraving)
{
    const Folder files;
    const fs::path drawing = files.Path() / "million.plt";
    WriteMillionPoints(drawing);
    const DesignProgram program;
    Client client(program.Port(), std::chrono::seconds(120));
    Client other(program.Port(), std::chrono::seconds(120));
    ASSERT_TRUE(client.Connected());
    const auto created =
        client.Ask(ToolCall(1, "new_frontpanel", R"({"name":"million","thickness":2,"width":200,"height":150})"));
    ASSERT_TRUE(created);
    const auto added =
        client.Ask(ToolCall(2, "add_hpgl_engraving", R"({"x":100,"y":75,"hpglPath":")" + drawing.string() + "\"}"));
    ASSERT_TRUE(added);
    std::smatch name;
    ASSERT_TRUE(
        std::regex_search(*added, name, std::regex(R"re("created":\{"type":"HpglEngraving","name":"([^"]+)")re")))
        << added->substr(0, 500);
    const auto answeredInTime = [&other](int id) {
        const auto start = std::chrono::steady_clock::now();
        const auto reply = other.Ask(ToolCall(id, "has_frontpanel"));
        const auto waited = std::chrono::steady_clock::now() - start;
        std::cout << "answered after " << std::chrono::duration_cast<std::chrono::milliseconds>(waited).count()
                  << " ms\n";
        return reply && reply->find("\"isError\":false") != std::string::npos && waited < std::chrono::seconds(30);
    };
    EXPECT_TRUE(answeredInTime(10));
    for (int i = 0; i < 3; ++i) {
        const auto moved = client.Ask(
            ToolCall(20 + i, "move_element",
                     R"({"element":")" + name[1].str() + R"(","x":)" + std::to_string(90 + 5 * i) + R"(,"y":70})"));
        ASSERT_TRUE(moved);
        EXPECT_NE(moved->find("\"isError\":false"), std::string::npos) << moved->substr(0, 500);
        EXPECT_TRUE(answeredInTime(30 + i)) << i;
    }
}

} // namespace
