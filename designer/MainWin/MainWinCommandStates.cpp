// The command state refresh: after every change of a document, its
// selection, its view options or the tool, every menu item, element
// context-menu item and toolbar tool is set from its action's conditions,
// and the status bar's unit and grid fields from the page.
#include "MainWin/MainWin.h"

#include "Canvas/CanvasPlatte.h"
#include "MainWin/Actions/ActionStates.h"
#include "MainWin/StatusBar.h"

#include "dlgOther/Common/CommandIds.h"

#include "Panel/Model/ElementFlags.h"

#include <cstddef>

#include <wx/aui/auibar.h>
#include <wx/aui/auibook.h>
#include <wx/menu.h>

void MainFrame::UpdateCommandStates()
{
    if (IsBeingDeleted() || refreshing_ || notebook_ == nullptr)
        return;
    refreshing_ = true;
    struct ClearRefreshing {
        bool& flag;
        ~ClearRefreshing() { flag = false; }
    } clear{refreshing_};

    const int selectedPage = notebook_->GetSelection();
    CurrentCanvas = selectedPage == wxNOT_FOUND
                        ? nullptr
                        : dynamic_cast<hvnCanvasPlatte*>(notebook_->GetPage(static_cast<std::size_t>(selectedPage)));
    const PageState state = ReadPageState(CurrentCanvas);

    // The labels that name the pending step are the menu bar's.
    if (wxMenuBar* bar = GetMenuBar()) {
        for (std::size_t i = 0; i < bar->GetMenuCount(); ++i)
            SetMenuStates(*bar->GetMenu(i), state, true);
        if (ElementContextMenu != nullptr)
            SetMenuStates(*ElementContextMenu, state, false);
    }
    if (mainToolbar_ != nullptr) {
        SetToolStates(*mainToolbar_, state);
        mainToolbar_->Refresh(false);
        // The shape of the canvas's engraving tool on tool 10152.
        const int shape = state.canvas != nullptr ? state.canvas->GetEngravingShape() : engravingShape_;
        if (state.Inserts(Halvorn::PWCore::ElementTypeNumber::GravurItem) && shape != engravingShape_) {
            if (shape >= 3 && shape <= 5) {
                mainToolbar_->SetToolBitmap(Cmd::ToolEngravingElement, engravingBitmaps_[shape - 3]);
                if (wxAuiToolBarItem* tool = mainToolbar_->FindTool(Cmd::ToolEngravingElement))
                    tool->SetDisabledBitmap(engravingBitmaps_[shape]);
                mainToolbar_->Realize();
            }
            engravingShape_ = shape;
        }
    }
    if (scriptToolbar_ != nullptr) {
        for (const auto& [id, button] : GetScriptButtons())
            scriptToolbar_->EnableTool(id, !button.needsPanel || state.document);
        scriptToolbar_->Refresh(false);
    }
    if (statusBar_ != nullptr) {
        statusBar_->UpdateGridAndUnit(state.document ? &state.view : nullptr);
        if (state.document) {
            SetAcceleratorLabels(state.canvas->HasFocus(), false);
            UpdateSnapAccelerators(true);
        }
    }
    // Without a document no point is wanted: the coordinate-input toolbar
    // goes, and its keys with it.
    if (!state.document)
        UpdateSnapAccelerators(false);
}
