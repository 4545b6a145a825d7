// Start-up of the settings: SetupPaths, then LoadGlobalOptions, each run in a
// child whose program folder, home and settings files belong to the test.
#include "Other/GlobalSettings.h"
#include "Other/InstallationFolders.h"
#include "Other/ServiceSettings.h"

#include "ChildProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <wx/config.h>
#include <wx/init.h>

#include <sys/stat.h>

using TestSupport::ChildOutput;
using TestSupport::ProgramFolder;
using TestSupport::Report;

namespace {

// Formatting an invalid wxDateTime trips an assertion in the toolkit, so validity is tested first.
// The fixed word lets the expected tables compare a missing or refused date like any other text.
std::string Date(const wxDateTime& date)
{
    return date.IsValid() ? date.Format("%Y-%m-%d").utf8_string() : "invalid";
}

// SetupPaths and LoadGlobalOptions as the design program calls them, with the
// command-line overrides from PW_CONFIG_FOLDER and PW_ADMIN_LEVEL and the
// override argument from PW_ADMIN_ARGUMENT; then every field, and the
// settings store deleted as at exit.
void StartUp()
{
    // Declared first and so destroyed last: the settings store below is deleted, and writes its
    // pending changes, while the toolkit is still initialised.
    const wxInitializer toolkit;
    PathOverrides overrides;
    // A variable that is not set leaves the override as PathOverrides constructs it. One that is
    // set but empty is still assigned, so the two cases reach SetupPaths separately.
    if (const char* folder = std::getenv("PW_CONFIG_FOLDER"))
        overrides.ConfigFolder = wxString::FromUTF8(folder);
    if (const char* level = std::getenv("PW_ADMIN_LEVEL"))
        overrides.AdminLevel = wxString::FromUTF8(level);
    // The pointer is kept and tested in the call below because atoi must not be given null. An
    // unset argument is passed as 0, the same number atoi gives for text without leading digits.
    const char* argument = std::getenv("PW_ADMIN_ARGUMENT");

    GlobalSettingsRecord s;
    // Both calls work on the same record and the reports start after the second, so a reported
    // field shows its final value, whichever of the two calls set it.
    SetupPaths(s, SettingsRoot, "Platewright", "Halvorn AG", false, overrides);
    // The caller owns the returned store. It lives until the end of the function, so it is deleted
    // after the last report; whatever it writes on deletion is on disk before the parent test
    // looks at the settings file.
    const std::unique_ptr<wxConfigBase> store = LoadGlobalOptions(s, argument != nullptr ? std::atoi(argument) : 0);

    Report("ProgramDir", s.ProgramDir);
    Report("IniPath", s.IniPath);
    Report("DataPath", s.DataPath);
    Report("LocalePath", s.LocalePath);
    Report("LocalDataPath", s.LocalDataPath);
    Report("OrderProgram", s.OrderProgram);
    Report("LibPath", s.LibPath);
    Report("FontPath", s.FontPath);
    Report("SpecialPath", s.SpecialPath);
    Report("MacroPath", s.MacroPath);
    Report("UserDataPath", s.UserDataPath);
    Report("AppScriptPath", s.AppScriptPath);
    Report("UserScriptPath", s.UserScriptPath);
    Report("ExternalDataPath", s.ExternalDataPath);
    Report("ExternalDataTestPath", s.ExternalDataTestPath);
    Report("OrderInfoScript", s.OrderInfoScript);
    Report("PrintInfoScript", s.PrintInfoScript);
    Report("UploadScript", s.UploadScript);
    Report("Language", s.Language);
    Report("AdminFlags", s.AdminFlags);
    // The number and the decision taken from it are reported separately, because a level other
    // than 0 need not mean administrator mode: 2 and 16 give "no".
    Report("AdminMode", IsAdminMode(s.AdminFlags) ? "yes" : "no");
    Report("Site", s.Site);
    Report("Country", s.Country);
    // FromCDouble writes a decimal point in whatever locale the child runs. A locale with a
    // decimal comma would otherwise turn the expected "1.25" into "1,25".
    Report("PriceFactor", wxString::FromCDouble(s.PriceFactor));
    Report("PricesOutdated", s.PricesOutdated ? "yes" : "no");
    Report("PriceDate", Date(s.PriceDate));
    Report("ActualPriceDate", Date(s.ActualPriceDate));
    Report("MouseWheelMode", s.MouseWheelMode);
    Report("StandardView", s.StandardView ? "yes" : "no");
    Report("ProductionHelper", s.ProductionHelper);
    Report("ShopUser", s.ShopUser);
    Report("ShopPass", s.ShopPass);
    Report("UseWebshop", s.UseWebshop ? "yes" : "no");
    Report("UseWebshopLogin", s.UseWebshopLogin ? "yes" : "no");
    Report("ShopURL", s.ShopURL);
    Report("WAF", s.WAF);
    Report("InfoURL", s.InfoURL);
    const ServiceSettingsRecord& n = s.Services;
    Report("ConnectTimeout", n.ConnectTimeout);
    Report("LowSpeedTime", n.LowSpeedTime);
    Report("OrderInfoTimeout", n.OrderInfoTimeout);
    Report("CAFile", n.CAFile);
    // The values are joined with single blanks, so one comparison covers them and their order. An
    // empty value still leaves its blank: three empty locations are reported as two blanks.
    Report("Locations", n.LocationUS + " " + n.LocationCN + " " + n.LocationOther);
    Report("HelpSites", n.HomeSite + " " + n.OverseasSite + " " + n.HomeDocs + " " + n.OverseasDocs);
}

// The constant is there for its initialiser, which registers the function before main runs. The
// name must match the one passed to RunChild by the tests below.
const bool kStartUpChild = TestSupport::RegisterChild("StartUp", StartUp);

// A program folder with a home of its own; the protected credential store
// cannot be reached, and HVN_PLATEWRIGHT_ADMIN is not set unless a test says so.
class StartUpTest : public ::testing::Test {
protected:
    // GoogleTest constructs the fixture anew for each test and each parameter, so files written by
    // one case are not found by the next through this object.
    ProgramFolder program;

    // Path() ends in a slash, as the expected values below show by appending "Config/" directly.
    // Names are therefore added to it without a separator.
    std::string Home() const { return program.Path() + "home"; }

    // The user settings store of "Platewright" and the installation settings
    // of "Frontpanel", as the toolkit keeps them in the home folder.
    void WriteUserSettings(const std::string& text) const { program.Write("home/.Platewright/Platewright.conf", text); }
    void WriteInstallationSettings(const std::string& text) const { program.Write("home/.Frontpanel", text); }

    // Takes the list by value because it adds its own entries to it. The entry without "=" stands
    // for a variable that is to be absent in the child.
    ChildOutput Run(std::vector<std::string> environment = {}) const
    {
        // The common entries go in front so that those of the test come later and take effect:
        // with "HVN_PLATEWRIGHT_ADMIN=1" from a case, the list holds first the bare name, then the
        // value, and the child sees 1.
        environment.insert(environment.begin(),
                           {"HOME=" + Home(), "XDG_CONFIG_HOME=" + program.Path() + "config",
                            "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus", "HVN_PLATEWRIGHT_ADMIN"});
        // The home folder must exist before the child starts. The call also succeeds when an
        // earlier Write has already created it.
        std::filesystem::create_directories(Home());
        ChildOutput out = TestSupport::RunChild("StartUp", environment, program.Program());
        // EXPECT and not ASSERT, since an ASSERT macro returns without a value and does not
        // compile in a function that returns one. After a failure the caller still gets the output
        // and its own checks run too. A test that expects another exit code has to call RunChild
        // itself.
        EXPECT_EQ(out.exitCode, 0) << out.raw;
        return out;
    }
};

// Neither settings files nor a Config folder are written, so each value comes from the program
// folder, the home folder or a built-in default. UseWebshop is "yes" although AdminFlags is 0,
// because there is no ordering program here.
TEST_F(StartUpTest, EmptySettingsGiveTheDefaults)
{
    const ChildOutput out = Run();
    const std::string p = program.Path();
    const std::string user = Home() + "/.Platewright/";
    // LocalePath is the one subfolder in this table without a closing slash; code that appends a
    // file name to it has to add the separator.
    const std::pair<const char*, std::string> expected[] = {
        {"ProgramDir", p},
        {"IniPath", p + "Config/"},
        {"DataPath", p},
        {"LocalDataPath", p},
        {"LocalePath", p + "Locales"},
        {"FontPath", p + "Font/"},
        {"LibPath", p + "PTLib/"},
        {"SpecialPath", p + "System/"},
        {"MacroPath", p + "Makros/"},
        {"AppScriptPath", p + "Scripts/"},
        {"UserDataPath", user},
        {"UserScriptPath", user + "Scripts/"},
        {"OrderProgram", ""},
        {"ExternalDataPath", "./"},
        {"ExternalDataTestPath", "./"},
        {"OrderInfoScript", ""},
        {"PrintInfoScript", ""},
        {"UploadScript", ""},
        {"Language", "-1"},
        {"MouseWheelMode", "0"},
        {"Site", "DE01"},
        {"Country", "DE"},
        {"PriceFactor", "1"},
        {"PriceDate", "invalid"},
        {"PricesOutdated", "no"},
        {"InfoURL", DefaultInfoURL.utf8_string()},
        {"AdminFlags", "0"},
        {"UseWebshop", "yes"},
        {"UseWebshopLogin", "no"},
        {"ShopUser", ""},
        {"ShopPass", ""},
    };
    for (const auto& [key, value] : expected)
        EXPECT_EQ(out[key], value) << key;

    // The user folder is created for the user alone; defaults are not written back.
    struct stat info {};
    // ASSERT, because the record holds no permissions if stat fails. The mask below removes the
    // file type bits that st_mode also carries: 040700 & 0777 is 0700.
    ASSERT_EQ(stat(user.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    // Looked up after the child has ended, so a write during deletion of the store would be
    // noticed as well.
    EXPECT_FALSE(std::filesystem::exists(user + "Platewright.conf"));
}

TEST_F(StartUpTest, AnExistingUserFolderKeepsItsPermissions)
{
    const std::string user = Home() + "/.Platewright";
    std::filesystem::create_directories(user);
    // Set explicitly because create_directories is subject to the umask. Under a umask of 077 the
    // folder would start as 0700, and the check below could not tell a kept mode from a changed
    // one.
    chmod(user.c_str(), 0755);
    Run();
    struct stat info {};
    ASSERT_EQ(stat(user.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0755u);
}

TEST_F(StartUpTest, ReadsTheShippedConfiguration)
{
    // copy_file does not create the target folder, so it is made first. A shipped file that is
    // missing makes copy_file throw, which fails the test instead of letting the child fall back
    // to defaults.
    std::filesystem::create_directories(program.Folder() / "Config");
    for (const char* name : {"Preise.ini", "Storage.ini"})
        std::filesystem::copy_file(std::string(PW_SOURCE_DIR) + "/data/Config/" + name,
                                   program.Folder() / "Config" / name);
    const ChildOutput out = Run();
    EXPECT_EQ(out["Site"], "DE01");
    EXPECT_EQ(out["PriceFactor"], "1");
    // Only the validity of the date is checked, so shipping a price base with a newer date needs
    // no change here.
    EXPECT_NE(out["PriceDate"], "invalid");
    // The %s has to come through loading untouched; nothing is put in its place at start-up.
    EXPECT_EQ(out["ShopURL"], "shop.platewright.example/cart?token=%s");
    EXPECT_EQ(out["ExternalDataTestPath"], "./");
    EXPECT_EQ(out["UploadScript"], "");
    EXPECT_EQ(out["ConnectTimeout"], "10");
    EXPECT_EQ(out["LowSpeedTime"], "60");
    EXPECT_EQ(out["OrderInfoTimeout"], "60");
    EXPECT_EQ(out["CAFile"], "");
    EXPECT_EQ(out["Locations"], "HUS HCN HAG");
    EXPECT_EQ(out["HelpSites"], "https://www.platewright.example https://www.platewright-us.example "
                                "https://docs.platewright.example https://docs.platewright-us.example");
}

// One price base and the fields it is meant to decide. Fields that are not listed in a case are
// not checked by it.
struct PriceCase {
    const char* name;
    const char* prices;     // Preise.ini
    // Null writes no user settings at all, while "" writes the key with an empty value.
    // NoActualDate uses the second form to show that an empty date counts as no date.
    const char* actualDate; // /GlobalOptions/ActualPriceDate, or null
    std::vector<std::pair<const char*, const char*>> expected;
};

class PriceBaseTest : public StartUpTest, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(PriceBaseTest, ReadsTheHeader)
{
    const PriceCase& c = GetParam();
    program.Write("Config/Preise.ini", c.prices);
    // The test for null must come first, since appending a null pointer to a std::string is
    // undefined.
    if (c.actualDate != nullptr)
        WriteUserSettings(std::string("[GlobalOptions]\nActualPriceDate=") + c.actualDate + "\n");
    const ChildOutput out = Run();
    for (const auto& [key, value] : c.expected)
        EXPECT_EQ(out[key], value) << key;
}

// PreisFaktor counts thousandths: 1250 gives 1.25, and text that is no number gives 1. Country is
// the start of the site, "US01" giving "US", and a site of one character is taken whole. Prices
// are outdated when the date of the price base lies before the actual date, as 2024-03-01 does
// before 2024-04-01; equal dates, or either date missing, give "no". A date such as 1.3.2024 is
// treated as invalid, not converted.
INSTANTIATE_TEST_SUITE_P(
    Cases, PriceBaseTest,
    ::testing::Values(
        PriceCase{"Factor", "[Price]\nPreisFaktor=1250\n", nullptr, {{"PriceFactor", "1.25"}}},
        PriceCase{"FactorNoNumber", "[Price]\nPreisFaktor=abc\n", nullptr, {{"PriceFactor", "1"}}},
        PriceCase{"Site", "[Company]\nStandort=US01\n", nullptr, {{"Site", "US01"}, {"Country", "US"}}},
        PriceCase{"ShortSite", "[Company]\nStandort=X\n", nullptr, {{"Country", "X"}}},
        PriceCase{"Outdated",
                  "[Company]\nDatum=2024-03-01\n",
                  "2024-04-01",
                  {{"PriceDate", "2024-03-01"}, {"ActualPriceDate", "2024-04-01"}, {"PricesOutdated", "yes"}}},
        PriceCase{"SameDate", "[Company]\nDatum=2024-04-01\n", "2024-04-01", {{"PricesOutdated", "no"}}},
        PriceCase{"NoActualDate", "[Company]\nDatum=2024-03-01\n", "", {{"PricesOutdated", "no"}}},
        PriceCase{"NoDate", "[Company]\nDatum=\n", "2024-04-01", {{"PriceDate", "invalid"}, {"PricesOutdated", "no"}}},
        PriceCase{"DateNotInForm", "[Company]\nDatum=1.3.2024\n", "2024-04-01", {{"PriceDate", "invalid"}}},
        PriceCase{"Addresses",
                  "[Company]\nShopURL=shop.test/a\nInfoURL=info.test/v\nWAF=waf.test\n",
                  nullptr,
                  {{"ShopURL", "shop.test/a"}, {"InfoURL", "info.test/v"}, {"WAF", "waf.test"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The key stands before any group header, which is what makes the file malformed; the same key
// under [Company] is read normally in the cases above. Run() cannot be used, as it expects exit
// code 0.
TEST_F(StartUpTest, AMalformedPriceBaseIsAnInitialisationError)
{
    program.Write("Config/Preise.ini", "Standort=DE01\n");
    // Run() would create the home folder; with RunChild called directly the test has to do it.
    std::filesystem::create_directories(Home());
    const ChildOutput out = TestSupport::RunChild(
        "StartUp", {"HOME=" + Home(), "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus", "HVN_PLATEWRIGHT_ADMIN"},
        program.Program());
    // The exit code alone would not say how the child ended. The "exception" entry shows that the
    // error was thrown and reported.
    EXPECT_EQ(out.exitCode, 3);
    EXPECT_TRUE(out.Has("exception"));
}

// One combination of the sources for the administrator flags. An empty settings text means that
// the file is not written, and the flags are compared as the text the child reports.
struct AdminCase {
    const char* name;
    std::vector<std::string> environment;
    const char* userSettings;         // Platewright.conf
    const char* installationSettings; // .Frontpanel
    const char* flags;
    const char* adminMode;
};

class AdminFlagsTest : public StartUpTest, public ::testing::WithParamInterface<AdminCase> {};

// The sources in falling rank: the override argument, the command-line level, the installation
// settings, the environment variable, the user setting.
TEST_P(AdminFlagsTest, ComeFromTheFirstSourceThatSetsThem)
{
    const AdminCase& c = GetParam();
    // Compares the first character, so the pointer must not be null; cases without a file pass "".
    if (*c.userSettings != '\0')
        WriteUserSettings(c.userSettings);
    if (*c.installationSettings != '\0')
        WriteInstallationSettings(c.installationSettings);
    const ChildOutput out = Run(c.environment);
    EXPECT_EQ(out["AdminFlags"], c.flags);
    EXPECT_EQ(out["AdminMode"], c.adminMode);
}

// Text without digits acts differently by source. The variable "abc" gives 0 and ends the search,
// so Admin=1 in the user settings is not used. The command-line level "x" displaces the
// installation's Admin=2 but leaves the flags open, and the user setting 8 is taken. In
// ArgumentWinsOverAll each source has a value and the argument's 64 remains.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdminFlagsTest,
    ::testing::Values(
        AdminCase{"VariableOne", {"HVN_PLATEWRIGHT_ADMIN=1"}, "", "", "1", "yes"},
        AdminCase{"VariableTwoKeepsXmlOnly", {"HVN_PLATEWRIGHT_ADMIN=2"}, "", "", "2", "no"},
        AdminCase{"VariableSixteenShowsKeysOnly", {"HVN_PLATEWRIGHT_ADMIN=16"}, "", "", "16", "no"},
        AdminCase{"VariableNegative", {"HVN_PLATEWRIGHT_ADMIN=-3"}, "", "", "-3", "yes"},
        AdminCase{"VariableWithoutDigitsSkipsTheSetting",
                  {"HVN_PLATEWRIGHT_ADMIN=abc"},
                  "[GlobalOptions]\nAdmin=1\n",
                  "",
                  "0",
                  "no"},
        AdminCase{"UserSetting", {}, "[GlobalOptions]\nAdmin=4\n", "", "4", "yes"},
        AdminCase{"InstallationWinsOverVariable", {"HVN_PLATEWRIGHT_ADMIN=1"}, "", "Admin=2\n", "2", "no"},
        AdminCase{"CommandLineWinsOverInstallation", {"PW_ADMIN_LEVEL=3"}, "", "Admin=2\n", "3", "yes"},
        AdminCase{
            "CommandLineWithoutDigits", {"PW_ADMIN_LEVEL=x"}, "[GlobalOptions]\nAdmin=8\n", "Admin=2\n", "8", "yes"},
        AdminCase{"ArgumentWinsOverAll",
                  {"PW_ADMIN_ARGUMENT=64", "PW_ADMIN_LEVEL=3", "HVN_PLATEWRIGHT_ADMIN=1"},
                  "[GlobalOptions]\nAdmin=1\n",
                  "Admin=2\n",
                  "64",
                  "yes"}),
    [](const auto& info) { return std::string(info.param.name); });

// One state of the web-shop switch. The variable is given in each case, "0" included, so
// administrator mode never depends on the surroundings of the test run.
struct WebshopCase {
    const char* name;
    bool orderProgram;
    const char* variable; // HVN_PLATEWRIGHT_ADMIN
    const char* userSettings;
    const char* useWebshop;
};

class WebshopSwitchTest : public StartUpTest, public ::testing::WithParamInterface<WebshopCase> {};

// Without the ordering program the web shop is on, whatever is stored. With it, a stored
// UseWebshop decides; if none is stored, administrator mode turns the web shop on and its absence
// turns it off.
TEST_P(WebshopSwitchTest, DependsOnTheOrderingProgramAndAdministratorMode)
{
    const WebshopCase& c = GetParam();
    // An empty file is enough: start-up does not run the program, and its presence in the program
    // folder sets OrderProgram.
    if (c.orderProgram)
        program.Write("Platewright-Order", "");
    WriteUserSettings(c.userSettings);
    const ChildOutput out = Run({std::string("HVN_PLATEWRIGHT_ADMIN=") + c.variable});
    EXPECT_EQ(out["UseWebshop"], c.useWebshop);
    // The double quotes are part of the stored value, so code that uses OrderProgram as a plain
    // path has to remove them.
    EXPECT_EQ(out["OrderProgram"], c.orderProgram ? "\"" + program.Path() + "Platewright-Order\"" : "");
}

// The last case stores UseWebshop=0 without administrator mode, two reasons for "no", and still
// expects "yes": the missing ordering program outranks both.
INSTANTIATE_TEST_SUITE_P(Cases, WebshopSwitchTest,
                         ::testing::Values(WebshopCase{"AdminDefaultsOn", true, "1", "", "yes"},
                                           WebshopCase{"UserDefaultsOff", true, "0", "", "no"},
                                           WebshopCase{"StoredOff", true, "1", "[GlobalOptions]\nUseWebshop=0\n", "no"},
                                           WebshopCase{"StoredOn", true, "0", "[GlobalOptions]\nUseWebshop=1\n", "yes"},
                                           WebshopCase{"NoOrderingProgram", false, "0",
                                                       "[GlobalOptions]\nUseWebshop=0\n", "yes"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartUpTest, ReadsTheUserOptions)
{
    // StandardView=3 is reported as "yes", so a number other than 1 can switch it on. ShopPass
    // must come back exactly as it stands in the file; loading does not decipher it.
    WriteUserSettings("[GlobalOptions]\nLanguage=2\nMouseWheelMode=1\nStandardView=3\nProductionHelper=5\n"
                      "UseWebshopLogin=1\nShopUser=a@b.test\nShopPass=c3RvcmVk\n");
    const ChildOutput out = Run();
    EXPECT_EQ(out["Language"], "2");
    EXPECT_EQ(out["MouseWheelMode"], "1");
    EXPECT_EQ(out["StandardView"], "yes");
    EXPECT_EQ(out["ProductionHelper"], "5");
    EXPECT_EQ(out["UseWebshopLogin"], "yes");
    EXPECT_EQ(out["ShopUser"], "a@b.test");
    EXPECT_EQ(out["ShopPass"], "c3RvcmVk");
}

// One set of installation settings and the folders that follow from it. As in PriceCase, only the
// listed fields are checked.
struct FolderCase {
    const char* name;
    const char* installationSettings; // .Frontpanel, with "@P" for the program folder
    const char* configFolder;         // -c, with "@P", or null
    std::vector<std::pair<const char*, const char*>> expected;
};

// Puts the folder in place of each "@P". The search starts again from the front after a
// replacement, so the folder must not contain "@P" itself. With the folder "/t/", "@PXFont/"
// becomes "/t/XFont/": the slash comes from the folder, and the X is ordinary text.
std::string WithProgramFolder(std::string text, const std::string& folder)
{
    for (std::size_t at; (at = text.find("@P")) != std::string::npos;)
        text.replace(at, 2, folder);
    return text;
}

class FolderSettingsTest : public StartUpTest, public ::testing::WithParamInterface<FolderCase> {};

// The parameter values are built without a fixture, when the program folder does not exist yet.
// The marker is therefore replaced here, in the settings, the override and the expected values
// alike.
TEST_P(FolderSettingsTest, FollowTheInstallationSettings)
{
    const FolderCase& c = GetParam();
    const std::string p = program.Path();
    WriteInstallationSettings(WithProgramFolder(c.installationSettings, p));
    std::vector<std::string> environment;
    // Null leaves PW_CONFIG_FOLDER out, so SetupPaths gets no override for the folder.
    if (c.configFolder != nullptr)
        environment.push_back("PW_CONFIG_FOLDER=" + WithProgramFolder(c.configFolder, p));
    const ChildOutput out = Run(environment);
    for (const auto& [key, value] : c.expected)
        EXPECT_EQ(out[key], WithProgramFolder(value, p)) << key;
}

// DataPath carries the font, library, system, macro and script folders with it, but not IniPath or
// LocalePath. ConfPath serves only when there is no IniPath; a group of that name counts as
// present but has no value, so the default is used and not "/c/". The override folder is a plain
// prefix, "@PX" giving "@PXConfig/", and outranks DataPath and IniPath from the file, while
// Admin=5 from the same file still applies.
INSTANTIATE_TEST_SUITE_P(
    Cases, FolderSettingsTest,
    ::testing::Values(
        FolderCase{"DataFolderCarriesItsSubfolders",
                   "DataPath=/d/\n",
                   nullptr,
                   {{"DataPath", "/d/"},
                    {"FontPath", "/d/Font/"},
                    {"LibPath", "/d/PTLib/"},
                    {"SpecialPath", "/d/System/"},
                    {"MacroPath", "/d/Makros/"},
                    {"AppScriptPath", "/d/Scripts/"},
                    {"IniPath", "@PConfig/"},
                    {"LocalePath", "@PLocales"},
                    {"LocalDataPath", "/d/"}}},
        FolderCase{"ConfPathWithoutIniPath", "ConfPath=/c/\n", nullptr, {{"IniPath", "/c/"}}},
        FolderCase{"IniPathWinsOverConfPath", "ConfPath=/c/\nIniPath=/i/\n", nullptr, {{"IniPath", "/i/"}}},
        FolderCase{
            "AGroupNamedIniPathGivesTheDefault", "ConfPath=/c/\n[IniPath]\nx=1\n", nullptr, {{"IniPath", "@PConfig/"}}},
        FolderCase{"EachFolderSetting",
                   "LocalePath=/l\nFontPath=/f/\nLibPath=/b/\nSpecialPath=/s/\nMacroPath=/m/\n"
                   "AppScriptPath=/a/\nUserScriptPath=/u/\n",
                   nullptr,
                   {{"LocalePath", "/l"},
                    {"FontPath", "/f/"},
                    {"LibPath", "/b/"},
                    {"SpecialPath", "/s/"},
                    {"MacroPath", "/m/"},
                    {"AppScriptPath", "/a/"},
                    {"UserScriptPath", "/u/"}}},
        FolderCase{"ConfigFolderReplacesTheBase",
                   "DataPath=/d/\nIniPath=/i/\nAdmin=5\n",
                   "@PX",
                   {{"IniPath", "@PXConfig/"},
                    {"DataPath", "@PX"},
                    {"FontPath", "@PXFont/"},
                    {"LocalePath", "@PXLocales"},
                    {"AdminFlags", "5"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The variable is looked up in the child's environment when the setting is read. Its name ends at
// the slash, so "/srv" and "/data/" join to "/srv/data/".
TEST_F(StartUpTest, ExpandsVariablesInFolderSettings)
{
    WriteInstallationSettings("DataPath=$PW_DATA_ROOT/data/\n");
    const ChildOutput out = Run({"PW_DATA_ROOT=/srv"});
    EXPECT_EQ(out["DataPath"], "/srv/data/");
}

// IniPath is given without a closing slash and is reported unchanged, yet Storage.ini is found
// below it. Reading the file must therefore supply the separator itself.
TEST_F(StartUpTest, ReadsTheStorageFileFromTheConfigurationFolder)
{
    WriteInstallationSettings("IniPath=" + program.Path() + "conf\n");
    program.Write("conf/Storage.ini", "[Storage]\nExternalDataPathW=/ext/\nExternalDataTestPathW=/test/\n"
                                      "OrderInfoPHP=orders.test/info\nMCRPrintInfoPHP=orders.test/print\n"
                                      "UploadSaveOrderFilePHP=orders.test/upload\n");
    const ChildOutput out = Run();
    EXPECT_EQ(out["IniPath"], program.Path() + "conf");
    EXPECT_EQ(out["ExternalDataPath"], "/ext/");
    EXPECT_EQ(out["ExternalDataTestPath"], "/test/");
    EXPECT_EQ(out["OrderInfoScript"], "orders.test/info");
    EXPECT_EQ(out["PrintInfoScript"], "orders.test/print");
    EXPECT_EQ(out["UploadScript"], "orders.test/upload");
    // Without the connection sections: the defaults.
    EXPECT_EQ(out["ConnectTimeout"], "10");
    EXPECT_EQ(out["LowSpeedTime"], "60");
    // The location names have no default, unlike the time-outs, so only the joining blanks remain.
    EXPECT_EQ(out["Locations"], "  ");
}

// The locations and help sites all have different values, so a key read into the wrong field would
// change the joined text.
TEST_F(StartUpTest, ReadsTheConnectionSettings)
{
    program.Write("Config/Storage.ini", "[Network]\nConnectTimeout=3\nLowSpeedTime=0\nOrderInfoTimeout=abc\n"
                                        "CAFile=/etc/pw/ca.pem\n[Webshop]\nLocationUS=U\nLocationCN=C\n"
                                        "LocationOther=O\n[Help]\nHomeSite=h\nOverseasSite=o\nHomeDocs=hd\n"
                                        "OverseasDocs=od\n");
    const ChildOutput out = Run();
    EXPECT_EQ(out["ConnectTimeout"], "3");
    // A time-out below a second, or no number, keeps the default.
    EXPECT_EQ(out["LowSpeedTime"], "60");
    EXPECT_EQ(out["OrderInfoTimeout"], "60");
    EXPECT_EQ(out["CAFile"], "/etc/pw/ca.pem");
    EXPECT_EQ(out["Locations"], "U C O");
    EXPECT_EQ(out["HelpSites"], "h o hd od");
}

// Skips leading blanks, takes an optional sign and stops at the first character that is no digit:
// "12abc" gives 12. No digits give 0, so a caller cannot tell "abc" from "0". A number that is too
// large is held at the limit: 99999999999 becomes 2147483647.
TEST(SettingsValues, LeadingDecimalValue)
{
    const std::pair<const char*, std::int32_t> cases[] = {
        {"1", 1}, {"-3", -3}, {"+7", 7}, {"12abc", 12}, {"abc", 0}, {"", 0}, {" 42", 42}, {"99999999999", INT32_MAX},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(LeadingDecimalValue(text), value) << text;
}

// The whole text must match, so a missing day and a trailing character are both refused. The form
// alone is not enough either: "2024-13-01" has the right shape but no such month.
TEST(SettingsValues, DatesMustHaveTheWholeForm)
{
    EXPECT_EQ(ParseSettingsDate("2024-03-01").Format("%Y-%m-%d"), "2024-03-01");
    for (const char* text : {"", "2024-03", "2024-03-01x", "01.03.2024", "2024-13-01"})
        EXPECT_FALSE(ParseSettingsDate(text).IsValid()) << text;
}

// The bits 1, 4, 8 and 64 each give administrator mode; 2, 16 and 32 do not, even together: 0x32
// is 32 + 16 + 2 and stays false. A negative number is judged by its bits: -3 has all bits set
// except the one for 2, and so is true.
TEST(SettingsValues, AdministratorModeIsTheMask)
{
    const std::pair<std::int32_t, bool> cases[] = {{0, false},  {1, true},   {2, false}, {4, true},     {8, true},
                                                   {16, false}, {32, false}, {64, true}, {0x32, false}, {-3, true}};
    for (const auto& [flags, admin] : cases)
        EXPECT_EQ(IsAdminMode(flags), admin) << flags;
}

} // namespace
