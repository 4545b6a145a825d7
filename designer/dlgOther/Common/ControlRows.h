// A dialog's rows as a table, as it lists its property controls: each row
// a label and the controls after it (a field, a choice, a check box, the
// unit after a field), made in the table's order and laid out in a grid.
#pragma once

#include "dlgOther/Common/DialogControls.h"

#include <functional>
#include <span>
#include <vector>

#include <wx/defs.h>

class wxSizer;
class wxWindow;

// What a part of a row makes.
enum class RowPartKind {
    None,   // nothing: an empty grid cell
    Text,   // a static text: a label, the unit after a field
    Number, // a number field
    Choice, // a read-only combo box
    Units,  // the unit chooser
    Check,  // a check box
    Made,   // a control made by a function of the dialog's own
};

// One part of a row.
struct RowPart {
    RowPartKind kind = RowPartKind::None;
    int id = wxID_STATIC;
    // The text of a static text or check box, the one entry of a choice
    // (translated when it is made).
    const wchar_t* text = nullptr;
    // The tooltip of a check box (translated); none for null.
    const wchar_t* tip = nullptr;
    // The width of a number field or choice in dialog units; 0 for the
    // toolkit's.
    int width = 0;
    NumberRange range;
    // The window style of a number field or check box; the part's own when
    // 0.
    long style = 0;
    // How the part sits in its sizer; the kind's own when -1.
    int flags = -1;
    int proportion = 0;
    // The maker of a Made part.
    std::function<wxWindow*(wxWindow* parent)> make;
};

// The parts of rows: an empty cell; a static text; a number field; a
// choice; the unit chooser; a check box with its tooltip; a control made by
// the function.
RowPart NoPart();
RowPart TextPart(const wchar_t* text, int id = wxID_STATIC);
RowPart NumberPart(int id, int width = 0, const NumberRange& range = {});
RowPart ChoicePart(int id, int width = 0, const wchar_t* entry = nullptr);
RowPart UnitsPart(int id);
RowPart CheckPart(int id, const wchar_t* text, const wchar_t* tip = nullptr);
RowPart MadePart(std::function<wxWindow*(wxWindow* parent)> make);
// The part as given with the window style, or sitting in its sizer with the
// flags and proportion.
RowPart Styled(RowPart part, long style);
RowPart Placed(RowPart part, int flags, int proportion = 0);

// One row: its label (the first column; NoPart for an empty cell) and the
// parts after it.
struct ControlRow {
    RowPart label;
    std::vector<RowPart> parts;
    // In a wxGridBagSizer: the grid row (-1: the one after the previous
    // row's), and whether the one part spans the label's column and the
    // next instead (with no label).
    int gridRow = -1;
    bool across = false;
};

// The row of the one part spanning the label's column and the next (in a
// wxGridBagSizer), at the grid row (-1: the one after the previous row's).
ControlRow Across(RowPart part, int gridRow = -1);

// How a grid lays out its rows.
struct RowLayout {
    // Each part a column of its own (label, field, unit); else the parts
    // share the one cell after the label, in a row of their own.
    bool columns = false;
    // The border around every control.
    int border = 3;
    // How the row of parts sits in its cell; a single part other than a
    // choice gets one too when partsInRow.
    int rowFlags = wxALIGN_CENTER_VERTICAL;
    int rowProportion = 0;
    bool partsInRow = false;
    // How a choice sits in its cell.
    int choiceFlags = wxGROW | wxALL;
    int choiceProportion = 0;
    // The label in a row of its own in its cell (as beside a hidden label).
    bool labelInRow = false;
    // The first grid row of a wxGridBagSizer's rows; -1 for another sizer.
    int firstGridRow = -1;
};

// The part's control on the parent; none for NoPart.
wxWindow* MakeRowPart(wxWindow* parent, const RowPart& part);

// Makes the rows' controls on the parent, row by row, label first, and adds
// them to the grid (a wxFlexGridSizer or, with firstGridRow, a
// wxGridBagSizer) as the layout says.
void AddControlRows(wxWindow* parent, wxSizer* grid, std::span<const ControlRow> rows, const RowLayout& layout = {});
