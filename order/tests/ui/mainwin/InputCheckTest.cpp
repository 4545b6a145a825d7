// The form's check on the shipped scripts: the report line by line, the
// page and control of the first problem, the highlighted fields, and
// "Ändern" turning to that page.
#include "MainWinHarness.h"

#include "DialogScript.h"

#include "Basket/BasketWatch.h"
#include "Basket/PanelFacts.h"
#include "Basket/PanelLoading.h"
#include "Basket/UserProfile.h"
#include "Shipping/OrderContext.h"
#include "ui/ArticlesView.h"
#include "ui/CheckReportDlg.h"
#include "ui/UpdatableTextLabel.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/filefn.h>
#include <wx/notebook.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

namespace {

using MainWinTest::AppContext;
using MainWinTest::Eval;
using MainWinTest::Installation;
using TestSupport::ChildOutput;
using TestSupport::DialogScript;
using TestSupport::Report;

UserProfile& Current()
{
    return *MainWinTest::Current();
}

// A complete address in Nevada.
ProfileAddress Reno()
{
    ProfileAddress address;
    address.firstname = "Jo";
    address.lastname = "Doe";
    address.street = "1 Main St";
    address.postcode = "89501";
    address.city = "Reno";
    address.country = "US";
    address.region = "NV";
    address.phone = "555 0100";
    address.email = "jo@example.com";
    return address;
}

// Selects the payment choice's entry of the method.
void SelectPayment(MainWin* window, const char16_t* method)
{
    wxChoice* choice = window->Payment().GetControls().method;
    for (unsigned i = 0; i < choice->GetCount(); ++i) {
        choice->SetSelection(static_cast<int>(i));
        if (window->Payment().GetSelectedPayment(AppContext()) == AppContext().Intern(method))
            return;
    }
}

std::string Highlighted(wxWindow* control)
{
    const wxColour colour = control->GetBackgroundColour();
    return colour == wxColour(255, 230, 160) ? "highlighted" : "normal";
}

// The check's report, page and first control's id.
std::string Outcome(MainWin* window)
{
    const bool valid = window->CheckInputs(false);
    const CheckResult& result = window->Check().GetCheckResult();
    return std::string(valid ? "valid " : "invalid ") + std::to_string(result.page) + " " +
           std::to_string(result.control != nullptr ? result.control->GetId() : -1) + " " + result.report.utf8_string();
}

void Overseas()
{
    MainWin* window = MainWinTest::StartWindow();
    if (window == nullptr)
        return;
    window->Calendar().SetClock([] { return wxDateTime(10, wxDateTime::May, 2026); });
    // On the payment page first: a change of page stores the form into the
    // profile the test fills.
    window->GetNotebook()->SetSelection(3);
    Eval("(set basket '(1))");
    UserProfile& p = Current();
    p.billingAddr = p.shippingAddr = p.CC_Addr = Reno();
    p.shippingMethod = "PICKUP";
    p.paymentType = AppContext().Intern(u"CC");
    p.CC_issuer = AppContext().Intern(u"VISA");
    p.CC_holder = "Jo Doe";
    p.CC_cardNo = "4111111111111111";
    p.CC_ccv = "12a";
    p.CC_validityMonth = 5;
    p.CC_validityYear = 2026;
    SelectPayment(window, u"CC");
    window->Basket().UpdatePromotion(true);
    Report("check-number", Outcome(window));
    Report("check-field", Highlighted(window->Payment().GetControls().check));

    p.CC_validityMonth = 4;
    Report("month", Outcome(window));
    Report("month-field", Highlighted(window->Payment().GetControls().month));
    window->Profiles().FromProfile(p);
    MainWinTest::SavePicture(window, "picture", "check-highlights");

    // Mended, the fields lose their highlight.
    p.CC_validityMonth = 5;
    p.CC_ccv = "123";
    Report("mended", Outcome(window));
    Report("mended-fields", Highlighted(window->Payment().GetControls().check) + " " +
                                Highlighted(window->Payment().GetControls().month));
}
const bool kOverseas = TestSupport::RegisterChild("CheckOverseas", Overseas);

void BasketAndAccount()
{
    MainWin* window = MainWinTest::StartWindow();
    if (window == nullptr)
        return;
    DialogScript script;
    window->SetPrompts(script.prompts);
    // A complete German profile, its own parcel-service account ticked.
    const auto fill = [] {
        UserProfile& p = Current();
        p.billingAddr = p.shippingAddr = Reno();
        p.billingAddr.country = p.shippingAddr.country = "DE";
        p.billingAddr.region = p.shippingAddr.region = "";
        p.shippingMethod = "PICKUP";
        p.shippingCustIdEnabled = true;
        return &p;
    };
    fill();
    SelectPayment(window, u"PP");
    window->Basket().UpdatePromotion(true);
    std::string report;
    script.Then<CheckReportDlg>([&](CheckReportDlg& dialog) {
        report = dialog.report->GetValue().utf8_string();
        return wxID_OK;
    });
    const bool valid = window->CheckInputs(true);
    Report("report", report);
    const CheckResult& result = window->Check().GetCheckResult();
    Report("turned", std::string(valid ? "valid " : "invalid ") +
                         std::to_string(window->GetNotebook()->GetSelection()) + " " +
                         std::to_string(result.control != nullptr ? result.control->GetId() : -1));

    // The method the payment choice shows decides: direct debit. A German
    // account needs no BIC, but a given one must be well-formed.
    // Turning to the basket stored the form into the profile: filled again.
    UserProfile& p = *fill();
    SelectPayment(window, u"BE");
    p.DD_bic = "DEUT-DEFF";
    Report("debit-de", Outcome(window));
    p.billingAddr.country = "AT";
    p.billingAddr.postcode = "1010";
    p.DD_bic = "";
    Report("debit-at", Outcome(window));

    // Valid inputs: the send buttons wait for the terms.
    fill()->shippingCustIdEnabled = false;
    SelectPayment(window, u"PP");
    Eval("(set basket '(1))");
    Report("missing-before", window->Overview().GetWhatIsMissingButton()->IsShown() ? "shown" : "hidden");
    const auto sendState = [&] {
        std::string state;
        for (int i = 0; i < 3; ++i) {
            wxButton* button = window->Overview().GetSendButton(i);
            state += std::string(button->IsEnabled() ? "on" : "off") +
                     (button->GetBackgroundColour() == wxColour(192, 240, 160) ? "-green " : " ");
        }
        return state + (window->Check().AreInputsValid() ? "valid" : "invalid");
    };
    MainWinTest::Tick(window->Overview().GetTermsBox(), false);
    Report("unticked", sendState());
    Report("missing-after", window->Overview().GetWhatIsMissingButton()->IsShown() ? "shown" : "hidden");
    // Only the terms are missing: the button says so.
    script.messages.clear();
    TestSupport::ClickButton(window, MainWin::kWhatIsMissingId);
    Report("what-is-missing", script.messages.empty() ? std::string("nothing said") : script.messages.front());
    MainWinTest::Tick(window->Overview().GetTermsBox(), true);
    Report("ticked", sendState());
    Report("missing-ticked", window->Overview().GetWhatIsMissingButton()->IsShown() ? "shown" : "hidden");
}
const bool kBasketAndAccount = TestSupport::RegisterChild("CheckBasketAndAccount", BasketAndAccount);

// At the home site: a postcode without the form of its country ("1234X" in
// Germany), marked at its field, named in the report and, on the shipping
// page, given as the reason why no parcel service is offered; an e-mail
// address that is wrong, said so; the problems of a shipping address that
// copies the billing address named once, at the billing address.
void PostcodeAndCopiedAddress()
{
    MainWin* window = MainWinTest::StartWindow();
    if (window == nullptr)
        return;
    Eval("(set basket '(1))");
    UserProfile& p = Current();
    ProfileAddress address = Reno();
    address.country = "DE";
    address.region = "";
    address.postcode = "1234X";
    address.email = "jo-at-example.com";
    p.billingAddr = p.shippingAddr = address;
    p.shippingUseBillingAddr = true;
    p.shippingMethod = "PICKUP";
    SelectPayment(window, u"PP");
    window->Profiles().FromProfile(p);
    window->Basket().UpdatePromotion(true);
    Report("copied", Outcome(window));
    Report("postcode-field", Highlighted(window->Addresses().GetAddressBlock(0).texts[MainWin::kPostcode]));
    Report("sub-page", std::to_string(window->Check().GetCheckResult().subPage));
    window->ChangePage(4);
    Report("note", window->Shipping().GetShippingNote()->IsShown()
                       ? window->Shipping().GetShippingNote()->GetLabel().utf8_string()
                       : "hidden");
    // The parcel chosen all the same: no price for that postcode.
    const auto parcelCost = [&] {
        Current().shippingMethod = "DPSTD";
        window->Basket().UpdatePromotion(true);
        window->UpdateValues();
        return window->Views().GetSummaryLabels()[7]->GetLabel().utf8_string();
    };
    Report("refused-cost", parcelCost());
    // Mended: the note goes, the parcel has its price.
    p.billingAddr.postcode = p.shippingAddr.postcode = "10115";
    window->Profiles().FromProfile(p);
    window->UpdateShippingTypes();
    Report("mended-note", window->Shipping().GetShippingNote()->IsShown() ? "shown" : "hidden");
    Report("mended-cost", parcelCost());
    // Refused again after a price: that price does not stay.
    p.billingAddr.postcode = p.shippingAddr.postcode = "1234X";
    window->Profiles().FromProfile(p);
    window->UpdateShippingTypes();
    Report("refused-again-cost", parcelCost());
}
const bool kPostcodeAndCopiedAddress =
    TestSupport::RegisterChild("CheckPostcodeAndCopiedAddress", PostcodeAndCopiedAddress);

// "Ändern" clicked in the report that entering the overview shows turns
// to the missing city and gives its field the keyboard focus, where the
// customer types next.
void ChangeFocusesTheField()
{
    MainWin* window = MainWinTest::StartWindow();
    if (window == nullptr)
        return;
    Eval("(set basket '(1))");
    MainWinTest::FillCompleteProfile(window);
    Current().billingAddr.city = "";
    window->Profiles().FromProfile(Current());
    SelectPayment(window, u"PP");
    MainWinTest::WaitFor([&] { return window->IsShownOnScreen(); });
    wxTimer timer;
    int ticks = 0;
    bool reported = false;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        for (wxWindow* top : wxTopLevelWindows) {
            auto* dialog = dynamic_cast<CheckReportDlg*>(top);
            if (dialog == nullptr || !dialog->IsShownOnScreen())
                continue;
            // Shown a moment: the click of "Ändern".
            if (++ticks < 3)
                return;
            timer.Stop();
            reported = true;
            wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
            click.SetEventObject(dialog->FindWindow(wxID_OK));
            dialog->FindWindow(wxID_OK)->GetEventHandler()->ProcessEvent(click);
            return;
        }
    });
    timer.Start(100);
    // Entering the overview with a field missing shows the report.
    wxNotebook* notebook = window->GetNotebook();
    for (int x = 2; x < notebook->GetClientSize().x && !reported; x += 4) {
        if (notebook->HitTest(wxPoint(x, 10)) == 5) {
            MainWinTest::ClickUntil(notebook, wxPoint(x + 8, 14), [&] { return reported; });
            break;
        }
    }
    timer.Stop();
    wxTextCtrl* city = window->Addresses().GetAddressBlock(0).texts[MainWin::kCity];
    MainWinTest::WaitFor([&] { return wxWindow::FindFocus() == city; });
    wxWindow* focus = wxWindow::FindFocus();
    Report("page", std::to_string(window->GetNotebook()->GetSelection()));
    Report("focus", focus == city ? std::string("city") : std::to_string(focus != nullptr ? focus->GetId() : -1));
}
const bool kChangeFocusesTheField = TestSupport::RegisterChild("CheckChangeFocus", ChangeFocusesTheField);

// What the basket page's price labels show, in page order; a text that does
// not fit its label is marked "(cut)".
std::string BasketPrices(MainWin* window)
{
    std::string shown;
    for (const Updatable_TextLabel* label : window->GetBasketView()->GetLabels())
        shown += (shown.empty() ? "" : " | ") + MainWinTest::ShownText(*label);
    return shown;
}

// The panel reader of the small panels, for which a file holding "defekt"
// is a damaged panel file.
PanelFacts SmallOrDamagedPanelFacts(const wxString& path)
{
    std::string first;
    std::ifstream(path.utf8_string()) >> first;
    if (first != "defekt")
        return MainWinTest::SmallPanelFacts(path);
    PanelFacts facts;
    facts.loadError = 10;
    return facts;
}

// Takes the messages of the panel loading instead of showing them.
class NotedPanelReports : public PanelLoadReporter {
public:
    void ShowMessage(const wxString& message, const wxString& caption) override
    {
        noted += (caption + ": " + message).utf8_string();
    }
    void ShowError(const Expr::Exn& error) override { noted += "error: " + Expr::ToUtf8(error.Message()); }

    std::string noted;
};

// Two panels in the basket, then the second one's file gone from the disk
// ("gone") or damaged ("damaged"): its row says so in full where its price
// stood, the sums count it as nothing, and the check names that row.
void BrokenPanelRow()
{
    wxSetWorkingDirectory(wxGetenv("HOME"));
    wxGetApp().UsePanelReader(SmallOrDamagedPanelFacts);
    MainWin* window = MainWinTest::StartWindow();
    if (window == nullptr)
        return;
    NotedPanelReports reports;
    wxGetApp().GetProgram()->panelLoadReporter = &reports;
    DialogScript script;
    window->SetPrompts(script.prompts);
    MainWinTest::FillCompleteProfile(window);
    const wxString home = wxGetCwd() + "/";
    window->Intake().AddPLWFile(home + "deckel.plw");
    window->Intake().AddPLWFile(home + "gehaeuse.plw");
    Report("before", BasketPrices(window));
    Report("checked-before", Outcome(window));
    const std::string how = std::getenv("PW_CASE");
    if (how == "gone") {
        wxRemoveFile(home + "gehaeuse.plw");
        CheckBasketModifs(AppContext(), wxGetApp().GetProgram()->programSettings, false);
    } else {
        MainWinTest::ChangeOnDisk(home + "gehaeuse.plw", "defekt\n");
        ReloadBasketModifs(AppContext(), wxGetApp().GetProgram()->programSettings, false);
    }
    window->UpdateBasketViews();
    Report("after", BasketPrices(window));
    Report("sum-after", window->Views().GetSummaryLabels()[2]->GetLabel().utf8_string());
    Report("checked-after", Outcome(window));
    Report("told", reports.noted);
    window->ChangePage(1);
    MainWinTest::SavePicture(window, "picture", "broken-panel-row-" + how);
    wxGetApp().GetProgram()->panelLoadReporter = nullptr;
}
const bool kBrokenPanelRow = TestSupport::RegisterChild("CheckBrokenPanelRow", BrokenPanelRow);

struct BrokenRowCase {
    const char* name;
    const char* how; // "gone" or "damaged"
    int language;    // 0 German, 1 English
    const char* before;
    const char* after;
    const char* sum;
    const char* report; // the check's report after the change
};

class BrokenPanelRowTest : public ::testing::TestWithParam<BrokenRowCase> {};

TEST_P(BrokenPanelRowTest, TheRowSaysWhatIsWrongInFullAndTheCheckNamesIt)
{
    const BrokenRowCase& c = GetParam();
    Installation installation("DE01", c.language);
    std::filesystem::copy(PW_LOCALES_DIR, installation.program.Folder() / "Locales",
                          std::filesystem::copy_options::recursive);
    installation.program.Write("home/deckel.plw", "10\n");
    installation.program.Write("home/gehaeuse.plw", "20\n");
    const ChildOutput out = installation.Run("CheckBrokenPanelRow", {std::string("PW_CASE=") + c.how});
    ASSERT_EQ(out["before"], c.before) << out.raw;
    EXPECT_TRUE(out["checked-before"].starts_with("valid -1 -1 ")) << out["checked-before"];
    EXPECT_EQ(out["after"], c.after);
    // The row that cannot be ordered counts nothing in the sums.
    EXPECT_EQ(out["sum-after"], c.sum);
    EXPECT_EQ(out["checked-after"], c.report);
    EXPECT_TRUE(std::filesystem::exists(out["picture"])) << out["picture"];
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenPanelRowTest,
    ::testing::Values(BrokenRowCase{"GoneGerman", "gone", 0, "10,00 \xE2\x82\xAC | 20,00 \xE2\x82\xAC",
                                    "10,00 \xE2\x82\xAC | Datei fehlt", "10,00 \xE2\x82\xAC",
                                    "invalid 1 -1 Bitte überprüfen Sie folgende Eingaben:\\n\\n"
                                    "* Ungültige Artikel im Warenkorb: Zeile 2: Datei gehaeuse.plw fehlt\\n"},
                      BrokenRowCase{"GoneEnglish", "gone", 1, "10.00 \xE2\x82\xAC | 20.00 \xE2\x82\xAC",
                                    "10.00 \xE2\x82\xAC | File missing", "10.00 \xE2\x82\xAC",
                                    "invalid 1 -1 Please check the following entries:\\n\\n"
                                    "* Invalid items in the basket: row 2: file gehaeuse.plw is missing\\n"},
                      BrokenRowCase{"DamagedGerman", "damaged", 0, "10,00 \xE2\x82\xAC | 20,00 \xE2\x82\xAC",
                                    "10,00 \xE2\x82\xAC | Datei nicht lesbar", "10,00 \xE2\x82\xAC",
                                    "invalid 1 -1 Bitte überprüfen Sie folgende Eingaben:\\n\\n"
                                    "* Ungültige Artikel im Warenkorb: Zeile 2: Datei gehaeuse.plw nicht lesbar\\n"},
                      BrokenRowCase{"DamagedEnglish", "damaged", 1, "10.00 \xE2\x82\xAC | 20.00 \xE2\x82\xAC",
                                    "10.00 \xE2\x82\xAC | File cannot be read", "10.00 \xE2\x82\xAC",
                                    "invalid 1 -1 Please check the following entries:\\n\\n"
                                    "* Invalid items in the basket: row 2: file gehaeuse.plw cannot be read\\n"}),
    [](const ::testing::TestParamInfo<BrokenRowCase>& info) { return std::string(info.param.name); });

TEST(InputCheckTest, APostcodeTheCountryDoesNotKnowIsNamedAndACopiedAddressCheckedOnce)
{
    Installation installation;
    const ChildOutput out = installation.Run("CheckPostcodeAndCopiedAddress");
    ASSERT_EQ(out["copied"], "invalid 2 10047 Bitte überprüfen Sie folgende Eingaben:\\n\\n"
                             "* Postleitzahl der Rechnungsadresse gibt es im gewählten Land nicht\\n"
                             "* E-Mail-Adresse in der Rechnungsadresse ist ungültig\\n")
        << out.raw;
    EXPECT_EQ(out["postcode-field"], "highlighted");
    EXPECT_EQ(out["sub-page"], "0");
    EXPECT_EQ(out["note"], "Paketversand wird nicht angeboten: die Postleitzahl \"1234X\" der Lieferadresse gibt es "
                           "im gewählten Land nicht.");
    EXPECT_EQ(out["mended-note"], "hidden");
    EXPECT_EQ(out["refused-cost"], "--");
    EXPECT_EQ(out["mended-cost"], "8,40 €");
    EXPECT_EQ(out["refused-again-cost"], "--");
}

TEST(InputCheckTest, ChangeInTheReportGivesTheFieldTheKeyboardFocus)
{
    // Clicks go to the test's own display.
    Installation installation;
    const MainWinTest::OwnDisplay display;
    std::vector<std::string> environment;
    if (!display.Environment().empty())
        environment.push_back(display.Environment());
    const ChildOutput out = installation.Run("CheckChangeFocus", environment);
    ASSERT_EQ(out["page"], "2") << out.raw;
    EXPECT_EQ(out["focus"], "city");
}

TEST(InputCheckTest, OverseasCardRowsInOrderWithTheirFields)
{
    Installation installation("US01");
    const ChildOutput out = installation.Run("CheckOverseas");
    const std::string header = "Bitte überprüfen Sie folgende Eingaben:\\n\\n";
    ASSERT_EQ(out["check-number"],
              "invalid 3 10057 " + header + "* Der Kreditkarten-CCV Code muss aus 3 Ziffern bestehen.\\n")
        << out.raw;
    EXPECT_EQ(out["check-field"], "highlighted");
    EXPECT_EQ(out["month"], "invalid 3 10082 " + header +
                                "* Gültigkeitsdatum der Kreditkarte liegt in der Vergangenheit (Monat)\\n"
                                "* Der Kreditkarten-CCV Code muss aus 3 Ziffern bestehen.\\n");
    EXPECT_EQ(out["month-field"], "highlighted");
    EXPECT_EQ(out["mended"], "valid -1 -1 " + header);
    EXPECT_EQ(out["mended-fields"], "normal normal");
    EXPECT_TRUE(std::filesystem::exists(out["picture"])) << out["picture"];
}

TEST(InputCheckTest, ChangeTurnsToTheBasketAndTheAccountNumber)
{
    Installation installation;
    const ChildOutput out = installation.Run("CheckBasketAndAccount");
    ASSERT_EQ(out["report"], "Bitte überprüfen Sie folgende Eingaben:\\n\\n* Keine Artikel im Warenkorb.\\n"
                             "* Paketdienst-Kontonr. fehlt\\n")
        << out.raw;
    EXPECT_EQ(out["turned"], "invalid 1 10092");
    // Whenever sending is not possible "Was fehlt noch?" is there to say why.
    EXPECT_EQ(out["missing-before"], "shown");
    EXPECT_EQ(out["missing-after"], "shown");
    EXPECT_EQ(out["what-is-missing"],
              "Was fehlt noch?: Bitte erkennen Sie die Allgemeinen Geschäftsbedingungen an: das "
              "Kästchen neben \"AGB anzeigen\".");
    EXPECT_EQ(out["missing-ticked"], "hidden");
    EXPECT_EQ(out["unticked"], "off off off valid");
    EXPECT_EQ(out["ticked"], "on-green on-green on-green valid");
    const std::string rest = "* IBAN fehlt bei Bankeinzug\\n* IBAN hat kein gültiges Format\\n"
                             "* Keine Artikel im Warenkorb.\\n* Paketdienst-Kontonr. fehlt\\n";
    EXPECT_EQ(out["debit-de"], "invalid 3 10084 Bitte überprüfen Sie folgende Eingaben:\\n\\n"
                               "* Kontoinhaber fehlt bei Bankeinzug\\n* BIC hat kein gültiges Format\\n" +
                                   rest);
    EXPECT_EQ(out["debit-at"], "invalid 3 10084 Bitte überprüfen Sie folgende Eingaben:\\n\\n"
                               "* Kontoinhaber fehlt bei Bankeinzug\\n* BIC fehlt bei Bankeinzug\\n" +
                                   rest);
}

} // namespace
