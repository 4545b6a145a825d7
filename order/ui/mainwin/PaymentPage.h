// The page "Zahlungsweise": the payment methods that the start-up scripts
// offer for the billing country, and below the choice only the details of
// the chosen method: the card data with the card holder's address, a note
// for invoice and for prepayment, the account and the mandate text for
// direct debit. The card holder's address is the card block of the address
// page, which fills its country and region lists.
#pragma once

#include "ui/mainwin/AddressControls.h"
#include "ui/mainwin/PaymentControls.h"

#include <wx/event.h>

class MainWin;
class UserProfile;
class wxPanel;
class wxWindow;
namespace Expr {
class Context;
struct Object;
} // namespace Expr

class PaymentPage : public wxEvtHandler, public AddressLayout {
public:
    // Binds the payment choice and the card holder's address box on the
    // window.
    explicit PaymentPage(MainWin& window);

    // The page's controls on the page panel, the card holder's address
    // handed to the address page.
    void Create(wxPanel* page);
    // At the home site the card data are taken after the order (the page
    // only says so); at the overseas site the invoice note names the
    // countries it holds for. The mandate text wrapped.
    void FinishForSite(bool home, bool overseas);
    // Fills the card's expiry choices: the months 01 to 12, the current
    // year and the twenty following, each with the first selected.
    void FillCardDateChoices();
    // Refills the payment choice from GET-PAYMENT-NAMES, selects the entry
    // and shows its details.
    void FillPaymentChoice(int index);
    // Refills the card-issuer choice from GET-CREDIT-CARD-NAMES and selects
    // the entry.
    void FillCreditCardChoice(int index);
    // The id of the method that the payment choice selects (none selected
    // counts as the first): the first element of that entry of
    // AVAILABLE-PAYMENTS; NIL when the list has no such entry or the entry
    // is NIL.
    Expr::Object* GetSelectedPayment(Expr::Context& context) const;
    // Shows the detail panel of the selected method only: the card panel
    // for CC, the notes for IN and PP, the direct debit for BE, none else.
    void ShowPaymentDetails();
    // Enables the card holder's address fields exactly when "Gleich
    // Rechnungsadresse." is not ticked; their texts stay.
    void UpdateCardAddressFields();
    // The profile's payment method, and its direct debit, texts decoded (a
    // German account of an older profile as its IBAN); away from the home
    // site also its card data and the card holder's address.
    void ShowProfile(const UserProfile& profile);
    // The page into the profile: the selected method, the direct debit (IBAN
    // and BIC without blanks in capitals) and, away from the home site, the
    // card data (the number its digits only, the check number as typed) and
    // the card holder's address, which is the billing address while "Gleich
    // Rechnungsadresse." is ticked. Texts escaped.
    void ReadProfile(UserProfile& profile) const;

    const PaymentControls& GetControls() const { return controls_; }

private:
    wxPanel* CreateCardPanel(wxWindow* parent);
    wxPanel* CreateDebitPanel(wxWindow* parent);
    // The card holder's "Gleich Rechnungsadresse.": its address fields are
    // enabled while it is not ticked; then the profile is brought into step.
    void OnCardAddressCheckbox(wxCommandEvent& event);
    // Shows the method's details; cash on pick-up (CA) makes the shipping
    // master use "PICKUP", any other method takes that back.
    void OnPaymentChoice(wxCommandEvent& event);

    MainWin& window_;
    PaymentControls controls_;
};
