/*
 * Keeps the list in report style and empties it on request.
 */
#include "dlgOther/ErrorListCtrl.h"

ErrorListCtrl::ErrorListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : wxListCtrl(parent, id, pos, size, style | wxLC_REPORT)
{
}

void ErrorListCtrl::Clear()
{
    DeleteAllItems();
}
