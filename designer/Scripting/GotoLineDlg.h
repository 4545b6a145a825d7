// The dialog "Gehe zu Zeile" of the script manager's editor (Alt+G): one
// right-aligned text field for the line number, OK and Cancel.
#pragma once

#include <wx/dialog.h>

class wxTextCtrl;

class GotoLineDlg : public wxDialog {
public:
    GotoLineDlg() = default;
    // The dialog with its controls, fitted to them and centred.
    GotoLineDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);

    // The line number's field (id 10347); the caller fills and reads it.
    wxTextCtrl* m_line = nullptr;

private:
    wxDECLARE_DYNAMIC_CLASS(GotoLineDlg);
    wxDECLARE_EVENT_TABLE();
};

// The line number of a text as the dialog reads it: leading blanks and a
// sign, then the decimal digits up to the first other character; the
// fallback when there are none or the number is out of range.
long ReadLineNumber(const wxString& text, long fallback);
