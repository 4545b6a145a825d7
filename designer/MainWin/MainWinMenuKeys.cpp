// The menu opening and closing (the panes' check marks, paste by the
// clipboard's content, the labels of the plain keys), the plain keys
// carried out as their items would be, and the keys 1 to 4 of the
// coordinate-input toolbar.
#include "MainWin/MainWin.h"

#include "Canvas/CanvasPlatte.h"
#include "MainWin/Actions/ActionStates.h"
#include "MainWin/Actions/Actions.h"
#include "MainWin/CommandObjects.h"

#include "dlgOther/Common/CommandIds.h"

#include <optional>
#include <vector>

#include <wx/accel.h>
#include <wx/aui/auibar.h>
#include <wx/menu.h>

void MainFrame::OnMenuOpen(wxMenuEvent& event)
{
    if (GetMenuBar() != nullptr) {
        // A pane closed by its own button has not told its item.
        SetPaneItemStates(CurrentCanvas != nullptr);
        SetAcceleratorLabels(acceleratorsWanted_, false);
        commands_->edit.EnablePasteByClipboard();
    }
    event.Skip();
}

void MainFrame::OnMenuClose(wxMenuEvent& event)
{
    event.Skip();
    if (wxMenuBar* bar = GetMenuBar()) {
        for (const int id : {Cmd::EngravingElement, Cmd::RecentFiles}) {
            const wxMenuItem* item = bar->FindItem(id);
            if (item != nullptr && event.GetMenu() != nullptr && item->GetSubMenu() == event.GetMenu())
                return;
        }
    }
    SetAcceleratorLabels(CurrentCanvas != nullptr && CurrentCanvas->HasFocus(), true);
}

void MainFrame::SetAcceleratorLabels(bool withKeys, bool refresh)
{
    if (withKeys == acceleratorLabels_ && withKeys == acceleratorsWanted_)
        return;
    if (wxMenuBar* bar = GetMenuBar()) {
        for (const PlainKeyShortcut& shortcut : plainKeys_) {
            if (bar->FindItem(shortcut.id) != nullptr)
                bar->SetLabel(shortcut.id, withKeys ? shortcut.label : shortcut.plainLabel);
        }
    }
    acceleratorLabels_ = withKeys;
    if (refresh)
        UpdateSnapAccelerators(withKeys);
}

void MainFrame::UpdateSnapAccelerators(bool withKeys)
{
    if (TheMainFrame == nullptr || IsBeingDeleted() || snapToolbar_ == nullptr)
        return;
    const PageState tools = ReadToolState(CurrentCanvas);
    const bool wanted = tools.WantsPoint();
    if (wanted) {
        SetToolStates(*snapToolbar_, tools);
        snapToolbar_->Refresh(false);
    }
    wxAuiPaneInfo& pane = aui_.GetPane("ToolbarSnap");
    if (pane.IsOk() && pane.IsShown() != wanted) {
        pane.Show(wanted);
        aui_.Update();
    }
    if (withKeys && wanted && acceleratorLabels_) {
        // The keys of the tools' labels, the text after the tab.
        std::vector<wxAcceleratorEntry> entries;
        for (size_t i = 0; i < snapToolbar_->GetToolCount(); ++i) {
            const wxAuiToolBarItem* item = snapToolbar_->FindToolByIndex(static_cast<int>(i));
            if (item == nullptr || item->GetKind() == wxITEM_SEPARATOR)
                continue;
            wxAcceleratorEntry entry;
            if (entry.FromString(item->GetShortHelp()))
                entries.emplace_back(entry.GetFlags(), entry.GetKeyCode(), item->GetId());
        }
        SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(entries.size()), entries.data()));
    } else {
        SetAcceleratorTable(wxNullAcceleratorTable);
    }
}

void MainFrame::SetAcceleratorsWanted(bool wanted)
{
    acceleratorsWanted_ = wanted;
    SetAcceleratorLabels(wanted, true);
}

bool MainFrame::RunPlainKeyShortcut(int keyCode, int flags)
{
    // The canvas that got the key has the keyboard focus: the keys are
    // the menus' whatever their labels show at this moment.
    wxMenuBar* bar = GetMenuBar();
    if (bar == nullptr)
        return false;
    // Letters come with their capital's code whether Shift is held or not.
    const int key = keyCode >= 'a' && keyCode <= 'z' ? keyCode - 'a' + 'A' : keyCode;
    for (const PlainKeyShortcut& shortcut : plainKeys_) {
        if (shortcut.keyCode != key || shortcut.flags != flags)
            continue;
        wxMenuItem* item = bar->FindItem(shortcut.id);
        if (item == nullptr || !item->IsEnabled())
            return false;
        // As the menu does: a check item turns over the state its condition
        // shows, a radio item is chosen.
        bool checked = true;
        if (item->IsCheck()) {
            const ActionCondition& condition = FindAction(shortcut.id)->checked;
            checked = !EvaluateCondition(condition, CommandState()).value_or(false);
        }
        if (item->IsCheckable())
            item->Check(checked);
        wxCommandEvent command(wxEVT_MENU, shortcut.id);
        command.SetEventObject(this);
        if (item->IsCheckable())
            command.SetInt(checked ? 1 : 0);
        ProcessWindowEvent(command);
        return true;
    }
    return false;
}

void SetScriptEditorFocus(bool acceleratorsWanted)
{
    if (TheMainFrame != nullptr)
        TheMainFrame->SetAcceleratorsWanted(acceleratorsWanted);
}
