// The design program's commands, each declared once as an action: its id,
// menu label with accelerator, toolbar images, help text, its enabling and
// check conditions on the current page and the operation it runs. The menu
// bar, the element context menu, the grid and units menus, the engraving tool's
// drop-down, the popup menus of the macro side bar and the 3D window, the
// toolbars, the plain-key list, the command states and the
// main window's command binding are all built from these actions and the
// layouts below.
#pragma once

#include "MainWin/PageState.h"

#include "dlgOther/Common/ContextMenus.h"

#include <functional>
#include <optional>
#include <vector>

#include <wx/defs.h>
#include <wx/string.h>

class MainFrame;
class wxAuiToolBar;
class wxCommandEvent;
class wxMenu;

// A state the refresh gives an item on the page's state; nullopt leaves the
// item as it is.
using ActionCondition = std::function<std::optional<bool>(const PageState&)>;
// What a command does on the main window.
using ActionOperation = std::function<void(MainFrame&, wxCommandEvent&)>;

struct Action {
    int id = 0;
    // The menu label: German with its mnemonic and, after a tab, the
    // accelerator in German key words; null for a tool without menu item.
    const char* label = nullptr;
    wxItemKind kind = wxITEM_NORMAL;
    // The toolbar images below "Images/Toolbar/" (the engraving shapes'
    // drop-down shows the normal one); a null disabled image is derived.
    const char* icon = nullptr;
    const char* disabledIcon = nullptr;
    // The tool's short help, translated when shown.
    const char* help = nullptr;
    // The bare name a menu without mnemonics and keys shows (the engraving
    // shapes' drop-down).
    const char* shortLabel = nullptr;
    // The states a menu item has when its menu is built.
    bool startsDisabled = false;
    bool startsChecked = false;
    // The refresh's enabling, check (menus) or pressed (toolbar) state and
    // the label by the page; empty: not set by the refresh.
    ActionCondition enabled{};
    ActionCondition checked{};
    std::function<wxString(const PageState&)> stateLabel{};
    // Empty for the submenus and for commands another window handles.
    ActionOperation run{};
};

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

// Every action, in the order the command states are set.
const std::vector<Action>& AllActions();
// The action of the id; null when no action has it.
const Action* FindAction(int id);

// The layouts, each as the program shows it.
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
// The main toolbar and the coordinate-input toolbar: tool ids, separators
// as wxID_SEPARATOR.
const std::vector<int>& MainToolbarLayout();
const std::vector<int>& SnapToolbarLayout();

// The action's translated menu label in the toolkit's key names.
wxString ActionMenuLabel(const Action& action);

// A new menu of the rows (labels translated, empty help texts, the items'
// first states set); the caller owns it.
wxMenu* BuildActionMenu(const std::vector<MenuEntry>& rows);
// Appends the rows to the menu.
void AppendActionRows(wxMenu* menu, const std::vector<MenuEntry>& rows);
// A new menu of the rows' bare names and toolbar images; the caller owns it.
wxMenu* BuildIconMenu(const std::vector<MenuEntry>& rows);
// A new popup menu of the kind, for the windows that show them; the maker
// the main window installs.
wxMenu* BuildPopupMenu(PopupMenuKind kind);
// Adds the tools of the layout to the toolbar, with their images, kinds and
// translated short help.
void AddActionTools(wxAuiToolBar* toolbar, const std::vector<int>& layout);
