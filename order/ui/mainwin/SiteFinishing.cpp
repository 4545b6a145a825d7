// The last stage of building the order form: once all pages exist, the
// run-time bindings, the first entries and what the production site
// changes (SITE: DURNAT the home site, KESWALD the overseas one), then
// fonts, tooltips, colours and wraps. It runs once; a later change of SITE
// does not reach these controls.
#include "ui/mainwin/DeliveryLimit.h"
#include "ui/mainwin/MainWin.h"

#include "ui/DialogPrompts.h"

#include "Shipping/OrderValues.h"

#include "Interpreter/Core/Application.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Object.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/calctrl.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/generic/calctrlg.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/panel.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>

namespace {

// The program version the overview page names.
constexpr const char* kProgramVersion = "6.6.2";

// Swallows the event: the calendars neither select nor change their month
// by click or key.
template <typename Event>
void Ignore(Event&)
{
}

void MakeBold(wxWindow* window)
{
    wxFont font = window->GetFont();
    font.SetWeight(wxFONTWEIGHT_BOLD);
    window->SetFont(font);
}

} // namespace

void MainWin::FinishControls()
{
    Expr::Context& context = *GetExprContext();

    logo_->Bind(wxEVT_LEFT_UP, &MainWin::OnLogoClick, this);
    shippingAccountNumber_->Bind(wxEVT_LEFT_DOWN, &MainWin::OnShippingAccountClick, this);

    for (wxChoice* choice : managementChoices_)
        choice->SetSelection(0);
    speedChoice_->SetSelection(0);

    const bool home = SiteIs(context, u"DURNAT");
    const bool overseas = SiteIs(context, u"KESWALD");
    if (home || overseas) {
        long style = calendars_[0]->GetWindowStyleFlag() & ~static_cast<long>(wxCAL_SUNDAY_FIRST | wxCAL_MONDAY_FIRST);
        style |= home ? wxCAL_MONDAY_FIRST : wxCAL_SUNDAY_FIRST;
        for (wxGenericCalendarCtrl* calendar : calendars_)
            calendar->SetWindowStyleFlag(style);
    }
    if (home) {
        // The card data are taken after the order; the page only says so.
        payment_.cardGrid->Hide();
        payment_.cardNote->SetLabel(TranslatedText(
            "Alle weiteren Informationen zu Ihrer Zahlung erhalten Sie zusammen mit der Auftragsbestätigung."));
    }

    // The calendars only show the delivery dates.
    for (wxGenericCalendarCtrl* calendar : calendars_) {
        calendar->Bind(wxEVT_CHAR, &Ignore<wxKeyEvent>);
        calendar->Bind(wxEVT_LEFT_DOWN, &Ignore<wxMouseEvent>);
        calendar->Bind(wxEVT_LEFT_DCLICK, &Ignore<wxMouseEvent>);
    }

    // The note that the page change shows in place of the calendars.
    Expr::Object* limit = context.FindValue(u"LIMIT-LIEFERZEIT");
    deliveryLimitNote_->SetLabel(DeliveryLimitText(limit != nullptr ? limit : Expr::NIL));
    deliveryLimitNote_->SetBackgroundColour(*wxWHITE);
    deliveryLimitNote_->SetForegroundColour(wxColour(255, 0, 0));
    deliveryLimitNote_->Wrap(calendars_[0]->GetBestSize().x + FromDIP(20));

    MakeBold(listArticlesButton_);
    MakeBold(sendButtons_[0]);
    payment_.mandate->Wrap(FromDIP(700));
    decrypterButton_->SetToolTip(TranslatedText("ZIP-Datei aus PLX2-Dateien entschlüsseln+extrahieren"));
    convertDbButton_->SetToolTip(TranslatedText("Artikeldatenbank konvertieren"));

    deliveryDateLabel_->SetBackgroundColour(wxColour(0, 255, 255));
    deliveryDateLabel_->SetForegroundColour(*wxBLACK);
    deliveryDateLabel_->Refresh();
    deliveryDateLabel_->Update();

    // The makers' own tools are never shown to customers.
    for (wxButton* tool : {debugSaveButton_, quotationFileButton_}) {
        tool->Disable();
        tool->Hide();
    }

    // The position of a speed, not its text, gives the manufacturing days.
    speedChoice_->Clear();
    if (home) {
        speedChoice_->Append(TranslatedText("Standard (5-8 AT)"));
    } else if (overseas) {
        speedChoice_->Append(TranslatedText("Standard"));
    } else {
        wxLogger(wxLOG_Error, __FILE__, __LINE__, "CreateControls", wxLOG_COMPONENT)
            .Log("Undef site in CreateControls()");
    }
    if (home || overseas) {
        speedChoice_->Append(TranslatedText("Eil (3 AT)"));
        speedChoice_->Append(TranslatedText("Express (1 AT)"));
        speedChoice_->SetSelection(0);
    }

    // Panel files dropped on the window become basket positions.
    DragAcceptFiles(true);
    versionLabel_->SetLabel(wxString("V") + kProgramVersion);

    wxFont smaller = promotionNote_->GetFont();
    smaller.SetPointSize(smaller.GetPointSize() - 1);
    promotionNote_->SetFont(smaller);

    // The tax exemption exists at the overseas site only.
    for (wxWindow* item : {static_cast<wxWindow*>(taxExemptLine_), static_cast<wxWindow*>(taxExemptBox_),
                           static_cast<wxWindow*>(taxExemptButton_)})
        item->Show(overseas);
    if (overseas) {
        taxExemptBox_->SetValue(context.FindValue(u"TAX-EXEMPT?") == Expr::T);
        payment_.invoiceText->SetLabel(TranslatedText("Hinweis: Die Zahlungsweise 'Rechnung' ist nur für Firmen "
                                                      "innerhalb der USA, Institute oder ab der dritten Bestellung "
                                                      "zulässig."));
        payment_.invoiceText->Wrap(FromDIP(300));
    }
}
