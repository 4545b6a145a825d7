// The panel that holds the element tree of an import (ElementTreeCtrl),
// filling the panel with a border of 5. The import wizard's recognition
// page creates it, calls CreateControls and reaches the control through it.
#pragma once

#include <wx/panel.h>

class ElementTreeCtrl;

class ElementTreePanel : public wxPanel {
public:
    // For the class registry: the window comes with Create.
    ElementTreePanel() = default;
    // The panel alone, named "panel"; CreateControls adds the tree.
    ElementTreePanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                     const wxString& name = "panel");

    // The tree control (named "dataviewCtrl", single selection, with a
    // header) in a vertical box that becomes the panel's sizer.
    void CreateControls();

    // Null before CreateControls.
    ElementTreeCtrl* GetTreeCtrl() const { return tree_; }

private:
    ElementTreeCtrl* tree_ = nullptr;

    wxDECLARE_DYNAMIC_CLASS(ElementTreePanel);
};
