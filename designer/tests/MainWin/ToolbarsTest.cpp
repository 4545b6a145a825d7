// The main toolbar's tools in their order and kinds, the script buttons of
// the scripts file, and the element tools: the engraving tool's shape and
// image, the pressed tools, the coordinate-input keys and the macro pane.
#include "Support/DialogAnswer.h"
#include "Support/Documents.h"
#include "Support/MainFrameHarness.h"
#include "Support/MainWinConfiguration.h"

#include "Canvas/CanvasPlatte.h"
#include "MainWin/ScriptButton.h"

#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Common/ResourceBitmaps.h"

#include "LogRecorder.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <wx/aui/auibar.h>
#include <wx/image.h>

using TestSupport::AddPage;
using TestSupport::AdminLevel;
using TestSupport::DialogAnswer;
using TestSupport::ShownMainFrame;
using TestSupport::TestSettingsStore;

namespace {

// The scripts file for the lifetime of the object.
class ScriptsFile {
public:
    // The object has to be made before the frame, because the frame's script buttons are there as
    // soon as the frame is shown.
    explicit ScriptsFile(const std::string& text) : path_(TestSupport::MainWinConfiguration::Folder() / "Skripte.ini")
    {
        // The stream is a temporary and closes at the end of this statement, so the whole text is
        // on disk before the constructor returns.
        std::ofstream(path_) << text;
    }
    // Declared before the frame, the object is destroyed after it. Removing the file here lets the
    // next test start without script buttons.
    ~ScriptsFile() { std::filesystem::remove(path_); }
    // A copy would remove the same file when it ends, while the first object still needs it.
    ScriptsFile(const ScriptsFile&) = delete;
    ScriptsFile& operator=(const ScriptsFile&) = delete;

private:
    std::filesystem::path path_;
};

// The event is handled before this returns, so the callers can check the canvas and the toolbars
// on the next line without waiting.
void SendCommand(MainFrame& frame, int id)
{
    wxCommandEvent command(wxEVT_MENU, id);
    command.SetEventObject(&frame);
    frame.ProcessWindowEvent(command);
}

// Compares the colours of two bitmaps pixel by pixel. Transparency is kept apart from these bytes
// in a wxImage and does not count.
bool SamePicture(const wxBitmap& a, const wxBitmap& b)
{
    const wxImage first = a.ConvertToImage();
    const wxImage second = b.ConvertToImage();
    // The sizes are compared first, and the && stops there when they differ. Otherwise std::equal
    // could read past the end of the second picture. Each pixel has three bytes, so 16 by 16
    // pixels make 768.
    return first.GetSize() == second.GetSize() &&
           std::equal(first.GetData(), first.GetData() + first.GetWidth() * first.GetHeight() * 3, second.GetData());
}

TEST(Toolbars, TheMainToolbarHoldsItsToolsInOrder)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const ShownMainFrame frame(store);
    constexpr int Separator = wxID_SEPARATOR;
    const struct {
        int id;
        wxItemKind kind;
    } expected[] = {
        {Cmd::ToolNew, wxITEM_NORMAL},
        {Cmd::ToolOpen, wxITEM_NORMAL},
        {Cmd::ToolDxfImport, wxITEM_NORMAL},
        {Cmd::ToolSave, wxITEM_NORMAL},
        {Cmd::ToolPrint, wxITEM_NORMAL},
        {Separator, wxITEM_SEPARATOR},
        {Cmd::ToolSelect, wxITEM_CHECK},
        {Cmd::ToolMeasure, wxITEM_CHECK},
        {Cmd::ToolZoom, wxITEM_CHECK},
        {Cmd::ToolOrigin, wxITEM_CHECK},
        {Separator, wxITEM_SEPARATOR},
        {Cmd::ToolHole, wxITEM_CHECK},
        {Cmd::ToolRectHole, wxITEM_CHECK},
        {Cmd::ToolDHole, wxITEM_CHECK},
        {Cmd::ToolCurvedSlot, wxITEM_CHECK},
        {Cmd::ToolPocket, wxITEM_CHECK},
        {Cmd::ToolFreeContour, wxITEM_CHECK},
        {Cmd::ToolTextEngraving, wxITEM_CHECK},
        {Cmd::ToolHpglEngraving, wxITEM_CHECK},
        {Cmd::ToolPrintedGraphic, wxITEM_CHECK},
        {Cmd::ToolEngravingElement, wxITEM_CHECK},
        {Cmd::ToolBolt, wxITEM_CHECK},
        {Cmd::ToolMacro, wxITEM_CHECK},
        {Separator, wxITEM_SEPARATOR},
        {Cmd::ToolSystemHoles, wxITEM_NORMAL},
        {Cmd::Tool3D, wxITEM_NORMAL},
        {Cmd::ToolPrice, wxITEM_NORMAL},
        {Separator, wxITEM_SEPARATOR},
    };
    wxAuiToolBar* toolbar = frame->GetMainToolbar();
    // The count is asserted, not just expected: the loop below uses the same index for the table,
    // and a toolbar with more tools would read past its end.
    ASSERT_EQ(toolbar->GetToolCount(), static_cast<int>(std::size(expected)));
    for (int i = 0; i < static_cast<int>(toolbar->GetToolCount()); ++i) {
        const wxAuiToolBarItem* tool = toolbar->FindToolByIndex(i);
        EXPECT_EQ(tool->GetKind(), expected[i].kind) << i;
        // The id of a separator is left out of the comparison, only its kind and its place count.
        if (expected[i].kind != wxITEM_SEPARATOR) {
            EXPECT_EQ(tool->GetId(), expected[i].id) << i;
        }
    }
    EXPECT_TRUE(toolbar->FindTool(Cmd::ToolEngravingElement)->HasDropDown());
    // The coordinate-input toolbar: four check tools and a separator; the
    // script toolbar without a scripts file: its two separators.
    wxAuiToolBar* snap = frame->GetSnapToolbar();
    ASSERT_EQ(snap->GetToolCount(), 5);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(snap->FindToolByIndex(i)->GetKind(), wxITEM_CHECK);
    ASSERT_EQ(frame->GetScriptToolbar()->GetToolCount(), 2);
    EXPECT_TRUE(frame->GetScriptButtons().empty());
}

TEST(Toolbars, TheScriptsFileGivesOneButtonPerSection)
{
    // The order of the sections decides the ids: the first gets 11400, the second 11401. The
    // second section has no tooltip, no disabled picture and no requirements, so it also shows
    // which keys may be left out.
    const ScriptsFile scripts("[Zahnrad]\nIcon=Images/Toolbar/ToolNew.png\nIcon_D=Images/Toolbar/ToolNew_D.png\n"
                              "Tooltip=Zahnrad zeichnen\nScript=zahnrad.pwjs\nRequirements=panel; gui\n"
                              "[Liste]\nIcon=Images/Toolbar/ToolOpen.png\nScript=liste.pwjs\n");
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const ShownMainFrame frame(store);
    // The map is keyed by tool id and belongs to the frame. Reading it with at() makes a missing
    // id fail the test, where the index operator could not be used on a const map.
    const std::map<int, ScriptButton>& buttons = frame->GetScriptButtons();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons.at(11400).script, "zahnrad.pwjs");
    EXPECT_TRUE(buttons.at(11400).needsPanel);
    EXPECT_EQ(buttons.at(11401).script, "liste.pwjs");
    EXPECT_FALSE(buttons.at(11401).needsPanel);
    wxAuiToolBar* toolbar = frame->GetScriptToolbar();
    // The two separators that are there without a scripts file stay at the ends, and the two
    // buttons stand between them at index 1 and 2.
    ASSERT_EQ(toolbar->GetToolCount(), 4);
    EXPECT_EQ(toolbar->FindToolByIndex(1)->GetId(), 11400);
    EXPECT_EQ(toolbar->FindToolByIndex(1)->GetShortHelp(), "Zahnrad zeichnen");
    EXPECT_EQ(toolbar->FindToolByIndex(2)->GetId(), 11401);
    // A script that needs a panel waits for a document.
    EXPECT_FALSE(toolbar->GetToolEnabled(11400));
    // This script names no requirements, so its button is usable with no document open.
    EXPECT_TRUE(toolbar->GetToolEnabled(11401));
    AddPage(*frame.get(), "a.plw", false);
    // The states are worked out anew by this call. The test makes it itself and so does not depend
    // on when the frame would next do it.
    frame->UpdateCommandStates();
    EXPECT_TRUE(toolbar->GetToolEnabled(11400));
    // Both buttons reach the script handler; the next id reaches nothing.
    for (int id : {11400, 11401}) {
        wxCommandEvent command(wxEVT_MENU, id);
        EXPECT_TRUE(frame->ProcessWindowEvent(command)) << id;
    }
    // Two sections use up 11400 and 11401. The event for 11402 must come back unhandled, which
    // shows that the handler is tied to the buttons there are and not to a wider range.
    wxCommandEvent other(wxEVT_MENU, 11402);
    EXPECT_FALSE(frame->ProcessWindowEvent(other));
}

TEST(Toolbars, AButtonWithoutItsPicturesIsNoError)
{
    // One section has no picture at all, the other has the normal one but no disabled one.
    const ScriptsFile scripts("[Nur Text]\nTooltip=Ohne Bild\nScript=ohne.pwjs\n"
                              "[Nur Bild]\nIcon=Images/Toolbar/ToolOpen.png\nScript=bild.pwjs\n");
    const TestSettingsStore store;
    const AdminLevel admin(0);
    // The recorder is made before the frame, because the pictures are loaded while the frame
    // builds its toolbars. An error logged then would otherwise be missed.
    const PanelTest::LogRecorder log;
    const ShownMainFrame frame(store);
    EXPECT_EQ(frame->GetScriptButtons().size(), 2u);
    EXPECT_EQ(frame->GetScriptToolbar()->GetToolCount(), 4);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{});
}

TEST(Toolbars, AScriptsFileThatCannotBeReadIsReportedAndGivesNoButton)
{
    // The section line lacks its closing bracket, so the file cannot be read as sections and keys.
    const ScriptsFile scripts("[Unterbrochen\nScript=x.pwjs\n");
    const TestSettingsStore store;
    const AdminLevel admin(0);
    // The answer must be ready before the frame is made. The message appears while the frame is
    // being built, and a modal box without an answer would hold up the test.
    const DialogAnswer ok(wxID_OK);
    const ShownMainFrame frame(store);
    EXPECT_EQ(ok.messages.size(), 1u);
    EXPECT_TRUE(frame->GetScriptButtons().empty());
    EXPECT_EQ(frame->GetScriptToolbar()->GetToolCount(), 2);
}

TEST(Toolbars, OnlyTheTokenPanelNeedsAPanel)
{
    // The text is split at semicolons, blanks around a token are dropped and empty tokens are
    // passed over. A token must then match whole and in lower case: "gui;;panel" counts, while
    // "Panel" and "panels" do not.
    const struct {
        const char* requirements;
        bool needsPanel;
    } cases[] = {{"panel; x", true}, {" panel ", true}, {"gui;;panel", true}, {"Panel", false},
                 {"panels", false},  {"", false},       {";;", false}};
    for (const auto& c : cases)
        EXPECT_EQ(RequirementsNeedPanel(c.requirements), c.needsPanel) << c.requirements;
}

TEST(ElementTools, TheEllipseIsTheEngravingToolsShapeUntilAnotherIsChosen)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const ShownMainFrame frame(store);
    hvnCanvasPlatte* canvas = AddPage(*frame.get(), "a.plw", false);
    wxAuiToolBar* toolbar = frame->GetMainToolbar();
    EXPECT_EQ(frame->GetEngravingShape(), 3);

    // One command has to reach three places: the canvas gets the insertion tool with parameter 10
    // and shape 5, the frame remembers shape 5 in place of its starting value 3, and the toolbar
    // button changes its picture.
    SendCommand(*frame.get(), Cmd::InsertEngravedEllipse);
    EXPECT_EQ(canvas->GetTool(), hvnCanvasPlatte::InsertionTool);
    EXPECT_EQ(canvas->GetToolParameter(), 10);
    EXPECT_EQ(canvas->GetEngravingShape(), 5);
    EXPECT_EQ(frame->GetEngravingShape(), 5);
    EXPECT_TRUE(SamePicture(toolbar->FindTool(Cmd::ToolEngravingElement)->GetBitmapFor(toolbar),
                            LoadResourceBitmap(PanelTest::TestSettings(), "Images/Toolbar/ToolEngCircle.png")));
    EXPECT_TRUE(toolbar->GetToolToggled(Cmd::ToolEngravingElement));

    // The selection tool, then the engraving tool itself: the ellipse again.
    SendCommand(*frame.get(), Cmd::ToolSelect);
    EXPECT_EQ(canvas->GetTool(), hvnCanvasPlatte::SelectionTool);
    // The selection tool has replaced the canvas tool by now. Parameter 10 and shape 5 can
    // therefore only come from the shape the frame has kept.
    SendCommand(*frame.get(), Cmd::ToolEngravingElement);
    EXPECT_EQ(canvas->GetToolParameter(), 10);
    EXPECT_EQ(canvas->GetEngravingShape(), 5);
}

TEST(ElementTools, AnElementToolPressesItsToolAlone)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const ShownMainFrame frame(store);
    AddPage(*frame.get(), "a.plw", false);
    // The command sent has another id than the tool that must end up pressed: InsertDHole presses
    // ToolDHole.
    SendCommand(*frame.get(), Cmd::InsertDHole);
    wxAuiToolBar* toolbar = frame->GetMainToolbar();
    for (int i = 0; i < static_cast<int>(toolbar->GetToolCount()); ++i) {
        const wxAuiToolBarItem* tool = toolbar->FindToolByIndex(i);
        if (tool->GetKind() == wxITEM_CHECK) {
            // Comparing both ways in one line catches a tool that was not pressed as well as
            // another one that stayed pressed, such as the selection tool.
            EXPECT_EQ(toolbar->GetToolToggled(tool->GetId()), tool->GetId() == Cmd::ToolDHole) << tool->GetId();
        }
    }
}

TEST(ElementTools, TheInputKeysWhilePlacingPressTheirTool)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const ShownMainFrame frame(store);
    hvnCanvasPlatte* canvas = AddPage(*frame.get(), "a.plw", false);
    // Placing has to be under way first, so that the input commands below act on the canvas's
    // current mode.
    SendCommand(*frame.get(), Cmd::InsertHole);
    // "3", as the frame's keys send it.
    SendCommand(*frame.get(), Cmd::SnapReference);
    EXPECT_EQ(canvas->GetCoordinateInputMode(), hvnCanvasPlatte::SnapPointInput);
    wxAuiToolBar* snap = frame->GetSnapToolbar();
    for (int id : {Cmd::SnapMouse, Cmd::SnapManual, Cmd::SnapReference, Cmd::SnapReferenceDistance})
        EXPECT_EQ(snap->GetToolToggled(id), id == Cmd::SnapReference) << id;
    // "2" opens the coordinate dialog (cancelled here) and keeps the mode.
    {
        // The block limits the prepared answer to this one dialog. It has to exist before the
        // command is sent, since the modal dialog runs inside that call.
        const TestSupport::DialogAnswer answer(wxID_CANCEL);
        SendCommand(*frame.get(), Cmd::SnapManual);
        EXPECT_EQ(answer.dialogIds, std::vector<wxWindowID>{10092});
    }
    EXPECT_EQ(canvas->GetCoordinateInputMode(), hvnCanvasPlatte::SnapPointInput);
    EXPECT_TRUE(snap->GetToolToggled(Cmd::SnapReference));
    // The selection tool keeps the mode for the next placing.
    SendCommand(*frame.get(), Cmd::SelectionMode);
    SendCommand(*frame.get(), Cmd::SnapReferenceDistance);
    // With nothing being placed, the chosen mode is kept aside as the remembered one. Starting the
    // pocket then makes it the current mode, as the last check shows.
    EXPECT_EQ(canvas->GetRememberedCoordinateInputMode(), hvnCanvasPlatte::RelativeToSnapPointInput);
    SendCommand(*frame.get(), Cmd::InsertPocket);
    EXPECT_EQ(canvas->GetCoordinateInputMode(), hvnCanvasPlatte::RelativeToSnapPointInput);
}

TEST(ElementTools, TheMacroToolShowsTheMacroPane)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const ShownMainFrame frame(store);
    AddPage(*frame.get(), "a.plw", false);
    // The pane is hidden first, and Update puts that into effect. Otherwise a pane that was
    // already shown would pass the test without the tool doing anything.
    frame->GetAuiManager().GetPane("Macros").Hide();
    frame->GetAuiManager().Update();
    SendCommand(*frame.get(), Cmd::ToolMacro);
    EXPECT_TRUE(frame->GetAuiManager().GetPane("Macros").IsShown());
    EXPECT_TRUE(frame->GetMainToolbar()->GetToolToggled(Cmd::ToolMacro));
}

} // namespace
