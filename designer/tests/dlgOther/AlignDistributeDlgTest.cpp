// The align and distribute dialog through the canvas's command on a real
// panel: the boxes of one axis excluding each other and the other section's
// box of the same axis, the hidden distribute section for one element, the
// references, Cancel keeping the remembered values, and the panel's undo
// steps; a picture of it.
#include "dlgOther/Tools/AlignDistributeDlg.h"

#include "dlgOther/Tools/AlignElement.h"

#include "Support/CanvasWindow.h"
#include "Support/ElementDialogSteps.h"
#include "Support/ModalRuns.h"

#include "Panel/Model/PropertyInfo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include <wx/checkbox.h>
#include <wx/radiobox.h>

namespace Ad = AlignDialogId;
using CanvasTest::Pt;

namespace {

bool Checked(wxWindow& dialog, int id)
{
    return TestSupport::ControlOf<wxCheckBox>(dialog, id).GetValue();
}

std::vector<Pt> PositionsAfterOutline(const Halvorn::PWCore::Platte& panel)
{
    std::vector<Pt> positions;
    for (const Halvorn::PWCore::Element* e = panel.GetFirstElement()->GetNext(); e != nullptr; e = e->GetNext())
        positions.push_back(e->GetPosition());
    return positions;
}

void ChooseRow(wxWindow& dialog, int id, int row)
{
    auto& radios = TestSupport::ControlOf<wxRadioBox>(dialog, id);
    radios.SetSelection(row);
    TestSupport::SendFrom(radios, wxEVT_RADIOBOX, row);
}

} // namespace

TEST(AlignElement, TheReferencesCarryThePanelsCodes)
{
    TAlignElement memory;
    EXPECT_EQ(memory.GetType(), 0u);
    EXPECT_EQ(memory.alignRef, 2);
    EXPECT_EQ(memory.distRef, 2);
    const struct {
        const wchar_t* key;
        int row;
        std::int32_t code;
    } rows[] = {{L"DistRef", 0, 4}, {L"DistRef", 1, 2}, {L"DistRef", 2, 3}, {L"AlignRef", 1, 1}};
    for (const auto& r : rows) {
        Halvorn::PWCore::PropertyInfo property = *memory.GetProperty(r.key, true);
        property.value = r.row;
        memory.SetProperty(property);
        EXPECT_EQ(wxString(r.key) == "DistRef" ? memory.distRef : memory.alignRef, r.code) << r.row;
        EXPECT_EQ(memory.GetProperty(r.key, true)->value, r.row) << "the code selects its row";
    }
    EXPECT_FALSE(memory.GetProperty("alignhleft", true).has_value());
}

TEST(AlignDialog, OneAxisIsAlignedOrDistributedNeverBoth)
{
    CanvasTest::CanvasWindow window(CanvasTest::MakePanel({{20000, 10000}, {30000, 15000}, {40000, 40000}}));
    Halvorn::PWCore::Platte& panel = window.Panel();
    panel.SelectAll(false);
    const std::int32_t steps = panel.GetUndoCount();
    TestSupport::ModalRuns runs([](wxDialog& dialog) {
        EXPECT_EQ(dialog.GetId(), 10102);
        EXPECT_TRUE(dialog.FindWindow(Ad::DistributePanel)->IsShown());
        EXPECT_EQ(TestSupport::ControlOf<wxRadioBox>(dialog, Ad::DistRef).GetSelection(), 0);
        TestSupport::Tick(dialog, Ad::AlignHLeft, true);
        TestSupport::Tick(dialog, Ad::AlignHCenter, true);
        EXPECT_FALSE(Checked(dialog, Ad::AlignHLeft));
        TestSupport::Tick(dialog, Ad::AlignHLeft, true);
        TestSupport::Tick(dialog, Ad::AlignVBottom, true);
        TestSupport::Tick(dialog, Ad::DistVCenter, true);
        EXPECT_FALSE(Checked(dialog, Ad::AlignVBottom));
        EXPECT_TRUE(Checked(dialog, Ad::AlignHLeft));
        EXPECT_TRUE(Checked(dialog, Ad::DistVCenter));
        EXPECT_TRUE(TestSupport::KeepDialogPicture(dialog, "dialog-align.png"));
        TestSupport::Press(dialog, wxID_OK);
    });
    window.Canvas().AlignDistributeDialog();
    ASSERT_EQ(runs.dialogs.size(), 1u);
    // Left edges on the first selected hole's; the centres spread evenly
    // over the selection's height.
    EXPECT_EQ(PositionsAfterOutline(panel), (std::vector<Pt>{{20000, 10000}, {20000, 25000}, {20000, 40000}}));
    EXPECT_EQ(panel.GetUndoCount(), steps + 2);
}

TEST(AlignDialog, OneElementGoesToThePanelAndCancelKeepsTheRememberedValues)
{
    CanvasTest::CanvasWindow window(CanvasTest::MakePanel({{20000, 10000}}));
    Halvorn::PWCore::Platte& panel = window.Panel();
    panel.SelectAll(false);
    {
        TestSupport::ModalRuns runs([](wxDialog& dialog) {
            EXPECT_FALSE(dialog.FindWindow(Ad::DistributePanel)->IsShown());
            auto& reference = TestSupport::ControlOf<wxRadioBox>(dialog, Ad::AlignRef);
            EXPECT_FALSE(reference.IsEnabled());
            EXPECT_EQ(reference.GetSelection(), 2);
            TestSupport::Tick(dialog, Ad::AlignHLeft, true);
            EXPECT_FALSE(reference.IsEnabled());
            TestSupport::Press(dialog, wxID_OK);
        });
        window.Canvas().AlignDistributeDialog();
    }
    const Halvorn::PWCore::Element* hole = panel.GetFirstElement()->GetNext();
    EXPECT_EQ(hole->GetPosition().x - hole->GetRefOffset().x, 0) << "the left edge on the outline's";
    // With several elements the panel reference confirmed last shows; a
    // cancelled change is forgotten.
    window.Canvas().ClipboardCopy();
    window.Canvas().ClipboardPaste();
    panel.SelectAll(false);
    const std::int32_t steps = panel.GetUndoCount();
    for (int opening = 0; opening < 2; ++opening) {
        TestSupport::ModalRuns runs([opening](wxDialog& dialog) {
            EXPECT_EQ(TestSupport::ControlOf<wxRadioBox>(dialog, Ad::AlignRef).GetSelection(), 2);
            EXPECT_TRUE(Checked(dialog, Ad::AlignHLeft));
            for (const int box : {Ad::AlignHLeft, Ad::DistHLeft, Ad::DistVCenter})
                TestSupport::Tick(dialog, box, false);
            ChooseRow(dialog, Ad::AlignRef, 0);
            dialog.EndModal(opening == 0 ? wxID_CANCEL : wxID_OK);
        });
        window.Canvas().AlignDistributeDialog();
    }
    EXPECT_EQ(panel.GetUndoCount(), steps) << "nothing checked: nothing done";
}
