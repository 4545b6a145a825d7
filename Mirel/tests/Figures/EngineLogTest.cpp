/*
 * Checks the logging paths (sink, file and stream), the small text helpers, the font numbering,
 * the point pair lookup and the file checksum. The log state lives in the current EngineContext,
 * so the tests set its switches, call the free functions and look at what arrived. The fixture
 * supplies a scratch directory and puts the switches back afterwards, because the thread's context
 * outlives a single test. A sink is not put back by the fixture: a test that swaps one must
 * restore it itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "../Support/ScopedLocale.h"
#include "FigureRecordBuilders.h"
#include "Figures/EngineContext.h"
#include "Figures/EngineLog.h"
#include "Figures/EngineText.h"
#include "Figures/FileCrc.h"
#include "Figures/FontNameTable.h"
#include "Figures/PointPairLookup.h"

using namespace Halvorn::Mirel;

namespace {

// Restores the log switches and the file path after each test.
class EngineLogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run side by side out of each other's directory.
        dir_ = std::filesystem::temp_directory_path() / ("engine_log_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override
    {
        CurrentEngineContext().logLevel = 0;
        CurrentEngineContext().logSwitch = false;
        CurrentEngineContext().logFileOpen = false;
        CurrentEngineContext().logFilePath.clear();
        // Some tests point this at a local ostringstream, which is already destroyed here; the
        // context must not keep that pointer into the next test.
        CurrentEngineContext().logStream = nullptr;
        std::filesystem::remove_all(dir_);
    }
    static std::string Read(const std::filesystem::path& path)
    {
        // Binary mode hands back the '\r' at the end of an entry as it was written.
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::filesystem::path dir_;
};

TEST_F(EngineLogTest, DiscardsUnlessASinkListens)
{
    EngineLog("nobody hears this");
    // The capture starts after the first text, which is therefore missing from the expected list.
    // The pair "a", "b" arrives joined as "ab", and "c", "d" is dropped because logLevel is -1 by
    // then.
    LogCapture capture;
    EngineLog("######5 Zugriff falsch", 1);
    LogConcat("a", "b", 0);
    CurrentEngineContext().logLevel = -1; // as the milling engine sets it
    LogConcat("c", "d", 0);
    EXPECT_EQ(capture.texts, (std::vector<std::string>{"######5 Zugriff falsch", "ab"}));
}

// A sink that logs again and installs another sink from inside: both run at
// once on the same thread, and the one it installed gets what follows.
TEST_F(EngineLogTest, ASinkMayLogAndReplaceItselfFromInside)
{
    std::vector<std::string> outer;
    std::vector<std::string> inner;
    // std::exchange keeps the former sink so that it can go back at the end. The new one refers to
    // the local vectors and must not stay installed once they are gone.
    EngineLogSink before =
        std::exchange(CurrentEngineContext().logSink, [&](std::string_view text, std::int32_t level) {
            outer.emplace_back(std::string(text) + "/" + std::to_string(level));
            if (text == "first") {
                EngineLog("nested", 2);
                CurrentEngineContext().logSink = [&](std::string_view t, std::int32_t) { inner.emplace_back(t); };
                EngineLog("after", 3);
            }
        });
    // "first" enters the outer sink, which logs "nested" to itself. It then installs the inner
    // sink, so "after" and the later "second" land in inner. The text comparison stops the nested
    // call from recursing again.
    EngineLog("first", 1);
    EngineLog("second", 0);
    CurrentEngineContext().logSink = std::move(before);
    EXPECT_EQ(outer, (std::vector<std::string>{"first/1", "nested/2"}));
    EXPECT_EQ(inner, (std::vector<std::string>{"after", "second"}));
}

TEST_F(EngineLogTest, LogFileNeedsAPath)
{
    // The return value is 0 without a path, with a usable path and with a missing directory, so
    // logFileOpen is what tells success from failure.
    EXPECT_EQ(AppendToLogFile("x"), 0);
    EXPECT_FALSE(CurrentEngineContext().logFileOpen);

    CurrentEngineContext().logFilePath = (dir_ / "log.txt").string();
    // The text is written as it stands and not used as a format, so "%s" reaches the file
    // unchanged. Both entries end in '\r' alone, and the second is appended to the first.
    EXPECT_EQ(AppendToLogFile("first %s"), 0);
    EXPECT_TRUE(CurrentEngineContext().logFileOpen);
    AppendToLogFile("second");
    EXPECT_EQ(Read(CurrentEngineContext().logFilePath), "first %s\rsecond\r");

    // A failed open clears logFileOpen, which the earlier entries had set, and the missing
    // directory is not created.
    CurrentEngineContext().logFilePath = (dir_ / "missing" / "log.txt").string();
    EXPECT_EQ(AppendToLogFile("x"), 0);
    EXPECT_FALSE(CurrentEngineContext().logFileOpen);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "missing"));
}

TEST_F(EngineLogTest, StreamLogNeedsTheSwitchAndAStream)
{
    std::ostringstream stream;
    CurrentEngineContext().logStream = &stream;
    LogToStream("off");
    // The stream was set before "off" was logged, so the switch alone held that text back; "none"
    // is lost for the opposite reason, with the switch on but no stream.
    CurrentEngineContext().logSwitch = true;
    LogToStream("on");
    CurrentEngineContext().logStream = nullptr;
    LogToStream("none");
    EXPECT_EQ(stream.str(), "on\r");
}

// Each context's sink gets the texts logged under that context alone.
TEST_F(EngineLogTest, SinksAreTheCurrentContexts)
{
    std::vector<std::string> own;
    std::vector<std::string> engines;
    EngineLogSink before = std::exchange(CurrentEngineContext().logSink,
                                         [&](std::string_view text, std::int32_t) { own.emplace_back(text); });
    EngineContext engine;
    engine.logSink = [&](std::string_view text, std::int32_t) { engines.emplace_back(text); };
    {
        const EngineContextScope scope(engine);
        EngineLog("engine", 1);
    }
    EngineLog("thread", 1);
    // Put back before the vectors go out of scope, since the sink being replaced refers to one of
    // them.
    CurrentEngineContext().logSink = std::move(before);
    EXPECT_EQ(engines, (std::vector<std::string>{"engine"}));
    EXPECT_EQ(own, (std::vector<std::string>{"thread"}));
}

// Each context logs to its own stream and file: the one current when the
// text is logged.
TEST_F(EngineLogTest, StreamAndFileAreTheCurrentContexts)
{
    std::ostringstream own;
    std::ostringstream engines;
    CurrentEngineContext().logStream = &own;
    CurrentEngineContext().logSwitch = true;
    EngineContext engine;
    engine.logStream = &engines;
    engine.logSwitch = true;
    engine.logFilePath = (dir_ / "engine.txt").string();
    {
        const EngineContextScope scope(engine);
        LogToStream("engine");
        AppendToLogFile("engine file");
    }
    LogToStream("thread");
    EXPECT_EQ(engines.str(), "engine\r");
    EXPECT_EQ(own.str(), "thread\r");
    EXPECT_EQ(Read(engine.logFilePath), "engine file\r");
    // The open flag belongs to the context that did the writing; the thread's own context never
    // opened a file and still says false.
    EXPECT_TRUE(engine.logFileOpen);
    EXPECT_FALSE(CurrentEngineContext().logFileOpen);
}

TEST_F(EngineLogTest, IntegerTextsFollowTheGate)
{
    EXPECT_EQ(IntToStr(-42), "-42"); // no engine yet: logLevel 0
    EXPECT_EQ(IntToText(-42), "-42");
    // Level -1 with the switch off turns the integer texts into empty strings. Setting logSwitch
    // brings them back although the level is still -1, so either condition is enough to get a
    // text.
    CurrentEngineContext().logLevel = -1;
    EXPECT_EQ(IntToStr(-42), "");
    EXPECT_EQ(IntToText(7), "");
    CurrentEngineContext().logSwitch = true;
    EXPECT_EQ(IntToStr(-42), "-42");
    EXPECT_EQ(FloatToStr(0.1f), "0.1");
    // Six significant digits are kept, so 1234567 becomes 1.23457e+06.
    EXPECT_EQ(FloatToStr(1234567.0f), "1.23457e+06");
    EXPECT_EQ(ConcatStr("", ""), "");
    EXPECT_EQ(ConcatStr("ab", "c"), "abc");
}

TEST_F(EngineLogTest, AsciiLetters)
{
    // These are the first and last letters of both cases, A, Z, a and z. The next list holds their
    // direct neighbours 64, 91, 96 and 123, where a wrong comparison would show, and a value above
    // the ASCII range.
    for (int c : {65, 90, 97, 122})
        EXPECT_TRUE(IsAsciiLetter(c)) << c;
    for (int c : {64, 91, 96, 123, 0, 0xC4})
        EXPECT_FALSE(IsAsciiLetter(c)) << c;
}

TEST_F(EngineLogTest, LowerTextFollowsTheLocale)
{
    {
        PW_USE_LOCALE("C");
        EXPECT_EQ(ToLowerText("Font.SHX"), "font.shx");
    }
    PW_USE_LOCALE("de_DE.UTF-8");
    EXPECT_EQ(ToLowerText("ÄRGER.TTF"), "ärger.ttf");
    // The byte 0xff cannot occur in UTF-8, and one such byte makes the whole result empty instead
    // of being skipped.
    EXPECT_EQ(ToLowerText("bad \xff byte"), "");
}

TEST_F(EngineLogTest, FontTable)
{
    FontNameTable fonts;
    // "Meta" gives 93 without being entered, so the count stays 0. Case matters: "meta" is an
    // ordinary name and becomes entry 0, and asking for it again returns the same index.
    EXPECT_EQ(fonts.IndexOf("Meta"), 93);
    EXPECT_EQ(fonts.Count(), 0);
    EXPECT_EQ(fonts.IndexOf("meta"), 0);
    EXPECT_EQ(fonts.IndexOf("Arial"), 1);
    EXPECT_EQ(fonts.IndexOf("meta"), 0);
    EXPECT_EQ(fonts.IndexOf(""), 2);
    EXPECT_EQ(fonts.NameAt(1), "Arial");
    EXPECT_EQ(fonts.NameAt(-1), "");
    EXPECT_EQ(fonts.NameAt(3), "");
    // Another table numbers its fonts itself.
    FontNameTable other;
    EXPECT_EQ(other.IndexOf("Arial"), 0);
    EXPECT_EQ(fonts.NameAt(0), "meta");
}

TEST_F(EngineLogTest, PairLookup)
{
    EXPECT_EQ(FindPointInList({}, FigureFixture::Point(1, 2)), -1);
    // The pair (1, 2) is in the list twice and the lookup gives the first position, 0. The order
    // within a pair counts, so (4, 3) does not match (3, 4).
    const std::vector<IntPair> pairs{{1, 2}, {3, 4}, {1, 2}};
    EXPECT_EQ(FindPointInList(pairs, FigureFixture::Point(1, 2)), 0);
    EXPECT_EQ(FindPointInList(pairs, FigureFixture::Point(3, 4)), 1);
    EXPECT_EQ(FindPointInList(pairs, FigureFixture::Point(4, 3)), -1);
    EXPECT_TRUE(PairEquals({1, 2}, {1, 2}));
    EXPECT_FALSE(PairEquals({1, 2}, {2, 1}));
}

TEST_F(EngineLogTest, FileCrcIsBzip2Crc)
{
    const auto path = dir_ / "digits";
    // The temporary stream closes at the end of the statement, so the digits are in the file
    // before FileCrc opens it.
    std::ofstream(path, std::ios::binary) << "123456789";
    EXPECT_EQ(FileCrc(path), 0xFC891918u);

    // Longer than one read block.
    const auto big = dir_ / "big";
    std::ofstream(big, std::ios::binary) << std::string(4500, 'a');
    EXPECT_EQ(FileCrc(big), 0x25BD771Eu);

    const auto empty = dir_ / "empty";
    // Opening the stream already creates the file. An empty file has the checksum 0 while a
    // missing one gives nullopt, so a caller must test for the value being present and not for
    // zero.
    std::ofstream(empty, std::ios::binary).flush();
    EXPECT_EQ(FileCrc(empty), 0u);
    EXPECT_EQ(FileCrc(dir_ / "none"), std::nullopt);
}

} // namespace
