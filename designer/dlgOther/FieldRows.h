// The rows of the plain forms of the editing tools' dialogs: a label with a
// text field, a check box, the OK and Cancel buttons, and the numbers typed
// into the fields.
#pragma once

#include <wx/string.h>

class wxCheckBox;
class wxDialog;
class wxFlexGridSizer;
class wxTextCtrl;

// A two-column grid of rows inside the dialog's vertical sizer, with the
// heading above it when one is given; the dialog gets OK and Cancel below.
wxFlexGridSizer* BeginFieldRows(wxDialog& dialog, const wxString& heading);
// Sizes the dialog to its rows (at least the size it was made with).
void EndFieldRows(wxDialog& dialog);
// A label and a text field holding the value.
wxTextCtrl* AddTextRow(wxDialog& dialog, wxFlexGridSizer& rows, const wxString& label, const wxString& value);
// A check box over both columns.
wxCheckBox* AddCheckRow(wxDialog& dialog, wxFlexGridSizer& rows, const wxString& label, bool value);
// The number in the field, in the locale's form or with a decimal point;
// the fallback for a field that holds no number.
double FieldNumber(const wxTextCtrl& field, double fallback);
// The same, as a whole number.
int FieldInteger(const wxTextCtrl& field, int fallback);
