// The web-shop client's news in the main window: the progress lines of an
// upload, the refused files and the cart at the end of a batch, the
// client's messages, and the shop address of the ordering command.
#include "MainFrameHarness.h"

#include "WebshopEvents.h"

#include "dlgOther/CommandIds.h"

#include "IO/Orders/Webshop.h"
#include "Other/GlobalSettings.h"
#include "Other/Hooks.h"

#include "LogRecorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/app.h>

using TestSupport::AdminLevel;
using TestSupport::ShownMainFrame;
using TestSupport::TestSettingsStore;

namespace {

// Records the addresses the browser is asked to open.
struct RecordedBrowser {
    RecordedBrowser() : previous(ShopBrowser())
    {
        ShopBrowser() = [this](const wxString& address) { addresses.push_back(address.utf8_string()); };
    }
    ~RecordedBrowser() { ShopBrowser() = previous; }
    BrowserOpener previous;
    std::vector<std::string> addresses;
};

// Records the progress display's updates (bar, percentage, text).
struct RecordedProgress {
    RecordedProgress()
    {
        InstallProgressHandlers([](const wxString&, int, int, void*) {},
                                [this](int bar, int percent, const wxString& text) {
                                    updates.push_back(std::to_string(bar) + " " + std::to_string(percent) + " " +
                                                      text.utf8_string());
                                    return false;
                                },
                                [] {});
    }
    ~RecordedProgress() { InstallProgressHandlers(nullptr, nullptr, nullptr); }
    std::vector<std::string> updates;
};

void QueueFiles(Halvorn::WebshopAccess& webshop, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        webshop.AddFile(wxFileName("/panels", name));
}

TEST(WebshopEvents, TheProgressLinesCountTheFileFromOneAndTruncateTheKilobytes)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const ShownMainFrame frame;
    Halvorn::WebshopAccess& webshop = frame->GetWebshop();
    QueueFiles(webshop, {"a.plw", "b.plw", "c.plw"});
    webshop.SetCurrentEntry(0);
    webshop.SetFileCount(3);
    struct Case {
        double sent, total;
        std::string text;
        long hundredths;
    };
    const Case cases[] = {
        {1536, 2047, "Datei 1/3 - Upload: 1KB/1KB (a.plw)", 7503},
        {0, 0, "Datei 1/3 - Upload: 0KB (Prüfe a.plw auf Server)", 0},
        {4096, 4096, "Datei 1/3 - Upload: 4KB (Prüfe a.plw auf Server)", 10000},
    };
    for (const Case& c : cases) {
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
    const ShownMainFrame frame;
    wxTheApp->SetTopWindow(frame.get());
    const RecordedProgress progress;
    Halvorn::WebshopAccess& webshop = frame->GetWebshop();

    Halvorn::WebshopAccess::UploadProgress sent{1536, 2047};
    EXPECT_FALSE(WebshopEventProcess(Halvorn::WebshopProgress, boost::any(static_cast<MainFrame*>(frame.get())),
                                     boost::any(sent)));
    TestSupport::Settle();
    EXPECT_TRUE(progress.updates.empty());

    QueueFiles(webshop, {"a.plw", "b.plw", "c.plw"});
    webshop.SetCurrentEntry(0);
    webshop.SetFileCount(3);
    EXPECT_FALSE(WebshopEventProcess(Halvorn::WebshopProgress, boost::any(static_cast<MainFrame*>(frame.get())),
                                     boost::any(sent)));
    TestSupport::Settle();
    EXPECT_EQ(progress.updates, std::vector<std::string>{"1 75 Datei 1/3 - Upload: 1KB/1KB (a.plw)"});
    webshop.Queue().clear();
    wxTheApp->SetTopWindow(nullptr);
}

TEST(WebshopEvents, TheEndOfABatchReportsTheRefusedFilesOnceAndOpensTheCartOnlyAfterAnUpload)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const ShownMainFrame frame;
    const RecordedBrowser browser;
    const wxString previousUrl = GlobalSettings.ShopURL;
    GlobalSettings.ShopURL = "x/%d?t=%s";
    Halvorn::WebshopAccess& webshop = frame->GetWebshop();
    QueueFiles(webshop, {"a.plw", "b.plw"});
    webshop.Queue()[0].status = Halvorn::UploadEntry::Uploaded;
    webshop.Queue()[1].status = Halvorn::UploadEntry::Failed;
    webshop.Queue()[1].message = wxString::FromUTF8("zu groß");
    {
        const PanelTest::LogRecorder log;
        EXPECT_TRUE(WebshopEventProcess(Halvorn::WebshopQueueDone, boost::any(static_cast<MainFrame*>(frame.get())),
                                        boost::any(Halvorn::WebshopAccess::UploadProgress{})));
        EXPECT_EQ(log.Errors(), std::vector<std::string>{"Fehler bei Datei b.plw\nzu groß\n"});
    }
    // The client holds no token yet: its place stays empty.
    EXPECT_EQ(browser.addresses, std::vector<std::string>{"https://x/%d?t="});

    webshop.Queue()[0].status = Halvorn::UploadEntry::Failed;
    webshop.Queue()[0].message = "100% voll";
    {
        const PanelTest::LogRecorder log;
        WebshopEventProcess(Halvorn::WebshopQueueDone, boost::any(static_cast<MainFrame*>(frame.get())),
                            boost::any(Halvorn::WebshopAccess::UploadProgress{}));
        EXPECT_EQ(log.Errors(),
                  std::vector<std::string>{"Fehler bei Datei a.plw\n100% voll\nFehler bei Datei b.plw\nzu groß\n"});
    }
    EXPECT_EQ(browser.addresses.size(), 1u);
    webshop.Queue().clear();
    GlobalSettings.ShopURL = previousUrl;
}

TEST(WebshopEvents, TheClientsMessageIsReportedLiterally)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const ShownMainFrame frame;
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
    const ShownMainFrame frame;
    const RecordedBrowser browser;
    const wxString previousUrl = GlobalSettings.ShopURL;
    const bool previousMode = GlobalSettings.UseWebshop;
    GlobalSettings.ShopURL = "shop.test/cart?token=%s";
    GlobalSettings.UseWebshop = true;
    wxCommandEvent start(wxEVT_MENU, Cmd::StartOrdering);
    frame->ProcessWindowEvent(start);
    EXPECT_EQ(browser.addresses, std::vector<std::string>{"https://shop.test/cart?token="});
    GlobalSettings.ShopURL = previousUrl;
    GlobalSettings.UseWebshop = previousMode;
}

} // namespace
