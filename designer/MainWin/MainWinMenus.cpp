// The main window's menu bar, built from the actions: seven menus, the
// administrator items, the plain-key shortcut list and the label of the
// ordering command.
#include "MainWin/MainWin.h"

#include "MainWin/Actions/ActionLayouts.h"
#include "MainWin/Actions/ActionMenus.h"
#include "MainWin/Actions/Actions.h"

#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Common/MenuLabels.h"
#include "dlgOther/Panes/OrderDataPane.h"

#include "Other/GlobalSettings.h"

#include <memory>
#include <vector>

#include <wx/accel.h>
#include <wx/menu.h>

// Builds the menu bar from the rows of MenuBarLayout, then trims or extends it by the
// administrator level. CreateMenuBar keeps the menu pointers that SetupAdminMenuItems works on, so
// it has to run first. The shortcut list is gathered by looking each row up in the bar, so it
// matches the menus only when collected after both. Items are addressed by command id, and an id
// that is not there is passed over.
void MainFrame::RemoveMenuItem(wxMenu* menu, int id)
{
    if (menu != nullptr && menu->FindChildItem(id) != nullptr)
        menu->Destroy(id);
}

void MainFrame::CreateMenuBar()
{
    auto* bar = new wxMenuBar;
    for (const MenuBarMenu& menu : MenuBarLayout())
        bar->Append(BuildActionMenu(menu.rows), TranslatedMenuLabel(wxString::FromUTF8(menu.title)));
    // The menus the administrator level changes, by their place.
    fileMenu_ = bar->GetMenu(0);
    // The places follow the order of MenuBarLayout: a menu inserted or moved there shifts these
    // numbers. Place 5 has no member here.
    editMenu_ = bar->GetMenu(1);
    selectionMenu_ = bar->GetMenu(2);
    viewMenu_ = bar->GetMenu(3);
    insertMenu_ = bar->GetMenu(4);
    helpMenu_ = bar->GetMenu(6);
    // From here on GetMenuBar returns this bar, which the lookups by id below depend on.
    SetMenuBar(bar);
}

void MainFrame::SetupAdminMenuItems()
{
    const std::int32_t level = GlobalSettings.AdminFlags;
    if (IsAdminMode(level)) {
        AppendActionRows(viewMenu_, AdminViewLayout());
        // Shown, and so checked by the refresh.
        ShowOrderDataPane(true);
        // Both sashes get the same pixel position: a client width of 900 puts each at 300, the
        // inner one counted within its own splitter.
        const int third = orderData_->GetClientSize().GetWidth() / 3;
        orderData_->SetSashPosition(third, true);
        orderData_->GetInnerSplitter()->SetSashPosition(third, true);
    } else {
        ShowOrderDataPane(false);
        RemoveMenuItem(ElementContextMenu, Cmd::ProductionFlags);
        RemoveMenuItem(selectionMenu_, Cmd::ProductionFlags);
        RemoveMenuItem(viewMenu_, Cmd::ForceStandardView);
        for (int id : {Cmd::DxfFiles, Cmd::HpglFiles, Cmd::SpecialProcessings})
            RemoveMenuItem(editMenu_, id);
    }
    // Tests its own bits of the level, whichever branch ran above.
    if ((level & AdminXmlCommandsMask) == 0) {
        RemoveMenuItem(fileMenu_, Cmd::ExportXml);
        RemoveMenuItem(fileMenu_, Cmd::OpenXml);
    }
}

void MainFrame::CollectPlainKeyShortcuts()
{
    // Emptied first, so that collecting again after a menu change leaves no duplicates.
    plainKeys_.clear();
    for (const MenuBarMenu& menu : MenuBarLayout())
        CollectPlainKeys(menu.rows);
    CollectPlainKeys(AdminViewLayout());
}

void MainFrame::CollectPlainKeys(const std::vector<MenuEntry>& rows)
{
    wxMenuBar* bar = GetMenuBar();
    for (const MenuEntry& row : rows) {
        if (row.submenu) {
            CollectPlainKeys(row.sub);
            continue;
        }
        // Separators, and the items the administrator level took away.
        if (row.id == wxID_SEPARATOR || bar->FindItem(row.id) == nullptr)
            continue;
        const Action& action = *FindAction(row.id);
        const wxString label = ActionMenuLabel(action);
        const std::unique_ptr<wxAcceleratorEntry> accel(wxAcceleratorEntry::Create(label));
        // Create gives null for a label without a readable key. Shift is not in the mask: Ctrl+S
        // is dropped, F5 and Shift+F5 are kept.
        if (!accel || accel->GetKeyCode() == 0 || (accel->GetFlags() & (wxACCEL_ALT | wxACCEL_CTRL)) != 0)
            continue;
        // Both label forms are stored so that they can be swapped later: "&Zoom\tZ" is stripped to
        // "Zoom".
        plainKeys_.push_back(PlainKeyShortcut{action.id, label, wxStripMenuCodes(label, wxStrip_All), accel->GetFlags(),
                                              accel->GetKeyCode(), action.kind});
    }
}

void MainFrame::UpdateOrderCommandLabel()
{
    wxMenuBar* bar = GetMenuBar();
    if (bar == nullptr || bar->FindItem(Cmd::StartOrdering) == nullptr)
        return;
    // Uses a default PageState, so the text does not depend on the document shown.
    bar->SetLabel(Cmd::StartOrdering, FindAction(Cmd::StartOrdering)->stateLabel(PageState{}));
}
