// The print dialog on a fake printer list: the settings word, the layout of
// a panel on the sheets, the preview, and prints into PDF files read back
// with qpdf and poppler.
#include "CommandOutput.h"

#include "CupsServer.h"
#include "ImportFixtures.h"
#include "Support/StoreDialogHost.h"
#include "UiTestSupport.h"

#include "dlgOther/Printing/PrintDlg.h"
#include "dlgOther/Printing/PrintLayout.h"
#include "dlgOther/Printing/PrintPreviewPanel.h"
#include "dlgOther/Printing/PrinterDirectory.h"

#include "Other/SpinCtrlDbl.h"
#include "Panel/Elements/Border.h"
#include "Panel/Elements/GraphItem.h"
#include "Panel/Elements/Group.h"
#include "Panel/Platte.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

#include <cups/cups.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <wx/checkbox.h>
#include <wx/cmndata.h>
#include <wx/combobox.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>
#include <wx/utils.h>

namespace {

namespace Id = PrintDialogId;
using Halvorn::PWCore::Border;
using Halvorn::PWCore::Platte;

// A4 with margins of 10 mm: 190 x 277 mm printable.
const PrinterPaper kA4{210000, 297000, 10000, 10000, 10000, 10000};

// Both answers are open fields, so a test can change them before it builds the next dialog,
// without a printing system.
class FakePrinters : public PrinterDirectory {
public:
    Listing listing{{"Office", "Workshop"}, false, 0, {}};
    wxString defaultPrinter = "Workshop";

    Listing ListPrinters() override { return listing; }
    wxString DefaultPrinter() override { return defaultPrinter; }
    // The requested paper size is ignored and each listed printer has the same A4 sheet. A name
    // that is not in the list has no paper.
    std::optional<PrinterPaper> Paper(const wxString& printer, std::int64_t, std::int64_t) override
    {
        for (const wxString& name : listing.names)
            if (name == printer)
                return kA4;
        return std::nullopt;
    }
};

// Lengths are in microns: PanelOf(200000, 100000) is a panel of 200 x 100 mm. It holds nothing but
// its outline.
std::shared_ptr<Platte> PanelOf(int width, int height)
{
    auto panel = std::make_shared<Platte>(PanelTest::TestSettings());
    // The panel takes ownership of the outline and hands back a plain pointer to it. The cast
    // holds because the element just appended is a Border.
    auto* outline = static_cast<Border*>(panel->AppendElement(std::make_unique<Border>(panel)));
    outline->SetSize(width, height);
    outline->SetThickness(2500);
    // The outline is updated once its size and thickness are set, and the panel's extents after
    // that, so that they are worked out from the final outline.
    outline->Update();
    panel->UpdateExtents(Halvorn::Box());
    return panel;
}

// Runs the print dialog modally; the step runs once it is shown; a file
// selector answers the print file (cancelled when it is empty).
class PrintRun : public wxModalDialogHook {
public:
    using Step = std::function<void(CPrintDialog&)>;
    // The hook is active from construction to destruction, so a PrintRun has to be created before
    // ShowModal and live until it returns.
    explicit PrintRun(Step step, wxString file = {}) : step_(std::move(step)), file_(std::move(file)) { Register(); }
    ~PrintRun() override { Unregister(); }
    int fileSelectors = 0;
    // The filter the file selector offered, the message boxes' texts and
    // what they are answered.
    wxString filter;
    // The folder and name the file selector offered.
    wxString offered;
    std::vector<wxString> boxes;
    // Message boxes are answered with No unless a test says otherwise, so an existing file is not
    // replaced by accident.
    int boxAnswer = wxID_NO;

protected:
    // wxWidgets calls this before it shows a modal dialog. Any result but wxID_NONE stands in for
    // showing it, so file selectors and message boxes are answered here and never wait for a user.
    int Enter(wxDialog* dialog) override
    {
        if (auto* files = dynamic_cast<wxFileDialog*>(dialog)) {
            ++fileSelectors;
            filter = files->GetWildcard();
            offered = wxFileName(files->GetDirectory(), files->GetFilename()).GetFullPath();
            if (file_.empty())
                return wxID_CANCEL;
            // The path must be set before OK is returned, as the caller reads it from the selector
            // afterwards.
            files->SetPath(file_);
            return wxID_OK;
        }
        if (auto* box = dynamic_cast<wxMessageDialogBase*>(dialog)) {
            boxes.push_back(box->GetMessage());
            return boxAnswer;
        }
        if (auto* print = dynamic_cast<CPrintDialog*>(dialog)) {
            // The dialog is not yet shown at this point. CallAfter queues the step, so that it
            // runs inside the modal loop once the dialog is up.
            wxTheApp->CallAfter([this, print] {
                TestSupport::Settle();
                step_(*print);
                // A step whose print went through has already ended the dialog. Otherwise it is
                // ended here, or ShowModal would never return.
                if (print->IsModal())
                    print->EndModal(wxID_CANCEL);
            });
        }
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}

private:
    Step step_;
    wxString file_;
};

// The dialogs' host of a print test, whose print settings print at 150 dpi
// so that the bitmap path stays small.
class PrintHost : public TestSupport::StoreDialogHost {
public:
    PrintHost() : StoreDialogHost(nullptr) { PrintSettings().GetPrintData().SetQuality(150); }
};

class PrintDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The directory owns the fake; printers_ is a second, plain pointer to it through which
        // tests change the listing.
        directory_.reset(printers_ = new FakePrinters);
        // The process number keeps test processes that run at the same time out of each other's
        // folders.
        folder_ = std::filesystem::temp_directory_path() / ("pw-print-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    template <class T>
    static T* Get(CPrintDialog& dialog, int id, int nth = 0)
    {
        // Only windows of type T count towards nth. This matters for ReferencePointsOrTiles, an id
        // that two check boxes share: 0 is the reference points, 1 the tiles. Without a match the
        // result is null, and most callers use it unchecked.
        int seen = 0;
        for (wxWindow* w : FindAll(&dialog, id))
            if (auto* t = dynamic_cast<T*>(w); t != nullptr && seen++ == nth)
                return t;
        return nullptr;
    }
    // The search goes depth first, each child before its own descendants, so windows with the same
    // id come back in a fixed order.
    static std::vector<wxWindow*> FindAll(wxWindow* root, int id)
    {
        std::vector<wxWindow*> found;
        for (wxWindow* child : root->GetChildren()) {
            if (child->GetId() == id)
                found.push_back(child);
            for (wxWindow* inner : FindAll(child, id))
                found.push_back(inner);
        }
        return found;
    }
    // Setting the value of a wxCheckBox from code sends no event, so the click is made up by hand.
    // The value goes in first, so that a handler finds the same state in the box as in the event.
    static void Check(CPrintDialog& dialog, wxCheckBox* box, bool on)
    {
        box->SetValue(on);
        wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
        event.SetEventObject(box);
        event.SetInt(on ? 1 : 0);
        dialog.GetEventHandler()->ProcessEvent(event);
    }
    // The event goes straight to the dialog's handler and would arrive even if the button were
    // disabled. Tests that care about that check IsEnabled themselves.
    static void Press(CPrintDialog& dialog, int id)
    {
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(dialog.FindWindow(id));
        dialog.GetEventHandler()->ProcessEvent(event);
    }
    static void SetScale(CPrintDialog& dialog, double percent)
    {
        auto* scale = Get<wxSpinCtrlDbl>(dialog, Id::Scale);
        scale->SetValue(percent);
        // The change event is sent explicitly so that the dialog takes up the new scale as if the
        // user had typed it.
        scale->SendChangeEvent();
    }
    static wxString Pages(CPrintDialog& dialog) { return Get<wxStaticText>(dialog, Id::PageCount)->GetLabel(); }
    // Whether the preview, painted again, shows the count; a loaded display
    // may paint late, so it is given up to two seconds.
    static bool ShowsPages(CPrintDialog& dialog, const wxString& count)
    {
        // 40 attempts with pauses of 50 ms make the two seconds. The label is compared before each
        // pause, so a quick display loses no time.
        for (int attempt = 0; attempt < 40; ++attempt) {
            dialog.Refresh();
            dialog.Update();
            TestSupport::Settle();
            if (Pages(dialog) == count)
                return true;
            wxMilliSleep(50);
        }
        return false;
    }

    // A print to a PDF file with the options set by the step; the file.
    std::string PrintToFile(const std::shared_ptr<Platte>& panel, const std::string& name,
                            const std::function<void(CPrintDialog&)>& options, std::int32_t* word = nullptr)
    {
        const std::string file = (folder_ / name).string();
        int result = 0;
        {
            // The hook comes first, so that it is registered before the dialog opens and still
            // there when it closes. The braces end dialog, host and hook before the caller reads
            // the file.
            PrintRun run(
                [&](CPrintDialog& dialog) {
                    Check(dialog, Get<wxCheckBox>(dialog, Id::PrintToFile), true);
                    Check(dialog, Get<wxCheckBox>(dialog, Id::OutlinesOnly), true);
                    // The test's own options come after the two common ones and can therefore
                    // override them, and they come before OK, which starts the print.
                    options(dialog);
                    Press(dialog, Id::Ok);
                },
                file);
            // Each print has a fresh host, so no copies, printer or file name carry over from an
            // earlier print of the same test.
            PrintHost host;
            CPrintDialog dialog(host, *directory_, panel, nullptr, 0);
            result = dialog.ShowModal();
        }
        // What ShowModal returned is the settings word of the print, or the cancel code.
        if (word != nullptr)
            *word = result;
        return file;
    }

    static int PageCount(const std::string& pdf)
    {
        // If qpdf prints no number, atoi gives 0, so a missing or broken file fails the comparison
        // with the expected count.
        return std::atoi(CommandOutput("qpdf --show-npages '" + pdf + "'").c_str());
    }

    // Page n (from 1) of the PDF at the resolution.
    wxImage Render(const std::string& pdf, int page, int dpi)
    {
        // With -singlefile, pdftoppm writes exactly "page.png" with no page number added. The next
        // call overwrites that file, but the images returned earlier are already in memory.
        const std::string prefix = (folder_ / "page").string();
        CommandOutput("pdftoppm -png -r " + std::to_string(dpi) + " -f " + std::to_string(page) + " -l " +
                      std::to_string(page) + " -singlefile '" + pdf + "' '" + prefix + "'");
        // The handler is added only once per process, whichever test comes here first.
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler);
        wxImage image;
        // If loading fails, the image stays invalid, which is why callers ask IsOk before reading
        // pixels.
        image.LoadFile(prefix + ".png", wxBITMAP_TYPE_PNG);
        return image;
    }

    // The box of the pixels darker than light grey.
    static wxRect Ink(const wxImage& image, const wxRect& within)
    {
        // The bounds start inside out, so the first dark pixel sets all four. If none is found,
        // right stays at -1 and the result is an empty rectangle.
        int left = INT32_MAX, top = INT32_MAX, right = -1, bottom = -1;
        for (int y = within.GetTop(); y <= within.GetBottom(); ++y)
            for (int x = within.GetLeft(); x <= within.GetRight(); ++x)
                if (image.GetRed(x, y) < 200 || image.GetGreen(x, y) < 200 || image.GetBlue(x, y) < 200) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        // A wxRect made from two corners includes both, so a single dark pixel gives a box of 1 x
        // 1.
        return right < 0 ? wxRect() : wxRect(wxPoint(left, top), wxPoint(right, bottom));
    }

    // The fake list the dialogs are handed, or the printing system's.
    FakePrinters* printers_ = nullptr;
    // Held by its base class, so that the CUPS fixture below can put the real directory in place
    // of the fake.
    std::unique_ptr<PrinterDirectory> directory_;
    std::filesystem::path folder_;
};

TEST(PrintLayoutWord, PacksAndRestores)
{
    struct Case {
        double copies;
        double scale;
        std::int32_t copiesField;
        std::int32_t scaleField;
        double restoredScale;
    };
    // Copies have six bits and are capped at 63, so 70 is stored as 63. The scale is kept in
    // hundredths of a percent in 19 bits: 123.45 becomes 12345, while 6000 would need 600000 and
    // is capped at 524287, which reads back as 5242.87.
    const Case cases[] = {
        {1, 100, 1, 10000, 100},
        {70, 100, 63, 10000, 100},
        {2, 123.45, 2, 12345, 123.45},
        {1, 3000, 1, 300000, 3000},
        {1, 6000, 1, 524287, 5242.87},
        {1, 1000000, 1, 524287, 5242.87},
        {1, 0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        PrintLayout::PrintOptions options;
        options.tiles = true;
        options.copies = c.copies;
        options.scale = c.scale;
        const std::int32_t word = PrintLayout::PackWord(options);
        // The largest scale reaches the top bit and makes the word negative. Shifting it as
        // unsigned keeps copies of the sign bit out of the scale.
        const auto bits = static_cast<std::uint32_t>(word);
        // The copies lie in bits 6 to 11, above the six option flags, and the scale starts at bit
        // 13.
        EXPECT_EQ(static_cast<std::int32_t>((bits >> 6) & 63u), c.copiesField) << c.scale;
        EXPECT_EQ(static_cast<std::int32_t>(bits >> 13), c.scaleField) << c.scale;
        EXPECT_EQ(word & PrintLayout::CancelBit, 0);
        const auto back = PrintLayout::UnpackWord(word);
        ASSERT_TRUE(back);
        EXPECT_DOUBLE_EQ(back->scale, c.restoredScale);
        EXPECT_TRUE(back->tiles);
        EXPECT_FALSE(back->cutMarks || back->bitmap || back->outlinesOnly || back->printToFile ||
                     back->referencePoints);
    }
    // A word of 0 holds no settings, so a dialog given 0 starts with the defaults. The cancel code
    // is refused in the same way and can never be taken for options.
    EXPECT_FALSE(PrintLayout::UnpackWord(0));
    EXPECT_FALSE(PrintLayout::UnpackWord(PrintLayout::CancelCode));
}

TEST(PrintLayoutSheets, CountsFitAndCutMarks)
{
    // At 100 % a length of 200 mm needs 200 / 190 = 1.05 sheets, rounded up to 2. A length that
    // fits exactly needs just one.
    EXPECT_EQ(PrintLayout::SheetsFor(200000, 100, 190000), 2);
    EXPECT_EQ(PrintLayout::SheetsFor(190000, 100, 190000), 1);
    // A scale of zero or less gives no sheets at all, which is how the dialog recognises that
    // there is nothing to print.
    EXPECT_EQ(PrintLayout::SheetsFor(200000, 0, 190000), 0);
    EXPECT_EQ(PrintLayout::SheetsFor(200000, -5, 190000), 0);
    // At the largest scale a large panel needs millions of sheets; no overflow.
    EXPECT_EQ(PrintLayout::SheetsFor(2000000, 1000000, 190000), 105264);
    // The smaller of the two ratios counts: the width allows 190 / 200 = 95 %, the height would
    // allow 277 %.
    EXPECT_DOUBLE_EQ(PrintLayout::FitScale(190000, 277000, 200000, 100000), 95.0);
    // Marks of sheets of 2 x 2 and 3 x 1: inner edges only, both ends.
    struct Case {
        // i is the column from the left and j the row from the bottom, so the sheet (0, 0) of 2 x
        // 2 has neighbours above and to its right.
        int i, j, across, down, count;
    };
    // Each edge shared with another sheet has two marks, one at either end. The middle sheet of 3
    // x 1 has two such edges and 4 marks, the outer ones 2 each, and a single sheet none.
    for (const Case c : {Case{0, 0, 2, 2, 4}, Case{1, 1, 2, 2, 4}, Case{0, 0, 1, 1, 0}, Case{1, 0, 3, 1, 4},
                         Case{0, 0, 3, 1, 2}, Case{2, 0, 3, 1, 2}})
        EXPECT_EQ(PrintLayout::SheetCutMarks(c.i, c.j, c.across, c.down, 1000, 1500, 59).count, c.count)
            << c.i << "," << c.j << " of " << c.across << "x" << c.down;
    // On a sheet of 1000 x 1500 pixels the marks are 59 long. Pixel rows count down from the top,
    // so the lower mark on the right edge, at x = 999, runs from 1440 to the last row, 1499.
    const auto bottomLeft = PrintLayout::SheetCutMarks(0, 0, 2, 2, 1000, 1500, 59);
    EXPECT_EQ(bottomLeft.lines[0], (PrintLayout::MarkLine{0, 0, 59, 0}));          // top edge
    EXPECT_EQ(bottomLeft.lines[3], (PrintLayout::MarkLine{999, 1440, 999, 1499})); // right edge
}

TEST_F(PrintDialogTest, FirstDialogShowsTheDefaults)
{
    PrintHost host;
    CPrintDialog dialog(host, *directory_, PanelOf(200000, 100000), nullptr, 0);
    // The host's settings name no printer yet, so the directory's default is chosen although it is
    // second in the list.
    EXPECT_EQ(Get<wxComboBox>(dialog, Id::Printers)->GetStringSelection(), "Workshop");
    EXPECT_EQ(Get<wxComboBox>(dialog, Id::Printers)->GetCount(), 2u);
    EXPECT_DOUBLE_EQ(Get<wxSpinCtrlDbl>(dialog, Id::Copies)->GetValue(), 1);
    EXPECT_DOUBLE_EQ(Get<wxSpinCtrlDbl>(dialog, Id::Scale)->GetValue(), 100);
    auto* cutMarks = Get<wxCheckBox>(dialog, Id::CutMarks);
    EXPECT_FALSE(cutMarks->GetValue());
    EXPECT_FALSE(cutMarks->IsEnabled());
    // The sheet less its margins: 210 - 2 x 10 mm across and 297 - 2 x 10 mm down.
    EXPECT_EQ(dialog.GetPageWidth(), 190000);
    EXPECT_EQ(dialog.GetPageHeight(), 277000);
    EXPECT_EQ(Get<wxStaticText>(dialog, Id::Advice)->GetLabel(), wxString());
    // Tiles on enables the cut marks; off disables them and keeps them on.
    Check(dialog, Get<wxCheckBox>(dialog, Id::ReferencePointsOrTiles, 1), true);
    EXPECT_TRUE(cutMarks->IsEnabled());
    Check(dialog, cutMarks, true);
    Check(dialog, Get<wxCheckBox>(dialog, Id::ReferencePointsOrTiles, 1), false);
    EXPECT_FALSE(cutMarks->IsEnabled());
    EXPECT_TRUE(cutMarks->GetValue());
}

TEST_F(PrintDialogTest, FitPageAndCounts)
{
    PrintHost host;
    CPrintDialog dialog(host, *directory_, PanelOf(200000, 100000), nullptr, 0);
    // The width limits the fit: 190 / 200 gives 95 %.
    Press(dialog, Id::FitPage);
    EXPECT_NEAR(Get<wxSpinCtrlDbl>(dialog, Id::Scale)->GetValue(), 95.0, 1e-9);
    // The page count label is brought up to date by painting, so the dialog has to be visible
    // before ShowsPages can succeed.
    dialog.Show();
    // Without tiles every scale fits one sheet.
    SetScale(dialog, 400);
    EXPECT_TRUE(ShowsPages(dialog, "1")) << Pages(dialog);
    // With tiles 200 x 100 mm at the scale on sheets of 190 x 277 mm.
    Check(dialog, Get<wxCheckBox>(dialog, Id::ReferencePointsOrTiles, 1), true);
    const struct {
        double scale;
        const char* sheets;
    } counts[] = {{50, "1"}, {100, "2"}, {280, "6"}, {400, "10"}};
    // At 280 % the panel is 560 x 280 mm, which takes 3 sheets across and, just past 277 mm, 2
    // down. At 100 % the 200 mm width alone makes it 2 sheets.
    for (const auto& c : counts) {
        SetScale(dialog, c.scale);
        EXPECT_TRUE(ShowsPages(dialog, c.sheets)) << c.scale << ": " << Pages(dialog);
    }
    SetScale(dialog, 400); // 800 x 400 mm on 190 x 277: 5 x 2
    // These counts are right as soon as the scale changes, with no paint in between; only the
    // label has to wait for one.
    EXPECT_EQ(dialog.GetPagesAcross(), 5);
    EXPECT_EQ(dialog.GetPagesDown(), 2);
    EXPECT_TRUE(dialog.IsPrintable());
    // A scale of 0 prints nothing; too many sheets neither.
    SetScale(dialog, 0);
    EXPECT_EQ(dialog.SheetCount(), 0);
    EXPECT_FALSE(dialog.FindWindow(Id::Ok)->IsEnabled());
    // This asks for a panel of 200 x 100 m, or 1053 x 362 sheets. The count may go past MaxSheets,
    // but OK is then disabled.
    SetScale(dialog, 100000);
    EXPECT_GT(dialog.SheetCount(), PrintLayout::MaxSheets);
    EXPECT_FALSE(dialog.FindWindow(Id::Ok)->IsEnabled());
    // Going back to a usable scale enables OK again, so a refused scale leaves nothing behind.
    SetScale(dialog, 100);
    EXPECT_TRUE(dialog.FindWindow(Id::Ok)->IsEnabled());
}

TEST_F(PrintDialogTest, WordOfAPrintRestoresTheNextDialog)
{
    PrintHost host;
    std::int32_t word = 0;
    {
        CPrintDialog dialog(host, *directory_, PanelOf(200000, 100000), nullptr, 0);
        Check(dialog, Get<wxCheckBox>(dialog, Id::ReferencePointsOrTiles, 1), true);
        Check(dialog, Get<wxCheckBox>(dialog, Id::CutMarks), true);
        Check(dialog, Get<wxCheckBox>(dialog, Id::Bitmap), true);
        SetScale(dialog, 250);
        // The word can be read at any time; the dialog was neither shown nor printed from.
        word = dialog.GetSettingsWord();
    }
    // The low six bits are the option flags. Tiles, cut marks and bitmap set three of them, and
    // the other three stay clear.
    EXPECT_EQ(word & 0x3f, 0x23);
    CPrintDialog next(host, *directory_, PanelOf(200000, 100000), nullptr, word);
    EXPECT_TRUE(Get<wxCheckBox>(next, Id::ReferencePointsOrTiles, 1)->GetValue());
    // The reference points share their id with the tiles, so this makes sure that the flag went to
    // the right one of the two boxes.
    EXPECT_FALSE(Get<wxCheckBox>(next, Id::ReferencePointsOrTiles, 0)->GetValue());
    // The cut marks box depends on the tiles, so restoring the word must enable it as well as tick
    // it.
    EXPECT_TRUE(Get<wxCheckBox>(next, Id::CutMarks)->IsEnabled());
    EXPECT_TRUE(Get<wxCheckBox>(next, Id::Bitmap)->GetValue());
    EXPECT_DOUBLE_EQ(Get<wxSpinCtrlDbl>(next, Id::Scale)->GetValue(), 250);
    // The shared copies count wins over the word's.
    host.PrintSettings().SetNoCopies(70);
    CPrintDialog third(host, *directory_, PanelOf(200000, 100000), nullptr, word);
    EXPECT_DOUBLE_EQ(Get<wxSpinCtrlDbl>(third, Id::Copies)->GetValue(), 70);
    // The control shows all 70 copies, but the six bits of the word hold 63 at most. The full
    // number survives only in the host's settings.
    EXPECT_EQ((static_cast<std::uint32_t>(third.GetSettingsWord()) >> 6) & 63u, 63u);
}

TEST_F(PrintDialogTest, EachHostKeepsItsPrintSettingsAndEachDialogListsItsDirectory)
{
    PrintHost first;
    PrintHost second;
    // The first host names a printer and keeps it. The second names none and will get the default
    // of the directory it is shown with.
    first.PrintSettings().SetNoCopies(7);
    first.PrintSettings().GetPrintData().SetPrinterName("Office");
    second.PrintSettings().SetNoCopies(3);
    FakePrinters lab;
    // "Office" is in both lists, so the first dialog's two entries and the second's three show
    // which directory each one asked.
    lab.listing.names = {"Lab", "Office", "Basement"};
    lab.defaultPrinter = "Basement";
    {
        CPrintDialog dialog(first, *directory_, PanelOf(200000, 100000), nullptr, 0);
        EXPECT_DOUBLE_EQ(Get<wxSpinCtrlDbl>(dialog, Id::Copies)->GetValue(), 7);
        EXPECT_EQ(Get<wxComboBox>(dialog, Id::Printers)->GetCount(), 2u);
        EXPECT_EQ(Get<wxComboBox>(dialog, Id::Printers)->GetStringSelection(), "Office");
    }
    {
        CPrintDialog dialog(second, lab, PanelOf(200000, 100000), nullptr, 0);
        EXPECT_DOUBLE_EQ(Get<wxSpinCtrlDbl>(dialog, Id::Copies)->GetValue(), 3);
        EXPECT_EQ(Get<wxComboBox>(dialog, Id::Printers)->GetCount(), 3u);
        EXPECT_EQ(Get<wxComboBox>(dialog, Id::Printers)->GetStringSelection(), "Basement");
        // The copies chosen stay with the second host only.
        auto* copies = Get<wxSpinCtrlDbl>(dialog, Id::Copies);
        copies->SetValue(5);
        copies->SendChangeEvent();
    }
    // The changed copies are written back to the host the dialog was built with, and the other
    // host still has its 7.
    EXPECT_EQ(second.PrintSettings().GetNoCopies(), 5);
    EXPECT_EQ(first.PrintSettings().GetNoCopies(), 7);
    // The dialog also stores the printer it fell back on, so the second host now names "Basement"
    // although nobody chose it.
    EXPECT_EQ(second.PrintSettings().GetPrintData().GetPrinterName(), "Basement");
    EXPECT_EQ(first.PrintSettings().GetPrintData().GetPrinterName(), "Office");
}

TEST_F(PrintDialogTest, NoPrinterPrintsToAFileOnTheSharedPaper)
{
    PrintHost host;
    struct Case {
        PrinterDirectory::Listing listing;
        const char* error;
        const char* warning;
    };
    // An empty list without a failure is only a warning. A failed query is an error that gives the
    // system's own text if there is one, and the error number if not.
    const Case cases[] = {
        {{{}, false, 0, {}},
         "",
         "Kein Drucker eingerichtet.\nDer Ausdruck kann in eine Datei gehen: \"Ausdruck in Datei umleiten\" ist "
         "gewählt."},
        {{{}, true, 1030, {}},
         "Kein Drucker erreichbar: Das Drucksystem antwortet nicht (Fehler 1030).\nDer Ausdruck kann in eine Datei "
         "gehen: \"Ausdruck in Datei umleiten\" ist gewählt.",
         ""},
        {{{}, true, 1282, "Bad file descriptor"},
         "Kein Drucker erreichbar: Das Drucksystem antwortet nicht (Bad file descriptor).\nDer Ausdruck kann in eine "
         "Datei gehen: \"Ausdruck in Datei umleiten\" ist gewählt.",
         ""},
    };
    for (const Case& c : cases) {
        // The fixture's own directory is changed in place, and the dialog built below sees the new
        // listing.
        printers_->listing = c.listing;
        // The message comes while the dialog is being constructed, so the capture must already be
        // there.
        TestSupport::LogCapture log;
        CPrintDialog dialog(host, *directory_, PanelOf(200000, 100000), nullptr, 0);
        // wxWidgets may hold messages back until the program is idle, so they are flushed before
        // the capture is read.
        wxLog::FlushActive();
        EXPECT_EQ(log.errors.empty() ? wxString() : log.errors.front(), wxString::FromUTF8(c.error));
        EXPECT_EQ(log.warnings.empty() ? wxString() : log.warnings.front(), wxString::FromUTF8(c.warning));
        auto* toFile = Get<wxCheckBox>(dialog, Id::PrintToFile);
        // Without a printer the file is the only way out, so the box is ticked and locked.
        EXPECT_TRUE(toFile->GetValue());
        EXPECT_FALSE(toFile->IsEnabled());
        // The shared paper (A4 by default) without margins.
        EXPECT_EQ(dialog.GetPageWidth(), 210000);
        EXPECT_EQ(dialog.GetPageHeight(), 297000);
    }
}

TEST_F(PrintDialogTest, AdviceForATopLevelGraphic)
{
    PrintHost host;
    const auto grouped = PanelOf(100000, 50000);
    // The graphic is put inside a group, where it does not count; the second panel has the same
    // item at the top level.
    auto group = std::make_unique<Halvorn::PWCore::Group>(grouped);
    std::vector<std::unique_ptr<Halvorn::PWCore::Element>> members;
    members.push_back(std::make_unique<Halvorn::PWCore::GraphItem>(grouped));
    group->SetMembers(std::move(members));
    grouped->AppendElement(std::move(group));
    // The group gets its members before the panel takes it over, as the pointer is empty after the
    // move.
    CPrintDialog inGroup(host, *directory_, grouped, nullptr, 0);
    EXPECT_TRUE(Get<wxStaticText>(inGroup, Id::Advice)->GetLabel().empty());

    const auto top = PanelOf(100000, 50000);
    top->AppendElement(std::make_unique<Halvorn::PWCore::GraphItem>(top));
    CPrintDialog dialog(host, *directory_, top, nullptr, 0);
    auto* advice = Get<wxStaticText>(dialog, Id::Advice);
    // The label may be broken into lines to fit its width, so line breaks are turned back into
    // blanks before the comparison.
    wxString label = advice->GetLabel();
    label.Replace("\n", " ");
    EXPECT_EQ(label, wxString::FromUTF8("Es wird empfohlen als Bitmap zu drucken, da diese Frontplatte "
                                        "Grafiken enthält."));
    EXPECT_EQ(advice->GetForegroundColour(), wxColour(0, 0, 255));
    // The text is advice only: the bitmap box is not ticked for the user.
    EXPECT_FALSE(Get<wxCheckBox>(dialog, Id::Bitmap)->GetValue());
}

TEST_F(PrintDialogTest, CancelledFileSelectorPrintsNothing)
{
    PrintHost host;
    int result = 0;
    PrintRun* seen = nullptr;
    {
        PrintRun run([&](CPrintDialog& dialog) {
            Check(dialog, Get<wxCheckBox>(dialog, Id::PrintToFile), true);
            // This PrintRun was given no file, so it cancels the selector that OK opens. The print
            // dialog must then stay open for another try.
            Press(dialog, Id::Ok);
            EXPECT_TRUE(dialog.IsModal());
        });
        seen = &run;
        CPrintDialog dialog(host, *directory_, PanelOf(100000, 50000), nullptr, 0);
        result = dialog.ShowModal();
        EXPECT_EQ(seen->fileSelectors, 1);
    }
    // As the step leaves the dialog open, PrintRun ends it with wxID_CANCEL, and ShowModal gives
    // the caller the cancel code and no settings word.
    EXPECT_EQ(result, PrintLayout::CancelCode);
}

TEST_F(PrintDialogTest, APrintToAFileOffersTheDocumentsNameInItsFolder)
{
    PrintHost host;
    const wxString document = wxString::FromUTF8((folder_ / "Gehaeuse.plw").string());
    const wxString last = wxString::FromUTF8((folder_ / "letzter Druck.pdf").string());
    for (const bool printedBefore : {false, true}) {
        SCOPED_TRACE(printedBefore ? "printed to a file before" : "first print to a file");
        // The file name of the last print is kept in the host's settings; empty means that none
        // was printed to a file so far.
        host.PrintSettings().GetPrintData().SetFilename(printedBefore ? last : wxString());
        PrintRun run([&](CPrintDialog& dialog) {
            Check(dialog, Get<wxCheckBox>(dialog, Id::PrintToFile), true);
            Press(dialog, Id::Ok);
        });
        CPrintDialog dialog(host, *directory_, PanelOf(100000, 50000), nullptr, 0);
        // The path has to be set before the dialog runs, because the name is offered when OK is
        // pressed.
        dialog.SetDocumentPath(document);
        dialog.ShowModal();
        ASSERT_EQ(run.fileSelectors, 1);
        // A file printed to before is offered again and wins over the document. The first time,
        // the document's own path is offered with .pdf in place of its extension.
        EXPECT_EQ(run.offered, printedBefore ? last : wxString::FromUTF8((folder_ / "Gehaeuse.pdf").string()));
    }
    // An untitled document: the program's name for a panel in the documents
    // folder, not the process's current folder.
    EXPECT_EQ(CPrintDialog::OfferedPrintFile(wxString(), wxString(), "/home/anna/Dokumente").GetFullPath(),
              "/home/anna/Dokumente/Frontplatte.pdf");
    // A document name without a folder is placed in the documents folder, and its extension is
    // replaced in the same way.
    EXPECT_EQ(CPrintDialog::OfferedPrintFile(wxString(), "Neu 1.plw", "/home/anna/Dokumente").GetFullPath(),
              "/home/anna/Dokumente/Neu 1.pdf");
}

TEST_F(PrintDialogTest, ThePrintFileIsAPdfFileAndReplacesNoneUnasked)
{
    PrintHost host;
    struct Case {
        // The name typed into the selector, the name expected on disk, whether that file is there
        // beforehand, and the answer to the question about replacing it.
        const char* typed;
        const char* written;
        bool exists;
        int answer;
    };
    // A name without an extension gets .pdf. "plot.PDF" stays as typed, so upper case counts as
    // the extension too.
    const Case cases[] = {
        {"druck", "druck.pdf", false, wxID_NO},   {"druck.pdf", "druck.pdf", false, wxID_NO},
        {"druck", "druck.pdf", true, wxID_NO},    {"druck", "druck.pdf", true, wxID_YES},
        {"plot.PDF", "plot.PDF", false, wxID_NO},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.typed << (c.exists ? " over an old file" : "") << " answer " << c.answer);
        // Each case starts with an empty folder, otherwise files of the case before would spoil
        // the question and the count at the end.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        const std::filesystem::path written = folder_ / c.written;
        // The old file has the completed name and not the typed one. The question must therefore
        // be asked after .pdf is added, or "druck" would silently replace "druck.pdf".
        if (c.exists)
            std::ofstream(written) << "old";
        PrintRun run(
            [&](CPrintDialog& dialog) {
                Check(dialog, Get<wxCheckBox>(dialog, Id::PrintToFile), true);
                Press(dialog, Id::Ok);
            },
            wxString::FromUTF8((folder_ / c.typed).string()));
        run.boxAnswer = c.answer;
        CPrintDialog dialog(host, *directory_, PanelOf(100000, 50000), nullptr, 0);
        dialog.ShowModal();
        EXPECT_EQ(run.filter, "PDF-Dateien (*.pdf)|*.pdf|Alle Dateien (*.*)|*");
        // The question comes exactly once if the file exists, and not at all otherwise.
        EXPECT_EQ(run.boxes.size(), c.exists ? 1u : 0u);
        if (c.exists && !run.boxes.empty()) {
            EXPECT_TRUE(run.boxes.front().Contains(wxString::FromUTF8(written.string()))) << run.boxes.front();
        }
        const bool replaced = !c.exists || c.answer == wxID_YES;
        // The first five bytes tell the cases apart: a PDF begins with "%PDF-", and an old file
        // that was refused still reads "old".
        EXPECT_EQ(CommandOutput("head -c 5 '" + written.string() + "'"), replaced ? "%PDF-" : "old");
        // Exactly one file may be left, so neither an extra "druck" without extension nor any
        // temporary file stays behind.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 1);
    }
}

TEST_F(PrintDialogTest, OneSheetIsCentredOnTheA4Page)
{
    std::int32_t word = 0;
    const std::string pdf = PrintToFile(
        PanelOf(100000, 50000), "one.pdf", [](CPrintDialog&) {}, &word);
    EXPECT_EQ(word & PrintLayout::CancelBit, 0);
    EXPECT_EQ(word & 0x18, 0x18); // outlines only, print to file
    ASSERT_EQ(PageCount(pdf), 1);
    EXPECT_NE(CommandOutput("pdfinfo '" + pdf + "'").find("595.276 x 841.89"), std::string::npos); // A4
    // At 127 dpi one millimetre is five pixels.
    const wxImage page = Render(pdf, 1, 127);
    ASSERT_TRUE(page.IsOk());
    const wxRect ink = Ink(page, wxRect(page.GetSize()));
    // 100 x 50 mm at five pixels per millimetre is 500 x 250 pixels; the tolerance covers the
    // thickness of the outline and rounding.
    EXPECT_NEAR(ink.GetWidth(), 500, 4);
    EXPECT_NEAR(ink.GetHeight(), 250, 4);
    // The centre of the page is at 105 x 148.5 mm, which is pixel 525 x 742.5.
    EXPECT_NEAR(ink.GetLeft() + ink.GetWidth() / 2.0, 525, 3);
    EXPECT_NEAR(ink.GetTop() + ink.GetHeight() / 2.0, 742.5, 3);
    // Outlines only: the middle of the panel stays white.
    EXPECT_EQ(page.GetRed(525, 742), 255);

    const std::string half =
        PrintToFile(PanelOf(100000, 50000), "half.pdf", [](CPrintDialog& dialog) { SetScale(dialog, 50); });
    // At half the scale the width halves to 250 pixels, and the centre must not move.
    const wxRect small = Ink(Render(half, 1, 127), wxRect(page.GetSize()));
    EXPECT_NEAR(small.GetWidth(), 250, 4);
    EXPECT_NEAR(small.GetLeft() + small.GetWidth() / 2.0, 525, 3);
}

TEST_F(PrintDialogTest, TilingPrintsColumnsFromTheBottomWithInnerCutMarks)
{
    // 300 x 400 mm on 190 x 277 mm: 2 x 2 sheets.
    const std::string pdf = PrintToFile(PanelOf(300000, 400000), "tiles.pdf", [](CPrintDialog& dialog) {
        // Tiles are ticked first because the cut marks box is enabled only while they are on.
        Check(dialog, Get<wxCheckBox>(dialog, Id::ReferencePointsOrTiles, 1), true);
        Check(dialog, Get<wxCheckBox>(dialog, Id::CutMarks), true);
        EXPECT_EQ(dialog.GetPagesAcross(), 2);
        EXPECT_EQ(dialog.GetPagesDown(), 2);
    });
    ASSERT_EQ(PageCount(pdf), 4);
    // Pixels at 127 dpi of a point in mm from the printable area's corner.
    const auto at = [](double x, double y) { return wxPoint(int((10 + x) * 5), int((10 + y) * 5)); };
    // Tells whether there is ink within two pixels of the point, so a thin line that lands a pixel
    // away after rounding is still found. The limit of 200 is the one used by Ink.
    const auto dark = [](const wxImage& image, wxPoint p) {
        int darkest = 255;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                darkest = std::min<int>(darkest, image.GetRed(p.x + dx, p.y + dy));
        return darkest < 200;
    };
    struct Sheet {
        int page;
        bool left, top, right, bottom; // marks expected
    };
    // Bottom-left, top-left, bottom-right, top-right.
    const Sheet sheets[] = {{1, false, true, true, false},
                            {2, false, false, true, true},
                            {3, true, true, false, false},
                            {4, true, false, false, true}};
    // A sheet has marks only where it meets another. Each probe lies 5 mm from a corner, along the
    // edge in question, so that the mark of the adjoining edge is not hit by mistake.
    for (const Sheet& s : sheets) {
        const wxImage image = Render(pdf, s.page, 127);
        ASSERT_TRUE(image.IsOk());
        EXPECT_EQ(dark(image, at(0, 5)), s.left) << s.page;       // left edge, top end
        EXPECT_EQ(dark(image, at(5, 0)), s.top) << s.page;        // top edge, left end
        EXPECT_EQ(dark(image, at(190, 272)), s.right) << s.page;  // right edge, bottom end
        EXPECT_EQ(dark(image, at(185, 277)), s.bottom) << s.page; // bottom edge, right end
    }
    // The panel's lower-left corner (40 mm, 77 mm from the area's corner) is
    // on the first page: its left edge 40 mm in, its bottom 77 mm up.
    const wxImage first = Render(pdf, 1, 127);
    // Two by two sheets offer 380 x 554 mm, so a panel of 300 x 400 mm starts 40 mm in and 77 mm
    // up. The probe is on the left edge, 20 mm above that corner.
    EXPECT_TRUE(dark(first, at(40, 277 - 77 - 20)));
    // The third page is the bottom right one. There the same place lies inside the panel, whose
    // right edge is only at 150 mm, and has to be white.
    EXPECT_FALSE(dark(Render(pdf, 3, 127), at(40, 277 - 77 - 20)));
}

TEST_F(PrintDialogTest, BitmapPathPrintsOneImagePerPage)
{
    // 300 x 100 mm needs two sheets across and one down, so one image per page makes two images in
    // all.
    const std::string pdf = PrintToFile(PanelOf(300000, 100000), "bitmap.pdf", [](CPrintDialog& dialog) {
        Check(dialog, Get<wxCheckBox>(dialog, Id::ReferencePointsOrTiles, 1), true);
        Check(dialog, Get<wxCheckBox>(dialog, Id::Bitmap), true);
    });
    ASSERT_EQ(PageCount(pdf), 2);
    const std::string images = CommandOutput("pdfimages -list '" + pdf + "'");
    int rows = 0;
    for (char c : images)
        rows += c == '\n';
    // Each line of the list ends in a line break, so the breaks less the two header lines are the
    // images.
    EXPECT_EQ(rows - 2, 2) << images; // two header lines
    const wxImage page = Render(pdf, 1, 127);
    const wxRect ink = Ink(page, wxRect(page.GetSize()));
    EXPECT_FALSE(ink.IsEmpty());
    // Pixel 60 is 12 mm from the paper's edge, just inside the 10 mm margin, so it is covered by
    // the page's bitmap. The empty part of that bitmap must be white.
    EXPECT_EQ(page.GetRed(60, 60), 255); // white where there is no panel
    // PrintToFile ticks outlines only, so the middle of the panel is white on the bitmap path as
    // well.
    EXPECT_EQ(page.GetRed(ink.GetLeft() + ink.GetWidth() / 2, ink.GetTop() + ink.GetHeight() / 2), 255);
}

TEST_F(PrintDialogTest, PreviewPictures)
{
    PrintHost host;
    std::filesystem::create_directories(PW_SCREENSHOT_DIR);
    const std::string folder = std::string(PW_SCREENSHOT_DIR) + "/";
    CPrintDialog dialog(host, *directory_, PanelOf(200000, 100000), nullptr, 0);
    // Shown without being modal, so the test keeps control and can save pictures between the
    // changes.
    dialog.Show();
    EXPECT_TRUE(ShowsPages(dialog, "1")) << Pages(dialog);
    EXPECT_TRUE(TestSupport::SaveWindowPicture(&dialog, folder + "print-dialog-one-sheet.png"));
    // 3 x 2 sheets: 200 x 100 mm at 250 %.
    Check(dialog, Get<wxCheckBox>(dialog, Id::ReferencePointsOrTiles, 1), true);
    SetScale(dialog, 250);
    dialog.Refresh();
    TestSupport::Settle();
    // 500 x 250 mm takes three sheets across and still fits one down, as 250 is below 277.
    EXPECT_EQ(dialog.GetPagesAcross(), 3);
    EXPECT_EQ(dialog.GetPagesDown(), 1);
    SetScale(dialog, 280); // 560 x 280 mm: 3 x 2
    EXPECT_TRUE(ShowsPages(dialog, "6")) << Pages(dialog);
    auto* preview = Get<CPrintPreviewPanel>(dialog, Id::Preview);
    // The test ends here if the preview is missing, because it is used as a window right after.
    ASSERT_NE(preview, nullptr);
    const std::string path = folder + "print-dialog-six-sheets.png";
    EXPECT_TRUE(TestSupport::SaveWindowPicture(preview, path));
    wxImage picture;
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    ASSERT_TRUE(picture.LoadFile(path, wxBITMAP_TYPE_PNG));
    // Red division lines: count the red columns and rows crossing the middle.
    const PrintLayout::PreviewScale& scale = dialog.GetPreviewScale();
    // The sheets are centred in the preview, so half of the space left over beside three page
    // widths is where the first one starts.
    const int left = (picture.GetWidth() - scale.pageWidth * 3) / 2;
    const int top = (picture.GetHeight() - scale.pageHeight * 2) / 2;
    auto red = [&](int x, int y) {
        return picture.GetRed(x, y) > 200 && picture.GetGreen(x, y) < 80 && picture.GetBlue(x, y) < 80;
    };
    // A line is counted where red follows a pixel that is not red, so a line several pixels thick
    // counts once. The scan starts two pixels inside the outer edge to leave the border out.
    int verticals = 0;
    for (int x = left + 2; x < left + scale.pageWidth * 3 - 1; ++x)
        verticals += red(x, top + 3) && !red(x - 1, top + 3);
    int horizontals = 0;
    for (int y = top + 2; y < top + scale.pageHeight * 2 - 1; ++y)
        horizontals += red(left + 3, y) && !red(left + 3, y - 1);
    // Three columns are divided by two lines and two rows by one.
    EXPECT_EQ(verticals, 2);
    EXPECT_EQ(horizontals, 1);
}

} // namespace

namespace {

// The print dialog on the program's own CUPS calls, against a printing
// system of the test's own.
class PrintCupsTest : public PrintDialogTest {
protected:
    void SetUp() override
    {
        // The base comes first, as it makes the folder that the rendered pages are written to.
        PrintDialogTest::SetUp();
        // Skipping leaves SetUp at this point, but TearDown still runs, so it has to cope with a
        // server that was never made.
        if (!TestSupport::CupsServer::Installed())
            GTEST_SKIP() << "cupsd is not installed (Debian's cups-daemon): the real printing is not tried";
        server_ = std::make_unique<TestSupport::CupsServer>();
        ASSERT_TRUE(server_->Ready());
        // From here on the CUPS library talks to the test's own socket. This comes before the
        // directory is made, so that no query reaches the machine's real printing system.
        cupsSetServer(server_->Socket().c_str());
        // Replacing the directory destroys the fake it owned, so the second pointer to it is
        // cleared first.
        printers_ = nullptr;
        directory_ = MakeSystemPrinterDirectory();
    }
    void TearDown() override
    {
        server_.reset();
        // A null name puts the CUPS library back on its default server, so that later tests in
        // this process do not look for the stopped one.
        cupsSetServer(nullptr);
        PrintDialogTest::TearDown();
    }

    std::unique_ptr<TestSupport::CupsServer> server_;
};

TEST_F(PrintCupsTest, TheQueuePrintsAWidePanelOneToOneOnTwoTilesWithCutMarks)
{
    // This host starts without a printer name, so "Test", the queue of the test's server, must
    // come from the printing system's default.
    PrintHost host;
    {
        // No file is given, as the print goes to the queue and no selector should open.
        PrintRun run([](CPrintDialog& dialog) {
            EXPECT_EQ(Get<wxComboBox>(dialog, Id::Printers)->GetStringSelection(), "Test");
            // The queue's A4 less its 10 mm margins.
            EXPECT_EQ(dialog.GetPageWidth(), 190000);
            EXPECT_EQ(dialog.GetPageHeight(), 277000);
            EXPECT_FALSE(Get<wxCheckBox>(dialog, Id::PrintToFile)->GetValue());
            Check(dialog, Get<wxCheckBox>(dialog, Id::OutlinesOnly), true);
            Check(dialog, Get<wxCheckBox>(dialog, Id::ReferencePointsOrTiles, 1), true);
            Check(dialog, Get<wxCheckBox>(dialog, Id::CutMarks), true);
            EXPECT_EQ(Pages(dialog), "2");
            Press(dialog, Id::Ok);
        });
        // 300 x 100 mm on 190 x 277 mm: two sheets side by side.
        CPrintDialog dialog(host, *directory_, PanelOf(300000, 100000), nullptr, 0);
        dialog.ShowModal();
    }
    // Printing is finished by the server after the dialog has closed, so the result has to be
    // waited for, here up to 30 seconds.
    ASSERT_TRUE(server_->WaitForOutput(std::chrono::seconds(30)));
    const std::string pdf = server_->Output();
    ASSERT_EQ(PageCount(pdf), 2);
    EXPECT_NE(CommandOutput("pdfinfo '" + pdf + "'").find(" pts (A4)"), std::string::npos);
    // Pixels at 127 dpi of a point in mm from the printable area's corner.
    const auto at = [](double x, double y) { return wxPoint(int((10 + x) * 5), int((10 + y) * 5)); };
    const auto dark = [](const wxImage& image, wxPoint p) {
        int darkest = 255;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                darkest = std::min<int>(darkest, image.GetRed(p.x + dx, p.y + dy));
        return darkest < 200;
    };
    // Centred in the two sheets' 380 x 277 mm: the panel's left edge 40 mm
    // in, its top 88.5 mm down, 100 mm high; its right edge on the second
    // sheet 150 mm in. The outline alone: the inside stays white.
    const wxImage first = Render(pdf, 1, 127);
    const wxImage second = Render(pdf, 2, 127);
    ASSERT_TRUE(first.IsOk() && second.IsOk());
    // The first three probes hit the left edge at half height and the top and bottom edges 100 mm
    // in. 138.5 is the top at 88.5 plus half of the 100 mm height.
    EXPECT_TRUE(dark(first, at(40, 138.5)));
    EXPECT_TRUE(dark(first, at(100, 88.5)));
    EXPECT_TRUE(dark(first, at(100, 188.5)));
    EXPECT_FALSE(dark(first, at(100, 138.5)));
    // 4.5 mm above the top edge and 4.5 mm below the bottom edge the sheet must be white, which
    // shows that the print was not enlarged.
    EXPECT_FALSE(dark(first, at(100, 84)));
    EXPECT_FALSE(dark(first, at(100, 193)));
    // The panel ends at 40 + 300 = 340 mm, which is 150 mm into the second sheet; 5 mm further on
    // there is nothing.
    EXPECT_TRUE(dark(second, at(150, 138.5)));
    EXPECT_FALSE(dark(second, at(155, 138.5)));
    // The cut marks along the inner edge only: the first sheet's right, the
    // second sheet's left.
    EXPECT_TRUE(dark(first, at(190, 272)) || dark(first, at(190, 5)));
    EXPECT_TRUE(dark(second, at(0, 272)) || dark(second, at(0, 5)));
    // The right edge of the second sheet is the outer one and has no mark at either end.
    EXPECT_FALSE(dark(second, at(190, 272)) || dark(second, at(190, 5)));
}

TEST_F(PrintCupsTest, WithoutAServerTheErrorSaysWhyAndOnlyTheUsersChoiceIsKept)
{
    PrintHost host;
    // The name points to a socket that does not exist, beside the one SetUp chose, so the
    // connection fails although the test's server is running.
    cupsSetServer((std::filesystem::path(server_->Socket()).parent_path() / "none.sock").c_str());
    TestSupport::LogCapture log;
    CPrintDialog dialog(host, *directory_, PanelOf(300000, 100000), nullptr, 0);
    wxLog::FlushActive();
    // One failure must be reported once, and the line below relies on there being a message.
    ASSERT_EQ(log.errors.size(), 1u);
    const wxString error = log.errors.front();
    // What happened in the printing system's own words, and what can be
    // done.
    EXPECT_TRUE(error.StartsWith("Kein Drucker erreichbar: Das Drucksystem antwortet nicht (")) << error;
    // The reason between the brackets must be more than three characters long, so empty brackets
    // do not pass.
    EXPECT_GT(error.BeforeFirst(')').AfterFirst('(').length(), 3u) << error;
    EXPECT_TRUE(error.EndsWith(
        wxString::FromUTF8("\nDer Ausdruck kann in eine Datei gehen: \"Ausdruck in Datei umleiten\" ist gewählt.")))
        << error;
    // Ticked for this job only: the stored word keeps the box clear.
    EXPECT_TRUE(Get<wxCheckBox>(dialog, Id::PrintToFile)->GetValue());
    // The word is what the next dialog is restored from. If it kept the forced tick, a print made
    // after the server is back would still be sent to a file.
    const std::optional<PrintLayout::PrintOptions> kept = PrintLayout::UnpackWord(dialog.GetSettingsWord());
    ASSERT_TRUE(kept);
    EXPECT_FALSE(kept->printToFile);
    // The count shows at once, and has room.
    TestSupport::Settle();
    // Tiles are off by default, so even this panel, 300 mm wide, counts as one sheet.
    EXPECT_EQ(Pages(dialog), "1");
    // A label laid out while it was still empty could be left with no width, and the right text
    // would then be invisible.
    EXPECT_GT(Get<wxStaticText>(dialog, Id::PageCount)->GetSize().GetWidth(), 0);
}

} // namespace
