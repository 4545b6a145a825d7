/*
 * Builds a two-column form in a dialog and reads numbers back from it. BeginFieldRows installs the
 * sizers, the row functions each fill two cells, and EndFieldRows comes last because it appends
 * the buttons to the sizer set at the start.
 */
#include "dlgOther/FieldRows.h"

#include <algorithm>
#include <cmath>

#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxFlexGridSizer* BeginFieldRows(wxDialog& dialog, const wxString& heading)
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    if (!heading.empty())
        column->Add(new wxStaticText(&dialog, wxID_ANY, heading), 0, wxALL, 5);
    auto* rows = new wxFlexGridSizer(2, 4, 8);
    rows->AddGrowableCol(1);
    column->Add(rows, 1, wxEXPAND | wxALL, 5);
    dialog.SetSizer(column);
    return rows;
}

void EndFieldRows(wxDialog& dialog)
{
    if (wxSizer* buttons = dialog.CreateSeparatedButtonSizer(wxOK | wxCANCEL))
        dialog.GetSizer()->Add(buttons, 0, wxEXPAND | wxALL, 5);
    // Fit may shrink the dialog, so its earlier size stays the lower bound on each axis: made 400
    // x 300 and fitted to 350 x 320, it ends at 400 x 320.
    const wxSize made = dialog.GetSize();
    dialog.Fit();
    dialog.SetSize(wxSize(std::max(made.GetWidth(), dialog.GetSize().GetWidth()),
                          std::max(made.GetHeight(), dialog.GetSize().GetHeight())));
}

wxTextCtrl* AddTextRow(wxDialog& dialog, wxFlexGridSizer& rows, const wxString& label, const wxString& value)
{
    rows.Add(new wxStaticText(&dialog, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL);
    auto* field = new wxTextCtrl(&dialog, wxID_ANY, value);
    rows.Add(field, 1, wxEXPAND);
    return field;
}

wxCheckBox* AddCheckRow(wxDialog& dialog, wxFlexGridSizer& rows, const wxString& label, bool value)
{
    auto* box = new wxCheckBox(&dialog, wxID_ANY, label);
    box->SetValue(value);
    rows.Add(box, 0, wxALIGN_CENTER_VERTICAL);
    // Fills the second cell; without it the next label would land in column two.
    rows.AddSpacer(0);
    return box;
}

double FieldNumber(const wxTextCtrl& field, double fallback)
{
    const wxString text = field.GetValue().Strip(wxString::both);
    double value = 0.0;
    // Infinity and NaN count as no number.
    if ((text.ToDouble(&value) || text.ToCDouble(&value)) && std::isfinite(value))
        return value;
    return fallback;
}

int FieldInteger(const wxTextCtrl& field, int fallback)
{
    const double value = FieldNumber(field, fallback);
    // Checked before the conversion to int, which could not hold such a value.
    if (value < -2147483648.0 || value > 2147483647.0)
        return fallback;
    return static_cast<int>(std::lround(value));
}
