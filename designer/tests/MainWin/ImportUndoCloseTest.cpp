// A drawing imported as a new panel is never lost unasked: a hole placed by
// key and click, undone with Ctrl+Z, and Ctrl+W still asks to save the
// panel, which no file holds yet.
#include "Support/MainFrameHarness.h"
#include "Support/ModalRuns.h"
#include "Support/WindowLayout.h"

#include "Canvas/CanvasPlatte.h"
#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Elements/EditBorder.h"
#include "dlgOther/Import/DxfImportPages.h"
#include "dlgOther/Import/DxfImportWizard.h"

#include "Panel/Model/Element.h"
#include "Panel/Platte.h"

#include "FileChooserSpy.h"
#include "UserInput.h"

#include <gtest/gtest.h>

#include <string>

#include <wx/aui/auibook.h>

namespace {

const std::string Drawing = std::string(PW_DXF_FIXTURES) + "panel-160x100.dxf";

// The wizard's button pressed as the toolkit reports a click on it.
void Press(wxWindow& window, wxWindowID id)
{
    wxWindow* button = window.FindWindow(id);
    ASSERT_NE(button, nullptr);
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
    TestSupport::Settle();
}

// The number of top-level elements after the outline.
int ElementsAfterOutline(const Halvorn::PWCore::Platte& panel)
{
    int count = 0;
    for (const Halvorn::PWCore::Element* element = panel.GetFirstElement(); element != nullptr;
         element = element->GetNext())
        ++count;
    return count - 1;
}

TEST(ImportUndoClose, AnImportedPanelStaysModifiedAfterUndoAndClosingItAsks)
{
    const TestSupport::TestSettingsStore store;
    const TestSupport::AdminLevel admin(0);
    TestSupport::ShownMainFrame frame(store);
    PanelTest::FileChooserSpy chooser;
    chooser.chosen.Add(wxString::FromUTF8(Drawing));
    // The wizard goes on to its end; the outline's and the hole's dialogs
    // are confirmed as they come.
    bool outlineShown = false;
    TestSupport::ModalRuns runs([&outlineShown](wxDialog& dialog) {
        if (auto* outline = dynamic_cast<hvnEditBorder*>(&dialog)) {
            // The outline's dialog shows all of its boxes, "Kanten schleifen"
            // among them, inside its window.
            outlineShown = true;
            TestSupport::Settle();
            wxWindow* grind = outline->FindWindow(BorderDialogId::GrindEdges);
            ASSERT_NE(grind, nullptr);
            EXPECT_TRUE(grind->IsShownOnScreen());
            const wxRect inside(outline->GetScreenPosition(), outline->GetClientSize());
            EXPECT_TRUE(inside.Contains(grind->GetScreenRect())) << "the box lies outside the dialog";
            EXPECT_TRUE(TestSupport::SaveWindowPicture(outline, std::string(PW_SCREENSHOT_DIR) +
                                                                    "/dxf-import-outline-dialog.png"));
            return;
        }
        auto* wizard = dynamic_cast<DxfImportWizard*>(&dialog);
        if (wizard == nullptr)
            return;
        TestSupport::WaitForLayout(wizard->m_optionsPage);
        for (int page = 0; page < 2; ++page)
            Press(*wizard, wxID_FORWARD);
    });
    wxCommandEvent import(wxEVT_MENU, Cmd::Import);
    frame->ProcessWindowEvent(import);
    TestSupport::Settle();
    EXPECT_TRUE(outlineShown);
    wxAuiNotebook& pages = *frame->GetNotebook();
    ASSERT_EQ(pages.GetPageCount(), 1u);
    auto* canvas = dynamic_cast<hvnCanvasPlatte*>(pages.GetPage(0));
    ASSERT_NE(canvas, nullptr);
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = canvas->GetPanel();
    const int imported = ElementsAfterOutline(*panel);
    EXPECT_TRUE(panel->IsModified());
    EXPECT_EQ(pages.GetPageText(0), "panel-160x100.plw*");

    TestSupport::PressKey(canvas, GDK_KEY_b);
    ASSERT_EQ(canvas->GetTool(), hvnCanvasPlatte::InsertionTool);
    const wxSize client = canvas->GetClientSize();
    TestSupport::ClickAt(canvas, wxPoint(client.x / 2, client.y / 2));
    EXPECT_EQ(ElementsAfterOutline(*panel), imported + 1);
    TestSupport::PressKey(canvas, GDK_KEY_Escape);

    TestSupport::PressKey(canvas, GDK_KEY_z, GDK_CONTROL_MASK);
    EXPECT_EQ(ElementsAfterOutline(*panel), imported);
    EXPECT_TRUE(panel->IsModified());
    EXPECT_EQ(pages.GetPageText(0), "panel-160x100.plw*");

    runs.boxes.clear();
    runs.boxAnswer = wxID_CANCEL;
    TestSupport::PressKey(canvas, GDK_KEY_w, GDK_CONTROL_MASK);
    ASSERT_EQ(runs.boxes.size(), 1u);
    EXPECT_EQ(runs.boxes[0].message, wxString::FromUTF8("Änderungen speichern in 'panel-160x100.plw'?"));
    EXPECT_EQ(pages.GetPageCount(), 1u);
}

} // namespace
