// The property pane follows the page in view: a drawing imported as a new
// page, a switch to another page with Ctrl+Tab and the close of the page
// shown each leave it on the shown page's selection, and a value typed into
// it changes that page only.
#include "Support/Documents.h"
#include "Support/MainFrameHarness.h"
#include "Support/ModalRuns.h"
#include "Support/WindowLayout.h"

#include "Canvas/CanvasPlatte.h"
#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Import/DxfImportPages.h"
#include "dlgOther/Import/DxfImportWizard.h"
#include "dlgOther/Panes/PanelProperty.h"

#include "Panel/Elements/Hole.h"
#include "Panel/Platte.h"

#include "FileChooserSpy.h"
#include "UserInput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <wx/aui/auibook.h>
#include <wx/propgrid/propgrid.h>

namespace {

using Halvorn::PWCore::Hole;
using Halvorn::PWCore::Platte;

const std::string Drawing = std::string(PW_DXF_FIXTURES) + "panel-160x100.dxf";

// Imports the drawing as a new page through "Importieren", the wizard going
// on to its end and the outline's dialog confirmed.
void ImportDrawing(MainFrame& frame)
{
    PanelTest::FileChooserSpy chooser;
    chooser.chosen.Add(wxString::FromUTF8(Drawing));
    TestSupport::ModalRuns runs([](wxDialog& dialog) {
        auto* wizard = dynamic_cast<DxfImportWizard*>(&dialog);
        if (wizard == nullptr)
            return;
        TestSupport::WaitForLayout(wizard->m_optionsPage);
        for (int page = 0; page < 2; ++page) {
            wxCommandEvent click(wxEVT_BUTTON, wxID_FORWARD);
            click.SetEventObject(wizard->FindWindow(wxID_FORWARD));
            wizard->FindWindow(wxID_FORWARD)->GetEventHandler()->ProcessEvent(click);
            TestSupport::Settle();
        }
    });
    wxCommandEvent import(wxEVT_MENU, Cmd::Import);
    frame.ProcessWindowEvent(import);
    TestSupport::Settle();
}

std::string Shown(const hvnPanelProperty& pane, const wxString& row)
{
    wxPGProperty* property = pane.GetGrid()->GetPropertyByName(row);
    return property != nullptr ? property->GetValueAsString().utf8_string() : "<no row>";
}

TEST(PropertyPanePages, AnImportAPageSwitchAndAClosedPageLeaveThePaneOnTheShownPage)
{
    const TestSupport::TestSettingsStore store;
    const TestSupport::AdminLevel admin(0);
    TestSupport::ShownMainFrame frame(store);
    hvnPanelProperty& pane = *frame->GetPropertyPane();
    hvnCanvasPlatte* first = TestSupport::AddPage(*frame.get(), "first.plw", false);
    const std::shared_ptr<Platte> firstPanel = first->GetPanel();
    auto* hole = dynamic_cast<Hole*>(firstPanel->GetFirstElement()->GetNext());
    ASSERT_NE(hole, nullptr);
    hole->SetDiameter(3000);
    hole->Update();
    firstPanel->SetSelection({hole});
    first->PanelChanged(false);

    ImportDrawing(*frame.get());
    wxAuiNotebook& pages = *frame->GetNotebook();
    ASSERT_EQ(pages.GetPageCount(), 2u);
    auto* imported = dynamic_cast<hvnCanvasPlatte*>(pages.GetPage(1));
    ASSERT_NE(imported, nullptr);
    const std::shared_ptr<Platte> importedPanel = imported->GetPanel();
    ASSERT_GT(importedPanel->GetSelectionCount(), 1) << "the import selects what it brought";
    EXPECT_EQ(frame->GetShownCanvas(), imported);
    EXPECT_EQ(pane.Panel.get(), importedPanel.get());
    EXPECT_EQ(frame->PropertyPaneCanvas(), imported);

    TestSupport::PressKey(imported, GDK_KEY_Tab, GDK_CONTROL_MASK);
    ASSERT_EQ(frame->GetShownCanvas(), first);
    EXPECT_EQ(pane.Panel.get(), firstPanel.get());
    EXPECT_EQ(frame->PropertyPaneCanvas(), first);
    EXPECT_EQ(Shown(pane, "X"), "20.00 mm");

    // A value typed into the pane reaches the shown page only.
    const std::int32_t importedUndo = importedPanel->GetUndoCount();
    pane.GetGrid()->ChangePropertyValue("Diameter", wxVariant("6.5"));
    TestSupport::Settle();
    EXPECT_EQ(hole->GetDiameter(), 6500);
    EXPECT_EQ(importedPanel->GetUndoCount(), importedUndo);

    // The shown page closed: the pane goes to the page shown then.
    frame->ClosePage(first);
    TestSupport::Settle();
    ASSERT_EQ(frame->GetShownCanvas(), imported);
    EXPECT_EQ(pane.Panel.get(), importedPanel.get());
    EXPECT_EQ(frame->PropertyPaneCanvas(), imported);
}

} // namespace

namespace {

// The pane's rows as "group/label", groups as "[group]", in their order.
std::vector<std::string> PaneRows(const hvnPanelProperty& pane)
{
    std::vector<std::string> rows;
    wxPropertyGrid* grid = pane.GetGrid();
    for (wxPropertyGridIterator it = grid->GetIterator(wxPG_ITERATE_ALL); !it.AtEnd(); ++it) {
        const wxPGProperty* row = *it;
        const wxPGProperty* parent = row->GetParent();
        if (row->IsCategory())
            rows.push_back("[" + row->GetLabel().utf8_string() + "]");
        else
            rows.push_back((parent != nullptr && parent->IsCategory() ? parent->GetLabel().utf8_string() + "/" : "") +
                           row->GetLabel().utf8_string());
    }
    return rows;
}

// The entries that come more than once.
std::vector<std::string> Doubled(std::vector<std::string> rows)
{
    std::sort(rows.begin(), rows.end());
    std::vector<std::string> doubled;
    for (std::size_t i = 1; i < rows.size(); ++i)
        if (rows[i] == rows[i - 1] && (doubled.empty() || doubled.back() != rows[i]))
            doubled.push_back(rows[i]);
    return doubled;
}

} // namespace

// An administrator's import: the toolkit raises no assertion (which fails
// the test) and the pane shows each group and each row once, for the
// imported selection and for the panel's outline.
TEST(PropertyPanePages, AnAdministratorsImportShowsEachGroupAndRowOnce)
{
    const TestSupport::TestSettingsStore store;
    const TestSupport::AdminLevel admin(1);
    TestSupport::ShownMainFrame frame(store);
    hvnPanelProperty& pane = *frame->GetPropertyPane();
    ImportDrawing(*frame.get());
    ASSERT_EQ(frame->GetNotebook()->GetPageCount(), 1u);
    auto* imported = dynamic_cast<hvnCanvasPlatte*>(frame->GetNotebook()->GetPage(0));
    ASSERT_NE(imported, nullptr);
    const std::shared_ptr<Platte> panel = imported->GetPanel();
    ASSERT_GT(panel->GetSelectionCount(), 0);
    const std::vector<std::string> rows = PaneRows(pane);
    EXPECT_FALSE(rows.empty());
    EXPECT_EQ(Doubled(rows), std::vector<std::string>{}) << ::testing::PrintToString(rows);
    // The imported elements grouped, as an import of a group gives them.
    wxCommandEvent group(wxEVT_MENU, Cmd::Group);
    frame->ProcessWindowEvent(group);
    TestSupport::Settle();
    ASSERT_EQ(panel->GetSelectionCount(), 1);
    const std::vector<std::string> grouped = PaneRows(pane);
    EXPECT_EQ(Doubled(grouped), std::vector<std::string>{}) << ::testing::PrintToString(grouped);

    panel->SetSelection({panel->GetBorder()});
    imported->UpdatePropertyPane(true);
    TestSupport::Settle();
    const std::vector<std::string> outline = PaneRows(pane);
    EXPECT_EQ(Doubled(outline), std::vector<std::string>{}) << ::testing::PrintToString(outline);
}
