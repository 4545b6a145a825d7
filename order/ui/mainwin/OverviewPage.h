// The page "Übersicht und Bestellung": the order view, the terms, the
// printed overview and the three ways an order leaves the program (an order
// file, an online order, a request for a quotation), each after the checks
// of the form and of the basket's panel files, which the window runs.
#pragma once

#include <array>

#include <wx/event.h>
#include <wx/string.h>

class MainWin;
struct ValidationColours;
class wxButton;
class wxCheckBox;
class wxPanel;
class wxStaticText;

class OverviewPage : public wxEvtHandler {
public:
    // Binds the page's buttons and the terms box on the window.
    explicit OverviewPage(MainWin& window);

    // The page's controls on the page panel.
    void Create(wxPanel* page);
    // The online order's button bold, the makers' own tools ("Debug Save",
    // "Gronk") disabled and hidden, the version label "V" and the version.
    void FinishControls(const wxString& version);
    // The send buttons enabled and light green only with valid inputs and
    // the terms ticked (the quotation also with rows priced on request
    // only); the terms panel highlighted while unticked; "Was fehlt noch?"
    // shown whenever sending is not possible.
    void ShowSendState(bool inputsValid, bool quotationOnly, const ValidationColours& colours);
    // What is printed: the page the order view shows (see PrintableOverview)
    // with the billing and shipping address, the payment method and the
    // delivery date (or the note of the delivery limit) as the form shows
    // them (see WithOverviewDetails).
    wxString PrintedOverview() const;

    // The send buttons: online order (0), order file (1), quotation (2).
    wxButton* GetSendButton(int index) const { return sendButtons_[index]; }
    wxCheckBox* GetTermsBox() const { return termsBox_; }
    wxButton* GetWhatIsMissingButton() const { return whatIsMissingButton_; }
    wxStaticText* GetVersionLabel() const { return versionLabel_; }

private:
    // The terms box checks without report; "Was fehlt noch?" with it, and
    // with every input complete says that the terms are to be accepted.
    void OnTermsToggled(wxCommandEvent& event);
    void OnWhatIsMissing(wxCommandEvent& event);
    // Opens AGB-URL in the browser when it holds a text, else the terms
    // shipped with the help pages (topic "plw_Order_Terms").
    void OnShowTerms(wxCommandEvent& event);
    // After the checks: the order written to a file of the customer's
    // choice, then the question whether to save the basket before it is
    // emptied; the "Warenkorb" page afterwards.
    void OnSaveOrderFile(wxCommandEvent& event);
    // After the checks and a Yes: the order, or the request for a
    // quotation, uploaded.
    void OnSendOrder(wxCommandEvent& event);
    void OnRequestQuotation(wxCommandEvent& event);
    // The hidden "Gronk": a quotation request written to a file.
    void OnWriteQuotationFile(wxCommandEvent& event);
    // Prints PrintedOverview under the header of OverviewPrintHeader, after
    // the print dialog.
    void OnPrintOverview(wxCommandEvent& event);
    // The always hidden "Debug Save" button: does nothing.
    void OnDebugSave(wxCommandEvent& event);

    MainWin& window_;
    std::array<wxButton*, 3> sendButtons_{};
    wxCheckBox* termsBox_ = nullptr;
    wxPanel* termsPanel_ = nullptr;
    wxButton* whatIsMissingButton_ = nullptr;
    wxButton* debugSaveButton_ = nullptr;
    wxButton* quotationFileButton_ = nullptr;
    wxStaticText* versionLabel_ = nullptr;
};
