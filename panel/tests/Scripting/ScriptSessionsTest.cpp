// Two script sessions, each with its own engine on its own thread, run in
// turns: what one's scripts do (a halt, a new current panel, printed text,
// a failed line) stays in that session, and each starts from and answers
// the script folder of its own program's settings.
#include "ScriptTestSupport.h"
#include "TestSettings.h"

#include "Other/GlobalSettings.h"
#include "Scripting/Engine/ScriptEngine.h"
#include "Scripting/Facade/ScriptSession.h"
#include "Scripting/Globals/RunScriptText.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace {

// A thread that owns a script session with its engine and runs the work it
// is given there, one piece at a time, while the caller waits. The session
// is of the program whose settings record is handed in.
class SessionThread {
public:
    explicit SessionThread(const GlobalSettingsRecord& program = PanelTest::TestSettings())
        : program_(program), thread_([this] { Serve(); })
    {
    }
    ~SessionThread()
    {
        Run([this](Scripting::ScriptSession&) { ending_ = true; });
        thread_.join();
    }
    SessionThread(const SessionThread&) = delete;
    SessionThread& operator=(const SessionThread&) = delete;

    // Runs the work on the thread with its session; returns when it is done.
    void Run(std::function<void(Scripting::ScriptSession&)> work)
    {
        std::packaged_task<void(Scripting::ScriptSession&)> task(std::move(work));
        std::future<void> done = task.get_future();
        {
            const std::lock_guard lock(mutex_);
            pending_ = std::move(task);
        }
        changed_.notify_all();
        done.get();
    }

    // The run of the text under the name in the thread's session.
    Scripting::ScriptRunResult RunText(const std::string& text)
    {
        Scripting::ScriptRunResult result;
        Run([&](Scripting::ScriptSession& session) {
            const wxString name = "session";
            result = Scripting::RunScriptText(session, wxString::FromUTF8(text), "%s", &name, nullptr);
        });
        return result;
    }

    // The error of the engine's start; empty when it started.
    std::string StartError()
    {
        std::string error;
        Run([&](Scripting::ScriptSession&) { error = startError_; });
        return error;
    }

private:
    void Serve()
    {
        Scripting::ScriptSession session(program_);
        try {
            Scripting::InitScriptEngine(session);
        } catch (const Scripting::ScriptError& error) {
            startError_ = error.Message().utf8_string();
        }
        while (!ending_) {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return pending_.has_value(); });
            std::packaged_task<void(Scripting::ScriptSession&)> task = std::move(*pending_);
            pending_.reset();
            lock.unlock();
            task(session);
        }
        Scripting::ShutdownScriptEngine(session);
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<std::packaged_task<void(Scripting::ScriptSession&)>> pending_;
    bool ending_ = false;
    const GlobalSettingsRecord& program_;
    std::string startError_;
    std::thread thread_;
};

TEST(ScriptSessions, TwoEnginesOnTwoThreadsKeepTheirHaltPanelOutputAndErrorLine)
{
    SessionThread first;
    SessionThread second;

    const Scripting::ScriptRunResult made = first.RunText("new Frontpanel('First', 2, 100, 50); Print('one'); 1");
    ASSERT_TRUE(made.ran) << made.errors;
    const Scripting::ScriptRunResult halted = second.RunText("new Frontpanel('Second', 3, 80, 40);\nHalt();");
    EXPECT_FALSE(halted.ran);
    EXPECT_TRUE(halted.halted);

    // The second session's halt and panel are its own.
    first.Run([](Scripting::ScriptSession& session) {
        EXPECT_FALSE(session.Halted());
        ASSERT_TRUE(session.CurrentFrontpanel());
        EXPECT_EQ(session.CurrentFrontpanel()->name, "First");
        EXPECT_EQ(session.Output().GetPrintOutput(), "one\n1");
    });
    second.Run([](Scripting::ScriptSession& session) {
        EXPECT_TRUE(session.Halted());
        ASSERT_TRUE(session.CurrentFrontpanel());
        EXPECT_EQ(session.CurrentFrontpanel()->name, "Second");
        EXPECT_EQ(session.Output().GetPrintOutput(), "");
    });

    // A failure on the third line of the second session leaves the first
    // one's error line and buffer alone, and the first one's scripts still
    // see their own panel.
    const Scripting::ScriptRunResult failed = second.RunText("1;\n2;\nnoSuchFunction();");
    EXPECT_FALSE(failed.ran);
    EXPECT_EQ(failed.errorLine, 3);
    first.Run([](Scripting::ScriptSession& session) {
        EXPECT_EQ(session.ErrorLine(), 0);
        EXPECT_EQ(session.Output().GetErrorOutput(), "");
    });
    const Scripting::ScriptRunResult name = first.RunText("frontpanel.Name()");
    ASSERT_TRUE(name.ran) << name.errors;
    EXPECT_EQ(name.printed, "First");
}

TEST(ScriptSessions, EachStartsFromAndAnswersTheScriptFolderOfItsOwnProgram)
{
    // The process's record names the shipped scripts; the first program the
    // same folder by another path, the second one without scripts.
    GlobalSettingsRecord first = PanelTest::TestSettings();
    first.AppScriptPath = PW_SOURCE_DIR "/data/../data/Scripts/";
    GlobalSettingsRecord second = PanelTest::TestSettings();
    second.AppScriptPath = PW_SOURCE_DIR "/data/NoScripts/";
    SessionThread one(first);
    SessionThread two(second);
    EXPECT_EQ(one.StartError(), "");
    const Scripting::ScriptRunResult folder = one.RunText("AppScriptPath()");
    ASSERT_TRUE(folder.ran) << folder.errors;
    EXPECT_EQ(folder.printed.utf8_string(), first.AppScriptPath.utf8_string());
    EXPECT_NE(two.StartError().find("/data/NoScripts/"), std::string::npos) << two.StartError();
}

} // namespace
