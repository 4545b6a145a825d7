// The outline dialog through the edit hook on the panel of the dialog
// tests: the form following the shape, the 19-inch sizes and presets, the
// unit labels, the work copy as the preview panel's outline, OK storing the
// values, and a DXF outline imported from a drawing the test writes
// (picture dialog-outline.png in the screenshot folder).
#include "Canvas/CanvasPlatte.h"

#include "dlgOther/Elements/EditBorder.h"
#include "dlgOther/Import/DxfImportWizard.h"

#include "Other/GlobalSettings.h"
#include "Other/SpinCtrlDbl.h"
#include "Panel/Elements/Border.h"
#include "TestSettings.h"

#include "DxfText.h"
#include "FileChooserSpy.h"
#include "Support/ElementDialogSteps.h"
#include "Support/ModalRuns.h"
#include "UserInput.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

using Halvorn::PWCore::Border;
namespace Bd = BorderDialogId;

namespace {

// Runs the outline's dialog through the edit hook with the steps, then OK
// unless the steps ended it; the hook's answer.
int EditOutline(TestSupport::HolePanel& panel, const std::function<void(hvnEditBorder&)>& steps)
{
    TestSupport::TestDialogHost host;
    host.panel = panel.panel;
    TestSupport::ModalRuns runs([&](wxDialog& dialog) {
        auto* outline = dynamic_cast<hvnEditBorder*>(&dialog);
        ASSERT_NE(outline, nullptr);
        steps(*outline);
        if (dialog.IsModal())
            TestSupport::Press(dialog, 5100);
    });
    const int answer = ShowElementDialog(host, *panel.outline);
    EXPECT_EQ(runs.dialogs.size(), 1u);
    return answer;
}

const Border& Work(const hvnEditBorder& dialog)
{
    return *static_cast<const Border*>(dialog.GetWorkElement());
}

bool Shown(wxWindow& dialog, int id)
{
    wxWindow* window = dialog.FindWindow(id);
    EXPECT_NE(window, nullptr) << id;
    return window != nullptr && window->IsShown();
}

TEST(OutlineDialog, TheFormFollowsTheShape)
{
    const auto admin = PanelTest::TestSettings().AdminFlags;
    PanelTest::TestSettings().AdminFlags = 0;
    TestSupport::HolePanel panel;
    EditOutline(panel, [&panel](hvnEditBorder& dialog) {
        EXPECT_EQ(dialog.GetId(), 10052);
        // The shape chooser has the keys, unless the display's focus is with
        // another test's window (then this process has no focus at all).
        if (const wxWindow* focused = wxWindow::FindFocus()) {
            EXPECT_EQ(focused, dialog.FindWindow(Bd::Shape));
        }
        // A rectangle: corner radii, no DXF rows, no reference point.
        EXPECT_TRUE(Shown(dialog, Bd::CornerPanel));
        EXPECT_FALSE(Shown(dialog, Bd::DxfFile));
        EXPECT_FALSE(Shown(dialog, Bd::ImportDxf));
        EXPECT_FALSE(Shown(dialog, Bd::RefPointLabel));
        EXPECT_TRUE(Shown(dialog, Bd::GrindEdges));
        EXPECT_TRUE(Shown(dialog, Bd::ExtraWork));
        // The work copy is the preview panel's outline.
        EXPECT_EQ(dialog.GetPreviewPanel()->GetBorder(), dialog.GetWorkElement());
        EXPECT_EQ(Work(dialog).GetEditedPanel(), panel.panel);

        TestSupport::Choose(dialog, Bd::Shape, 1);
        EXPECT_EQ(Work(dialog).GetBorderShape(), 1);
        EXPECT_FALSE(Shown(dialog, Bd::CornerPanel));
        EXPECT_FALSE(Shown(dialog, Bd::GrindEdges));
        // Without its one box the frame "Zusatzarbeiten" goes too, rather
        // than stand empty and squeezed.
        EXPECT_FALSE(Shown(dialog, Bd::ExtraWork));
        TestSupport::Choose(dialog, Bd::Shape, 2);
        EXPECT_TRUE(Shown(dialog, Bd::DxfFile));
        EXPECT_TRUE(Shown(dialog, Bd::ImportDxf));
        EXPECT_FALSE(Shown(dialog, Bd::RefPoint));
        EXPECT_FALSE(dialog.FindWindow(Bd::Width)->IsEnabled());
        EXPECT_FALSE(Shown(dialog, Bd::ExtraWork));
        TestSupport::Choose(dialog, Bd::Shape, 0);
        EXPECT_TRUE(Shown(dialog, Bd::GrindEdges));
        EXPECT_TRUE(Shown(dialog, Bd::ExtraWork));
        TestSupport::Press(dialog, 5101);
    });
    PanelTest::TestSettings().AdminFlags = admin;
    EXPECT_EQ(panel.outline->GetBorderShape(), 0);
}

TEST(OutlineDialog, NineteenInchSizesAndPresets)
{
    TestSupport::HolePanel panel;
    EXPECT_EQ(EditOutline(panel,
                          [](hvnEditBorder& dialog) {
                              auto& three = TestSupport::ControlOf<wxCheckBox>(dialog, Bd::Units3);
                              auto& six = TestSupport::ControlOf<wxCheckBox>(dialog, Bd::Units6);
                              EXPECT_FALSE(three.IsEnabled());
                              TestSupport::Choose(dialog, Bd::System19Inch, 0);
                              EXPECT_EQ(Work(dialog).GetWidth(), 483000);
                              EXPECT_EQ(Work(dialog).GetHeight(), 132500);
                              EXPECT_TRUE(three.IsEnabled());
                              EXPECT_FALSE(dialog.FindWindow(Bd::WidthUnits)->IsEnabled());
                              TestSupport::Tick(dialog, Bd::Units3, true);
                              EXPECT_EQ(Work(dialog).GetHeight(), 132500);
                              TestSupport::Tick(dialog, Bd::Units6, true);
                              // 6 x 44.45 mm - 0.85 mm to the nearest 0.1 mm.
                              EXPECT_EQ(Work(dialog).GetHeight(), 265900);
                              EXPECT_FALSE(three.GetValue());
                              // Unchecking keeps the value, and the box.
                              TestSupport::Tick(dialog, Bd::Units6, false);
                              EXPECT_TRUE(six.GetValue());
                              EXPECT_EQ(Work(dialog).GetHeightUnits19Inch(), 6);
                              TestSupport::Choose(dialog, Bd::System19Inch, 1);
                              EXPECT_TRUE(dialog.FindWindow(Bd::WidthUnits)->IsEnabled());
                              TestSupport::EnterNumber(dialog, Bd::WidthUnits, 10);
                              EXPECT_EQ(Work(dialog).GetWidth(), 50460);
                              std::filesystem::create_directories(PW_SCREENSHOT_DIR);
                              TestSupport::Settle();
                              EXPECT_TRUE(TestSupport::SaveWindowPicture(&dialog, std::string(PW_SCREENSHOT_DIR) +
                                                                                      "/dialog-outline.png"));
                          }),
              1);
    EXPECT_EQ(panel.outline->GetSystem19Inch(), 2);
    EXPECT_EQ(panel.outline->GetWidth(), 50460);
}

TEST(OutlineDialog, InchRelabelsTheUnits)
{
    TestSupport::HolePanel panel;
    EditOutline(panel, [](hvnEditBorder& dialog) {
        TestSupport::Choose(dialog, 20100, 1);
        for (int id = 20101; id <= 20105; ++id)
            EXPECT_EQ(TestSupport::ControlOf<wxStaticText>(dialog, id).GetLabel(), "Zoll") << id;
        EXPECT_EQ(Work(dialog).GetUnitSystem(), 1);
        TestSupport::Press(dialog, 5101);
    });
}

// On the -/+ buttons after typing into their field, the typed number is
// taken.
TEST(OutlineDialog, EnterOnTheThicknessListOrAPlusMinusPairIsOk)
{
    for (const bool onList : {true, false}) {
        SCOPED_TRACE(onList ? "thickness list" : "-/+ buttons");
        TestSupport::HolePanel panel;
        bool endedByEnter = false;
        const int answer = EditOutline(panel, [&](hvnEditBorder& dialog) {
            wxWindow* target = dialog.FindWindow(Bd::Thickness);
            if (!onList) {
                auto& width = TestSupport::ControlOf<wxSpinCtrlDbl>(dialog, Bd::Width);
                // The field's text selected as the focus comes, then typed over.
                TestSupport::TypeKeys(width.GetTextCtrl(),
                                      {GDK_KEY_1, GDK_KEY_2, GDK_KEY_3, GDK_KEY_period, GDK_KEY_5});
                ASSERT_EQ(width.GetTextCtrl()->GetValue(), "123.5");
                target = width.GetSpinButton();
            }
            ASSERT_NE(target, nullptr);
            TestSupport::PressKey(target, GDK_KEY_Return);
            endedByEnter = !dialog.IsModal();
        });
        EXPECT_TRUE(endedByEnter);
        EXPECT_NE(answer, 2) << "not cancelled";
        EXPECT_EQ(panel.outline->GetWidth(), onList ? 100000 : 123500);
    }
}

// In administrator mode a changed note refreshes the order data; an
// unchanged one, or outside administrator mode, does not.
TEST(OutlineDialog, AChangedNoteRefreshesTheOrderData)
{
    const auto admin = PanelTest::TestSettings().AdminFlags;
    struct Case {
        std::int32_t flags;
        const char* note;
        int refreshes;
    };
    for (const Case& c : {Case{0x01, "changed", 1}, Case{0x01, "", 0}, Case{0, "changed", 0}}) {
        PanelTest::TestSettings().AdminFlags = c.flags;
        TestSupport::HolePanel panel;
        TestSupport::TestDialogHost host;
        host.panel = panel.panel;
        TestSupport::ModalRuns runs([&](wxDialog& dialog) {
            TestSupport::ControlOf<wxTextCtrl>(dialog, Bd::Remark).SetValue(c.note);
            TestSupport::Press(dialog, 5100);
        });
        ShowElementDialog(host, *panel.outline);
        EXPECT_EQ(panel.outline->GetRemark(), c.note) << c.flags << " " << c.note;
        EXPECT_EQ(host.orderDataRefreshes, c.refreshes) << c.flags << " " << c.note;
    }
    PanelTest::TestSettings().AdminFlags = admin;
}

// A drawing of a 100 x 50 mm rectangle with 3 mm corners, chosen through
// the file chooser of the DXF import and recognised in its wizard.
TEST(OutlineDialog, ADxfRectangleBecomesTheOutline)
{
    const std::string path = std::string(PW_SCREENSHOT_DIR) + "/outline-rectangle.dxf";
    std::filesystem::create_directories(PW_SCREENSHOT_DIR);
    std::ofstream(path) << ImportTest::DxfText(4).Polyline(ImportTest::RoundedRectangle(0, 0, 100, 50, 3), true).Text();
    TestSupport::HolePanel panel;
    PanelTest::FileChooserSpy chooser;
    TestSupport::TestDialogHost host;
    host.panel = panel.panel;
    int wizards = 0;
    TestSupport::ModalRuns runs([&](wxDialog& shown) {
        if (auto* wizard = dynamic_cast<DxfImportWizard*>(&shown)) {
            // Next recognises the outline; Next on the last page finishes.
            ++wizards;
            TestSupport::Press(*wizard, wxID_FORWARD);
            TestSupport::Press(*wizard, wxID_FORWARD);
            return;
        }
        auto* outline = dynamic_cast<hvnEditBorder*>(&shown);
        ASSERT_NE(outline, nullptr);
        hvnEditBorder& dialog = *outline;
        TestSupport::Choose(dialog, Bd::Shape, 2);
        // Cancelled: nothing changes.
        TestSupport::Press(dialog, Bd::ImportDxf);
        EXPECT_EQ(Work(dialog).GetBorderShape(), 100);
        chooser.chosen.Add(wxString::FromUTF8(path));
        TestSupport::Press(dialog, Bd::ImportDxf);
        EXPECT_EQ(Work(dialog).GetBorderShape(), 0);
        EXPECT_EQ(Work(dialog).GetWidth(), 100000);
        EXPECT_EQ(Work(dialog).GetHeight(), 50000);
        EXPECT_EQ(Work(dialog).GetCornerR(), 3000);
        EXPECT_FALSE(Shown(dialog, Bd::DxfFile));
        EXPECT_EQ(TestSupport::ControlOf<wxComboBox>(dialog, Bd::Shape).GetSelection(), 0);
        if (dialog.IsModal())
            TestSupport::Press(dialog, 5100);
    });
    ShowElementDialog(host, *panel.outline);
    EXPECT_EQ(wizards, 1);
    EXPECT_EQ(chooser.asked, 2);
    EXPECT_EQ(panel.outline->GetWidth(), 100000);
    EXPECT_EQ(panel.outline->GetCornerR(), 3000);
    std::remove(path.c_str());
}

} // namespace
