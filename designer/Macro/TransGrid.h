// The translation grid of the macro dialogs: one column "Name" and one row
// per language, filled by the element dialog base from the edited object's
// "TranslationList". The grid fixes its own geometry only: rows as high as
// the label font's text, a label column that fits the widest language and a
// name column that takes the rest of the width.
#pragma once

#include <wx/grid.h>

// The widths of a resized grid: the row labels the widest label + 9, the
// name column the client width - the widest label - 30, at least 10.
struct TransGridWidths {
    int rowLabels;
    int column;
};
TransGridWidths TransGridWidthsFor(int widestLabel, int clientWidth);

// The row label of a language's row of the grid table ("Translation" and
// the language key): "Deutsch", "Englisch", ... translated; an unknown row
// keeps its name.
wxString TransGridRowLabel(const wxString& rowName);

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
