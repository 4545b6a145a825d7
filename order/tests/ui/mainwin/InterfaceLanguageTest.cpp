// The language of the order form: the stored language first, the system's
// locale where none is stored; the window's labels, its dates and the
// buttons of the toolkit's message boxes all in that language.
#include "MainWinHarness.h"

#include "ui/UpdatableTextLabel.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <wx/button.h>

namespace {

using MainWinTest::Installation;
using TestSupport::ChildOutput;
using TestSupport::Report;

// Runs in the child process that the parameterised test below starts. Each Report key is read back
// there through out[...], so the keys on both sides must match.
void Language()
{
    MainWin* window = MainWinTest::StartWindow();
    if (window == nullptr)
        return;
    std::string tabs;
    // Joins the page titles in page order with "|" between them, so a page added, moved or left
    // untranslated changes the one string the test compares.
    for (std::size_t page = 0; page < window->GetNotebook()->GetPageCount(); ++page)
        tabs += (page > 0 ? "|" : "") + window->GetNotebook()->GetPageText(page).utf8_string();
    Report("tabs", tabs);
    Report("clear",
           dynamic_cast<wxButton*>(window->FindWindow(MainWin::kClearBasketButtonId))->GetLabel().utf8_string());
    Report("line", window->Views().GetSummaryLabels()[1]->GetLabel().utf8_string());
    // One article brings out the singular, "1 item" against "0 items". The label is read only
    // after UpdateBasketViews, and the basket is emptied again afterwards.
    MainWinTest::Eval("(articles-add basket (article \"A1\") 1)");
    window->UpdateBasketViews();
    Report("line-one", window->Views().GetSummaryLabels()[1]->GetLabel().utf8_string());
    MainWinTest::Eval("(set basket (articles-clear))");
    window->UpdateBasketViews();
    Report("speeds", MainWinTest::ChoiceEntries(window->Basket().GetSpeedChoice()));
    // %x takes its order from the process's locale, not from the form's labels. Day 12 and month 2
    // differ, so the order shows: 02/12/2026 in English, 12.02.2026 in German.
    Report("date", wxDateTime(12, wxDateTime::Feb, 2026).Format("%x").utf8_string());
    Report("symbol", MainWinTest::Eval("language"));
    // The question of removing a position, as the customer sees it.
    std::string buttons;
    {
        // Set up before the question is asked, since the handler has to answer it while the Eval
        // below is running. It writes into the string declared outside this block, which is
        // reported once the block has ended.
        const auto answer = TestSupport::WhenGtkDialogShown([&](GtkDialog* dialog) {
            for (int response : {GTK_RESPONSE_YES, GTK_RESPONSE_NO}) {
                // The lookup gives null when the dialog has no button for that response; "none"
                // then appears in the report instead of a crash. Labels keep their mnemonic
                // underscore, as in "_Yes/_No".
                GtkWidget* button = gtk_dialog_get_widget_for_response(dialog, response);
                buttons += std::string(buttons.empty() ? "" : "/") +
                           (button != nullptr ? gtk_button_get_label(GTK_BUTTON(button)) : "none");
            }
            buttons += " " + MainWinTest::MessageText(dialog);
            return TestSupport::ClickResponse(dialog, GTK_RESPONSE_NO);
        });
        MainWinTest::Eval("(ask-basket-remove-yes-no)");
    }
    Report("question", buttons);
    // ChangeSelection, unlike SetSelection, sends no page-changing events, so the basket page
    // comes up for the picture without the handlers of a page change.
    window->GetNotebook()->ChangeSelection(1);
    // PW_CASE must be set, as a null pointer cannot be appended to a string. It gives each case a
    // picture name of its own.
    MainWinTest::SavePicture(window, "picture", std::string("language-") + std::getenv("PW_CASE"));
}
const bool kLanguage = TestSupport::RegisterChild("InterfaceLanguage", Language);

struct LanguageCase {
    // Serves as the test's name suffix and as PW_CASE, so it must be unique and hold only letters,
    // digits or underscores.
    const char* name;
    // 0 is German and 1 is English.
    int setting;          // the stored language, -1 for none
    const char* system;   // the locale of the environment
    // gettext prefers LANGUAGE to LC_ALL unless the locale is "C".
    const char* language; // its LANGUAGE, which a desktop sets to its own
    bool english;
};

class InterfaceLanguageTest : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(InterfaceLanguageTest, LabelsDatesAndButtonsFollowTheChosenLanguage)
{
    const LanguageCase& c = GetParam();
    Installation installation("DE01", c.setting);
    std::filesystem::copy(PW_LOCALES_DIR, installation.program.Folder() / "Locales",
                          std::filesystem::copy_options::recursive);
    const ChildOutput out =
        installation.Run("InterfaceLanguage", {std::string("LC_ALL=") + c.system, std::string("LANGUAGE=") + c.language,
                                               std::string("PW_CASE=") + c.name});
    if (c.english) {
        // Asserted first and with the raw output: a child that stopped early has no tabs to
        // report, and the comparisons after it would only repeat that.
        ASSERT_EQ(out["tabs"], "Search articles|Basket|Addresses|Payment|Shipping and more|Overview and order")
            << out.raw;
        EXPECT_EQ(out["clear"], "Empty basket");
        EXPECT_EQ(out["line"], "0 items in the basket");
        EXPECT_EQ(out["line-one"], "1 item in the basket");
        EXPECT_EQ(out["speeds"], "Standard (5-8 working days),Rush (3 working days),Express (1 working day)");
        EXPECT_EQ(out["date"], "02/12/2026");
        EXPECT_EQ(out["symbol"], "ENGLISH");
        EXPECT_EQ(out["question"], "_Yes/_No Remove this item from the basket?");
    } else {
        ASSERT_EQ(out["tabs"], "Artikel suchen|Warenkorb|Adressen|Zahlungsweise|Versand und Sonstiges|"
                               "Übersicht und Bestellung")
            << out.raw;
        EXPECT_EQ(out["clear"], "Warenkorb leeren");
        EXPECT_EQ(out["line"], "0 Artikel im Warenkorb");
        EXPECT_EQ(out["line-one"], "1 Artikel im Warenkorb");
        EXPECT_EQ(out["speeds"], "Standard (5-8 AT),Eil (3 AT),Express (1 AT)");
        EXPECT_EQ(out["date"], "12.02.2026");
        EXPECT_EQ(out["symbol"], "DEUTSCH");
        EXPECT_EQ(out["question"], "_Ja/_Nein Position aus Warenkorb löschen?");
    }
    EXPECT_TRUE(std::filesystem::exists(out["picture"])) << out["picture"];
}

// The first two cases set the stored language against the system's, and the stored one wins. The
// last two store none (-1): de_DE gives German, "C" gives English.
INSTANTIATE_TEST_SUITE_P(Cases, InterfaceLanguageTest,
                         ::testing::Values(LanguageCase{"EnglishOnAGermanSystem", 1, "de_DE.UTF-8", "de_DE:de", true},
                                           LanguageCase{"GermanOnAPlainSystem", 0, "C", "", false},
                                           LanguageCase{"GermanSystemWithoutSetting", -1, "de_DE.UTF-8", "de", false},
                                           LanguageCase{"PlainSystemWithoutSetting", -1, "C", "", true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
