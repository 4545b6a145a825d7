// The category selector in its least form.
#include "dlgOther/SelectCategory.h"

// Starts without entries; whoever creates it has to append the categories.
hvnSelectCategory::hvnSelectCategory(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                                     long style)
    : wxComboBox(parent, id, wxString(), position, size, 0, nullptr, style)
{
}

void hvnSelectCategory::ForwardMouseWheel(wxMouseEvent&)
{
}

void hvnSelectCategory::SelectIndex(int index)
{
    // With an empty list no index passes the test. The count is unsigned and is cast to keep the
    // comparison signed.
    SetSelection(index >= 0 && index < static_cast<int>(GetCount()) ? index : wxNOT_FOUND);
}

int hvnSelectCategory::GetSelectedIndex() const
{
    return GetSelection();
}
