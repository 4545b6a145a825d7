// An order on its way, against a fake order server over HTTPS on 127.0.0.1
// that hangs, answers after a while, answers 500 or answers garbage: the
// progress dialog stays while the answer is awaited and shows the time
// going by, no second send of the basket can start, the server receives
// each order once, every outcome's box says what is known of the order, and
// closing the window during the wait asks, does not hang and keeps the
// basket noted as possibly sent.
#include "MainWinHarness.h"

#include "DialogScript.h"
#include "SendingByHand.h"
#include "TestSettings.h"

#include "ui/UploadDlg.h"

#include "Archive/Upload.h"
#include "Basket/KeptBasket.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>

#include <gtk/gtk.h>

#include <wx/evtloop.h>
#include <wx/scrolwin.h>
#include <wx/stattext.h>
#include <wx/timer.h>

namespace {

using namespace MainWinTest::ChildWindowTest;

// What the fake server does with an order.
enum class Answer {
    kHang,
    kSlow,
    kFailure,
    kGarbage
};

// The answer to an order; a hanging answer is the server holding the
// order until the test lets it go.
TestSupport::CannedReply Reply(Answer answer)
{
    switch (answer) {
    case Answer::kHang:
        return {200, "4711"};
    case Answer::kSlow:
        std::this_thread::sleep_for(std::chrono::seconds(2));
        return {200, "4712"};
    case Answer::kFailure:
        return {500, "Internal Server Error"};
    case Answer::kGarbage:
        return {200, std::string("\x01\xfe\x02 ", 4) + "<html>"};
    }
    return {200, "4711"};
}

// The labels of the window's static texts, joined by "|".
std::string Labels(wxWindow* window)
{
    std::string labels;
    for (wxWindow* child : window->GetChildren()) {
        if (auto* text = dynamic_cast<wxStaticText*>(child))
            labels += (labels.empty() ? "" : "|") + text->GetLabel().utf8_string();
        const std::string inner = Labels(child);
        if (!inner.empty())
            labels += (labels.empty() ? "" : "|") + inner;
    }
    return labels;
}

// The label that shows the elapsed time: the first of the form "h:mm:ss".
std::string Elapsed(wxWindow* dialog)
{
    for (wxWindow* child : dialog->GetChildren()) {
        auto* text = dynamic_cast<wxStaticText*>(child);
        const wxString label = text != nullptr ? text->GetLabel() : wxString();
        if (label.length() >= 7 && label[1] == ':' && label[4] == ':')
            return label.utf8_string();
    }
    return "none";
}

// Presses the send button from an event of the running loop, as the user
// does; once the server holds the order, during runs on every tick of the
// loop (every 50 ms) until it returns true. The loop runs until the upload
// has ended and its box was answered with the response; what the box said
// is given back. When that has not happened after a minute, the child
// reports where it stopped and ends.
std::string Send(MainWin* window, SendingByHand::HeldServer& server, int response,
                 const std::function<bool()>& during = nullptr)
{
    OrderApp& app = wxGetApp();
    const int before = server.Received();
    std::string shown = "no box";
    bool answered = false;
    const auto answer = TestSupport::WhenGtkDialogShown([&](GtkDialog* dialog) {
        shown = TestSupport::MessageBoxText(dialog);
        answered = true;
        return TestSupport::ClickResponse(dialog, response);
    });
    wxGUIEventLoop loop;
    bool pressed = false;
    bool done = during == nullptr;
    bool busy = false;
    app.CallAfter([&] {
        TestSupport::ClickButton(window, MainWin::kSendOrderId);
        pressed = true;
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    wxTimer poll;
    poll.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (busy)
            return;
        busy = true;
        if (!done && server.Received() > before)
            done = during();
        if (pressed && done && answered && !app.IsSending() && app.GetUploadDialog() == nullptr)
            loop.Exit();
        else if (std::chrono::steady_clock::now() > deadline) {
            Report("stuck", std::string(pressed ? "pressed" : "not pressed") + (done ? ", done" : ", not done") +
                                (answered ? ", answered" : ", no box") +
                                (app.IsSending() ? ", sending" : ", not sending"));
            std::fflush(stdout);
            std::_Exit(4);
        }
        busy = false;
    });
    poll.Start(50);
    loop.Run();
    return shown;
}

std::string FileText(const wxString& path)
{
    std::ifstream in(path.utf8_string(), std::ios::binary);
    return in ? std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()) : "none";
}

// The note of the sending as its first line, whether it says when the order
// went ("at") and how many rows it names; "none" without a note.
std::string NoteText(const wxString& path)
{
    const std::string text = FileText(path);
    if (text == "none")
        return text;
    std::string summary = text.substr(0, text.find('\n'));
    int rows = 0;
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
        if (text.compare(at + 1, 3, "at ") == 0)
            summary += " | at";
        rows += text.compare(at + 1, 4, "row ") == 0 ? 1 : 0;
    }
    return summary + (rows > 0 ? " | " + std::to_string(rows) + " rows" : "");
}

void SendingWait()
{
    wxSetWorkingDirectory(wxGetenv("HOME"));
    wxGetApp().UsePanelReader(MainWinTest::SmallPanelFacts);
    MainWin* window = MainWinTest::StartWindow();
    if (window == nullptr)
        return;
    static wxEvtHandler nowhere;
    wxGetApp().GetBasketTimer()->SetOwner(&nowhere);
    OrderApp& app = wxGetApp();
    std::atomic<Answer> answer{Answer::kHang};
    SendingByHand::HeldServer server([&](const TestSupport::RecordedRequest&) { return Reply(answer.load()); });
    DialogScript script;
    script.answer = wxYES;
    window->SetPrompts(script.prompts);
    MainWinTest::ReadyToSend(window, {"a.plw", "b.plw"});
    const wxString home = wxGetCwd() + "/";
    const wxString note = KeptBasketSendingPath(MainWinTest::AppContext());

    // The server hangs: the dialog stays with the time going by, the
    // window takes no second send, "Abbrechen" ends the wait.
    int step = 0;
    std::string firstElapsed;
    auto clock = std::chrono::steady_clock::now();
    std::string shown = Send(window, server, GTK_RESPONSE_OK, [&] {
        UploadDlg* dialog = app.GetUploadDialog();
        if (dialog == nullptr)
            return true;
        switch (step) {
        case 0:
            // The message changes as the dialog moves on to the waiting.
            if (!dialog->IsShownOnScreen() || !dialog->IsAwaitingAnswer() || !dialog->GetMessage().Contains("erwartet"))
                return false;
            Report("hang-dialog", dialog->GetTitle().utf8_string() + " | " + dialog->GetMessage().utf8_string() +
                                      " | " + Labels(dialog));
            // The frame takes its close; what it shows takes nothing.
            Report("hang-window", std::string(window->IsEnabled() ? "frame enabled" : "frame disabled") + ", " +
                                      (window->GetContentPanel()->IsEnabled() ? "form enabled" : "form disabled"));
            Report("hang-note", NoteText(note));
            MainWinTest::SavePicture(dialog, "hang-picture", "upload-waiting");
            firstElapsed = Elapsed(dialog);
            // A second send: the window is disabled, and the command, as if
            // it got through, sends nothing and asks nothing.
            script.messages.clear();
            TestSupport::ClickButton(window, MainWin::kSendOrderId);
            Report("hang-second", script.messages.empty() ? "nothing asked" : script.messages.front());
            // An archive handed to the upload as well: the running upload
            // stays the only one, its dialog in front.
            {
                UploadThread* const thread = app.GetUploadThread();
                app.StartUploadWithProgress(home + "a.plw", true);
                Report("hang-archive", app.GetUploadThread() == thread && app.GetUploadDialog() == dialog
                                           ? "the same upload"
                                           : "another upload");
            }
            clock = std::chrono::steady_clock::now();
            step = 1;
            return false;
        case 1:
            // The clock of the dialog moves while the server is silent.
            if (std::chrono::steady_clock::now() - clock < std::chrono::milliseconds(2200))
                return false;
            Report("hang-elapsed", firstElapsed + " " + Elapsed(dialog));
            Report("hang-received", server.Received());
            // The request is out: "Abbrechen" asks first, and only the
            // answer to abort all the same ends the wait.
            TestSupport::ClickButton(dialog, wxID_CANCEL);
            Report("hang-asked", std::string(dialog->IsAskingToAbort() ? "asked" : "not asked") + " | " +
                                     (app.IsSending() ? "sending" : "not sending"));
            MainWinTest::SavePicture(dialog, "asked-picture", "upload-asked");
            TestSupport::ClickButton(dialog, dialog->GetAbortAnywayButton()->GetId());
            return true;
        }
        return true;
    });
    Report("hang-box", shown);
    Report("hang-after", Positions() + " | " + NoteText(note));
    server.Open();

    // No answer within the time of the settings.
    server.Hold();
    PanelTest::TestSettings().Services.LowSpeedTime = 2;
    Report("timeout-box", Send(window, server, GTK_RESPONSE_OK));
    PanelTest::TestSettings().Services.LowSpeedTime = 60;
    server.Open();
    Report("timeout-received", server.Received());

    answer = Answer::kFailure;
    Report("failure-box", Send(window, server, GTK_RESPONSE_OK));
    answer = Answer::kGarbage;
    Report("garbage-box", Send(window, server, GTK_RESPONSE_OK));
    Report("garbage-after", Positions() + " | " + NoteText(note));

    // An answer after two seconds: the dialog waits for it, the order is
    // placed, the basket emptied.
    answer = Answer::kSlow;
    bool waited = false;
    shown = Send(window, server, GTK_RESPONSE_NO, [&] {
        UploadDlg* dialog = app.GetUploadDialog();
        if (dialog != nullptr && dialog->IsShownOnScreen() && dialog->IsAwaitingAnswer())
            waited = true;
        return waited || dialog == nullptr;
    });
    Report("slow-box", shown.substr(0, shown.find('\n')) + " | " + (waited ? "waited" : "not seen"));
    Report("slow-after", Positions() + " | " + NoteText(note));
    Report("received", server.Received());

    // Closing during the wait: first the customer waits, then closes.
    window->Intake().AddPLWFile(home + "a.plw");
    server.Hold();
    answer = Answer::kHang;
    OrderApp* application = &app;
    bool asked = false;
    wxGUIEventLoop loop;
    app.CallAfter([&] { TestSupport::ClickButton(window, MainWin::kSendOrderId); });
    wxTimer poll;
    bool busy = false;
    script.messages.clear();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    poll.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (busy)
            return;
        busy = true;
        UploadDlg* dialog = application->GetUploadDialog();
        if (!asked && dialog != nullptr && dialog->IsAwaitingAnswer()) {
            asked = true;
            script.messages.clear();
            script.answer = wxYES; // "Warten"
            window->Close();
            Report("close-wait", std::string(wxPendingDelete.Member(window) ? "closing" : "open") + " | " +
                                     (application->IsSending() ? "sending" : "not sending"));
            Report("close-question", script.messages.empty() ? "none" : script.messages.front());
            script.answer = wxNO; // "Schließen", and no profile kept
            const auto before = std::chrono::steady_clock::now();
            window->Close();
            const auto took = std::chrono::steady_clock::now() - before;
            Report("close-took", took < std::chrono::seconds(2) ? "quick" : "slow");
            Report("close-closed", std::string(wxPendingDelete.Member(window) ? "closing" : "open") + " | " +
                                       (application->GetUploadDialog() == nullptr ? "no dialog" : "dialog"));
            Report("close-kept", FileText(KeptBasketPath(MainWinTest::AppContext())) != "none" ? "kept" : "lost");
            Report("close-note", NoteText(note));
        }
        // The transfer, told to stop, ends by itself soon after.
        UploadThread* thread = application->GetUploadThread();
        if (asked && (thread == nullptr || !thread->IsAlive()))
            loop.Exit();
        else if (std::chrono::steady_clock::now() > deadline) {
            Report("stuck", std::string("closing, thread ") +
                                (application->GetUploadThread() != nullptr && application->GetUploadThread()->IsAlive()
                                     ? "alive"
                                     : "ended"));
            std::fflush(stdout);
            std::_Exit(4);
        }
        busy = false;
    });
    poll.Start(50);
    loop.Run();
    Report("close-boxes", TestSupport::ShownMessageDialog() == nullptr ? "none" : "a box");
    Report("close-note-after", NoteText(note));
    server.Open();
}
const bool kSendingWait = TestSupport::RegisterChild("SendingWait", SendingWait);

TEST(SendingWaitTest, AnOrderOnItsWayIsShownSentOnceAndReportedAsFarAsItIsKnown)
{
    Installation installation;
    for (const char* name : {"a.plw", "b.plw"})
        installation.program.Write(std::string("home/") + name, "panel\n");
    MainWinTest::OwnDisplay display;
    const ChildOutput out = installation.Run("SendingWait", {display.Environment()});
    ASSERT_FALSE(out.Has("stuck")) << out["stuck"] << out.raw;

    // While the server is silent the dialog stays, says that the answer is
    // awaited, its clock runs, and the window takes nothing.
    EXPECT_NE(out["hang-dialog"].find("Bestellung hochladen | Ihre Bestelldatei ist übertragen. Die Antwort des "
                                      "Servers wird erwartet..."),
              std::string::npos)
        << out["hang-dialog"];
    EXPECT_EQ(out["hang-window"], "frame enabled, form disabled");
    EXPECT_EQ(out["hang-asked"], "asked | sending");
    EXPECT_EQ(out["hang-note"], "sending | at | 2 rows");
    EXPECT_EQ(out["hang-second"], "nothing asked");
    EXPECT_EQ(out["hang-archive"], "the same upload");
    const std::string elapsed = out["hang-elapsed"];
    ASSERT_EQ(elapsed.size(), 15u) << elapsed;
    EXPECT_NE(elapsed.substr(0, 7), elapsed.substr(8)) << elapsed;
    EXPECT_EQ(out["hang-received"], "1");
    EXPECT_TRUE(std::filesystem::exists(out["hang-picture"])) << out["hang-picture"];
    std::printf("upload waiting for the server: %s\n", out["hang-picture"].c_str());
    std::printf("abort asked while waiting: %s\n", out["asked-picture"].c_str());

    // Cancelled, timed out, failed at the server: not known whether it
    // arrived, never "not placed"; the basket stays, noted as possibly sent.
    const std::string unknown = "Ob Ihr Auftrag angekommen ist, ist nicht bekannt: bitte schicken Sie ihn nicht noch "
                                "einmal ab, sondern setzen Sie sich mit uns in Verbindung, um seinen Status zu "
                                "prüfen. Der Warenkorb bleibt erhalten.";
    const std::string sentButEnded =
        "Ihr Auftrag wurde abgeschickt, aber die Übertragung endete, bevor der Server geantwortet hat.\\n\\nDie "
        "Übertragung meldete:\\n[";
    const struct {
        const char* key;
        std::string start;
        std::string detail;
    } unclear[] = {
        {"hang-box", sentButEnded,
         "Die Übertragung wurde abgebrochen (Operation was aborted by an application callback)]"},
        {"timeout-box", sentButEnded, "Zeitüberschreitung (Timeout was reached)]"},
        {"failure-box",
         "Der Server hat Ihren Auftrag entgegengenommen, meldete dann aber einen eigenen Fehler.\\n\\nDie "
         "Übertragung meldete:\\n[",
         "HTTP 500]"},
    };
    for (const auto& c : unclear) {
        EXPECT_EQ(out[c.key], c.start + c.detail + "\\n\\n" + unknown) << c.key;
        EXPECT_EQ(out[c.key].find("nicht aufgegeben"), std::string::npos) << c.key;
    }
    EXPECT_EQ(out["hang-after"], "a:1 b:1 | sending | at | 2 rows");
    EXPECT_EQ(out["timeout-received"], "2");
    EXPECT_TRUE(
        out["garbage-box"].starts_with("Die Antwort des Servers auf Ihren Auftrag konnte nicht gelesen werden."))
        << out["garbage-box"];
    EXPECT_EQ(out["garbage-after"], "a:1 b:1 | sending | at | 2 rows");

    // The answer that comes late places the order; the basket and its note
    // go.
    EXPECT_EQ(out["slow-box"], "Ihr Auftrag wurde erfolgreich übermittelt. | waited");
    EXPECT_EQ(out["slow-after"], " | none");
    EXPECT_EQ(out["received"], "5");

    // Closing during the wait asks; waiting keeps the window, closing does
    // not wait for the server and keeps the basket noted as possibly sent.
    EXPECT_EQ(out["close-wait"], "open | sending");
    EXPECT_NE(out["close-question"].find("Programm beenden: Ihr Auftrag wird gerade übertragen"), std::string::npos)
        << out["close-question"];
    EXPECT_NE(out["close-question"].find("[Warten|Schließen|]"), std::string::npos) << out["close-question"];
    EXPECT_EQ(out["close-took"], "quick");
    EXPECT_EQ(out["close-closed"], "closing | no dialog");
    EXPECT_EQ(out["close-kept"], "kept");
    EXPECT_EQ(out["close-note"], "sending | at | 1 rows");
    EXPECT_EQ(out["close-boxes"], "none");
    EXPECT_EQ(out["close-note-after"], "sending | at | 1 rows");

    // The next start shows the basket and says that it may have been sent.
    const ChildOutput again = installation.Run("KeptBasketRestarted");
    EXPECT_EQ(again["positions"], "a:1") << again.raw;
    EXPECT_EQ(again["told"], "Der Warenkorb des letzten Programmlaufs wurde möglicherweise schon als Auftrag "
                             "abgeschickt: ob der Auftrag angekommen ist, ist nicht bekannt. Bitte setzen Sie sich "
                             "mit uns in Verbindung, um seinen Status zu prüfen, bevor Sie ihn noch einmal "
                             "abschicken.");
}

} // namespace
