// The macro side bar of the main window (pane "Makroelemente"): the tree of
// the macro libraries' categories and macro elements (id 10190), with the
// popup menus of a category and of a macro element. The libraries and
// their commands come with the macro element library; so far the tree is
// empty.
#pragma once

#include <wx/panel.h>

class wxMenu;
class wxTreeCtrl;

// The side bar's tree, which knows the main window it works for.
class hvnMacroTree;

class hvnSdbMacros : public wxPanel {
public:
    hvnSdbMacros(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);
    // Deletes the two popup menus.
    ~hvnSdbMacros() override;

    wxTreeCtrl* GetTree() const;
    // Gives the tree its back-reference to the main window.
    void SetMainWindow(wxWindow* mainWindow);
    // The main window the tree works for; null until it is set.
    wxWindow* GetMainWindow() const;

    wxMenu* GetCategoryMenu() const { return categoryMenu_; }
    wxMenu* GetMacroElementMenu() const { return elementMenu_; }

private:
    hvnMacroTree* tree_ = nullptr;
    wxMenu* categoryMenu_ = nullptr;
    wxMenu* elementMenu_ = nullptr;
};
