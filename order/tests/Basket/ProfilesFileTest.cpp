// The profiles file and protected profiles: keys from passwords, packing
// with and without a password, the init text taken as data, reading with
// its errors, the recovery at start-up, writing, storing, name proposals,
// ADD-PROFILE and the diagnostic comparison.
#include "Basket/ProfileProtection.h"
#include "Basket/ProfileStoreKey.h"
#include "Basket/ProfilesFile.h"
#include "Basket/UserProfile.h"

#include "Articles/Paths.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Syntax/Printer.h"
#include "Interpreter/Text/Text.h"
#include "PWOrder/Crypto.h"

#include "Support/BasketHost.h"
#include "LogRecorder.h"
#include "Support/Interpreter.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string kHeader = "; This file contains your front panel order program user profiles,\n"
                            "; possibly encrypted. No user-servicable parts inside --\n"
                            "; don't edit or otherwise change this file manually.\n"
                            "PLATEWRIGHT-ORDER-PROFILES-FILE-1\n";

std::string Read(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Base64(const std::string& text)
{
    return Base64FromBytes(reinterpret_cast<const std::uint8_t*>(text.data()), static_cast<unsigned>(text.size()))
        .utf8_string();
}

class ProfilesFileTest : public ::testing::Test {
protected:
    TestSupport::Interpreter in{TestSupport::BasketHost()};
    TestSupport::TempFolder folder;
    Expr::Context& context = in.Context();

    ProfilesFileTest()
    {
        // Without a credential store, unless the run brings a real one.
        if (std::getenv("PW_SECRET_SERVICE") == nullptr)
            setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus", 1);
        ForgetProfileStoreKey();
        InitCrypto();
        in.Run("(defvar available-payments '((cc) (be))) (defvar available-credit-cards '((visa)))"
               "(defvar site 'durnat) (defvar stored-profiles nil)"
               "(defvar user-data-dir \"" +
               folder.Path().string() + "\")");
        context.DefineVariable(u"CURRENT-PROFILE", NewUserProfile(context, ""), 1);
    }

    std::string Profiles() const { return folder.File("profiles"); }

    // The message of the error that reading the file of that text throws;
    // "current=N" when it reads.
    std::string ReadOutcome(const std::string& text)
    {
        folder.Write("profiles", text);
        int current = -1;
        try {
            ReadProfilesFile(context, current);
            return "current=" + std::to_string(current);
        } catch (const Expr::Exn& e) {
            return Expr::ToUtf8(e.Message());
        }
    }

    UserProfile* Stored(int index) { return AsUserProfile(GetStoredProfile(context, index)); }

    // A profile without a password that pays by direct debit.
    UserProfile* Debit(const wxString& name)
    {
        UserProfile* profile = NewUserProfile(context, name);
        profile->billingAddr.street = "Hauptstr. 1";
        profile->paymentType = context.Intern(u"BE");
        profile->DD_holder = "Jo Doe";
        profile->DD_iban = "DE89370400440532013000";
        profile->DD_bic = "COBADEFFXXX";
        return profile;
    }
};

// The init text decoded from Base64, as anyone can read it.
std::string Decoded(const wxString& text)
{
    std::vector<std::uint8_t> bytes(text.length() + 1);
    const int count = Base64ToBytes(text, bytes.data(), static_cast<int>(bytes.size()));
    return count > 0 ? std::string(bytes.begin(), bytes.begin() + count) : std::string();
}

TEST_F(ProfilesFileTest, WithoutTheCredentialStoreAProfileWithoutPasswordKeepsNoBankDetails)
{
    ASSERT_FALSE(ProfileStoreKey().has_value());
    UserProfile* profile = Debit("Werkstatt");
    EXPECT_TRUE(ProfileLosesBankDetails(*profile));
    profile->Pack(context);
    EXPECT_TRUE(profile->ivstring.empty());
    const std::string stored = Decoded(profile->initstring);
    EXPECT_NE(stored.find("Hauptstr. 1"), std::string::npos) << stored;
    EXPECT_NE(stored.find("Jo Doe"), std::string::npos) << stored;
    EXPECT_EQ(stored.find("370400440532013000"), std::string::npos) << stored;
    EXPECT_EQ(stored.find("COBADEFF"), std::string::npos) << stored;
    // With a password the bank details are kept, enciphered.
    UserProfile* locked = Debit("Labor");
    locked->SetPassword("pw");
    EXPECT_FALSE(ProfileLosesBankDetails(*locked));
    locked->Pack(context);
    ASSERT_TRUE(locked->Unpack(context, "pw"));
    EXPECT_EQ(locked->DD_iban, "DE89370400440532013000");
}

// Against the real Secret Service; skipped outside tests/RunWithKeyring.sh.
class ProfileStoreSecretTest : public ProfilesFileTest {
protected:
    void SetUp() override
    {
        if (std::getenv("PW_SECRET_SERVICE") == nullptr)
            GTEST_SKIP() << "runs against a Secret Service in order_basket_secret_service_tests";
    }
};

TEST_F(ProfileStoreSecretTest, AProfileWithoutPasswordIsEncipheredUnderTheStoresKey)
{
    const std::optional<UserProfile::Key> key = ProfileStoreKey();
    ASSERT_TRUE(key.has_value());
    // The key stays the store's: a new run finds the same one.
    ForgetProfileStoreKey();
    EXPECT_EQ(ProfileStoreKey(), key);

    UserProfile* profile = Debit("Werkstatt");
    EXPECT_FALSE(ProfileLosesBankDetails(*profile));
    StoreProfile(context, *profile);
    // An entry of the open form that earlier versions wrote is enciphered
    // when the file is written again.
    UserProfile* earlier = NewUserProfile(context, "Alt");
    earlier->billingAddr.street = "Altweg 2";
    const std::string open = Expr::ToUtf8(Expr::WriteToString(earlier->ToInitExpr(context))->text);
    folder.Write("profiles", kHeader + "(\"Alt\" \"\" \"\" \"" + Base64(open) + "\" nil)\n");
    int current = 0;
    Expr::Object* old = ReadProfilesFile(context, current);
    context.SetGlobalValue(context.Intern(u"STORED-PROFILES"), Expr::NewCons(Stored(0), old));
    ASSERT_TRUE(WriteProfilesFile(context));

    const std::string file = Read(Profiles());
    std::string readable = file;
    for (std::size_t at = file.find('"'); at != std::string::npos; at = file.find('"', at + 1)) {
        const std::size_t end = file.find('"', at + 1);
        if (end == std::string::npos)
            break;
        readable += "\n" + Decoded(wxString::FromUTF8(file.substr(at + 1, end - at - 1)));
        at = end;
    }
    EXPECT_EQ(readable.find("370400440532013000"), std::string::npos) << file;
    EXPECT_EQ(readable.find("Hauptstr"), std::string::npos) << file;
    EXPECT_EQ(readable.find("Altweg"), std::string::npos) << file;

    // Read back, both open with the store's key.
    context.SetGlobalValue(context.Intern(u"STORED-PROFILES"), ReadProfilesFile(context, current));
    ASSERT_TRUE(Stored(0)->Unpack(context, ""));
    EXPECT_EQ(Stored(0)->DD_iban, "DE89370400440532013000");
    EXPECT_EQ(Stored(0)->billingAddr.street, "Hauptstr. 1");
    ASSERT_TRUE(Stored(1)->Unpack(context, ""));
    EXPECT_EQ(Stored(1)->billingAddr.street, "Altweg 2");
}

TEST_F(ProfilesFileTest, KeysFromPasswords)
{
    const struct {
        const char* password; // UTF-8
        std::string key;
    } cases[] = {
        {"abcd", "abcdabcdabcdabcd"},
        {"", std::string(16, ' ')},
        {"\u20AC", std::string(16, '\x80')},
        {"\u00E4", std::string(16, '\xE4')},
        {"\u0100", std::string(16, '?')},
        {"\U0001F600", std::string(16, '?')},
        {"0123456789abcdefXYZ", "0123456789abcdef"},
    };
    for (const auto& c : cases) {
        const UserProfile::Key key = ProfileKeyFromPassword(wxString::FromUTF8(c.password));
        EXPECT_EQ(std::string(key.begin(), key.end()), c.key);
    }
}

TEST_F(ProfilesFileTest, ProtectedProfileThroughTheFile)
{
    UserProfile* profile = NewUserProfile(context, "Werkstatt");
    profile->billingAddr.city = "Durnat";
    profile->SetPassword("pw");
    ASSERT_TRUE(profile->has_key && profile->key_decrypted);
    EXPECT_TRUE(profile->CheckPassword("pw"));
    EXPECT_FALSE(profile->CheckPassword("px"));
    EXPECT_EQ(StoreProfile(context, *profile), 0);
    EXPECT_EQ(profile->keystring.length(), 25u);
    EXPECT_EQ(profile->keystring.Last(), '\n');
    EXPECT_EQ(profile->ivstring.length(), 13u);
    EXPECT_FALSE(profile->key_decrypted);
    ASSERT_TRUE(WriteProfilesFile(context));
    EXPECT_EQ(fs::status(Profiles()).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Read(Profiles()).find("Durnat"), std::string::npos);

    int current = -1;
    UserProfile* read = AsUserProfile(Expr::Car(ReadProfilesFile(context, current)));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(current, 0);
    EXPECT_EQ(read->profileName, "Werkstatt");
    const UserProfile before(*read);
    EXPECT_FALSE(read->Unpack(context, "wrong"));
    EXPECT_TRUE(*read == before && read->key == before.key && !read->key_decrypted);
    ASSERT_TRUE(read->Unpack(context, "pw"));
    EXPECT_EQ(read->billingAddr.city, "Durnat");
    EXPECT_EQ(read->initstring, "");
    read->Pack(context);
    EXPECT_TRUE(read->Unpack(context, "pw"));
    EXPECT_EQ(read->billingAddr.city, "Durnat");

    // Without a password the init text is plain Base64.
    read->SetPassword("");
    read->Pack(context);
    EXPECT_EQ(read->keystring, "");
    EXPECT_EQ(Base64ToText(read->initstring).rfind("(USER-PROFILE \"Werkstatt\"", 0), 0u);
    EXPECT_TRUE(read->Unpack(context, "anything"));
}

TEST_F(ProfilesFileTest, TheInitTextIsDataNeverCode)
{
    const struct {
        std::string text;
        const char* error;
    } cases[] = {
        {"(USER-PROFILE \"x\" (SET (QUOTE PWNED) 1))", "(USER-PROFILE \"x\" (SET (QUOTE PWNED) 1))"},
        {"(USER-PROFILE \"x\" PWNED)", "(USER-PROFILE \"x\" PWNED)"},
        {"(ARTICLE \"x\")", "(ARTICLE \"x\")"},
        {"5", "5"},
    };
    for (const auto& c : cases) {
        UserProfile* profile = NewUserProfile(context, "x");
        profile->initstring = Base64(c.text);
        try {
            profile->Unpack(context, "");
            ADD_FAILURE() << c.text;
        } catch (const Expr::EvalError& e) {
            EXPECT_EQ(Expr::ToUtf8(e.Message()),
                      std::string("UserProfile::Unpack(): not an init expression: ") + c.error);
        }
    }
    EXPECT_EQ(context.FindValue(u"PWNED"), nullptr);

    UserProfile* latin = NewUserProfile(context, "x");
    latin->initstring =
        Base64("(USER-PROFILE \"M\xFCller\" (QUOTE SHIPPING-METHOD) \"UPS\" (QUOTE USE-BILLING-ADDRESS) NIL)");
    ASSERT_TRUE(latin->Unpack(context, ""));
    EXPECT_EQ(latin->profileName, wxString::FromUTF8("Müller"));
    EXPECT_EQ(latin->shippingMethod, "UPS");
    EXPECT_FALSE(latin->shippingUseBillingAddr);
}

TEST_F(ProfilesFileTest, ReadingRefusesDamagedFiles)
{
    const std::string key = Base64(std::string(16, 'k'));
    const std::string iv7 = Base64(std::string(7, 'i'));
    const std::string iv8 = Base64(std::string(8, 'i'));
    const struct {
        std::string text;
        std::string outcome;
    } cases[] = {
        {"", "current=0"},
        {"FOO", "Datei ist keine Profildatei."},
        {"\"PLATEWRIGHT-ORDER-PROFILES-FILE-1\"", "Datei ist keine Profildatei."},
        {"(a)", "Datei ist keine Profildatei."},
        {"platewright-order-profiles-file-1", "current=0"},
        {kHeader + "(\"a\" \"\" \"\" \"x\")", "Defekte Profildatei (ist kein Profileintrag)."},
        {kHeader + "nil", "Defekte Profildatei (ist kein Profileintrag)."},
        {kHeader + "(\"a\" \"\" \"\" \"x\" 5)", "Defekte Profildatei (ist kein Profileintrag)."},
        {kHeader + "(\"a\" \"" + key + "\" \"" + iv7 + "\" \"x\" nil)",
         "Defekte Profildatei (beim Lesen von Profil a)."},
        {kHeader + "(\"a\" \"" + iv8 + "\" \"" + iv8 + "\" \"x\" nil)",
         "Defekte Profildatei (beim Lesen von Profil a)."},
        {kHeader + "(\"a\" \"\" \"\" \"\" nil)", "Defekte Profildatei (beim Lesen von Profil a)."},
        {kHeader + "(\"a\" \"" + key + "\" \"" + iv8 + "\" \"x\" NIL extra)", "current=0"},
        {kHeader + "(\"a\" \"\" \"junk\" \"x\" t)(\"b\" \"\" \"\" \"y\" T)(\"c\" \"\" \"\" \"z\" nil)", "current=2"},
        {kHeader + "(\"a\" \"\" \"\" \"x", "Unterminated string."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadOutcome(c.text), c.outcome) << c.text;

    int current = 0;
    try {
        ReadProfilesFile(context, current, folder.File("missing"));
        ADD_FAILURE() << "a missing file was read";
    } catch (const Expr::StreamError& e) {
        EXPECT_EQ(Expr::ToUtf8(e.Message()),
                  "Couldn't create input stream for reading profiles from file " + folder.File("missing") + ".");
    }
}

TEST_F(ProfilesFileTest, StartUpRecoversFromADamagedFile)
{
    std::vector<std::pair<wxString, wxString>> reports;
    SetProfileLoadReporter([&](const wxString& title, const wxString& text) { reports.emplace_back(title, text); });
    const std::string damaged = kHeader + "(\"a\" \"\" \"\" \"x\" t)(\"b\")";
    folder.Write("profiles", damaged);
    LoadProfiles(context);
    SetProfileLoadReporter(nullptr);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].first, "Profilfehler");
    EXPECT_EQ(reports[0].second, "Konnte Profildaten nicht laden:\nDefekte Profildatei (ist kein Profileintrag).");
    EXPECT_EQ(Read(folder.File("profiles.broken")), damaged);
    EXPECT_EQ(fs::status(folder.File("profiles.broken")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Read(Profiles()), damaged);
    EXPECT_EQ(in.Run("(list stored-profiles current-profile)"), "(NIL #<User-profile \"\", no key, key decrypted>)");
    EXPECT_EQ(StartupProfileIndex, 0);

    folder.Write("profiles", "");
    LoadProfiles(context);
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(in.Run("stored-profiles"), "NIL");
}

TEST_F(ProfilesFileTest, WritingAndReadingKeepTheStoredTexts)
{
    const std::string key = Base64(std::string(16, 'k'));
    const std::string iv = Base64(std::string(8, 'i'));
    const std::string file = kHeader + "(\"say \\\"hi\\\" \\\\\" \"" + key + "\" \"" + iv + "\" \"" +
                             Base64(std::string(40, 'c')) + "\" nil)\n(\"plain\" \"\" \"\" \"" +
                             Base64("(USER-PROFILE \"plain\")") + "\" t)\n";
    folder.Write("profiles", file);
    LoadProfiles(context);
    EXPECT_EQ(StartupProfileIndex, 2);
    EXPECT_EQ(Stored(0)->profileName, "say \"hi\" \\");
    // The current profile is named like the second entry.
    AsUserProfile(context.FindValue(u"CURRENT-PROFILE"))->profileName = "plain";
    ASSERT_TRUE(WriteProfilesFile(context));
    EXPECT_EQ(Read(Profiles()), file);

    fs::remove(Profiles());
    fs::create_directory(Profiles());
    PanelTest::LogRecorder log;
    EXPECT_FALSE(WriteProfilesFile(context));
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(ProfilesFileTest, StoringProfilesAndProposingNames)
{
    EXPECT_EQ(NewProfileName(context), "Profil 1");
    EXPECT_EQ(in.Run("(add-profile 5)"), "error: ADD-PROFILE expects a string as argument.");
    in.Run("(set current-profile (add-profile \"Profil 2\"))");
    EXPECT_EQ(in.Run("(add-profile \"Profil 1\")"), "#<User-profile \"Profil 1\", no key, key decrypted>");
    EXPECT_EQ(in.Run("current-profile"), "#<User-profile \"\", no key, key decrypted>");
    EXPECT_EQ(NewProfileName(context), "Profil 3");

    UserProfile changed(*Stored(1));
    changed.shippingMethod = "UPS";
    changed.initstring.clear();
    changed.dirty = true;
    EXPECT_EQ(StoreProfile(context, changed), 1);
    EXPECT_FALSE(changed.dirty);
    ASSERT_TRUE(Stored(1)->Unpack(context, ""));
    EXPECT_EQ(Stored(1)->shippingMethod, "UPS");
    EXPECT_EQ(in.Run("(length stored-profiles)"), "2");

    Expr::Object* stored = context.FindValue(u"STORED-PROFILES");
    for (int n = 3; n <= 1000; ++n)
        stored = Expr::NewCons(NewUserProfile(context, wxString::Format("Profil %d", n)), stored);
    context.SetVariable(u"STORED-PROFILES", stored);
    EXPECT_EQ(NewProfileName(context), "Profil 1000");
}

TEST_F(ProfilesFileTest, BuiltInsOfTheReleaseVersion)
{
    for (const char* call : {"(load-rsa-keys \"a\" \"b\")", "(make-cipher-bf)", "(make-cipher-rsa \"a\" \"b\")"})
        EXPECT_EQ(in.Run(call), "error: Not available in release version.") << call;
}

TEST_F(ProfilesFileTest, DiagnosticComparison)
{
    UserProfile a(context, wxString("a"));
    UserProfile b(a);
    b.profileName = "b";
    b.CC_Addr.city = "x";
    a.SetPassword("pw");
    b.has_key = true;
    b.key = a.key;
    b.key_enc = a.key_enc;
    testing::internal::CaptureStdout();
    diff_profiles(a, b);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "diff_profiles(): profileName differs\n"
                                                      "diff_profiles(): iv differs (binary comp)\n"
                                                      "diff_profiles(): CC_Addr.city differs\n");
}

} // namespace
