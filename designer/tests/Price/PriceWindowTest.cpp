// The price window over a canvas on the test display: the canvas prices its
// panel, the window shows the sheet until it is closed, and a picture of it
// is kept in the build folder for a person to look at.
#include "Canvas/CanvasPlatte.h"
#include "Price/PriceFrame.h"

#include "Panel/Elements/Border.h"
#include "Panel/Elements/Hole.h"
#include "Panel/PanelDisplayManager.h"
#include "Panel/Platte.h"
#include "Panel/Prices/Preis.h"
#include "Support/TestSettings.h"

#include "Support/FileChooserTyping.h"
#include "Support/NativeBoxClicks.h"
#include "UiTestSupport.h"
#include "dlgOther/Common/DialogHost.h"

#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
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
    // Brings the toolkit up first and then writes the price configuration, since the tests need
    // both. The files go into a fresh folder, so the prices do not depend on what is installed on
    // the machine.
    void SetUp() override
    {
        // Has to be set before GTK starts. With the memory backend GTK neither reads nor changes
        // the user's stored desktop settings.
        setenv("GSETTINGS_BACKEND", "memory", 1);
        wxApp::SetInstance(new wxApp);
        int argc = 1;
        static char name[] = "designer_price_tests";
        static char* argv[] = {name, nullptr};
        // Ends the whole program, because without a display none of the tests could run.
        if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
            std::fputs("designer_price_tests: the toolkit could not start (is there a display?)\n", stderr);
            std::exit(2);
        }
        // Sends log messages to stderr; the default target of a GUI program would show them in a
        // box and wait for a click. SetActiveTarget returns the former target, which the caller
        // then owns.
        delete wxLog::SetActiveTarget(new wxLogStderr);

        // mkdtemp replaces the six X in place, which is why the pattern is a modifiable string and
        // is read again afterwards as the folder's name.
        std::string pattern = (std::filesystem::temp_directory_path() / "pw-price-window-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        // The total of 6.99 expected in the first test follows from the rates in these files;
        // changing one of them means working that sum out again.
        std::ofstream(folder_ / "Preise.ini") << "[Company]\nName=Testfirma\nWaehrung=EUR\nSteuer=19000\n"
                                                 "[Price]\nPreisFaktor=1000\nRahmen=3000\nBohrung=10000\n"
                                                 "[Discount]\nMenge1=10\nRabatt1=5\nAnfrage=100\n";
        std::ofstream(folder_ / "Werkzeug.ini") << "[Global]\n[F3]\nDurchmesser=3000\nArt=1\nMaxTiefe=30000\n";
        std::ofstream(folder_ / "Material.ini")
            << "[M1]\nNummer=1\nName=Alu\n[M1.c1]\nRefMat=M1\nNummer=1\nName=natur\nDicken=2\nPreisBasis=1000\n"
               "PreisFlaeche=10000\n";
        PanelTest::TestSettings().IniPath = wxString::FromUTF8(folder_.string() + "/");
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

// Registers the environment while the program's statics are initialized, before the tests run.
// GoogleTest takes ownership of the object; the constant exists only to make the call happen.
const auto* const environment = testing::AddGlobalTestEnvironment(new PriceWindowEnvironment);

TEST(PriceWindow, CanvasShowsThePriceSheetModally)
{
    const auto panel = std::make_shared<Platte>(PanelTest::TestSettings());
    // The panel takes ownership of the element and returns a plain pointer, valid as long as the
    // panel keeps it. Lengths are in thousandths of a millimetre: the plate is 100 by 50 mm and 2
    // mm thick.
    auto* outline = static_cast<Border*>(panel->AppendElement(std::make_unique<Border>(panel)));
    outline->SetSize(100000, 50000);
    outline->SetThickness(2000);
    outline->Update();
    panel->AppendElement(std::make_unique<Hole>(panel))->Update();

    auto* top = new wxFrame(nullptr, wxID_ANY, "Platewright");
    DialogHost dialogs(PanelTest::TestSettings(), nullptr);
    auto* canvas = new hvnCanvasPlatte(top, wxDefaultPosition, wxDefaultSize,
                                       PanelDisplayManager::Create(panel, "Frontplatte.plw"), dialogs);
    top->Show();

    // Closes the modal window once it shows, after a picture and a look at
    // what it shows.
    std::string shown;
    std::string fileName;
    bool pictured = false;
    const std::string picture = std::string(PW_TEST_OUTPUT_DIR) + "/price-sheet.png";
    // ShowPriceWindow does not return until the window is closed, so the window can be examined
    // only from an event that its modal loop handles. The timer has to be started before the call.
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        // Tries the window that has the focus first. Without a window manager the focus may be
        // elsewhere or nowhere, so the list of all top-level windows is searched as well.
        auto* frame = dynamic_cast<hvnPriceFrame*>(wxGetTopLevelParent(wxWindow::FindFocus()));
        if (!frame) {
            for (wxWindow* window : wxTopLevelWindows)
                if ((frame = dynamic_cast<hvnPriceFrame*>(window)) != nullptr)
                    break;
        }
        // The timer fires once per start, so it is started again until the window is on the
        // screen.
        if (!frame || !frame->IsShown()) {
            timer.StartOnce(50);
            return;
        }
        // Everything is copied out before EndModal, because the window may be gone once the modal
        // call has returned.
        shown = frame->GetHtmlView()->ToText().utf8_string();
        fileName = frame->GetFileName().utf8_string();
        pictured = TestSupport::SaveWindowPicture(frame, picture);
        frame->EndModal(wxID_OK);
    });
    timer.StartOnce(200);

    wxString html;
    // Priced directly on the panel, without the window, so that the total returned through the
    // canvas is compared with an independent call.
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
    // Guards against a picture file that was created but holds next to nothing.
    EXPECT_GT(std::filesystem::file_size(picture), 1000u);
    top->Destroy();
}

// Closes the shown modal price window once with the code after the look;
// the timer keeps asking until the window shows.
class ClosesPriceWindow {
public:
    // The object has to exist before the window is shown and stay until the modal call returns,
    // which is why the tests put both in one block. It holds a reference to the frame, so the
    // frame must outlive it. The optional look runs while the page is still on display.
    ClosesPriceWindow(hvnPriceFrame& frame, int code, std::function<void()> look = nullptr)
    {
        timer_.Bind(wxEVT_TIMER, [this, &frame, code, look](wxTimerEvent&) {
            // EndModal is valid only inside a modal loop, so being visible is not enough; until
            // both hold, the timer tries again every 50 ms.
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
    // Destroying a wxTimer stops it, so no late shot can reach the frame or this object after the
    // block has ended.
    wxTimer timer_;
};

std::string ReadBytes(const std::string& path)
{
    // Binary mode, so that the bytes can be compared exactly with the UTF-8 text of a page.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(PriceWindow, TheCanvasUsesTheProgramsWindowAndTheLastPageIsSaved)
{
    const auto panel = std::make_shared<Platte>(PanelTest::TestSettings());
    auto* outline = static_cast<Border*>(panel->AppendElement(std::make_unique<Border>(panel)));
    outline->SetSize(100000, 50000);
    outline->SetThickness(2000);
    outline->Update();
    auto* top = new wxFrame(nullptr, wxID_ANY, "Platewright");
    top->Show();
    const std::filesystem::path folder = std::filesystem::path(PW_TEST_OUTPUT_DIR) / "price";
    std::filesystem::create_directories(folder);
    const std::string panelFile = (folder / "Gehaeuse.plw").string();
    DialogHost dialogs(PanelTest::TestSettings(), nullptr);
    auto* canvas = new hvnCanvasPlatte(top, wxDefaultPosition, wxDefaultSize,
                                       PanelDisplayManager::Create(panel, wxString::FromUTF8(panelFile)), dialogs);
    // Created as a child of the canvas's top-level window before any price is shown. The file name
    // checked after ShowPriceWindow proves that the canvas used this window and did not make
    // another.
    auto* priceWindow =
        new hvnPriceFrame(top, 10048, "Preisberechnung", wxDefaultPosition, wxSize(700, 500),
                          wxCAPTION | wxRAISED_BORDER | wxCLOSE_BOX | wxSYSTEM_MENU | wxMAXIMIZE_BOX | wxRESIZE_BORDER);
    EXPECT_EQ(priceWindow->GetSize(), wxSize(700, 500));
    EXPECT_NE(priceWindow->FindWindow("htmlWindow"), nullptr);
    EXPECT_NE(priceWindow->FindWindow("statusBar"), nullptr);
    // This style stops command events from travelling on to the parent, so the window's buttons
    // and menus cannot trigger handlers of the main window.
    EXPECT_TRUE(priceWindow->GetExtraStyle() & wxWS_EX_BLOCK_EVENTS);
    {
        const ClosesPriceWindow closes(*priceWindow, wxID_CANCEL);
        canvas->ShowPriceWindow();
    }
    EXPECT_EQ(priceWindow->GetFileName(), wxString::FromUTF8(panelFile));
    // The proposal drops the folder and replaces the extension: ".../price/Gehaeuse.plw" becomes
    // "Gehaeuse.html".
    EXPECT_EQ(priceWindow->ProposedSaveName(), "Gehaeuse.html");

    // A second page replaces the first; the save writes the second.
    const wxString second = wxString::FromUTF8("<html><head><title>Zweite</title></head><body>Preis: 12,50 €\n"
                                               "zweite Zeile</body></html>");
    std::string title;
    int code = 0;
    {
        const ClosesPriceWindow closes(*priceWindow, wxID_CANCEL,
                                       [&] { title = priceWindow->GetHtmlView()->GetOpenedPageTitle().utf8_string(); });
        // The path only supplies a name here; the page itself comes from the first argument.
        code = priceWindow->ShowPrice(second, "/tmp/Other.plw");
    }
    EXPECT_EQ(code, wxID_CANCEL);
    EXPECT_EQ(title, "Zweite");
    EXPECT_EQ(priceWindow->ProposedSaveName(), "Other.html");
    const std::string saved = (folder / "Other.html").string();
    // The old file is longer than the new page. If saving did not truncate it, the end of the old
    // text would remain and the comparison of the bytes would fail.
    std::ofstream(saved) << "old contents that are longer than the page written over them ... ... ... ... ... ...";
    ASSERT_TRUE(priceWindow->SaveHtml(wxString::FromUTF8(saved)));
    EXPECT_EQ(ReadBytes(saved), second.utf8_string());
    // The folder "no/such" does not exist, so the file cannot be created, and the failure must
    // come back as false.
    EXPECT_FALSE(priceWindow->SaveHtml(wxString::FromUTF8((folder / "no" / "such" / "x.html").string())));

    const wxString header = hvnPriceFrame::PrintHeader();
    // The names between the @ signs are placeholders that wxWidgets fills in for each page while
    // printing, so the header must contain them literally.
    EXPECT_NE(header.find("<td align=left>@TITLE@</td><td align=right>Seite @PAGENUM@ von @PAGESCNT@</td>"),
              wxString::npos)
        << header;
    EXPECT_NE(header.find("width=\"100%\""), wxString::npos);
    // The canvas found the window its top-level window owns; a destroyed one
    // is found no more.
    EXPECT_EQ(PriceWindowOf(canvas), priceWindow);
    // Deleted directly because the next check needs it gone at once; Destroy may put the deletion
    // of a top-level window off until idle time.
    delete priceWindow;
    EXPECT_EQ(PriceWindowOf(canvas), nullptr);
    top->Destroy();
}

// The files of the folder with their contents.
std::map<std::string, std::string> FilesIn(const std::filesystem::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files[entry.path().filename().string()] = ReadBytes(entry.path().string());
    return files;
}

// "Speichern..." clicked in the shown window and the name typed into its
// file chooser, over old files of other kinds and of the page's own: the
// page goes into an HTML file whatever was typed, and a file that would be
// replaced is named in a question first (answered "Ja" and "Nein").
TEST(PriceWindow, TheSavedPageIsAnHtmlFileAndReplacesNothingUnasked)
{
    // The last extension is replaced or a missing one added: "panel.plw" is written as
    // "panel.html" and "pr" as "pr.html". The question concerns the file that would be written, so
    // "alt.plw" leads to a question about "alt.html".
    const struct {
        const char* typed;
        const char* written;
        GtkResponseType answer; // to the replace question, where there is one
    } cases[] = {
        {"panel.plw", "panel.html", GTK_RESPONSE_YES}, {"notes.txt", "notes.html", GTK_RESPONSE_YES},
        {"pr", "pr.html", GTK_RESPONSE_YES},           {"Kosten.html", "Kosten.html", GTK_RESPONSE_YES},
        {"alt.html", "alt.html", GTK_RESPONSE_YES},    {"alt.html", "alt.html", GTK_RESPONSE_NO},
        {"alt.plw", "alt.html", GTK_RESPONSE_NO},
    };
    auto* top = new wxFrame(nullptr, wxID_ANY, "Platewright");
    top->Show();
    auto* priceWindow =
        new hvnPriceFrame(top, 10048, "Preisberechnung", wxDefaultPosition, wxSize(700, 500),
                          wxCAPTION | wxRAISED_BORDER | wxCLOSE_BOX | wxSYSTEM_MENU | wxMAXIMIZE_BOX | wxRESIZE_BORDER);
    const wxString page = wxString::FromUTF8("<html><body>Preis: 12,81 €</body></html>");
    for (const auto& c : cases) {
        // The answer is part of the label because "alt.html" is typed in two cases that differ
        // only in it.
        const std::string label = std::string(c.typed) + (c.answer == GTK_RESPONSE_YES ? " yes" : " no");
        std::string pattern = (std::filesystem::temp_directory_path() / "pw-price-save-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        const std::filesystem::path folder = pattern;
        // Each file contains its own name, so a mix-up of two files would show in the contents.
        // "Kosten.html" is missing on purpose: it is the typed name that meets no old file.
        for (const char* old : {"panel.plw", "notes.txt", "pr", "alt.html", "alt.plw"})
            std::ofstream(folder / old) << "old " << old;
        const auto before = FilesIn(folder);
        // Decided by the written name, not the typed one. For "panel.plw" the typed file exists
        // but "panel.html" does not, so no question may appear; of the written names only
        // "alt.html" is there beforehand.
        const bool replaces = before.count(c.written) != 0;

        // Both helpers must be waiting before the window is shown, because ShowPrice blocks, and
        // the file chooser and the question open while it does.
        const TestSupport::FileChooserTyping typing(folder.string(), c.typed);
        TestSupport::NativeBoxClicks boxes({c.answer});
        bool clicked = false;
        {
            // The click on the save button, found by its id, is the look: it is made while the
            // window is modal, and EndModal follows it.
            const ClosesPriceWindow closes(*priceWindow, wxID_CANCEL,
                                           [&] { clicked = TestSupport::ClickOn(priceWindow->FindWindow(10104)); });
            priceWindow->ShowPrice(page, wxString::FromUTF8((folder / "Gehaeuse.plw").string()));
        }
        EXPECT_TRUE(clicked) << label;
        EXPECT_TRUE(typing.typed) << label;
        EXPECT_EQ(typing.offered, "Gehaeuse.html") << label;
        if (replaces) {
            // An assertion, because the next check reads the first text. Exactly one question may
            // have been asked, and it must give the full path of the file to be replaced.
            ASSERT_EQ(boxes.texts.size(), 1u) << label;
            EXPECT_NE(boxes.texts[0].find((folder / c.written).string()), std::string::npos)
                << label << ": " << boxes.texts[0];
        } else {
            EXPECT_TRUE(boxes.texts.empty()) << label;
        }
        // Only the written file changed, and only where allowed.
        const auto after = FilesIn(folder);
        // A new file is always written, an existing one only after "Ja".
        const bool writes = !replaces || c.answer == GTK_RESPONSE_YES;
        for (const auto& [name, contents] : after) {
            const auto old = before.find(name);
            const bool changed = old == before.end() || old->second != contents;
            // For each file, being changed must coincide with being the written one in a case that
            // writes. With "alt.plw" and "Nein", for example, writes is false, so no file may
            // differ, not even "alt.html".
            EXPECT_EQ(changed, name == c.written && writes) << label << ": " << name;
            if (changed) {
                EXPECT_EQ(contents, page.utf8_string()) << label;
            }
        }
        // Five old files become six when the page goes into a new one, and stay five when
        // "alt.html" is replaced or kept. This also catches an old file that has disappeared,
        // which the loop over the new listing would miss.
        EXPECT_EQ(after.size(), before.size() + (replaces ? 0u : 1u)) << label;
        std::filesystem::remove_all(folder);
    }
    delete priceWindow;
    top->Destroy();
}

} // namespace
