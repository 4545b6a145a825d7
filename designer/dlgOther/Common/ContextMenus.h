// The popup menus of the macro side bar and the 3D window (the main
// window's own come from its actions). Each builder makes a new menu with
// its items (labels translated, empty help texts) and returns it; the
// caller owns it, pops it up and handles its commands. Nothing is disabled
// or checked here: the owners set the states.
#pragma once

class wxMenu;

// The macro side bar's menu of a category: edit (10205), add (10206),
// delete (10243), a separator, import an old macro file (10244).
wxMenu* CreateMacroCategoryMenu();

// The macro side bar's menu of a macro element: edit (10245), delete (10246).
wxMenu* CreateMacroElementMenu();

// The 3D window's help menu: "Hilfe" (10370), "FAQ" (10274, the main
// window's command), a separator, "3D Kurzinfo" (10375).
wxMenu* Create3DHelpMenu();
