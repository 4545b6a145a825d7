// The reference-point group of the element dialogs.
#include "dlgOther/Elements/RefPointBox.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/statline.h>

// The static box is the parent of every button, and no button starts a new wxRB_GROUP, so radio
// buttons created later in that box join the same exclusive choice.
wxStaticBoxSizer* CreateRefPointBox(wxWindow* parent, const wxString& title)
{
    auto* box = new wxStaticBox(parent, wxID_ANY, title);
    auto* group = new wxStaticBoxSizer(box, wxHORIZONTAL);
    auto* grid = new wxFlexGridSizer(3, 3, 0, 0);
    grid->AddGrowableCol(1);
    grid->AddGrowableRow(1);
    group->Add(grid, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    const auto button = [&](int id, int border) {
        grid->Add(new wxRadioButton(box, id, wxString()), 0, wxALIGN_CENTER | wxALL, border);
    };
    const auto line = [&](long style) {
        const wxSize size = style == wxLI_HORIZONTAL ? wxSize(40, -1) : wxSize(-1, 30);
        grid->Add(new wxStaticLine(box, wxID_STATIC, wxDefaultPosition, size, style), 0, wxGROW | wxALL, 4);
    };
    // The grid fills row by row, so these nine calls are its cells from top left to bottom right;
    // moving or inserting one shifts all that follow.
    button(20401, 0);
    line(wxLI_HORIZONTAL);
    button(20402, 0);
    line(wxLI_VERTICAL);
    button(20403, 10);
    line(wxLI_VERTICAL);
    button(20404, 0);
    line(wxLI_HORIZONTAL);
    button(20405, 0);
    return group;
}
