// The web-shop client's news in the main window: the progress lines of an
// upload, the refused files and the cart at the end of a batch, the
// client's messages, the shop address of the ordering command, and a batch
// of three open panels ordered from a fake web shop over HTTPS on
// 127.0.0.1, and a shop out of reach told in the program's language.
#include "Support/Documents.h"
#include "Support/MainFrameHarness.h"
#include "Support/ProgramLanguage.h"

#include "MainWin/WebshopEvents.h"

#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Common/DialogHost.h"

#include "IO/Orders/Webshop.h"
#include "Other/ServiceSettings.h"
#include "Other/UserNotices.h"
#include "RecordedNotices.h"
#include "TestSettings.h"

#include "FakeServer.h"
#include "LogRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <wx/app.h>

using TestSupport::AdminLevel;
using TestSupport::CannedReply;
using TestSupport::FakeServer;
using TestSupport::RecordedRequest;
using TestSupport::ShownMainFrame;
using TestSupport::TestSettingsStore;

namespace {

// Records the addresses the host is asked to open.
struct RecordedBrowser {
    // The opener captures this object's address, so the recorder has to stay where it is and be
    // destroyed before the host. The tests declare it after the frame for that reason: locals are
    // destroyed in reverse order, and the destructor can still hand the former opener back.
    explicit RecordedBrowser(DialogHost& host) : host(host)
    {
        previous =
            host.SetAddressOpener([this](const wxString& address) { addresses.push_back(address.utf8_string()); });
    }
    ~RecordedBrowser() { host.SetAddressOpener(previous); }
    DialogHost& host;
    std::function<void(const wxString&)> previous;
    std::vector<std::string> addresses;
};

// Records the progress display's updates (bar, percentage, text).
struct RecordedProgress {
    // Keeps only the calls that begin with "update " and cuts off those seven characters, so
    // "update 1 75 Datei ..." becomes "1 75 Datei ...". The order of the calls is kept.
    std::vector<std::string> Updates() const
    {
        std::vector<std::string> updates;
        for (const std::string& call : notices.calls)
            if (call.starts_with("update "))
                updates.push_back(call.substr(7));
        return updates;
    }
    PanelTest::RecordedNotices notices;
};

// Fills the queue without calling Advance. The tests that use it set the queue's state by hand and
// pass the client's events themselves, so they need no server.
void QueueFiles(Halvorn::WebshopAccess& webshop, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        webshop.AddFile(wxFileName("/panels", name));
}

TEST(WebshopEvents, TheProgressLinesCountTheFileFromOneAndTruncateTheKilobytes)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const ShownMainFrame frame(store);
    Halvorn::WebshopAccess& webshop = frame->GetWebshop();
    QueueFiles(webshop, {"a.plw", "b.plw", "c.plw"});
    // The entry index counts from 0, the text from 1: entry 0 of 3 is shown as "Datei 1/3".
    webshop.SetCurrentEntry(0);
    webshop.SetFileCount(3);
    struct Case {
        double sent, total;
        std::string text;
        long hundredths;
    };
    // 1536 / 1024 is 1.5 and 2047 / 1024 is just under 2, so both are cut to 1KB. The share 1536 /
    // 2047 is 0.75037, in hundredths of a percent 7503 after truncation. A total of 0 must give 0
    // and not a division by zero. Once all bytes are sent, the text changes to the check on the
    // server and shows one size only.
    const Case cases[] = {
        {1536, 2047, "Datei 1/3 - Upload: 1KB/1KB (a.plw)", 7503},
        {0, 0, "Datei 1/3 - Upload: 0KB (Prüfe a.plw auf Server)", 0},
        {4096, 4096, "Datei 1/3 - Upload: 4KB (Prüfe a.plw auf Server)", 10000},
    };
    for (const Case& c : cases) {
        // Starting from -1 proves that the function writes the value even where the result is 0.
        long hundredths = -1;
        EXPECT_EQ(WebshopProgressText(webshop, c.sent, c.total, &hundredths).utf8_string(), c.text);
        EXPECT_EQ(hundredths, c.hundredths) << c.sent;
    }
    webshop.Queue().clear();
}

TEST(WebshopEvents, ProgressGoesToTheMainWindowAsAQueuedCommandAndAnEmptyQueueSendsNothing)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const ShownMainFrame frame(store);
    wxTheApp->SetTopWindow(frame.get());
    const RecordedProgress progress;
    Halvorn::WebshopAccess& webshop = frame->GetWebshop();

    // The queue is still empty here, so there is no file the progress could belong to, and no
    // update may appear.
    Halvorn::WebshopAccess::UploadProgress sent{1536, 2047};
    EXPECT_FALSE(WebshopEventProcess(Halvorn::WebshopProgress, boost::any(static_cast<MainFrame*>(frame.get())),
                                     boost::any(sent)));
    // Progress arrives as a queued command, so the absence of an update means something only after
    // the pending events have been handled.
    TestSupport::Settle();
    EXPECT_TRUE(progress.Updates().empty());

    QueueFiles(webshop, {"a.plw", "b.plw", "c.plw"});
    webshop.SetCurrentEntry(0);
    webshop.SetFileCount(3);
    // Progress returns false, unlike the end of the queue and the status message, for which the
    // tests below expect true.
    EXPECT_FALSE(WebshopEventProcess(Halvorn::WebshopProgress, boost::any(static_cast<MainFrame*>(frame.get())),
                                     boost::any(sent)));
    TestSupport::Settle();
    // Bar 1 at 75 percent: the display takes whole percents, and 7503 hundredths are 75.03.
    EXPECT_EQ(progress.Updates(), std::vector<std::string>{"1 75 Datei 1/3 - Upload: 1KB/1KB (a.plw)"});
    webshop.Queue().clear();
    wxTheApp->SetTopWindow(nullptr);
}

TEST(WebshopEvents, TheEndOfABatchReportsTheRefusedFilesOnceAndOpensTheCartOnlyAfterAnUpload)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const ShownMainFrame frame(store);
    const RecordedBrowser browser(frame->Dialogs());
    const wxString previousUrl = PanelTest::TestSettings().ShopURL;
    PanelTest::TestSettings().ShopURL = "x/%d?t=%s";
    Halvorn::WebshopAccess& webshop = frame->GetWebshop();
    QueueFiles(webshop, {"a.plw", "b.plw"});
    // One file uploaded and one refused: a single success is enough for the cart to open, and the
    // refused file is still reported.
    webshop.Queue()[0].status = Halvorn::UploadEntry::Uploaded;
    webshop.Queue()[1].status = Halvorn::UploadEntry::Failed;
    webshop.Queue()[1].message = wxString::FromUTF8("zu groß");
    {
        // A recorder of its own for each end of a batch, so that the second check does not see the
        // errors of the first.
        const PanelTest::LogRecorder log;
        EXPECT_TRUE(WebshopEventProcess(Halvorn::WebshopQueueDone, boost::any(static_cast<MainFrame*>(frame.get())),
                                        boost::any(Halvorn::WebshopAccess::UploadProgress{})));
        EXPECT_EQ(log.Errors(), std::vector<std::string>{"Fehler bei Datei b.plw\nzu groß\n"});
    }
    // The client holds no token yet: its place stays empty.
    EXPECT_EQ(browser.addresses, std::vector<std::string>{"https://x/%d?t="});

    // Now no entry is uploaded, so the cart must stay closed. The percent sign in the message must
    // come out as it is.
    webshop.Queue()[0].status = Halvorn::UploadEntry::Failed;
    webshop.Queue()[0].message = "100% voll";
    {
        const PanelTest::LogRecorder log;
        WebshopEventProcess(Halvorn::WebshopQueueDone, boost::any(static_cast<MainFrame*>(frame.get())),
                            boost::any(Halvorn::WebshopAccess::UploadProgress{}));
        // Both refusals are joined into one error in queue order, not logged one by one.
        EXPECT_EQ(log.Errors(),
                  std::vector<std::string>{"Fehler bei Datei a.plw\n100% voll\nFehler bei Datei b.plw\nzu groß\n"});
    }
    // Still the one address from the first batch end.
    EXPECT_EQ(browser.addresses.size(), 1u);
    webshop.Queue().clear();
    PanelTest::TestSettings().ShopURL = previousUrl;
}

TEST(WebshopEvents, TheClientsMessageIsReportedLiterally)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const ShownMainFrame frame(store);
    // Each percent sequence would ask for an argument if the text were passed on as a format
    // string; the log must show it character for character.
    frame->GetWebshop().SetStatusText("50% %s %d", false);
    const PanelTest::LogRecorder log;
    EXPECT_TRUE(WebshopEventProcess(Halvorn::WebshopStatus, boost::any(static_cast<MainFrame*>(frame.get())),
                                    boost::any(Halvorn::WebshopAccess::UploadProgress{})));
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"50% %s %d"});
}

TEST(WebshopEvents, InWebshopModeTheOrderingCommandOpensTheShop)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const ShownMainFrame frame(store);
    const RecordedBrowser browser(frame->Dialogs());
    const wxString previousUrl = PanelTest::TestSettings().ShopURL;
    const bool previousMode = PanelTest::TestSettings().UseWebshop;
    PanelTest::TestSettings().ShopURL = "shop.test/cart?token=%s";
    PanelTest::TestSettings().UseWebshop = true;
    wxCommandEvent start(wxEVT_MENU, Cmd::StartOrdering);
    frame->ProcessWindowEvent(start);
    // With no token from a shop yet, the address ends right after "token=".
    EXPECT_EQ(browser.addresses, std::vector<std::string>{"https://shop.test/cart?token="});
    PanelTest::TestSettings().ShopURL = previousUrl;
    PanelTest::TestSettings().UseWebshop = previousMode;
}

// The shop's settings for the test's lifetime: the fake shop's address, its
// certificate authority, web-shop mode without login, the cart address.
class ShopSettings {
public:
    // Both copies are taken in the initializer list, before the body changes anything. The service
    // settings have a record of their own and are saved and put back separately. The short
    // timeouts keep a shop that does not answer from holding up a test.
    ShopSettings(const std::string& address, const std::string& authority)
        : savedService_(PanelTest::TestSettings().Services), savedSettings_(PanelTest::TestSettings())
    {
        PanelTest::TestSettings().Services.CAFile = wxString::FromUTF8(authority);
        PanelTest::TestSettings().Services.ConnectTimeout = 2;
        PanelTest::TestSettings().Services.LowSpeedTime = 2;
        PanelTest::TestSettings().WAF = wxString::FromUTF8(address);
        PanelTest::TestSettings().UseWebshop = true;
        PanelTest::TestSettings().UseWebshopLogin = false;
        PanelTest::TestSettings().ShopURL = "shop.test/cart?token=%s";
    }
    ~ShopSettings()
    {
        PanelTest::TestSettings().Services = savedService_;
        PanelTest::TestSettings() = savedSettings_;
    }
    // A copy would put the old settings back when it is destroyed, while the original is still in
    // use.
    ShopSettings(const ShopSettings&) = delete;
    ShopSettings& operator=(const ShopSettings&) = delete;

private:
    ServiceSettingsRecord savedService_;
    GlobalSettingsRecord savedSettings_;
};

// A fake web shop over HTTPS on 127.0.0.1 with its settings: a new shop
// user gets the token "T1", the upload of "b.plw" is refused, every other
// upload taken.
struct FakeShop {
    // The order of the members matters: the server needs the certificates, and the settings need
    // the server's address and the authority. On destruction the settings are restored first, and
    // the server goes before its certificates.
    FakeShop()
        : server(certificates.Certificate(), certificates.Key(),
                 [](const RecordedRequest& request) {
                     if (request.Part("cmd").content == "createWebshopuser")
                         return CannedReply{200, R"({"token":"T1","orders":[]})"};
                     // The refusal is an HTTP 200 like every other reply, so the client has to
                     // find the error in the body. The message reaches the user in the "Fehler bei
                     // Datei" text.
                     if (request.Part("fileBinary").fileName == "b.plw")
                         return CannedReply{200, R"({"errorCode":"5500","errorMessage":"zu groß"})"};
                     return CannedReply{200, "{}"};
                 }),
          settings(server.HostAndPath("/api"), certificates.Authority())
    {
    }
    // The names of the uploaded files, in order.
    std::vector<std::string> Uploads()
    {
        std::vector<std::string> names;
        for (const RecordedRequest& request : server.Requests()) {
            if (request.Part("cmd").content == "plwUpload")
                names.push_back(request.Part("fileBinary").fileName);
        }
        return names;
    }
    const TestSupport::TestCertificates certificates;
    FakeServer server;
    const ShopSettings settings;
};

// Lets the main window handle the client's news until the browser was asked
// to open the cart (20 seconds at most).
void RunUntilTheCartOpens(const RecordedBrowser& browser)
{
    // A steady clock keeps the limit independent of changes to the system time. Running out of
    // time is not reported here; the caller's check of the addresses or updates then fails.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (browser.addresses.empty() && std::chrono::steady_clock::now() < deadline) {
        TestSupport::Settle();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Handles the events still queued when the cart opened, so that the updates and errors read
    // afterwards are complete.
    TestSupport::Settle();
}

// A start in web-shop mode (an administrator's first start among them) with
// the shop out of reach: the box tells the reason in the program's
// language, the transfer library's own words only after it.
TEST(WebshopEvents, AShopOutOfReachAtTheStartIsToldInTheProgramsLanguage)
{
    const TestSettingsStore store;
    const AdminLevel admin(1);
    const TestSupport::ProgramLanguage english(true);
    const int closed = TestSupport::ClosedPort();
    // Set before the frame exists, so that the frame is already created with the unreachable
    // address and web-shop mode.
    const ShopSettings settings("127.0.0.1:" + std::to_string(closed) + "/api", std::string());
    const ShownMainFrame frame(store);
    const PanelTest::LogRecorder log;
    frame->GetWebshop().Advance();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Waits for both messages, the reason and the general notice, and gives up after 20 seconds.
    // The size is then asserted, because the checks below read both entries.
    while (log.Errors().size() < 2 && std::chrono::steady_clock::now() < deadline) {
        TestSupport::Settle();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const std::vector<std::string> errors = log.Errors();
    ASSERT_EQ(errors.size(), 2u);
    // The program's sentence comes first, the transfer library's text follows in brackets. Only
    // the beginning up to the port number is compared, and then the closing bracket; the wording
    // in between is left open.
    const std::string reason = "Web shop error: No connection to the server. (Couldn't connect to server: Failed to "
                               "connect to 127.0.0.1 port " +
                               std::to_string(closed);
    EXPECT_EQ(errors[0].substr(0, reason.size()), reason) << errors[0];
    EXPECT_EQ(errors[0].back(), ')') << errors[0];
    EXPECT_EQ(errors[1], "The web shop cannot be reached at the moment, or there is a technical problem.");
}

bool Has(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(WebshopEvents, ABatchOfThreePanelsWithTheSecondRefusedEndsInOneErrorAndOneCart)
{
    // Created before the frame, so that the shop's settings are in place when the frame starts and
    // stay until it is gone.
    FakeShop shop;
    ASSERT_TRUE(shop.certificates.Ok());
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const TestSupport::TemporaryFolder folder;
    const ShownMainFrame frame(store);
    wxTheApp->SetTopWindow(frame.get());
    for (const char* name : {"a.plw", "b.plw", "c.plw"}) {
        // The panels are written to disk and opened through the frame, so that the ordering
        // command finds three open documents with real files behind them.
        const std::filesystem::path file = folder.path() / name;
        ASSERT_TRUE(TestSupport::WritePanelFile(*TestSupport::PanelWithHoles({{20000, 20000}}), file));
        frame->CmdOpenFile(wxString::FromUTF8(file.string()));
    }
    // The recorders start after the files are opened, so that messages from opening them do not
    // count towards the batch.
    const RecordedBrowser browser(frame->Dialogs());
    const RecordedProgress progress;
    const PanelTest::LogRecorder log;

    wxCommandEvent order(wxEVT_MENU, Cmd::OrderAllPanels);
    frame->ProcessWindowEvent(order);
    RunUntilTheCartOpens(browser);

    // "T1" is the token from the fake shop's reply to createWebshopuser, so this also shows that
    // the user was created before the cart was opened.
    EXPECT_EQ(browser.addresses, std::vector<std::string>{"https://shop.test/cart?token=T1"});
    const std::vector<std::string> errors = log.Errors();
    // The first count asks for the exact text once, the second for no further file error, such as
    // one for "a.plw". Other lines in the log do not fail the test; their number is only printed.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "Fehler bei Datei b.plw\nzu groß\n"), 1) << errors.size();
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& e) { return e.starts_with("Fehler bei Datei"); }),
              1);
    // The batch line counts from 0, the transfer line from 1.
    const std::vector<std::string> updates = progress.Updates();
    // The percentage is the share of files already finished, cut to a whole number: 0 of 3 is 0, 1
    // of 3 is 33, 2 of 3 is 66.
    EXPECT_TRUE(Has(updates, "0 0 Datei 0/3 - Dateiupload (a.plw)"));
    EXPECT_TRUE(Has(updates, "0 33 Datei 1/3 - Dateiupload (b.plw)"));
    EXPECT_TRUE(Has(updates, "0 66 Datei 2/3 - Dateiupload (c.plw)"));
    // How often and at which byte counts the transfer reports is not fixed, so only the bar and
    // the file's position are looked for.
    EXPECT_TRUE(std::any_of(updates.begin(), updates.end(), [](const std::string& update) {
        return update.starts_with("1 ") && update.find("Datei 3/3 - Upload: ") != std::string::npos;
    }));
    // The refusal of "b.plw" must not stop the batch: "c.plw" is sent after it.
    EXPECT_EQ(shop.Uploads(), (std::vector<std::string>{"a.plw", "b.plw", "c.plw"}));
    frame->GetWebshop().Queue().clear();
    wxTheApp->SetTopWindow(nullptr);
}

TEST(WebshopEvents, ABatchThatTheseCommandsDidNotStartShowsNoPercentage)
{
    FakeShop shop;
    ASSERT_TRUE(shop.certificates.Ok());
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const TestSupport::TemporaryFolder folder;
    const ShownMainFrame frame(store);
    wxTheApp->SetTopWindow(frame.get());
    const std::filesystem::path file = folder.path() / "a.plw";
    ASSERT_TRUE(TestSupport::WritePanelFile(*TestSupport::PanelWithHoles({{20000, 20000}}), file));
    const RecordedBrowser browser(frame->Dialogs());
    const RecordedProgress progress;

    // As a script queues a file: no file count.
    frame->GetWebshop().AddFile(wxFileName(wxString::FromUTF8(file.string())));
    // Starts the queue directly, past the ordering command that would set the file count. The
    // count stays 0, so the line reads "0/0" and the percentage must be 0 rather than the result
    // of a division by zero.
    frame->GetWebshop().Advance();
    RunUntilTheCartOpens(browser);

    EXPECT_TRUE(Has(progress.Updates(), "0 0 Datei 0/0 - Dateiupload (a.plw)"));
    EXPECT_EQ(shop.Uploads(), std::vector<std::string>{"a.plw"});
    frame->GetWebshop().Queue().clear();
    wxTheApp->SetTopWindow(nullptr);
}

} // namespace
