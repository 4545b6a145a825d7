// The page "Versand und Sonstiges": the shipping method, the customer's own
// parcel-service account, signature and insurance of the parcel, the
// promotion code, the customer's order number, the tax exemption of the
// overseas site and the remarks. The page computes nothing itself: the
// shipping master offers the methods and prices them, the start-up scripts
// give the values its labels show.
#include "ui/mainwin/ShippingPage.h"
#include "ui/mainwin/BrowserLaunch.h"
#include "ui/mainwin/MainWin.h"

#include "ui/DialogPrompts.h"
#include "ui/OrderApp.h"
#include "ui/ShippingAccountDlg.h"
#include "ui/UpdatableTextLabel.h"

#include "Basket/UserProfile.h"
#include "Shipping/OrderContext.h"
#include "Shipping/OrderValues.h"
#include "Shipping/PostcodePlace.h"
#include "Shipping/ShippingMaster.h"

#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Object.h"
#include "Interpreter/Text/Text.h"
#include "Interpreter/Text/XmlEscape.h"

#include "PWOrder/ShippingTables.h"

#include "Support/IniFile.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clntdata.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

namespace {

// Goods values above this (fixed point) get the insurance recommended:
// 1000.00 and more.
constexpr std::int64_t kInsuranceThreshold = 9999999;

// The code a shipping choice's entry carries.
wxString CodeOf(const wxChoice* choice, int entry)
{
    // An entry without such data gives an empty code instead of failing. The entry has to be a
    // valid index, so callers replace wxNOT_FOUND before they call.
    const auto* data = dynamic_cast<const wxStringClientData*>(choice->GetClientObject(static_cast<unsigned>(entry)));
    return data != nullptr ? data->GetData() : wxString();
}

} // namespace

// The window receives these command events by id, so the controls need not exist yet. The click on
// the account number is missing here because mouse events do not travel up to the parent;
// FinishForSite binds it on the control itself.
ShippingPage::ShippingPage(MainWin& window) : window_(window)
{
    window_.Bind(wxEVT_CHOICE, &ShippingPage::OnShippingMethodChoice, this, MainWinIds::kShippingMethodChoiceId);
    window_.Bind(wxEVT_CHECKBOX, &ShippingPage::OnShippingAccountCheckbox, this, MainWinIds::kShippingAccountBoxId);
    window_.Bind(wxEVT_CHECKBOX, &ShippingPage::OnSignatureCheckbox, this, MainWinIds::kSignatureBoxId);
    window_.Bind(wxEVT_CHECKBOX, &ShippingPage::OnInsuranceCheckbox, this, MainWinIds::kInsuranceBoxId);
    window_.Bind(wxEVT_TEXT, &ShippingPage::OnPromotionCodeText, this, MainWinIds::kPromotionCodeId);
    window_.Bind(wxEVT_CHECKBOX, &ShippingPage::OnTaxExemptCheckbox, this, MainWinIds::kTaxExemptBoxId);
    window_.Bind(wxEVT_BUTTON, &ShippingPage::OnTaxExemptExplain, this, MainWinIds::kTaxExemptExplainId);
}

// Builds the controls without any profile data; ShowProfile and UpdateShippingTypes fill them in
// later. Both use the control pointers, so this has to run first.
void ShippingPage::Create(wxPanel* page)
{
    const int border = window_.FromDIP(5);
    const auto text = [&](const wxString& label) { return new wxStaticText(page, wxID_STATIC, label); };
    const int centred = wxALIGN_CENTER_VERTICAL | wxALL;
    auto* column = new wxBoxSizer(wxVERTICAL);
    page->SetSizer(column);

    auto* methodRow = new wxBoxSizer(wxHORIZONTAL);
    column->Add(methodRow, 0, wxEXPAND | wxALL, border);
    methodRow->Add(text(_("Versand mit:")), 0, centred, border);
    shippingMethodChoice_ = new wxChoice(page, MainWinIds::kShippingMethodChoiceId);
    shippingMethodChoice_->SetMinSize(window_.FromDIP(wxSize(100, -1)));
    methodRow->Add(shippingMethodChoice_, 0, centred, border);
    methodRow->Add(text(wxGetTranslation(wxString::FromUTF8("Versandkosten (geschätzt):"))), 0, centred, border);
    methodRow->Add(window_.Views().MakeLabel(7, page, "xy"), 0, centred, border);
    methodRow->Add(text(_("Gewicht:")), 0, centred, border);
    methodRow->Add(window_.Views().MakeLabel(8, page, "xy"), 0, centred, border);
    shippingNote_ = text(wxString());
    // Stays hidden until UpdateShippingTypes finds a postcode that gets no parcel.
    shippingNote_->Hide();
    column->Add(shippingNote_, 0, wxLEFT | wxRIGHT, border);

    auto* accountRow = new wxBoxSizer(wxHORIZONTAL);
    column->Add(accountRow, 0, wxEXPAND | wxALL, border);
    shippingAccountBox_ =
        new wxCheckBox(page, MainWinIds::kShippingAccountBoxId, _("Ich habe ein eigenes Paketdienst-Konto:"));
    accountRow->Add(shippingAccountBox_, 0, centred, border);
    // Caption, number and note start disabled, matching the unticked box.
    shippingAccountCaption_ = text(_("Paketdienst-Kontonr. (UPS oder FedEx):"));
    shippingAccountCaption_->Disable();
    accountRow->Add(shippingAccountCaption_, 0, centred, border);
    auto* numberPanel =
        new wxPanel(page, MainWinIds::kShippingAccountPanelId, wxDefaultPosition, wxDefaultSize, wxSUNKEN_BORDER);
    auto* numberSizer = new wxBoxSizer(wxHORIZONTAL);
    numberPanel->SetSizer(numberSizer);
    // The number is a static text in a sunken panel: it looks like a field but cannot be typed
    // into. It is changed through the dialog that a click on it opens.
    shippingAccountNumber_ = new wxStaticText(numberPanel, MainWinIds::kShippingAccountNumberId, wxString());
    shippingAccountNumber_->SetMinSize(window_.FromDIP(wxSize(50, -1)));
    shippingAccountNumber_->Disable();
    numberSizer->Add(shippingAccountNumber_, 1, wxEXPAND | wxALL, window_.FromDIP(2));
    accountRow->Add(numberPanel, 1, centred, border);
    shippingAccountNote_ = text(wxGetTranslation(wxString::FromUTF8(
        "Hinweis: Versandkosten werden nach den Bedingungen Ihres Paketdienst-Kontos berechnet und können vom "
        "angezeigten Wert abweichen.")));
    shippingAccountNote_->Disable();
    column->Add(shippingAccountNote_, 0, wxALL, border);
    signatureBox_ =
        new wxCheckBox(page, MainWinIds::kSignatureBoxId,
                       wxGetTranslation(wxString::FromUTF8("Unterschrift erforderlich (nur für Privatadressen)")));
    column->Add(signatureBox_, 0, wxALL, border);
    insuranceBox_ =
        new wxCheckBox(page, MainWinIds::kInsuranceBoxId,
                       wxGetTranslation(wxString::FromUTF8("Paket versichern (empfohlen für Auftrage über $100)")));
    column->Add(insuranceBox_, 0, wxALL, border);
    column->Add(new wxStaticLine(page, wxID_STATIC), 0, wxEXPAND | wxALL, border);

    auto* promotionRow = new wxBoxSizer(wxHORIZONTAL);
    column->Add(promotionRow, 0, wxEXPAND | wxALL, border);
    promotionRow->Add(text(_("Gutscheincode:")), 0, centred, border);
    promotionCodeField_ = new wxTextCtrl(page, MainWinIds::kPromotionCodeId);
    promotionCodeField_->SetMaxLength(11);
    promotionRow->Add(promotionCodeField_, 0, centred, border);
    promotionRow->Add(new wxStaticLine(page, wxID_STATIC, wxDefaultPosition, wxDefaultSize, wxLI_VERTICAL), 0,
                      wxEXPAND | wxALL, border);
    promotionNote_ =
        text(wxGetTranslation(wxString::FromUTF8("Der Gutschein-Code wird nochmals nach dem Eingang Ihrer Bestellung "
                                                 "überprüft.\nDie verbindliche Gültigkeit ist in der "
                                                 "Auftragsbestätigung ersichtlich.")));
    promotionRow->Add(promotionNote_, 0, centred, border);
    column->Add(new wxStaticLine(page, wxID_STATIC), 0, wxEXPAND | wxALL, border);

    auto* orderNoRow = new wxBoxSizer(wxHORIZONTAL);
    column->Add(orderNoRow, 0, wxEXPAND | wxALL, border);
    orderNoRow->Add(text(_("Ihre Auftragsnummer (optional):")), 0, centred, border);
    customerOrderNoField_ = new wxTextCtrl(page, MainWinIds::kCustomerOrderNoId, wxString(), wxDefaultPosition,
                                           window_.FromDIP(wxSize(100, -1)));
    orderNoRow->Add(customerOrderNoField_, 0, centred, border);
    orderNoRow->AddStretchSpacer(1);
    // The line, the box and the button for the tax exemption are made for every site;
    // FinishForSite shows or hides the three together.
    taxExemptLine_ = new wxStaticLine(page, wxID_STATIC, wxDefaultPosition, wxDefaultSize, wxLI_VERTICAL);
    orderNoRow->Add(taxExemptLine_, 0, wxEXPAND | wxALL, border);
    orderNoRow->AddStretchSpacer(1);
    taxExemptBox_ = new wxCheckBox(page, MainWinIds::kTaxExemptBoxId, _("This order is tax exempt."));
    orderNoRow->Add(taxExemptBox_, 0, centred, border);
    taxExemptButton_ = new wxButton(page, MainWinIds::kTaxExemptExplainId, _("Explain..."));
    orderNoRow->Add(taxExemptButton_, 0, centred, border);
    column->Add(new wxStaticLine(page, wxID_STATIC), 0, wxEXPAND | wxALL, border);

    auto* lower = new wxBoxSizer(wxHORIZONTAL);
    // With proportion 1 the row of calendar and remarks takes the height that the rows above leave
    // over.
    column->Add(lower, 1, wxEXPAND | wxALL, border);
    lower->Add(window_.Calendar().Create(page), 0, wxEXPAND | wxALL, border);
    lower->Add(new wxStaticLine(page, wxID_STATIC, wxDefaultPosition, wxDefaultSize, wxLI_VERTICAL), 0,
               wxEXPAND | wxALL, border);
    auto* remarksColumn = new wxBoxSizer(wxVERTICAL);
    lower->Add(remarksColumn, 1, wxEXPAND | wxALL, border);
    remarksColumn->Add(text(_("Bemerkungen:")), 0, wxALL, border);
    remarksField_ =
        new wxTextCtrl(page, MainWinIds::kRemarksId, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_MULTILINE);
    remarksColumn->Add(remarksField_, 1, wxEXPAND | wxALL, border);

    column->Add(window_.MakePageButtons(page, 4), 0, wxALIGN_RIGHT | wxALL, border);
}

// Rebuilds the list of methods from the shipping master and chooses the profile's method in it
// again. The handlers call it after the master's update, so that the list follows what the master
// now offers. Without a profile or a master, the controls stay as they were.
void ShippingPage::UpdateShippingTypes()
{
    Expr::Context& context = window_.Interpreter();
    UserProfile* profile = CurrentProfile(context);
    const ShippingMaster* shipping = window_.Program().shipping.get();
    if (profile == nullptr || shipping == nullptr)
        return;

    // Clear also deletes the code objects, which belong to the control, and loses the selection.
    // Whoever needs the user's choice has to read it before this call, as StoreShippingMethod
    // does.
    shippingMethodChoice_->Clear();
    const wxArrayString& names = shipping->GetServiceTitles();
    const wxArrayString& codes = shipping->GetServiceNames();
    // Titles and codes are parallel lists. A title beyond the end of the codes gets an empty code,
    // so every entry carries an object that CodeOf can read.
    for (std::size_t i = 0; i < names.size(); ++i)
        shippingMethodChoice_->Append(names[i], new wxStringClientData(i < codes.size() ? codes[i] : wxString()));
    // The choice is as wide as its longest method.
    shippingMethodChoice_->InvalidateBestSize();
    // The width is at least 100 device-independent pixels, and more when the longest title needs
    // it.
    shippingMethodChoice_->SetMinSize(
        wxSize(std::max(window_.FromDIP(100), shippingMethodChoice_->GetBestSize().x), -1));

    // A method the tables leave out for the address says why.
    const ProfileAddress& destination = profile->shippingUseBillingAddr ? profile->billingAddr : profile->shippingAddr;
    // The profile holds the postcode escaped; the check and the note both need it decoded.
    const wxString postcode = Expr::ToWxString(UnescapeXml(Expr::ToUtf16(destination.postcode)));
    // An empty postcode is not refused, so the note does not appear before one has been entered.
    const bool refused = !postcode.empty() && !PlacesParcel(&shipping->Tables(), destination.country, postcode);
    shippingNote_->SetLabel(
        refused ? wxString::Format(TranslatedText("Paketversand wird nicht angeboten: die Postleitzahl \"%s\" der "
                                                  "Lieferadresse gibt es im gewählten Land nicht."),
                                   postcode)
                : wxString());
    // Showing or hiding a control does not move its neighbours; the Layout that follows makes or
    // closes the gap.
    shippingNote_->Show(refused);
    window_.GetPage(4)->Layout();

    // Setting the box in code sends no checkbox event, so the account dialog does not open from
    // here.
    shippingAccountBox_->SetValue(profile->shippingCustIdEnabled);
    shippingAccountCaption_->Enable(profile->shippingCustIdEnabled);

    const bool home = SiteIs(context, u"DURNAT");
    // Hidden boxes keep their ticks, and IsSignatureChecked and IsInsuranceChecked still report
    // them.
    signatureBox_->Show(!home);
    insuranceBox_->Show(!home);
    // Hiding the two boxes leaves gaps, so the page is laid out once more.
    if (home)
        window_.GetPage(4)->Layout();

    // Works on a copy, so the profile's method changes only if the translated code is found in the
    // list, or is cleared at the end.
    wxString code = profile->shippingMethod;
    const Halvorn::IniFile* translations = shipping->GetTranslations();
    // The stored code is looked up in the section "ShippingTypes" and is its own default. If the
    // section maps A to B, a profile with A selects the entry B; a code without a mapping stays as
    // it is.
    if (!code.empty() && translations != nullptr)
        code = translations->GetString("ShippingTypes", code, code);
    const int count = static_cast<int>(shippingMethodChoice_->GetCount());
    // The first entry with the code wins. The profile then takes over the translated code, so that
    // it names a method as the list does, and the return skips the clearing below.
    for (int entry = 0; entry < count; ++entry) {
        if (CodeOf(shippingMethodChoice_, entry) == code) {
            shippingMethodChoice_->SetSelection(entry);
            profile->shippingMethod = code;
            return;
        }
    }
    // A postcode that gets no parcel offers none of them: the customer's
    // method stays chosen and comes back once the postcode places it.
    if (count > 0) {
        shippingMethodChoice_->SetSelection(wxNOT_FOUND);
        if (!refused)
            profile->shippingMethod.clear();
    }
}

// Takes the chosen method into the profile, lets the shipping master update and then rebuilds the
// list. The choice is read first, because the rebuild clears it.
void ShippingPage::StoreShippingMethod()
{
    Expr::Context& context = window_.Interpreter();
    UserProfile* profile = CurrentProfile(context);
    // With an empty list there is no code to read, not even for entry 0, and the profile keeps its
    // method.
    const int count = static_cast<int>(shippingMethodChoice_->GetCount());
    if (profile != nullptr && count > 0) {
        const int selected = shippingMethodChoice_->GetSelection();
        // With nothing selected the first entry counts as chosen; ReadProfile differs here and
        // leaves the method alone.
        const wxString chosen = CodeOf(shippingMethodChoice_, selected == wxNOT_FOUND ? 0 : selected);
        // The method is the profile's: a stored profile keeps it at once.
        profile->dirty = profile->dirty || chosen != profile->shippingMethod;
        profile->shippingMethod = chosen;
    }
    // The profile must already hold the new method here, and the list is rebuilt after the
    // master's update.
    if (ShippingMaster* shipping = window_.Program().shipping.get())
        shipping->UpdateIfChanged(false);
    UpdateShippingTypes();
    // Comes last because UpdateShippingTypes may still translate or clear the method, and the
    // profile should be kept in its final state.
    window_.Profiles().KeepProfileEdit();
}

// Lets the user enter or drop the own account and passes the result on to the profile, the
// shipping master, the list of methods and the calendar. The checkbox calls it with false, a click
// on the number with true.
void ShippingPage::UpdateShippingAccount(bool alwaysAsk)
{
    Expr::Context& context = window_.Interpreter();
    UserProfile* profile = CurrentProfile(context);
    // Both values are noted before the dialog, which may change the profile. The number has to be
    // a copy, since a reference would show the new value and the comparison below would find no
    // change.
    const bool enabled = profile != nullptr && profile->shippingCustIdEnabled;
    const wxString number = profile != nullptr ? profile->shippingCustId : wxString();
    AskShipperAccount(context, &window_,
                      {shippingAccountBox_, shippingAccountCaption_, shippingAccountNote_, shippingAccountNumber_},
                      alwaysAsk);
    // The own account is the profile's: a stored profile keeps it at once.
    if (profile != nullptr && (profile->shippingCustIdEnabled != enabled || profile->shippingCustId != number)) {
        // The profile is marked as changed before it is kept. If the dialog ends with the same
        // values, neither happens.
        profile->dirty = true;
        window_.Profiles().KeepProfileEdit();
    }
    if (ShippingMaster* shipping = window_.Program().shipping.get())
        shipping->UpdateIfChanged(true);
    UpdateShippingTypes();
    // The calendar follows the list, as the rebuild may have changed the profile's method.
    window_.Calendar().UpdateCalendar();
}

void ShippingPage::OnShippingMethodChoice(wxCommandEvent&)
{
    // The method is stored first, so that the calendar and the values are worked out from the new
    // one.
    StoreShippingMethod();
    window_.Calendar().UpdateCalendar();
    window_.UpdateValues();
}

void ShippingPage::OnShippingAccountCheckbox(wxCommandEvent& event)
{
    // Skip lets other handlers see the event as well.
    event.Skip();
    UpdateShippingAccount(false);
    window_.UpdateValues();
}

void ShippingPage::OnShippingAccountClick(wxMouseEvent& event)
{
    // The dialog opens only while the own account is chosen, that is while
    // the number field is enabled.
    if (shippingAccountNumber_->IsEnabled()) {
        UpdateShippingAccount(true);
        window_.UpdateValues();
    }
    // The event goes on in either case, so the control's normal mouse handling still takes place.
    event.Skip();
}

void ShippingPage::OnSignatureCheckbox(wxCommandEvent&)
{
    // The tick is not written to the profile, and ReadProfile does not take it either; others read
    // it through IsSignatureChecked.
    if (ShippingMaster* shipping = window_.Program().shipping.get())
        shipping->UpdateIfChanged(true);
    UpdateShippingTypes();
    window_.UpdateValues();
}

void ShippingPage::OnInsuranceCheckbox(wxCommandEvent&)
{
    Expr::Context& context = window_.Interpreter();
    const std::int64_t goods = BasketPriceSum(context);
    ShippingMaster* shipping = window_.Program().shipping.get();
    if (shipping != nullptr) {
        // The recommendation is renewed from the present goods value before it is tested, since
        // the basket may have changed since the last time.
        shipping->SetInsuranceRecommended(goods > kInsuranceThreshold);
        // The warning comes only when the box has just been unticked while insurance is
        // recommended. Ticking it, or unticking it for a smaller order, goes through silently.
        if (!insuranceBox_->IsChecked() && shipping->IsInsuranceRecommended()) {
            // Once declined, the online query no longer ticks the box itself.
            shipping->SetInsurancePrompted(true);
            // The message has just an OK button: it informs, and the box stays unticked.
            wxMessageBox(wxGetTranslation(wxString::FromUTF8(
                             "Alle Artikel werden vor dem Versand geprüft und sorgfältig von Hand verpackt. Wir sind "
                             "nicht für Schäden verantwortlich, die nach der Übergabe an den Versanddienstleister "
                             "entstehen. Das Abwählen dieser Checkbox führt zum Verlust des Versicherungsschutzes "
                             "während sich ihr Paket im Versand befindet.")),
                         _("Versandversicherung"), wxOK | wxICON_WARNING);
        }
        // Comes after the flags are set, so the update already sees the customer's decision.
        shipping->UpdateIfChanged(true);
    }
    UpdateShippingTypes();
    window_.UpdateValues();
}

// A text event comes with each change of the field, so the check runs while the code is still
// being typed and has to cope with a partial one.
void ShippingPage::OnPromotionCodeText(wxCommandEvent&)
{
    window_.Application().CheckPromotionCode();
}

void ShippingPage::OnTaxExemptCheckbox(wxCommandEvent&)
{
    Expr::Context& context = window_.Interpreter();
    // The tick lives in the interpreter's global value as T or NIL; FinishForSite reads it back
    // from there.
    context.SetGlobalValue(context.Intern(u"TAX-EXEMPT?"), taxExemptBox_->IsChecked() ? Expr::T : Expr::NIL);
}

void ShippingPage::OnTaxExemptExplain(wxCommandEvent&)
{
    Expr::Object* url = window_.Interpreter().FindValue(u"TAX-EXEMPT-URL");
    // Without the value, or when it is not a string, the button does nothing. The type has to be
    // tested before the cast below, which checks nothing itself.
    if (url == nullptr || !Expr::Is(url, Expr::kStringType))
        return;
    LaunchBrowser(Expr::ToWxString(static_cast<Expr::StringObject*>(url)->text));
}

wxString ShippingPage::GetRemarks() const
{
    return remarksField_->GetValue();
}

wxString ShippingPage::GetCustomerOrderNo() const
{
    return customerOrderNoField_->GetValue();
}

wxString ShippingPage::GetPromotionCodeText() const
{
    return promotionCodeField_->GetValue();
}

void ShippingPage::SetRemarks(const wxString& text)
{
    remarksField_->SetValue(text);
}

bool ShippingPage::IsOwnShipperAccountChecked() const
{
    return shippingAccountBox_->IsChecked();
}

wxString ShippingPage::GetShipperAccountText() const
{
    // GetLabelText returns the text without mnemonic ampersands, whereas ReadProfile takes the
    // label unchanged.
    return shippingAccountNumber_->GetLabelText();
}

bool ShippingPage::IsSignatureChecked() const
{
    return signatureBox_->IsChecked();
}

bool ShippingPage::IsInsuranceChecked() const
{
    return insuranceBox_->IsChecked();
}

void ShippingPage::SetInsuranceChecked(bool checked)
{
    // SetValue sends no checkbox event, so a change from code does not bring up the warning of
    // OnInsuranceCheckbox.
    insuranceBox_->SetValue(checked);
}

// To be called once, after Create: a second call would bind the click again and make the note's
// font smaller still.
void ShippingPage::FinishForSite(bool overseas)
{
    shippingAccountNumber_->Bind(wxEVT_LEFT_DOWN, &ShippingPage::OnShippingAccountClick, this);

    wxFont smaller = promotionNote_->GetFont();
    // GetFont returns a copy, so the note changes only with SetFont.
    smaller.SetPointSize(smaller.GetPointSize() - 1);
    promotionNote_->SetFont(smaller);

    // The casts give the three controls one common type, which the list in braces needs.
    for (wxWindow* item : {static_cast<wxWindow*>(taxExemptLine_), static_cast<wxWindow*>(taxExemptBox_),
                           static_cast<wxWindow*>(taxExemptButton_)})
        item->Show(overseas);
    // Where the value is missing, the comparison with T is false as well and the box stays
    // unticked.
    if (overseas)
        taxExemptBox_->SetValue(window_.Interpreter().FindValue(u"TAX-EXEMPT?") == Expr::T);
}

// Shows the account only. The method is chosen by UpdateShippingTypes, which needs the list of
// methods for it.
void ShippingPage::ShowProfile(const UserProfile& profile)
{
    shippingAccountNumber_->SetLabel(Expr::ToWxString(UnescapeXml(Expr::ToUtf16(profile.shippingCustId))));
    shippingAccountBox_->SetValue(profile.shippingCustIdEnabled);
}

void ShippingPage::ReadProfile(UserProfile& profile) const
{
    // With no selection, as after a refused postcode, the code is null and the profile keeps its
    // method. That is how the customer's method survives until the postcode is corrected.
    const int shipping = shippingMethodChoice_->GetSelection();
    const auto* code = shipping == wxNOT_FOUND
                           ? nullptr
                           : dynamic_cast<const wxStringClientData*>(
                                 shippingMethodChoice_->GetClientObject(static_cast<unsigned>(shipping)));
    if (code != nullptr)
        profile.shippingMethod = code->GetData();
    // The reverse of ShowProfile: the shown number is escaped again before it goes into the
    // profile. GetLabel gives back the text as SetLabel received it, ampersands included, so an
    // unchanged number returns unchanged.
    profile.shippingCustId = Expr::ToWxString(EscapeXml(Expr::ToUtf16(shippingAccountNumber_->GetLabel())));
    profile.shippingCustIdEnabled = shippingAccountBox_->GetValue();
}
