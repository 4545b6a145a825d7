// The user-interface language: the choice from index and system language,
// the real locale and catalogues in a child per case (the locale is
// process-wide), and the user's own catalogues.
#include "IO/Orders/OrderFileUpload.h"
#include "Other/Language.h"
#include "Other/LengthUnits.h"
#include "UI/HelpController.h"

#include "ChildProcess.h"
#include "FakeServer.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include <wx/init.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/translation.h>

using PanelTest::TestSettings;
using TestSupport::ChildOutput;
using TestSupport::Report;

namespace {

// One row per call: index and system go into ChooseLanguage, while code, toolkit and stored are
// what it must give back.
struct ChoiceCase {
    std::int32_t index;
    int system;
    const char* code;
    int toolkit;
    std::int32_t stored; // -1: Language unchanged
};

TEST(ChooseLanguage, FollowsTheIndexOrTheSystemLanguage)
{
    // Indexes 0 to 5 name a language outright, so the system language beside them has no effect
    // and nothing is stored. Index 7 lies outside that range and acts like -1: the system language
    // decides, and the index found for it is stored, as 0 for Austrian German. The other negative
    // indexes narrow this. Taiwan gives ZH_CN under -1 and -3 but EN under -2, and Mexico gives EN
    // under -2. Under -3 a Japanese system keeps the toolkit in Japanese although the code is EN,
    // and nothing is stored.
    const ChoiceCase cases[] = {
        {0, wxLANGUAGE_FRENCH, "DE", wxLANGUAGE_GERMAN, -1},
        {1, wxLANGUAGE_GERMAN, "EN", wxLANGUAGE_ENGLISH_US, -1},
        {2, wxLANGUAGE_GERMAN, "FR", wxLANGUAGE_FRENCH, -1},
        {3, wxLANGUAGE_GERMAN, "ES", wxLANGUAGE_SPANISH, -1},
        {4, wxLANGUAGE_GERMAN, "ES_MX", wxLANGUAGE_SPANISH_MEXICAN, -1},
        {5, wxLANGUAGE_GERMAN, "ZH_CN", wxLANGUAGE_CHINESE_CHINA, -1},
        {-1, wxLANGUAGE_GERMAN_AUSTRIAN, "DE", wxLANGUAGE_GERMAN, 0},
        {7, wxLANGUAGE_GERMAN_AUSTRIAN, "DE", wxLANGUAGE_GERMAN, 0},
        {-1, wxLANGUAGE_GERMAN_ITALY, "EN", wxLANGUAGE_ENGLISH_US, 1},
        {-1, wxLANGUAGE_FRENCH_ALGERIA, "EN", wxLANGUAGE_ENGLISH_US, 1},
        {-1, wxLANGUAGE_FRENCH_SWISS, "FR", wxLANGUAGE_FRENCH, 2},
        {-2, wxLANGUAGE_FRENCH_CANADIAN, "FR", wxLANGUAGE_FRENCH, 2},
        {-1, wxLANGUAGE_CHINESE_TAIWAN, "ZH_CN", wxLANGUAGE_CHINESE_CHINA, 5},
        {-2, wxLANGUAGE_CHINESE_TAIWAN, "EN", wxLANGUAGE_ENGLISH_US, 1},
        {-3, wxLANGUAGE_CHINESE_TAIWAN, "ZH_CN", wxLANGUAGE_CHINESE_CHINA, 5},
        {-1, wxLANGUAGE_SPANISH_ARGENTINA, "ES_MX", wxLANGUAGE_SPANISH_MEXICAN, 4},
        {-2, wxLANGUAGE_SPANISH_MEXICAN, "EN", wxLANGUAGE_ENGLISH_US, 1},
        {-1, wxLANGUAGE_SPANISH_SPAIN, "ES", wxLANGUAGE_SPANISH, 3},
        {-2, wxLANGUAGE_SPANISH_SPAIN, "EN", wxLANGUAGE_ENGLISH, 1},
        {-1, wxLANGUAGE_SPANISH_CUBA, "EN", wxLANGUAGE_ENGLISH_US, 1},
        {-1, wxLANGUAGE_JAPANESE, "EN", wxLANGUAGE_ENGLISH_US, 1},
        {-3, wxLANGUAGE_JAPANESE, "EN", wxLANGUAGE_JAPANESE, -1},
        {-3, wxLANGUAGE_UNKNOWN, "EN", wxLANGUAGE_ENGLISH_US, -1},
    };
    for (const ChoiceCase& c : cases) {
        // The message after each check prints index and system, since those two together identify
        // the failing row.
        const LanguageChoice choice = ChooseLanguage(c.index, c.system);
        EXPECT_EQ(choice.code, c.code) << c.index << " " << c.system;
        EXPECT_EQ(choice.toolkitLanguage, c.toolkit) << c.index << " " << c.system;
        EXPECT_EQ(choice.index, c.stored) << c.index << " " << c.system;
    }
}

TEST(FindUserCatalogs, KeepsCatalogueFilesSortedByCharacterCode)
{
    // The process number in the name keeps test runs going on at the same time out of each other's
    // folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("pw-user-catalogs-" + std::to_string(getpid()));
    // Process numbers come round again, so a folder left by a run that broke off could otherwise
    // add files to the list.
    std::filesystem::remove_all(folder);
    for (const char* file : {"a.mo", "B.MO", "sub/c.mo", "d.po", "sub/deeper/a.Mo", ".hidden.mo"})
        TestSupport::ProgramFolder::WriteFile(folder / file, "");
    const std::vector<wxString> names = FindUserCatalogs(folder.string());
    // "B" comes first because its character code 66 is below the 97 of "a". The extension matches
    // in either case and subfolders are searched, while d.po and the hidden file are left out.
    // Both "a" entries stay, one from the top folder and one from sub/deeper: equal names are not
    // merged.
    EXPECT_EQ(names, (std::vector<wxString>{"B", "a", "a", "c"}));
    // A folder that does not exist counts as one without catalogues and raises no error.
    EXPECT_TRUE(FindUserCatalogs((folder / "missing").string()).empty());
    std::filesystem::remove_all(folder);
}

// InitLanguage with PW_LANGUAGE_INDEX (the stored Language preset to 9 to
// show whether it changes) and the catalogue "PWLib" of the shipped
// catalogues; InitLocale with the user folder of PW_USER_FOLDER.
void Language()
{
    // Declared first so that it is destroyed last: the locale below must go while the toolkit is
    // still initialised.
    const wxInitializer toolkit;
    // The unit table built before the catalogues still shows translated names.
    GetUnitTable();
    TestSettings().Language = 9;
    TestSettings().LocalePath = PW_LOCALES_DIR;
    // Both environment variables have to be set by whoever starts this child, since atoi accepts
    // no null pointer.
    TestSettings().UserDataPath = wxString::FromUTF8(std::getenv("PW_USER_FOLDER"));
    const std::unique_ptr<wxLocale> locale = InitLanguage(TestSettings(), std::atoi(std::getenv("PW_LANGUAGE_INDEX")));
    // The catalogue has to be in place before the texts are looked up below; a lookup made earlier
    // would give the untranslated text.
    locale->AddCatalog("PWLib");
    InitLocale(locale.get(), TestSettings());
    Report("code", TestSettings().LanguageCode);
    Report("language", TestSettings().Language);
    Report("locale", locale->GetCanonicalName());
    // The unit table already exists at this point, so "Inch" or "Pouce" shows that the name is
    // translated when it is asked for and not when the table is built.
    Report("inch", GetUnitName(UnitInch, false));
    // The German sentence is itself the key of the message, so a language without a translation
    // for it shows the German text.
    Report("user", wxGetTranslation(wxString::FromUTF8("Bitte wählen Sie eine Datei aus.")));
    // Formatting takes its decimal separator from the C library's locale, so this shows whether
    // that locale was really switched: 2,5 in German, 2.5 otherwise.
    Report("number", wxString::Format("%.1f", 2.5));
    // Texts of the order services and of help, as the user sees them.
    TestSettings().UploadScript = wxString::Format("http://127.0.0.1:%d/upload", TestSupport::ClosedPort());
    // The port is closed, so the upload fails without reaching a server. Just the first line is
    // reported, as the expected texts cover no more than that.
    Report("upload", UploadOrderFiles(TestSettings().UploadScript, TestSettings().Services, "/nonexistent.plw", "A",
                                      "R", "U", 0, wxString())
                         .BeforeFirst('\n'));
    struct Recorder : wxLog {
        wxString messages;
        void DoLogRecord(wxLogLevel, const wxString& message, const wxLogRecordInfo&) override { messages += message; }
    };
    // SetActiveTarget hands back the previous target, which then belongs to the caller and is
    // deleted here. The recorder belongs to the toolkit from now on, so it is never deleted in
    // this function.
    auto* recorder = new Recorder;
    delete wxLog::SetActiveTarget(recorder);
    // The help folder does not exist, so opening a page ends in a logged message, which the
    // recorder catches.
    HelpController("/nonexistent", TestSettings().LanguageCode, TestSettings().Country, TestSettings().Services)
        .OpenContext(wxString());
    Report("noHelp", recorder->messages);
}

// The initialiser registers the function while the program starts, so a child process can find it
// under the name that RunChild is given below.
const bool kLanguageChild = TestSupport::RegisterChild("Language", Language);

// All fields are text because they travel as environment variables to the child and come back as
// its printed output.
struct LocaleCase {
    const char* name;
    const char* index;
    const char* system; // LC_ALL
    const char* code;
    const char* language;
    const char* locale;
    const char* inch;
    const char* number;
};

class InitLanguageTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(InitLanguageTest, SetsTheLocaleAndItsCatalogues)
{
    const LocaleCase& c = GetParam();
    TestSupport::ProgramFolder program;
    // A user catalogue, found in the toolkit's layout below "locale".
    std::filesystem::create_directories(program.Folder() / "locale/en_US");
    // The copy lies below en_US, so it can translate the user text for that locale and for no
    // other.
    std::filesystem::copy_file(std::string(PW_TEST_CATALOG_DIR) + "/en/LC_MESSAGES/pw_test_messages.mo",
                               program.Folder() / "locale/en_US/Extra.mo");
    const ChildOutput out =
        TestSupport::RunChild("Language",
                              {std::string("PW_LANGUAGE_INDEX=") + c.index, std::string("LC_ALL=") + c.system,
                               "PW_USER_FOLDER=" + program.Path()},
                              program.Program());
    // Stops here when the child failed, as the values compared below would then be missing.
    ASSERT_EQ(out.exitCode, 0) << out.raw;
    EXPECT_EQ(out["code"], c.code);
    EXPECT_EQ(out["language"], c.language);
    EXPECT_EQ(out["locale"], c.locale);
    EXPECT_EQ(out["inch"], c.inch);
    EXPECT_EQ(out["number"], c.number);
    // A French locale still shows the German sentence, because the user folder holds a catalogue
    // for en_US alone.
    const bool english = std::string(c.locale) == "en_US";
    EXPECT_EQ(out["user"], english ? "Please choose a file." : "Bitte wählen Sie eine Datei aus.");
    const bool french = std::string(c.locale).starts_with("fr");
    EXPECT_EQ(out["upload"], english  ? "Could not upload the file:"
                             : french ? "Impossible de téléverser le fichier :"
                                      : "Konnte die Datei nicht hochladen:");
    EXPECT_EQ(out["noHelp"], english  ? "Unfortunately there is no help for this."
                             : french ? "Malheureusement, aucune aide n'est disponible ici."
                                      : "Hierfür steht leider keine Hilfe zur verfügung.");
}

// A language of 9 means the preset survived, while 0 or 1 means a choice was stored. In the French
// row the texts are French but the number keeps its point. The Chinese and Mexican rows keep their
// own code although the locale falls back to en_US.
INSTANTIATE_TEST_SUITE_P(
    Cases, InitLanguageTest,
    ::testing::Values(
        LocaleCase{"English", "1", "de_DE.UTF-8", "EN", "9", "en_US", "Inch", "2.5"},
        LocaleCase{"GermanSystem", "-1", "de_DE.UTF-8", "DE", "0", "de_DE", "Zoll", "2,5"},
        LocaleCase{"OtherSystemGetsEnglish", "-1", "ja_JP.UTF-8", "EN", "1", "en_US", "Inch", "2.5"},
        LocaleCase{"SystemLocaleKeptWhenMissing", "-3", "ja_JP.UTF-8", "EN", "9", "en_US", "Inch", "2.5"},
        LocaleCase{"FrenchMissingKeepsFrench", "2", "de_DE.UTF-8", "FR", "9", "fr_FR", "Pouce", "2.5"},
        LocaleCase{"ChineseMissingGivesEnglish", "5", "de_DE.UTF-8", "ZH_CN", "9", "en_US", "Inch", "2.5"},
        LocaleCase{"MexicanMissingGivesEnglish", "4", "de_DE.UTF-8", "ES_MX", "9", "en_US", "Inch", "2.5"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
