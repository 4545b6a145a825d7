// The tool button "Einstellungen" of the main window: Cancel leaves the
// settings and the form alone; OK, even with nothing changed, stores the
// settings and fills the form again. A new language is stored and waits for
// the next start, as the dialog says: the pages, the categories and the
// article names keep the language of the run.
#include "MainWinHarness.h"

#include "DialogScript.h"

#include "ui/ArticlesView.h"
#include "ui/SettingsDlg.h"

#include "Other/GlobalSettings.h"
#include "Shipping/OrderContext.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/config.h>

namespace {

using MainWinTest::Eval;
using MainWinTest::Installation;
using TestSupport::ChildOutput;
using TestSupport::DialogScript;
using TestSupport::Report;

// The stored settings file after the store wrote what it holds.
std::string StoredSettings()
{
    wxGetApp().GetProgram()->settingsStore->Flush();
    std::ifstream in(std::string(std::getenv("HOME")) + "/.Platewright/Platewright.conf");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The names of the basket page's rows, separated by "/".
std::string BasketNames(MainWin* window)
{
    std::string names;
    const wxString page = window->GetBasketView()->GetPageText();
    for (const char* name : {"Deckel", "Lid"})
        if (page.Contains(name))
            names += (names.empty() ? "" : "/") + std::string(name);
    return names;
}

// The vendor filter's value in the search, the category list, the language
// variables and the names the basket page shows.
std::string FormState(MainWin* window)
{
    std::string categories;
    wxComboBox* list = window->Search().GetCategoryFilter();
    for (unsigned i = 0; i < list->GetCount(); ++i)
        categories += (i > 0 ? "," : "") + list->GetString(i).utf8_string();
    return wxGetApp().CurrentSearch().vendor.utf8_string() + " " + categories + " " +
           Eval("(list language languageuser)") + " " + BasketNames(window);
}

void SettingsCommand()
{
    MainWin* window = MainWinTest::StartWindow();
    if (window == nullptr)
        return;
    Eval("(articles-add basket (article \"A7\" name-de \"Deckel\" name-en \"Lid\") 1)");
    window->UpdateBasketViews();
    DialogScript script;
    window->SetPrompts(script.prompts);
    std::string note;
    const auto open = [&](int end, int language) {
        script.Then<SettingsDlg>([end, language, &note](SettingsDlg& dialog) {
            for (wxWindow* child : dialog.GetChildren())
                if (child->GetLabel().Contains("Sprache") && child->GetLabel().Contains("Neustart"))
                    note = child->GetLabel().utf8_string();
            if (language >= 0)
                dialog.language->SetSelection(language);
            return end;
        });
        wxGetApp().CurrentSearch().SetVendor("Elma");
        TestSupport::ClickButton(window, MainWin::kSettingsButtonId);
    };

    open(wxID_CANCEL, 1);
    const std::string settings = StoredSettings();
    Report("cancelled",
           FormState(window) + (settings.find("UseHttpProxy") == std::string::npos ? " unsaved" : " saved"));
    open(wxID_OK, -1);
    Report("unchanged",
           FormState(window) + (StoredSettings().find("UseHttpProxy") == std::string::npos ? " unsaved" : " saved"));
    open(wxID_OK, 4);
    Report("spanish", FormState(window) + (StoredSettings().find("Language=4") == std::string::npos ? "" : " 4"));
    Report("note", note);
}
const bool kSettingsCommand = TestSupport::RegisterChild("SettingsCommand", SettingsCommand);

TEST(SettingsCommandTest, OkStoresTheSettingsAndFillsTheFormAgain)
{
    Installation installation;
    const ChildOutput out = installation.Run("SettingsCommand");
    ASSERT_EQ(out["cancelled"], "Elma (alle),Bedienelemente,Befestigung (DEUTSCH DEUTSCH) Deckel unsaved") << out.raw;
    EXPECT_EQ(out["unchanged"], "* (alle),Bedienelemente,Befestigung (DEUTSCH DEUTSCH) Deckel saved");
    EXPECT_EQ(out["spanish"], "* (alle),Bedienelemente,Befestigung (DEUTSCH DEUTSCH) Deckel 4");
    EXPECT_EQ(out["note"], "* Änderung der Sprache ist erst nach einem\\nNeustart des Bestellprogramms wirksam.");
}

// The language chosen in the settings is the next start's: its pages and
// article names are English.
void NextStart()
{
    MainWin* window = MainWinTest::StartWindow();
    if (window == nullptr)
        return;
    Eval("(articles-add basket (article \"A7\" name-de \"Deckel\" name-en \"Lid\") 1)");
    window->UpdateBasketViews();
    Report("state", FormState(window));
    Report("tab", window->GetNotebook()->GetPageText(1).utf8_string());
}
const bool kNextStart = TestSupport::RegisterChild("SettingsNextStart", NextStart);

TEST(SettingsCommandTest, TheNewLanguageIsTheNextStarts)
{
    Installation installation;
    std::filesystem::copy(PW_LOCALES_DIR, installation.program.Folder() / "Locales",
                          std::filesystem::copy_options::recursive);
    ASSERT_EQ(installation.Run("SettingsCommand")["spanish"],
              "* (alle),Bedienelemente,Befestigung (DEUTSCH DEUTSCH) Deckel 4");
    const ChildOutput out = installation.Run("SettingsNextStart");
    EXPECT_EQ(out["state"], "* (all),Controls,Fasteners (ENGLISH ESPANOLMX) Lid") << out.raw;
    EXPECT_EQ(out["tab"], "Basket");
}

} // namespace
