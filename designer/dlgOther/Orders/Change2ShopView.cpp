/*
 * Puts texts and behaviour on the form that Change2Webshop builds. A tick in a box goes to the
 * model, and the model's "update" notification comes back to UpdateFromModel, which sets both
 * boxes; the view keeps no choice of its own. The links go through the host, to the browser or to
 * the help. The model, the record and the host are borrowed pointers, used as long as the dialog
 * lives.
 */
#include "dlgOther/Orders/Change2ShopView.h"

#include "dlgOther/Common/DialogHost.h"

#include "IO/Orders/ShopAddress.h"
#include "IO/Orders/Webshop.h"
#include "Other/GlobalSettings.h"
#include "UI/HelpController.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace Halvorn::PWGui {

wxIMPLEMENT_DYNAMIC_CLASS(Change2ShopView, Change2Webshop);

// clang-format off
wxBEGIN_EVENT_TABLE(Change2ShopView, Change2Webshop)
    EVT_CHECKBOX(Change2Webshop::UseWebshopId, Change2ShopView::OnUseWebshop)
    EVT_CHECKBOX(Change2Webshop::AskAgainId, Change2ShopView::OnAskAgain)
    EVT_BUTTON(wxID_CANCEL, Change2ShopView::OnClose)
wxEND_EVENT_TABLE()
// clang-format on

Change2ShopView::Change2ShopView(DialogHost& host, wxWindow* parent, Change2ShopModel* model,
                                 const GlobalSettingsRecord& settings)
    : Change2Webshop(parent, 10000, wxGetTranslation(wxString::FromUTF8("Standardeinstellung für Ihre Bestellungen")),
                     wxDefaultPosition, wxSize(400, 300),
                     wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL),
      host_(&host), model_(model), settings_(&settings)
{
    // The texts come before the sizing below, which measures the labels; fitted earlier, the
    // dialog would keep the size of the placeholders.
    SetTexts();
    subscription_ = model_->notifier.Subscribe("update", [this] { UpdateFromModel(); });
    // The links are static texts, which send no command events, and mouse events do not climb to
    // the parent. An entry in the dialog's event table would therefore never see these clicks, so
    // the handlers are bound to the controls themselves.
    helpLink_->Bind(wxEVT_LEFT_DOWN, &Change2ShopView::OnHelpLink, this);
    shopLink_->Bind(wxEVT_LEFT_DOWN, &Change2ShopView::OnShopLink, this);
    Bind(wxEVT_CHAR_HOOK, &Change2ShopView::OnCharHook, this);
    // Fitted anew to the texts as client sizes, so that the window
    // manager's frame, known only once the window is on the screen, takes
    // nothing from the contents.
    if (GetSizer() != nullptr)
        GetSizer()->SetSizeHints(this);
    // The form keeps no pointer to its close button, so it is found by its id.
    if (auto* close = dynamic_cast<wxButton*>(FindWindow(wxID_CANCEL))) {
        close->SetDefault();
        close->SetFocus();
    }
    // Brings the boxes to the model's present state; later changes arrive through the
    // subscription.
    UpdateFromModel();
}

Change2ShopView::~Change2ShopView()
{
    // The subscribed callback holds this view's pointer, so it has to go before the view does. A
    // view made by the default constructor has no model and nothing to drop.
    if (model_ != nullptr)
        model_->notifier.Unsubscribe(subscription_);
}

void Change2ShopView::SetTexts()
{
    // A copy of the title's font, used for the title and the web-shop box; making it bold leaves
    // the other controls' fonts alone.
    wxFont bold = title_->GetFont();
    bold.MakeBold();
    title_->SetLabel(wxGetTranslation("Kennen Sie schon unseren Webshop?"));
    title_->SetFont(bold);
    firstStart_->SetLabel(wxGetTranslation("REMARK0001"));
    shopLink_->SetLabel(" " + wxGetTranslation(" REMARK0002"));
    shopLink_->SetForegroundColour(*wxBLUE);
    shopLink_->SetCursor(wxCursor(wxCURSOR_HAND));
    firstEnd_->SetLabel(wxGetTranslation("REMARK0003"));
    explanation_->SetLabel(wxGetTranslation(
        wxString::FromUTF8("Die aktuelle Version unterstützt beide Varianten.\nSie haben die Möglichkeit, den "
                           "Webshop bereits jetzt als Standardeinstellung zu wählen.")));
    useWebshop_->SetLabel(wxGetTranslation(wxString::FromUTF8("Ja, ich möchte ab jetzt mit dem Webshop bestellen")));
    useWebshop_->SetFont(bold);
    hint_->SetLabel(wxGetTranslation(wxString::FromUTF8(
        "Hinweis: Unter Bearbeiten > Einstellungen > Oberfläche können Sie jederzeit zum Bestellprogramm "
        "zurückkehren.")));
    // The form sets no horizontal border between this text and the help link, so the space at the
    // end is what separates the words.
    secondStart_->SetLabel(wxGetTranslation("REMARK0004") + " ");
    helpLink_->SetLabel(wxGetTranslation("REMARK0006"));
    helpLink_->SetForegroundColour(*wxBLUE);
    helpLink_->SetCursor(wxCursor(wxCURSOR_HAND));
    secondEnd_->SetLabel(wxGetTranslation("REMARK0005"));
    askAgain_->SetLabel(wxGetTranslation(wxString::FromUTF8("Beim nächsten Start erneut nachfragen")));
}

void Change2ShopView::UpdateFromModel()
{
    if (model_ == nullptr)
        return;
    // SetValue sends no checkbox event, so setting the boxes here does not call the handlers below
    // and start a circle with the model.
    useWebshop_->SetValue(model_->GetUseWebshop());
    useWebshop_->Refresh();
    askAgain_->SetValue(model_->GetAskAgain());
    askAgain_->Enable(model_->GetAskAgainEnabled());
    askAgain_->Refresh();
}

void Change2ShopView::OpenWebshop()
{
    if (settings_ == nullptr)
        return;
    // Without a model or an access object the address is built with an empty token.
    const Halvorn::WebshopAccess* webshop = model_ != nullptr ? model_->GetWebshop() : nullptr;
    host_->OpenAddress(ShopAddress(settings_->ShopURL, webshop != nullptr ? webshop->Token() : wxString()));
}

void Change2ShopView::OpenOrderHelp()
{
    if (const HelpController* help = host_->Help())
        help->OpenContext("plw_order");
}

void Change2ShopView::OnUseWebshop(wxCommandEvent& event)
{
    // Ticking this box while "ask again" is ticked makes the model clear the latter and lock it;
    // the notification then shows that box empty and greyed.
    if (model_ != nullptr)
        model_->SetUseWebshop(event.IsChecked());
    event.Skip();
}

void Change2ShopView::OnAskAgain(wxCommandEvent& event)
{
    if (model_ != nullptr)
        model_->SetAskAgain(event.IsChecked());
    event.Skip();
}

void Change2ShopView::OnClose(wxCommandEvent& event)
{
    // Skipping passes the click on to wxDialog's own button handling, which ends the modal dialog
    // with the cancel code.
    event.Skip();
    Close(false);
}

void Change2ShopView::OnCharHook(wxKeyEvent& event)
{
    // Enter closes the question with the choices as they are, wherever the
    // focus is: on a box it would tick it.
    const int code = event.GetKeyCode();
    // Enter together with Shift, Ctrl or Alt is passed on like any other key. A plain Enter is not
    // skipped, so the focused control does not get it.
    if ((code == WXK_RETURN || code == WXK_NUMPAD_ENTER) && !event.HasAnyModifiers()) {
        // The default close handling of wxDialog acts as a click on the cancel button, so this way
        // ends with the same code as the button.
        Close(false);
        return;
    }
    event.Skip();
}

void Change2ShopView::OnHelpLink(wxMouseEvent& event)
{
    event.Skip();
    OpenOrderHelp();
}

void Change2ShopView::OnShopLink(wxMouseEvent& event)
{
    event.Skip();
    OpenWebshop();
}

} // namespace Halvorn::PWGui
