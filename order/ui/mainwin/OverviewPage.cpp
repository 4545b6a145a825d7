// The page "Übersicht und Bestellung": the order view, the terms, and the
// three ways an order leaves the program (an order file, an online order,
// a request for a quotation), each after the checks of the form and of the
// basket's panel files.
#include "ui/mainwin/OverviewPage.h"
#include "ui/mainwin/BrowserLaunch.h"
#include "ui/mainwin/CheckResult.h"
#include "ui/mainwin/MainWin.h"

#include "ui/ArticlesView.h"
#include "ui/DialogPrompts.h"
#include "ui/OrderApp.h"

#include "Basket/Basket.h"

#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Object.h"
#include "Interpreter/Text/Text.h"
#include "Shipping/OrderContext.h"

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

// The handlers are bound on the window, not on the buttons, because button and checkbox events
// travel up to it. That lets the constructor run before Create has made a single control; the
// window's wxFrame base is already constructed by then, although the window itself is not yet
// finished.
OverviewPage::OverviewPage(MainWin& window) : window_(window)
{
    window_.Bind(wxEVT_BUTTON, &OverviewPage::OnDebugSave, this, MainWinIds::kDebugSaveButtonId);
    window_.Bind(wxEVT_CHECKBOX, &OverviewPage::OnTermsToggled, this, MainWinIds::kTermsBoxId);
    window_.Bind(wxEVT_BUTTON, &OverviewPage::OnWhatIsMissing, this, MainWinIds::kWhatIsMissingId);
    window_.Bind(wxEVT_BUTTON, &OverviewPage::OnShowTerms, this, MainWinIds::kShowTermsId);
    window_.Bind(wxEVT_BUTTON, &OverviewPage::OnSaveOrderFile, this, MainWinIds::kSaveOrderFileId);
    window_.Bind(wxEVT_BUTTON, &OverviewPage::OnSendOrder, this, MainWinIds::kSendOrderId);
    window_.Bind(wxEVT_BUTTON, &OverviewPage::OnRequestQuotation, this, MainWinIds::kRequestQuotationId);
    window_.Bind(wxEVT_BUTTON, &OverviewPage::OnWriteQuotationFile, this, MainWinIds::kQuotationFileId);
    window_.Bind(wxEVT_BUTTON, &OverviewPage::OnPrintOverview, this, MainWinIds::kPrintOverviewId);
}

void OverviewPage::Create(wxPanel* page)
{
    const int border = window_.FromDIP(5);
    auto* column = new wxBoxSizer(wxVERTICAL);
    page->SetSizer(column);
    // The view is the only item of the column with a proportion, so it takes all the spare height
    // and the rows below keep theirs.
    column->Add(window_.Views().MakeView(page, FormViews::kOrderBit), 1, wxEXPAND | wxALL, window_.FromDIP(10));

    auto* termsRow = new wxBoxSizer(wxHORIZONTAL);
    column->Add(termsRow, 0, wxEXPAND);
    const int centred = wxALIGN_CENTER_VERTICAL | wxALL;
    // This spacer and the last one of the row share the spare width equally, which centres the
    // controls between them.
    termsRow->Add(window_.FromDIP(5), window_.FromDIP(5), 1, centred, border);
    whatIsMissingButton_ = new wxButton(page, MainWinIds::kWhatIsMissingId, TranslatedText("Was fehlt noch?"));
    termsRow->Add(whatIsMissingButton_, 0, centred, border);
    termsRow->Add(window_.FromDIP(5), window_.FromDIP(5), 0, centred, border);
    // The box and its button sit on a panel of their own so that ShowSendState can highlight both
    // by colouring one background.
    termsPanel_ =
        new wxPanel(page, MainWinIds::kTermsPanelId, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER);
    auto* termsBox = new wxBoxSizer(wxHORIZONTAL);
    termsPanel_->SetSizer(termsBox);
    termsBox_ = new wxCheckBox(termsPanel_, MainWinIds::kTermsBoxId,
                               TranslatedText("Ich erkenne die Allgemeinen Geschäftsbedingungen an."));
    termsBox->Add(termsBox_, 0, wxALIGN_CENTER_VERTICAL);
    termsBox->Add(window_.FromDIP(5), window_.FromDIP(5));
    termsBox->Add(new wxButton(termsPanel_, MainWinIds::kShowTermsId, TranslatedText("AGB anzeigen")), 0,
                  wxALIGN_CENTER_VERTICAL);
    termsRow->Add(termsPanel_, 0, centred, border);
    termsRow->Add(window_.FromDIP(5), window_.FromDIP(5), 0, centred, border);
    termsRow->Add(window_.FromDIP(5), window_.FromDIP(5), 1, centred, border);

    column->Add(new wxStaticLine(page, wxID_STATIC), 0, wxEXPAND | wxALL, border);

    // The ways out, then the page buttons with the version; where the window
    // is too narrow for both on one line (long labels of a language), the
    // page buttons go to a line of their own instead of out of sight.
    auto* bottom = new wxWrapSizer(wxHORIZONTAL);
    column->Add(bottom, 0, wxEXPAND | wxALL, border);
    auto* sendRow = new wxBoxSizer(wxHORIZONTAL);
    bottom->Add(sendRow, 0, wxALIGN_CENTER_VERTICAL);
    // Each call appends to the send row, so the order of the calls is the order on screen. Label
    // and tooltip are the untranslated texts; a null tooltip sets none.
    const auto button = [&](wxWindowID id, const char* label, const char* tooltip) {
        auto* b = new wxButton(page, id, TranslatedText(label));
        if (tooltip != nullptr)
            b->SetToolTip(TranslatedText(tooltip));
        sendRow->Add(b, 0, centred, border);
        return b;
    };
    button(MainWinIds::kPrintOverviewId, "Übersicht drucken...", nullptr);
    debugSaveButton_ = button(MainWinIds::kDebugSaveButtonId, "Debug Save", nullptr);
    quotationFileButton_ = button(MainWinIds::kQuotationFileId, "Gronk", nullptr);
    sendRow->Add(window_.FromDIP(5), window_.FromDIP(5), 1, centred, border);
    // The slots have fixed meanings whatever the order on screen: 0 is the online order, 1 the
    // order file and 2 the quotation. ShowSendState relies on slot 2 and FinishControls on slot 0.
    sendButtons_[1] = button(MainWinIds::kSaveOrderFileId, "Als Bestelldatei speichern...",
                             "Bestellung in eine Datei zum manuellen Versand speichern.\nDiese können Sie dann z.B. "
                             "per Email oder als Anlage zum Kundenmaterial zu uns senden.");
    sendRow->Add(new wxStaticLine(page, wxID_STATIC, wxDefaultPosition, wxDefaultSize, wxLI_VERTICAL), 0, wxEXPAND);
    sendButtons_[0] = button(MainWinIds::kSendOrderId, "Bestellung online abschicken...",
                             "Bestellung online versenden und verbindlich bei uns aufgeben");
    sendRow->Add(new wxStaticLine(page, wxID_STATIC, wxDefaultPosition, wxDefaultSize, wxLI_VERTICAL), 0, wxEXPAND);
    sendButtons_[2] = button(MainWinIds::kRequestQuotationId, "Angebot anfordern...",
                             "Angebot für diesen Warenkorb anfordern (keine Bestellung).");
    // Takes the spare width of the line, so that the page buttons stand at its right end.
    bottom->Add(window_.FromDIP(5), window_.FromDIP(5), 1, centred, border);
    // Back, and forward round to the first page as on every page.
    auto* pageRow = new wxBoxSizer(wxHORIZONTAL);
    bottom->Add(pageRow, 0, wxALIGN_CENTER_VERTICAL);
    // 5 is this page's index, under which the window keeps the two buttons.
    pageRow->Add(window_.MakePageButtons(page, 5), 0, centred, border);
    pageRow->Add(window_.FromDIP(10), window_.FromDIP(5));
    // The text stands only until FinishControls sets the version.
    versionLabel_ = new wxStaticText(page, wxID_STATIC, "V0.00");
    versionLabel_->SetFont(wxFont(7, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "Sans"));
    pageRow->Add(versionLabel_, 0, wxALIGN_BOTTOM | wxALL, border);
}

void OverviewPage::OnTermsToggled(wxCommandEvent&)
{
    // The check runs again without its report, since ticking a box should not open a message.
    window_.CheckInputs(false);
}

void OverviewPage::OnWhatIsMissing(wxCommandEvent&)
{
    // The report names the inputs; with every input complete, only the
    // terms can be missing.
    if (window_.CheckInputs(true) && termsBox_ != nullptr && !termsBox_->GetValue())
        window_.GetPrompts().messageBox(
            TranslatedText("Bitte erkennen Sie die Allgemeinen Geschäftsbedingungen an: das Kästchen "
                           "neben \"AGB anzeigen\"."),
            TranslatedText("Was fehlt noch?"), wxOK | wxICON_INFORMATION);
}

void OverviewPage::OnShowTerms(wxCommandEvent&)
{
    // A missing value, one that is not a string and an empty string all end in an empty text and
    // so lead to the help page. The type has to be tested before the cast.
    Expr::Object* address = window_.Interpreter().FindValue(u"AGB-URL");
    const wxString text = address != nullptr && Expr::Is(address, Expr::kStringType)
                              ? Expr::ToWxString(static_cast<Expr::StringObject*>(address)->text)
                              : wxString();
    // Without an address of the installation's own the terms shipped with
    // the help pages are shown.
    if (text.empty()) {
        if (const HelpController* help = window_.Program().help.get())
            help->OpenContext("plw_Order_Terms");
        // Returns even when there is no help controller, so the browser is not started with an
        // empty address.
        return;
    }
    LaunchBrowser(text);
}

void OverviewPage::OnSaveOrderFile(wxCommandEvent&)
{
    // A refusal here ends the handler before a file is written or the basket touched.
    if (!window_.CheckBasketFiles())
        return;
    wxString path;
    // When no order was saved, the basket and the selected page stay as they are.
    if (!window_.Application().SaveOrder(path, true, true, true))
        return;
    const int answer = window_.GetPrompts().messageBox(
        wxString::Format(TranslatedText("Ihr Auftrag wurde in %s gespeichert.\nEs wird nun der Warenkorb geleert. "
                                        "Möchten Sie ihn vorher speichern?"),
                         path),
        TranslatedText("Speichern erfolgt"), wxYES_NO | wxCANCEL | wxICON_INFORMATION);
    // No empties the basket at once. Yes empties it only if it was really saved: if the customer
    // then cancels the file dialog, SaveCurrentBasket returns false and the rows stay. Cancel
    // keeps them too.
    if (answer == wxNO || (answer == wxYES && window_.SaveCurrentBasket())) {
        ResetBasket(window_.Interpreter());
        // Must follow the reset: it brings the kept basket on disk and the basket views in line
        // with the emptied one. Otherwise the rows already ordered could come back at the next
        // start.
        window_.BasketChanged();
    }
    // Every answer, Cancel included, leads back to the basket page.
    window_.ChangePage(1);
}

namespace {

// Whether the customer confirms the sending.
bool Confirmed(const DialogPrompts& prompts, const char* question)
{
    // Anything but an explicit Yes, such as closing the dialog, counts as a refusal.
    return prompts.messageBox(TranslatedText(question), TranslatedText("Bestätigen"), wxYES_NO | wxICON_QUESTION) ==
           wxYES;
}

} // namespace

void OverviewPage::OnSendOrder(wxCommandEvent&)
{
    // While an order is on its way the basket cannot be sent again.
    if (window_.Application().IsSending())
        return;
    // The file check comes first because it may reload the basket, and the question should concern
    // the rows as they will be sent. If the check fails, the customer is not asked.
    if (window_.CheckBasketFiles() && window_.ConfirmOrderSending())
        window_.Application().UploadOrder(true);
}

void OverviewPage::OnRequestQuotation(wxCommandEvent&)
{
    if (window_.Application().IsSending())
        return;
    // The true lets rows priced on request pass the check, which an order does not allow; the
    // false given to UploadOrder marks the request as not being an order.
    if (window_.CheckBasketFiles(true) && Confirmed(window_.GetPrompts(), "Angebot jetzt anfordern?"))
        window_.Application().UploadOrder(false);
}

// Unlike OnSaveOrderFile, this runs no check beforehand and leaves the basket and the page alone
// afterwards.
void OverviewPage::OnWriteQuotationFile(wxCommandEvent&)
{
    wxString path;
    window_.Application().SaveOrder(path, true, true, false);
}

// Sets the whole page from three facts: valid inputs, ticked terms and quotationOnly. With ticked
// terms, invalid inputs and quotationOnly set, only the quotation button is usable, and the button
// asking what is missing stays visible because an order is still not possible. Without the tick no
// send button is usable.
void OverviewPage::ShowSendState(bool inputsValid, bool quotationOnly, const ValidationColours& colours)
{
    const bool ticked = termsBox_ != nullptr && termsBox_->GetValue();
    const bool ready = inputsValid && ticked;
    for (wxButton* button : sendButtons_) {
        // Controls that do not exist yet are passed over, here and below.
        if (button == nullptr)
            continue;
        // Rows priced on request keep the quotation open.
        const bool usable = ready || (ticked && button == sendButtons_[2] && quotationOnly);
        button->Enable(usable);
        // A null colour gives the button its default background back.
        button->SetBackgroundColour(usable ? wxColour(192, 240, 160) : wxNullColour);
    }
    if (termsPanel_ != nullptr) {
        termsPanel_->SetBackgroundColour(ticked ? wxNullColour : colours.highlightBackground);
        // A new background colour need not show until the panel is repainted.
        termsPanel_->Refresh();
    }
    if (whatIsMissingButton_ != nullptr) {
        // Whenever sending is not possible, the button says why.
        whatIsMissingButton_->SetBackgroundColour(colours.highlightBackground);
        whatIsMissingButton_->SetForegroundColour(colours.highlightText);
        // Equal values mean that the visibility is wrong: shown although ready, or hidden although
        // not. Only then is the button switched and the page laid out again, which spares a layout
        // at every check.
        if (whatIsMissingButton_->IsShown() == ready) {
            whatIsMissingButton_->Show(!ready);
            // The row has to close up or make room, as a sizer gives hidden controls no space.
            whatIsMissingButton_->GetParent()->Layout();
        }
    }
}

void OverviewPage::OnDebugSave(wxCommandEvent&)
{
}

namespace {

void MakeBold(wxWindow* window)
{
    // GetFont returns a copy, so the changed font takes effect only through SetFont.
    wxFont font = window->GetFont();
    font.SetWeight(wxFONTWEIGHT_BOLD);
    window->SetFont(font);
}

} // namespace

// Needs Create to have run, since the controls are used here without a null test.
void OverviewPage::FinishControls(const wxString& version)
{
    MakeBold(sendButtons_[0]);
    // The makers' own tools are never shown to customers.
    for (wxButton* tool : {debugSaveButton_, quotationFileButton_}) {
        tool->Disable();
        // Hidden buttons take no room, so the send row closes up once it is laid out.
        tool->Hide();
    }
    // A version of 1.2 reads "V1.2".
    versionLabel_->SetLabel(wxString("V") + version);
}
