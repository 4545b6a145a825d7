// The basket on disk after every change, as a kill -9 leaves it: a start
// after a change finds the last basket; a start after an order the server
// confirmed finds it shown as sent with its reference, or no basket when
// the customer had it emptied; a start after an order whose fate is not
// known says that it may have been sent.
#include "MainWinHarness.h"

#include "DialogScript.h"
#include "FakeServer.h"
#include "LogRecorder.h"

#include "ui/ActionWidgets.h"
#include "ui/ArticlesView.h"

#include "Other/ServiceSettings.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtk/gtk.h>

#include <wx/evtloop.h>
#include <wx/spinctrl.h>
#include <wx/timer.h>

namespace {

using MainWinTest::Installation;
using TestSupport::ChildOutput;
using TestSupport::Report;

void Open(MainWin*& window)
{
    wxSetWorkingDirectory(wxGetenv("HOME"));
    PanelSource::Register(MainWinTest::SmallPanelFacts);
    window = MainWinTest::StartWindow();
    if (window != nullptr) {
        static wxEvtHandler nowhere;
        wxGetApp().GetBasketTimer()->SetOwner(&nowhere);
    }
}

// Two panels, then the change PW_CHANGE names, as the customer or the
// design program makes it; then the process is killed.
void ChangeAndKill()
{
    MainWin* window = nullptr;
    Open(window);
    if (window == nullptr)
        return;
    window->AddPLWFile(wxGetCwd() + "/a.plw");
    window->AddPLWFile(wxGetCwd() + "/b.plw");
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

// An order the server confirms with "4711"; the process is killed while the
// box of the confirmation is shown (PW_ANSWER=kill) or after the customer
// had the basket emptied (PW_ANSWER=no).
void ConfirmedAndKill()
{
    MainWin* window = nullptr;
    Open(window);
    if (window == nullptr)
        return;
    const TestSupport::TestCertificates certificates;
    TestSupport::FakeServer server(certificates.Certificate(), certificates.Key(),
                                   [](const TestSupport::RecordedRequest&) {
                                       return TestSupport::CannedReply{200, "4711"};
                                   });
    ServiceSettings.CAFile = wxString::FromUTF8(certificates.Authority());
    MainWinTest::Eval("(set upload-url \"https://" + server.HostAndPath("/upload") + "\")");
    TestSupport::DialogScript script;
    script.answer = wxYES;
    window->SetPrompts(script.prompts);
    MainWinTest::ReadyToSend(window, {"a.plw"});
    const bool killInBox = std::string(std::getenv("PW_ANSWER")) == "kill";
    bool answered = false;
    const auto answer = TestSupport::WhenGtkDialogShown([&](GtkDialog* dialog) {
        if (killInBox) {
            std::fflush(stdout);
            kill(getpid(), SIGKILL);
        }
        answered = true;
        return TestSupport::ClickResponse(dialog, GTK_RESPONSE_NO);
    });
    OrderApp& app = wxGetApp();
    wxGUIEventLoop loop;
    app.CallAfter([&] { TestSupport::ClickButton(window, MainWin::kSendOrderId); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    wxTimer poll;
    poll.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if ((answered && !app.IsSending()) || std::chrono::steady_clock::now() > deadline)
            loop.Exit();
    });
    poll.Start(50);
    loop.Run();
    Report("after", MainWinTest::Positions());
    std::fflush(stdout);
    kill(getpid(), SIGKILL);
}
const bool kConfirmedAndKill = TestSupport::RegisterChild("ConfirmedAndKill", ConfirmedAndKill);

// The next start: the basket and what the customer was told.
void Restarted()
{
    PanelTest::LogRecorder log;
    MainWin* window = nullptr;
    Open(window);
    if (window == nullptr)
        return;
    std::string told;
    for (const auto& [level, text] : log.Entries())
        if (level <= wxLOG_Warning)
            told += (told.empty() ? "" : " || ") + text.utf8_string();
    Report("positions", MainWinTest::Positions());
    Report("told", told);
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

TEST(KeptBasketTest, AConfirmedOrderComesBackShownAsSentOrNotAtAll)
{
    const std::string sent = "Der Warenkorb des letzten Programmlaufs wurde bereits als Auftrag abgeschickt und vom "
                             "Server bestätigt (Referenznummer 4711). Schicken Sie ihn nur ab, wenn Sie dasselbe noch "
                             "einmal bestellen möchten.";
    const struct {
        const char* answer;
        const char* positions;
        std::string told;
    } cases[] = {{"kill", "a:1", sent}, {"no", "", ""}};
    for (const auto& c : cases) {
        const Installation installation;
        WritePanels(installation);
        const ChildOutput killed = installation.Run("ConfirmedAndKill", {std::string("PW_ANSWER=") + c.answer});
        EXPECT_EQ(killed.Has("after"), std::string(c.answer) == "no") << killed.raw;
        const ChildOutput out = installation.Run("KeptBasketRestarted");
        EXPECT_EQ(out["positions"], c.positions) << c.answer << ": " << out.raw;
        EXPECT_EQ(out["told"], c.told) << c.answer;
        // Told once.
        const ChildOutput again = installation.Run("KeptBasketRestarted");
        EXPECT_EQ(again["positions"], c.positions) << c.answer;
        EXPECT_EQ(again["told"], "") << c.answer;
    }
}

} // namespace
