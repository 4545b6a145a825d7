// The web-shop login: the protected credential store (a real Secret Service
// in the tests SecretServiceTest.*, which Support/RunWithKeyring.sh runs), the
// old settings keys of earlier versions, and a store that cannot be reached.
#include "Other/InstallationFolders.h"
#include "Other/ShopCredentials.h"
#include "Support/EncipheredText.h"

#include "ChildProcess.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include <wx/config.h>
#include <wx/init.h>

using PanelTest::TestSettings;
using TestSupport::ChildOutput;
using TestSupport::ProgramFolder;
using TestSupport::Report;

namespace {

// The kind of failure of the call: "ok", "ValueError", "NotAvailableError"
// or "other".
template <typename Call>
std::string Outcome(Call&& call)
{
    // Handlers are tried in order, so the general Goof stands last and gets only what the two
    // before it leave. An exception of another type is not caught here and ends the child's normal
    // run.
    try {
        call();
        return "ok";
    } catch (const Halvorn::ValueError&) {
        return "ValueError";
    } catch (const Halvorn::NotAvailableError&) {
        return "NotAvailableError";
    } catch (const Halvorn::Goof&) {
        return "other";
    }
}

// Unset and empty both give an empty string. A caller that has to tell them apart must ask getenv
// itself, as Credentials does for PW_STORE_EMAIL.
wxString Variable(const char* name)
{
    return wxString::FromUTF8(std::getenv(name) ? std::getenv(name) : "");
}

// Starts up, reports the login that LoadGlobalOptions found; stores the login
// of PW_STORE_EMAIL and PW_STORE_PASSWORD when PW_STORE_EMAIL is set; reports
// the record's login and what ReadShopCredentials gives; deletes the settings
// store as at exit.
void Credentials()
{
    // Must outlive the settings store declared below, which is deleted first because locals are
    // destroyed in reverse order.
    const wxInitializer toolkit;
    SetupPaths(TestSettings(), SettingsRoot, "Platewright", "Halvorn AG", false);
    const std::unique_ptr<wxConfigBase> store = LoadGlobalOptions(TestSettings());
    Report("loaded.user", TestSettings().ShopUser);
    Report("loaded.pass", TestSettings().ShopPass);
    // Tests for presence, not content: "PW_STORE_EMAIL=" is a request to store an empty login,
    // which removes the entry.
    if (std::getenv("PW_STORE_EMAIL") != nullptr) {
        // A failed store becomes text, so the child goes on and reports the state the failure left
        // behind.
        Report("store", Outcome([&store] {
                   StoreShopCredentials(TestSettings(), store.get(), Variable("PW_STORE_EMAIL"),
                                        Variable("PW_STORE_PASSWORD"));
               }));
    }
    // Read from the record again after the store. Compared with the loaded values, this shows
    // whether the call changed the login.
    Report("record.user", TestSettings().ShopUser);
    Report("record.pass", TestSettings().ShopPass);
    ShopLogin login;
    // The login is assigned only if the read succeeds. After a failure it stays empty, and the
    // kind of failure is reported in its place.
    const std::string read = Outcome([&] { login = ReadShopCredentials(TestSettings()); });
    Report("read", read == "ok" ? (login.email + " " + login.password).utf8_string() : read);
}

const bool kCredentialsChild = TestSupport::RegisterChild("Credentials", Credentials);

class CredentialsFixture : public ::testing::Test {
protected:
    ProgramFolder program;

    // The same file that SettingsText reads, here as a full path because the static WriteFile
    // knows no program folder.
    std::string SettingsFile() const { return program.Path() + "home/.Platewright/Platewright.conf"; }

    void WriteOldKeys(const std::string& user, const std::string& pass) const
    {
        TestSupport::ProgramFolder::WriteFile(SettingsFile(),
                                              "[GlobalOptions]\nShopUser=" + user + "\nShopPass=" + pass + "\n");
    }

    std::string SettingsText() const { return program.Read("home/.Platewright/Platewright.conf"); }

    // The child with the session bus of this process (reachable: the Secret
    // Service run) or with one that cannot be reached.
    ChildOutput Run(bool reachable, std::vector<std::string> environment = {}) const
    {
        ChildOutput out = program.RunAtHome("Credentials", reachable, std::move(environment));
        // Failures to store or read a login are reported as text and leave the exit code at 0.
        // Another code therefore means that start-up itself went wrong.
        EXPECT_EQ(out.exitCode, 0) << out.raw;
        return out;
    }
};

using ShopCredentialsTest = CredentialsFixture;

// The password is enciphered together with its e-mail address. The loaded record must still hold
// the enciphered text; "geheim" appears only once ReadShopCredentials has deciphered it.
TEST_F(ShopCredentialsTest, WithoutAStoreTheOldKeysAreReadBack)
{
    const std::string stored = Halvorn::EncipherText("u@shop.test", "geheim").utf8_string();
    WriteOldKeys("u@shop.test", stored);
    const ChildOutput out = Run(false);
    EXPECT_EQ(out["loaded.user"], "u@shop.test");
    EXPECT_EQ(out["loaded.pass"], stored);
    EXPECT_EQ(out["read"], "u@shop.test geheim");
}

// An address of 48 characters is the longest accepted; 49 are refused. An empty password and a
// text that is not enciphered are refused too.
TEST_F(ShopCredentialsTest, UnusableOldKeysAreAValueError)
{
    const std::string email48(48, 'a');
    const std::string email49(49, 'a');
    const struct {
        std::string user;
        std::string pass;
        // Null marks the case that can be read, where the address followed by " pw" is expected.
        const char* read;
    } cases[] = {
        {"u@shop.test", "", "ValueError"},
        {email48, Halvorn::EncipherText(email48, "pw").utf8_string(), nullptr},
        {email49, "c3RvcmVk", "ValueError"},
        {"u@shop.test", "no stored text", "ValueError"},
    };
    for (const auto& c : cases) {
        WriteOldKeys(c.user, c.pass);
        const ChildOutput out = Run(false);
        EXPECT_EQ(out["read"], c.read != nullptr ? c.read : c.user + " pw") << c.user << " " << c.pass;
    }
}

// A failed store must change neither the record nor the file, and above all must not fall back to
// writing the new password into the settings.
TEST_F(ShopCredentialsTest, AnUnreachableStoreStoresNothing)
{
    WriteOldKeys("old@shop.test", "b2xk");
    const ChildOutput out = Run(false, {"PW_STORE_EMAIL=new@shop.test", "PW_STORE_PASSWORD=neu"});
    EXPECT_EQ(out["store"], "NotAvailableError");
    EXPECT_EQ(out["record.user"], "old@shop.test");
    EXPECT_EQ(out["record.pass"], "b2xk");
    // Read after the child has ended, so it includes what the settings store writes when it is
    // deleted.
    const std::string settings = SettingsText();
    EXPECT_NE(settings.find("ShopUser=old@shop.test"), std::string::npos) << settings;
    EXPECT_EQ(settings.find("neu"), std::string::npos) << settings;
}

// The protected store is unreachable here, yet the result is ValueError and not NotAvailableError:
// the address is checked before the store is used.
TEST_F(ShopCredentialsTest, AnE_MailTheWebShopRefusesIsNotStored)
{
    for (const std::string& email : {std::string(49, 'a'), std::string("a@b\nc")}) {
        const ChildOutput out = Run(false, {"PW_STORE_EMAIL=" + email, "PW_STORE_PASSWORD=pw"});
        EXPECT_EQ(out["store"], "ValueError");
        EXPECT_EQ(out["record.user"], "");
    }
}

// Against the real Secret Service; skipped outside Support/RunWithKeyring.sh.
class SecretServiceTest : public CredentialsFixture {
protected:
    void SetUp() override
    {
        // Skipping in SetUp also keeps the test body from running.
        if (std::getenv("PW_SECRET_SERVICE") == nullptr)
            GTEST_SKIP() << "runs against a Secret Service in panel_secret_service_tests";
        // Each test starts without an entry.
        const ChildOutput cleared = Run(true, {"PW_STORE_EMAIL=", "PW_STORE_PASSWORD="});
        ASSERT_EQ(cleared["store"], "ok") << cleared.raw;
    }
};

TEST_F(SecretServiceTest, StoringMovesTheLoginOutOfTheSettings)
{
    WriteOldKeys("old@shop.test", Halvorn::EncipherText("old@shop.test", "alt").utf8_string());
    // The bytes C3 A4 are one letter in UTF-8. The line break in the password shows up in the
    // reported text as a backslash and an n.
    const ChildOutput stored = Run(true, {"PW_STORE_EMAIL=neu@shop.test", "PW_STORE_PASSWORD=p\xC3\xA4ss word\nzwei"});
    EXPECT_EQ(stored["loaded.user"], "old@shop.test");
    EXPECT_EQ(stored["store"], "ok");
    EXPECT_EQ(stored["record.user"], "neu@shop.test");
    EXPECT_EQ(stored["read"], "neu@shop.test p\xC3\xA4ss word\\nzwei");

    const std::string settings = SettingsText();
    EXPECT_EQ(settings.find("ShopUser"), std::string::npos) << settings;
    EXPECT_EQ(settings.find("ShopPass"), std::string::npos) << settings;
    // Looks for a plain ASCII part of the password, which would be found even if the file wrote
    // the other characters in escaped form.
    EXPECT_EQ(settings.find("word"), std::string::npos) << settings;

    // The next start finds the login in the protected store.
    const ChildOutput next = Run(true);
    EXPECT_EQ(next["loaded.user"], "neu@shop.test");
    // From the protected store the record gets the password in plain text, whereas the old keys
    // leave it enciphered. ReadShopCredentials has to handle both.
    EXPECT_EQ(next["loaded.pass"], "p\xC3\xA4ss word\\nzwei");
    EXPECT_EQ(next["read"], "neu@shop.test p\xC3\xA4ss word\\nzwei");
}

// Each call is a child of its own, so the entry has to last from one process to the next. The
// ASSERTs are needed because the final read means nothing unless both stores succeeded.
TEST_F(SecretServiceTest, StoringAgainReplacesTheEntry)
{
    ASSERT_EQ(Run(true, {"PW_STORE_EMAIL=a@shop.test", "PW_STORE_PASSWORD=eins"})["store"], "ok");
    ASSERT_EQ(Run(true, {"PW_STORE_EMAIL=b@shop.test", "PW_STORE_PASSWORD=zwei"})["store"], "ok");
    EXPECT_EQ(Run(true)["read"], "b@shop.test zwei");
}

TEST_F(SecretServiceTest, AnEmptyLoginRemovesTheEntry)
{
    Run(true, {"PW_STORE_EMAIL=a@shop.test", "PW_STORE_PASSWORD=eins"});
    Run(true, {"PW_STORE_EMAIL=", "PW_STORE_PASSWORD="});
    // Written only now, because a successful store removes the old keys from the settings. With
    // the entry gone, the next start falls back to them.
    WriteOldKeys("old@shop.test", Halvorn::EncipherText("old@shop.test", "alt").utf8_string());
    const ChildOutput out = Run(true);
    EXPECT_EQ(out["loaded.user"], "old@shop.test");
    EXPECT_EQ(out["read"], "old@shop.test alt");
}

// An address with an empty password is stored as an entry and does not count as a removal, which
// takes both to be empty. The refusal comes only on reading.
TEST_F(SecretServiceTest, AnEntryWithoutPasswordIsUnusable)
{
    ASSERT_EQ(Run(true, {"PW_STORE_EMAIL=a@shop.test", "PW_STORE_PASSWORD="})["store"], "ok");
    EXPECT_EQ(Run(true)["read"], "ValueError");
}

} // namespace
