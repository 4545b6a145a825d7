// The command state refresh: after every change of a document, its
// selection, its view options or the tool, every menu item, element
// context-menu item and toolbar tool is set from its action's conditions,
// and the status bar's unit and grid fields from the page.
#include "MainWin/MainWin.h"

#include "Canvas/CanvasPlatte.h"
#include "MainWin/Actions.h"
#include "MainWin/StatusBar.h"

#include "dlgOther/Common/CommandIds.h"

#include "Panel/Model/ElementFlags.h"

#include <optional>

#include <wx/aui/auibar.h>
#include <wx/aui/auibook.h>
#include <wx/menu.h>

namespace {

// The action's states on its items of the menu bar and the element context
// menu, and its label on the menu bar's; nothing when neither menu has it.
void SetMenuStates(const Action& action, const PageState& state, wxMenuBar& bar, wxMenu* context)
{
    wxMenuItem* const items[2] = {bar.FindItem(action.id), context != nullptr ? context->FindItem(action.id) : nullptr};
    if (items[0] == nullptr && items[1] == nullptr)
        return;
    const std::optional<bool> enabled = action.enabled ? action.enabled(state) : std::nullopt;
    const std::optional<bool> checked = action.checked ? action.checked(state) : std::nullopt;
    for (wxMenuItem* item : items) {
        if (item == nullptr)
            continue;
        if (enabled)
            item->Enable(*enabled);
        if (checked && item->IsCheckable())
            item->Check(*checked);
    }
    if (items[0] != nullptr && action.stateLabel)
        items[0]->SetItemLabel(action.stateLabel(state));
}

// The enabling and pressed state of the action's tool of the toolbar;
// nothing when the toolbar has none.
void SetToolStates(const Action& action, const PageState& state, wxAuiToolBar& toolbar)
{
    if (toolbar.FindTool(action.id) == nullptr)
        return;
    if (const std::optional<bool> enabled = action.enabled ? action.enabled(state) : std::nullopt)
        toolbar.EnableTool(action.id, *enabled);
    if (const std::optional<bool> checked = action.checked ? action.checked(state) : std::nullopt)
        toolbar.ToggleTool(action.id, *checked);
}

} // namespace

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

    // The menu items are the actions with a label, the tools those without.
    wxMenuBar* bar = GetMenuBar();
    for (const Action& action : AllActions()) {
        if (action.label != nullptr && bar != nullptr)
            SetMenuStates(action, state, *bar, ElementContextMenu);
        else if (action.label == nullptr && mainToolbar_ != nullptr)
            SetToolStates(action, state, *mainToolbar_);
    }
    if (mainToolbar_ != nullptr) {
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
        for (const auto& [id, button] : scriptButtons_)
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
