/*
 * Implements two read-only text lists that turn toolkit events into signals carrying a zero-based
 * row. Both build their columns through one helper and send their events through another, which
 * drops events that have no row. The message list also remembers which texts it has measured, so
 * that its column grows only when a new text needs the room.
 */
#include "dlgOther/Import/ImportLists.h"

#include <algorithm>

#include <wx/arrstr.h>
#include <wx/intl.h>

namespace {

// With single selection one row number is enough to describe a selection event.
constexpr long ListStyle = wxDV_ROW_LINES | wxDV_SINGLE;

void AddTextColumn(wxDataViewListCtrl& list, const wxString& heading)
{
    list.AppendTextColumn(wxGetTranslation(heading), wxDATAVIEW_CELL_INERT, wxCOL_WIDTH_DEFAULT, wxALIGN_LEFT,
                          wxDATAVIEW_COL_RESIZABLE);
}

// The list's row of the event's item; -1 without an item or row.
int RowOf(const wxDataViewListCtrl& list, const wxDataViewEvent& event)
{
    // Clearing the selection also raises a selection event, but with an invalid item that has no
    // row to look up.
    if (!event.GetItem().IsOk())
        return -1;
    return list.ItemToRow(event.GetItem());
}

void Emit(const wxDataViewListCtrl& list, const wxDataViewEvent& event,
          boost::signals2::signal<void(std::int32_t)>& signal)
{
    const int row = RowOf(list, event);
    // Row 0 is a valid first row, so only negative results are dropped.
    if (row >= 0)
        signal(row);
}

} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(DXFImportErrorListCtrl, wxDataViewListCtrl)
    EVT_DATAVIEW_ITEM_ACTIVATED(wxID_ANY, DXFImportErrorListCtrl::OnActivated)
    EVT_DATAVIEW_SELECTION_CHANGED(wxID_ANY, DXFImportErrorListCtrl::OnSelectionChanged)
wxEND_EVENT_TABLE()
// clang-format on

DXFImportErrorListCtrl::DXFImportErrorListCtrl(wxWindow* parent, wxWindowID id)
    : wxDataViewListCtrl(parent, id, wxDefaultPosition, wxDefaultSize, ListStyle)
{
    AddTextColumn(*this, L"Fehlermeldungen");
}

DXFImportErrorListCtrl::~DXFImportErrorListCtrl() = default;

// A repeated text still gets its own row but returns before the measuring. The column is therefore
// not widened again for it, even if the user has made it narrower since.
void DXFImportErrorListCtrl::AppendMessage(const wxString& text)
{
    wxVector<wxVariant> row;
    row.push_back(wxVariant(text));
    AppendItem(row);
    // A text measured before widens nothing.
    if (!measured_.insert(text.ToStdWstring()).second)
        return;
    // The cell's own margins and the row lines beside the text.
    constexpr int Margins = 24;
    // The widest single line counts, not the whole text: lines of 180 and 420 pixels need 444 with
    // the margins, so a column of 300 grows to 444 and one of 500 stays. The null escape character
    // makes the split happen at every newline, even after a backslash.
    int widest = 0;
    for (const wxString& line : wxSplit(text, '\n', '\0'))
        widest = std::max(widest, GetTextExtent(line).x);
    wxDataViewColumn* column = GetColumn(0);
    if (column != nullptr && widest + Margins > column->GetWidth())
        column->SetWidth(widest + Margins);
}

void DXFImportErrorListCtrl::OnActivated(wxDataViewEvent& event)
{
    // The event is not skipped, so parent windows do not receive it; listeners must use the
    // signal.
    Emit(*this, event, ItemActivatedSignal);
}

void DXFImportErrorListCtrl::OnSelectionChanged(wxDataViewEvent& event)
{
    Emit(*this, event, SelectionChangedSignal);
}

// clang-format off
wxBEGIN_EVENT_TABLE(ReferenceCrossListCtrl, wxDataViewListCtrl)
    EVT_DATAVIEW_ITEM_ACTIVATED(wxID_ANY, ReferenceCrossListCtrl::OnActivated)
    EVT_DATAVIEW_SELECTION_CHANGED(wxID_ANY, ReferenceCrossListCtrl::OnSelectionChanged)
wxEND_EVENT_TABLE()
// clang-format on

ReferenceCrossListCtrl::ReferenceCrossListCtrl(wxWindow* parent, wxWindowID id)
    : wxDataViewListCtrl(parent, id, wxDefaultPosition, wxSize(300, 200), ListStyle)
{
    // The column order here must match the order of the values pushed in AppendCross.
    AddTextColumn(*this, L"Kreuz");
    AddTextColumn(*this, L"X [mm]");
    AddTextColumn(*this, L"Y [mm]");
}

ReferenceCrossListCtrl::~ReferenceCrossListCtrl() = default;

void ReferenceCrossListCtrl::AppendCross(int number, double x, double y)
{
    // The cells hold only rounded text (3.14159 becomes "3.14"), so the exact centre cannot be
    // read back from them. The signals report the row, which is one less than the running number
    // when crosses are appended in order from 1 to an empty list.
    wxVector<wxVariant> row;
    row.push_back(wxVariant(wxString::Format(" %d", number)));
    row.push_back(wxVariant(wxString::Format("%0.2f", x)));
    row.push_back(wxVariant(wxString::Format("%0.2f", y)));
    AppendItem(row, 0);
}

void ReferenceCrossListCtrl::OnActivated(wxDataViewEvent& event)
{
    Emit(*this, event, ItemActivatedSignal);
}

void ReferenceCrossListCtrl::OnSelectionChanged(wxDataViewEvent& event)
{
    Emit(*this, event, SelectionChangedSignal);
}
