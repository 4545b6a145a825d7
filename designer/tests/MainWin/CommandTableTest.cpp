// The main window's event table: every command that acts on the current
// canvas reaches exactly its canvas operation, and without a current canvas
// none reaches anything; the window events that have no command.
#include "Support/Documents.h"
#include "Support/MainFrameHarness.h"

#include "Canvas/CanvasPlatte.h"

#include "dlgOther/Common/CommandIds.h"

#include "Panel/PanelDisplayManager.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include <wx/aui/auibook.h>
#include <wx/menu.h>

using TestSupport::AdminLevel;
using TestSupport::ShownMainFrame;
using TestSupport::TestSettingsStore;

namespace {

// A canvas that records the operations the main window calls and does
// nothing else for them.
class RecordingCanvas : public hvnCanvasPlatte {
public:
    // On the main window's dialogs' host, reporting to the window.
    RecordingCanvas(wxWindow* parent, MainFrame& frame)
        : hvnCanvasPlatte(parent, wxDefaultPosition, wxDefaultSize,
                          Halvorn::PWCore::PanelDisplayManager::Create(TestSupport::PanelWithHoles({}), "r.plw"),
                          frame.Dialogs(), &frame)
    {
    }

    // The calls in the order they came, with their arguments in the text. Tests clear it just
    // before the command they look at, so that calls made by a refresh do not count.
    std::vector<std::string> calls;

    // Record returns nothing, so the comma operator runs it first and then yields the answer. The
    // false refuses the close: wxID_CLOSE can be sent while the page stays for the commands after
    // it.
    bool AskSaveChanges(int reason) override { return Record("AskSaveChanges(" + std::to_string(reason) + ")"), false; }
    // to_string has no overload for bool, so the flag is promoted to int and reads 0 or 1, as in
    // "Save(0)".
    bool Save(bool skipCheck) override { return Record("Save(" + std::to_string(skipCheck) + ")"), false; }
    // Reports a save that did not happen. The table still expects UpdateOrderDataPane after it, so
    // the window has to make that call whatever the answer is.
    bool SaveAs() override { return Record("SaveAs"), false; }
    double ShowPriceWindow() override { return Record("ShowPriceWindow"), 0; }
    // Both arguments go into the text, since several commands differ only in the second:
    // "SelectTool(10,3)", "SelectTool(10,4)" and "SelectTool(10,5)" are three different entries.
    void SelectTool(int type, int parameter) override
    {
        Record("SelectTool(" + std::to_string(type) + "," + std::to_string(parameter) + ")");
    }
    void StartZoomMode() override { Record("StartZoomMode"); }
    void StartMeasureMode() override { Record("StartMeasureMode"); }
    void StartOriginMode() override { Record("StartOriginMode"); }
    void SetCoordinateInputMode(int mode) override { Record("SetCoordinateInputMode(" + std::to_string(mode) + ")"); }
    void AlignDistributeDialog() override { Record("AlignDistributeDialog"); }
    void AlignSelectionToGrid() override { Record("AlignSelectionToGrid"); }
    void CreateMacroElementDialog() override { Record("CreateMacroElementDialog"); }
    void DeleteSelection() override { Record("DeleteSelection"); }
    bool Export() override
    {
        Record("Export");
        return true;
    }
    bool ExportXml() override
    {
        Record("ExportXml");
        return true;
    }
    void GroupSelection() override { Record("GroupSelection"); }
    void MirrorSelectionDialog() override { Record("MirrorSelectionDialog"); }
    void MoveSelectionDialog() override { Record("MoveSelectionDialog"); }
    void RepeatLastAction() override { Record("RepeatLastAction"); }
    void ResizeBorder() override { Record("ResizeBorder"); }
    void ResizeSelectionDialog() override { Record("ResizeSelectionDialog"); }
    void RotateSelectionDialog() override { Record("RotateSelectionDialog"); }
    void SelectByTypeDialog() override { Record("SelectByTypeDialog"); }
    void UngroupAll() override { Record("UngroupAll"); }
    void UngroupSelection() override { Record("UngroupSelection"); }
    void ZoomToNaturalSize() override { Record("ZoomToNaturalSize"); }
    // No command has this as its only call; it is recorded because the table expects it second,
    // after SaveAs.
    void UpdateOrderDataPane() override { Record("UpdateOrderDataPane"); }

private:
    void Record(const std::string& call) { calls.push_back(call); }
};

// One command id and the complete list of calls it may cause. The list is compared as a whole, so
// a missing, additional, repeated or reordered call fails the test.
struct Forwarding {
    int id;
    std::vector<std::string> calls;
};

// Every command that forwards to the current canvas, with what it calls.
const Forwarding Forwardings[] = {
    {wxID_CLOSE, {"AskSaveChanges(0)"}},
    {wxID_SAVE, {"Save(0)"}},
    {Cmd::ToolSave, {"Save(0)"}},
    {wxID_SAVEAS, {"SaveAs", "UpdateOrderDataPane"}},
    {Cmd::Export, {"Export"}},
    {Cmd::ExportXml, {"ExportXml"}},
    {Cmd::CalculatePrice, {"ShowPriceWindow"}},
    {Cmd::ToolPrice, {"ShowPriceWindow"}},
    {Cmd::RepeatAction, {"RepeatLastAction"}},
    {Cmd::PanelSize, {"ResizeBorder"}},
    {Cmd::SelectByType, {"SelectByTypeDialog"}},
    {Cmd::MoveSelection, {"MoveSelectionDialog"}},
    {Cmd::ResizeSelection, {"ResizeSelectionDialog"}},
    {Cmd::RotateSelection, {"RotateSelectionDialog"}},
    {Cmd::MirrorSelection, {"MirrorSelectionDialog"}},
    {Cmd::AlignDistribute, {"AlignDistributeDialog"}},
    {Cmd::AlignToGrid, {"AlignSelectionToGrid"}},
    {Cmd::Group, {"GroupSelection"}},
    {Cmd::Ungroup, {"UngroupSelection"}},
    {Cmd::UngroupAll, {"UngroupAll"}},
    {Cmd::CreateMacroElement, {"CreateMacroElementDialog"}},
    {Cmd::DeleteSelection, {"DeleteSelection"}},
    {Cmd::NaturalSize, {"ZoomToNaturalSize"}},
    {Cmd::ZoomMode, {"StartZoomMode"}},
    {Cmd::ToolZoom, {"StartZoomMode"}},
    {Cmd::Measure, {"StartMeasureMode"}},
    {Cmd::ToolMeasure, {"StartMeasureMode"}},
    {Cmd::SetOrigin, {"StartOriginMode"}},
    {Cmd::ToolOrigin, {"StartOriginMode"}},
    {Cmd::SelectionMode, {"SelectTool(0,0)"}},
    {Cmd::ToolSelect, {"SelectTool(0,0)"}},
    {Cmd::InsertHole, {"SelectTool(3,0)"}},
    {Cmd::ToolHole, {"SelectTool(3,0)"}},
    {Cmd::InsertRectHole, {"SelectTool(4,0)"}},
    {Cmd::ToolRectHole, {"SelectTool(4,0)"}},
    {Cmd::InsertDHole, {"SelectTool(9,0)"}},
    {Cmd::ToolDHole, {"SelectTool(9,0)"}},
    {Cmd::InsertCurvedSlot, {"SelectTool(11,0)"}},
    {Cmd::ToolCurvedSlot, {"SelectTool(11,0)"}},
    {Cmd::InsertPocket, {"SelectTool(5,0)"}},
    {Cmd::ToolPocket, {"SelectTool(5,0)"}},
    {Cmd::InsertFreeContour, {"SelectTool(13,0)"}},
    {Cmd::ToolFreeContour, {"SelectTool(13,0)"}},
    {Cmd::InsertTextEngraving, {"SelectTool(6,0)"}},
    {Cmd::ToolTextEngraving, {"SelectTool(6,0)"}},
    {Cmd::InsertHpglEngraving, {"SelectTool(8,0)"}},
    {Cmd::ToolHpglEngraving, {"SelectTool(8,0)"}},
    {Cmd::InsertBolt, {"SelectTool(14,0)"}},
    {Cmd::ToolBolt, {"SelectTool(14,0)"}},
    {Cmd::InsertEngravedLine, {"SelectTool(10,3)"}},
    {Cmd::InsertEngravedRect, {"SelectTool(10,4)"}},
    {Cmd::InsertEngravedEllipse, {"SelectTool(10,5)"}},
    {Cmd::ToolEngravingElement, {"SelectTool(10,3)"}},
    {Cmd::InsertPrintedGraphic, {"SelectTool(15,0)"}},
    {Cmd::ToolPrintedGraphic, {"SelectTool(15,0)"}},
    {Cmd::InsertMacroElement, {"SelectTool(12,0)"}},
    {Cmd::ToolMacro, {"SelectTool(12,0)"}},
    {Cmd::SnapMouse, {"SetCoordinateInputMode(1)"}},
    {Cmd::SnapManual, {"SetCoordinateInputMode(2)"}},
    {Cmd::SnapReference, {"SetCoordinateInputMode(3)"}},
    {Cmd::SnapReferenceDistance, {"SetCoordinateInputMode(4)"}},
};

// Hands the window a menu event directly, without going through the menu item or the tool, so a
// disabled command is sent just the same. Tool ids travel the same way, as wx uses one event type
// for both. The handler has run when this returns, so the recorded calls can be read at once.
void SendCommand(MainFrame& frame, int id)
{
    wxCommandEvent command(wxEVT_MENU, id);
    command.SetEventObject(&frame);
    frame.ProcessWindowEvent(command);
}

TEST(CommandTable, EachForwardingCommandCallsItsCanvasOperationOnly)
{
    const TestSettingsStore store;
    const AdminLevel admin(3);
    const ShownMainFrame frame(store);
    // Made with plain new because the parent window owns and deletes it; the test must not delete
    // it.
    auto* canvas = new RecordingCanvas(frame->GetNotebook(), *frame.get());
    frame->GetNotebook()->AddPage(canvas, "r.plw", true);
    for (const Forwarding& forwarding : Forwardings) {
        // Refreshed before every command, since the one before may have changed the state, and
        // before the clear, so that calls the refresh makes are not taken for the command's.
        frame->UpdateCommandStates();
        // wxID_CLOSE is the first row of the table. Had it closed the page, the pointer would
        // dangle, so the test stops here before touching the canvas again.
        ASSERT_EQ(frame->ActiveCanvas(), canvas);
        canvas->calls.clear();
        SendCommand(*frame.get(), forwarding.id);
        EXPECT_EQ(canvas->calls, forwarding.calls) << forwarding.id;
    }
    // The close was refused: the page stays.
    EXPECT_EQ(frame->GetNotebook()->GetPageCount(), 1u);
}

TEST(CommandTable, WithoutACurrentCanvasNoCommandReachesOne)
{
    const TestSettingsStore store;
    const AdminLevel admin(3);
    const ShownMainFrame frame(store);
    // A canvas outside the notebook, which no refresh makes current.
    auto* canvas = new RecordingCanvas(frame.get(), *frame.get());
    for (const Forwarding& forwarding : Forwardings) {
        // Set back to null for every row: making the canvas has already named it the active one,
        // and a command sent before may have changed that.
        frame->SetActiveCanvas(nullptr);
        SendCommand(*frame.get(), forwarding.id);
        // The calls are not cleared between rows, so once a command gets through, the later rows
        // fail as well. The first id reported is the one to look at.
        EXPECT_TRUE(canvas->calls.empty()) << forwarding.id;
    }
    canvas->Destroy();
}

TEST(CommandTable, WithTwoDocumentsEachCommandReachesTheShownOneOnly)
{
    const TestSettingsStore store;
    const AdminLevel admin(3);
    const ShownMainFrame frame(store);
    // A new canvas names itself the active one, so after both are made the second is active,
    // whichever page is shown.
    auto* first = new RecordingCanvas(frame->GetNotebook(), *frame.get());
    frame->GetNotebook()->AddPage(first, "first.plw", true);
    auto* second = new RecordingCanvas(frame->GetNotebook(), *frame.get());
    frame->GetNotebook()->AddPage(second, "second.plw", true);
    // The first page shown again after the second was made (and named the
    // active one), then the second.
    for (const auto& [shown, other] : {std::pair{first, second}, std::pair{second, first}}) {
        // The page is chosen by its index. GetPageIndex returns a signed int and SetSelection
        // takes an unsigned position, hence the cast.
        frame->GetNotebook()->SetSelection(static_cast<std::size_t>(frame->GetNotebook()->GetPageIndex(shown)));
        ASSERT_EQ(frame->GetShownCanvas(), shown);
        for (const Forwarding& forwarding : Forwardings) {
            // This makes the shown page the active one. Without it the first round would start
            // with the commands still going to the canvas made last.
            frame->UpdateCommandStates();
            shown->calls.clear();
            // Both lists are emptied, the other canvas's too, so that whatever it holds afterwards
            // came from this one command.
            other->calls.clear();
            SendCommand(*frame.get(), forwarding.id);
            EXPECT_EQ(shown->calls, forwarding.calls) << forwarding.id;
            EXPECT_TRUE(other->calls.empty()) << forwarding.id;
        }
    }
    // The shown page closed, the commands reach the one left, never the
    // closed one.
    frame->ClosePage(second);
    // No refresh is called after the close, so ClosePage itself has to name the remaining page.
    // The closed canvas is not used again from here on.
    EXPECT_EQ(frame->ActiveCanvas(), first);
    first->calls.clear();
    SendCommand(*frame.get(), Cmd::ZoomMode);
    EXPECT_EQ(first->calls, std::vector<std::string>{"StartZoomMode"});
    frame->ClosePage(first);
    // With the last page gone there must be no pointer left to a canvas that no longer exists.
    EXPECT_EQ(frame->ActiveCanvas(), nullptr);
}

TEST(CommandTable, ADestroyedCanvasIsNoMoreTheOneTheCommandsReach)
{
    const TestSettingsStore store;
    const AdminLevel admin(3);
    const ShownMainFrame frame(store);
    auto* page = new RecordingCanvas(frame->GetNotebook(), *frame.get());
    frame->GetNotebook()->AddPage(page, "page.plw", true);
    // A canvas made outside the pages (as one for a page to come) is the
    // active one until it goes again.
    auto* loose = new RecordingCanvas(frame.get(), *frame.get());
    ASSERT_EQ(frame->ActiveCanvas(), loose);
    // Destroy deletes a child window at once, not at the next idle time, so the next line already
    // sees the result. The pointer is invalid from here on.
    loose->Destroy();
    ASSERT_EQ(frame->ActiveCanvas(), nullptr);
    // Until the next refresh names the page shown, a command reaches none.
    page->calls.clear();
    SendCommand(*frame.get(), Cmd::ZoomMode);
    // The page is still shown in the notebook, yet it is not reached: commands go by the active
    // canvas, not by what is visible. The refresh below brings the two together again.
    EXPECT_TRUE(page->calls.empty());
    frame->UpdateCommandStates();
    SendCommand(*frame.get(), Cmd::ZoomMode);
    EXPECT_EQ(page->calls, std::vector<std::string>{"StartZoomMode"});
}

TEST(CommandTable, AClosedErrorPaneLosesTheCheckMarkOfItsItem)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const ShownMainFrame frame(store);
    wxMenuBar* bar = frame->GetMenuBar();
    wxAuiManager& aui = frame->GetAuiManager();
    for (const char* pane : {"Macros", "ErrorListCtrl"}) {
        // The mark is set anew for each pane, so both rounds start alike and the second does not
        // depend on what the first left.
        bar->Check(Cmd::ToggleErrorList, true);
        // The close event is built by hand, with the manager and the pane filled in, because the
        // handler has to tell from the pane which one is closing.
        wxAuiManagerEvent closing(wxEVT_AUI_PANE_CLOSE);
        closing.SetManager(&aui);
        closing.SetPane(&aui.GetPane(pane));
        frame->ProcessWindowEvent(closing);
        // For "Macros" the comparison is true and the mark must stay; for "ErrorListCtrl" it is
        // false and the mark must be gone. The std::string makes it compare the text, not the
        // addresses of two literals.
        EXPECT_EQ(bar->IsChecked(Cmd::ToggleErrorList), std::string(pane) != "ErrorListCtrl") << pane;
    }
}

TEST(CommandTable, ActivatingTheWindowRetitlesItFromTheCurrentPage)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const ShownMainFrame frame(store);
    hvnCanvasPlatte* canvas = TestSupport::AddPage(*frame.get(), "a.plw", true);
    frame->SetTitle("anything");
    // The title and the page text are both spoiled first, so the right texts below can only come
    // from handling the activation.
    frame->GetNotebook()->SetPageText(0, "anything");
    wxActivateEvent activate(wxEVT_ACTIVATE, true, frame->GetId());
    frame->ProcessWindowEvent(activate);
    EXPECT_EQ(frame->GetTitle(), "Platewright [a.plw*]");
    // The star stands in the page text as well as in the window title, so both have to be rebuilt
    // from the same page.
    EXPECT_EQ(frame->GetNotebook()->GetPageText(0), "a.plw*");

    frame->ClosePage(canvas);
    frame->SetTitle("anything");
    // The same event is sent a second time, now with no page left. The handler has to cope with a
    // missing canvas and leave the bare program name, without brackets.
    frame->ProcessWindowEvent(activate);
    EXPECT_EQ(frame->GetTitle(), "Platewright");
}

} // namespace
