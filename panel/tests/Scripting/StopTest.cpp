// Stopping a running script and serving the user interface while it runs:
// a requested stop ends the script without a report, the running mark, and
// under a running event loop the windows that stay usable during a run: the
// run's own window, or for a run without one the Stop box that shows after
// a second.
#include "ScriptTestSupport.h"

#include "UiTestSupport.h"

#include "Scripting/Engine/OperationCallback.h"
#include "Scripting/Engine/ScriptEngine.h"
#include "Scripting/Engine/ScriptExecution.h"
#include "Scripting/Engine/ScriptRunBox.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include <wx/button.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/timer.h>

namespace {

using Clock = std::chrono::steady_clock;
using ScriptTest::RunText;

// StopSoon(): requests the stop, as a Stop button does.
bool StopSoon(JSContext*, unsigned argc, JS::Value* vp)
{
    ScriptTest::Session().RequestStop(true);
    JS::CallArgsFromVp(argc, vp).rval().setUndefined();
    return true;
}

// Running(): whether a script runs.
bool Running(JSContext*, unsigned argc, JS::Value* vp)
{
    JS::CallArgsFromVp(argc, vp).rval().setBoolean(ScriptTest::Session().IsScriptRunning());
    return true;
}

class ScriptStop : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ScriptTest::DefineNative("StopSoon", StopSoon);
        ScriptTest::DefineNative("Running", Running);
    }
    void TearDown() override { ScriptTest::Session().RequestStop(false); }

    // Runs the looping script with the run window inside a running event
    // loop; the check runs in a timer's event after the delay, served while
    // the script runs, and then stops it.
    Scripting::ScriptRunResult RunServed(wxWindow* runWindow, std::chrono::milliseconds delay,
                                         const std::function<void()>& check)
    {
        Scripting::ScriptRunResult result;
        wxGUIEventLoop loop;
        wxTimer timer;
        timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            check();
            ScriptTest::Session().RequestStop(true);
        });
        wxTheApp->CallAfter([&] {
            timer.StartOnce(static_cast<int>(delay.count()));
            const wxString name = "loop.pwjs";
            result = RunText("for (;;) {}", Scripting::ResultFormat, &name, runWindow);
            loop.Exit();
        });
        loop.Run();
        return result;
    }
};

TEST_F(ScriptStop, ARequestedStopEndsTheScriptWithoutAReport)
{
    const std::uint32_t callsBefore = ScriptTest::Session().OperationCallCount();
    const Clock::time_point start = Clock::now();
    const Scripting::ScriptRunResult stopped = RunText("StopSoon(); for (;;) {}", Scripting::ResultFormat);
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(200));
    EXPECT_TRUE(stopped.compiled);
    EXPECT_FALSE(stopped.ran);
    EXPECT_FALSE(stopped.halted);
    EXPECT_EQ(stopped.errors, "");
    EXPECT_EQ(stopped.printed, "");
    EXPECT_GT(ScriptTest::Session().OperationCallCount() - callsBefore, 0u);
    // The request was consumed: the next run is not stopped.
    const Scripting::ScriptRunResult next = RunText("1", "%s");
    EXPECT_TRUE(next.ran);
    EXPECT_EQ(next.printed, "1");
}

TEST_F(ScriptStop, AScriptRunsOnlyWhileItExecutes)
{
    EXPECT_FALSE(ScriptTest::Session().IsScriptRunning());
    EXPECT_EQ(ScriptTest::Evaluate("Running()"), "true");
    EXPECT_FALSE(ScriptTest::Session().IsScriptRunning());
}

TEST_F(ScriptStop, WhileTheScriptRunsOnlyItsWindowIsEnabled)
{
    auto* own = new wxFrame(nullptr, wxID_ANY, "Script manager", wxPoint(20, 20), wxSize(300, 200));
    auto* other = new wxFrame(nullptr, wxID_ANY, "Main window", wxPoint(340, 20), wxSize(300, 200));
    own->Show();
    other->Show();
    TestSupport::Settle();
    bool ownEnabled = false;
    bool otherEnabled = true;
    const Scripting::ScriptRunResult result = RunServed(own, std::chrono::milliseconds(150), [&] {
        ownEnabled = own->IsEnabled();
        otherEnabled = other->IsEnabled();
    });
    EXPECT_FALSE(result.ran);
    EXPECT_EQ(result.errors, "");
    EXPECT_TRUE(ownEnabled);
    EXPECT_FALSE(otherEnabled);
    EXPECT_TRUE(own->IsEnabled());
    EXPECT_TRUE(other->IsEnabled());
    EXPECT_EQ(wxWindow::FindWindowByName(Scripting::ScriptRunBox::WindowName()), nullptr);
    own->Destroy();
    other->Destroy();
    TestSupport::Settle();
}

TEST_F(ScriptStop, ARunWithoutAWindowShowsAStopBoxAfterASecond)
{
    auto* other = new wxFrame(nullptr, wxID_ANY, "Main window", wxPoint(20, 20), wxSize(300, 200));
    other->Show();
    TestSupport::Settle();
    bool boxEarly = true;
    bool otherEnabled = true;
    bool boxEnabled = false;
    bool pictureSaved = false;
    wxTimer early;
    early.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        boxEarly = wxWindow::FindWindowByName(Scripting::ScriptRunBox::WindowName()) != nullptr;
    });
    early.StartOnce(500);
    const Clock::time_point start = Clock::now();
    Clock::duration stoppedAfter{};
    const Scripting::ScriptRunResult result =
        RunServed(nullptr, Scripting::RunBoxDelay + std::chrono::milliseconds(400), [&] {
            wxWindow* box = wxWindow::FindWindowByName(Scripting::ScriptRunBox::WindowName());
            ASSERT_NE(box, nullptr);
            otherEnabled = other->IsEnabled();
            boxEnabled = box->IsShown() && box->IsEnabled();
            pictureSaved = TestSupport::SaveWindowPicture(box, PW_TEST_OUTPUT_DIR "/script-run-box.png");
            // The person presses Stop.
            wxCommandEvent press(wxEVT_BUTTON, wxID_STOP);
            box->FindWindow(wxID_STOP)->ProcessWindowEvent(press);
            stoppedAfter = Clock::now() - start;
        });
    EXPECT_FALSE(result.ran);
    EXPECT_EQ(result.errors, "");
    EXPECT_FALSE(boxEarly);
    EXPECT_FALSE(otherEnabled);
    EXPECT_TRUE(boxEnabled);
    EXPECT_TRUE(pictureSaved);
    EXPECT_GE(stoppedAfter, Scripting::RunBoxDelay);
    EXPECT_TRUE(other->IsEnabled());
    TestSupport::Settle();
    EXPECT_EQ(wxWindow::FindWindowByName(Scripting::ScriptRunBox::WindowName()), nullptr);
    other->Destroy();
    TestSupport::Settle();
}

} // namespace
