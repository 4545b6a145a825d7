// The basket on disk after every change, as a kill -9 leaves it: a start
// after a change finds the last basket; a start after an order the server
// confirmed finds what came during the send, never the sent rows, and asks
// about those until the customer has answered; a start after an order
// whose fate is not known says that it may have been sent.
#include "MainWinHarness.h"
#include "SendingByHand.h"

#include "LogRecorder.h"

#include "ui/ActionWidgets.h"
#include "ui/ArticlesView.h"

#include "Basket/KeptBasket.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtk/gtk.h>

#include <wx/evtloop.h>
#include <wx/filename.h>
#include <wx/spinctrl.h>
#include <wx/timer.h>

namespace {

using MainWinTest::Installation;
using TestSupport::ChildOutput;
using TestSupport::Report;

void Open(MainWin*& window)
{
    wxSetWorkingDirectory(wxGetenv("HOME"));
    wxGetApp().UsePanelReader(MainWinTest::SmallPanelFacts);
    window = MainWinTest::StartWindow();
    if (window != nullptr) {
        static wxEvtHandler nowhere;
        wxGetApp().GetBasketTimer()->SetOwner(&nowhere);
    }
}

// Reports the basket's rows and the warnings and errors the start showed,
// one after another.
void ReportStart(const PanelTest::LogRecorder& log)
{
    std::string told;
    for (const auto& [level, text] : log.Entries())
        if (level <= wxLOG_Warning)
            told += (told.empty() ? "" : " || ") + text.utf8_string();
    Report("positions", MainWinTest::Positions());
    Report("told", told);
}

// Two panels, then the change PW_CHANGE names, as the customer or the
// design program makes it; then the process is killed.
void ChangeAndKill()
{
    MainWin* window = nullptr;
    Open(window);
    if (window == nullptr)
        return;
    window->Intake().AddPLWFile(wxGetCwd() + "/a.plw");
    window->Intake().AddPLWFile(wxGetCwd() + "/b.plw");
    const std::string change = std::getenv("PW_CHANGE");
    // The question before a removal or the clearing is answered yes.
    const auto confirming = [] {
        return TestSupport::WhenGtkDialogShown(
            [](GtkDialog* dialog) { return TestSupport::ClickResponse(dialog, GTK_RESPONSE_YES); });
    };
    if (change == "count") {
        const std::vector<Action_SpinCtrl*> counts = MainWinTest::WidgetsOf<Action_SpinCtrl>(window->GetBasketView());
        if (counts.size() != 2)
            return;
        MainWinTest::Spin(counts[1], 7);
    } else if (change == "remove") {
        const auto confirm = confirming();
        MainWinTest::Press(MainWinTest::WidgetsOf<Action_Button>(window->GetBasketView())[0]);
        MainWinTest::WaitFor([] { return MainWinTest::Positions() == "b:1"; });
    } else if (change == "script") {
        // What the design program sends for a panel it hands over.
        MainWinTest::Eval("(let ((art (load-frontpanel \"" + wxGetCwd().utf8_string() +
                          "/a.plw\"))) (if art (progn (articles-add basket art 3) (update-basket-views))))");
    } else if (change == "clear") {
        const auto confirm = confirming();
        TestSupport::ClickButton(window, MainWin::kClearBasketButtonId);
    }
    Report("before", MainWinTest::Positions());
    std::fflush(stdout);
    kill(getpid(), SIGKILL);
}
const bool kChangeAndKill = TestSupport::RegisterChild("ChangeAndKill", ChangeAndKill);

// An order of a and b that the server confirms with "4711" once c has
// reached the basket during the send; the process is killed while the box
// of the confirmation is shown (PW_ANSWER=kill), or after the customer
// answered it No (PW_ANSWER=no).
void ConfirmedAndKill()
{
    MainWin* window = SendingByHand::ReadyWindow({"a.plw", "b.plw"});
    if (window == nullptr)
        return;
    SendingByHand::HeldServer server;
    SendingByHand::SendClick send(window);
    const bool killInBox = std::string(std::getenv("PW_ANSWER")) == "kill";
    OrderApp& app = wxGetApp();
    int step = 0;
    SendingByHand::RunSteps(
        [&] {
            switch (step) {
            case 0:
                if (send.Step() && server.Received() == 1) {
                    window->Intake().AddPLWFile(wxGetCwd() + "/c.plw");
                    server.Open();
                    step = 1;
                }
                return false;
            case 1:
                if (SendingByHand::ShownBoxText().find("erfolgreich") == std::string::npos)
                    return false;
                if (killInBox) {
                    Report("in-box", MainWinTest::Positions());
                    std::fflush(stdout);
                    kill(getpid(), SIGKILL);
                }
                SendingByHand::Later(
                    [] { SendingByHand::ClickDialogButton(TestSupport::ShownMessageDialog(), GTK_RESPONSE_NO); });
                step = 2;
                return false;
            default:
                return !app.IsSending() && TestSupport::ShownMessageDialog() == nullptr;
            }
        },
        [&] { return "step " + std::to_string(step); });
    Report("after", MainWinTest::Positions());
    std::fflush(stdout);
    kill(getpid(), SIGKILL);
}
const bool kConfirmedAndKill = TestSupport::RegisterChild("ConfirmedAndKill", ConfirmedAndKill);

// A start after the confirmed order: the question about its rows, if any,
// is answered No with a click (PW_ANSWER=no), or the process is killed while
// it is shown (PW_ANSWER=kill); then the basket, what the customer was told
// and whether the note of the order is still there.
void ConfirmedRestarted()
{
    PanelTest::LogRecorder log;
    const bool killInBox = std::string(std::getenv("PW_ANSWER")) == "kill";
    std::string asked;
    wxTimer answering;
    answering.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        const std::string box = SendingByHand::ShownBoxText();
        if (box.empty() || !asked.empty())
            return;
        asked = box;
        Report("asked", box);
        Report("asked-with", MainWinTest::Positions());
        if (killInBox) {
            std::fflush(stdout);
            kill(getpid(), SIGKILL);
        }
        SendingByHand::Later(
            [] { SendingByHand::ClickDialogButton(TestSupport::ShownMessageDialog(), GTK_RESPONSE_NO); });
    });
    answering.Start(50);
    MainWin* window = nullptr;
    Open(window);
    if (window == nullptr)
        return;
    ReportStart(log);
    Report("note", wxFileName::FileExists(KeptBasketSendingPath(MainWinTest::AppContext())) ? "kept" : "gone");
}
const bool kConfirmedRestarted = TestSupport::RegisterChild("ConfirmedRestarted", ConfirmedRestarted);

// The next start: the basket and what the customer was told.
void Restarted()
{
    PanelTest::LogRecorder log;
    MainWin* window = nullptr;
    Open(window);
    if (window == nullptr)
        return;
    ReportStart(log);
}
const bool kRestarted = TestSupport::RegisterChild("KeptBasketRestarted", Restarted);

void WritePanels(const Installation& installation)
{
    installation.program.Write("home/a.plw", "17.2\n");
    installation.program.Write("home/b.plw", "3.5\n");
}

TEST(KeptBasketTest, AKillAfterAChangeLosesNothing)
{
    const struct {
        const char* change;
        const char* positions;
    } cases[] = {
        {"count", "a:1 b:7"},
        {"remove", "b:1"},
        {"script", "a:1 b:1 a:3"},
        {"clear", ""},
    };
    for (const auto& c : cases) {
        const Installation installation;
        WritePanels(installation);
        const ChildOutput killed = installation.Run("ChangeAndKill", {std::string("PW_CHANGE=") + c.change});
        ASSERT_EQ(killed["before"], c.positions) << c.change << "\n" << killed.raw;
        const ChildOutput out = installation.Run("KeptBasketRestarted");
        EXPECT_EQ(out["positions"], c.positions) << c.change << "\n" << out.raw;
        EXPECT_EQ(out["told"], "") << c.change;
    }
}

// The sent rows are never offered again as a basket not yet sent: after a
// kill in the confirmation's box the next starts bring back what came during
// the send and ask about the sent rows until the customer has answered.
TEST(KeptBasketTest, AConfirmedOrderNeverComesBackAsTheOpenBasket)
{
    const std::string question = "Der Auftrag des letzten Programmlaufs wurde vom Server bestätigt (Referenznummer "
                                 "4711). Seine Positionen sind nicht mehr im Warenkorb. Möchten Sie sie als Warenkorb "
                                 "speichern?";
    const MainWinTest::OwnDisplay display;
    ASSERT_FALSE(display.Environment().empty());
    const TestSupport::WindowManager manager(display.Name());
    const auto run = [&](const Installation& installation, const char* child, const char* answer) {
        return installation.Run(child, {display.Environment(), std::string("PW_ANSWER=") + answer});
    };
    {
        const Installation installation;
        WritePanels(installation);
        installation.program.Write("home/c.plw", "2.5\n");
        const ChildOutput killed = run(installation, "ConfirmedAndKill", "kill");
        ASSERT_EQ(killed["in-box"], "c:1") << killed.raw;
        // Killed again while it asks: the next start asks again.
        const ChildOutput first = run(installation, "ConfirmedRestarted", "kill");
        EXPECT_EQ(first["asked"], question) << first.raw;
        EXPECT_EQ(first["asked-with"], "c:1");
        const ChildOutput second = run(installation, "ConfirmedRestarted", "no");
        EXPECT_EQ(second["asked"], question) << second.raw;
        EXPECT_EQ(second["positions"], "c:1");
        EXPECT_EQ(second["told"], "");
        EXPECT_EQ(second["note"], "gone");
        // Answered: the start after it asks nothing.
        const ChildOutput third = run(installation, "ConfirmedRestarted", "no");
        EXPECT_EQ(third["asked"], "<missing>") << third.raw;
        EXPECT_EQ(third["positions"], "c:1");
        EXPECT_EQ(third["told"], "");
    }
    {
        // The customer answered the confirmation's box: nothing more to ask.
        const Installation installation;
        WritePanels(installation);
        installation.program.Write("home/c.plw", "2.5\n");
        const ChildOutput answered = run(installation, "ConfirmedAndKill", "no");
        ASSERT_EQ(answered["after"], "c:1") << answered.raw;
        const ChildOutput out = run(installation, "ConfirmedRestarted", "no");
        EXPECT_EQ(out["asked"], "<missing>") << out.raw;
        EXPECT_EQ(out["positions"], "c:1");
        EXPECT_EQ(out["told"], "");
        EXPECT_EQ(out["note"], "gone");
    }
}

} // namespace
