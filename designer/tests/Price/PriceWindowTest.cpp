// The price window over a canvas on the test display: the canvas prices its
// panel, the window shows the sheet until it is closed, and a picture of it
// is kept in the build folder for a person to look at.
#include "Canvas/CanvasPlatte.h"
#include "Price/PriceFrame.h"

#include "Other/GlobalSettings.h"
#include "Panel/Elements/Border.h"
#include "Panel/Elements/Hole.h"
#include "Panel/PanelDisplayManager.h"
#include "Panel/Platte.h"
#include "Panel/Prices/Preis.h"

#include "UiTestSupport.h"

#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/html/htmlwin.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/timer.h>

using namespace Halvorn::PWCore;

namespace {

// The toolkit on the display of DISPLAY, and the configuration of the
// prices in a folder of the test's own.
class PriceWindowEnvironment : public testing::Environment {
public:
    void SetUp() override
    {
        setenv("GSETTINGS_BACKEND", "memory", 1);
        wxApp::SetInstance(new wxApp);
        int argc = 1;
        static char name[] = "designer_price_tests";
        static char* argv[] = {name, nullptr};
        if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
            std::fputs("designer_price_tests: the toolkit could not start (is there a display?)\n", stderr);
            std::exit(2);
        }
        delete wxLog::SetActiveTarget(new wxLogStderr);

        std::string pattern = (std::filesystem::temp_directory_path() / "pw-price-window-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        std::ofstream(folder_ / "Preise.ini") << "[Company]\nName=Testfirma\nWaehrung=EUR\nSteuer=19000\n"
                                                 "[Price]\nPreisFaktor=1000\nRahmen=3000\nBohrung=10000\n"
                                                 "[Discount]\nMenge1=10\nRabatt1=5\nAnfrage=100\n";
        std::ofstream(folder_ / "Werkzeug.ini") << "[Global]\n[F3]\nDurchmesser=3000\nArt=1\nMaxTiefe=30000\n";
        std::ofstream(folder_ / "Material.ini")
            << "[M1]\nNummer=1\nName=Alu\n[M1.c1]\nRefMat=M1\nNummer=1\nName=natur\nDicken=2\nPreisBasis=1000\n"
               "PreisFlaeche=10000\n";
        GlobalSettings.IniPath = wxString::FromUTF8(folder_.string() + "/");
    }

    void TearDown() override
    {
        std::filesystem::remove_all(folder_);
        wxTheApp->OnExit();
        wxEntryCleanup();
    }

private:
    std::filesystem::path folder_;
};

const auto* const environment = testing::AddGlobalTestEnvironment(new PriceWindowEnvironment);

TEST(PriceWindow, CanvasShowsThePriceSheetModally)
{
    const auto panel = std::make_shared<Platte>();
    auto* outline = static_cast<Border*>(panel->AppendElement(std::make_unique<Border>(panel)));
    outline->Width = 100000;
    outline->Height = 50000;
    outline->Thickness = 2000;
    outline->Update();
    panel->AppendElement(std::make_unique<Hole>(panel))->Update();

    auto* top = new wxFrame(nullptr, wxID_ANY, "Platewright");
    auto* canvas = new hvnCanvasPlatte(top, wxDefaultPosition, wxDefaultSize,
                                       PanelDisplayManager::Create(panel, "Frontplatte.plw"));
    top->Show();

    // Closes the modal window once it shows, after a picture and a look at
    // what it shows.
    std::string shown;
    std::string fileName;
    bool pictured = false;
    const std::string picture = std::string(PW_TEST_OUTPUT_DIR) + "/price-sheet.png";
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        auto* frame = dynamic_cast<hvnPriceFrame*>(wxGetTopLevelParent(wxWindow::FindFocus()));
        if (!frame) {
            for (wxWindow* window : wxTopLevelWindows)
                if ((frame = dynamic_cast<hvnPriceFrame*>(window)) != nullptr)
                    break;
        }
        if (!frame || !frame->IsShown()) {
            timer.StartOnce(50);
            return;
        }
        shown = frame->GetHtmlView()->ToText().utf8_string();
        fileName = frame->GetFileName().utf8_string();
        pictured = TestSupport::SaveWindowPicture(frame, picture);
        frame->EndModal(wxID_OK);
    });
    timer.StartOnce(200);

    wxString html;
    const double expected = panel->CalculatePrice(&html, "Frontplatte")->PriceTotal;
    const double total = canvas->ShowPriceWindow();
    EXPECT_DOUBLE_EQ(total, expected);
    // 6.00 of material, 0.90 of outline, the 3 mm bore 0.09.
    EXPECT_NEAR(total, 6.99, 1e-9);
    EXPECT_EQ(fileName, "Frontplatte.plw");
    // The sheet names the document by its base name.
    EXPECT_NE(shown.find("Preisberechnung für Datei: Frontplatte\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Ermittelter netto Preis:"), std::string::npos);
    EXPECT_NE(shown.find("Kalkulation:"), std::string::npos);
    EXPECT_TRUE(pictured);
    EXPECT_GT(std::filesystem::file_size(picture), 1000u);
    top->Destroy();
}

// Closes the shown modal price window once with the code after the look;
// the timer keeps asking until the window shows.
class ClosesPriceWindow {
public:
    ClosesPriceWindow(hvnPriceFrame& frame, int code, std::function<void()> look = nullptr)
    {
        timer_.Bind(wxEVT_TIMER, [this, &frame, code, look](wxTimerEvent&) {
            if (!frame.IsShown() || !frame.IsModal()) {
                timer_.StartOnce(50);
                return;
            }
            if (look)
                look();
            frame.EndModal(code);
        });
        timer_.StartOnce(100);
    }

private:
    wxTimer timer_;
};

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(PriceWindow, TheCanvasUsesTheProgramsWindowAndTheLastPageIsSaved)
{
    const auto panel = std::make_shared<Platte>();
    auto* outline = static_cast<Border*>(panel->AppendElement(std::make_unique<Border>(panel)));
    outline->Width = 100000;
    outline->Height = 50000;
    outline->Thickness = 2000;
    outline->Update();
    auto* top = new wxFrame(nullptr, wxID_ANY, "Platewright");
    top->Show();
    const std::filesystem::path folder = std::filesystem::path(PW_TEST_OUTPUT_DIR) / "price";
    std::filesystem::create_directories(folder);
    const std::string panelFile = (folder / "Gehaeuse.plw").string();
    auto* canvas = new hvnCanvasPlatte(top, wxDefaultPosition, wxDefaultSize,
                                       PanelDisplayManager::Create(panel, wxString::FromUTF8(panelFile)));
    ThePriceFrame =
        new hvnPriceFrame(top, 10048, "Preisberechnung", wxDefaultPosition, wxSize(700, 500),
                          wxCAPTION | wxRAISED_BORDER | wxCLOSE_BOX | wxSYSTEM_MENU | wxMAXIMIZE_BOX | wxRESIZE_BORDER);
    EXPECT_EQ(ThePriceFrame->GetSize(), wxSize(700, 500));
    EXPECT_NE(ThePriceFrame->FindWindow("htmlWindow"), nullptr);
    EXPECT_NE(ThePriceFrame->FindWindow("statusBar"), nullptr);
    EXPECT_TRUE(ThePriceFrame->GetExtraStyle() & wxWS_EX_BLOCK_EVENTS);
    {
        const ClosesPriceWindow closes(*ThePriceFrame, wxID_CANCEL);
        canvas->ShowPriceWindow();
    }
    EXPECT_EQ(ThePriceFrame->GetFileName(), wxString::FromUTF8(panelFile));
    EXPECT_EQ(ThePriceFrame->ProposedSaveName(), "Gehaeuse.html");

    // A second page replaces the first; the save writes the second.
    const wxString second = wxString::FromUTF8("<html><head><title>Zweite</title></head><body>Preis: 12,50 €\n"
                                               "zweite Zeile</body></html>");
    std::string title;
    int code = 0;
    {
        const ClosesPriceWindow closes(*ThePriceFrame, wxID_CANCEL, [&] {
            title = ThePriceFrame->GetHtmlView()->GetOpenedPageTitle().utf8_string();
        });
        code = ThePriceFrame->ShowPrice(second, "/tmp/Other.plw");
    }
    EXPECT_EQ(code, wxID_CANCEL);
    EXPECT_EQ(title, "Zweite");
    EXPECT_EQ(ThePriceFrame->ProposedSaveName(), "Other.html");
    const std::string saved = (folder / "Other.html").string();
    std::ofstream(saved) << "old contents that are longer than the page written over them ... ... ... ... ... ...";
    ASSERT_TRUE(ThePriceFrame->SaveHtml(wxString::FromUTF8(saved)));
    EXPECT_EQ(ReadBytes(saved), second.utf8_string());
    EXPECT_FALSE(ThePriceFrame->SaveHtml(wxString::FromUTF8((folder / "no" / "such" / "x.html").string())));

    const wxString header = hvnPriceFrame::PrintHeader();
    EXPECT_NE(header.find("<td align=left>@TITLE@</td><td align=right>Seite @PAGENUM@ von @PAGESCNT@</td>"),
              wxString::npos)
        << header;
    EXPECT_NE(header.find("width=\"100%\""), wxString::npos);
    delete ThePriceFrame;
    EXPECT_EQ(ThePriceFrame, nullptr);
    top->Destroy();
}

} // namespace
