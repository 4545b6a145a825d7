/*
 * Gathers the state of the current page, the frame's panes and the settings into one PageState and
 * hands that same snapshot to menus, toolbars and status bar, so that they cannot disagree within
 * one pass. Refresh first makes the shown page the active canvas, because State reads the active
 * canvas and not the notebook. SetPaneItemStates is the narrow way for the pane items alone: it
 * reads no canvas and leaves the active one as it is.
 */
#include "MainWin/CommandStateRefresh.h"

#include "Canvas/CanvasPlatte.h"
#include "Canvas/OpenCanvasList.h"
#include "MainWin/Actions/ActionStates.h"
#include "MainWin/MainToolbars.h"
#include "MainWin/MainWin.h"
#include "MainWin/StatusBar.h"

#include "dlgOther/Common/CommandIds.h"

#include <cstddef>

#include <wx/menu.h>

ShownPanes CommandStateRefresh::Panes() const
{
    wxAuiManager& aui = frame_.GetAuiManager();
    ShownPanes panes;
    panes.properties = aui.GetPane("Properties").IsShown();
    panes.macros = aui.GetPane("Macros").IsShown();
    panes.messages = aui.GetPane("ErrorListCtrl").IsShown();
    panes.orderData = aui.GetPane("AuftragsdatenAuiPane").IsShown();
    return panes;
}

PageState CommandStateRefresh::State() const
{
    PageState state = ReadPageState(frame_.ActiveCanvas(), static_cast<int>(frame_.OpenCanvases().Count()));
    state.panes = Panes();
    state.settings = &frame_.Settings();
    return state;
}

void CommandStateRefresh::SetPaneItemStates(bool document) const
{
    wxMenuBar* bar = frame_.GetMenuBar();
    if (bar == nullptr)
        return;
    // The panes' conditions read no more of the page than whether there is
    // a document.
    PageState state;
    state.document = document;
    state.panes = Panes();
    state.settings = &frame_.Settings();
    for (const int id : {Cmd::TogglePropertyPane, Cmd::ToggleMacroPane, Cmd::ToggleErrorList, Cmd::ToggleOrderData})
        if (wxMenuItem* item = bar->FindItem(id))
            SetItemState(*item, state, false);
}

void CommandStateRefresh::Refresh()
{
    if (frame_.IsBeingDeleted() || refreshing_ || frame_.GetNotebook() == nullptr)
        return;
    refreshing_ = true;
    // Clears the flag on every way out, an exception included; a flag left set would make every
    // later refresh return at once.
    struct ClearRefreshing {
        bool& flag;
        ~ClearRefreshing() { flag = false; }
    } clear{refreshing_};

    // Must come before State below; otherwise the commands would be set from the page that was
    // active before the switch.
    frame_.SetActiveCanvas(frame_.GetShownCanvas());
    const PageState state = State();

    // The labels that name the pending step are the menu bar's.
    if (wxMenuBar* bar = frame_.GetMenuBar()) {
        for (std::size_t i = 0; i < bar->GetMenuCount(); ++i)
            SetMenuStates(*bar->GetMenu(i), state, true);
        if (wxMenu* menu = frame_.GetElementContextMenu())
            SetMenuStates(*menu, state, false);
    }
    toolbars_.UpdateStates(state, frame_.GetScriptButtons());
    if (StatusBar* statusBar = frame_.GetStatusBarOfFrame()) {
        // The view handed over lies in the local snapshot, which ends with this function; null
        // stands for no document.
        statusBar->UpdateGridAndUnit(state.document ? &state.view : nullptr);
        SetMenuStates(*statusBar->GetGridMenu(), state, false);
        SetMenuStates(*statusBar->GetUnitsMenu(), state, false);
        if (state.document) {
            frame_.SetAcceleratorLabels(state.canvas->HasFocus(), false);
            frame_.UpdateSnapAccelerators(true);
        }
    }
    // Without a document no point is wanted: the coordinate-input toolbar
    // goes, and its keys with it.
    if (!state.document)
        frame_.UpdateSnapAccelerators(false);
}
