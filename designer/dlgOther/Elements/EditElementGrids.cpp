// The grids of table-valued properties: the grid table of a descriptor, the
// grid filled from the work element and stored back into it.
#include "dlgOther/Elements/EditElementDlg.h"

#include "Other/TextLists.h"
#include "Panel/Model/Element.h"
#include "Panel/Model/ElementProperties.h"
#include "Panel/Model/PropertyInfo.h"

#include <wx/grid.h>

using Halvorn::PWCore::PropertyInfo;

// Turns a grid descriptor into the property names of its cells and moves texts between those
// properties of the work element and the grid control. Both directions build the name table anew
// from the work element, so the rows follow its present row list. Names lie column by column, and
// a lookup must use column x rows + row: with rows 1 and 2 and columns Color and Width, index 2 is
// "1/Width". Without a work element or the grid control, both transfers do nothing.
GridTable MakeGridTable(const GridDescriptor& descriptor, const std::vector<wxString>& rowNames)
{
    GridTable table;
    table.rowNames = rowNames;
    table.rows = static_cast<int>(rowNames.size());
    for (const wchar_t* const* column = descriptor.columns;
         column != std::end(descriptor.columns) && *column != nullptr && (*column)[0] != L'*'; ++column) {
        for (const wxString& row : rowNames)
            table.cellNames.push_back(row + "/" + *column);
        ++table.columns;
    }
    return table;
}

GridTable hvnEditElementDlg::GetGridTable(const GridDescriptor& descriptor) const
{
    // Stays empty without a work element or without the property; the result then has 0 rows but
    // still counts the descriptor's columns.
    std::vector<wxString> rowNames;
    if (workElement != nullptr)
        if (const std::optional<PropertyInfo> list = workElement->GetProperty(descriptor.property, true)) {
            // A choice lists its rows as its labels (the names of a macro's
            // languages), any other property as its text.
            const bool choice = list->kind == Halvorn::PWCore::PropertyKind::IndexChoice ||
                                list->kind == Halvorn::PWCore::PropertyKind::ValueChoice;
            SplitString(choice ? list->unitOrLabels : list->GetText(true), rowNames, '\n');
        }
    return MakeGridTable(descriptor, rowNames);
}

void hvnEditElementDlg::PropertyToGrid(const GridDescriptor& descriptor)
{
    auto* grid = dynamic_cast<wxGrid*>(FindWindow(descriptor.gridId));
    if (grid == nullptr || workElement == nullptr)
        return;
    const GridTable table = GetGridTable(descriptor);
    // The old rows go first, so a shorter row list leaves no stale rows behind. The number of
    // columns is the grid's own and is not changed here.
    if (grid->GetNumberRows() > 0)
        grid->DeleteRows(0, grid->GetNumberRows());
    grid->AppendRows(table.rows);
    for (int r = 0; r < table.rows; ++r) {
        for (int c = 0; c < table.columns && c < grid->GetNumberCols(); ++c) {
            const wxString& name = table.cellNames[static_cast<std::size_t>(c * table.rows + r)];
            const std::optional<PropertyInfo> cell = workElement->GetProperty(name, true);
            if (!cell)
                continue;
            if (cell->kind == Halvorn::PWCore::PropertyKind::IndexChoice ||
                cell->kind == Halvorn::PWCore::PropertyKind::ValueChoice) {
                std::vector<wxString> labels;
                SplitString(cell->unitOrLabels, labels, '\n');
                wxArrayString choices;
                for (const wxString& label : labels)
                    choices.Add(label);
                // The labels come from this cell's property, so the editor is set per cell; false
                // limits the input to those labels. The grid takes over the editor, which is
                // therefore not deleted here.
                grid->SetCellEditor(r, c, new wxGridCellChoiceEditor(choices, false));
            }
            grid->SetCellValue(r, c, cell->GetText(true));
        }
        grid->SetRowLabelValue(r, Halvorn::PWCore::GetPropertyDisplayName(table.rowNames[static_cast<std::size_t>(r)]));
    }
}

void hvnEditElementDlg::GridToProperty(const GridDescriptor& descriptor, bool currentCellOnly)
{
    auto* grid = dynamic_cast<wxGrid*>(FindWindow(descriptor.gridId));
    if (grid == nullptr || workElement == nullptr)
        return;
    const GridTable table = GetGridTable(descriptor);
    const auto store = [this](const wxString& name, const wxString& text) {
        std::optional<PropertyInfo> cell = workElement->GetProperty(name, false);
        if (!cell)
            return;
        cell->SetText(text);
        workElement->SetProperty(*cell);
    };
    if (currentCellOnly) {
        const int row = grid->GetGridCursorRow();
        const int column = grid->GetGridCursorCol();
        if (row < 0 || column < 0 || row >= table.rows || column >= table.columns)
            return;
        wxString text = grid->GetCellValue(row, column);
        // While the cell is being edited, its new text is still in the editor and not yet in the
        // grid's table. GetCellEditor hands out a counted reference, which DecRef gives back.
        if (grid->IsCellEditControlEnabled())
            if (wxGridCellEditor* editor = grid->GetCellEditor(row, column)) {
                text = editor->GetValue();
                editor->DecRef();
            }
        store(table.cellNames[static_cast<std::size_t>(column * table.rows + row)], text);
        return;
    }
    // The names were built before the loop, so storing one cell cannot shift the name of the next.
    // A cell the grid does not have is stored as an empty text.
    for (int r = 0; r < table.rows; ++r)
        for (int c = 0; c < table.columns; ++c) {
            const wxString text = grid->GetTable() != nullptr && r < grid->GetNumberRows() && c < grid->GetNumberCols()
                                      ? grid->GetTable()->GetValue(r, c)
                                      : wxString();
            store(table.cellNames[static_cast<std::size_t>(c * table.rows + r)], text);
        }
}
