// The controls of the page "Zahlungsweise" (the card holder's address is
// the card block of the address controls).
#pragma once

class wxBoxSizer;
class wxCheckBox;
class wxChoice;
class wxPanel;
class wxStaticText;
class wxTextCtrl;

struct PaymentControls {
    wxChoice* method = nullptr;
    wxBoxSizer* box = nullptr;
    wxPanel* cardPanel = nullptr;
    wxPanel* cardGrid = nullptr;
    wxStaticText* cardNote = nullptr;
    wxPanel* invoiceNote = nullptr;
    wxStaticText* invoiceText = nullptr;
    wxPanel* prepaymentNote = nullptr;
    wxPanel* debitPanel = nullptr;
    wxStaticText* mandate = nullptr;
    wxChoice* issuer = nullptr;
    wxTextCtrl* holder = nullptr;
    wxTextCtrl* number = nullptr;
    wxTextCtrl* check = nullptr;
    wxChoice* month = nullptr;
    wxChoice* year = nullptr;
    wxCheckBox* sameAsBilling = nullptr;
    wxTextCtrl* debitHolder = nullptr;
    wxTextCtrl* iban = nullptr;
    wxTextCtrl* bic = nullptr;
};
