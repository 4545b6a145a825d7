// The property pane on panels built here, in a frame under Xvfb: the rows
// by kind and category, differing values left empty and set on all
// selected elements in one undo step, positions relative to the origin, an
// unchanged entry that changes nothing, a change refused as a whole in the
// element error dialog, the reselected row and the shortcuts switched off
// while the grid has the focus (picture property-pane.png).
#include "dlgOther/Panes/ElementErrorDlg.h"
#include "dlgOther/Panes/ErrorListCtrl.h"
#include "dlgOther/Panes/PanelProperty.h"

#include "Panel/Elements/RectHole.h"

#include "Support/ElementDialogSteps.h"
#include "Support/ModalRuns.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <wx/frame.h>
#include <wx/propgrid/propgrid.h>

using Halvorn::PWCore::Element;
using Halvorn::PWCore::Hole;
using Halvorn::PWCore::PropertyInfo;
using Halvorn::PWCore::RectHole;

namespace {

int changes = 0;
void CountChange()
{
    ++changes;
}

// A frame with the pane on the panel of the dialog tests, its 3 mm hole
// and a 4 mm hole at (50, 30) mm.
class PaneTest : public testing::Test {
protected:
    void SetUp() override
    {
        changes = 0;
        auto second = std::make_unique<Hole>(panel.panel);
        second->SetUnitSystem(0);
        second->SetDiameter(4000);
        second->SetPosition({50000, 30000});
        second->Update();
        other = static_cast<Hole*>(panel.panel->AppendElement(std::move(second)));
        host.panel = panel.panel;
        frame = new wxFrame(nullptr, wxID_ANY, "pane", wxDefaultPosition, wxSize(300, 500));
        pane = new hvnPanelProperty(host, frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "panel");
        frame->Show();
        pane->Panel = panel.panel;
        pane->ChangeHook = CountChange;
    }
    void TearDown() override
    {
        frame->Destroy();
        TestSupport::Settle();
    }

    // The rows' texts as the grid shows them.
    wxString Shown(const wxString& name) const
    {
        wxPGProperty* row = pane->GetGrid()->GetPropertyByName(name);
        EXPECT_NE(row, nullptr) << name;
        return row != nullptr ? row->GetValueAsString() : wxString();
    }

    TestSupport::HolePanel panel;
    TestSupport::TestDialogHost host;
    Hole* other = nullptr;
    wxFrame* frame = nullptr;
    hvnPanelProperty* pane = nullptr;
};

TEST_F(PaneTest, EmptyWithoutPanel)
{
    pane->Panel.reset();
    pane->UpdateProperties();
    EXPECT_EQ(pane->GetGrid()->GetRoot()->GetChildCount(), 0u);
    EXPECT_EQ(pane->GetProperties(), nullptr);
}

TEST_F(PaneTest, RowsByKindAndCategory)
{
    panel.panel->SetSelection({panel.hole});
    pane->UpdateProperties();
    ASSERT_NE(pane->GetProperties(), nullptr);
    wxPropertyGrid* grid = pane->GetGrid();
    // Yes/no as an enumeration of "Ja" and "Nein", lengths as text.
    const PropertyInfo* yesNo = nullptr;
    for (const PropertyInfo& property : *pane->GetProperties())
        if (property.kind == Halvorn::PWCore::PropertyKind::BooleanValue && yesNo == nullptr)
            yesNo = &property;
    ASSERT_NE(yesNo, nullptr);
    auto* row = grid->GetPropertyByName(yesNo->key);
    ASSERT_NE(row, nullptr) << yesNo->key;
    EXPECT_NE(dynamic_cast<wxEnumProperty*>(row), nullptr);
    EXPECT_EQ(row->GetValueAsString(), yesNo->value != 0 ? "Ja" : "Nein");
    EXPECT_NE(dynamic_cast<wxStringProperty*>(grid->GetPropertyByName("Diameter")), nullptr);
    EXPECT_EQ(Shown("Diameter"), "3.00 mm");
    // The edge rows under one category row named after them.
    int edgeRows = 0;
    const wxPGProperty* category = nullptr;
    for (const PropertyInfo& property : *pane->GetProperties()) {
        if (!property.key.StartsWith("Bevel/"))
            continue;
        const wxPGProperty* edge = grid->GetPropertyByName(property.key);
        ASSERT_NE(edge, nullptr) << property.key;
        if (category == nullptr)
            category = edge->GetParent();
        EXPECT_EQ(edge->GetParent(), category) << property.key;
        ++edgeRows;
    }
    EXPECT_GE(edgeRows, 2);
    ASSERT_NE(category, nullptr);
    EXPECT_TRUE(category->IsCategory());
    EXPECT_EQ(category->GetName(), "Bevel");
    std::filesystem::create_directories(PW_SCREENSHOT_DIR);
    TestSupport::Settle();
    EXPECT_TRUE(TestSupport::SaveWindowPicture(frame, std::string(PW_SCREENSHOT_DIR) + "/property-pane.png"));
}

TEST_F(PaneTest, DifferingValuesSetOnBothInOneStep)
{
    panel.panel->SetSelection({panel.hole, other});
    pane->UpdateProperties();
    EXPECT_EQ(Shown("Diameter"), "");
    const std::int32_t undo = panel.panel->GetUndoCount();
    pane->ApplyPropertyChange("Diameter", wxVariant("5"));
    EXPECT_EQ(panel.hole->GetDiameter(), 5000);
    EXPECT_EQ(other->GetDiameter(), 5000);
    EXPECT_EQ(panel.panel->GetUndoCount(), undo + 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(host.errorPaneRefreshes, 1);
}

TEST_F(PaneTest, PositionsRelativeToTheOrigin)
{
    panel.panel->SetSelection({other});
    pane->Origin = {10000, 5000};
    pane->UpdateProperties();
    EXPECT_EQ(Shown("X"), "40.00 mm");
    EXPECT_EQ(Shown("Y"), "25.00 mm");
    pane->ApplyPropertyChange("X", wxVariant("30"));
    EXPECT_EQ(other->GetPosition().x, 40000);
    EXPECT_EQ(other->GetPosition().y, 30000);
}

TEST_F(PaneTest, TheShownValueChangesNothing)
{
    panel.panel->SetSelection({other});
    pane->UpdateProperties();
    const std::int32_t undo = panel.panel->GetUndoCount();
    pane->ApplyPropertyChange("Diameter", wxVariant(Shown("Diameter")));
    pane->ApplyPropertyChange("NoSuchKey", wxVariant("1"));
    EXPECT_EQ(panel.panel->GetUndoCount(), undo);
    EXPECT_EQ(changes, 0);
}

TEST_F(PaneTest, AnErrorOnOneOfThreeChangesNone)
{
    // Three cut-outs, one too small for the corner radius.
    std::vector<Element*> cutOuts;
    for (const std::int32_t side : {20000, 20000, 12000}) {
        auto made = std::make_unique<RectHole>(panel.panel);
        made->SetUnitSystem(0);
        made->SetSize(40000, side);
        made->SetCornerR(1000);
        made->SetPosition({50000, 25000});
        made->Update();
        cutOuts.push_back(panel.panel->AppendElement(std::move(made)));
    }
    panel.panel->SetSelection(cutOuts);
    pane->UpdateProperties();
    const std::int32_t undo = panel.panel->GetUndoCount();
    int listed = -1;
    TestSupport::ModalRuns runs([&](wxDialog& dialog) {
        auto* errors = dynamic_cast<ElementErrorDlg*>(&dialog);
        ASSERT_NE(errors, nullptr);
        EXPECT_EQ(errors->GetId(), 10238);
        EXPECT_EQ(errors->GetParent(), pane);
        EXPECT_EQ(errors->GetTitle(), "Achtung");
        listed = errors->GetErrorList()->GetItemCount();
    });
    pane->ApplyPropertyChange("CornerR", wxVariant("7"));
    ASSERT_EQ(runs.dialogs.size(), 1u);
    EXPECT_GE(listed, 1);
    for (Element* cutOut : cutOuts)
        EXPECT_EQ(static_cast<RectHole*>(cutOut)->GetCornerR(), 1000);
    EXPECT_EQ(panel.panel->GetUndoCount(), undo);
    EXPECT_EQ(changes, 0);
}

// Nothing selected: the outline's rows; its note shows its line break as
// "\n", and one typed there reaches the note as a line break.
TEST_F(PaneTest, TheOutlinesNoteWithLineBreaks)
{
    panel.outline->SetRemark("first\nsecond");
    pane->UpdateProperties();
    EXPECT_NE(dynamic_cast<wxLongStringProperty*>(pane->GetGrid()->GetPropertyByName("Remark")), nullptr);
    EXPECT_EQ(Shown("Remark"), "first\\nsecond");
    const std::int32_t undo = panel.panel->GetUndoCount();
    pane->ApplyPropertyChange("Remark", wxVariant("first\\nsecond"));
    EXPECT_EQ(panel.panel->GetUndoCount(), undo);
    pane->ApplyPropertyChange("Remark", wxVariant("one\\ntwo"));
    EXPECT_EQ(panel.outline->GetRemark(), "one\ntwo");
    EXPECT_EQ(panel.panel->GetUndoCount(), undo + 1);
    EXPECT_EQ(changes, 1);
}

// A choice row carries the choice values: the entry of value 2 sets 2; the
// entry shown changes nothing.
TEST_F(PaneTest, AChoiceOfTheOutline)
{
    pane->UpdateProperties();
    auto* row = dynamic_cast<wxEnumProperty*>(pane->GetGrid()->GetPropertyByName("Engraving"));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetChoices().GetCount(), 3u);
    const std::int32_t undo = panel.panel->GetUndoCount();
    pane->ApplyPropertyChange("Engraving", wxVariant(static_cast<long>(panel.outline->GetEngraving())));
    EXPECT_EQ(panel.panel->GetUndoCount(), undo);
    pane->ApplyPropertyChange("Engraving", wxVariant(2L));
    EXPECT_EQ(panel.outline->GetEngraving(), 2);
    EXPECT_EQ(panel.panel->GetUndoCount(), undo + 1);
}

TEST_F(PaneTest, ReselectedRowAndShortcuts)
{
    panel.panel->SetSelection({other});
    pane->UpdateProperties();
    wxPropertyGrid* grid = pane->GetGrid();
    grid->SelectProperty("Diameter");
    pane->UpdateProperties();
    ASSERT_NE(grid->GetSelection(), nullptr);
    EXPECT_EQ(grid->GetSelection()->GetName(), "Diameter");
    grid->SetFocus();
    TestSupport::Settle();
    wxFocusEvent focus(wxEVT_SET_FOCUS, grid->GetId());
    focus.SetEventObject(grid);
    grid->GetEventHandler()->ProcessEvent(focus);
    EXPECT_FALSE(host.acceleratorsWanted);
}

} // namespace
