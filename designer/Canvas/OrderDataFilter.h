// What the order-data pane filters the canvas's picture by: the production
// helper's mode (0 engraving colours, 1 threaded bolts), the values of the
// pane's filter list, the row picked in it and, in bolt mode, the bolts
// framed ("<id>#<length>").
#pragma once

#include <cstdint>

#include <wx/arrstr.h>
#include <wx/string.h>

class OrderDataFilter {
public:
    enum Mode {
        EngravingColours = 0,
        ThreadedBolts = 1,
    };

    int GetMode() const { return mode_; }
    // Whether the mode changed.
    bool SetMode(int mode);
    // In bolt mode a bolt id, "#" and a length frames every bolt of that id
    // and length; empty at first. Whether it changed.
    const wxString& GetSelection() const { return selection_; }
    bool SetSelection(const wxString& selection);
    // The filter list's values, one per row, filled with the pane's list.
    wxArrayString& Values() { return values_; }
    int GetPickedRow() const { return pickedRow_; }
    void SetPickedRow(int row) { pickedRow_ = row; }
    // The row the user picked with its value: remembered, and in bolt mode
    // the value becomes the selection.
    void Pick(const wxString& value, int row);

    // The engraving colour filter of a colour row's value: its leading
    // integer ("-9999", "+5", "5 mm" gives 5); 0 without one.
    static std::int32_t ColourFilterOf(const wxString& value);

private:
    int mode_ = EngravingColours;
    wxString selection_;
    wxArrayString values_;
    int pickedRow_ = 0;
};
