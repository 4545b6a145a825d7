// The resize dialog on real windows: the anchor images around the anchor,
// the rectangle kept at the anchor's point, the kept aspect, the anchor
// surviving a cancelled opening, and the canvas's panel resize with its one
// undo step; a picture of the dialog.
#include "dlgOther/Tools/ChangeSizeDlg.h"

#include "Support/CanvasWindow.h"
#include "Support/ElementDialogSteps.h"
#include "Support/ModalRuns.h"
#include "Support/StoreDialogHost.h"

#include "dlgOther/Common/ResourceBitmaps.h"

#include "Other/SpinCtrlDbl.h"

#include "TestSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>

namespace Cs = ChangeSizeDialogId;
using CanvasTest::Pt;

namespace {

// Drives the resize dialog through its own controls and compares the resulting rectangle with
// worked numbers, where 1000 units are 1 mm. The Ask helpers open the dialog modally, let a step
// click and type in it, and hand back the answer with both corners. The anchor cells run row by
// row from 0 at the upper left to 8 at the lower right, and y grows upwards. The anchor is
// remembered by the host, so tests share one only when they check that memory. The last test goes
// through the canvas instead and checks the panel itself.
bool SameImage(const wxBitmap& shown, const wxString& name)
{
    const wxImage a = shown.ConvertToImage();
    const wxImage b =
        LoadResourceBitmap(PanelTest::TestSettings(), "Images/ChangeSizeDlg/" + name + ".png").ConvertToImage();
    // Sizes are compared first because the comparison below reads the second image by the first
    // one's length.
    if (a.GetSize() != b.GetSize())
        return false;
    // wxImage keeps three colour bytes per pixel and one alpha byte in a separate array, so a 16 x
    // 16 image has 768 colour bytes and 256 alpha bytes, which is bytes / 3.
    const std::size_t bytes = static_cast<std::size_t>(a.GetWidth()) * a.GetHeight() * 3;
    return std::equal(a.GetData(), a.GetData() + bytes, b.GetData()) &&
           (!a.HasAlpha() || std::equal(a.GetAlpha(), a.GetAlpha() + bytes / 3, b.GetAlpha()));
}

void ClickAnchor(wxDialog& dialog, int cell)
{
    // The nine anchor buttons have consecutive ids, so the cell number is the offset from the
    // first.
    TestSupport::Press(dialog, Cs::FirstAnchorButton + cell);
}

hvnChangeSizeDlg* MakeDialog(DialogHost& host)
{
    // The dialog is made on the heap because wxWidgets windows end through Destroy(), which the
    // caller has to call.
    return new hvnChangeSizeDlg(host, nullptr, 10092, wxGetTranslation(wxString::FromUTF8("Größe ändern")),
                                wxDefaultPosition, wxSize(177, 105), wxDEFAULT_DIALOG_STYLE);
}

// The answer and the corners as the dialog left them; after a cancel they are still the ones
// passed in.
struct Asked {
    bool answer;
    Pt min;
    Pt max;
};

// The dialog on the host, through the step.
Asked Ask(TestSupport::StoreDialogHost& host, Pt min, Pt max, bool keepAspect, TestSupport::ModalRuns::Step step)
{
    // Must be in place before AskNewSize, which does not return until the step has closed the
    // dialog.
    TestSupport::ModalRuns runs(std::move(step));
    hvnChangeSizeDlg* dialog = MakeDialog(host);
    // AskNewSize writes the new corners into min and max, here this function's own copies, which
    // are then returned.
    const bool answer = dialog->AskNewSize(min, max, keepAspect, 0, wxString());
    dialog->Destroy();
    return {answer, min, max};
}

// The same on a host of its own.
Asked Ask(Pt min, Pt max, bool keepAspect, TestSupport::ModalRuns::Step step)
{
    // A fresh host remembers no anchor from earlier runs, so the dialog starts at the centre cell.
    TestSupport::StoreDialogHost host(nullptr);
    return Ask(host, min, max, keepAspect, std::move(step));
}

} // namespace

TEST(ResizeDialog, TheTopLeftAnchorKeepsTheUpperLeftCorner)
{
    // The rectangle is 100 mm wide and 50 mm high, with its lower left corner at 10 mm, 10 mm.
    const Asked asked = Ask({10000, 10000}, {110000, 60000}, false, [](wxDialog& dialog) {
        ClickAnchor(dialog, 0);
        // The dot marks the anchor, its direct neighbours carry arrows, and cells that do not
        // touch it are empty.
        const struct {
            int cell;
            const char* image;
        } cells[] = {{0, "Dot"},   {1, "ArrowW"}, {3, "ArrowS"}, {4, "ArrowSW"}, {2, "Empty"},
                     {5, "Empty"}, {6, "Empty"},  {7, "Empty"},  {8, "Empty"}};
        for (const auto& c : cells) {
            auto& button = TestSupport::ControlOf<wxBitmapButton>(dialog, Cs::FirstAnchorButton + c.cell);
            EXPECT_TRUE(SameImage(button.GetBitmap(), c.image)) << c.cell << " " << c.image;
        }
        EXPECT_DOUBLE_EQ(TestSupport::ControlOf<wxSpinCtrlDbl>(dialog, Cs::ScaleX).GetValue(), 100);
        EXPECT_DOUBLE_EQ(TestSupport::ControlOf<wxSpinCtrlDbl>(dialog, Cs::DX).GetValue(), 0);
        // Width, scale and difference describe the same change: 80 mm of 100 mm is a scale of 80
        // percent and a difference of -20 mm.
        TestSupport::EnterNumber(dialog, Cs::Width, 80);
        EXPECT_DOUBLE_EQ(TestSupport::ControlOf<wxSpinCtrlDbl>(dialog, Cs::ScaleX).GetValue(), 80);
        EXPECT_DOUBLE_EQ(TestSupport::ControlOf<wxSpinCtrlDbl>(dialog, Cs::DX).GetValue(), -20);
        EXPECT_TRUE(TestSupport::KeepDialogPicture(dialog, "dialog-resize.png"));
        TestSupport::Press(dialog, wxID_OK);
    });
    ASSERT_TRUE(asked.answer);
    EXPECT_EQ(asked.min.x, 10000);
    EXPECT_EQ(asked.min.y, 10000);
    // The left edge stays at 10000, so the right one is 10000 + 80000 = 90000; the height was not
    // touched.
    EXPECT_EQ(asked.max.x, 90000);
    EXPECT_EQ(asked.max.y, 60000);
}

TEST(ResizeDialog, TheAnchorDecidesWhichPointStays)
{
    // Cell 8 keeps the lower edge, so 40 mm of height puts the top at 10000 + 40000. Cell 4 splits
    // the lost 0.01 mm evenly, 5 units on each side. Cell 2 keeps the right edge, so 10 mm more
    // width moves the left one from 10000 to 0.
    const struct {
        int anchor;
        int field;
        double value;
        Pt min;
        Pt max;
    } cases[] = {
        {8, Cs::Height, 40, {10000, 10000}, {110000, 50000}},
        {4, Cs::Width, 99.99, {10005, 10000}, {109995, 60000}},
        {2, Cs::DX, 10, {0, 10000}, {110000, 60000}},
    };
    for (const auto& c : cases) {
        const Asked asked = Ask({10000, 10000}, {110000, 60000}, false, [&](wxDialog& dialog) {
            ClickAnchor(dialog, c.anchor);
            TestSupport::EnterNumber(dialog, c.field, c.value);
            TestSupport::Press(dialog, wxID_OK);
        });
        ASSERT_TRUE(asked.answer) << c.anchor;
        EXPECT_EQ(asked.min.x, c.min.x) << c.anchor;
        EXPECT_EQ(asked.min.y, c.min.y) << c.anchor;
        EXPECT_EQ(asked.max.x, c.max.x) << c.anchor;
        EXPECT_EQ(asked.max.y, c.max.y) << c.anchor;
    }
}

TEST(ResizeDialog, AKeptAspectIsLockedAndTheAnchorOutlivesACancel)
{
    TestSupport::StoreDialogHost host(nullptr);
    const Asked asked = Ask(host, {0, 0}, {100000, 50000}, true, [](wxDialog& dialog) {
        auto& keep = TestSupport::ControlOf<wxCheckBox>(dialog, Cs::KeepAspect);
        EXPECT_TRUE(keep.GetValue());
        // A caller that demands the aspect leaves the user no choice: the box is ticked and
        // disabled.
        EXPECT_FALSE(keep.IsEnabled());
        TestSupport::EnterNumber(dialog, Cs::Width, 80);
        // The sides are 100 to 50, so a width of 80 pulls the height to 40.
        EXPECT_DOUBLE_EQ(TestSupport::ControlOf<wxSpinCtrlDbl>(dialog, Cs::Height).GetValue(), 40);
        ClickAnchor(dialog, 6);
        dialog.EndModal(wxID_CANCEL);
    });
    EXPECT_FALSE(asked.answer);
    EXPECT_EQ(asked.max.x, 100000);
    // The click alone is enough for the host to remember the anchor; OK is not needed.
    EXPECT_EQ(host.Remembered().resizeAnchor, 6);
    // The next opening on the same host shows the anchor clicked last, and
    // no kept aspect; one on another host the centre.
    Ask(host, {0, 0}, {100000, 50000}, false, [](wxDialog& dialog) {
        EXPECT_TRUE(
            SameImage(TestSupport::ControlOf<wxBitmapButton>(dialog, Cs::FirstAnchorButton + 6).GetBitmap(), "Dot"));
        EXPECT_FALSE(TestSupport::ControlOf<wxCheckBox>(dialog, Cs::KeepAspect).GetValue());
        dialog.EndModal(wxID_CANCEL);
    });
    Ask({0, 0}, {100000, 50000}, false, [](wxDialog& dialog) {
        EXPECT_TRUE(
            SameImage(TestSupport::ControlOf<wxBitmapButton>(dialog, Cs::FirstAnchorButton + 4).GetBitmap(), "Dot"));
        dialog.EndModal(wxID_CANCEL);
    });
}

TEST(ResizeDialog, ThePanelResizeKeepsTheElementsAtTheAnchorInOneStep)
{
    CanvasTest::CanvasWindow window(CanvasTest::MakePanel({{20000, 10000}}));
    Halvorn::PWCore::Platte& panel = window.Panel();
    // Taken before the resize, so the check at the end counts only the steps the resize adds.
    const std::int32_t steps = panel.GetUndoCount();
    TestSupport::ModalRuns runs([](wxDialog& dialog) {
        EXPECT_EQ(dialog.GetTitle(), wxString::FromUTF8("Größe der FrontPlatte ändern"));
        ClickAnchor(dialog, 8);
        TestSupport::EnterNumber(dialog, Cs::Width, 80);
        TestSupport::Press(dialog, wxID_OK);
    });
    window.Canvas().ResizeBorder();
    // Without this check a resize that opened no dialog would skip the expectations inside the
    // step unnoticed.
    ASSERT_EQ(runs.dialogs.size(), 1u);
    EXPECT_EQ(panel.GetBorder()->GetWidth(), 80000);
    // The hole is the second element in the panel's list, so the first is passed over.
    const Halvorn::PWCore::Element* hole = panel.GetFirstElement()->GetNext();
    ASSERT_NE(hole, nullptr);
    EXPECT_EQ(hole->GetPosition().x, 0) << "the right edge stays: everything moves 20 mm left";
    EXPECT_EQ(panel.GetUndoCount(), steps + 1);
}
