/*
 * Builds the frame's menu bar from the action layouts, then trims it by the administrator level.
 * Create has to run first, because it fills the menu pointers that SetupAdminItems works on; the
 * element context menu must also exist by then, or its production item stays. The bar and its
 * menus pass to the frame, while the context menu belongs to this class.
 */
#include "MainWin/MainMenus.h"

#include "MainWin/Actions/ActionLayouts.h"
#include "MainWin/Actions/ActionMenus.h"
#include "MainWin/Actions/Actions.h"

#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Common/MenuLabels.h"

#include "Other/GlobalSettings.h"

#include <cstdint>

#include <wx/frame.h>
#include <wx/menu.h>

MainMenus::~MainMenus()
{
    delete elementContextMenu_;
    elementContextMenu_ = nullptr;
}

void MainMenus::RemoveItem(wxMenu* menu, int id)
{
    // FindChildItem looks at direct items and not into submenus. The test keeps wxMenu::Destroy
    // from asserting on an id that is not there, for instance one removed before.
    if (menu != nullptr && menu->FindChildItem(id) != nullptr)
        menu->Destroy(id);
}

void MainMenus::Create()
{
    auto* bar = new wxMenuBar;
    for (const MenuBarMenu& menu : MenuBarLayout())
        bar->Append(BuildActionMenu(menu.rows), TranslatedMenuLabel(wxString::FromUTF8(menu.title)));
    // The menus the administrator level changes, by their place.
    fileMenu_ = bar->GetMenu(0);
    // The places 0 to 3 must match the order of MenuBarLayout; after a reorder the removals would
    // search the wrong menu and silently do nothing.
    editMenu_ = bar->GetMenu(1);
    selectionMenu_ = bar->GetMenu(2);
    viewMenu_ = bar->GetMenu(3);
    frame_.SetMenuBar(bar);
    if (!IsAdminMode(settings_.AdminFlags)) {
        RemoveItem(viewMenu_, Cmd::EngravingCheck);
        RemoveItem(viewMenu_, Cmd::ClearDxfPreviewCache);
    }
}

void MainMenus::MakeElementContextMenu()
{
    delete elementContextMenu_;
    elementContextMenu_ = BuildActionMenu(ElementContextLayout());
}

void MainMenus::SetupAdminItems()
{
    const std::int32_t level = settings_.AdminFlags;
    if (IsAdminMode(level)) {
        AppendActionRows(viewMenu_, AdminViewLayout());
    } else {
        RemoveItem(elementContextMenu_, Cmd::ProductionFlags);
        RemoveItem(selectionMenu_, Cmd::ProductionFlags);
        RemoveItem(viewMenu_, Cmd::ForceStandardView);
        for (int id : {Cmd::DxfFiles, Cmd::HpglFiles, Cmd::SpecialProcessings})
            RemoveItem(editMenu_, id);
    }
    // Tested apart from administrator mode, so an administrator level without this bit loses the
    // two XML items as well.
    if ((level & AdminXmlCommandsMask) == 0) {
        RemoveItem(fileMenu_, Cmd::ExportXml);
        RemoveItem(fileMenu_, Cmd::OpenXml);
    }
}

void MainMenus::UpdateOrderCommandLabel()
{
    wxMenuBar* bar = frame_.GetMenuBar();
    if (bar == nullptr || bar->FindItem(Cmd::StartOrdering) == nullptr)
        return;
    PageState state;
    state.settings = &settings_;
    bar->SetLabel(Cmd::StartOrdering, FindAction(Cmd::StartOrdering)->stateLabel(state));
}
