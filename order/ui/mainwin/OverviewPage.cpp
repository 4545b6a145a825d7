// The page "Übersicht und Bestellung": the order view, the terms, and the
// three ways an order leaves the program (an order file, an online order,
// a request for a quotation), each after the checks of the form and of the
// basket's panel files.
#include "ui/mainwin/BrowserLaunch.h"
#include "ui/mainwin/MainWin.h"

#include "ui/ArticlesView.h"
#include "ui/DialogPrompts.h"
#include "ui/OrderApp.h"

#include "Basket/Basket.h"

#include "Interpreter/Core/Application.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Object.h"
#include "Interpreter/Text/Text.h"

#include "UI/HelpController.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/utils.h>
#include <wx/wrapsizer.h>

void MainWin::CreateOverviewPage(wxPanel* page)
{
    const int border = FromDIP(5);
    auto* column = new wxBoxSizer(wxVERTICAL);
    page->SetSizer(column);
    column->Add(views_.MakeView(page, FormViews::kOrderBit), 1, wxEXPAND | wxALL, FromDIP(10));

    auto* termsRow = new wxBoxSizer(wxHORIZONTAL);
    column->Add(termsRow, 0, wxEXPAND);
    const int centred = wxALIGN_CENTER_VERTICAL | wxALL;
    termsRow->Add(FromDIP(5), FromDIP(5), 1, centred, border);
    whatIsMissingButton_ = new wxButton(page, kWhatIsMissingId, TranslatedText("Was fehlt noch?"));
    termsRow->Add(whatIsMissingButton_, 0, centred, border);
    termsRow->Add(FromDIP(5), FromDIP(5), 0, centred, border);
    termsPanel_ = new wxPanel(page, kTermsPanelId, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER);
    auto* termsBox = new wxBoxSizer(wxHORIZONTAL);
    termsPanel_->SetSizer(termsBox);
    termsBox_ = new wxCheckBox(termsPanel_, kTermsBoxId,
                               TranslatedText("Ich erkenne die Allgemeinen Geschäftsbedingungen an."));
    termsBox->Add(termsBox_, 0, wxALIGN_CENTER_VERTICAL);
    termsBox->Add(FromDIP(5), FromDIP(5));
    termsBox->Add(new wxButton(termsPanel_, kShowTermsId, TranslatedText("AGB anzeigen")), 0, wxALIGN_CENTER_VERTICAL);
    termsRow->Add(termsPanel_, 0, centred, border);
    termsRow->Add(FromDIP(5), FromDIP(5), 0, centred, border);
    termsRow->Add(FromDIP(5), FromDIP(5), 1, centred, border);

    column->Add(new wxStaticLine(page, wxID_STATIC), 0, wxEXPAND | wxALL, border);

    // The ways out, then the page buttons with the version; where the window
    // is too narrow for both on one line (long labels of a language), the
    // page buttons go to a line of their own instead of out of sight.
    auto* bottom = new wxWrapSizer(wxHORIZONTAL);
    column->Add(bottom, 0, wxEXPAND | wxALL, border);
    auto* sendRow = new wxBoxSizer(wxHORIZONTAL);
    bottom->Add(sendRow, 0, wxALIGN_CENTER_VERTICAL);
    const auto button = [&](wxWindowID id, const char* label, const char* tooltip) {
        auto* b = new wxButton(page, id, TranslatedText(label));
        if (tooltip != nullptr)
            b->SetToolTip(TranslatedText(tooltip));
        sendRow->Add(b, 0, centred, border);
        return b;
    };
    button(kPrintOverviewId, "Übersicht drucken...", nullptr);
    debugSaveButton_ = button(kDebugSaveButtonId, "Debug Save", nullptr);
    quotationFileButton_ = button(kQuotationFileId, "Gronk", nullptr);
    sendRow->Add(FromDIP(5), FromDIP(5), 1, centred, border);
    sendButtons_[1] = button(kSaveOrderFileId, "Als Bestelldatei speichern...",
                             "Bestellung in eine Datei zum manuellen Versand speichern.\nDiese können Sie dann z.B. "
                             "per Email oder als Anlage zum Kundenmaterial zu uns senden.");
    sendRow->Add(new wxStaticLine(page, wxID_STATIC, wxDefaultPosition, wxDefaultSize, wxLI_VERTICAL), 0, wxEXPAND);
    sendButtons_[0] = button(kSendOrderId, "Bestellung online abschicken...",
                             "Bestellung online versenden und verbindlich bei uns aufgeben");
    sendRow->Add(new wxStaticLine(page, wxID_STATIC, wxDefaultPosition, wxDefaultSize, wxLI_VERTICAL), 0, wxEXPAND);
    sendButtons_[2] = button(kRequestQuotationId, "Angebot anfordern...",
                             "Angebot für diesen Warenkorb anfordern (keine Bestellung).");
    bottom->Add(FromDIP(5), FromDIP(5), 1, centred, border);
    // Back, and forward round to the first page as on every page.
    auto* pageRow = new wxBoxSizer(wxHORIZONTAL);
    bottom->Add(pageRow, 0, wxALIGN_CENTER_VERTICAL);
    pageRow->Add(MakePageButtons(page, 5), 0, centred, border);
    pageRow->Add(FromDIP(10), FromDIP(5));
    versionLabel_ = new wxStaticText(page, wxID_STATIC, "V0.00");
    versionLabel_->SetFont(wxFont(7, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "Sans"));
    pageRow->Add(versionLabel_, 0, wxALIGN_BOTTOM | wxALL, border);
}

void MainWin::OnTermsToggled(wxCommandEvent&)
{
    CheckInputs(false);
}

void MainWin::OnWhatIsMissing(wxCommandEvent&)
{
    // The report names the inputs; with every input complete, only the
    // terms can be missing.
    if (CheckInputs(true) && termsBox_ != nullptr && !termsBox_->GetValue())
        prompts_.messageBox(TranslatedText("Bitte erkennen Sie die Allgemeinen Geschäftsbedingungen an: das Kästchen "
                                           "neben \"AGB anzeigen\"."),
                            TranslatedText("Was fehlt noch?"), wxOK | wxICON_INFORMATION);
}

void MainWin::OnShowTerms(wxCommandEvent&)
{
    Expr::Object* address = GetExprContext()->FindValue(u"AGB-URL");
    const wxString text = address != nullptr && Expr::Is(address, Expr::kStringType)
                              ? Expr::ToWxString(static_cast<Expr::StringObject*>(address)->text)
                              : wxString();
    // Without an address of the installation's own the terms shipped with
    // the help pages are shown.
    if (text.empty()) {
        if (GlobalHelpController != nullptr)
            GlobalHelpController->OpenContext("plw_Order_Terms");
        return;
    }
    LaunchBrowser(text);
}

void MainWin::OnSaveOrderFile(wxCommandEvent&)
{
    if (!CheckBasketFiles())
        return;
    wxString path;
    if (!wxGetApp().SaveOrder(path, true, true, true))
        return;
    const int answer = prompts_.messageBox(
        wxString::Format(TranslatedText("Ihr Auftrag wurde in %s gespeichert.\nEs wird nun der Warenkorb geleert. "
                                        "Möchten Sie ihn vorher speichern?"),
                         path),
        TranslatedText("Speichern erfolgt"), wxYES_NO | wxCANCEL | wxICON_INFORMATION);
    if (answer == wxNO || (answer == wxYES && SaveCurrentBasket())) {
        ResetBasket(*GetExprContext());
        BasketChanged();
    }
    SelectPage(1);
}

namespace {

// Whether the customer confirms the sending.
bool Confirmed(const DialogPrompts& prompts, const char* question)
{
    return prompts.messageBox(TranslatedText(question), TranslatedText("Bestätigen"), wxYES_NO | wxICON_QUESTION) ==
           wxYES;
}

} // namespace

void MainWin::OnSendOrder(wxCommandEvent&)
{
    // While an order is on its way the basket cannot be sent again.
    if (wxGetApp().IsSending())
        return;
    if (CheckBasketFiles() && ConfirmOrderSending())
        wxGetApp().UploadOrder(true);
}

void MainWin::OnRequestQuotation(wxCommandEvent&)
{
    if (wxGetApp().IsSending())
        return;
    if (CheckBasketFiles(true) && Confirmed(prompts_, "Angebot jetzt anfordern?"))
        wxGetApp().UploadOrder(false);
}

void MainWin::OnWriteQuotationFile(wxCommandEvent&)
{
    wxString path;
    wxGetApp().SaveOrder(path, true, true, false);
}
