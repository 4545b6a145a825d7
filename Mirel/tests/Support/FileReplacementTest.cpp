/*
 * Runs ReplaceFileContents and RemoveLeftoverTemporaries on real files in a scratch folder and
 * judges them by the returned result and by what the folder holds afterwards. The fixture puts a
 * target with known old contents in place, and a test then hands over a callback that writes the
 * new contents to a stream. A failure before the final rename has to leave the old bytes and no
 * additional file, which is why file counts and name lists are compared as well as contents. The
 * later tests look at the folder during a save: from inside the callback, and through inotify
 * while two threads save at once.
 */
#include "IniTestSupport.h"

#include <atomic>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <wx/stream.h>

#include "Support/FileReplacement.h"

using Halvorn::FileReplacement;
using Halvorn::ReplaceFileContents;

namespace {

// The outcome of the write is not returned; a failure stays in the stream's own state, where the
// code under test has to look for it.
void Put(wxOutputStream& out, const std::string& bytes)
{
    out.Write(bytes.data(), bytes.size());
}

// Hidden names are included, so temporaries beginning with a dot show up. A set makes comparisons
// independent of the order in which the folder lists its entries.
std::set<std::string> Names(const std::filesystem::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// The id of a process that has ended.
pid_t EndedProcess()
{
    const pid_t child = fork();
    // The child leaves through _exit, because exit would run the handlers and flush the buffers it
    // copied from the test process.
    if (child == 0)
        _exit(0);
    // Until it is waited for, an ended child remains as a zombie and its id still counts as an
    // existing process.
    waitpid(child, nullptr, 0);
    return child;
}

class FileReplacementTest : public ::testing::Test {
protected:
    // The body runs after both members are set up, so the folder exists by the time the target is
    // written.
    FileReplacementTest() { IniTest::WriteBytes(target_, "old contents\n"); }

    // Must stay declared before target_, whose initialiser asks this member for its path.
    IniTest::ScratchFolder folder_;
    std::filesystem::path target_ = folder_.path() / "table.ini";
};

TEST_F(FileReplacementTest, SuccessfulWriteReplacesTheTarget)
{
    EXPECT_EQ(ReplaceFileContents(IniTest::Path(target_), [](wxOutputStream& out) { Put(out, "new\n"); }),
              FileReplacement::Replaced);
    EXPECT_EQ(IniTest::ReadBytes(target_), "new\n");
    // A count of one means that the target is alone: no temporary stayed beside it.
    EXPECT_EQ(folder_.FileCount(), 1u);
}

TEST_F(FileReplacementTest, NewTargetIsCreated)
{
    const auto fresh = folder_.path() / "fresh.ini";
    EXPECT_EQ(ReplaceFileContents(IniTest::Path(fresh), [](wxOutputStream& out) { Put(out, "x"); }),
              FileReplacement::Replaced);
    EXPECT_EQ(IniTest::ReadBytes(fresh), "x");
}

TEST_F(FileReplacementTest, StreamFailureLeavesTheTarget)
{
    const auto failing = [](wxOutputStream& out) {
        Put(out, "half of the new");
        // The bytes before this were accepted, so the error set here by hand is the only sign of
        // failure. The callback returns normally, and the stream's state has to be checked after
        // it.
        out.Reset(wxSTREAM_WRITE_ERROR);
    };
    EXPECT_EQ(ReplaceFileContents(IniTest::Path(target_), failing), FileReplacement::WriteFailed);
    EXPECT_EQ(IniTest::ReadBytes(target_), "old contents\n");
    EXPECT_EQ(folder_.FileCount(), 1u);
}

TEST_F(FileReplacementTest, ThrowingWriterLeavesTheTarget)
{
    const auto throwing = [](wxOutputStream& out) {
        Put(out, "half");
        throw std::runtime_error("stop");
    };
    // The writer's own exception reaches the caller with its type kept, rather than being turned
    // into WriteFailed; the clean-up has to happen on that path too.
    EXPECT_THROW(ReplaceFileContents(IniTest::Path(target_), throwing), std::runtime_error);
    EXPECT_EQ(IniTest::ReadBytes(target_), "old contents\n");
    EXPECT_EQ(folder_.FileCount(), 1u);
}

TEST_F(FileReplacementTest, MissingFolderOrNameFails)
{
    bool called = false;
    const auto write = [&](wxOutputStream&) { called = true; };
    // The folder "no" does not exist, so there is nowhere to write. The flag shows that the
    // callback is not even started, here or for the empty path.
    EXPECT_EQ(ReplaceFileContents(IniTest::Path(folder_.path() / "no" / "x.ini"), write), FileReplacement::WriteFailed);
    EXPECT_EQ(ReplaceFileContents(wxString(), write), FileReplacement::WriteFailed);
    EXPECT_FALSE(called);
}

TEST_F(FileReplacementTest, FolderInTheTargetsPlaceCannotBeReplaced)
{
    const auto folderTarget = folder_.path() / "sub";
    // The inner folder gives the target contents that must survive the refused rename.
    std::filesystem::create_directories(folderTarget / "inner");
    EXPECT_EQ(ReplaceFileContents(IniTest::Path(folderTarget), [](wxOutputStream& out) { Put(out, "x"); }),
              FileReplacement::RenameFailed);
    EXPECT_TRUE(std::filesystem::is_directory(folderTarget / "inner"));
    // The two entries are table.ini and sub; a temporary left behind by the failed rename would be
    // a third.
    EXPECT_EQ(folder_.FileCount(), 2u);
}

TEST_F(FileReplacementTest, GivenPermissionsReplaceTheTargets)
{
    namespace fs = std::filesystem;
    // The target starts as 0646, so a result of 0600 cannot have been taken over from the old
    // file. The loop repeats the check for a file that does not exist yet.
    fs::permissions(target_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                 fs::perms::others_read | fs::perms::others_write);
    const auto fresh = folder_.path() / "fresh.ini";
    for (const fs::path& file : {target_, fresh}) {
        EXPECT_EQ(ReplaceFileContents(
                      IniTest::Path(file), [](wxOutputStream& out) { Put(out, "x"); }, 0600),
                  FileReplacement::Replaced);
        EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write)
            << file;
    }
}

// A process killed while it writes leaves nothing: the new contents have no
// name in the folder until they are complete.
TEST_F(FileReplacementTest, TheNewContentsHaveNoNameWhileTheyAreWritten)
{
    std::set<std::string> whileWriting;
    EXPECT_EQ(ReplaceFileContents(IniTest::Path(target_),
                                  [&](wxOutputStream& out) {
                                      Put(out, "new\n");
                                      // Taken inside the callback, after the bytes were handed
                                      // over but before the replacement can be completed.
                                      whileWriting = Names(folder_.path());
                                  }),
              FileReplacement::Replaced);
    EXPECT_EQ(whileWriting, std::set<std::string>{"table.ini"});
    EXPECT_EQ(Names(folder_.path()), std::set<std::string>{"table.ini"});
    EXPECT_EQ(IniTest::ReadBytes(target_), "new\n");
}

// The names of the files made in the folder (linked or created) that the
// watch reported so far.
std::vector<std::string> MadeNames(int watch)
{
    std::vector<std::string> names;
    // Events are read in place through a cast pointer, so the buffer needs the alignment of
    // inotify_event.
    alignas(inotify_event) char buffer[64 * 1024];
    // The watch must be non-blocking: once the queue is empty, read returns -1 and the loop ends
    // instead of waiting for another event.
    for (ssize_t got; (got = ::read(watch, buffer, sizeof buffer)) > 0;)
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if ((event->mask & IN_CREATE) != 0 && event->len > 0)
                names.emplace_back(event->name);
            // Events vary in size. Each is a fixed header followed by len bytes that hold the name
            // and its padding, so the step has to add both.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    return names;
}

// Two threads that save one file at once: each save writes under a
// temporary name of its own, so that every save succeeds, the file is one
// of the contents whole whenever it is read, and no temporary is left.
TEST_F(FileReplacementTest, TwoThreadsReplacingOneFileAtOnceEachWriteItWhole)
{
    // The contents differ in letter and in length (20001 and 30001 bytes), so a mixture or a
    // shortened file equals neither.
    const std::string contents[] = {std::string(20000, 'a') + "\n", std::string(30000, 'b') + "\n"};
    constexpr int Rounds = 400;
    const wxString target = IniTest::Path(target_);
    // The watch is set up before the threads start, so that no creation is missed in the count
    // below.
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, folder_.path().c_str(), IN_CREATE), 0);
    std::atomic<int> failed{0};
    std::atomic<int> torn{0};
    std::atomic<int> running{2};
    std::vector<std::thread> savers;
    for (const std::string& bytes : contents)
        savers.emplace_back([&, bytes] {
            for (int round = 0; round < Rounds; ++round)
                if (ReplaceFileContents(target, [&](wxOutputStream& out) { Put(out, bytes); }) !=
                    FileReplacement::Replaced)
                    ++failed;
            --running;
        });
    // Before the first save it holds its old contents.
    std::vector<std::string> made;
    // Reading the target competes with the renames on purpose. Emptying the event queue in every
    // pass also keeps it short, since the kernel drops events when a queue is full.
    while (running > 0) {
        const std::string read = IniTest::ReadBytes(target_);
        if (read != contents[0] && read != contents[1] && read != "old contents\n")
            ++torn;
        const std::vector<std::string> names = MadeNames(watch);
        made.insert(made.end(), names.begin(), names.end());
    }
    for (std::thread& saver : savers)
        saver.join();
    // Files made after the loop's last look are still queued. Only after the joins is it certain
    // that no more will come.
    const std::vector<std::string> names = MadeNames(watch);
    made.insert(made.end(), names.begin(), names.end());
    ::close(watch);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(torn, 0);
    const std::string last = IniTest::ReadBytes(target_);
    EXPECT_TRUE(last == contents[0] || last == contents[1]);
    EXPECT_EQ(Names(folder_.path()), std::set<std::string>{"table.ini"});
    // Every save had a temporary name of its own.
    EXPECT_EQ(made.size(), 2u * Rounds);
    // A rename onto the target is reported as a move, not as a creation, so the list holds just
    // the temporaries: 2 * 400 = 800 names. The set drops duplicates, so equal sizes mean that no
    // name was used twice.
    EXPECT_EQ(std::set<std::string>(made.begin(), made.end()).size(), made.size());
}

TEST_F(FileReplacementTest, OnlyTheLeftoversOfEndedProcessesAreRemoved)
{
    const std::string ended = std::to_string(EndedProcess());
    // The parent serves as a process other than this one that is still running.
    const std::string running = std::to_string(getppid());
    const std::string own = std::to_string(getpid());
    // Only the first two names qualify. The others carry the id of a live process, belong to
    // another target, or have "x" where the process id should be. The last entry is wrapped in
    // std::string because the braced list needs one common element type.
    for (const std::string& name :
         {".table.ini." + ended + "-0-0.tmp", ".table.ini." + ended + "-3-1.tmp", ".table.ini." + running + "-0-0.tmp",
          ".table.ini." + own + "-0-0.tmp", ".other.ini." + ended + "-0-0.tmp", std::string(".table.ini.x-0-0.tmp")})
        IniTest::WriteBytes(folder_.path() / name, "partial");
    EXPECT_EQ(Halvorn::RemoveLeftoverTemporaries(IniTest::Path(target_)), 2);
    EXPECT_EQ(
        Names(folder_.path()),
        (std::set<std::string>{"table.ini", ".table.ini." + running + "-0-0.tmp", ".table.ini." + own + "-0-0.tmp",
                               ".other.ini." + ended + "-0-0.tmp", std::string(".table.ini.x-0-0.tmp")}));
    EXPECT_EQ(IniTest::ReadBytes(target_), "old contents\n");
}

} // namespace
