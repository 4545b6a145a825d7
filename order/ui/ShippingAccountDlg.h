// The customer's own parcel-service account (UPS or FedEx) on the shipping
// page: the dialog in which its number is typed, and the page's handler of
// the account check box and number label.
#pragma once

#include "ui/DialogLayout.h"
#include "ui/DialogPrompts.h"

#include <wx/dialog.h>

namespace Expr {
class Context;
}
class wxCheckBox;
class wxCommandEvent;
class wxStaticText;
class wxTextCtrl;

class ShippingAccountDlg : public wxDialog, public DialogBuilderQueries {
public:
    static constexpr wxWindowID ID_DIALOG = 10000;
    static constexpr wxWindowID ID_ACCOUNT = 10001;

    ShippingAccountDlg() = default;
    ShippingAccountDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                       const wxSize& size = wxSize(400, 300),
                       long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxSize(400, 300),
                long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);

    wxTextCtrl* account = nullptr;

private:
    void CreateControls();
    void OnText(wxCommandEvent& event);
    // Enter in the field ends the dialog with OK, as the OK button does.
    void OnEnter(wxCommandEvent& event);

    wxDECLARE_DYNAMIC_CLASS(ShippingAccountDlg);
};

// The shipping page's controls of the own account.
struct ShipperAccountControls {
    wxCheckBox* ownAccount; // "Ich habe ein eigenes Paketdienst-Konto:"
    wxStaticText* caption;  // "Paketdienst-Kontonr. (UPS oder FedEx):"
    wxStaticText* note;     // the note on the shipping costs
    wxStaticText* number;   // the account number
};

// The page's handler: a click on the check box (alwaysAsk false) or on the
// number label (alwaysAsk true). The box's state goes into the current
// profile's shippingCustIdEnabled and enables the three labels. While it is
// checked the number is asked for (without alwaysAsk only when the label
// holds 5 characters or fewer); OK takes the text as typed, an empty one
// switching the own account off; Cancel changes nothing. Afterwards the
// page lets the shipping master recompute (forced), refills its shipping
// methods and calendar and updates its summaries.
void AskShipperAccount(Expr::Context& context, wxWindow* parent, const ShipperAccountControls& controls, bool alwaysAsk,
                       const DialogPrompts& prompts = DialogPrompts());
