/*
 * Builds a panel in two steps: the constructor makes the window, and CreateControls then adds the
 * tree that GetTreeCtrl hands out.
 */
#include "dlgOther/Panes/ElementTreePanel.h"

#include "dlgOther/Panes/ElementTreeCtrl.h"

#include <wx/sizer.h>

wxIMPLEMENT_DYNAMIC_CLASS(ElementTreePanel, wxPanel);

ElementTreePanel::ElementTreePanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                                   const wxString& name)
    : wxPanel(parent, id, pos, size, style, name)
{
}

void ElementTreePanel::CreateControls()
{
    tree_ =
        new ElementTreeCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "dataviewCtrl");
    auto* box = new wxBoxSizer(wxVERTICAL);
    // Proportion 1 lets the tree take all spare height.
    box->Add(tree_, 1, wxEXPAND | wxALL, 5);
    SetSizer(box);
}
