// The walk through the pages: the work done on every change of page, the
// page buttons, help by page, and the window's activation, exit and close.
#include "ui/mainwin/MainWin.h"

#include "ui/ArticlesView.h"
#include "ui/DialogPrompts.h"
#include "ui/OrderApp.h"

#include "Basket/KeptBasket.h"
#include "Basket/ProfileStoreKey.h"
#include "Basket/ProfilesFile.h"
#include "Basket/UserProfile.h"
#include "Shipping/OrderContext.h"

#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Object.h"
#include "Interpreter/Text/Text.h"

#include "Other/WindowState.h"

#include <wx/checkbox.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/panel.h>

void MainWin::OnPageChanged(wxBookCtrlEvent& event)
{
    if (!formReady_)
        return;
    const int page = event.GetSelection();
    if (page < 0 || page >= kPageCount)
        return;
    // Every change of page stores the form into the current profile.
    Expr::Context& context = Interpreter();
    UserProfile* profile = AsUserProfile(context.FindValue(u"CURRENT-PROFILE"));
    if (profile != nullptr)
        profiles_.ToProfile(*profile);
    // The shipping cost and the offered methods follow the basket and the
    // addresses on the pages that show them.
    if (page == 4 || page == 5) {
        basket_.UpdatePromotion(false);
        UpdateShippingTypes();
    }
    // A changed profile is shown again, and its billing address sets the
    // tax of the order (with the texts as the profile stores them).
    if (profile != nullptr && profiles_.ShowAgainIfChanged(*profile)) {
        if (page == 4 || page == 5)
            shipping_.UpdateShippingAccount(false);
        addresses_.UpdateCopiedBlocks();
        const ProfileAddress& billing = profile->billingAddr;
        context.CallSymbol(context.Intern(u"SET-TAX-FOR-DESTINATION"),
                           {Expr::NewString(Expr::ToUtf16(billing.country)),
                            Expr::NewString(Expr::ToUtf16(billing.region)), Expr::Truth(!billing.taxno.empty())});
    }
    switch (page) {
    case 0:
        views_.GetSmallBasketView()->UpdateView();
        UpdateValues(kSearchResultBit | kSmallBasketBit);
        break;
    case 1:
        UpdateValues(kBasketBit);
        break;
    case 4:
        calendar_.UpdateCalendar();
        UpdateValues(kNoViews);
        calendar_.ApplyDeliveryLimit();
        break;
    case 5:
        UpdateValues(kOrderBit);
        CheckInputs(true);
        views_.GetOrderView()->UpdateView();
        pages_[5]->Refresh();
        pages_[5]->Update();
        break;
    default:
        UpdateValues(kNoViews);
        break;
    }
}

void MainWin::SelectPage(int page)
{
    notebook_->SetSelection(static_cast<std::size_t>(page));
}

void MainWin::OnNextPage(wxCommandEvent&)
{
    const int count = static_cast<int>(notebook_->GetPageCount());
    if (count == 0)
        return;
    SelectPage((notebook_->GetSelection() + 1) % count);
}

void MainWin::OnPreviousPage(wxCommandEvent&)
{
    const int count = static_cast<int>(notebook_->GetPageCount());
    if (count == 0)
        return;
    const int selected = notebook_->GetSelection();
    SelectPage(selected <= 0 ? count - 1 : selected - 1);
}

void MainWin::OnActivate(wxActivateEvent&)
{
    // Coming back to the window is when panel files may have changed in the
    // design program: check them soon.
    app_.RestartBasketWatch();
}

void MainWin::OnClose(wxCloseEvent& event)
{
    OrderApp& app = app_;
    if (app.IsSending()) {
        // The order is on its way: the window waits for the answer, or goes
        // without it and keeps the basket noted as possibly sent. Either way
        // nothing here waits for the transfer.
        app.BeginCloseQuestion();
        const int answer =
            event.CanVeto()
                ? prompts_.askChoice(
                      app.IsUploadAnOrder()
                          ? TranslatedText("Ihr Auftrag wird gerade übertragen, und ob er angekommen ist, ist noch "
                                           "nicht bekannt. Möchten Sie auf die Antwort des Servers warten?\n\nWenn "
                                           "Sie jetzt schließen, bleibt der Warenkorb erhalten und wird beim "
                                           "nächsten Start als möglicherweise abgeschickt gezeigt.")
                          : TranslatedText("Ihre Angebotsanforderung wird gerade übertragen, und ob sie angekommen "
                                           "ist, ist noch nicht bekannt. Möchten Sie auf die Antwort des Servers "
                                           "warten?\n\nWenn Sie jetzt schließen, bleibt der Warenkorb erhalten."),
                      TranslatedText("Programm beenden"), TranslatedText("Warten"), TranslatedText("Schließen"),
                      wxString(), false)
                : wxNO;
        // An outcome that came meanwhile is told now, or, when the window
        // goes, ends the upload as the outcome of one left behind.
        app.EndCloseQuestion(answer == wxNO);
        if (answer != wxNO) {
            event.Veto();
            return;
        }
    }
    if (!profiles_.ChangeToProfile(-1, true)) {
        if (event.CanVeto())
            event.Veto();
        return;
    }
    // A basket that was not sent is kept for the next start: closing the
    // window must never lose it.
    Expr::Context& context = Interpreter();
    if (!KeepBasket(context) &&
        prompts_.messageBox(wxString::Format(TranslatedText("Der Warenkorb konnte nicht für den nächsten Start in "
                                                            "\"%s\" aufbewahrt werden. Trotzdem beenden?"),
                                             KeptBasketPath(context)),
                            TranslatedText("Programm beenden"), wxYES_NO | wxICON_WARNING) != wxYES &&
        event.CanVeto()) {
        event.Veto();
        return;
    }
    // Without the credential store a profile without password keeps no bank
    // details: the customer is told before they go.
    bool losing = false;
    for (Expr::Object* cell = context.FindValue(u"STORED-PROFILES"); Expr::IsCons(cell); cell = Expr::Cdr(cell))
        if (const UserProfile* stored = AsUserProfile(Expr::Car(cell)))
            losing = losing || ProfileLosesBankDetails(context, *stored);
    if (losing)
        prompts_.messageBox(TranslatedText("Die Bankverbindung (IBAN, BIC) wird in Profilen ohne Passwort nicht "
                                           "gespeichert, weil der Schlüsselbund des Systems, mit dessen Schlüssel sie "
                                           "verschlüsselt würde, nicht erreichbar ist. Schützen Sie das Profil mit "
                                           "einem Passwort, damit sie gespeichert wird."),
                            TranslatedText("Profil speichern"), wxOK | wxICON_INFORMATION);
    // The frame goes once this handler has returned, so its state is taken
    // now. A profiles file that cannot be written is logged by the writer.
    event.Skip();
    app.AbandonUpload();
    SaveWindowState(program_.settingsStore.get(), this, "Order-Main", nullptr);
    WriteProfilesFile(context);
}
