// The test program that the test runner's tests run: tests that pass, fail
// once, fail always, end their process once, hang once or fail the process
// at its exit once, each "once" kept as a file in PW_FIXTURE_FOLDER.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

// True at the first call for the name in the fixture folder.
bool FirstTime(const std::string& name)
{
    const std::filesystem::path mark = std::filesystem::path(std::getenv("PW_FIXTURE_FOLDER")) / name;
    if (std::filesystem::exists(mark))
        return false;
    std::ofstream(mark) << "done\n";
    return true;
}

} // namespace

TEST(Passing, First)
{
    // Output without a line break runs into GoogleTest's next line.
    std::printf("no line break");
}

TEST(Passing, Second)
{
}

TEST(FailingOnce, Fails)
{
    EXPECT_FALSE(FirstTime("fails"));
}

TEST(FailingOnce, Passes)
{
}

TEST(FailingAlways, Fails)
{
    FAIL() << "always";
}

TEST(EndingOnce, Ends)
{
    if (FirstTime("ends"))
        std::abort();
}

// Fails when it runs twice.
TEST(EndingOnce, After)
{
    EXPECT_TRUE(FirstTime("after"));
}

TEST(HangingOnce, Hangs)
{
    if (FirstTime("hangs"))
        std::this_thread::sleep_for(std::chrono::seconds(60));
}

TEST(ExitFailingOnce, Registers)
{
    if (FirstTime("exit"))
        std::atexit([] { std::_Exit(3); });
}

TEST(Display, Opens)
{
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    std::printf("display %s\n", DisplayString(display));
    XCloseDisplay(display);
}
