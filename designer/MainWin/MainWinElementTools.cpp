// The element tools and the coordinate-input modes: the element tool table
// puts the current canvas into inserting its element type; the engraving
// tool offers the shapes in its drop-down.
#include "MainWin/MainWin.h"

#include "Canvas/CanvasPlatte.h"
#include "MainWin/ElementToolTable.h"

#include "dlgOther/Common/CommandIds.h"

#include "Panel/Model/ElementFlags.h"

#include <wx/aui/auibar.h>

void MainFrame::OnToolSelect(wxCommandEvent& event)
{
    if (CurrentCanvas == nullptr)
        return;
    hvnCanvasPlatte* canvas = CurrentCanvas;
    if (const ElementToolRow* row = FindElementTool(event.GetId())) {
        canvas->SelectTool(row->elementType, row->parameter);
        if (row->elementType == static_cast<int>(Halvorn::PWCore::ElementTypeNumber::MacroObject))
            aui_.GetPane("Macros").Show();
    }
    canvas->SetFocus();
}

void MainFrame::OnEngravingToolDropDown(wxAuiToolBarEvent& event)
{
    if (!event.IsDropDownClicked()) {
        if (CurrentCanvas != nullptr)
            CurrentCanvas->SelectTool(static_cast<int>(Halvorn::PWCore::ElementTypeNumber::GravurItem),
                                      engravingShape_);
        return;
    }
    // The tool stays drawn pressed while its menu is open, which shows just
    // below the toolbar, one pixel right of the tool's left edge.
    mainToolbar_->SetToolSticky(Cmd::ToolEngravingElement, true);
    const wxRect tool = mainToolbar_->GetToolRect(Cmd::ToolEngravingElement);
    const wxPoint below(tool.GetLeft() + 1, mainToolbar_->GetSize().GetHeight() + 2);
    PopupMenu(engravingShapeMenu_, ScreenToClient(mainToolbar_->ClientToScreen(below)));
    if (CurrentCanvas != nullptr)
        CurrentCanvas->SetFocus();
    mainToolbar_->SetToolSticky(Cmd::ToolEngravingElement, false);
}

void MainFrame::OnCoordinateInputMode(wxCommandEvent& event)
{
    if (CurrentCanvas == nullptr)
        return;
    hvnCanvasPlatte* canvas = CurrentCanvas;
    const int tools[4] = {Cmd::SnapMouse, Cmd::SnapManual, Cmd::SnapReference, Cmd::SnapReferenceDistance};
    int mode = 0;
    for (int i = 0; i < 4; ++i) {
        if (tools[i] == event.GetId())
            mode = i + 1;
    }
    canvas->SetCoordinateInputMode(mode);
    // A click on the toolbar toggles the clicked tool itself; the keys 1 to
    // 4 come through the frame and press the canvas's mode here.
    if (event.GetEventObject() != snapToolbar_) {
        for (int i = 0; i < 4; ++i)
            snapToolbar_->ToggleTool(tools[i], canvas->GetCoordinateInputMode() == i + 1);
        snapToolbar_->Realize();
        aui_.GetPane("ToolbarSnap").BestSize(snapToolbar_->GetSize());
    }
    canvas->SetFocus();
    event.Skip();
}
