// Where the actions show: the menus of the menu bar in their order, the
// administrator items, the element context menu, the status bar's menus,
// the engraving shapes' drop-down, the other windows' popup menus and the
// toolbars, each a list of action ids.
#pragma once

#include "dlgOther/Common/ContextMenus.h"

#include <vector>

#include <wx/defs.h>

// One row of a menu layout: a separator (id wxID_SEPARATOR), an action's
// item, or an action's submenu of its rows.
struct MenuEntry {
    int id = wxID_SEPARATOR;
    std::vector<MenuEntry> sub{};
    bool submenu = false;
};

MenuEntry Item(int id);
MenuEntry Sub(int id, std::vector<MenuEntry> rows);
inline const MenuEntry Separator{};

// A menu of the menu bar: its German title and its rows.
struct MenuBarMenu {
    const char* title;
    std::vector<MenuEntry> rows;
};

// The menu bar: "&Datei", "&Bearbeiten", "Aus&wahl", "&Ansicht",
// "&Einfügen", "Be&stellen", "&Hilfe".
const std::vector<MenuBarMenu>& MenuBarLayout();
// The items "&Ansicht" gets in administrator mode, at its end.
const std::vector<MenuEntry>& AdminViewLayout();
// The element context menu of the document canvases.
const std::vector<MenuEntry>& ElementContextLayout();
// The status bar's units menu, and its grid menu after the spacings (which
// are no commands).
const std::vector<MenuEntry>& UnitsMenuLayout();
const std::vector<MenuEntry>& GridMenuLayout();
// The engraving tool's drop-down of shapes.
const std::vector<MenuEntry>& EngravingShapeLayout();
// The popup menus of the macro side bar and the 3D window.
const std::vector<MenuEntry>& PopupMenuLayout(PopupMenuKind kind);
// The main toolbar, the coordinate-input toolbar and the 3D window's
// toolbar: tool ids, separators as wxID_SEPARATOR.
const std::vector<int>& MainToolbarLayout();
const std::vector<int>& SnapToolbarLayout();
const std::vector<int>& View3DToolbarLayout();
