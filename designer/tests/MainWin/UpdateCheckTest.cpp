// The update check: the server's lines read for the site, the request (one
// GET over HTTPS with the program's header) against a fake server on
// 127.0.0.1, the price date applied on the user-interface thread, and the
// notice with its versions, its buttons and its box.
#include "dlgOther/Orders/PLWUpdaterDlg.h"
#include "dlgOther/Orders/UpdaterThread.h"

#include "Other/ServiceSettings.h"
#include "TestSettings.h"

#include "FakeServer.h"
#include "LogRecorder.h"
#include "Support/StoreDialogHost.h"
#include "UiTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/config.h>
#include <wx/stattext.h>

namespace {

using namespace TestSupport;

TEST(UpdateCheck, TheLinesOfTheSiteAndTheLaterOneWins)
{
    // A line holds site, version, price date, download address and an optional info address. In
    // the fifth case 700 is followed by 663, and the later line wins although its number is lower.
    // The line with 650 is not newer than the installed version, so it leaves version and address
    // alone, but its date still counts. In the third case another site, a version that is no
    // number and a line without an address give nothing, not even a date.
    struct Case {
        const char* body;
        bool newer;
        std::int32_t version;
        const char* download;
        const char* info;
        const char* date; // empty: none
    } const cases[] = {
        {"DE01;663;2030-01-01;https://x/dl\r\n", true, 663, "https://x/dl", "", "2030-01-01"},
        {"DE01;663;2030-01-01;https://x/dl;https://x/info;", true, 663, "https://x/dl", "https://x/info", "2030-01-01"},
        {"US01;700;2030-01-01;u\nDE01;abc;2030-01-01;u\rDE01;700;2030-01-01\n", false, 0, "", "", ""},
        {"DE01;660;2030-01-02;u", false, 0, "", "", "2030-01-02"},
        {"DE01;700;2030-01-01;a\r\nDE01;663;kein Datum;b\nDE01;650;2030-02-03;c", true, 663, "b", "", "2030-02-03"},
        {"de01;700;2030-01-01;a", false, 0, "", "", ""},
    };
    for (const Case& c : cases) {
        const hvnUpdaterData record = ReadUpdateLines(wxString::FromUTF8(c.body), "DE01");
        EXPECT_EQ(record.newerVersion, c.newer) << c.body;
        EXPECT_EQ(record.version, c.version) << c.body;
        EXPECT_EQ(record.downloadAddress, c.download) << c.body;
        EXPECT_EQ(record.infoAddress, c.info) << c.body;
        // An invalid wxDateTime must not be formatted, so it is turned into the empty text that
        // stands for "none" in the table.
        EXPECT_EQ(record.priceDate.IsValid() ? record.priceDate.Format("%Y-%m-%d") : wxString(), c.date) << c.body;
    }
    // An address without a scheme gets HTTPS put in front. One that already names its scheme is
    // used as it is.
    EXPECT_EQ(UpdateRequestAddress("updates.example.com/version/info.txt"),
              "https://updates.example.com/version/info.txt");
    EXPECT_EQ(UpdateRequestAddress("http://127.0.0.1/v"), "http://127.0.0.1/v");
}

// Receives the worker's result event.
class ResultReceiver : public wxEvtHandler {
public:
    ResultReceiver() { Bind(EVT_UPDATE_CHECK_RESULT, &ResultReceiver::OnResult, this); }
    std::unique_ptr<hvnUpdaterData> record;
    // Kept apart from the record, so that a test can tell an event that did not come from one that
    // came without data.
    bool arrived = false;

private:
    void OnResult(wxCommandEvent& event)
    {
        // The worker sends the record as the event's client object, and the receiver takes it
        // over. The pointer in the event is cleared next, so that the record has a single owner.
        record.reset(static_cast<hvnUpdaterData*>(event.GetClientObject()));
        event.SetClientObject(nullptr);
        arrived = true;
    }
};

TEST(UpdateCheck, TheWorkerAsksTheServerOverHttpsWithTheProgramsHeader)
{
    const TestCertificates certificates;
    ASSERT_TRUE(certificates.Ok());
    // The reply lists a higher version for another site first. Taking it would give 700 in place
    // of 663.
    FakeServer server(certificates.Certificate(), certificates.Key(), [](const RecordedRequest&) {
        return CannedReply{200, "US01;700;2030-01-01;https://y\r\nDE01;663;2030-01-01;https://x/dl\r\n"};
    });
    // Both lines of the reply are longer than 20 bytes, so the worker has to put the pieces
    // together before it reads any line.
    server.SetChunkSize(20);
    // The settings are shared by the tests of the program, so the changed values are put back at
    // the end.
    const ServiceSettingsRecord savedService = PanelTest::TestSettings().Services;
    const GlobalSettingsRecord savedSettings = PanelTest::TestSettings();
    // The fake server's certificate comes from this test authority. Without it the HTTPS
    // connection would be refused, since no system store knows the authority.
    PanelTest::TestSettings().Services.CAFile = wxString::FromUTF8(certificates.Authority());
    PanelTest::TestSettings().Services.ConnectTimeout = 2;
    PanelTest::TestSettings().Site = "DE01";
    PanelTest::TestSettings().LanguageCode = "DE";
    PanelTest::TestSettings().InfoURL = wxString::FromUTF8(server.HostAndPath("/version/info.txt"));

    // A worker that waits a minute runs beside one that asks at once: each
    // waits its own delay.
    ResultReceiver idle;
    // The threads are made with new and ended through StopAndDelete, which also frees them. The
    // pointer must not be used after that. The receiver has to outlive the thread that sends to
    // it.
    auto* waiting = new hvnUpdaterThread(&idle, PanelTest::TestSettings(), std::chrono::minutes(1));
    ASSERT_EQ(waiting->Run(), wxTHREAD_NO_ERROR);
    ResultReceiver receiver;
    // The worker is made only after all settings above are in place, as it is handed them here.
    auto* thread = new hvnUpdaterThread(&receiver, PanelTest::TestSettings(), std::chrono::milliseconds(0));
    ASSERT_EQ(thread->Run(), wxTHREAD_NO_ERROR);
    // No event loop runs in the test, so queued events are delivered by hand. 1000 rounds of 10 ms
    // allow about ten seconds, and the loop ends as soon as the result is in.
    for (int i = 0; i < 1000 && !receiver.arrived; ++i) {
        wxTheApp->ProcessPendingEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    hvnUpdaterThread::StopAndDelete(thread);
    // The other still waits its minute for a second (a result of its own would
    // come within a tenth of it); a stop ends it before it asks: no request,
    // no result.
    for (int i = 0; i < 100 && !idle.arrived; ++i) {
        wxTheApp->ProcessPendingEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    hvnUpdaterThread::StopAndDelete(waiting);
    // Events are delivered once more after the stop. A result queued at the last moment would then
    // still be seen by the check that follows.
    wxTheApp->ProcessPendingEvents();
    EXPECT_FALSE(idle.arrived);
    ASSERT_TRUE(receiver.arrived);
    ASSERT_TRUE(receiver.record);
    EXPECT_TRUE(receiver.record->newerVersion);
    EXPECT_EQ(receiver.record->version, 663);
    EXPECT_EQ(receiver.record->downloadAddress, "https://x/dl");
    EXPECT_EQ(receiver.record->priceDate.Format("%Y-%m-%d"), "2030-01-01");
    const std::vector<RecordedRequest> requests = server.Requests();
    // One request for two workers: the first asked exactly once and the stopped one did not ask.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].target, "/version/info.txt");
    const auto agent = requests[0].headers.find("User-Agent");
    ASSERT_NE(agent, requests[0].headers.end());
    // The header carries the site as it is set, while the language code "DE" appears in lower
    // case.
    EXPECT_EQ(agent->second, "Platewright/6.6.2 Location/DE01 [de] (Linux)");

    PanelTest::TestSettings().Services = savedService;
    PanelTest::TestSettings() = savedSettings;
}

// A refused reply (an error page) and one cut off before its end tell
// nothing: no newer version, no price date.
TEST(UpdateCheck, ARefusedOrCutOffReplyTellsNothing)
{
    const TestCertificates certificates;
    ASSERT_TRUE(certificates.Ok());
    // Both replies carry a line that would report version 663 if it were believed. So an empty
    // record can only come from the status 500 or, in the second, from the cut marked by true.
    const CannedReply replies[] = {
        {500, "DE01;663;2030-01-01;https://x/dl\r\n"},
        {200, "DE01;663;2030-01-01;https://x/dl\r\n", true},
    };
    for (const CannedReply& reply : replies) {
        // A new server for every reply starts with an empty request list. The count of one at the
        // end then also says that a failed request is not repeated.
        FakeServer server(certificates.Certificate(), certificates.Key(),
                          [reply](const RecordedRequest&) { return reply; });
        const ServiceSettingsRecord savedService = PanelTest::TestSettings().Services;
        const GlobalSettingsRecord savedSettings = PanelTest::TestSettings();
        PanelTest::TestSettings().Services.CAFile = wxString::FromUTF8(certificates.Authority());
        PanelTest::TestSettings().Services.ConnectTimeout = 2;
        PanelTest::TestSettings().Site = "DE01";
        PanelTest::TestSettings().InfoURL = wxString::FromUTF8(server.HostAndPath("/version/info.txt"));
        ResultReceiver receiver;
        auto* thread = new hvnUpdaterThread(&receiver, PanelTest::TestSettings(), std::chrono::milliseconds(0));
        ASSERT_EQ(thread->Run(), wxTHREAD_NO_ERROR);
        for (int i = 0; i < 1000 && !receiver.arrived; ++i) {
            wxTheApp->ProcessPendingEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        hvnUpdaterThread::StopAndDelete(thread);
        // The settings are put back before the asserts below, because a failing assert leaves the
        // test at once.
        PanelTest::TestSettings().Services = savedService;
        PanelTest::TestSettings() = savedSettings;
        // A failed check still sends its event with a record, and only the contents of the record
        // say that nothing was learned.
        ASSERT_TRUE(receiver.arrived) << reply.status;
        ASSERT_TRUE(receiver.record);
        EXPECT_FALSE(receiver.record->newerVersion) << reply.status;
        EXPECT_FALSE(receiver.record->priceDate.IsValid()) << reply.status;
        EXPECT_EQ(server.Requests().size(), 1u);
    }
}

TEST(UpdateCheck, ThePriceDateIsAppliedOnTheUserInterfaceThread)
{
    const TestSettingsStore store;
    const GlobalSettingsRecord saved = PanelTest::TestSettings();
    PanelTest::TestSettings().PriceDate.ParseISODate("2030-01-01");
    PanelTest::TestSettings().ActualPriceDate = wxDateTime();
    // The installed prices date from 2030-01-01. Only a later date makes them outdated, the same
    // day does not. The first case sets the flag and the second has to clear it again, while the
    // date is stored in all three.
    struct Case {
        const char* date;
        bool outdated;
    } const cases[] = {{"2030-01-02", true}, {"2030-01-01", false}, {"2029-12-31", false}};
    for (const Case& c : cases) {
        wxDateTime date;
        date.ParseISODate(c.date);
        ApplyUpdatePriceDate(PanelTest::TestSettings(), store.get(), date);
        EXPECT_EQ(PanelTest::TestSettings().PricesOutdated, c.outdated) << c.date;
        EXPECT_EQ(store->Read("/GlobalOptions/ActualPriceDate", wxString()), c.date);
    }
    // An invalid date or no installed date leaves the flag.
    PanelTest::TestSettings().PricesOutdated = true;
    ApplyUpdatePriceDate(PanelTest::TestSettings(), store.get(), wxDateTime());
    PanelTest::TestSettings().PriceDate = wxDateTime();
    wxDateTime later;
    later.ParseISODate("2031-05-05");
    // Without an installed date there is nothing to compare with, so the flag stays. The date from
    // the server is stored all the same.
    ApplyUpdatePriceDate(PanelTest::TestSettings(), store.get(), later);
    EXPECT_TRUE(PanelTest::TestSettings().PricesOutdated);
    EXPECT_EQ(store->Read("/GlobalOptions/ActualPriceDate", wxString()), "2031-05-05");
    PanelTest::TestSettings() = saved;
}

TEST(UpdateCheck, TheNoticeShowsTheVersionsAndOpensOnlyWebAddresses)
{
    const TestSettingsStore store;
    // The notice keeps "do not check again" in the store of the dialogs' host.
    TestSupport::StoreDialogHost host(store.get());
    const GlobalSettingsRecord saved = PanelTest::TestSettings();
    std::vector<std::string> opened;
    // The host passes addresses to this function in place of a browser, and the test can compare
    // what would have been opened.
    host.SetAddressOpener([&](const wxString& address) { opened.push_back(address.utf8_string()); });
    PanelTest::TestSettings().LanguageCode = "DE";

    // In the first case %lang% is replaced by the language code in lower case. In the second the
    // download address is no web address: nothing is opened and one warning is logged.
    struct Case {
        std::int32_t version;
        const char* download;
        const char* info;
        bool outdated;
        bool dontCheck;
        std::vector<std::string> opened;
    } const cases[] = {
        {663, "https://x/dl?l=%lang%", "", false, false, {"https://x/dl?l=de"}},
        {1005, "file:///x", "https://x/info", true, true, {}},
    };
    for (const Case& c : cases) {
        opened.clear();
        PanelTest::TestSettings().PricesOutdated = c.outdated;
        PanelTest::TestSettings().CheckUpdates = true;
        // The notice is made with new and shown without being modal. Closing it only puts it on
        // the list of windows to be deleted, so it must not be touched after the next Settle.
        auto* notice = new hvnPLWUpdaterDlg(host, PanelTest::TestSettings(), nullptr, 10252, "Platewright Update",
                                            wxDefaultPosition, wxSize(266, 184),
                                            wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxSTAY_ON_TOP | wxTAB_TRAVERSAL);
        notice->ShowUpdate(c.version, c.download, c.info);
        Settle();
        EXPECT_FALSE(notice->IsModal());
        EXPECT_EQ(notice->GetInstalledVersion()->GetLabel(), "6.6.2");
        // The last two digits are a part each and the rest is the first part: 663 becomes 6.6.3,
        // and 1005 becomes 10.0.5.
        EXPECT_EQ(notice->GetNewVersion()->GetLabel(), c.version == 663 ? "6.6.3" : "10.0.5");
        EXPECT_EQ(notice->GetInfoButton()->IsShown(), std::string(c.info) != "");
        EXPECT_EQ(notice->GetPriceNotice()->IsShown(), c.outdated);
        if (c.version == 663) {
            std::filesystem::create_directories(PW_SCREENSHOT_DIR);
            EXPECT_TRUE(SaveWindowPicture(notice, std::string(PW_SCREENSHOT_DIR) + "/update-notice.png"));
        }
        // The box is set before the download is pressed, because that closes the notice and the
        // choice has to be there by then.
        notice->GetDontCheckBox()->SetValue(c.dontCheck);
        // Recording starts only now, so the warnings counted below come from the download and not
        // from showing the notice.
        const PanelTest::LogRecorder log;
        wxCommandEvent download(wxEVT_BUTTON, hvnPLWUpdaterDlg::DownloadId);
        notice->GetEventHandler()->ProcessEvent(download);
        EXPECT_TRUE(wxPendingDelete.Member(notice)) << "the download closes the notice";
        Settle();
        EXPECT_EQ(opened, c.opened);
        EXPECT_EQ(log.At(wxLOG_Warning).size(), c.opened.empty() ? 1u : 0u);
        EXPECT_EQ(PanelTest::TestSettings().CheckUpdates, !c.dontCheck);
        // An unticked box writes nothing, so the default of -1 comes back. A ticked one stores 0.
        // Both cases share one store, so the unticked one has to run first.
        EXPECT_EQ(store->Read("/GlobalOptions/CheckUpdates", -1L), c.dontCheck ? 0L : -1L);
    }
    PanelTest::TestSettings() = saved;
}

} // namespace
