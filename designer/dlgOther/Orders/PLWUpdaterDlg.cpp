#include "dlgOther/Orders/PLWUpdaterDlg.h"

#include "dlgOther/Common/DialogHost.h"
#include "dlgOther/Common/ProgramVersion.h"
#include "dlgOther/Orders/UpdaterThread.h"

#include "Other/GlobalSettings.h"
#include "UI/HelpController.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/config.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>

wxIMPLEMENT_DYNAMIC_CLASS(hvnPLWUpdaterDlg, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(hvnPLWUpdaterDlg, wxDialog)
    EVT_BUTTON(hvnPLWUpdaterDlg::DownloadId, hvnPLWUpdaterDlg::OnDownloadClick)
    EVT_BUTTON(hvnPLWUpdaterDlg::InfoId, hvnPLWUpdaterDlg::OnInfoClick)
    EVT_BUTTON(hvnPLWUpdaterDlg::CloseId, hvnPLWUpdaterDlg::OnCloseClick)
    EVT_CLOSE(hvnPLWUpdaterDlg::OnCloseWindow)
wxEND_EVENT_TABLE()
// clang-format on

hvnPLWUpdaterDlg::hvnPLWUpdaterDlg() = default;

hvnPLWUpdaterDlg::hvnPLWUpdaterDlg(DialogHost& host, GlobalSettingsRecord& settings, wxWindow* parent, wxWindowID id,
                                   const wxString& title, const wxPoint& pos, const wxSize& size, long style)
    : host_(&host)
{
    Create(settings, parent, id, title, pos, size, style);
}

bool hvnPLWUpdaterDlg::Create(GlobalSettingsRecord& settings, wxWindow* parent, wxWindowID id, const wxString& title,
                              const wxPoint& pos, const wxSize& size, long style)
{
    settings_ = &settings;
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    if (!wxDialog::Create(parent, id, title, pos, size, style))
        return false;
    CreateControls();
    if (GetSizer() != nullptr)
        GetSizer()->SetSizeHints(this);
    Centre();
    return true;
}

void hvnPLWUpdaterDlg::CreateControls()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* first = new wxBoxSizer(wxHORIZONTAL);
    column->Add(first, 0, wxEXPAND | wxALL, 5);
    icon_ = new wxStaticBitmap(this, wxID_STATIC, wxArtProvider::GetBitmap(wxART_WARNING, wxART_MESSAGE_BOX));
    first->Add(icon_, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* intro = new wxStaticText(
        this, wxID_STATIC,
        wxGetTranslation(wxString::FromUTF8("Es ist eine aktuellere Version des Platewrights verfügbar.")));
    intro->Wrap(300);
    first->Add(intro, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    auto* versions = new wxFlexGridSizer(0, 3, 0, 0);
    column->Add(versions, 0, wxEXPAND | wxALL, 5);
    versions->Add(new wxStaticText(this, wxID_STATIC, wxGetTranslation("Ihre Version:")), 0,
                  wxALIGN_CENTER_VERTICAL | wxALL, 5);
    installed_ = new wxStaticText(this, wxID_STATIC, wxString());
    versions->Add(installed_, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    versions->Add(7, 8, 0, wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL | wxALL, 5);
    versions->Add(new wxStaticText(this, wxID_STATIC, wxGetTranslation("Aktuelle Version:")), 0,
                  wxALIGN_CENTER_VERTICAL | wxALL, 5);
    newer_ = new wxStaticText(this, wxID_STATIC, wxString());
    versions->Add(newer_, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    auto* prices = new wxBoxSizer(wxHORIZONTAL);
    column->Add(prices, 0, wxEXPAND | wxALL, 5);
    attention_ = new wxStaticText(this, wxID_STATIC, wxGetTranslation("Achtung:"));
    wxFont bold = attention_->GetFont();
    bold.MakeBold();
    attention_->SetFont(bold);
    prices->Add(attention_, 0, wxLEFT | wxTOP | wxBOTTOM, 5);
    priceNotice_ = new wxStaticText(
        this, wxID_STATIC,
        wxGetTranslation(wxString::FromUTF8("Die Preisberechnung wurde ebenfalls aktualisiert. Die Preise dieser "
                                            "Version sind somit nicht mehr gültig!")));
    priceNotice_->Wrap(260);
    prices->Add(priceNotice_, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    column->Add(buttons, 0, wxEXPAND | wxALL, 5);
    buttons->Add(new wxButton(this, DownloadId, wxGetTranslation("Jetzt herunterladen")), 0,
                 wxALIGN_CENTER_VERTICAL | wxALL, 5);
    infoButton_ = new wxButton(this, InfoId, wxGetTranslation("Informationen zur neuen Version"));
    buttons->Add(infoButton_, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    auto* bottom = new wxBoxSizer(wxVERTICAL);
    column->Add(bottom, 0, wxEXPAND | wxALL, 5);
    bottom->Add(new wxStaticLine(this, wxID_STATIC), 0, wxEXPAND | wxALL, 5);
    dontCheck_ = new wxCheckBox(
        this, DontCheckId, wxGetTranslation(wxString::FromUTF8("In Zukunft nicht mehr auf neue Versionen prüfen.")));
    dontCheck_->SetValue(false);
    bottom->Add(dontCheck_, 0, wxALIGN_LEFT | wxALL, 5);
    closeButton_ = new wxButton(this, CloseId, wxGetTranslation(wxString::FromUTF8("Schließen")));
    closeButton_->SetDefault();
    bottom->Add(closeButton_, 0, wxALIGN_RIGHT | wxALL, 5);
    SetSizer(column);
}

void hvnPLWUpdaterDlg::ShowUpdate(std::int32_t version, const wxString& downloadAddress, const wxString& infoAddress)
{
    installed_->SetLabel(ShortProgramVersion);
    newer_->SetLabel(wxString::Format("%d.%d.%d", version / 100, (version % 100) / 10, version % 10));
    attention_->Show(settings_->PricesOutdated);
    priceNotice_->Show(settings_->PricesOutdated);
    downloadAddress_ = downloadAddress;
    infoAddress_ = infoAddress;
    infoButton_->Show(!infoAddress_.empty());
    Layout();
    Fit();
    closeButton_->SetFocus();
    Show();
}

bool hvnPLWUpdaterDlg::OpenReplyAddress(const wxString& address) const
{
    // The reply comes from the network: only web addresses are opened.
    if (!address.StartsWith("https://") && !address.StartsWith("http://")) {
        wxLogWarning("Update: the address \"%s\" is no web address and is not opened.", address);
        return false;
    }
    host_->OpenAddress(FillLanguagePlaceholders(address, settings_->LanguageCode));
    return true;
}

void hvnPLWUpdaterDlg::OnDownloadClick(wxCommandEvent&)
{
    OpenReplyAddress(downloadAddress_);
    Close();
}

void hvnPLWUpdaterDlg::OnInfoClick(wxCommandEvent&)
{
    if (infoAddress_.empty())
        return;
    OpenReplyAddress(infoAddress_);
    Close();
}

void hvnPLWUpdaterDlg::OnCloseClick(wxCommandEvent&)
{
    Close();
}

void hvnPLWUpdaterDlg::OnCloseWindow(wxCloseEvent&)
{
    if (dontCheck_->GetValue()) {
        settings_->CheckUpdates = false;
        wxConfigBase* store = host_->ProgramSettingsStore();
        if (store != nullptr) {
            store->Write("/GlobalOptions/CheckUpdates", 0);
            store->Flush();
        }
    }
    Destroy();
}
