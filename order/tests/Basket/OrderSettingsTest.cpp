// The ordering program's settings in a child process with a home of its
// own: defaults, the proxy switch, the former password keys, the language
// table, and saving with and without a protected store (a real Secret
// Service in OrderSettingsSecretTest.*, which tests/RunWithKeyring.sh runs).
#include "Basket/OrderSettings.h"

#include "Other/GlobalSettings.h"
#include "Other/InstallationFolders.h"

#include "ChildProcess.h"
#include "LogRecorder.h"
#include "Support/BasketHost.h"
#include "Support/Interpreter.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include <wx/config.h>
#include <wx/init.h>

using TestSupport::ChildOutput;

namespace {

// Start-up's settings steps; reports what LoadSettings gave. With PW_SAVE
// set, SaveSettings follows and the warnings it logged are reported.
void OrderSettingsChild()
{
    const wxInitializer toolkit;
    // The order matters: the store is opened from the paths set here, and LoadSettings then reads
    // from that store. The store is owned by this function and handed on as a plain pointer, so it
    // has to outlive the saving below.
    SetupPaths(PanelTest::TestSettings(), SettingsRoot, "Platewright", "Halvorn AG", true);
    const std::unique_ptr<wxConfigBase> store = LoadGlobalOptions(PanelTest::TestSettings());
    TestSupport::Interpreter in(TestSupport::BasketHost());
    OrderSettingsRecord settings;
    LoadSettings(in.Context(), PanelTest::TestSettings(), store.get(), settings);
    // Reported before any saving, so these values are what was loaded even when PW_SAVE is set.
    // The test of the protected store relies on that for its first password.
    TestSupport::Report("proxy", settings.UseHttpProxy ? "on" : "off");
    TestSupport::Report("host", settings.HttpProxy);
    TestSupport::Report("port", settings.HttpProxyPort);
    TestSupport::Report("user", settings.HttpProxyUser);
    TestSupport::Report("password", settings.HttpProxyPassword);
    // These two are interpreter variables, not fields of the settings record; they show what
    // LoadSettings set in the context.
    TestSupport::Report("language", in.Run("(list language languageuser)"));
    if (std::getenv("PW_SAVE") != nullptr) {
        // Made before SaveSettings, so that the warnings logged during the save are caught and can
        // be counted.
        PanelTest::LogRecorder log;
        // Unset and empty differ: without the variable the loaded password is saved again, while
        // "PW_SAVE_PASSWORD=" replaces it with an empty one.
        if (const char* password = std::getenv("PW_SAVE_PASSWORD"))
            settings.HttpProxyPassword = wxString::FromUTF8(password);
        // A fixed value the parent can look for in the saved file as "Language=2".
        settings.OrderLanguageIndex = 2;
        SaveSettings(store.get(), settings);
        TestSupport::Report("warnings", static_cast<long long>(log.At(wxLOG_Warning).size()));
        // The password in the record after the save, which tells whether a store that refused it
        // also cost the running program its password.
        TestSupport::Report("kept", settings.HttpProxyPassword);
    }
}

const bool kOrderSettingsChild = TestSupport::RegisterChild("OrderSettings", OrderSettingsChild);

// Each test has a program folder of its own, so settings do not leak between tests. Within one
// test the runs share it, and a second child finds what the first one saved.
class OrderSettingsTest : public ::testing::Test {
protected:
    TestSupport::ProgramFolder program;

    std::string SettingsFile() const { return program.Path() + "home/.Platewright/Platewright.conf"; }

    void WriteSettings(const std::string& text) const { TestSupport::ProgramFolder::WriteFile(SettingsFile(), text); }

    std::string SettingsText() const { return program.Read("home/.Platewright/Platewright.conf"); }

    // The child with this process's session bus (reachable) or one that
    // cannot be reached.
    ChildOutput Run(bool reachable, std::vector<std::string> environment = {}) const
    {
        ChildOutput out = program.RunAtHome("OrderSettings", reachable, std::move(environment));
        // An EXPECT, since gtest's ASSERT macros return without a value and cannot be used in a
        // function that returns one. The caller goes on with whatever the child reported.
        EXPECT_EQ(out.exitCode, 0) << out.raw;
        return out;
    }
};

TEST_F(OrderSettingsTest, AnEmptyStoreGivesTheDefaults)
{
    const ChildOutput out = Run(false);
    EXPECT_EQ(out["proxy"], "off");
    EXPECT_EQ(out["host"], "");
    EXPECT_EQ(out["port"], "80");
    EXPECT_EQ(out["user"], "");
    EXPECT_EQ(out["password"], "");
}

TEST_F(OrderSettingsTest, OnlyTheExactTextNilSwitchesTheProxyOff)
{
    const struct {
        const char* text;
        // Upper and lower case count, and an empty value still means on. Only a key that is
        // missing altogether gives the default, off, as the test before shows.
        const char* proxy;
    } cases[] = {{"NIL", "off"}, {"nil", "on"}, {"", "on"}, {"T", "on"}};
    for (const auto& c : cases) {
        WriteSettings(std::string("[Order]\nUseHttpProxy=") + c.text + "\nHttpProxy=proxy.test\nHttpProxyPort=3128\n");
        const ChildOutput out = Run(false);
        EXPECT_EQ(out["proxy"], c.proxy) << c.text;
        // Host and port are read whatever the switch says, so switching the proxy off does not
        // lose them.
        EXPECT_EQ(out["host"], "proxy.test");
        EXPECT_EQ(out["port"], "3128");
    }
}

TEST_F(OrderSettingsTest, FormerPasswordKeys)
{
    const struct {
        const char* keys;
        // The plain key wins when it has a value; an empty one counts as missing and the encoded
        // second key is used. The last case shows that letters outside ASCII survive the decoding.
        const char* password;
    } cases[] = {
        {"HttpProxyPasswd=klar\nHttpProxyPasswd2=Z2VoZWlt\n", "klar"},
        {"HttpProxyPasswd=\nHttpProxyPasswd2=Z2VoZWlt\n", "geheim"},
        {"HtnxTffdkFulpsj0=J3KYcMZlCR==\n", "Grüße"},
    };
    for (const auto& c : cases) {
        WriteSettings(std::string("[Order]\n") + c.keys);
        EXPECT_EQ(Run(false)["password"], c.password) << c.keys;
    }
}

TEST_F(OrderSettingsTest, LanguageTable)
{
    const struct {
        const char* index;
        // The pair is LANGUAGE and LANGUAGEUSER. For 3 and 4 the first falls back to ENGLISH while
        // the second keeps the user's own choice; 5 lies past the table and leaves both NIL.
        const char* variables;
    } cases[] = {
        {"0", "(DEUTSCH DEUTSCH)"}, {"1", "(ENGLISH ENGLISH)"},   {"2", "(FRANCAIS FRANCAIS)"},
        {"3", "(ENGLISH ESPANOL)"}, {"4", "(ENGLISH ESPANOLMX)"}, {"5", "(NIL NIL)"},
    };
    for (const auto& c : cases) {
        WriteSettings(std::string("[GlobalOptions]\nLanguage=") + c.index + "\n");
        EXPECT_EQ(Run(false)["language"], c.variables) << c.index;
    }
}

TEST_F(OrderSettingsTest, AStoreThatRefusesThePasswordKeepsTheFormerKeys)
{
    WriteSettings("[Order]\nHttpProxyPasswd2=Z2VoZWlt\n");
    // The child cannot reach the session bus, so the new password finds no protected store to go
    // to.
    const ChildOutput out = Run(false, {"PW_SAVE=1", "PW_SAVE_PASSWORD=neu"});
    EXPECT_EQ(out["warnings"], "1");
    EXPECT_EQ(out["kept"], "neu");
    const std::string settings = SettingsText();
    // The former key stays and the new password is not written in plain text. The other settings
    // are saved all the same: a refused password does not stop the rest.
    EXPECT_NE(settings.find("HttpProxyPasswd2=Z2VoZWlt"), std::string::npos) << settings;
    EXPECT_EQ(settings.find("neu"), std::string::npos) << settings;
    EXPECT_NE(settings.find("UseHttpProxy=NIL"), std::string::npos) << settings;
    EXPECT_NE(settings.find("Language=2"), std::string::npos) << settings;
}

TEST_F(OrderSettingsTest, WithoutAPasswordNothingIsWarnedAndTheFormerKeysGo)
{
    WriteSettings("[Order]\nHttpProxyPasswd2=Z2VoZWlt\n");
    const ChildOutput out = Run(false, {"PW_SAVE=1", "PW_SAVE_PASSWORD="});
    EXPECT_EQ(out["warnings"], "0");
    // The name is a prefix of both former keys, so one search shows that neither is left.
    EXPECT_EQ(SettingsText().find("HttpProxyPasswd"), std::string::npos) << SettingsText();
}

// Against the real Secret Service; skipped outside tests/RunWithKeyring.sh.
class OrderSettingsSecretTest : public OrderSettingsTest {
protected:
    // A skip in SetUp keeps the test body from running, so no child is started without the
    // service.
    void SetUp() override
    {
        if (std::getenv("PW_SECRET_SERVICE") == nullptr)
            GTEST_SKIP() << "runs against a Secret Service in order_basket_secret_service_tests";
    }
};

TEST_F(OrderSettingsSecretTest, SavingMovesThePasswordIntoTheProtectedStore)
{
    WriteSettings("[Order]\nHttpProxyPasswd2=Z2VoZWlt\n");
    // PW_SAVE_PASSWORD is left out on purpose: what gets saved is the password just loaded from
    // the former key.
    const ChildOutput saved = Run(true, {"PW_SAVE=1"});
    EXPECT_EQ(saved["password"], "geheim");
    EXPECT_EQ(saved["warnings"], "0");
    const std::string settings = SettingsText();
    EXPECT_EQ(settings.find("HttpProxyPasswd"), std::string::npos) << settings;
    EXPECT_EQ(settings.find("geheim"), std::string::npos) << settings;
    // The next start reads it from the protected store.
    EXPECT_EQ(Run(true)["password"], "geheim");
}

} // namespace
