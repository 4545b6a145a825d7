/*
 * Shows the proxy and language settings and carries them between an OrderSettingsRecord and the
 * dialog's controls. EditSettings is the entry point: it fills the controls, runs the dialog, and
 * only after OK copies the values back and saves them. The proxy fields follow the check box
 * through ApplyProxyEnabling, which has to run after every change of the box, whether by the user
 * or by code. The language is stored as a position in LanguageEntries.
 */
#include "ui/SettingsDlg.h"

#include "Basket/OrderSettings.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/gbsizer.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(SettingsDlg, wxDialog);

SettingsDlg::SettingsDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                         const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

bool SettingsDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                         const wxSize& size, long style)
{
    // The enabling below uses the control pointers, so it must not run when building failed. After
    // a successful build the box is still unchecked, and the four proxy fields start disabled.
    if (!BuildDialog(this, parent, id, caption, pos, size, style, [this] { CreateControls(); }))
        return false;
    ApplyProxyEnabling();
    return true;
}

void SettingsDlg::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    auto* grid = new wxGridBagSizer(0, 0);
    // Applies to grid rows and columns that hold no item.
    grid->SetEmptyCellSize(wxSize(10, 20));
    sizer->Add(grid, 0, wxGROW | wxALL, 6);
    const int cell = wxALIGN_CENTER_VERTICAL | wxALL;
    // Puts a translated text in column 0 of the row; a span of 2 lets the long notes run on under
    // the fields in column 1.
    const auto label = [this, grid, cell](const char* text, int row, int style = 0, int span = 1) {
        auto* control =
            new wxStaticText(this, wxID_STATIC, TranslatedText(text), wxDefaultPosition, wxDefaultSize, style);
        grid->Add(control, wxGBPosition(row, 0), wxGBSpan(1, span), cell, 5);
        return control;
    };
    // Puts an empty text field in column 1, beside the label of the same row.
    const auto field = [this, grid, cell](wxWindowID id, int row, long style = 0, int span = 1,
                                          wxSize size = wxDefaultSize) {
        auto* control = new wxTextCtrl(this, id, wxString(), wxDefaultPosition, size, style);
        grid->Add(control, wxGBPosition(row, 1), wxGBSpan(1, span), cell | wxGROW, 5);
        return control;
    };
    useProxy = new wxCheckBox(this, ID_USE_PROXY, TranslatedText("HTTP-Proxy verwenden"));
    grid->Add(useProxy, wxGBPosition(0, 0), wxGBSpan(1, 2), cell, 5);
    label("HTTP-Proxyserver:", 1);
    // A span of 2 covers columns 1 and 2, so the host field can become wider than the fields below
    // it. The -1 keeps the default height.
    proxyHost = field(ID_PROXY_HOST, 1, 0, 2, wxSize(100, -1));
    label("Proxy Port:", 2);
    proxyPort = field(ID_PROXY_PORT, 2);
    // Five characters are enough for the highest port, 65535. The limit counts characters and does
    // not look at what they are.
    proxyPort->SetMaxLength(5);
    label("Proxy Benutzername:", 3);
    proxyUser = field(ID_PROXY_USER, 3);
    label("Proxy Passwort:", 4);
    proxyPassword = field(ID_PROXY_PASSWORD, 4, wxTE_PASSWORD);
    // Breaks the translated text at 400 pixels, so that a long translation does not widen the
    // whole dialog.
    label("Hinweis: \"Proxy Auto Config\" (proxy.pac) wird nicht unterstützt.", 5, 0, 2)->Wrap(400);
    grid->Add(6, 3, wxGBPosition(6, 0), wxDefaultSpan, wxALIGN_CENTER_HORIZONTAL | cell, 5);
    label("Sprache*:", 7, wxALIGN_RIGHT);
    language = new wxChoice(this, ID_LANGUAGE);
    grid->Add(language, wxGBPosition(7, 1), wxDefaultSpan, cell | wxGROW, 5);
    label("* Änderung der Sprache ist erst nach einem\nNeustart des Bestellprogramms wirksam.", 8, 0, 2);
    grid->Add(6, 3, wxGBPosition(9, 0), wxDefaultSpan, wxALIGN_CENTER_HORIZONTAL | cell, 5);
    // The only stretching item of the outer sizer: it takes the extra height and keeps the buttons
    // at the bottom.
    sizer->Add(6, 3, 1, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    sizer->Add(OkCancelRow(this), 0, wxGROW | wxALL, 5);
    Bind(wxEVT_CHECKBOX, &SettingsDlg::OnUseProxy, this, ID_USE_PROXY);
}

// A disabled field keeps its text, so EditSettings also stores the proxy data while the proxy is
// switched off, and it is there again when the box is checked. The controls must already exist.
void SettingsDlg::ApplyProxyEnabling()
{
    const bool on = useProxy->IsChecked();
    for (wxTextCtrl* field : {proxyHost, proxyPort, proxyUser, proxyPassword})
        field->Enable(on);
}

void SettingsDlg::OnUseProxy(wxCommandEvent&)
{
    ApplyProxyEnabling();
}

// The order matters: OrderLanguageIndex holds a position in this list, 0 for "Deutsch" up to 4 for
// the international Spanish. Moving or inserting entries would change the meaning of settings
// already saved.
const wxArrayString& LanguageEntries()
{
    static const wxArrayString entries = [] {
        wxArrayString list;
        // The ordering program has texts in German and English only: each
        // other language says which of the two it speaks then.
        for (const char* text :
             {"Deutsch", "Englisch", "Französisch (Bestellprogramm auf Deutsch)",
              "Spanisch (Bestellprogramm auf Englisch)", "Spanisch (International, Bestellprogramm auf Englisch)"})
            list.Add(TranslatedText(text));
        return list;
    }();
    return entries;
}

bool EditSettings(wxConfigBase* store, OrderSettingsRecord& settings, const DialogPrompts& prompts)
{
    // The dialog lives until this function returns, so its controls can still be read after
    // showModal has ended.
    SettingsDlg dialog(nullptr, SettingsDlg::ID_DIALOG, TranslatedText("Einstellungen"));
    dialog.useProxy->SetValue(settings.UseHttpProxy);
    dialog.proxyHost->ChangeValue(settings.HttpProxy);
    dialog.proxyPort->ChangeValue(settings.HttpProxyPort);
    dialog.proxyUser->ChangeValue(settings.HttpProxyUser);
    dialog.proxyPassword->ChangeValue(settings.HttpProxyPassword);
    dialog.language->Append(LanguageEntries());
    const int index = settings.OrderLanguageIndex;
    // With five entries an index of 0 to 4 is selected, while -1 or 5 leaves the choice empty. If
    // the user then presses OK without choosing, GetSelection gives wxNOT_FOUND, and that is
    // stored.
    dialog.language->SetSelection(index >= 0 && unsigned(index) < dialog.language->GetCount() ? index : wxNOT_FOUND);
    // Needed again although Create has already done it: SetValue above sends no check box event,
    // so the fields would still follow the unchecked box.
    dialog.ApplyProxyEnabling();
    if (prompts.showModal(dialog) != wxID_OK)
        return false;
    // The record is written only from here on, so any result other than OK leaves it as it was.
    settings.UseHttpProxy = dialog.useProxy->IsChecked();
    settings.HttpProxy = dialog.proxyHost->GetValue();
    settings.HttpProxyPort = dialog.proxyPort->GetValue();
    settings.HttpProxyUser = dialog.proxyUser->GetValue();
    settings.HttpProxyPassword = dialog.proxyPassword->GetValue();
    // Kept for the next start, which the dialog's note promises.
    settings.OrderLanguageIndex = dialog.language->GetSelection();
    SaveSettings(store, settings);
    return true;
}
