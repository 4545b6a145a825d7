// The order-form values that the order commands hand to the archive writer.
#pragma once

#include <wx/string.h>

struct OrderFormData {
    wxString Remarks;
    wxString CustomerOrderNo;
    double ShippingPrice = 0.0; // in currency units
    wxString PromotionCode;
    // The system description of the customer's computer.
    wxString OsName;
    wxString OsVersion;
    wxString OsPlatform;
    wxString NumCpu;
    wxString ScreenResX;
    wxString ScreenResY;
    wxString ScreenPpi;
    // The shipping page's check boxes: a signature on delivery, insurance.
    bool SignatureRequired = false;
    bool InsurePackage = false;
};

// The seven system texts of the form data from this computer's description.
void FillSystemInformation(OrderFormData& form);
