#include "dlgOther/SelectElementDlg.h"

hvnSelectElementDlg* TheSelectElementDlg = nullptr;

hvnSelectElementDlg::hvnSelectElementDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                         const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    TheSelectElementDlg = this;
}

hvnSelectElementDlg::~hvnSelectElementDlg()
{
    if (TheSelectElementDlg == this)
        TheSelectElementDlg = nullptr;
}
