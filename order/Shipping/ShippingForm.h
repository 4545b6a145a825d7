// The controls of the order form's shipping page that the shipping queries
// read: the customer's own shipper account, the signature and the insurance
// check boxes. The order form implements it; the program context holds it
// for the queries once the form is there.
#pragma once

#include <wx/string.h>

class ShippingForm {
public:
    // "Ich habe ein eigenes Paketdienst-Konto:" is ticked.
    virtual bool IsOwnShipperAccountChecked() const = 0;
    // The text of the account number field, as typed.
    virtual wxString GetShipperAccountText() const = 0;
    // "Unterschrift erforderlich (nur für Privatadressen)" is ticked.
    virtual bool IsSignatureChecked() const = 0;
    // "Paket versichern (empfohlen für Auftrage über $100)" is ticked.
    virtual bool IsInsuranceChecked() const = 0;
    // Ticks or clears the insurance box without sending an event.
    virtual void SetInsuranceChecked(bool checked) = 0;

protected:
    ShippingForm() = default;
    ShippingForm(const ShippingForm&) = default;
    ShippingForm& operator=(const ShippingForm&) = default;
    ~ShippingForm() = default;
};
