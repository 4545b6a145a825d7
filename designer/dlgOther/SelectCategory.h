// The category selector of the macro dialogs in its least form: a read-only
// combo box of category names. It sends the combo-box event when the user
// changes the selection; the name of the selected category is its text.
// The drop-down tree of the macro library comes with the library.
#pragma once

#include <wx/combobox.h>

class wxMouseEvent;

class hvnSelectCategory : public wxComboBox {
public:
    hvnSelectCategory() = default;
    hvnSelectCategory(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                      const wxSize& size = wxDefaultSize, long style = wxCB_READONLY);

    // Passes the wheel event to the drop-down while it is shown; the combo
    // box's own list needs nothing.
    void ForwardMouseWheel(wxMouseEvent& event);
    // Selects the category at the index; an index outside the list selects
    // none.
    void SelectIndex(int index);
    // The selected category's index; -1 for none.
    int GetSelectedIndex() const;
};
