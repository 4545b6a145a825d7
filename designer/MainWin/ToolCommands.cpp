/*
 * Carries the tool commands from the menus and toolbars to the active canvas. BindActions ties the
 * command ids to the handlers, several ids sharing one where a command has more than one entry. A
 * handler asks the frame for the active canvas when it runs, as there may be none or another one
 * by then. Most of them give the canvas the focus afterwards, so that the next keys reach it.
 */
#include "MainWin/ToolCommands.h"

#include "Canvas/CanvasPlatte.h"
#include "MainWin/Actions/ActionBindings.h"
#include "MainWin/Actions/ActionStates.h"
#include "MainWin/Actions/ElementToolTable.h"
#include "MainWin/Actions/PageState.h"
#include "MainWin/MainWin.h"

#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Tools/InsertSpezial.h"

#include "Panel/Model/ElementFlags.h"

#include <wx/aui/auibar.h>
#include <wx/intl.h>

void ToolCommands::BindActions(ActionBindings& bindings)
{
    // A new row in the table is bound here without further code, as OnToolSelect finds the row
    // again by the event's id.
    for (const ElementToolRow& row : ElementToolTable)
        bindings.Bind(row.commandId, *this, &ToolCommands::OnToolSelect);
    bindings.Bind(Cmd::ToolEngravingElement, *this, &ToolCommands::OnEngravingTool);
    bindings.BindDropDown(Cmd::ToolEngravingElement,
                          [this](wxAuiToolBarEvent& event) { OnEngravingToolDropDown(event); });
    for (const int id : {Cmd::Measure, Cmd::ToolMeasure})
        bindings.BindOnCanvas(id, &hvnCanvasPlatte::StartMeasureMode);
    for (const int id : {Cmd::ZoomMode, Cmd::ToolZoom})
        bindings.BindOnCanvas(id, &hvnCanvasPlatte::StartZoomMode);
    for (const int id : {Cmd::SetOrigin, Cmd::ToolOrigin})
        bindings.Bind(id, *this, &ToolCommands::OnOriginTool);
    for (const int id : {Cmd::SnapMouse, Cmd::SnapManual, Cmd::SnapReference, Cmd::SnapReferenceDistance})
        bindings.Bind(id, *this, &ToolCommands::OnCoordinateInputMode);
    for (const int id : {Cmd::InsertSystemHoles, Cmd::ToolSystemHoles})
        bindings.Bind(id, *this, &ToolCommands::InsertSystemHoles);
}

void ToolCommands::OnToolSelect(wxCommandEvent& event)
{
    if (frame_.ActiveCanvas() == nullptr)
        return;
    hvnCanvasPlatte* canvas = frame_.ActiveCanvas();
    // An id without a row selects no tool; the canvas still takes the focus.
    if (const ElementToolRow* row = FindElementTool(event.GetId())) {
        canvas->SelectTool(row->elementType, row->parameter);
        if (row->elementType == static_cast<int>(Halvorn::PWCore::ElementTypeNumber::MacroObject))
            frame_.GetAuiManager().GetPane("Macros").Show();
    }
    canvas->SetFocus();
}

void ToolCommands::OnEngravingTool(wxCommandEvent&)
{
    if (frame_.ActiveCanvas() != nullptr)
        frame_.ActiveCanvas()->SelectTool(static_cast<int>(Halvorn::PWCore::ElementTypeNumber::GravurItem),
                                          frame_.GetEngravingShape());
}

void ToolCommands::OnEngravingToolDropDown(wxAuiToolBarEvent& event)
{
    // A click on the tool's face, not its arrow, acts like the plain command. The toolbar event is
    // itself a command event and can be passed on.
    if (!event.IsDropDownClicked()) {
        OnEngravingTool(event);
        return;
    }
    // The tool stays drawn pressed while its menu is open, which shows just
    // below the toolbar, one pixel right of the tool's left edge.
    wxAuiToolBar* toolbar = frame_.GetMainToolbar();
    toolbar->SetToolSticky(Cmd::ToolEngravingElement, true);
    const wxRect tool = toolbar->GetToolRect(Cmd::ToolEngravingElement);
    const wxPoint below(tool.GetLeft() + 1, toolbar->GetSize().GetHeight() + 2);
    // The point is in the toolbar's coordinates and goes through the screen's to the frame's,
    // which PopupMenu expects. The call returns once the menu is closed, so the tool stays sticky
    // until then.
    frame_.PopupMenu(frame_.GetEngravingShapeMenu(), frame_.ScreenToClient(toolbar->ClientToScreen(below)));
    if (frame_.ActiveCanvas() != nullptr)
        frame_.ActiveCanvas()->SetFocus();
    toolbar->SetToolSticky(Cmd::ToolEngravingElement, false);
}

void ToolCommands::OnOriginTool(wxCommandEvent&)
{
    if (frame_.ActiveCanvas() == nullptr)
        return;
    frame_.ActiveCanvas()->StartOriginMode();
    frame_.ActiveCanvas()->SetFocus();
}

void ToolCommands::OnCoordinateInputMode(wxCommandEvent& event)
{
    if (frame_.ActiveCanvas() == nullptr)
        return;
    hvnCanvasPlatte* canvas = frame_.ActiveCanvas();
    const int tools[4] = {Cmd::SnapMouse, Cmd::SnapManual, Cmd::SnapReference, Cmd::SnapReferenceDistance};
    // The mode is the place in the array plus one: Cmd::SnapReference at index 2 gives 3. The
    // order of the array therefore matters; an id that is not in it would give 0.
    int mode = 0;
    for (int i = 0; i < 4; ++i) {
        if (tools[i] == event.GetId())
            mode = i + 1;
    }
    canvas->SetCoordinateInputMode(mode);
    // A click on the toolbar toggles the clicked tool itself; the keys 1 to
    // 4 come through the frame and press the canvas's mode here.
    wxAuiToolBar* snap = frame_.GetSnapToolbar();
    if (event.GetEventObject() != snap) {
        // The states are read after the canvas has its new mode, otherwise the old tool would be
        // pressed again.
        SetToolStates(*snap, ReadToolState(canvas));
        snap->Realize();
        // Realize may change the toolbar's size, so the pane gets its best size after it.
        frame_.GetAuiManager().GetPane("ToolbarSnap").BestSize(snap->GetSize());
    }
    canvas->SetFocus();
    // Lets further handlers of the same event run.
    event.Skip();
}

void ToolCommands::InsertSystemHoles(wxCommandEvent&)
{
    // The flag outlives the inner block, which destroys the dialog before the canvas reacts and
    // the frame is redrawn.
    bool changed = false;
    {
        hvnInsertSpezialDlg dialog(frame_.Dialogs(), &frame_, 10185,
                                   wxGetTranslation(wxString::FromUTF8("Systembohrungen einfügen")), wxDefaultPosition,
                                   wxSize(400, 300),
                                   wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
        dialog.ShowModal();
        changed = dialog.HasChangedPanel();
    }
    // A dialog closed without an insertion leaves the canvas unnotified and the frame as it is.
    if (!changed)
        return;
    if (frame_.ActiveCanvas() != nullptr)
        frame_.ActiveCanvas()->PanelChanged(false);
    frame_.Refresh(true);
}
