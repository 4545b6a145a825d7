// The popup menus of the macro side bar and the 3D window. Their items are
// actions of the main window's action table, which installs the maker of
// these menus; each builder makes a new menu with its items (labels
// translated, empty help texts) and returns it, the caller owns it, pops it
// up and handles its commands. Nothing is disabled or checked here: the
// owners set the states.
#pragma once

class wxMenu;

// The popup menus the maker makes.
enum class PopupMenuKind {
    // The macro side bar's menu of a category: edit (10205), add (10206),
    // delete (10243), a separator, import an old macro file (10244).
    MacroCategory,
    // The macro side bar's menu of a macro element: edit (10245), delete
    // (10246).
    MacroElement,
    // The 3D window's help menu: "Hilfe" (10370), "FAQ" (10274, the main
    // window's command), a separator, "3D Kurzinfo" (10375).
    Help3D,
};

// A function that makes a new menu of the kind.
using PopupMenuMaker = wxMenu* (*)(PopupMenuKind kind);

// Installs the maker (null uninstalls it).
void InstallPopupMenuMaker(PopupMenuMaker maker);

// A new menu of the kind from the installed maker; null while none is
// installed.
wxMenu* CreatePopupMenu(PopupMenuKind kind);
