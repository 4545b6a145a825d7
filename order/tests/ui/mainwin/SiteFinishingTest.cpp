// The form as it is finished after its pages are built, at the home site,
// the overseas site and a site the program does not know: the week start,
// the card data, the speed entries, the tax exemption, the invoice note, and
// what every site shares (the makers' hidden tools, the version, the bold
// buttons, the tooltips, the delivery date's colours).
#include "MainWinHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/calctrl.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/generic/calctrlg.h>
#include <wx/log.h>
#include <wx/panel.h>
#include <wx/stattext.h>

namespace {

using MainWinTest::Eval;
using MainWinTest::Installation;
using TestSupport::ChildOutput;
using TestSupport::Report;

// Keeps the errors logged while it is the active target, each as the
// function that logged it, ": " and the text.
class ErrorLog : public wxLog {
public:
    ErrorLog() : previous_(wxLog::SetActiveTarget(this)) {}
    ~ErrorLog() override { wxLog::SetActiveTarget(previous_); }
    std::string text;

protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo& info) override
    {
        if (level == wxLOG_Error)
            text += std::string(info.func != nullptr ? info.func : "") + ": " + message.utf8_string() + "|";
    }

private:
    wxLog* previous_;
};

// The label's text with its line breaks as blanks.
std::string OneLine(wxWindow* label)
{
    std::string text = label->GetLabel().utf8_string();
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

std::string Shown(wxWindow* window)
{
    return window->IsShown() ? "shown" : "hidden";
}

void Finishing()
{
    if (!MainWinTest::StartUp({}))
        return;
    // What the scripts could have set before the window is built.
    if (const char* site = std::getenv("PW_SITE_SYMBOL"))
        Eval(std::string("(set site '") + site + ")");
    if (std::getenv("PW_TAX_EXEMPT") != nullptr)
        Eval("(set tax-exempt? t)");
    MainWin* window = nullptr;
    {
        ErrorLog log;
        window = MainWinTest::OpenWindow();
        Report("errors", log.text);
    }
    if (window == nullptr)
        return;

    std::string week;
    for (int i = 0; i < 2; ++i)
        week += window->Calendar().GetCalendar(i)->HasFlag(wxCAL_MONDAY_FIRST) ? "monday " : "sunday ";
    Report("week", week);
    const MainWin::PaymentControls& payment = window->Payment().GetControls();
    Report("card", Shown(payment.cardGrid) + " " + OneLine(payment.cardNote));
    wxChoice* speed = window->Basket().GetSpeedChoice();
    Report("speeds", MainWinTest::ChoiceEntries(speed) + " " + std::to_string(speed->GetSelection()));
    Report("tax", Shown(window->Shipping().GetTaxExemptBox()) + " " + Shown(window->Shipping().GetTaxExemptButton()) +
                      " " + (window->Shipping().GetTaxExemptBox()->IsChecked() ? "ticked" : "unticked"));
    Report("invoice", OneLine(payment.invoiceText));

    Report("tools", Shown(window->FindWindow(MainWin::kDebugSaveButtonId)) + " " +
                        Shown(window->FindWindow(MainWin::kQuotationFileId)));
    Report("version", window->Overview().GetVersionLabel()->GetLabel().utf8_string());
    Report("bold", std::to_string(window->Search().GetListArticlesButton()->GetFont().GetWeight()) + " " +
                       std::to_string(window->Overview().GetSendButton(0)->GetFont().GetWeight()));
    Report("tooltips", window->FindWindow(MainWin::kDecrypterButtonId)->GetToolTipText().utf8_string() + "|" +
                           window->FindWindow(MainWin::kConvertDbButtonId)->GetToolTipText().utf8_string());
    const wxColour date = window->Calendar().GetDeliveryDateLabel()->GetBackgroundColour();
    Report("date-colour", date.GetAsString(wxC2S_HTML_SYNTAX).utf8_string());
}
const bool kFinishing = TestSupport::RegisterChild("SiteFinishing", Finishing);

const char* const kCardNote =
    "* Benötigte Angaben. Die Angaben werden verschlüsselt übermittelt. Kreditkartendaten "
    "werden nicht im Profil gespeichert und müssen bei jeder Bestellung erneut eingegeben werden.";
const char* const kInvoiceNote =
    "Hinweis: Die Zahlungsweise 'Rechnung' ist nur für Firmen, Institute oder ab der dritten Bestellung zulässig.";

// One start of the window; line breaks of the texts read as blanks.
struct Case {
    const char* name;
    const char* location;
    const char* environment; // null for none
    const char* errors;      // an error the start must log; empty for none
    const char* week;
    std::string card;
    const char* speeds;
    const char* tax;
    std::string invoice;
};

class SiteFinishingTest : public ::testing::TestWithParam<Case> {};

TEST_P(SiteFinishingTest, FollowsTheSite)
{
    const Case& c = GetParam();
    Installation installation(c.location);
    std::vector<std::string> environment;
    if (c.environment != nullptr)
        environment.emplace_back(c.environment);
    const ChildOutput out = installation.Run("SiteFinishing", environment);
    ASSERT_NE(out["week"], "") << out.raw;
    if (*c.errors != '\0') {
        EXPECT_NE(out["errors"].find(c.errors), std::string::npos) << out["errors"];
    } else {
        EXPECT_EQ(out["errors"].find("Undef site"), std::string::npos) << out["errors"];
    }
    EXPECT_EQ(out["week"], c.week);
    EXPECT_EQ(out["card"], c.card);
    EXPECT_EQ(out["speeds"], c.speeds);
    EXPECT_EQ(out["tax"], c.tax);
    EXPECT_EQ(out["invoice"], c.invoice);
    // The same at every site.
    EXPECT_EQ(out["tools"], "hidden hidden");
    EXPECT_EQ(out["version"], "V6.6.2");
    EXPECT_EQ(out["bold"], "700 700");
    EXPECT_EQ(out["tooltips"], "ZIP-Datei aus PLX2-Dateien entschlüsseln+extrahieren|Artikeldatenbank konvertieren");
    EXPECT_EQ(out["date-colour"], "#00FFFF");
}

INSTANTIATE_TEST_SUITE_P(
    Sites, SiteFinishingTest,
    ::testing::Values(
        Case{"Home", "DE01", nullptr, "", "monday monday ",
             "hidden Alle weiteren Informationen zu Ihrer Zahlung erhalten Sie zusammen mit der Auftragsbestätigung.",
             "Standard (5-8 AT),Eil (3 AT),Express (1 AT) 0", "hidden hidden unticked", kInvoiceNote},
        Case{"OverseasTaxExempt", "US01", "PW_TAX_EXEMPT=1", "", "sunday sunday ", std::string("shown ") + kCardNote,
             "Standard,Eil (3 AT),Express (1 AT) 0", "shown shown ticked",
             "Hinweis: Die Zahlungsweise 'Rechnung' ist nur für Firmen innerhalb der USA, Institute oder ab der "
             "dritten Bestellung zulässig."},
        Case{"Undefined", "DE01", "PW_SITE_SYMBOL=elsewhere", "CreateControls: Undef site in CreateControls()|",
             "sunday sunday ", std::string("shown ") + kCardNote, " -1", "hidden hidden unticked", kInvoiceNote}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
