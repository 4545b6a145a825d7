// Single-instance start-up and the messaging service: the first instance
// serves in a child process with its own event loop, this process is the
// second instance.
#include "SelfProcess.h"

#include "Messaging/InstanceIPC.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

#include <wx/evtloop.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/unix/evtloop.h>

namespace {

constexpr const char* ServeVariable = "PW_IPC_SERVE";

// Prints every argument it receives; "--quit" ends the event loop.
class PrintingHandler : public hvnPLWServerInterface {
public:
    void ProcessCmdLine(const wxString& argument) override
    {
        std::printf("arg:%s\n", argument.utf8_str().data());
        std::fflush(stdout);
        if (argument == "--quit" && wxEventLoopBase::GetActive())
            wxEventLoopBase::GetActive()->Exit();
    }
    bool IsFileChanged(const wxString& path) override { return path == "changed.plw"; }
};

// The records of the toolkit's log while it lives.
class RecordingLog : public wxLog {
public:
    RecordingLog() : previous_(wxLog::SetActiveTarget(this)) {}
    ~RecordingLog() override { wxLog::SetActiveTarget(previous_); }
    std::vector<wxString> messages;

protected:
    void DoLogTextAtLevel(wxLogLevel, const wxString& text) override { messages.push_back(text); }

private:
    wxLog* previous_;
};

// The user data folder of one test, removed with it.
class DataFolder {
public:
    DataFolder()
    {
        char pattern[] = "/tmp/pwipcXXXXXX";
        path_ = mkdtemp(pattern);
    }
    ~DataFolder() { wxFileName::Rmdir(path_, wxPATH_RMDIR_RECURSIVE); }
    const std::string& Path() const { return path_; }
    // The folder as the settings keep it, ending in "/".
    wxString Folder() const { return wxString(path_) + "/"; }

private:
    std::string path_;
};

// The first instance, when the parent started this process to serve.
TEST(InstanceMessaging, ServeAsFirstInstance)
{
    const char* folder = std::getenv(ServeVariable);
    if (!folder)
        GTEST_SKIP() << "runs only as the serving child";
    const wxInitializer toolkit;
    const wxString data = wxString(folder) + "/";
    // Never outlive a parent that stopped talking.
    std::thread([] {
        std::this_thread::sleep_for(std::chrono::seconds(30));
        _exit(3);
    }).detach();
    PrintingHandler handler;
    InstanceIPC first(data, DesignServiceName, DesignServiceName, &handler);
    ASSERT_FALSE(first.IsAnotherRunning());
    first.ProcessCmdLine({"own.plw"});
    // The console loop: the toolkit's sockets of a program without windows
    // are dispatched by it.
    wxConsoleEventLoop loop;
    loop.Run();
}

TEST(InstanceMessaging, SecondInstanceHandsItsArgumentsToTheFirst)
{
    const wxInitializer toolkit;
    DataFolder folder;
    TestSupport::ChildResult child;
    std::thread serving([&] {
        child =
            TestSupport::RunProgram(TestSupport::SelfPath(), {"--gtest_filter=InstanceMessaging.ServeAsFirstInstance"},
                                    {std::string(ServeVariable) + "=" + folder.Path()});
    });
    const wxString path = GetIpcServicePath(folder.Folder(), DesignServiceName);
    for (int i = 0; i < 500 && !wxFileName::Exists(path, wxFILE_EXISTS_ANY); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));

    struct stat info {};
    ASSERT_EQ(stat(path.fn_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(stat(folder.Path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    {
        InstanceIPC second(folder.Folder(), DesignServiceName, DesignServiceName, nullptr);
        ASSERT_TRUE(second.IsAnotherRunning());
        second.ProcessCmdLine({"a.plw", "b.plw"});
        ASSERT_NE(second.GetConnection(), nullptr);
        EXPECT_TRUE(second.IsFileChanged("changed.plw"));
        EXPECT_FALSE(second.IsFileChanged("other.plw"));
        EXPECT_FALSE(second.IsFileChanged(""));

        size_t size = 0;
        const void* reply = second.GetConnection()->Request("GETSCREENCOORDS:x", &size, wxIPC_TEXT);
        ASSERT_NE(reply, nullptr);
        EXPECT_EQ(std::string(static_cast<const char*>(reply), size), std::string("[ 0, 0, 0, 0 ]\0", 15));
        EXPECT_EQ(second.GetConnection()->Request("SOMETHING:x", &size, wxIPC_TEXT), nullptr);

        // One conversation at a time.
        const wxLogNull quiet;
        hvnPLWClient other;
        EXPECT_EQ(other.MakeConnection("localhost", path, DesignServiceName), nullptr);
    }

    // Once the first has gone, the next comes in, with either topic; an
    // unknown topic never does.
    const wxLogNull quiet;
    hvnPLWClient client;
    EXPECT_EQ(client.MakeConnection("localhost", path, "Elsewhere"), nullptr);
    wxConnectionBase* next = nullptr;
    for (int i = 0; i < 100 && !next; ++i) {
        next = client.MakeConnection("localhost", path, OrderServiceName);
        if (!next)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_NE(next, nullptr);
    next->Execute("--quit");
    serving.join();
    next->Disconnect();
    delete next;

    EXPECT_EQ(child.exitCode, 0) << child.output;
    EXPECT_NE(child.output.find("arg:own.plw\narg:a.plw\narg:b.plw\narg:\narg:--quit\n"), std::string::npos)
        << child.output;
}

constexpr const char* HoldVariable = "PW_IPC_HOLD";

// An instance that holds the lock and serves nothing, until the parent
// leaves the file "release" in the folder.
TEST(InstanceMessaging, HoldTheLockWithoutService)
{
    const char* folder = std::getenv(HoldVariable);
    if (!folder)
        GTEST_SKIP() << "runs only as the holding child";
    const wxInitializer toolkit;
    const wxString data = wxString(folder) + "/";
    InstanceIPC holder(data, "PWSilent", "PWSilent", nullptr);
    ASSERT_FALSE(holder.IsAnotherRunning());
    const wxString release = data + "release";
    for (int i = 0; i < 1500 && !wxFileName::FileExists(release); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

TEST(InstanceMessaging, AnUnansweringInstanceIsReportedAndGetsNothing)
{
    const wxInitializer toolkit;
    DataFolder folder;
    TestSupport::ChildResult child;
    std::thread holding([&] {
        child = TestSupport::RunProgram(TestSupport::SelfPath(),
                                        {"--gtest_filter=InstanceMessaging.HoldTheLockWithoutService"},
                                        {std::string(HoldVariable) + "=" + folder.Path()});
    });
    const wxString lock = folder.Folder() + "PWSilent";
    for (int i = 0; i < 500 && !wxFileName::FileExists(lock); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    {
        InstanceIPC second(folder.Folder(), "PWSilent", "PWSilent", nullptr);
        EXPECT_TRUE(second.IsAnotherRunning());
        RecordingLog log;
        second.ProcessCmdLine({"a.plw"});
        ASSERT_EQ(log.messages.size(), 1u);
        EXPECT_TRUE(
            log.messages[0].Contains(L"Die bereits laufende Instanz der Anwendung reagiert nicht.\nBitte schließen"));
        EXPECT_EQ(second.GetConnection(), nullptr);
    }
    std::fclose(std::fopen((folder.Folder() + "release").fn_str(), "w"));
    holding.join();
    EXPECT_EQ(child.exitCode, 0) << child.output;
}

constexpr const char* ExitVariable = "PW_IPC_EXIT";

// An instance that takes the lock and exits at once, leaving its lock file
// as a crash would.
TEST(InstanceMessaging, TakeTheLockAndExit)
{
    const char* folder = std::getenv(ExitVariable);
    if (!folder)
        GTEST_SKIP() << "runs only as the exiting child";
    const wxInitializer toolkit;
    auto* holder = new InstanceIPC(wxString(folder) + "/", "PWGone", "PWGone", nullptr);
    if (holder->IsAnotherRunning())
        _exit(4);
    std::printf("locked\n");
    std::fflush(stdout);
    _exit(0);
}

// The state letter of the process in /proc; '?' when there is none.
char ProcessState(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line) || line.rfind(')') == std::string::npos || line.rfind(')') + 2 >= line.size())
        return '?';
    return line[line.rfind(')') + 2];
}

// The lock of an instance that has ended is no one's: with the process a
// zombie (exited, its parent, this test, not reaping it yet) and once it is
// reaped, the next start is the first instance and serves its arguments
// itself.
TEST(InstanceMessaging, TheLockOfAnEndedInstanceIsStale)
{
    for (const bool reaped : {false, true}) {
        SCOPED_TRACE(reaped ? "reaped" : "zombie");
        const wxInitializer toolkit;
        DataFolder folder;
        TestSupport::StartedProgram child =
            TestSupport::StartProgram(TestSupport::SelfPath(), {"--gtest_filter=InstanceMessaging.TakeTheLockAndExit"},
                                      {std::string(ExitVariable) + "=" + folder.Path()});
        ASSERT_GT(child.pid, 0);
        // Its output ends when it exits; it stays a zombie until reaped.
        std::string output;
        char buffer[256];
        for (ssize_t n; (n = read(child.output, buffer, sizeof buffer)) != 0;)
            if (n > 0)
                output.append(buffer, static_cast<std::size_t>(n));
        ASSERT_NE(output.find("locked\n"), std::string::npos) << output;
        for (int i = 0; i < 500 && ProcessState(child.pid) != 'Z'; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_EQ(ProcessState(child.pid), 'Z');
        const pid_t ended = child.pid;
        if (reaped) {
            EXPECT_EQ(TestSupport::FinishProgram(child).exitCode, 0);
            EXPECT_EQ(ProcessState(ended), '?');
        }
        {
            std::ifstream lock(folder.Path() + "/PWGone");
            pid_t held = 0;
            ASSERT_TRUE(lock >> held);
            EXPECT_EQ(held, ended);
        }
        {
            PrintingHandler handler;
            RecordingLog log;
            InstanceIPC next(folder.Folder(), "PWGone", "PWGone", &handler);
            EXPECT_FALSE(next.IsAnotherRunning());
            next.ProcessCmdLine({});
            EXPECT_TRUE(log.messages.empty()) << log.messages.front();
            EXPECT_NE(next.GetServer(), nullptr);
            std::ifstream lock(folder.Path() + "/PWGone");
            pid_t held = 0;
            ASSERT_TRUE(lock >> held);
            EXPECT_EQ(held, getpid());
        }
        if (!reaped)
            EXPECT_EQ(TestSupport::FinishProgram(child).exitCode, 0);
    }
}

// A first instance whose service cannot be made still handles its own
// arguments: a leftover socket file is removed, a path the system cannot
// take is refused whole.
TEST(InstanceMessaging, FirstInstanceServiceLeftoversAndLongPaths)
{
    const wxInitializer toolkit;
    DataFolder folder;
    PrintingHandler handler;
    {
        const wxString leftover = GetIpcServicePath(folder.Folder(), "PWLeft");
        std::FILE* file = std::fopen(leftover.fn_str(), "w");
        ASSERT_NE(file, nullptr);
        std::fclose(file);
        RecordingLog log;
        InstanceIPC first(folder.Folder(), "PWLeft", "PWLeft", &handler);
        first.ProcessCmdLine({});
        EXPECT_TRUE(log.messages.empty());
    }
    const wxString longName(wxUniChar('n'), 120);
    RecordingLog log;
    InstanceIPC first(folder.Folder(), "PWLong", longName, nullptr);
    first.ProcessCmdLine({});
    ASSERT_EQ(log.messages.size(), 1u);
    EXPECT_TRUE(log.messages[0].Contains("Failed to create an IPC service."));
    EXPECT_FALSE(wxFileName::Exists(GetIpcServicePath(folder.Folder(), longName), wxFILE_EXISTS_ANY));
}

} // namespace
