// The message list of the main window (pane "Meldungen"): the validation
// messages of the current panel, one row each. Its columns, rows and the
// selection of the elements of a row come with the error pane.
#pragma once

#include <wx/listctrl.h>

class ErrorListCtrl : public wxListCtrl {
public:
    // A list in report style.
    ErrorListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);

    // Removes all rows and forgets the list it showed.
    void Clear();

    // Set while the list selects rows itself: the row events of that
    // selection are not the user's.
    bool IsSelectingRows() const { return selectingRows_; }

private:
    bool selectingRows_ = false;
};
