// The command state refresh: after every change of a document, its
// selection, its view options or the tool, every menu item, element
// context-menu item, item of the status bar's menus and toolbar tool is set
// from its action's conditions, and the status bar's unit and grid fields
// from the page.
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

ShownPanes MainFrame::GetShownPanes()
{
    ShownPanes panes;
    panes.properties = aui_.GetPane("Properties").IsShown();
    panes.macros = aui_.GetPane("Macros").IsShown();
    panes.messages = aui_.GetPane("ErrorListCtrl").IsShown();
    panes.orderData = aui_.GetPane("AuftragsdatenAuiPane").IsShown();
    return panes;
}

PageState MainFrame::CommandState()
{
    PageState state = ReadPageState(CurrentCanvas);
    state.panes = GetShownPanes();
    return state;
}

void MainFrame::SetPaneItemStates(bool document)
{
    wxMenuBar* bar = GetMenuBar();
    if (bar == nullptr)
        return;
    // The panes' conditions read no more of the page than whether there is
    // a document.
    PageState state;
    state.document = document;
    state.panes = GetShownPanes();
    for (const int id : {Cmd::TogglePropertyPane, Cmd::ToggleMacroPane, Cmd::ToggleErrorList, Cmd::ToggleOrderData})
        if (wxMenuItem* item = bar->FindItem(id))
            SetItemState(*item, state, false);
}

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
    const PageState state = CommandState();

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
        SetMenuStates(*statusBar_->GetGridMenu(), state, false);
        SetMenuStates(*statusBar_->GetUnitsMenu(), state, false);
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
