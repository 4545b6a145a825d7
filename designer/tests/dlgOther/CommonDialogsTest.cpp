// The small dialogs of this folder on the test display: the PDF export
// options, quick open, the about box and the internal test dialog.
#include "Support/ModalRuns.h"
#include "Support/StoreDialogHost.h"
#include "UiTestSupport.h"

#include "dlgOther/Common/InfoDlg.h"
#include "dlgOther/Common/PLWTestDlg.h"
#include "dlgOther/Common/QuickOpen.h"
#include "dlgOther/Printing/PdfExportDlg.h"

#include "Other/GlobalSettings.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <wx/checkbox.h>
#include <wx/hyperlink.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

namespace {

// Exercises four small dialogs mostly without a user's input: events are built by hand and sent to
// the handlers, and modal runs are answered by a step set up beforehand. Where a dialog is handed
// a settings record or a host, a second one with different content stands beside it, so a dialog
// that used the wrong one would fail. The test program's settings are shared between tests, so a
// changed value is put back.
TEST(PdfExportDialog, TheResolutionRowShowsWhileRasterising)
{
    // The second round shows that a new dialog starts closed again after the first one was opened
    // and changed.
    for (int run = 0; run < 2; ++run) {
        // Every export presets the dialog as the canvas does.
        PdfExportDlg dialog(nullptr, 10000, "PDF erstellen", wxDefaultPosition, wxSize(600, 300),
                            wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
        dialog.SetResolution(300);
        dialog.SetRaster(false).SetReferencePoints(false);
        EXPECT_EQ(dialog.GetName(), "dialog");
        EXPECT_FALSE(dialog.IsResolutionShown());
        EXPECT_FALSE(dialog.GetRasterise());
        EXPECT_FALSE(dialog.GetReferencePoints());
        // The resolution is held even while its row is hidden.
        EXPECT_EQ(dialog.GetResolution(), 300);
        // The height without the row, to compare with after it is shown and hidden again.
        const int closedHeight = dialog.GetSize().GetHeight();
        // A click on the raster box shows the row and the dialog grows.
        auto* raster = dynamic_cast<wxCheckBox*>(dialog.FindWindow(PdfExportDlg::RasteriseId));
        ASSERT_NE(raster, nullptr);
        raster->SetValue(true);
        // SetValue changes the box without sending an event, so the click has to be made by hand
        // for the dialog to react.
        wxCommandEvent click(wxEVT_CHECKBOX, PdfExportDlg::RasteriseId);
        click.SetEventObject(raster);
        click.SetInt(1);
        dialog.GetEventHandler()->ProcessEvent(click);
        EXPECT_TRUE(dialog.IsResolutionShown());
        EXPECT_GT(dialog.GetSize().GetHeight(), closedHeight);
        // The resolution is kept within 1 to 1000: 5000 becomes 1000, and 0 becomes 1.
        dialog.SetResolution(5000);
        EXPECT_EQ(dialog.GetResolution(), 1000);
        dialog.SetResolution(0);
        EXPECT_EQ(dialog.GetResolution(), 1);
        // Setting the value from code moves the row just as a click does, and the dialog returns
        // to its first height.
        dialog.SetRaster(false);
        EXPECT_FALSE(dialog.IsResolutionShown());
        EXPECT_EQ(dialog.GetSize().GetHeight(), closedHeight);
    }
    const std::unique_ptr<wxObject> byName(wxCreateDynamicObject("PdfExportDlg"));
    EXPECT_NE(dynamic_cast<PdfExportDlg*>(byName.get()), nullptr);
}

TEST(QuickOpenDialog, OrderTextIsTrimmed)
{
    struct Case {
        const char* typed;
        int answer;
        const char* text;
    };
    // White space goes at both ends, tabs and line ends included, while the characters between
    // stay. A cancel gives an empty text whatever was typed.
    const Case cases[] = {{"  12345 ", wxID_OK, "12345"},
                          {"\tT[2]12345/3#1\n", wxID_OK, "T[2]12345/3#1"},
                          {"  12345 ", wxID_CANCEL, ""},
                          {"", wxID_OK, ""}};
    QuickOpen dialog(nullptr, QuickOpenId::Dialog, "QuickOpen", wxDefaultPosition, wxSize(400, 300),
                     wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    for (const Case& c : cases) {
        dialog.GetTextField()->SetValue(wxString::FromUTF8(c.typed));
        TestSupport::ModalRuns runs([&](wxDialog& shown) { shown.EndModal(c.answer); });
        // Filled beforehand to show that the call overwrites the text, also on a cancel.
        wxString text = "left over";
        EXPECT_EQ(dialog.GetOrderText(text), c.answer) << c.typed;
        EXPECT_EQ(text, wxString::FromUTF8(c.text)) << c.typed;
    }
    // Only white space of codes up to 126 goes.
    EXPECT_EQ(QuickOpen::TrimOrderText(wxString::FromUTF8("\u00a012345 ")), wxString::FromUTF8("\u00a012345"));
    dialog.SetNumLockIndicator(true);
    EXPECT_TRUE(dialog.ShowsNumLockOn());
    dialog.SetNumLockIndicator(false);
    EXPECT_FALSE(dialog.ShowsNumLockOn());
}

TEST(AboutBox, ProductLineByAdministratorSwitch)
{
    // Kept to restore the shared record after the loop.
    const std::int32_t flags = PanelTest::TestSettings().AdminFlags;
    for (const auto& [admin, line] : {std::pair{0, "Platewright 6.6.2"}, std::pair{1, "Platewright 6.6.2 b"}}) {
        // The program's record decides; the test program's says the other.
        GlobalSettingsRecord settings;
        settings.AdminFlags = admin;
        // The exclusive or turns 0 into 1 and 1 into 0, so a dialog reading the test program's
        // record would show the other product line.
        PanelTest::TestSettings().AdminFlags = admin ^ 1;
        TestSupport::StoreDialogHost host(nullptr);
        hvnInfoDlg about(host, settings, nullptr, InfoDialogId::Dialog, "Info", wxDefaultPosition, wxDefaultSize,
                         wxSIMPLE_BORDER | wxTAB_TRAVERSAL);
        EXPECT_EQ(about.GetProductLine(), line);
        EXPECT_FALSE(about.GetNoticeLine().empty());
        for (int id : {InfoDialogId::EuropeMail, InfoDialogId::EuropeWeb, InfoDialogId::AsiaMail, InfoDialogId::AsiaWeb,
                       InfoDialogId::AmericaMail, InfoDialogId::AmericaWeb}) {
            auto* link = dynamic_cast<wxHyperlinkCtrl*>(about.FindWindow(id));
            ASSERT_NE(link, nullptr) << id;
            EXPECT_TRUE(link->GetURL().Contains("example.com")) << id;
        }
        auto* mail = dynamic_cast<wxHyperlinkCtrl*>(about.FindWindow(InfoDialogId::EuropeMail));
        // The label of a mail link is the bare address; only its target carries the mailto:
        // prefix.
        EXPECT_EQ(mail->GetURL(), "mailto:" + mail->GetLabel());
        // The picture and the modal run are needed only once, so the second round skips them.
        if (admin == 0) {
            about.Show();
            std::filesystem::create_directories(PW_SCREENSHOT_DIR);
            EXPECT_TRUE(TestSupport::SaveWindowPicture(&about, std::string(PW_SCREENSHOT_DIR) + "/about-box.png"));
            // OK ends the modal run with 0.
            about.Hide();
            TestSupport::ModalRuns runs([](wxDialog& shown) {
                wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
                ok.SetEventObject(shown.FindWindow(wxID_OK));
                shown.GetEventHandler()->ProcessEvent(ok);
            });
            // The result is 0 and not wxID_OK, so a caller cannot tell OK by the usual value.
            EXPECT_EQ(about.ShowModal(), 0);
        }
    }
    PanelTest::TestSettings().AdminFlags = flags;
}

TEST(AboutBox, ItsLinksOpenThroughTheHostItIsHanded)
{
    TestSupport::StoreDialogHost first(nullptr);
    TestSupport::StoreDialogHost second(nullptr);
    std::vector<wxString> openedByFirst;
    std::vector<wxString> openedBySecond;
    // The opener of the first host is set last, so one kept in common for all hosts would send the
    // clicks to the wrong list.
    second.SetAddressOpener([&](const wxString& address) { openedBySecond.push_back(address); });
    first.SetAddressOpener([&](const wxString& address) { openedByFirst.push_back(address); });
    hvnInfoDlg about(second, PanelTest::TestSettings(), nullptr, InfoDialogId::Dialog, "Info", wxDefaultPosition,
                     wxDefaultSize, wxSIMPLE_BORDER | wxTAB_TRAVERSAL);
    std::vector<wxString> clicked;
    for (int id : {InfoDialogId::AsiaWeb, InfoDialogId::EuropeMail}) {
        auto* link = dynamic_cast<wxHyperlinkCtrl*>(about.FindWindow(id));
        ASSERT_NE(link, nullptr) << id;
        // The event goes straight to the handlers, which bypasses the control's own fallback of
        // starting a browser.
        wxHyperlinkEvent click(link, link->GetId(), link->GetURL());
        link->GetEventHandler()->ProcessEvent(click);
        clicked.push_back(link->GetURL());
    }
    // Compares order as well as addresses: each click opened its own link exactly once.
    EXPECT_EQ(openedBySecond, clicked);
    EXPECT_TRUE(openedByFirst.empty());
}

TEST(TestDialog, MadeByNameWithItsValues)
{
    std::unique_ptr<wxObject> made(wxCreateDynamicObject("hvnPLWTestDlg"));
    auto* dialog = dynamic_cast<hvnPLWTestDlg*>(made.get());
    ASSERT_NE(dialog, nullptr);
    // Given up only after the cast has succeeded; from here Destroy() ends the dialog, and the
    // unique_ptr must not delete it too.
    made.release();
    // The folder of the record handed, not of the test program's.
    GlobalSettingsRecord settings;
    // Differs from the test program's folder, so the work folder below shows which record was
    // read.
    settings.UserDataPath = PanelTest::TestSettings().UserDataPath + "other/";
    // An object made by name has only run its default constructor; Create builds the window and
    // fills the fields checked below.
    dialog->Create(settings, nullptr, wxID_ANY, "Test");
    EXPECT_EQ(dialog->from->GetValue(), "183300");
    EXPECT_EQ(dialog->to->GetValue(), "183300");
    EXPECT_EQ(dialog->workFolder->GetValue(), PanelTest::TestSettings().UserDataPath + "other/Test/");
    EXPECT_EQ(dialog->version->GetValue(), "451a");
    // The public member and the control found by its id are the same object.
    EXPECT_EQ(dialog->FindWindow(PLWTestDialogId::To), dialog->to);
    dialog->Destroy();
}

} // namespace
