// The overview page's ways out, on the shipped scripts: the online order
// and the quotation request after the checks and a confirmation, uploaded
// to a fake order server over HTTPS on 127.0.0.1; the order file with the
// question whether the basket is saved before it is emptied; the terms in
// the browser.
#include "MainWinHarness.h"

#include "DesignProgram.h"
#include "DialogScript.h"
#include "FakeServer.h"
#include "LogRecorder.h"
#include "TestSettings.h"

#include "ui/ArticlesView.h"

#include "Basket/KeptBasket.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtk/gtk.h>

#include <wx/evtloop.h>
#include <wx/timer.h>

namespace {

using namespace MainWinTest::ChildWindowTest;

// The titles of the windows shown on the display, the toolkit's and GTK's
// own, and what of an upload is still there.
std::string ShownWindows(OrderApp& app)
{
    std::string shown;
    GList* windows = gtk_window_list_toplevels();
    for (GList* at = windows; at != nullptr; at = at->next) {
        GtkWidget* widget = GTK_WIDGET(at->data);
        if (!gtk_widget_get_visible(widget))
            continue;
        const gchar* title = gtk_window_get_title(GTK_WINDOW(widget));
        shown += std::string(G_OBJECT_TYPE_NAME(widget)) + " '" + (title != nullptr ? title : "") + "'";
        if (GTK_IS_MESSAGE_DIALOG(widget))
            shown += ": " + MainWinTest::MessageText(GTK_DIALOG(widget));
        shown += "; ";
    }
    g_list_free(windows);
    shown += std::string("upload thread ") + (app.GetUploadThread() != nullptr ? "running" : "none") +
             ", upload dialog " + (app.GetUploadDialog() != nullptr ? "open" : "none");
    return shown;
}

// Presses the button from an event of the running loop, as the user does,
// and lets the loop run until what the press started (an upload and the
// box of its reply included) has ended. When it has not ended after a
// minute, the child reports what is shown and ends, so that the test fails
// saying where it stopped instead of running into its time limit.
void Press(MainWin* window, int id)
{
    OrderApp& app = wxGetApp();
    wxGUIEventLoop loop;
    bool pressed = false;
    app.CallAfter([&] {
        TestSupport::ClickButton(window, id);
        pressed = true;
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    wxTimer poll;
    poll.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (pressed && app.GetUploadThread() == nullptr && app.GetUploadDialog() == nullptr)
            loop.Exit();
        else if (std::chrono::steady_clock::now() > deadline) {
            Report("stuck",
                   "button " + std::to_string(id) + (pressed ? " pressed" : " not pressed") + ": " + ShownWindows(app));
            std::fflush(stdout);
            std::_Exit(4);
        }
    });
    poll.Start(20);
    loop.Run();
}

// Answers the reply box of an upload; its text lands in shown.
TestSupport::PendingAnswer AnswerReply(std::string& shown, int response)
{
    return TestSupport::WhenGtkDialogShown([&shown, response](GtkDialog* dialog) {
        shown = MainWinTest::MessageText(dialog);
        return TestSupport::ClickResponse(dialog, response);
    });
}

// The captions of the message boxes since the last call, the question's
// text with its caption.
std::string Boxes(DialogScript& script)
{
    std::string boxes;
    for (const std::string& message : script.messages) {
        const std::string caption = message.substr(0, message.find(':'));
        boxes += (boxes.empty() ? "" : "|") + (caption == "Bestätigen" ? message : caption);
    }
    script.messages.clear();
    return boxes;
}

void SendingOnline()
{
    wxSetWorkingDirectory(wxGetenv("HOME"));
    wxGetApp().UsePanelReader(MainWinTest::SmallPanelFacts);
    MainWin* window = MainWinTest::StartWindow();
    if (window == nullptr)
        return;
    // The basket watch's timer (brought forward whenever the window is
    // activated) would now and then, on a slow machine, catch the changed
    // file below before the sending does, with a box of its own; its checks
    // go nowhere here (the watch has tests of its own).
    static wxEvtHandler nowhere;
    wxGetApp().GetBasketTimer()->SetOwner(&nowhere);
    MainWinTest::AskTheTestsDesignProgram();
    const TestSupport::TestCertificates certificates;
    TestSupport::FakeServer server(certificates.Certificate(), certificates.Key(),
                                   [](const TestSupport::RecordedRequest&) {
                                       return TestSupport::CannedReply{200, "4711"};
                                   });
    PanelTest::TestSettings().Services.CAFile = wxString::FromUTF8(certificates.Authority());
    Eval("(set upload-url \"https://" + server.HostAndPath("/upload") + "\")");
    // The "quotation" field of every upload so far.
    const auto sent = [&] {
        std::string fields;
        for (const TestSupport::RecordedRequest& request : server.Requests())
            fields += (fields.empty() ? "" : " ") + request.Part("quotation").content;
        return "sent [" + fields + "]";
    };

    DialogScript script;
    script.answer = wxYES;
    window->SetPrompts(script.prompts);
    MainWinTest::ReadyToSend(window, {"a.plw", "dirty.plw"});
    const wxString home = wxGetCwd() + "/";
    MainWinTest::SavePicture(window, "picture", "overview-ready");
    // The overview's sums, as the page shows them: its text without tags.
    wxString summary = window->GetOrderView()->ToText();
    summary.Replace("\n", " ");
    Report("summary", summary.utf8_string());

    // Unsaved changes in the design program: no question, nothing sent.
    Press(window, MainWin::kSendOrderId);
    Report("unsaved", Boxes(script) + " " + sent());

    // A panel file changed on disk: the basket reloaded, then the order.
    ResetBasket(MainWinTest::AppContext());
    window->Intake().AddPLWFile(home + "a.plw");
    window->Intake().AddPLWFile(home + "b.plw");
    MainWinTest::ChangeOnDisk(home + "b.plw", "20\n");
    std::string shown;
    {
        const auto answer = AnswerReply(shown, GTK_RESPONSE_NO);
        Press(window, MainWin::kSendOrderId);
    }
    Report("order", Boxes(script) + " " + sent());
    Report("order-reply", shown.substr(0, shown.find('\n')) + " | " + Positions() + " | page " +
                              std::to_string(window->GetNotebook()->GetSelection()));

    // The quotation: No sends nothing, Yes sends it; Cancel in the reply
    // box keeps the basket.
    window->Intake().AddPLWFile(home + "a.plw");
    script.answer = wxNO;
    Press(window, MainWin::kRequestQuotationId);
    Report("quotation-no", Boxes(script) + " " + sent());
    script.answer = wxYES;
    {
        const auto answer = AnswerReply(shown, GTK_RESPONSE_OK);
        Press(window, MainWin::kRequestQuotationId);
    }
    Report("quotation-yes", Boxes(script) + " " + sent() + " | " + Positions());
    Report("quotation-reply", shown);
    MainWinTest::EndTheTestsDesignProgram();
}
const bool kSendingOnline = TestSupport::RegisterChild("OverviewSendingOnline", SendingOnline);

TEST(OverviewPageTest, OrdersAndQuotationsAreSentAfterTheChecksAndAYes)
{
    Installation installation;
    for (const char* name : {"a.plw", "b.plw", "dirty.plw"})
        installation.program.Write(std::string("home/") + name, "panel\n");
    MainWinTest::DesignProgram designer(installation);
    const ChildOutput out = installation.Run("OverviewSendingOnline", {designer.Environment()});
    ASSERT_FALSE(out.Has("stuck")) << out["stuck"];
    ASSERT_EQ(out["unsaved"], "Ungespeicherte Frontplatten sent []") << out.raw;
    // The overview lists what is ordered with its sums before it is sent.
    EXPECT_NE(out["summary"].find("Im Warenkorb 25,00 € Aufschlag 0,00 € MwSt. 19 % 4,75 € Summe 29,75 € "
                                  "Zzgl. Versandkosten (Selbstabholung) 0,00 €"),
              std::string::npos)
        << out["summary"];
    EXPECT_EQ(out["order"], "Warenkorb aktualisieren|Bestätigen: Bestellung jetzt abschicken? sent [0]");
    EXPECT_EQ(out["order-reply"], "Ihr Auftrag wurde erfolgreich übermittelt. |  | page 1");
    EXPECT_EQ(out["quotation-no"], "Bestätigen: Angebot jetzt anfordern? sent [0]");
    // A quotation is no order: it is called a quotation, and the basket stays.
    EXPECT_EQ(out["quotation-yes"], "Bestätigen: Angebot jetzt anfordern? sent [0 1] | a:1");
    EXPECT_EQ(out["quotation-reply"], "Ihre Angebotsanforderung wurde erfolgreich übermittelt.\\nReferenznummer: "
                                      "4711\\n\\nSie erhalten unser Angebot in Kürze. Der Warenkorb bleibt erhalten.");
    EXPECT_TRUE(std::filesystem::exists(out["picture"])) << out["picture"];
    std::printf("overview ready to send: %s\n", out["picture"].c_str());
}

// An order whose answer cannot be read, then one the server does not take:
// each box says what became of the order, offers in the second case to save
// it, and the basket stays; closed with the window's exit button, the
// basket is kept for the next start.
void FailedSend()
{
    wxSetWorkingDirectory(wxGetenv("HOME"));
    wxGetApp().UsePanelReader(MainWinTest::SmallPanelFacts);
    MainWin* window = MainWinTest::StartWindow();
    if (window == nullptr)
        return;
    static wxEvtHandler nowhere;
    wxGetApp().GetBasketTimer()->SetOwner(&nowhere);
    const TestSupport::TestCertificates certificates;
    TestSupport::FakeServer server(certificates.Certificate(), certificates.Key(),
                                   [](const TestSupport::RecordedRequest&) {
                                       return TestSupport::CannedReply{200, "<!DOCTYPE html>\n<html>Danke</html>"};
                                   });
    PanelTest::TestSettings().Services.CAFile = wxString::FromUTF8(certificates.Authority());
    Eval("(set upload-url \"https://" + server.HostAndPath("/upload") + "\")");
    DialogScript script;
    script.answer = wxYES;
    window->SetPrompts(script.prompts);
    MainWinTest::ReadyToSend(window, {"a.plw", "b.plw"});

    std::string shown;
    {
        const auto answer = AnswerReply(shown, GTK_RESPONSE_OK);
        Press(window, MainWin::kSendOrderId);
    }
    Report("unreadable", shown + " | " + Positions());

    Eval("(set upload-url \"https://127.0.0.1:" + std::to_string(TestSupport::ClosedPort()) + "/upload\")");
    std::string buttons;
    {
        const auto answer = TestSupport::WhenGtkDialogShown([&](GtkDialog* dialog) {
            shown = MainWinTest::MessageText(dialog);
            for (int response : {GTK_RESPONSE_YES, GTK_RESPONSE_NO, GTK_RESPONSE_CANCEL}) {
                GtkWidget* button = gtk_dialog_get_widget_for_response(dialog, response);
                const gchar* label = button != nullptr ? gtk_button_get_label(GTK_BUTTON(button)) : nullptr;
                buttons += std::string(buttons.empty() ? "" : "|") + (label != nullptr ? label : "-");
            }
            return TestSupport::ClickResponse(dialog, GTK_RESPONSE_CANCEL);
        });
        Press(window, MainWin::kSendOrderId);
    }
    Report("failed", shown + " | " + Positions());
    Report("failed-buttons", buttons);

    // Closed without keeping the form as a profile.
    script.answer = wxNO;
    TestSupport::ClickButton(window, MainWin::kExitButtonId);
    Report("closing", wxPendingDelete.Member(window) ? "closing" : "open");
    Report("kept", std::filesystem::exists(KeptBasketPath(MainWinTest::AppContext()).utf8_string()) ? "kept" : "none");
}
const bool kFailedSend = TestSupport::RegisterChild("OverviewFailedSend", FailedSend);

// The next start: the basket of the last run in the basket and its views.
void Restarted()
{
    wxSetWorkingDirectory(wxGetenv("HOME"));
    wxGetApp().UsePanelReader(MainWinTest::SmallPanelFacts);
    MainWin* window = MainWinTest::StartWindow();
    if (window == nullptr)
        return;
    std::string views;
    for (ArticlesView* view : {window->GetSmallBasketView(), window->GetBasketView(), window->GetOrderView()})
        views += view->ToText().Contains("a.plw") && view->ToText().Contains("b.plw") ? "ab " : "- ";
    Report("restarted", Positions() + " | " + views);
    MainWinTest::SavePicture(window, "picture", "basket-kept");
}
const bool kRestarted = TestSupport::RegisterChild("OverviewRestarted", Restarted);

TEST(OverviewPageTest, AnOrderThatWasNotPlacedKeepsItsBasketAcrossARestart)
{
    Installation installation;
    for (const char* name : {"a.plw", "b.plw"})
        installation.program.Write(std::string("home/") + name, "panel\n");
    const ChildOutput out = installation.Run("OverviewFailedSend");
    ASSERT_FALSE(out.Has("stuck")) << out["stuck"];
    // The server took the upload, but its answer is no reference number:
    // the order may have arrived.
    ASSERT_EQ(out["unreadable"], "Die Antwort des Servers auf Ihren Auftrag konnte nicht gelesen werden. Ihr Auftrag "
                                 "ist möglicherweise trotzdem angekommen: bitte schicken Sie ihn nicht noch einmal ab, "
                                 "sondern setzen Sie sich mit uns in Verbindung, um seinen Status zu prüfen. Der "
                                 "Warenkorb bleibt erhalten.\\n\\nErste Zeile der Antwort: <!DOCTYPE html> | a:1 b:1")
        << out.raw;
    const std::string failed = out["failed"];
    EXPECT_TRUE(failed.starts_with("Die Übermittlung Ihres Auftrags ist fehlgeschlagen. Der Server war nicht "
                                   "erreichbar.\\n\\nDie Übertragung meldete:\\n["))
        << failed;
    EXPECT_NE(failed.find("]\\n\\nWenn Sie einen HTTP-Proxy"), std::string::npos) << failed;
    EXPECT_TRUE(failed.ends_with("Ihr Auftrag wurde nicht aufgegeben. Sie können ihn als Bestelldatei speichern und "
                                 "uns zum Beispiel per E-Mail senden, oder den Warenkorb speichern und den Auftrag "
                                 "später noch einmal abschicken. | a:1 b:1"))
        << failed;
    EXPECT_EQ(out["failed-buttons"], "Als Bestelldatei speichern...|Warenkorb speichern|Schließen");
    EXPECT_EQ(out["closing"], "closing");
    EXPECT_EQ(out["kept"], "kept");

    const ChildOutput again = installation.Run("OverviewRestarted");
    EXPECT_EQ(again["restarted"], "a:1 b:1 | ab ab ab ") << again.raw;
    std::printf("basket kept across a restart: %s\n", again["picture"].c_str());
}

// A browser that cannot be started: the error says so in the program's
// language first, the toolkit's English words after it.
void TermsWithoutBrowser()
{
    MainWin* window = MainWinTest::StartWindow();
    if (window == nullptr)
        return;
    Eval("(set agb-url \"https://shop.example/agb\")");
    PanelTest::LogRecorder log;
    TestSupport::ClickButton(window, MainWin::kShowTermsId);
    Report("error", log.Errors().empty() ? std::string("none") : log.Errors().front());
}
const bool kTermsWithoutBrowser = TestSupport::RegisterChild("OverviewTermsWithoutBrowser", TermsWithoutBrowser);

TEST(OverviewPageTest, ABrowserThatDoesNotStartIsToldInTheProgramsLanguage)
{
    Installation installation;
    // No browser to be found: an empty folder is all the path holds.
    installation.program.Write("bin/none", "");
    const ChildOutput out =
        installation.Run("OverviewTermsWithoutBrowser", {"PATH=" + installation.program.Path() + "bin", "BROWSER="});
    EXPECT_TRUE(out["error"].starts_with("Die Adresse \"https://shop.example/agb\" konnte nicht im Browser geöffnet "
                                         "werden."))
        << out.raw;
}

// Answers the file dialog of the order file with the name in the folder;
// an empty name cancels it.
TestSupport::PendingAnswer ChooseFile(const std::string& folder, const std::string& name)
{
    auto named = std::make_shared<bool>(false);
    return TestSupport::WhenGtkDialogShown([=](GtkDialog* dialog) {
        if (!GTK_IS_FILE_CHOOSER(dialog))
            return false;
        if (name.empty())
            return TestSupport::ClickResponse(dialog, GTK_RESPONSE_CANCEL);
        GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
        if (!*named) {
            gtk_file_chooser_set_current_folder(chooser, folder.c_str());
            gtk_file_chooser_set_current_name(chooser, name.c_str());
            *named = true;
            return false;
        }
        // The chooser changes its folder when it gets to it.
        gchar* current = gtk_file_chooser_get_current_folder(chooser);
        const bool there = current != nullptr && folder == current;
        g_free(current);
        return there && TestSupport::ClickResponse(dialog, GTK_RESPONSE_ACCEPT);
    });
}

void OrderFile()
{
    wxSetWorkingDirectory(wxGetenv("HOME"));
    wxGetApp().UsePanelReader(MainWinTest::SmallPanelFacts);
    MainWin* window = MainWinTest::StartWindow();
    if (window == nullptr)
        return;
    DialogScript script;
    // The basket's own file dialog, after a Yes, is cancelled.
    script.prompts.chooseFiles = [](const wxString&, const wxString&, long) { return wxArrayString(); };
    window->SetPrompts(script.prompts);
    MainWinTest::FillCompleteProfile(window);
    const std::string home = wxGetCwd().utf8_string();

    struct Case {
        const char* key;
        const char* name; // empty: the file dialog cancelled
        int answer;       // to "Speichern erfolgt"
    };
    for (const Case& c : {Case{"cancelled", "", wxCANCEL}, Case{"cancel", "auftrag1", wxCANCEL},
                          Case{"yes-unsaved", "auftrag2", wxYES}, Case{"no", "auftrag3", wxNO}}) {
        if (Positions().empty())
            window->Intake().AddPLWFile(wxString::FromUTF8(home + "/a.plw"));
        window->GetNotebook()->ChangeSelection(5);
        script.answer = c.answer;
        {
            const auto answer = ChooseFile(home, c.name);
            Press(window, MainWin::kSaveOrderFileId);
        }
        std::string boxes;
        for (const std::string& message : script.messages)
            boxes += message + "|";
        script.messages.clear();
        const std::string file = home + "/" + c.name + ".plx2";
        Report(c.key, boxes + " " + (*c.name != 0 && std::filesystem::exists(file) ? "written" : "none") + " | " +
                          Positions() + " | page " + std::to_string(window->GetNotebook()->GetSelection()));
    }
    std::string views;
    for (ArticlesView* view : {window->GetSmallBasketView(), window->GetBasketView(), window->GetOrderView()})
        views += view->GetPageText().Contains("a.plw") ? "a " : "- ";
    Report("views", views);

    // The terms: the shipped scripts name no address of their own.
    TestSupport::ClickButton(window, MainWin::kShowTermsId);
    const std::string opened = home + "/opened";
    MainWinTest::WaitFor([&] { return std::filesystem::exists(opened); });
    std::ifstream in(opened);
    Report("terms", std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
}
const bool kOrderFile = TestSupport::RegisterChild("OverviewOrderFile", OrderFile);

TEST(OverviewPageTest, TheOrderFileAsksWhetherTheBasketIsSavedBeforeItIsEmptied)
{
    Installation installation;
    installation.program.Write("home/a.plw", "panel\n");
    MainWinTest::InstallFakeBrowser(installation);
    const ChildOutput out = installation.Run("OverviewOrderFile", MainWinTest::BrowserEnvironment(installation));
    const std::string saved = "Speichern erfolgt: Ihr Auftrag wurde in " + installation.program.Path() + "home/";
    const std::string question = ".plx2 gespeichert.\\nEs wird nun der Warenkorb geleert. Möchten Sie ihn vorher "
                                 "speichern?|";
    ASSERT_EQ(out["cancelled"], " none | a:1 | page 5") << out.raw;
    EXPECT_EQ(out["cancel"], saved + "auftrag1" + question + " written | a:1 | page 1");
    EXPECT_EQ(out["yes-unsaved"], saved + "auftrag2" + question + " written | a:1 | page 1");
    EXPECT_EQ(out["no"], saved + "auftrag3" + question + " written |  | page 1");
    EXPECT_EQ(out["views"], "- - - ");
    // The terms shipped beside the help pages, in the program's language.
    EXPECT_EQ(out["terms"], installation.program.Path() + "Help/de/plw_order_terms.htm");
}

} // namespace
