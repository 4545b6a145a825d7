// The tool button "Einstellungen" of the main window: Cancel leaves the
// settings and the form alone; OK, even with nothing changed, stores the
// settings and fills the form again, in the new language when it changed.
#include "MainWinHarness.h"

#include "DialogScript.h"

#include "ui/SettingsDlg.h"

#include "Other/GlobalSettings.h"

#include <gtest/gtest.h>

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
    SettingsStore->Flush();
    std::ifstream in(std::string(std::getenv("HOME")) + "/.Platewright/Platewright.conf");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The vendor filter's value in the search, the category list and the
// language variables.
std::string FormState(MainWin* window)
{
    std::string categories;
    wxComboBox* list = window->GetCategoryFilter();
    for (unsigned i = 0; i < list->GetCount(); ++i)
        categories += (i > 0 ? "," : "") + list->GetString(i).utf8_string();
    return wxGetApp().CurrentSearch().vendor.utf8_string() + " " + categories + " " +
           Eval("(list language languageuser)");
}

void SettingsCommand()
{
    MainWin* window = MainWinTest::StartWindow();
    if (window == nullptr)
        return;
    DialogScript script;
    window->SetPrompts(script.prompts);
    const auto open = [&](int end, int language) {
        script.Then<SettingsDlg>([end, language](SettingsDlg& dialog) {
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
}
const bool kSettingsCommand = TestSupport::RegisterChild("SettingsCommand", SettingsCommand);

TEST(SettingsCommandTest, OkStoresTheSettingsAndFillsTheFormAgain)
{
    Installation installation;
    const ChildOutput out = installation.Run("SettingsCommand");
    ASSERT_EQ(out["cancelled"], "Elma (alle),Bedienelemente,Befestigung (DEUTSCH DEUTSCH) unsaved") << out.raw;
    EXPECT_EQ(out["unchanged"], "* (alle),Bedienelemente,Befestigung (DEUTSCH DEUTSCH) saved");
    EXPECT_EQ(out["spanish"], "* (alle),Controls,Fasteners (ENGLISH ESPANOLMX) 4");
}

} // namespace
