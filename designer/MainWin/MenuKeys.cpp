#include "MainWin/MenuKeys.h"

#include "MainWin/Actions/ActionLayouts.h"
#include "MainWin/Actions/ActionStates.h"
#include "MainWin/Actions/Actions.h"
#include "MainWin/MainWin.h"

#include <memory>
#include <optional>

#include <wx/accel.h>
#include <wx/menu.h>

void MenuKeys::Collect()
{
    shortcuts_.clear();
    for (const MenuBarMenu& menu : MenuBarLayout())
        CollectRows(menu.rows);
    CollectRows(AdminViewLayout());
}

void MenuKeys::CollectRows(const std::vector<MenuEntry>& rows)
{
    wxMenuBar* bar = frame_.GetMenuBar();
    for (const MenuEntry& row : rows) {
        if (row.submenu) {
            CollectRows(row.sub);
            continue;
        }
        // Separators, and the items the administrator level took away.
        if (row.id == wxID_SEPARATOR || bar->FindItem(row.id) == nullptr)
            continue;
        const Action& action = *FindAction(row.id);
        const wxString label = ActionMenuLabel(action);
        const std::unique_ptr<wxAcceleratorEntry> accel(wxAcceleratorEntry::Create(label));
        if (!accel || accel->GetKeyCode() == 0 || (accel->GetFlags() & (wxACCEL_ALT | wxACCEL_CTRL)) != 0)
            continue;
        shortcuts_.push_back(PlainKeyShortcut{action.id, label, wxStripMenuCodes(label, wxStrip_All), accel->GetFlags(),
                                              accel->GetKeyCode(), action.kind});
    }
}

bool MenuKeys::SetLabels(bool withKeys)
{
    if (withKeys == labelsWithKeys_ && withKeys == wanted_)
        return false;
    if (wxMenuBar* bar = frame_.GetMenuBar()) {
        for (const PlainKeyShortcut& shortcut : shortcuts_) {
            if (bar->FindItem(shortcut.id) != nullptr)
                bar->SetLabel(shortcut.id, withKeys ? shortcut.label : shortcut.plainLabel);
        }
    }
    labelsWithKeys_ = withKeys;
    return true;
}

bool MenuKeys::Run(int keyCode, int flags)
{
    // The canvas that got the key has the keyboard focus: the keys are
    // the menus' whatever their labels show at this moment.
    wxMenuBar* bar = frame_.GetMenuBar();
    if (bar == nullptr)
        return false;
    // Letters come with their capital's code whether Shift is held or not.
    const int key = keyCode >= 'a' && keyCode <= 'z' ? keyCode - 'a' + 'A' : keyCode;
    for (const PlainKeyShortcut& shortcut : shortcuts_) {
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
            checked = !EvaluateCondition(condition, frame_.CommandState()).value_or(false);
        }
        if (item->IsCheckable())
            item->Check(checked);
        wxCommandEvent command(wxEVT_MENU, shortcut.id);
        command.SetEventObject(&frame_);
        if (item->IsCheckable())
            command.SetInt(checked ? 1 : 0);
        frame_.ProcessWindowEvent(command);
        return true;
    }
    return false;
}
