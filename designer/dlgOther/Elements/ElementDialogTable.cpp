// The element dialog table.
#include "dlgOther/Elements/ElementDialogTable.h"

#include "dlgOther/Elements/EditBevelDlg.h"
#include "dlgOther/Elements/EditBoltDlg.h"
#include "dlgOther/Elements/EditBorder.h"
#include "dlgOther/Elements/EditDHoleDlg.h"
#include "dlgOther/Elements/EditDXFContourDlg.h"
#include "dlgOther/Elements/EditGraphItemDlg.h"
#include "dlgOther/Elements/EditGravItemDlg.h"
#include "dlgOther/Elements/EditGroupDlg.h"
#include "dlgOther/Elements/EditHPGLGravurDlg.h"
#include "dlgOther/Elements/EditHoleDlg.h"
#include "dlgOther/Elements/EditPlaneDlg.h"
#include "dlgOther/Elements/EditRectHoleDlg.h"
#include "dlgOther/Elements/EditSlotCircleDlg.h"
#include "dlgOther/Elements/EditTextGravurDlg.h"

#include <wx/dialog.h>

namespace {

// Each instantiation is a plain function with the signature of the row's make pointer, because a
// constructor has no address that a row could hold. Dialog must derive from hvnEditElementDlg and
// accept these seven arguments in this order, or the instantiation does not compile.
template <class Dialog>
hvnEditElementDlg* Make(DialogHost& host, wxWindow* parent, int id, const wxString& caption, const wxPoint& position,
                        const wxSize& size, long style)
{
    // The result is a raw pointer to a new window; the table keeps no reference to it.
    return new Dialog(host, parent, id, caption, position, size, style);
}

// Rows stand in ascending type order, with gaps such as 7 and 12. The type is the key: window ids
// repeat, for example 10052 for types 2, 8, 13 and 15, so a row can't be found by its id. A second
// row with the same type would never be reached by the lookup.
const ElementDialogRow Rows[] = {
    {1, 10091, L"Eigenschaften der Gruppe", wxSize(265, 183), true, &Make<hvnEditGroupDlg>},
    {2, 10052, L"Eigenschaften der Frontplatte", wxSize(118, 69), false, &Make<hvnEditBorder>},
    {3, 10056, L"Eigenschaften der Bohrung", wxDefaultSize, false, &Make<hvnEditHoleDlg>},
    {4, 10074, L"Eigenschaften des rechteckigen Durchbruchs", wxDefaultSize, false, &Make<hvnEditRectHoleDlg>},
    {5, 10065, L"Eigenschaften der Planfl\u00e4che", wxSize(177, 113), false, &Make<hvnEditPlaneDlg>},
    {6, 10072, L"Eigenschaften der Textgravur", wxDefaultSize, true, &Make<hvnEditTextGravurDlg>},
    {8, 10052, L"Eigenschaften der HPGL-Gravur", wxDefaultSize, false, &Make<hvnEditHPGLGravurDlg>},
    {9, 10058, L"Eigenschaften der D-Bohrung", wxSize(118, 69), false, &Make<hvnEditDHoleDlg>},
    {10, 10090, L"Eigenschaften des Gravurelementes", wxDefaultSize, false, &Make<hvnEditGravItemDlg>},
    {11, 10064, L"Eigenschaften des Schlitzkreises", wxSize(177, 113), false, &Make<hvnEditSlotCircleDlg>},
    {13, 10052, L"Eigenschaften der Freikontur", wxDefaultSize, false, &Make<hvnEditDXFContourDlg>},
    {14, 10056, L"Eigenschaften Gewindebolzen/-h\u00fclse", wxDefaultSize, false, &Make<hvnEditBoltDlg>},
    {15, 10052, L"Eigenschaften des Grafikelements", wxDefaultSize, false, &Make<hvnEditGraphItemDlg>},
    {60, 10056, L"Eigenschaften der Kantenbearbeitung", wxDefaultSize, false, &Make<hvnEditBevelDlg>},
};

} // namespace

// The span views the static array without copying it, so it stays valid while the program runs.
std::span<const ElementDialogRow> ElementDialogRows()
{
    return Rows;
}

// Scans from the front and returns a pointer into the static array, which the caller must not
// delete. Type 13 gives the row of the free contour, type 7 gives null.
const ElementDialogRow* FindElementDialogRow(std::uint32_t type)
{
    for (const ElementDialogRow& row : Rows)
        if (row.type == type)
            return &row;
    return nullptr;
}

long ElementDialogStyle(const ElementDialogRow& row)
{
    // Types 1 and 6 are the resizable rows; the others get the plain dialog style.
    return row.resizable ? wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxMAXIMIZE_BOX : wxDEFAULT_DIALOG_STYLE;
}
