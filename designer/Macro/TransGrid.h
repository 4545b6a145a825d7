// The translation grid of the macro dialogs: one column "Name" and one row
// per language, filled by the element dialog base from the edited object's
// "TranslationList". The grid fixes its own geometry only: rows as high as
// the label font's text, a label column that fits the widest language and a
// name column that takes the rest of the width.
#pragma once

#include <vector>

#include <wx/grid.h>

// The widths of a resized grid: the row labels the widest label + 9, the
// name column the client width - the widest label - 30, at least 10.
struct TransGridWidths {
    int rowLabels;
    int column;
};
TransGridWidths TransGridWidthsFor(int widestLabel, int clientWidth);

// Labels the rows of a grid by the grid table's row names ("Translation"
// and the language key): "Deutsch", "Englisch", ... translated; an unknown
// row keeps its name. Rows beyond the names or the grid stay as they are.
void LabelTransGridRows(wxGrid& grid, const std::vector<wxString>& rowNames);

// Ends an open cell edit of the grid, so that the typed text reaches the
// table before a dialog's OK stores it. A null grid: nothing.
void CommitTransGridEdit(wxGrid* grid);

class hvnTransGrid : public wxGrid {
public:
    // The grid part only, for creation by class name.
    hvnTransGrid() = default;
    // The grid window ("grid"), then the setup.
    hvnTransGrid(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize, long style = wxWANTS_CHARS);

    // The setup: rows as high as the label font's text, a table of 7 rows
    // and 1 column "Name" (translated) selected cell by cell, the window 4
    // text lines high, labels left and centred, no dragging of the grid's
    // or the columns' sizes.
    void CreateControls();
    // After the setup (and with a valid label font): the label column and
    // the name column fitted to the client width, then the event goes on.
    // Before, nothing.
    void OnSize(wxSizeEvent& event);

    bool IsSetUp() const { return setUp_; }

private:
    bool setUp_ = false;

    wxDECLARE_DYNAMIC_CLASS(hvnTransGrid);
    wxDECLARE_EVENT_TABLE();
};
