// The main window's menu bar, built from the actions' layout: seven menus,
// the items the administrator level adds or takes away, the label of the
// ordering command; and the element context menu of the document canvases.
#pragma once

class wxFrame;
class wxMenu;
struct GlobalSettingsRecord;

class MainMenus {
public:
    // The menus of the frame's menu bar, by the administrator level and the
    // web-shop mode of the program's settings record (which must outlive
    // them).
    MainMenus(wxFrame& frame, const GlobalSettingsRecord& settings) : frame_(frame), settings_(settings) {}
    // Deletes the element context menu.
    ~MainMenus();
    MainMenus(const MainMenus&) = delete;
    MainMenus& operator=(const MainMenus&) = delete;

    // Gives the frame its menu bar from the layout; without administrator
    // mode the engraving check and the DXF preview cache's item are left
    // out of the view menu.
    void Create();
    // Makes the element context menu (again).
    void MakeElementContextMenu();
    // The element context menu of the document canvases; null until it is
    // made.
    wxMenu* ElementContextMenu() const { return elementContextMenu_; }
    // Adds the administrator items to the view menu (administrator mode) or
    // removes the administrator-only items of the menus and the element
    // context menu, then removes the XML items without the exchange bit
    // 0x02.
    void SetupAdminItems();
    // Labels the ordering command by web-shop mode; nothing without the
    // item.
    void UpdateOrderCommandLabel();

private:
    // Destroys the direct item of the menu with the id (with its submenu);
    // nothing when the menu has none.
    static void RemoveItem(wxMenu* menu, int id);

    wxFrame& frame_;
    const GlobalSettingsRecord& settings_;
    // The menus the administrator level changes.
    wxMenu* fileMenu_ = nullptr;
    wxMenu* editMenu_ = nullptr;
    wxMenu* selectionMenu_ = nullptr;
    wxMenu* viewMenu_ = nullptr;
    wxMenu* elementContextMenu_ = nullptr;
};
