// Laying out a dialog's rows from its table.
#include "dlgOther/Common/ControlRows.h"

#include "Other/SpinCtrlDbl.h"

#include <utility>

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/gbsizer.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/window.h>

// Null is the sign for an empty cell, which the callers test before adding anything to a sizer.
// The control belongs to the parent window, as toolkit children do, and not to the caller.
wxWindow* MakeRowPart(wxWindow* parent, const RowPart& part)
{
    wxWindow* made = nullptr;
    switch (part.kind) {
    case RowPartKind::Text:
        made = Label(parent, part.text != nullptr ? T(part.text) : wxString(), part.id);
        break;
    case RowPartKind::Number:
        // Style 0 stands for "not given", so a number field cannot be asked for with no style bits
        // at all; it then reports Enter.
        made = NumberField(parent, part.id, part.width, part.range, part.style != 0 ? part.style : wxTE_PROCESS_ENTER);
        break;
    case RowPartKind::Choice: {
        wxArrayString entries;
        // Without an entry the box starts empty, for the dialog to fill later.
        if (part.text != nullptr)
            entries.Add(T(part.text));
        made = ChoiceBox(parent, part.id, part.width, entries);
        break;
    }
    case RowPartKind::Units:
        made = UnitChoice(parent, part.id);
        break;
    case RowPartKind::Check:
        // Unlike a static text, the check box's text is translated without a null test, so a Check
        // part needs one.
        made = CheckBox(parent, part.id, T(part.text), part.tip != nullptr ? T(part.tip) : wxString(), part.style);
        break;
    case RowPartKind::Made:
        // The function must be set, as calling an empty std::function throws, and it should create
        // its control on the parent it is handed.
        made = part.make(parent);
        break;
    case RowPartKind::None:
        break;
    }
    return made;
}

namespace {

// The cells of a grid, row by row, in a flex grid or a grid bag.
class GridCells {
public:
    // The row starts one before the first, because StartRow steps forward before anything is
    // added: with firstGridRow 2 it starts at 1 and the first row lands on 2. In a grid bag the
    // default of -1 would lead to row -1, so there either firstGridRow or the first row's gridRow
    // has to be given.
    GridCells(wxSizer* grid, const RowLayout& layout)
        : grid_(grid), bag_(dynamic_cast<wxGridBagSizer*>(grid)), row_(layout.firstGridRow - 1)
    {
    }

    // The next row: the grid row given, or the one after the last.
    void StartRow(int gridRow)
    {
        // A given row also moves the count on: from first row 0, the grid rows -1, 5, -1 give 0,
        // 5, 6.
        row_ = gridRow >= 0 ? gridRow : row_ + 1;
        column_ = 0;
    }
    // The window or sizer in the next cell, spanning columns in a grid bag.
    template <class Item>
    void Add(Item* item, int proportion, int flags, int border, int span = 1)
    {
        // A grid bag places by position and span and takes no proportion; any other sizer fills
        // its cells in the order of adding, so row, column and span have no effect there.
        if (bag_ != nullptr)
            bag_->Add(item, wxGBPosition(row_, column_), wxGBSpan(1, span), flags, border);
        else
            grid_->Add(item, proportion, flags, border);
        column_ += span;
    }
    // The next cell left empty.
    void Skip()
    {
        // Only a sizer filled in order needs something in the empty cell; without the spacer every
        // later control would slide one cell forward.
        if (bag_ == nullptr)
            grid_->AddSpacer(1);
        ++column_;
    }

private:
    wxSizer* grid_;
    wxGridBagSizer* bag_;
    int row_;
    int column_ = 0;
};

// The flags and proportion of the part alone in its grid cell.
std::pair<int, int> PlacementInCell(const RowPart& part, const RowLayout& layout)
{
    // Flags and proportion go together: a proportion set without flags is ignored here, while
    // AddRowToCell uses it in either case.
    if (part.flags >= 0)
        return {part.flags, part.proportion};
    switch (part.kind) {
    case RowPartKind::Choice:
        return {layout.choiceFlags, layout.choiceProportion};
    case RowPartKind::Check:
    case RowPartKind::Made:
        return {wxALL, 0};
    default:
        return {wxALIGN_CENTER_VERTICAL | wxALL, 0};
    }
}

// The part alone in the next cell (an empty cell for NoPart).
void AddToCell(wxWindow* parent, GridCells& cells, const RowPart& part, const RowLayout& layout, int span = 1)
{
    // The control is made even before its place is known, so the order of the table is the order
    // of creation, which the toolkit follows for the Tab key.
    wxWindow* made = MakeRowPart(parent, part);
    if (made == nullptr) {
        cells.Skip();
        return;
    }
    const auto [flags, proportion] = PlacementInCell(part, layout);
    cells.Add(made, proportion, flags, layout.border, span);
}

// The parts in a row of their own in the next cell.
void AddRowToCell(wxWindow* parent, GridCells& cells, const std::vector<RowPart>& parts, const RowLayout& layout)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // A part that makes no control is left out and leaves no gap, unlike in a column layout, where
    // it takes a cell.
    for (const RowPart& part : parts)
        if (wxWindow* made = MakeRowPart(parent, part))
            row->Add(made, part.proportion, part.flags >= 0 ? part.flags : wxALIGN_CENTER_VERTICAL | wxALL,
                     layout.border);
    // Border 0, because the controls inside already carry the layout's border.
    cells.Add(row, layout.rowProportion, layout.rowFlags, 0);
}

// The row's label in its cell, centred (in a row of its own when the
// layout says so); an empty cell for NoPart.
void AddLabel(wxWindow* parent, GridCells& cells, const RowPart& label, const RowLayout& layout)
{
    if (label.kind == RowPartKind::None) {
        cells.Skip();
        return;
    }
    if (!layout.labelInRow) {
        // The flags are filled in here so that a check box or a made control used as label is
        // centred too; its kind alone would give it only the border.
        AddToCell(parent, cells, label.flags >= 0 ? label : Placed(label, wxALIGN_CENTER_VERTICAL | wxALL), layout);
        return;
    }
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // The border goes on the row and not on the label, and the label's own flags and proportion
    // are not used on this path.
    row->Add(MakeRowPart(parent, label), 0, wxALIGN_CENTER_VERTICAL, 0);
    cells.Add(row, 0, wxALIGN_CENTER_VERTICAL | wxALL, layout.border);
}

} // namespace

RowPart NoPart()
{
    return {};
}

RowPart TextPart(const wchar_t* text, int id)
{
    RowPart part;
    part.kind = RowPartKind::Text;
    part.id = id;
    // Only the pointer is kept, and the text is translated when the control is made, so it must
    // live until then, as a string literal does.
    part.text = text;
    return part;
}

RowPart NumberPart(int id, int width, const NumberRange& range)
{
    RowPart part;
    part.kind = RowPartKind::Number;
    part.id = id;
    part.width = width;
    part.range = range;
    return part;
}

RowPart ChoicePart(int id, int width, const wchar_t* entry)
{
    RowPart part;
    part.kind = RowPartKind::Choice;
    part.id = id;
    part.width = width;
    part.text = entry;
    return part;
}

RowPart UnitsPart(int id)
{
    RowPart part;
    part.kind = RowPartKind::Units;
    part.id = id;
    return part;
}

RowPart CheckPart(int id, const wchar_t* text, const wchar_t* tip)
{
    RowPart part;
    part.kind = RowPartKind::Check;
    part.id = id;
    part.text = text;
    part.tip = tip;
    return part;
}

RowPart MadePart(std::function<wxWindow*(wxWindow* parent)> make)
{
    RowPart part;
    part.kind = RowPartKind::Made;
    part.make = std::move(make);
    return part;
}

RowPart Styled(RowPart part, long style)
{
    // The part is taken and returned by value, so Styled and Placed can be nested around any
    // maker. Only number fields and check boxes read the style.
    part.style = style;
    return part;
}

RowPart Placed(RowPart part, int flags, int proportion)
{
    part.flags = flags;
    part.proportion = proportion;
    return part;
}

ControlRow Across(RowPart part, int gridRow)
{
    return {NoPart(), {std::move(part)}, gridRow, true};
}

// A grid filled in order has no notion of a row, so each row must fill all its columns. With
// columns set in a three-column grid, a label and a field without a unit need a NoPart at the end,
// or the next label lands in the third column. Without columns each row takes two cells.
void AddControlRows(wxWindow* parent, wxSizer* grid, std::span<const ControlRow> rows, const RowLayout& layout)
{
    GridCells cells(grid, layout);
    for (const ControlRow& row : rows) {
        cells.StartRow(row.gridRow);
        if (row.across) {
            // A row across must have a part; further ones are not made.
            RowPart part = row.parts.front();
            if (part.flags < 0)
                part = Placed(part, wxALIGN_LEFT | wxALL);
            AddToCell(parent, cells, part, layout, 2);
            continue;
        }
        AddLabel(parent, cells, row.label, layout);
        if (layout.columns) {
            for (const RowPart& part : row.parts)
                AddToCell(parent, cells, part, layout);
        } else if (row.parts.size() == 1 && (row.parts.front().kind == RowPartKind::Choice || !layout.partsInRow)) {
            // A choice sits directly in the cell even with partsInRow, so that the layout's choice
            // flags can stretch it.
            AddToCell(parent, cells, row.parts.front(), layout);
        } else if (!row.parts.empty() || layout.partsInRow) {
            // With partsInRow even a row without parts gets its empty sizer, which fills the cell.
            AddRowToCell(parent, cells, row.parts, layout);
        } else {
            cells.Skip();
        }
    }
}
