// The popup menus of the macro side bar and the 3D window. Their items are
// actions of the main window's action table: the window asks the dialogs'
// host it is made on for a new menu of its kind (DialogHost::
// CreatePopupMenu; the program's host makes it of the actions, with its
// labels translated and empty help texts), owns it, pops it up and handles
// its commands. Nothing is disabled or checked by the maker: the owners set
// the states.
#pragma once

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
