/*
 * Lays out a small modal dialog for the PDF export options, whose controls hold the values
 * themselves: the getters and setters go straight to them. The dialog ends with its own OK number,
 * so a caller compares the result of ShowModal with OkId and not with wxID_OK.
 */
#include "dlgOther/PdfExportDlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

PdfExportDlg::PdfExportDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                           const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    rasterise_ =
        new wxCheckBox(this, RasteriseId,
                       wxGetTranslation(wxString::FromUTF8("Grafiken rastern für eine realistische Farbdarstellung")));
    column->Add(rasterise_, 0, wxALL, 5);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, wxID_ANY, wxGetTranslation(wxString::FromUTF8("Auflösung:"))), 0,
             wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
    resolution_ =
        new wxSpinCtrl(this, ResolutionId, "300", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 1, 1000, 300);
    row->Add(resolution_, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
    row->Add(new wxStaticText(this, wxID_ANY, wxGetTranslation("dpi")), 0, wxALIGN_CENTER_VERTICAL);
    column->Add(row, 0, wxALL, 5);
    referencePoints_ = new wxCheckBox(this, ReferencePointsId, wxGetTranslation("Bezugspunkte exportieren"));
    column->Add(referencePoints_, 0, wxALL, 5);
    // The dialog is not fitted to its controls but keeps the size it was given; the spacer takes
    // up the spare height and holds the buttons at the bottom.
    column->AddStretchSpacer();
    auto* buttons = new wxStdDialogButtonSizer;
    auto* ok = new wxButton(this, OkId, wxGetTranslation("OK"));
    ok->SetDefault();
    // AddButton sorts buttons by their stock ids and would not place this one, so it is set as the
    // affirmative button directly.
    buttons->SetAffirmativeButton(ok);
    buttons->AddButton(new wxButton(this, wxID_CANCEL, wxGetTranslation("Abbrechen")));
    buttons->Realize();
    column->Add(buttons, 0, wxEXPAND | wxALL, 5);
    SetSizer(column);
    SetAffirmativeId(OkId);
    // The handler does not skip the event, so the dialog's standard OK handling does not run after
    // it.
    ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(OkId); });
}

std::int32_t PdfExportDlg::GetResolution() const
{
    return resolution_->GetValue();
}

void PdfExportDlg::SetResolution(std::int32_t dotsPerInch)
{
    resolution_->SetValue(dotsPerInch);
}

bool PdfExportDlg::GetRasterise() const
{
    return rasterise_->GetValue();
}

void PdfExportDlg::SetRasterise(bool rasterise)
{
    rasterise_->SetValue(rasterise);
}

bool PdfExportDlg::GetReferencePoints() const
{
    return referencePoints_->GetValue();
}

void PdfExportDlg::SetReferencePoints(bool export_)
{
    referencePoints_->SetValue(export_);
}
