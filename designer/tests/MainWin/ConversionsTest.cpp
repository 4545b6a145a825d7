// The conversions of the element context menu: holes and cut-outs into
// pockets and back, on the flattened selection, the results selected, the
// refused holes in the element error dialog.
#include "Support/DialogAnswer.h"
#include "Support/Documents.h"
#include "Support/MainFrameHarness.h"

#include "Support/ElementDialogSteps.h"
#include "Support/ModalRuns.h"
#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Tools/PlanePresetView.h"

#include "Panel/Elements/Group.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Elements/Plane.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Platte.h"

#include <gtest/gtest.h>

#include <vector>

#include <wx/dialog.h>

using Halvorn::PWCore::Element;
using TestSupport::AdminLevel;
using TestSupport::DialogAnswer;
using TestSupport::ShownMainFrame;
using TestSupport::TestSettingsStore;

namespace {

namespace Type = Halvorn::PWCore::ElementTypeNumber;

// A page whose panel holds a hole, a pocket and a group of two holes, all
// selected (the group as itself).
struct Selection {
    // The order of the steps matters: the group is formed from the selection set just before, the
    // final selection needs the pocket to exist, and the undo count is read last. The element
    // pointers own nothing; they are kept to ask later whether the panel still holds exactly these
    // elements.
    explicit Selection(MainFrame& frame)
    {
        auto panel = TestSupport::PanelWithHoles({{20000, 20000}, {60000, 20000}, {80000, 20000}});
        canvas = frame.AddCanvasPage("a.plw", true, panel);
        // Indices 0 to 2 are taken as the three holes, without the outline: hole 0 stays single,
        // holes 1 and 2 go into the group.
        std::vector<Element*> top = Halvorn::PWCore::GetElementList(panel.get(), false, false);
        hole = top.at(0);
        panel->SetSelection({top.at(1), top.at(2)});
        panel->GroupSelection(true);
        // After grouping, the first selected entry is the group itself. Its first leaf member is
        // kept to show whether a conversion reaches elements below the top level.
        Element* group = panel->GetSelection().at(0);
        grouped = static_cast<Halvorn::PWCore::Group*>(group)->GetLeafMembers().at(0);
        auto made = std::make_unique<Halvorn::PWCore::Plane>(panel);
        made->SetPosition({40000, 30000});
        made->Update();
        pocket = panel->AppendElement(std::move(made));
        panel->SetSelection({hole, group, pocket});
        // Taken after the whole setup, so that a test can compare against it: a conversion has to
        // raise it by exactly 1, a cancelled one by nothing.
        undoSteps = panel->GetUndoCount();
    }
    std::vector<std::uint32_t> SelectedTypes() const
    {
        std::vector<std::uint32_t> types;
        for (const Element* element : canvas->GetPanel()->GetSelection())
            types.push_back(element->GetType());
        return types;
    }
    // Asks for the element itself, not for one of the same type or place. A converted hole is
    // replaced by a new element, so its old pointer is no longer held.
    bool Holds(const Element* element) const { return canvas->GetPanel()->ContainsElement(element); }

    hvnCanvasPlatte* canvas = nullptr;
    Element* hole = nullptr;
    Element* grouped = nullptr;
    Element* pocket = nullptr;
    std::int32_t undoSteps = 0;
};

TEST(Conversions, HolesBecomePocketsOfTheDepthAndPocketsStay)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const ShownMainFrame frame(store);
    const Selection selection(*frame.get());
    const DialogAnswer answer(wxID_OK);
    // Called directly, the conversion gets its depth as an argument and opens no depth dialog, so
    // a dialog recorded here could come only from the conversion itself.
    frame->ConvertCutoutsToPockets(1500);
    EXPECT_FALSE(selection.Holds(selection.hole));
    EXPECT_FALSE(selection.Holds(selection.grouped)); // inside a selected group
    EXPECT_TRUE(selection.Holds(selection.pocket));
    // Three results from one single hole and two grouped ones. The pocket was selected before but
    // is not a result, so it drops out; with it there would be four entries.
    EXPECT_EQ(selection.SelectedTypes(), (std::vector<std::uint32_t>{Type::Plane, Type::Plane, Type::Plane}));
    for (const Element* element : selection.canvas->GetPanel()->GetSelection())
        EXPECT_EQ(static_cast<const Halvorn::PWCore::Plane*>(element)->GetPocketDepth(), 1500);
    // Three holes converted, yet one undo step for all of them.
    EXPECT_EQ(selection.canvas->GetPanel()->GetUndoCount(), selection.undoSteps + 1);
    EXPECT_TRUE(answer.dialogIds.empty()); // nothing refused: no error dialog
}

TEST(Conversions, PocketsBecomeHolesAndHolesStay)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const ShownMainFrame frame(store);
    const Selection selection(*frame.get());
    wxCommandEvent command(wxEVT_MENU, Cmd::PocketsToCutouts);
    frame->ProcessWindowEvent(command);
    EXPECT_TRUE(selection.Holds(selection.hole));
    EXPECT_TRUE(selection.Holds(selection.grouped));
    EXPECT_FALSE(selection.Holds(selection.pocket));
    // One pocket gives one hole, and the holes that were selected already are not part of the new
    // selection.
    EXPECT_EQ(selection.SelectedTypes(), std::vector<std::uint32_t>{Type::Hole});
}

TEST(Conversions, ARefusedHoleStaysAndIsListedInTheErrorDialog)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const ShownMainFrame frame(store);
    const Selection selection(*frame.get());
    auto* threaded = static_cast<Halvorn::PWCore::Hole*>(selection.hole);
    threaded->SetThread(1);
    // The thread size is set for the kind of thread the hole itself reports, so the two settings
    // agree before the update.
    threaded->SetThreadSize(threaded->IsFreeThread(), 500);
    threaded->Update();
    const DialogAnswer answer(wxID_OK);
    frame->ConvertCutoutsToPockets(1000);
    EXPECT_TRUE(selection.Holds(selection.hole));
    EXPECT_FALSE(selection.Holds(selection.grouped));
    // Of three holes the threaded one is refused, which leaves the two from the group as results;
    // one refusal does not stop the others.
    EXPECT_EQ(selection.SelectedTypes(), (std::vector<std::uint32_t>{Type::Plane, Type::Plane}));
    EXPECT_EQ(answer.dialogIds, std::vector<wxWindowID>{WinId::ElementErrorDialog});
}

TEST(Conversions, CancellingTheDepthDialogChangesNothing)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const ShownMainFrame frame(store);
    const Selection selection(*frame.get());
    const DialogAnswer answer(wxID_CANCEL);
    wxCommandEvent command(wxEVT_MENU, Cmd::CutoutsToPockets);
    frame->ProcessWindowEvent(command);
    // The depth dialog, which the menu command opens first, is the only one shown: no conversion
    // is tried, so no error dialog follows.
    EXPECT_EQ(answer.dialogIds, std::vector<wxWindowID>{10000});
    EXPECT_TRUE(selection.Holds(selection.hole));
    EXPECT_EQ(selection.canvas->GetPanel()->GetUndoCount(), selection.undoSteps);
}

// The command through its real depth dialog: the typed depth, the threaded
// hole refused in the error dialog, one undo step bringing the holes back.
TEST(Conversions, TheDepthDialogsDepthMakesThePocketsInOneStep)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const ShownMainFrame frame(store);
    const Selection selection(*frame.get());
    auto* threaded = static_cast<Halvorn::PWCore::Hole*>(selection.hole);
    threaded->SetThread(1);
    threaded->SetThreadSize(threaded->IsFreeThread(), 500);
    threaded->Update();
    // Declared before the runs because their handler writes into it by reference.
    std::vector<wxWindowID> shown;
    TestSupport::ModalRuns runs([&shown](wxDialog& dialog) {
        shown.push_back(dialog.GetId());
        // Tells the depth dialog from the others by its type. Whatever else opens, here the error
        // dialog, is just closed with OK so that the command can go on.
        if (dynamic_cast<Halvorn::PWGui::PlanePresetView*>(&dialog) == nullptr) {
            dialog.EndModal(wxID_OK);
            return;
        }
        // The field takes millimetres, the elements count in thousandths: 1.5 typed becomes the
        // pocket depth 1500 checked below.
        TestSupport::EnterNumber(dialog, HoleToPlaneDialogId::Depth, 1.5);
        TestSupport::Press(dialog, wxID_OK);
    });
    wxCommandEvent command(wxEVT_MENU, Cmd::CutoutsToPockets);
    frame->ProcessWindowEvent(command);
    EXPECT_EQ(shown, (std::vector<wxWindowID>{10000, WinId::ElementErrorDialog}));
    EXPECT_TRUE(selection.Holds(selection.hole)) << "the threaded hole stays";
    EXPECT_EQ(selection.SelectedTypes(), (std::vector<std::uint32_t>{Type::Plane, Type::Plane}));
    for (const Element* element : selection.canvas->GetPanel()->GetSelection())
        EXPECT_EQ(static_cast<const Halvorn::PWCore::Plane*>(element)->GetPocketDepth(), 1500);
    EXPECT_EQ(selection.canvas->GetPanel()->GetUndoCount(), selection.undoSteps + 1);
    // A single undo has to bring back the same element object, as the pointer from before the
    // conversion is what is looked up.
    selection.canvas->GetPanel()->Undo();
    EXPECT_TRUE(selection.Holds(selection.grouped));
}

} // namespace
