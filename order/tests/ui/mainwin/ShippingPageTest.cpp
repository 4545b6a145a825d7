// The page "Versand und Sonstiges" on the shipped scripts and shipping
// tables: the methods the shipping master offers with old codes translated
// and vanished ones cleared, the own parcel-service account, the insurance
// warning, the site's boxes and the tax-exemption explanation.
#include "MainWinHarness.h"

#include "Basket/UserProfile.h"
#include "Shipping/ShippingMaster.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <wx/calctrl.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clntdata.h>
#include <wx/generic/calctrlg.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include "ui/ShippingAccountDlg.h"

namespace {

using MainWinTest::Eval;
using MainWinTest::Installation;
using TestSupport::ChildOutput;
using TestSupport::Report;

void Tick(wxCheckBox* box, bool ticked)
{
    box->SetValue(ticked);
    wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
    event.SetEventObject(box);
    event.SetInt(ticked ? 1 : 0);
    box->GetEventHandler()->ProcessEvent(event);
}

// The codes of the offered methods, the selected one in brackets.
std::string Methods(wxChoice* choice)
{
    std::string text;
    for (unsigned i = 0; i < choice->GetCount(); ++i) {
        const auto* data = dynamic_cast<wxStringClientData*>(choice->GetClientObject(i));
        const std::string code = data != nullptr ? data->GetData().utf8_string() : "?";
        text += (i > 0 ? " " : "") + (static_cast<int>(i) == choice->GetSelection() ? "[" + code + "]" : code);
    }
    return text;
}

UserProfile& Profile()
{
    return *AsUserProfile(wxGetApp().GetContext()->FindValue(u"CURRENT-PROFILE"));
}

// Answers the account dialog once it shows: what it was preset with, then
// the text typed and OK, or Cancel when text is null.
std::string AnswerAccountDialog(const std::function<void()>& open, const char* text)
{
    std::string preset = "not shown";
    const auto answer = TestSupport::WhenShown(
        []() -> wxWindow* {
            // By its class: controls of the main window share the field's id.
            for (wxWindow* window : wxTopLevelWindows)
                if (auto* dialog = dynamic_cast<ShippingAccountDlg*>(window))
                    return dialog;
            return nullptr;
        },
        [&](wxWindow* window) {
            auto* dialog = static_cast<ShippingAccountDlg*>(window);
            wxTextCtrl* account = dialog->account;
            preset = account->GetValue().utf8_string();
            if (text != nullptr)
                account->ChangeValue(wxString::FromUTF8(text));
            dialog->EndModal(text != nullptr ? wxID_OK : wxID_CANCEL);
        });
    open();
    return preset;
}

// The account controls: the box, then which of caption, number and note
// are enabled, and the number shown.
std::string AccountState(MainWin* window)
{
    return std::string(window->Shipping().GetShippingAccountBox()->IsChecked() ? "ticked" : "unticked") + " " +
           (window->Shipping().GetShippingAccountCaption()->IsEnabled() ? "1" : "0") +
           (window->Shipping().GetShippingAccountNumber()->IsEnabled() ? "1" : "0") +
           (window->Shipping().GetShippingAccountNote()->IsEnabled() ? "1" : "0") + " '" +
           window->Shipping().GetShippingAccountNumber()->GetLabelText().utf8_string() + "'";
}

void ClickAccountNumber(MainWin* window)
{
    wxMouseEvent press(wxEVT_LEFT_DOWN);
    press.SetEventObject(window->Shipping().GetShippingAccountNumber());
    window->Shipping().GetShippingAccountNumber()->GetEventHandler()->ProcessEvent(press);
}

// Methods and the own account at the home site.
void MethodsAndAccount()
{
    MainWin* window = MainWinTest::StartWindow();
    if (window == nullptr)
        return;
    ShippingMaster& shipping = *wxGetApp().GetShippingMaster();
    UserProfile& profile = Profile();
    profile.shippingAddr.lastname = "Berg";
    profile.shippingAddr.postcode = "10115";
    profile.shippingAddr.country = "DE";
    Report("boxes", std::string(window->Shipping().GetSignatureBox()->IsShown() ? "shown" : "hidden") + " " +
                        (window->Shipping().GetInsuranceBox()->IsShown() ? "shown" : "hidden") + " " +
                        (window->Shipping().GetTaxExemptBox()->IsShown() ? "shown" : "hidden"));

    // An old code is shown and stored as its successor.
    profile.shippingMethod = "SELBST";
    shipping.UpdateIfChanged(true);
    window->UpdateShippingTypes();
    Report("old-code",
           Methods(window->Shipping().GetShippingMethodChoice()) + " " + profile.shippingMethod.utf8_string());

    // Choosing a method stores its code.
    window->Shipping().GetShippingMethodChoice()->SetSelection(0);
    wxCommandEvent choice(wxEVT_CHOICE, MainWin::kShippingMethodChoiceId);
    choice.SetInt(0);
    window->GetEventHandler()->ProcessEvent(choice);
    Report("chosen",
           Methods(window->Shipping().GetShippingMethodChoice()) + " " + profile.shippingMethod.utf8_string());

    // The own account offers the parcel service alone: a stored pick-up
    // vanishes from the choice and from the profile.
    profile.shippingMethod = "PICKUP";
    window->UpdateShippingTypes();
    Report("account-asked",
           AnswerAccountDialog([&] { Tick(window->Shipping().GetShippingAccountBox(), true); }, "1Z999"));
    Report("account", AccountState(window) + " " + (profile.shippingCustIdEnabled ? "on" : "off"));
    Report("vanished",
           Methods(window->Shipping().GetShippingMethodChoice()) + " '" + profile.shippingMethod.utf8_string() + "'");

    // With 5 characters the box asks again, with 6 it does not; a click on
    // the number always asks, and Cancel keeps everything.
    Tick(window->Shipping().GetShippingAccountBox(), false);
    Report("account-off", AccountState(window) + " " + (profile.shippingCustIdEnabled ? "on" : "off"));
    Report("five-asked",
           AnswerAccountDialog([&] { Tick(window->Shipping().GetShippingAccountBox(), true); }, "1Z9999"));
    Tick(window->Shipping().GetShippingAccountBox(), false);
    Tick(window->Shipping().GetShippingAccountBox(), true);
    Report("six-kept", AccountState(window));
    Report("click-asked", AnswerAccountDialog([&] { ClickAccountNumber(window); }, nullptr));
    Report("cancelled", AccountState(window));
    // An empty number turns the own account off.
    AnswerAccountDialog([&] { ClickAccountNumber(window); }, "");
    Report("emptied", AccountState(window) + " " + (profile.shippingCustIdEnabled ? "on" : "off"));

    // Every change of the promotion code checks it again.
    window->Shipping().GetPromotionCodeField()->SetValue("XYZ");
    Report("promotion", Eval("promotion-discount"));
    window->Shipping().GetPromotionCodeField()->SetValue("");
    Report("no-promotion", Eval("promotion-discount"));

    window->GetNotebook()->ChangeSelection(4);
    MainWinTest::SavePicture(window, "picture", "shipping");
}
const bool kMethodsAndAccount = TestSupport::RegisterChild("ShippingMethodsAndAccount", MethodsAndAccount);

TEST(ShippingPageTest, OffersTheMasterMethodsAndAsksForTheOwnAccount)
{
    Installation installation;
    const ChildOutput out = installation.Run("ShippingMethodsAndAccount");
    ASSERT_EQ(out["boxes"], "hidden hidden hidden") << out.raw;
    EXPECT_EQ(out["old-code"], "DPSTD [PICKUP] PICKUP");
    EXPECT_EQ(out["chosen"], "[DPSTD] PICKUP DPSTD");
    EXPECT_EQ(out["account-asked"], "");
    EXPECT_EQ(out["account"], "ticked 111 '1Z999' on");
    EXPECT_EQ(out["vanished"], "DPSTD ''");
    EXPECT_EQ(out["account-off"], "unticked 000 '1Z999' off");
    EXPECT_EQ(out["five-asked"], "1Z999");
    EXPECT_EQ(out["six-kept"], "ticked 111 '1Z9999'");
    EXPECT_EQ(out["click-asked"], "1Z9999");
    EXPECT_EQ(out["cancelled"], "ticked 111 '1Z9999'");
    EXPECT_EQ(out["emptied"], "unticked 000 '' off");
    EXPECT_EQ(out["promotion"], "\"Gutscheincode ist fehlerhaft.\"");
    EXPECT_EQ(out["no-promotion"], "NIL");
    EXPECT_TRUE(std::filesystem::exists(out["picture"])) << out["picture"];
    std::printf("shipping page: %s\n", out["picture"].c_str());
}

// Answers every native message box with OK and counts them, for as long
// as it lives.
class MessageCounter : public wxTimer {
public:
    MessageCounter() { Start(10); }
    void Notify() override
    {
        if (GtkDialog* dialog = TestSupport::ShownMessageDialog()) {
            text = MainWinTest::MessageText(dialog);
            if (TestSupport::ClickResponse(dialog, GTK_RESPONSE_OK))
                ++count;
        }
    }
    int count = 0;
    std::string text;
};

// The insurance warning and the tax exemption at the overseas site.
void InsuranceAndTax()
{
    MainWin* window = MainWinTest::StartWindow();
    if (window == nullptr)
        return;
    Report("boxes", std::string(window->Shipping().GetSignatureBox()->IsShown() ? "shown" : "hidden") + " " +
                        (window->Shipping().GetInsuranceBox()->IsShown() ? "shown" : "hidden") + " " +
                        (window->Shipping().GetTaxExemptBox()->IsShown() ? "shown" : "hidden") + " " +
                        (window->Shipping().GetTaxExemptBox()->IsChecked() ? "ticked" : "unticked"));
    Report("sunday-first", window->Calendar().GetCalendar(1)->HasFlag(wxCAL_SUNDAY_FIRST) ? "yes" : "no");
    ShippingMaster& shipping = *wxGetApp().GetShippingMaster();
    Eval("(defvar goods-value 0)");
    Eval("(defun articles-price-sum (articles) goods-value)");
    const MessageCounter counter;
    // Clearing, clearing, ticking, clearing; the number of warnings after
    // each step.
    struct Step {
        const char* value;
        bool tick;
    };
    const Step steps[] = {{"##999.9999", false}, {"##1000.00", false}, {"##1000.00", true},
                          {"##1000.00", false},  {"##1000.00", false}, {"##999.9999", false}};
    std::string warnings;
    for (const Step& step : steps) {
        Eval(std::string("(set goods-value ") + step.value + ")");
        Tick(window->Shipping().GetInsuranceBox(), step.tick);
        MainWinTest::WaitFor([] { return TestSupport::ShownMessageDialog() == nullptr; });
        warnings += std::to_string(counter.count) + (shipping.IsInsuranceRecommended() ? "r" : "-") + " ";
    }
    Report("warnings", warnings);
    Report("warning-text", counter.text);
    Report("declined", shipping.IsInsurancePrompted() ? "yes" : "no");

    Tick(window->Shipping().GetTaxExemptBox(), true);
    Report("exempt", Eval("tax-exempt?"));
    Tick(window->Shipping().GetTaxExemptBox(), false);
    Report("not-exempt", Eval("tax-exempt?"));

    // The explanation opens in the browser; no address, no browser.
    const std::string opened = std::string(std::getenv("HOME")) + "/opened";
    Eval("(set tax-exempt-url 42)");
    TestSupport::ClickButton(window, MainWin::kTaxExemptExplainId);
    Eval("(set tax-exempt-url \"https://shop.invalid/tax?a=%s\")");
    TestSupport::ClickButton(window, MainWin::kTaxExemptExplainId);
    MainWinTest::WaitFor([&] { return std::filesystem::exists(opened); });
    std::ifstream in(opened);
    Report("explained", std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));

    window->GetNotebook()->ChangeSelection(4);
    MainWinTest::SavePicture(window, "picture", "shipping-overseas");
}
const bool kInsuranceAndTax = TestSupport::RegisterChild("ShippingInsuranceAndTax", InsuranceAndTax);

TEST(ShippingPageTest, WarnsEachTimeTheInsuranceIsClearedFromOneThousandOn)
{
    Installation installation("US01");
    MainWinTest::InstallFakeBrowser(installation);
    // The scripts start with the customer exempt.
    std::ifstream init(std::string(PW_ORDER_DATA_DIR) + "/lisp/init.lisp");
    installation.program.Write("Order/lisp/init.lisp",
                               std::string((std::istreambuf_iterator<char>(init)), std::istreambuf_iterator<char>()) +
                                   "\n(set tax-exempt? t)\n");
    const ChildOutput out = installation.Run("ShippingInsuranceAndTax", MainWinTest::BrowserEnvironment(installation));
    ASSERT_EQ(out["boxes"], "shown shown shown ticked") << out.raw;
    // Below 1000.00 no warning; from it on one each time the box is
    // cleared, none when it is ticked.
    EXPECT_EQ(out["warnings"], "0- 1r 1r 2r 3r 3- ");
    EXPECT_EQ(out["warning-text"].rfind("Alle Artikel werden vor dem Versand", 0), 0u) << out["warning-text"];
    EXPECT_EQ(out["declined"], "yes");
    EXPECT_EQ(out["sunday-first"], "yes");
    EXPECT_EQ(out["exempt"], "T");
    EXPECT_EQ(out["not-exempt"], "NIL");
    EXPECT_EQ(out["explained"], "https://shop.invalid/tax?a=%s");
    EXPECT_TRUE(std::filesystem::exists(out["picture"])) << out["picture"];
    std::printf("shipping page overseas: %s\n", out["picture"].c_str());
}

} // namespace
