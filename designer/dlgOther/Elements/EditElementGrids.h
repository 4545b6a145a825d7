// Table-valued element properties in grid controls. The element keeps such
// a table as one property whose text (a choice: whose labels) lists the row
// names (one a line) and one property per cell named row name + "/" +
// column name ("1/Color"). A
// dialog declares its grids in a descriptor table; the element dialog base
// fills and stores them with its other controls.
#pragma once

#include <vector>

#include <wx/string.h>

// One grid of a dialog: the grid control, the row-list property and the
// column names in grid column order, ended by an entry that begins with
// "*". A table of descriptors ends with one of grid id -1.
struct GridDescriptor {
    int gridId;
    const wchar_t* property;
    const wchar_t* columns[10];
};

// The cells of one grid as the work element has them now.
struct GridTable {
    int rows = 0;
    int columns = 0;
    // rows x columns cell property names, column by column: row r of column
    // c at index c x rows + r.
    std::vector<wxString> cellNames;
    std::vector<wxString> rowNames;
};

// The grid table of the descriptor for the row names: one cell name per
// row and column, the columns up to the first name that begins with "*".
GridTable MakeGridTable(const GridDescriptor& descriptor, const std::vector<wxString>& rowNames);
