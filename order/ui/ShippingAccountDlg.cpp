/*
 * Asks for the customer's own parcel service account number and keeps the order form's controls
 * and the current profile in step with the answer. AskShipperAccount starts from the state of the
 * check box, shows the dialog only if a number is needed, and writes the number into a label of
 * the form. In the profile it changes only the flag shippingCustIdEnabled.
 */
#include "ui/ShippingAccountDlg.h"

#include "Basket/UserProfile.h"

#include "Interpreter/Core/Context.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(ShippingAccountDlg, wxDialog);

ShippingAccountDlg::ShippingAccountDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                       const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

bool ShippingAccountDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                const wxSize& size, long style)
{
    return BuildDialog(this, parent, id, caption, pos, size, style, [this] { CreateControls(); });
}

void ShippingAccountDlg::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    auto* inner = new wxBoxSizer(wxVERTICAL);
    sizer->Add(inner, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    inner->Add(row, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    row->Add(new wxStaticText(this, wxID_STATIC, TranslatedText("Paketdienst-Kontonr. (UPS oder FedEx):")), 0,
             wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // wxTE_PROCESS_ENTER is what makes the field send wxEVT_TEXT_ENTER; without it OnEnter would
    // not be called.
    account = new wxTextCtrl(this, ID_ACCOUNT, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_ENTER);
    row->Add(account, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    inner->Add(OkCancelRow(this, false), 0, wxALIGN_RIGHT | wxALL, 5);
    Bind(wxEVT_TEXT, &ShippingAccountDlg::OnText, this, ID_ACCOUNT);
    Bind(wxEVT_TEXT_ENTER, &ShippingAccountDlg::OnEnter, this, ID_ACCOUNT);
}

void ShippingAccountDlg::OnText(wxCommandEvent& event)
{
    event.Skip();
}

// Enter in the field acts like the OK button: validators and data transfer run first, and the
// dialog stays open if either fails.
void ShippingAccountDlg::OnEnter(wxCommandEvent& event)
{
    event.Skip();
    if (Validate() && TransferDataFromWindow())
        EndModal(wxID_OK);
}

namespace {

// Switches the three labels together so that they always agree; the check box itself is left to
// the caller.
void EnableAccountLabels(const ShipperAccountControls& controls, bool on)
{
    controls.caption->Enable(on);
    controls.note->Enable(on);
    controls.number->Enable(on);
}

} // namespace

void AskShipperAccount(Expr::Context& context, wxWindow* parent, const ShipperAccountControls& controls, bool alwaysAsk,
                       const DialogPrompts& prompts)
{
    // The profile may be null, so each use of it is guarded; the controls are updated either way.
    UserProfile* profile = AsUserProfile(context.FindValue(u"CURRENT-PROFILE"));
    const bool on = controls.ownAccount->IsChecked();
    if (profile != nullptr)
        profile->shippingCustIdEnabled = on;
    EnableAccountLabels(controls, on);
    // A label text of more than five characters counts as a number already entered: "123456" is
    // kept without asking, "12345" brings up the dialog. alwaysAsk skips this test, but not the
    // one for the check box.
    if (!on || (!alwaysAsk && controls.number->GetLabelText().length() > 5))
        return;
    ShippingAccountDlg dialog(parent, ShippingAccountDlg::ID_DIALOG, TranslatedText("Versand"));
    dialog.account->ChangeValue(controls.number->GetLabelText());
    // Cancel keeps the previous number, and the box and the profile's flag stay on as set above.
    if (prompts.showModal(dialog) != wxID_OK)
        return;
    const wxString number = dialog.account->GetValue();
    // SetLabelText escapes an ampersand and GetLabelText undoes that, so an entry such as "1&2" is
    // shown and read back unchanged.
    controls.number->SetLabelText(number);
    if (!number.empty())
        return;
    // OK with an empty field means no account of one's own, so flag, box and labels all go back to
    // off. SetValue sends no event, which is why the labels are switched explicitly.
    if (profile != nullptr)
        profile->shippingCustIdEnabled = false;
    controls.ownAccount->SetValue(false);
    EnableAccountLabels(controls, false);
}
