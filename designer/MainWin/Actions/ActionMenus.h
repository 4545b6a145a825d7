// The menus and toolbars made of the actions: the rows of a layout as menu
// items, a layout's tools on a toolbar, the other windows' popup menus and
// the 3D window's tools, which the program's dialogs' host makes of them.
#pragma once

#include "MainWin/Actions/ActionLayouts.h"

#include "dlgOther/Common/ContextMenus.h"

#include <vector>

struct GlobalSettingsRecord;

class wxAuiToolBar;
class wxMenu;

// A new menu of the rows (labels translated, empty help texts, the items'
// first states set); the caller owns it.
wxMenu* BuildActionMenu(const std::vector<MenuEntry>& rows);
// Appends the rows to the menu.
void AppendActionRows(wxMenu* menu, const std::vector<MenuEntry>& rows);
// A new menu of the rows' bare names and toolbar images (of the record's
// data folder); the caller owns it.
wxMenu* BuildIconMenu(const GlobalSettingsRecord& settings, const std::vector<MenuEntry>& rows);
// A new popup menu of the kind, for the windows that show them; the caller
// owns it.
wxMenu* BuildPopupMenu(PopupMenuKind kind);
// Adds the tools of the layout to the toolbar, with their images (of the
// record's data folder), kinds and translated short help.
void AddActionTools(const GlobalSettingsRecord& settings, wxAuiToolBar* toolbar, const std::vector<int>& layout);
// Adds the 3D window's tools (View3DToolbarLayout) to its toolbar, with the
// images of the record's data folder.
void AddView3DTools(const GlobalSettingsRecord& settings, wxAuiToolBar& toolbar);
