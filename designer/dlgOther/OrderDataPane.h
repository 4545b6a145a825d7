// The order-data pane of the main window (administrators only): the
// positions of the held order information beside the order's data, in a
// splitter window (id 10212) that keeps an inner splitter (id 10213). Its
// lists and the opening of a chosen position come with the order windows;
// so far the pane is empty and its operations change nothing.
#pragma once

#include <wx/splitter.h>

class hvnAuftragsdaten : public wxSplitterWindow {
public:
    hvnAuftragsdaten(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);

    // Empties the pane and forgets the held order (number -1).
    void Clear();
    // Fills the pane from the held order information.
    void LoadOrder();
    // Moves the selection back to the first position and opens it; whether
    // it did: never while the pane holds no positions.
    bool SelectFirstPosition();
    // Selects and opens the position after the current one.
    void SelectNextPosition();
    // Selects the row of the position when the order is the held one.
    void SelectPosition(long orderNumber, long position);

    wxSplitterWindow* GetInnerSplitter() const { return inner_; }
    long GetOrderNumber() const { return orderNumber_; }
    // While set, a row selection opens nothing.
    bool IsBusy() const { return busy_; }
    void SetBusy(bool busy) { busy_ = busy; }

private:
    wxSplitterWindow* inner_ = nullptr;
    long orderNumber_ = -1;
    bool busy_ = false;
};
