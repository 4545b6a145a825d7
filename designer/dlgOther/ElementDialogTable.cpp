// The element dialog table.
#include "dlgOther/ElementDialogTable.h"

#include "dlgOther/EditBorder.h"
#include "dlgOther/EditBoltDlg.h"
#include "dlgOther/EditDHoleDlg.h"
#include "dlgOther/EditHoleDlg.h"
#include "dlgOther/EditRectHoleDlg.h"

#include <wx/dialog.h>

namespace {

// A constructor has no address, so each dialog class gets an instance of this function, and all
// instances share one signature that a table row can hold.
template <class Dialog>
hvnEditElementDlg* Make(wxWindow* parent, int id, const wxString& caption, const wxPoint& position, const wxSize& size,
                        long style)
{
    return new Dialog(parent, id, caption, position, size, style);
}

// The second number is not unique (10056 stands in two rows), so a row is to be found by its type.
const ElementDialogRow Rows[] = {
    {2, 10052, L"Eigenschaften der Frontplatte", wxSize(118, 69), false, &Make<hvnEditBorder>},
    {3, 10056, L"Eigenschaften der Bohrung", wxDefaultSize, false, &Make<hvnEditHoleDlg>},
    {4, 10074, L"Eigenschaften des rechteckigen Durchbruchs", wxDefaultSize, false, &Make<hvnEditRectHoleDlg>},
    {9, 10058, L"Eigenschaften der D-Bohrung", wxSize(118, 69), false, &Make<hvnEditDHoleDlg>},
    {14, 10056, L"Eigenschaften Gewindebolzen/-h\u00fclse", wxDefaultSize, false, &Make<hvnEditBoltDlg>},
};

} // namespace

std::span<const ElementDialogRow> ElementDialogRows()
{
    // The span views the static array and stays valid as long as the program runs.
    return Rows;
}

// Gives null for a type without a row, which callers must test; otherwise a pointer into the
// static table, not to be deleted.
const ElementDialogRow* FindElementDialogRow(std::uint32_t type)
{
    for (const ElementDialogRow& row : Rows)
        if (row.type == type)
            return &row;
    return nullptr;
}

long ElementDialogStyle(const ElementDialogRow& row)
{
    return row.resizable ? wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxMAXIMIZE_BOX : wxDEFAULT_DIALOG_STYLE;
}
