#include "dlgOther/Common/ProgressDlg.h"

#include "dlgOther/Common/CommandIds.h"

#include "IO/Orders/Webshop.h"

#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

wxIMPLEMENT_DYNAMIC_CLASS(hvnProgressDlg, wxDialog);

hvnProgressDlg::hvnProgressDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                               const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

bool hvnProgressDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                            const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style, "dialog");
    CreateControls();
    if (GetSizer() != nullptr)
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void hvnProgressDlg::CreateControls()
{
    auto* box = new wxBoxSizer(wxVERTICAL);
    SetSizer(box);

    const auto row = [&](int gaugeId, int percentId, wxGauge*& gauge, wxStaticText*& percent) {
        auto* line = new wxBoxSizer(wxHORIZONTAL);
        box->Add(line, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
        gauge =
            new wxGauge(this, gaugeId, 100, wxDefaultPosition, ConvertDialogToPixels(wxSize(200, 10)), wxGA_HORIZONTAL);
        gauge->SetValue(0);
        line->Add(gauge, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        percent = new wxStaticText(this, percentId, "100%", wxDefaultPosition, wxDefaultSize, wxALIGN_RIGHT);
        percent->SetMinSize(percent->GetTextExtent("100%"));
        line->Add(percent, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    };
    row(WinId::ProgressGauge, WinId::ProgressPercent, firstGauge_, firstPercent_);
    row(WinId::ProgressGauge2, WinId::ProgressPercent2, secondGauge_, secondPercent_);
    secondGauge_->Hide();
    secondPercent_->Hide();

    cancel_ = new wxButton(this, WinId::ProgressCancel, _("&Abbrechen"));
    box->Add(cancel_, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
}

void hvnProgressDlg::ShowSecondBar()
{
    secondGauge_->Show();
    secondPercent_->Show();
    GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
}

void hvnProgressDlg::OnCancel(wxCommandEvent& event)
{
    aborted_ = true;
    if (webshop_ != nullptr)
        webshop_->CancelTransfer();
    event.Skip();
}

// clang-format off
wxBEGIN_EVENT_TABLE(hvnProgressDlg, wxDialog)
    EVT_BUTTON(WinId::ProgressCancel, hvnProgressDlg::OnCancel)
wxEND_EVENT_TABLE()
