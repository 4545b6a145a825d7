/*
 * Asks for the PDF export options in a dialog whose resolution row comes and goes with the raster
 * box. Both the user's click and the caller's SetRaster end in ShowResolution, which shows or
 * hides the row and fits the dialog to what is left. The values live in the controls alone, so
 * after the default constructor Create must run before any getter or setter.
 */
#include "dlgOther/Printing/PdfExportDlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

wxIMPLEMENT_DYNAMIC_CLASS(PdfExportDlg, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(PdfExportDlg, wxDialog)
    EVT_CHECKBOX(PdfExportDlg::RasteriseId, PdfExportDlg::OnRasterClicked)
wxEND_EVENT_TABLE()
// clang-format on

PdfExportDlg::PdfExportDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                           const wxSize& size, long style)
{
    // The base was default constructed, so the window itself is made here, in the same way as for
    // a caller that uses Create directly.
    Create(parent, id, title, pos, size, style);
}

bool PdfExportDlg::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                          const wxSize& size, long style)
{
    // Command events of the controls stop at this dialog and do not travel on to the parent
    // window.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, title, pos, size, style, "dialog");
    CreateControls();
    if (GetSizer() != nullptr)
        GetSizer()->SetSizeHints(this);
    // Centred last, because the size is known only once the sizer has fitted the dialog.
    Centre(wxBOTH);
    return true;
}

void PdfExportDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* inner = new wxBoxSizer(wxVERTICAL);
    top->Add(inner, 1, wxGROW | wxALL, 5);
    inner->Add(5, 3, 0, wxALL, 3);
    auto* rasterRow = new wxBoxSizer(wxHORIZONTAL);
    inner->Add(rasterRow, 0, wxGROW, 0);
    rasterise_ =
        new wxCheckBox(this, RasteriseId,
                       wxGetTranslation(wxString::FromUTF8("Grafiken rastern für eine realistische Farbdarstellung")));
    rasterise_->SetToolTip(wxGetTranslation(wxString::FromUTF8(
        "Generiert eine WYSIWYG-Ansicht der Frontplatte, dafür aber eine wesentlich größere Datei")));
    rasterRow->Add(rasterise_, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    rasterRow->Add(30, 3, 0, 0, 0);

    // Label, number and unit sit on a panel of their own, so that hiding this one window removes
    // the whole row and the sizer gives it no space.
    resolutionPanel_ =
        new wxPanel(this, ResolutionPanelId, wxDefaultPosition, wxDefaultSize, wxNO_BORDER | wxTAB_TRAVERSAL);
    inner->Add(resolutionPanel_, 0, 0, 0);
    auto* resolutionRow = new wxBoxSizer(wxHORIZONTAL);
    resolutionPanel_->SetSizer(resolutionRow);
    // Indents the row, so that it reads as belonging to the box above.
    resolutionRow->Add(18, 2, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    resolutionRow->Add(
        new wxStaticText(resolutionPanel_, wxID_STATIC, wxGetTranslation(wxString::FromUTF8("Auflösung:"))), 0,
        wxALIGN_CENTER_VERTICAL | wxALL, 3);
    resolution_ = new wxSpinCtrl(resolutionPanel_, ResolutionId, "300", wxDefaultPosition, wxDefaultSize,
                                 wxSP_ARROW_KEYS, 1, 1000, 300);
    resolution_->SetHelpText(wxGetTranslation(wxString::FromUTF8("Auflösung in dpi")));
    resolution_->SetToolTip(wxGetTranslation(wxString::FromUTF8("Auflösung in dpi")));
    resolutionRow->Add(resolution_, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    resolutionRow->Add(new wxStaticText(resolutionPanel_, wxID_STATIC, wxGetTranslation("dpi")), 0,
                       wxALIGN_CENTER_VERTICAL | wxALL, 3);

    inner->Add(5, 3, 0, wxALL, 3);
    referencePoints_ = new wxCheckBox(this, ReferencePointsId, wxGetTranslation("Bezugspunkte exportieren"));
    inner->Add(referencePoints_, 0, wxALL, 3);
    inner->Add(5, 3, 0, wxALL, 3);

    auto* buttons = new wxStdDialogButtonSizer;
    auto* ok = new wxButton(this, wxID_OK, wxGetTranslation("&OK"));
    ok->SetDefault();
    buttons->AddButton(ok);
    buttons->AddButton(new wxButton(this, wxID_CANCEL, wxGetTranslation("&Cancel")));
    buttons->Realize();
    inner->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 5);

    // The raster box starts clear, so this hides the row before the dialog is first seen.
    ShowResolution();
}

void PdfExportDlg::ShowResolution()
{
    resolutionPanel_->Show(rasterise_->GetValue());
    Layout();
    // The minimum size is worked out anew each time. With the one from the taller state the dialog
    // could not shrink when the row goes.
    if (GetSizer() != nullptr)
        GetSizer()->SetSizeHints(this);
    Fit();
}

PdfExportDlg& PdfExportDlg::SetRaster(bool raster)
{
    rasterise_->SetValue(raster);
    // Setting the box from code sends no click event, so the row must be updated here.
    ShowResolution();
    return *this;
}

void PdfExportDlg::OnRasterClicked(wxCommandEvent& event)
{
    ShowResolution();
    event.Skip();
}

std::int32_t PdfExportDlg::GetResolution() const
{
    // Gives the number even while the row is hidden; it counts for the raster only when
    // GetRasterise is true.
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

bool PdfExportDlg::GetReferencePoints() const
{
    return referencePoints_->GetValue();
}

void PdfExportDlg::SetReferencePoints(bool export_)
{
    referencePoints_->SetValue(export_);
}

bool PdfExportDlg::IsResolutionShown() const
{
    // Asks for the panel's own flag, which holds also before the dialog is on the screen.
    return resolutionPanel_->IsShown();
}
