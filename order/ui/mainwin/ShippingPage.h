// The page "Versand und Sonstiges": the shipping method, the customer's own
// parcel-service account, signature and insurance of the parcel, the
// promotion code, the customer's order number, the tax exemption of the
// overseas site and the remarks, with the delivery dates below
// (DeliveryCalendar). The page computes nothing itself: the shipping master
// offers the methods and prices them, the start-up scripts give the values
// its labels show.
#pragma once

#include <wx/event.h>
#include <wx/string.h>

class MainWin;
class UserProfile;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxPanel;
class wxStaticLine;
class wxStaticText;
class wxTextCtrl;

class ShippingPage : public wxEvtHandler {
public:
    // Binds the page's controls on the window.
    explicit ShippingPage(MainWin& window);

    // The page's controls on the page panel.
    void Create(wxPanel* page);
    // The click on the account number, the promotion note's smaller font
    // and the tax exemption, which exists at the overseas site only.
    void FinishForSite(bool overseas);
    // Refills the shipping methods from the shipping master and selects the
    // profile's method: an old code is translated through the master's
    // section "ShippingTypes" and stored back; a code no longer offered is
    // cleared (an empty list changes neither), except while the postcode
    // gets no parcel: then no method is selected and the profile keeps its
    // own, which comes back with a postcode that does. Sets the own-account
    // box from the profile and hides the signature and insurance boxes at
    // DURNAT. The choice is as wide as its longest method; a postcode the
    // tables do not place shows the note why no parcel service is offered.
    void UpdateShippingTypes();
    // Stores the code of the selected method (the first without a
    // selection, nothing without methods) into the profile, recomputes the
    // shipping cost when its inputs changed and refills the methods.
    void StoreShippingMethod();
    // Brings the own-account labels and the profile flag in line with the
    // box; while it is ticked asks for the account number (without
    // alwaysAsk only when the field shows 5 characters or fewer). Then the
    // shipping cost is recomputed (forced), the methods refilled and the
    // calendar updated.
    void UpdateShippingAccount(bool alwaysAsk);
    // The profile's own parcel-service account in the page.
    void ShowProfile(const UserProfile& profile);
    // The page into the profile: the selected method's code (a choice
    // without a selection leaves the profile's method: the page selects it,
    // or clears it where the method is not on offer) and the own account,
    // its number escaped.
    void ReadProfile(UserProfile& profile) const;

    // The texts of the remarks, the customer's order number and the
    // promotion-code fields.
    wxString GetRemarks() const;
    wxString GetCustomerOrderNo() const;
    wxString GetPromotionCodeText() const;
    // Sets the remarks field's text as if typed (its change handlers run).
    void SetRemarks(const wxString& text);
    bool IsOwnShipperAccountChecked() const;
    wxString GetShipperAccountText() const;
    bool IsSignatureChecked() const;
    bool IsInsuranceChecked() const;
    void SetInsuranceChecked(bool checked);

    wxChoice* GetShippingMethodChoice() const { return shippingMethodChoice_; }
    wxStaticText* GetShippingNote() const { return shippingNote_; }
    wxCheckBox* GetShippingAccountBox() const { return shippingAccountBox_; }
    wxStaticText* GetShippingAccountCaption() const { return shippingAccountCaption_; }
    // The account number, a label inside its sunken panel.
    wxStaticText* GetShippingAccountNumber() const { return shippingAccountNumber_; }
    wxStaticText* GetShippingAccountNote() const { return shippingAccountNote_; }
    wxCheckBox* GetSignatureBox() const { return signatureBox_; }
    wxCheckBox* GetInsuranceBox() const { return insuranceBox_; }
    wxTextCtrl* GetPromotionCodeField() const { return promotionCodeField_; }
    wxTextCtrl* GetCustomerOrderNoField() const { return customerOrderNoField_; }
    wxCheckBox* GetTaxExemptBox() const { return taxExemptBox_; }
    wxButton* GetTaxExemptButton() const { return taxExemptButton_; }
    wxTextCtrl* GetRemarksField() const { return remarksField_; }

private:
    void OnShippingMethodChoice(wxCommandEvent& event);
    void OnShippingAccountCheckbox(wxCommandEvent& event);
    void OnShippingAccountClick(wxMouseEvent& event);
    void OnSignatureCheckbox(wxCommandEvent& event);
    // Follows the goods value with the insurance recommendation (at
    // 1000.00 or more) and warns each time the box is cleared while it is
    // recommended; the warning is taken as declining the insurance.
    void OnInsuranceCheckbox(wxCommandEvent& event);
    void OnPromotionCodeText(wxCommandEvent& event);
    void OnTaxExemptCheckbox(wxCommandEvent& event);
    void OnTaxExemptExplain(wxCommandEvent& event);

    MainWin& window_;
    wxChoice* shippingMethodChoice_ = nullptr;
    // Why the tables offer no parcel service for the address; hidden while
    // they do.
    wxStaticText* shippingNote_ = nullptr;
    wxCheckBox* shippingAccountBox_ = nullptr;
    wxStaticText* shippingAccountCaption_ = nullptr;
    wxStaticText* shippingAccountNumber_ = nullptr;
    wxStaticText* shippingAccountNote_ = nullptr;
    wxCheckBox* signatureBox_ = nullptr;
    wxCheckBox* insuranceBox_ = nullptr;
    wxTextCtrl* promotionCodeField_ = nullptr;
    wxStaticText* promotionNote_ = nullptr;
    wxTextCtrl* customerOrderNoField_ = nullptr;
    wxStaticLine* taxExemptLine_ = nullptr;
    wxCheckBox* taxExemptBox_ = nullptr;
    wxButton* taxExemptButton_ = nullptr;
    wxTextCtrl* remarksField_ = nullptr;
};
