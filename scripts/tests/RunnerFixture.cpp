// The test program that the test runner's tests run: tests that pass, fail
// once, fail always, end their process once, hang once (one with its output
// closed) or fail the process at its exit once, each "once" kept as a file
// in PW_FIXTURE_FOLDER; a test that fails only after another test of its
// process has run (as one does that meets a table another test filled);
// a test that is skipped; tests that print the output
// of a child run of this program, as a test's failure message shows a child
// program's; and a death test, which runs a copy of the program.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <unistd.h>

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

// What a child run of this program prints: a test that passes and one
// that ends the child in the middle, so that the child's output ends with
// a test started and never finished.
std::string ChildOutput()
{
    const std::string command = "PW_FIXTURE_CHILD=1 /proc/" + std::to_string(getpid()) +
                                "/exe --gtest_filter=Passing.Second:ChildOnly.Ends 2>&1";
    std::string output;
    FILE* child = popen(command.c_str(), "r");
    if (child == nullptr)
        return output;
    std::array<char, 4096> buffer;
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), child)) > 0;)
        output.append(buffer.data(), n);
    pclose(child);
    return output;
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

// Skipped, but in the child of the tests below, which it ends.
TEST(ChildOnly, Ends)
{
    if (std::getenv("PW_FIXTURE_CHILD") == nullptr)
        GTEST_SKIP() << "runs only in the child";
    std::abort();
}

// A failure whose message is the child's output.
TEST(PrintingChild, Fails)
{
    FAIL() << "the child printed:\n" << ChildOutput();
}

// The child's output, then the end of the process.
TEST(PrintingChild, Ends)
{
    const std::string output = ChildOutput();
    std::fwrite(output.data(), 1, output.size(), stdout);
    std::fflush(stdout);
    std::abort();
}

// A death test starts a copy of this program with the runner's arguments,
// then the process ends once.
TEST(Dying, Aborts)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(std::abort(), "");
}

TEST(Dying, EndsOnce)
{
    if (FirstTime("dying"))
        std::abort();
}

// Closes its output, then hangs, once.
TEST(ClosingOutputOnce, Hangs)
{
    if (FirstTime("closing")) {
        close(STDOUT_FILENO);
        close(STDERR_FILENO);
        std::this_thread::sleep_for(std::chrono::seconds(60));
    }
}

namespace {
bool filled = false;
} // namespace

TEST(Leaving, Fills)
{
    filled = true;
}

// Fails after Leaving.Fills in its process; passes alone.
TEST(Leaving, FindsEmpty)
{
    EXPECT_FALSE(filled);
}
