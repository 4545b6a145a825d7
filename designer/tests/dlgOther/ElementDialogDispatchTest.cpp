// The panels' edit hook through the panel's own editing and creating: the
// dialog of the element's type runs modally (the steps run inside its modal
// loop), and the panel keeps or drops the change by its answer; library
// elements and types without dialog; the canvas's macro element and
// imported-files dialogs.
#include "Canvas/CanvasPlatte.h"

#include "Macro/EditMacroObjectDlg.h"
#include "dlgOther/Elements/EditHoleDlg.h"
#include "dlgOther/Options/EditHPGLFilesDlg.h"

#include "Panel/PanelDisplayManager.h"

#include "Support/ElementDialogSteps.h"
#include "Support/ModalRuns.h"

#include <gtest/gtest.h>

#include <functional>

#include <wx/frame.h>

using Halvorn::PWCore::Element;
using Halvorn::PWCore::Hole;
using TestSupport::ModalRuns;
namespace Hd = HoleDialogId;

namespace {

// The hook sends each element the panel wants edited to ShowElementDialog and hands the answer
// back to the panel, so a test can compare the answer with what the panel made of it. In these
// tests 0 comes back for OK without a change and where no dialog exists, 1 for OK with a change, 2
// for Cancel or the close box.
struct Dispatch : testing::Test, TestSupport::HolePanel {
    Dispatch()
    {
        host.panel = panel;
        // The lambda captures the fixture, so no edit may start on this panel once the fixture is
        // gone.
        panel->EditHook = [this](Element& element) {
            answers.push_back(ShowElementDialog(host, element));
            return answers.back();
        };
    }

    TestSupport::TestDialogHost host;
    // One entry for each call of the hook, in order; tests that call ShowElementDialog directly
    // add nothing here.
    std::vector<std::int32_t> answers;
};

TEST_F(Dispatch, OkWithoutChangeRecordsNothing)
{
    // The steps have to be in place before EditElement, which returns only after the modal loop
    // has ended.
    ModalRuns runs([](wxDialog& dialog) {
        EXPECT_TRUE(dialog.FindWindow(wxID_OK)->IsEnabled());
        EXPECT_FALSE(dialog.FindWindow(20200)->IsShown());
        TestSupport::Press(dialog, wxID_OK);
    });
    panel->EditElement(hole, true);
    ASSERT_EQ(runs.dialogs.size(), 1u);
    EXPECT_EQ(answers, std::vector<std::int32_t>{0});
    EXPECT_EQ(panel->GetUndoCount(), 0);
    EXPECT_FALSE(panel->IsModified());
    EXPECT_EQ(hole->GetDiameter(), 3000);
    EXPECT_EQ(host.errorPaneRefreshes, 0);
}

TEST_F(Dispatch, AChangedDiameterIsOneUndoStep)
{
    ModalRuns runs([](wxDialog& dialog) {
        // The dialog shows thousandths of the stored unit as decimals: 4.0 entered here is 4000 in
        // the element, and the fixture's 3000 is shown as 3.0.
        TestSupport::EnterNumber(dialog, Hd::Diameter, 4.0);
        EXPECT_TRUE(TestSupport::ElementDialog(dialog).IsModified());
        TestSupport::Press(dialog, wxID_OK);
    });
    panel->EditElement(hole, true);
    EXPECT_EQ(answers, std::vector<std::int32_t>{1});
    EXPECT_EQ(hole->GetDiameter(), 4000);
    EXPECT_EQ(panel->GetUndoCount(), 1);
    EXPECT_TRUE(panel->IsModified());
    EXPECT_EQ(host.errorPaneRefreshes, 1);
    panel->Undo();
    // The hole is fetched from the panel again instead of through the fixture's pointer, so the
    // check holds for whichever object the undo leaves in the panel.
    const auto holes = Halvorn::PWCore::CollectElements(panel.get(), false, false);
    ASSERT_EQ(holes.size(), 1u);
    EXPECT_EQ(static_cast<Hole*>(holes.front())->GetDiameter(), 3000);
}

TEST_F(Dispatch, CancelAndTheCloseBoxLeaveTheElement)
{
    const std::function<void(wxDialog&)> endings[] = {
        [](wxDialog& dialog) { TestSupport::Press(dialog, wxID_CANCEL); },
        [](wxDialog& dialog) { dialog.Close(); },
    };
    for (const auto& end : endings) {
        // Both rounds share the fixture's list, so the first round's 2 must go before the second
        // is compared.
        answers.clear();
        ModalRuns runs([&end](wxDialog& dialog) {
            // A real change is entered first; otherwise an unchanged hole would not show that the
            // ending dropped anything.
            TestSupport::EnterNumber(dialog, Hd::Diameter, 5.0);
            end(dialog);
        });
        panel->EditElement(hole, true);
        EXPECT_EQ(answers, std::vector<std::int32_t>{2});
        EXPECT_EQ(hole->GetDiameter(), 3000);
        EXPECT_EQ(panel->GetUndoCount(), 0);
    }
}

TEST_F(Dispatch, ANewHoleIsInsertedOnlyWhenConfirmed)
{
    {
        // The block ends this ModalRuns before the next one brings its own steps.
        ModalRuns runs([](wxDialog& dialog) { TestSupport::Press(dialog, wxID_CANCEL); });
        EXPECT_EQ(panel->CreateElement(3, 0, {50000, 25000}, true), nullptr);
    }
    EXPECT_EQ(Halvorn::PWCore::CollectElements(panel.get(), false, false).size(), 1u);
    {
        ModalRuns runs([](wxDialog& dialog) { TestSupport::Press(dialog, wxID_OK); });
        Element* made = panel->CreateElement(3, 0, {50000, 25000}, true);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(static_cast<Hole*>(made)->GetDiameter(), 3000);
    }
    // The answer 0 means only that nothing was altered in the dialog: the new hole is still
    // inserted with its 3000. It is the 2 that makes CreateElement drop it and return null.
    EXPECT_EQ(answers, (std::vector<std::int32_t>{2, 0}));
    EXPECT_EQ(Halvorn::PWCore::CollectElements(panel.get(), false, false).size(), 2u);
}

TEST_F(Dispatch, LibraryElementsAreRefusedAndOtherTypesHaveNoDialog)
{
    Element library(7, panel);
    Element macro(12, panel);
    Element none(0, panel);
    ModalRuns runs;
    EXPECT_EQ(ShowElementDialog(host, library), 0);
    EXPECT_EQ(ShowElementDialog(host, macro), 0);
    EXPECT_EQ(ShowElementDialog(host, none), 0);
    EXPECT_TRUE(runs.dialogs.empty());
    // Three calls give one box: only type 7 is refused with a message, while types 12 and 0 return
    // 0 silently.
    ASSERT_EQ(runs.boxes.size(), 1u);
    EXPECT_EQ(runs.boxes[0].message, wxString::FromUTF8("Bibliothekselemente können nicht bearbeitet werden!"));
    EXPECT_EQ(runs.boxes[0].caption, "Eigenschaften Bibliothekselement");
    EXPECT_NE(runs.boxes[0].style & wxICON_INFORMATION, 0);
}

// A frame holding the canvas of the panel, on the dialogs' host.
class CanvasFrame {
public:
    CanvasFrame(std::shared_ptr<Halvorn::PWCore::Platte> panel, DialogHost& dialogs)
    {
        frame_ = new wxFrame(nullptr, wxID_ANY, "canvas");
        canvas_ =
            new hvnCanvasPlatte(frame_, wxDefaultPosition, wxSize(400, 300),
                                Halvorn::PWCore::PanelDisplayManager::Create(std::move(panel), wxString()), dialogs);
        frame_->Show();
        TestSupport::Settle();
    }
    ~CanvasFrame()
    {
        // Destroy merely schedules a top-level window for deletion, so Settle follows to let
        // pending events run while the host and panel are still there. The canvas is a child of
        // the frame and goes with it.
        frame_->Destroy();
        TestSupport::Settle();
    }
    hvnCanvasPlatte& Canvas() { return *canvas_; }

private:
    // Both pointers are plain because wxWidgets owns the windows; neither may be used after the
    // frame is destroyed.
    wxFrame* frame_ = nullptr;
    hvnCanvasPlatte* canvas_ = nullptr;
};

TEST_F(Dispatch, TheMacroElementDialogNeedsASelection)
{
    CanvasFrame window(panel, host);
    {
        ModalRuns runs;
        window.Canvas().CreateMacroElementDialog();
        EXPECT_TRUE(runs.dialogs.empty());
    }
    panel->SelectElement(hole, false, true, true);
    ModalRuns runs([](wxDialog& dialog) {
        EXPECT_NE(dynamic_cast<hvnEditMacroObjectDlg*>(&dialog), nullptr);
        EXPECT_EQ(dialog.GetId(), 10091);
        EXPECT_EQ(dialog.GetTitle(), "Eigenschaften des Macroelements");
    });
    window.Canvas().CreateMacroElementDialog();
    EXPECT_EQ(runs.dialogs.size(), 1u);
    // The step only looks at the dialog and enters nothing, so opening it must not leave an undo
    // step behind.
    EXPECT_EQ(panel->GetUndoCount(), 0);
}

TEST_F(Dispatch, TheFilesDialogIsRetitledForDxfFiles)
{
    CanvasFrame window(panel, host);
    // The flag changes the title alone; class and id are expected to be the same for both kinds of
    // file.
    const struct {
        bool dxf;
        const char* title;
    } cases[] = {{false, "HPGL-Dateien einlesen/löschen"}, {true, "DXF-Dateien einlesen/löschen"}};
    for (const auto& c : cases) {
        ModalRuns runs([&c](wxDialog& dialog) {
            EXPECT_NE(dynamic_cast<hvnEditHPGLFilesDlg*>(&dialog), nullptr);
            EXPECT_EQ(dialog.GetId(), 10198);
            EXPECT_EQ(dialog.GetTitle(), wxString::FromUTF8(c.title));
        });
        window.Canvas().EditFileCollection(c.dxf);
        EXPECT_EQ(runs.dialogs.size(), 1u) << c.dxf;
    }
}

} // namespace
