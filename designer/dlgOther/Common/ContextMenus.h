// The popup menus of the design program. Each builder makes a new menu with
// its items (labels translated, accelerators in the toolkit's key names,
// empty help texts) and returns it; the caller owns it, pops it up and
// handles its commands, whose ids are those of the main window's commands
// where the two share them. Nothing is disabled or checked here: the
// owners set the states.
#pragma once

class wxMenu;

// The element context menu of the document canvas: "Aus&wahl" from
// "&Verschieben..." to "&Eigenschaften..." with the same ids, and the
// submenu "Element umwandeln" (10363: 10364, 10365) after "&Makroelement
// erzeugen...". It holds the administrator submenu "Pr&oduktionsflags"
// (10257), which the main window removes outside administrator mode.
wxMenu* CreateElementContextMenu();

// The status bar's units menu: "Alle Elemente anpassen" (10361), a
// separator, the radio items "Millimeter" (10159) and "Zoll" (10160).
wxMenu* CreateUnitsMenu();

// The macro side bar's menu of a category: edit (10205), add (10206),
// delete (10243), a separator, import an old macro file (10244).
wxMenu* CreateMacroCategoryMenu();

// The macro side bar's menu of a macro element: edit (10245), delete (10246).
wxMenu* CreateMacroElementMenu();

// The 3D window's help menu: "Hilfe" (10370), "FAQ" (10274, the main
// window's command), a separator, "3D Kurzinfo" (10375).
wxMenu* Create3DHelpMenu();

// The drop-down of the engraving tool of the main toolbar: "Linie" (10043),
// "Rechteck" (10046) and "Ellipse" (10047), each with its toolbar image.
wxMenu* CreateEngravingShapeMenu();
