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

// Two panels, the second one's count typed in on the basket page, then the
// process is killed.
void ChangeAndKill()
{
    MainWin* window = nullptr;
    Open(window);
    if (window == nullptr)
        return;
    window->AddPLWFile(wxGetCwd() + "/a.plw");
    window->AddPLWFile(wxGetCwd() + "/b.plw");
    std::vector<Action_SpinCtrl*> counts;
    for (wxWindow* child : window->GetBasketView()->GetChildren())
        if (auto* count = dynamic_cast<Action_SpinCtrl*>(child))
            counts.push_back(count);
    if (counts.size() != 2)
        return;
    MainWinTest::Spin(counts[1], 7);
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
    const Installation installation;
    WritePanels(installation);
    const ChildOutput killed = installation.Run("ChangeAndKill");
    ASSERT_EQ(killed["before"], "a:1 b:7") << killed.raw;
    const ChildOutput out = installation.Run("KeptBasketRestarted");
    EXPECT_EQ(out["positions"], "a:1 b:7") << out.raw;
    EXPECT_EQ(out["told"], "");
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
