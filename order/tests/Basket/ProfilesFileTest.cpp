// The profiles file and protected profiles: keys from passwords, packing
// with and without a password, the sealed form against wrong passwords and
// changed files, the Blowfish form of earlier versions read and sealed anew,
// the init text taken as data, reading with its errors, the recovery at
// start-up, writing, storing, name proposals, ADD-PROFILE and the diagnostic
// comparison.
#include "Basket/Base64Array.h"
#include "Basket/BasketProgram.h"
#include "Basket/ProfileProtection.h"
#include "Basket/ProfileSeal.h"
#include "Basket/ProfileStoreKey.h"
#include "Basket/ProfilesFile.h"
#include "Basket/UserProfile.h"

#include "Articles/Paths.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Syntax/Printer.h"
#include "Interpreter/Text/Text.h"
#include "Other/ProtectedSecrets.h"
#include "PWOrder/Crypto.h"

#include "LogRecorder.h"
#include "Support/BasketHost.h"
#include "Support/Interpreter.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Cheap keys for the tests; the production factor is tested on its own.
constexpr std::uint32_t kTestWorkFactor = 1024;

// The reader skips the comment lines and needs the symbol line: further down, a file of just that
// symbol, even in lower case, reads as an empty profiles file. The round-trip test compares a
// written file with this text byte for byte, so a change here must go together with one in the
// writer.
const std::string kHeader = "; This file contains your front panel order program user profiles,\n"
                            "; possibly encrypted. No user-servicable parts inside --\n"
                            "; don't edit or otherwise change this file manually.\n"
                            "PLATEWRIGHT-ORDER-PROFILES-FILE-1\n";

// Binary mode keeps the bytes as they are on disk, since callers compare whole files. A file that
// can't be opened comes back as an empty string, in which no text is found; the tests therefore
// assert that writing succeeded before they check that a secret is absent.
std::string Read(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The result can contain line breaks, as Base64FromBytes puts them in. Shown has to strip them
// before it searches for pieces of the encoding.
std::string Base64(const std::string& text)
{
    return Base64FromBytes(reinterpret_cast<const std::uint8_t*>(text.data()), static_cast<unsigned>(text.size()))
        .utf8_string();
}

class ProfilesFileTest : public ::testing::Test {
protected:
    // The order of these members matters. The interpreter is built with a reference to the
    // program, and the context refers into the interpreter, so each must be constructed after the
    // one it uses and is destroyed before it.
    BasketProgram program;
    TestSupport::Interpreter in{TestSupport::BasketHost(), program};
    TestSupport::TempFolder folder;
    Expr::Context& context = in.Context();

    ProfilesFileTest()
    {
        // Without a credential store, unless the run brings a real one.
        if (std::getenv("PW_SECRET_SERVICE") == nullptr)
            setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus", 1);
        // A fixture object is new for each test, so this setup and the cheap work factor below are
        // in place before a test body derives its first key. Tests that want another factor set it
        // themselves.
        InitCrypto();
        program.profileWorkFactor.Set(kTestWorkFactor);
        // The user data directory becomes the temporary folder, so the profiles file that the code
        // under test reads and writes is the one that Profiles() names, and no test touches the
        // user's real one.
        in.Run("(defvar available-payments '((cc) (be))) (defvar available-credit-cards '((visa)))"
               "(defvar site 'durnat) (defvar stored-profiles nil)"
               "(defvar user-data-dir \"" +
               folder.Path().string() + "\")");
        // The current profile starts with an empty name and so matches no stored entry. Written
        // entries then carry the mark nil; a test that wants the mark t first gives the current
        // profile the name of an entry.
        context.DefineVariable(u"CURRENT-PROFILE", NewUserProfile(context, ""), 1);
    }

    std::string Profiles() const { return folder.File("profiles"); }

    // The message of the error that reading the file of that text throws;
    // "current=N" when it reads.
    std::string ReadOutcome(const std::string& text)
    {
        // The text becomes the profiles file itself, so the default path of ReadProfilesFile is
        // exercised as well.
        folder.Write("profiles", text);
        // A start value that the reader doesn't produce in these tests: "current=-1" would show
        // that it left the argument unset. The reader counts from one and uses 0 for no marked
        // entry, unlike the index that Stored takes, which starts at 0.
        int current = -1;
        try {
            ReadProfilesFile(context, current);
            return "current=" + std::to_string(current);
        } catch (const Expr::Exn& e) {
            // Catching the base class covers both the errors of the profiles reader and those of
            // the expression parser, such as "Unterminated string.".
            return Expr::ToUtf8(e.Message());
        }
    }

    // This is the entry in the stored list, not a copy. Unpacking it changes what the next write
    // sees, so tests that try several passwords work on copies.
    UserProfile* Stored(int index) { return AsUserProfile(GetStoredProfile(context, index)); }

    // A profile without a password that pays by direct debit.
    UserProfile* Debit(const wxString& name)
    {
        // The IBAN and BIC are the values that later tests search for as secrets. Holder and
        // street count as ordinary data, which an unprotected profile may keep in the open.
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
    // Decoded bytes never outnumber the Base64 characters, so the text length is room enough. The
    // extra byte keeps the buffer from being empty when the text is.
    std::vector<std::uint8_t> bytes(text.length() + 1);
    // A count of zero or below, for empty or undecodable text, gives an empty string, so callers
    // can pass any quoted text of a file without checking it first.
    const int count = Base64ToBytes(text, bytes.data(), static_cast<int>(bytes.size()));
    return count > 0 ? std::string(bytes.begin(), bytes.begin() + count) : std::string();
}

std::string Decoded(const std::string& text)
{
    return Decoded(wxString::FromUTF8(text));
}

// What anyone can read off a profiles file (whose names hold no double
// quote): its text, every quoted text decoded from Base64 and, for each
// entry, what the Blowfish form gives away of the password: the key text and
// the init text, both enciphered from the same IV, XOR the start that every
// init text has.
std::string Readable(const std::string& file)
{
    std::string readable = file;
    std::vector<std::string> texts;
    // Quotes are taken in pairs: the search goes on after the closing quote, because at is moved
    // to it below. An escaped quote inside a name would shift the pairing, and the groups of four
    // further down would no longer line up with the entries.
    for (std::size_t at = file.find('"'); at != std::string::npos; at = file.find('"', at + 1)) {
        const std::size_t end = file.find('"', at + 1);
        if (end == std::string::npos)
            break;
        texts.push_back(Decoded(file.substr(at + 1, end - at - 1)));
        // The line break between the texts keeps a form from being found across the border of two
        // of them.
        readable += "\n" + texts.back();
        at = end;
    }
    // These are the first 8 characters of (USER-PROFILE, one Blowfish block. Where two texts are
    // enciphered from the same IV, this block has the same key stream in both.
    const std::string start = "(USER-PR";
    // An entry has four quoted texts: name, key, IV and init text, so the entries start at 0, 4, 8
    // and so on. The bound drops an incomplete last group. For a sealed entry the same XOR is
    // taken, but it yields nothing meaningful.
    for (std::size_t entry = 0; entry + 3 < texts.size(); entry += 4) {
        const std::string& key = texts[entry + 1];
        const std::string& init = texts[entry + 3];
        readable += "\n";
        // With the key stream byte k, a password byte G (0x47) and the opening parenthesis (0x28),
        // the file holds 0x47^k and 0x28^k. The XOR of both with 0x28 leaves 0x47, the password
        // byte, without k being known.
        for (std::size_t i = 0; i < start.size() && i < key.size() && i < init.size(); ++i)
            readable += static_cast<char>(key[i] ^ init[i] ^ start[i]);
    }
    return readable;
}

// The forms of a secret that a file must not show: the whole and each 4
// characters of it in a row, in UTF-8 and in ISO 8859-1 (the bytes the
// Blowfish form made of a password).
std::vector<std::string> SecretForms(const wxString& secret)
{
    // The order counts, since Shown returns the first form it finds: the whole secret comes first,
    // then the windows from left to right, each in UTF-8 before ISO 8859-1. A password of 9
    // characters gives the whole and 6 windows, starting at 0 to 5.
    std::vector<std::string> forms;
    const auto add = [&forms](const wxString& part) {
        forms.push_back(part.utf8_string());
        // A part with characters outside ISO 8859-1 has no such form and is left out by the length
        // check. For plain ASCII both forms are the same bytes, and the duplicate does no harm.
        const wxCharBuffer latin = part.mb_str(wxConvISO8859_1);
        if (latin.length() == part.length() && latin.length() > 0)
            forms.emplace_back(latin.data(), latin.length());
    };
    add(secret);
    // Written as a sum so that a secret shorter than 4 characters ends the loop at once;
    // subtracting 4 from the unsigned length would wrap around.
    for (std::size_t at = 0; at + 4 <= secret.length(); ++at)
        add(secret.Mid(at, 4));
    return forms;
}

// The first form that the file shows, read off it as Readable does or in the
// file as Base64 (at any of the three byte positions; for forms long enough
// that Base64 text does not show them by chance); empty when it shows none.
std::string Shown(const std::string& file, const std::vector<std::string>& forms)
{
    const std::string readable = Readable(file);
    // Base64 in the file can be broken into lines, and a piece that runs across a break would be
    // missed. The same is done to the encoded form below, so that both sides are compared without
    // breaks.
    std::string unbroken = file;
    unbroken.erase(std::remove(unbroken.begin(), unbroken.end(), '\n'), unbroken.end());
    for (const std::string& form : forms) {
        if (readable.find(form) != std::string::npos)
            return form;
        // Short forms are searched in the decoded text above but not as Base64, so the 4-character
        // windows and the 11-character BIC end here.
        if (form.size() < 12)
            continue;
        // Base64 turns 3 bytes into 4 characters, so the same secret is encoded in three ways,
        // depending on where it starts within a group. The filler in front produces the shifts 0,
        // 1 and 2.
        for (std::size_t shift = 0; shift < 3; ++shift) {
            std::string encoded = Base64(std::string(shift, 'x') + form);
            encoded.erase(std::remove(encoded.begin(), encoded.end(), '\n'), encoded.end());
            // The first group is left out when it holds filler, and the last when it is
            // incomplete, as both depend on neighbouring bytes that are unknown here. For the 22
            // characters of the IBAN with shift 1, begin is 4 and end is 23 / 3 * 4 = 28, leaving
            // 24 characters to search for.
            const std::size_t begin = shift > 0 ? 4 : 0;
            const std::size_t end = (shift + form.size()) / 3 * 4;
            if (unbroken.find(encoded.substr(begin, end - begin)) != std::string::npos)
                return form + " (Base64)";
        }
    }
    return std::string();
}

// The text decoded from Base64, changed, and encoded again.
std::string Changed(const std::string& text, const std::function<void(std::string&)>& change)
{
    // Changing the decoded bytes and encoding them again keeps the entry readable as a file, so a
    // refusal comes from opening the profile and not from broken Base64.
    std::string bytes = Decoded(text);
    change(bytes);
    return Base64(bytes);
}

std::string Text(const wxString& text)
{
    return text.utf8_string();
}

TEST_F(ProfilesFileTest, WithoutTheCredentialStoreAProfileWithoutPasswordKeepsNoBankDetails)
{
    // The rest depends on there being no key from a store, which the constructor brings about by
    // pointing the session bus at a path that doesn't exist. With a key, the same profile would be
    // enciphered and its init text could not be read here.
    ASSERT_FALSE(ProfileStoreKey(context).has_value());
    UserProfile* profile = Debit("Werkstatt");
    EXPECT_TRUE(ProfileLosesBankDetails(context, *profile));
    profile->Pack(context);
    // An empty IV text marks the open form, in which the init text is plain Base64 and can be
    // decoded for the checks that follow.
    EXPECT_TRUE(profile->ivstring.empty());
    const std::string stored = Decoded(profile->initstring);
    EXPECT_NE(stored.find("Hauptstr. 1"), std::string::npos) << stored;
    EXPECT_NE(stored.find("Jo Doe"), std::string::npos) << stored;
    // The search leaves out the first four characters of the IBAN, so it also notices if just the
    // rest of the number was kept.
    EXPECT_EQ(stored.find("370400440532013000"), std::string::npos) << stored;
    EXPECT_EQ(stored.find("COBADEFF"), std::string::npos) << stored;
    // With a password the bank details are kept, enciphered.
    UserProfile* locked = Debit("Labor");
    locked->SetPassword(context, "pw");
    EXPECT_FALSE(ProfileLosesBankDetails(context, *locked));
    locked->Pack(context);
    ASSERT_TRUE(locked->Unpack(context, "pw"));
    EXPECT_EQ(locked->DD_iban, "DE89370400440532013000");
}

// Against the real Secret Service; skipped outside tests/RunWithKeyring.sh.
class ProfileStoreSecretTest : public ProfilesFileTest {
protected:
    void SetUp() override
    {
        // The fixture's constructor runs before SetUp and leaves the bus address alone when this
        // variable is set. Skipping here keeps the test body from running against the dead
        // address.
        if (std::getenv("PW_SECRET_SERVICE") == nullptr)
            GTEST_SKIP() << "runs against a Secret Service in order_basket_secret_service_tests";
    }
};

// Two programs in one process: each keeps the answer it was given, and a
// program made later asks the store again.
TEST_F(ProfileStoreSecretTest, EachProgramAsksTheStoreOnce)
{
    // This first question fills the program's cache. The last question below, with another key in
    // the store by then, shows that the answer comes from there.
    const std::optional<UserProfile::Key> first = ProfileStoreKey(context);
    ASSERT_TRUE(first.has_value());
    // Another run puts another key into the store meanwhile.
    const ProtectedEntry entry = {"org.halvorn.Platewright.OrderProfiles", "Platewright-Order",
                                  "Platewright-Order: key of the customer profiles"};
    UserProfile::Key other{};
    // A fixed pattern, so the key that the later program receives can be told from the random one
    // that was in the store before.
    other.fill(0x5a);
    const auto text = [](const UserProfile::Key& key) {
        return Base64FromBytes(key.data(), static_cast<unsigned>(key.size())).utf8_string();
    };
    ASSERT_TRUE(StoreProtectedSecret(entry, text(other)));
    // A program of its own with an empty cache, so its question has to reach the store while the
    // other key is in it.
    BasketProgram later;
    TestSupport::Interpreter there{TestSupport::BasketHost(), later};
    const std::optional<UserProfile::Key> asked = ProfileStoreKey(there.Context());
    const std::optional<UserProfile::Key> kept = ProfileStoreKey(context);
    // The first key is put back before the comparisons, so the store is left as it was found for
    // whatever else runs against the same keyring.
    ASSERT_TRUE(StoreProtectedSecret(entry, text(*first)));
    EXPECT_EQ(asked, other);
    EXPECT_EQ(kept, first);
}

TEST_F(ProfileStoreSecretTest, AProfileWithoutPasswordIsEncipheredUnderTheStoresKey)
{
    const std::optional<UserProfile::Key> key = ProfileStoreKey(context);
    ASSERT_TRUE(key.has_value());
    // The key stays the store's: a new run finds the same one.
    program.profileStoreKey.Forget();
    // With the cache forgotten, this asks the store again. If a new key were made at each run,
    // profiles enciphered in an earlier one could no longer be opened.
    EXPECT_EQ(ProfileStoreKey(context), key);

    UserProfile* profile = Debit("Werkstatt");
    EXPECT_FALSE(ProfileLosesBankDetails(context, *profile));
    StoreProfile(context, *profile);
    // An entry of the open form that earlier versions wrote is enciphered
    // when the file is written again.
    UserProfile* earlier = NewUserProfile(context, "Alt");
    earlier->billingAddr.street = "Altweg 2";
    // Builds by hand what an open entry holds: the init expression as text, in Base64, with empty
    // key and IV texts around it.
    const std::string open = Expr::ToUtf8(Expr::WriteToString(earlier->ToInitExpr(context))->text);
    folder.Write("profiles", kHeader + "(\"Alt\" \"\" \"\" \"" + Base64(open) + "\" nil)\n");
    int current = 0;
    // Reading doesn't change the stored list; it returns a new one. The statement below puts the
    // entry stored before in front of it, so Werkstatt has index 0 and Alt has index 1 in the file
    // written next.
    Expr::Object* old = ReadProfilesFile(context, current);
    context.SetGlobalValue(context.Intern(u"STORED-PROFILES"), Expr::NewCons(Stored(0), old));
    ASSERT_TRUE(WriteProfilesFile(context));

    const std::string file = Read(Profiles());
    // Readable also decodes the quoted texts, so data kept as plain Base64 would be found by these
    // searches just as well as data in clear.
    const std::string readable = Readable(file);
    EXPECT_EQ(readable.find("370400440532013000"), std::string::npos) << file;
    EXPECT_EQ(readable.find("Hauptstr"), std::string::npos) << file;
    EXPECT_EQ(readable.find("Altweg"), std::string::npos) << file;

    // Read back, both open with the store's key.
    context.SetGlobalValue(context.Intern(u"STORED-PROFILES"), ReadProfilesFile(context, current));
    // The empty password is enough, because the key comes from the store and not from the user.
    ASSERT_TRUE(Stored(0)->Unpack(context, ""));
    EXPECT_EQ(Stored(0)->DD_iban, "DE89370400440532013000");
    EXPECT_EQ(Stored(0)->billingAddr.street, "Hauptstr. 1");
    ASSERT_TRUE(Stored(1)->Unpack(context, ""));
    EXPECT_EQ(Stored(1)->billingAddr.street, "Altweg 2");
}

TEST_F(ProfilesFileTest, KeysFromPasswords)
{
    // The rule of the Blowfish key: the password in a one-byte encoding, repeated or cut to 16
    // bytes. "abcd" is taken four times, and 19 characters lose their last three. The euro sign
    // becomes 0x80, its code in Windows-1252, and a character outside the encoding becomes a
    // question mark. An empty password gives 16 spaces. Old files open only as long as this stays
    // the same.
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
    profile->SetPassword(context, "pw");
    // Setting a password leaves the profile open: it has a key, and the key is at hand. Storing it
    // packs and closes it, which the flag checked after StoreProfile shows.
    ASSERT_TRUE(profile->has_key && profile->key_decrypted);
    EXPECT_TRUE(profile->CheckPassword("pw"));
    EXPECT_FALSE(profile->CheckPassword("px"));
    EXPECT_EQ(StoreProfile(context, *profile), 0);
    // The 16 bytes of the salt make 6 Base64 groups, 24 characters, plus the line break. The 12
    // bytes of the nonce make 16 characters plus the line break, hence 17 below.
    EXPECT_EQ(profile->keystring.length(), 25u);
    EXPECT_EQ(profile->keystring.Last(), '\n');
    EXPECT_EQ(profile->ivstring.length(), 17u);
    EXPECT_FALSE(profile->key_decrypted);
    ASSERT_TRUE(WriteProfilesFile(context));
    // Exactly read and write for the owner, whatever the umask of the run would have allowed.
    EXPECT_EQ(fs::status(Profiles()).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Read(Profiles()).find("Durnat"), std::string::npos);

    int current = -1;
    UserProfile* read = AsUserProfile(Expr::Car(ReadProfilesFile(context, current)));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(current, 0);
    EXPECT_EQ(read->profileName, "Werkstatt");
    // A copy from before the attempt. A wrong password must leave the profile just as it was read,
    // still closed, so that another password can be tried on it.
    const UserProfile before(*read);
    EXPECT_FALSE(read->Unpack(context, "wrong"));
    EXPECT_TRUE(*read == before && read->key == before.key && !read->key_decrypted);
    ASSERT_TRUE(read->Unpack(context, "pw"));
    EXPECT_EQ(read->billingAddr.city, "Durnat");
    // Once open, the packed text is dropped and the fields hold the data. Pack makes it anew, here
    // with the key kept from the opening, without the password being given again.
    EXPECT_EQ(read->initstring, "");
    read->Pack(context);
    EXPECT_TRUE(read->Unpack(context, "pw"));
    EXPECT_EQ(read->billingAddr.city, "Durnat");

    // Without a password the init text is plain Base64.
    read->SetPassword(context, "");
    read->Pack(context);
    EXPECT_EQ(read->keystring, "");
    // rfind with position 0 matches at the very start or not at all, so this checks how the text
    // begins.
    EXPECT_EQ(Base64ToText(read->initstring).rfind("(USER-PROFILE \"Werkstatt\"", 0), 0u);
    // Without a key there is nothing to check a password against, so any password opens the
    // profile.
    EXPECT_TRUE(read->Unpack(context, "anything"));
}

TEST_F(ProfilesFileTest, ASealedProfileOpensOnlyWithItsPasswordAndItsOwnTexts)
{
    UserProfile* profile = Debit("Werkstatt");
    profile->billingAddr.city = "Durnat";
    profile->SetPassword(context, "Kupfer-7");
    StoreProfile(context, *profile);
    ASSERT_TRUE(WriteProfilesFile(context));
    const std::string file = Read(Profiles());
    // Salt, nonce and sealed text, the mark, the form and the work factor.
    EXPECT_NE(file.find("\" nil 2 1024)\n"), std::string::npos) << file;

    int current = 0;
    const UserProfile* written = AsUserProfile(Expr::Car(ReadProfilesFile(context, current)));
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(Decoded(written->keystring).size(), 16u);
    EXPECT_EQ(Decoded(written->ivstring).size(), 12u);
    // The three texts are copied, because the loop below rewrites the file and the cases need the
    // original parts.
    const std::string salt = Text(written->keystring);
    const std::string nonce = Text(written->ivstring);
    const std::string sealed = Text(written->initstring);
    // Writes an entry in the sealed form with one part replaced. The mark nil and the form 2 stay
    // fixed, so a case differs from the good entry just in what it passes.
    const auto entry = [](const std::string& name, const std::string& salt, const std::string& nonce,
                          const std::string& sealed, const char* factor) {
        return kHeader + "(\"" + name + "\" \"" + salt + "\" \"" + nonce + "\" \"" + sealed + "\" nil 2 " + factor +
               ")\n";
    };
    // One bit in the middle byte: byte 8 of the 16 of the salt, byte 6 of the 12 of the nonce. The
    // lengths stay right, so the file still reads and the refusal has to come from opening. The
    // other change, cut, takes the last byte of the sealed text, where the tag ends.
    const auto flip = [](std::string& bytes) { bytes[bytes.size() / 2] ^= 0x01; };
    const auto cut = [](std::string& bytes) { bytes.pop_back(); };
    // Apart from the first, a case spoils one thing and must be refused, so a failure tells which
    // input no longer counts. The factor 2048 is itself a usable one and passes the reader; it
    // fails because another key comes out. The renamed entry shows that the sealed text belongs to
    // its name.
    const struct {
        const char* what;
        std::string file;
        const char* password;
        bool opens;
    } cases[] = {
        {"the right password", entry("Werkstatt", salt, nonce, sealed, "1024"), "Kupfer-7", true},
        {"a wrong password", file, "Kupfer-8", false},
        {"the empty password", file, "", false},
        {"a byte of the cipher text changed", entry("Werkstatt", salt, nonce, Changed(sealed, flip), "1024"),
         "Kupfer-7", false},
        {"the salt changed", entry("Werkstatt", Changed(salt, flip), nonce, sealed, "1024"), "Kupfer-7", false},
        {"the nonce changed", entry("Werkstatt", salt, Changed(nonce, flip), sealed, "1024"), "Kupfer-7", false},
        {"the tag cut short", entry("Werkstatt", salt, nonce, Changed(sealed, cut), "1024"), "Kupfer-7", false},
        {"the work factor changed", entry("Werkstatt", salt, nonce, sealed, "2048"), "Kupfer-7", false},
        {"the entry renamed", entry("Lager", salt, nonce, sealed, "1024"), "Kupfer-7", false},
    };
    for (const auto& c : cases) {
        folder.Write("profiles", c.file);
        UserProfile* read = AsUserProfile(Expr::Car(ReadProfilesFile(context, current)));
        ASSERT_NE(read, nullptr) << c.what;
        const UserProfile before(*read);
        // CheckPassword works on the closed profile and must give the same answer as Unpack. It is
        // asked on the copy, before Unpack changes the profile.
        EXPECT_EQ(before.CheckPassword(c.password), c.opens) << c.what;
        EXPECT_EQ(read->Unpack(context, c.password), c.opens) << c.what;
        if (c.opens) {
            EXPECT_EQ(read->billingAddr.city, "Durnat");
            EXPECT_EQ(read->DD_iban, "DE89370400440532013000");
            EXPECT_EQ(read->initstring, "");
            EXPECT_TRUE(read->key_decrypted);
        } else {
            // Nothing of the profile is applied; it stays closed.
            EXPECT_TRUE(*read == before) << c.what;
            EXPECT_FALSE(read->key_decrypted) << c.what;
            EXPECT_EQ(read->billingAddr.city, "") << c.what;
            EXPECT_EQ(read->DD_iban, "") << c.what;
        }
    }
}

TEST_F(ProfilesFileTest, ASavedPasswordProfileShowsNeitherItsPasswordNorItsBankDetails)
{
    // The umlauts make the UTF-8 and ISO 8859-1 forms differ, so both encodings of the password
    // are really searched for.
    const wxString password = wxString::FromUTF8("Späne-Kühlung#7x");
    UserProfile* profile = Debit("Werkstatt");
    profile->SetPassword(context, password);
    StoreProfile(context, *profile);
    // Saved twice: every save seals with a new nonce.
    ASSERT_TRUE(WriteProfilesFile(context));
    const std::string first = Read(Profiles());
    // StoreProfile closed the entry, so it has to be opened again before it can be stored a second
    // time.
    ASSERT_TRUE(Stored(0)->Unpack(context, password));
    StoreProfile(context, *Stored(0));
    ASSERT_TRUE(WriteProfilesFile(context));
    const std::string second = Read(Profiles());
    EXPECT_NE(first, second);

    std::vector<std::string> secrets = SecretForms(password);
    secrets.push_back("DE89370400440532013000");
    secrets.push_back("COBADEFFXXX");
    for (const std::string& file : {first, second})
        EXPECT_EQ(Shown(file, secrets), "") << file;
}

TEST_F(ProfilesFileTest, TheBlowfishFormOfEarlierVersionsOpensAndIsSealedAtItsNextSave)
{
    const std::string old = Read(std::string(PW_TEST_DATA_DIR) + "/blowfish-form.profiles");
    const wxString password = wxString::FromUTF8("Grün-Paß7");
    std::vector<std::string> secrets = SecretForms(password);
    secrets.push_back("DE89370400440532013000");
    // The form gives away the start of its password.
    EXPECT_EQ(Shown(old, secrets), "Gr\xFCn");

    folder.Write("profiles", old);
    const int startup = LoadProfiles(context);
    // A copy that stays closed. The attempts, the upgrades and the comparison near the end all
    // start from it, as Unpack changes the object it is called on.
    const UserProfile stored(*Stored(0));
    ASSERT_EQ(stored.profileName, wxString::FromUTF8("Büro"));
    EXPECT_EQ(stored.passwordForm, UserProfile::kBlowfishForm);
    // The return value counts from one, so 1 is the first entry, Büro, which the file marks as
    // current.
    EXPECT_EQ(startup, 1);
    for (const char* wrong : {"", "Grün-Paß8", "Grun-Pass7"}) {
        UserProfile tried(stored);
        EXPECT_FALSE(tried.Unpack(context, wxString::FromUTF8(wrong))) << wrong;
        EXPECT_EQ(tried.DD_iban, "") << wrong;
    }
    UserProfile opened(stored);
    ASSERT_TRUE(opened.Unpack(context, password));
    EXPECT_EQ(opened.billingAddr.street, "Hauptstr. 1");
    EXPECT_EQ(opened.billingAddr.city, "Durnat");
    EXPECT_EQ(opened.shippingMethod, "UPS");
    EXPECT_EQ(opened.DD_iban, "DE89370400440532013000");
    EXPECT_EQ(opened.DD_bic, "COBADEFFXXX");
    EXPECT_TRUE(opened.CheckPassword(password));
    // Taken while the profile is open and before it is packed again, to be compared field by field
    // with what the sealed file gives back at the end.
    const UserProfile expected(opened);

    // Sealed anew, each upgrade takes a random salt of its own, and each save
    // a nonce of its own: two upgrades of the same entry share neither.
    std::set<std::string> salts;
    std::set<std::string> nonces;
    for (int i = 0; i < 2; ++i) {
        UserProfile upgraded(stored);
        ASSERT_TRUE(upgraded.Unpack(context, password));
        // Packing after the Blowfish form was opened changes to the sealed form; no call to
        // SetPassword is needed for it.
        upgraded.Pack(context);
        EXPECT_NE(upgraded.salt, ProfileSalt{}) << i;
        ProfileSalt written{};
        // The key text of a sealed entry holds the salt, not an enciphered key. It must decode to
        // the salt that the profile itself keeps, or the key could not be derived again from the
        // file.
        ASSERT_TRUE(Base64ToArray(upgraded.keystring, written)) << i;
        EXPECT_EQ(written, upgraded.salt) << i;
        salts.insert(upgraded.keystring.utf8_string());
        nonces.insert(upgraded.ivstring.utf8_string());
    }
    // A set keeps equal texts once, so a size of 2 means that the two upgrades differ.
    EXPECT_EQ(salts.size(), 2u);
    EXPECT_EQ(nonces.size(), 2u);

    // Its next save writes the sealed form; the entry without a password
    // stays as it was.
    AsUserProfile(context.FindValue(u"CURRENT-PROFILE"))->profileName = stored.profileName;
    // The profile replaces the stored entry of the same name. The current profile was given that
    // name just before, so the entry is written with the mark t.
    StoreProfile(context, opened);
    ASSERT_TRUE(WriteProfilesFile(context));
    const std::string resealed = Read(Profiles());
    EXPECT_NE(resealed.find("\" t 2 1024)\n"), std::string::npos) << resealed;
    // The old text from the entry Lager to the end of the file must appear unchanged: saving one
    // profile doesn't rewrite the others.
    EXPECT_NE(resealed.find(old.substr(old.find("(\"Lager\""))), std::string::npos) << resealed;
    EXPECT_EQ(Shown(resealed, secrets), "") << resealed;

    // It opens again, and only with the password as typed: the Blowfish
    // form took the first 16 characters of the password repeated as well.
    LoadProfiles(context);
    ASSERT_EQ(Stored(0)->passwordForm, UserProfile::kSealedForm);
    // The password has 9 characters; repeated, it fills the 16 bytes of the Blowfish key with
    // itself and its first 7 characters. Typing those 16 characters gives the same key and opens
    // the old entry, but not the sealed one.
    ASSERT_TRUE(UserProfile(stored).Unpack(context, wxString::FromUTF8("Grün-Paß7Grün-Pa")));
    EXPECT_FALSE(UserProfile(*Stored(0)).Unpack(context, wxString::FromUTF8("Grün-Paß7Grün-Pa")));
    UserProfile again(*Stored(0));
    ASSERT_TRUE(again.Unpack(context, password));
    EXPECT_TRUE(again == expected);
}

TEST_F(ProfilesFileTest, SealedPasswordsCountWithAllTheirCharacters)
{
    // Passwords that gave the same Blowfish key are told apart now.
    const struct {
        const char* password; // UTF-8
        const char* other;
    } cases[] = {
        {"\u0100bc", "?bc"},
        {"\u0100bc", "\u0101bc"},
        {"\U0001F512x", "??x"},
        {"abcd", "abcdabcd"},
        {"0123456789abcdefX", "0123456789abcdefY"},
        {"   ", ""},
    };
    for (const auto& c : cases) {
        const wxString password = wxString::FromUTF8(c.password);
        const wxString other = wxString::FromUTF8(c.other);
        // Makes sure that a pair really shares its Blowfish key, otherwise the refusals below
        // would prove nothing. Three spaces and the empty password both give 16 spaces, and X and
        // Y stand in the 17th place, which is cut off. The lock sign, beyond U+FFFF, counts as two
        // question marks.
        EXPECT_EQ(ProfileKeyFromPassword(password), ProfileKeyFromPassword(other)) << c.password;
        UserProfile profile(context, wxString("Werkstatt"));
        profile.SetPassword(context, password);
        profile.Pack(context);
        EXPECT_FALSE(profile.CheckPassword(other)) << c.password;
        // The wrong password is tried on a copy, so the profile is still closed and untouched when
        // the right one opens it.
        EXPECT_FALSE(UserProfile(profile).Unpack(context, other)) << c.password;
        EXPECT_TRUE(profile.CheckPassword(password)) << c.password;
        EXPECT_TRUE(profile.Unpack(context, password)) << c.password;
    }
}

TEST_F(ProfilesFileTest, AProfileSavedWithTheProductionSettingRecordsItsWorkFactor)
{
    // Zero stands for the production factor and is not a factor itself; Get returns the real
    // number.
    program.profileWorkFactor.Set(0);
    EXPECT_EQ(program.profileWorkFactor.Get(), kProfileWorkFactor);
    UserProfile* profile = Debit("Werkstatt");
    profile->SetPassword(context, "Kupfer-7");
    StoreProfile(context, *profile);
    ASSERT_TRUE(WriteProfilesFile(context));
    EXPECT_NE(Read(Profiles()).find("\" nil 2 " + std::to_string(kProfileWorkFactor) + ")\n"), std::string::npos);

    // Another setting changes new keys only.
    program.profileWorkFactor.Set(kTestWorkFactor);
    int current = 0;
    UserProfile* read = AsUserProfile(Expr::Car(ReadProfilesFile(context, current)));
    ASSERT_NE(read, nullptr);
    // The factor comes from the entry, not from the program's present setting. Otherwise a changed
    // setting would give another key and shut out the profiles saved before.
    EXPECT_EQ(read->workFactor, kProfileWorkFactor);
    ASSERT_TRUE(read->Unpack(context, "Kupfer-7"));
    EXPECT_EQ(read->DD_iban, "DE89370400440532013000");
}

// Two programs in one process: each derives new keys with its own work
// factor.
TEST_F(ProfilesFileTest, EachProgramKeysWithItsOwnWorkFactor)
{
    BasketProgram other;
    other.profileWorkFactor.Set(2 * kTestWorkFactor);
    TestSupport::Interpreter second{TestSupport::BasketHost(), other};
    UserProfile here(context, wxString("Werkstatt"));
    // The context that is passed decides which program's factor is used. The profile records it,
    // so CheckPassword below needs no context.
    here.SetPassword(context, "Kupfer-7");
    UserProfile there(context, wxString("Labor"));
    there.SetPassword(second.Context(), "Kupfer-7");
    EXPECT_EQ(here.workFactor, kTestWorkFactor);
    EXPECT_EQ(there.workFactor, 2 * kTestWorkFactor);
    EXPECT_TRUE(here.CheckPassword("Kupfer-7"));
    EXPECT_TRUE(there.CheckPassword("Kupfer-7"));
}

TEST_F(ProfilesFileTest, WorkFactors)
{
    // Usable are the powers of two from 2 to 2^20, the latter being 1048576. 1 is a power of two
    // but too small, 1000 is none, and 2^21 is above the limit that keeps a file from asking for
    // excessive work.
    const struct {
        std::int64_t factor;
        bool usable;
    } cases[] = {{2, true},
                 {1024, true},
                 {kProfileWorkFactor, true},
                 {1 << 20, true},
                 {0, false},
                 {1, false},
                 {3, false},
                 {1000, false},
                 {1 << 21, false},
                 {-1024, false},
                 {std::int64_t{1} << 40, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(IsProfileWorkFactor(c.factor), c.usable) << c.factor;
        // Zero is left out because Set takes it as the production factor and doesn't throw. 2^40
        // is left out because the cast to 32 bits would turn it into that same zero; negative
        // numbers would become other values too.
        if (!c.usable && c.factor > 0 && c.factor < (std::int64_t{1} << 32)) {
            EXPECT_THROW(program.profileWorkFactor.Set(static_cast<std::uint32_t>(c.factor)), std::invalid_argument);
        }
    }
    // A refused value must leave the earlier setting in force.
    EXPECT_EQ(program.profileWorkFactor.Get(), kTestWorkFactor);
}

TEST_F(ProfilesFileTest, TheInitTextIsDataNeverCode)
{
    // Init texts that parse but aren't plain data for a profile: a call, a bare symbol, another
    // head and a number. The error repeats the whole expression as the printer writes it.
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
        // The profile has no password and no IV, so its init text is taken as open Base64 and goes
        // straight to the parser.
        profile->initstring = Base64(c.text);
        try {
            profile->Unpack(context, "");
            ADD_FAILURE() << c.text;
        } catch (const Expr::EvalError& e) {
            EXPECT_EQ(Expr::ToUtf8(e.Message()),
                      std::string("UserProfile::Unpack(): not an init expression: ") + c.error);
        }
    }
    // No value for the symbol means that the SET in the first case was never evaluated.
    EXPECT_EQ(context.FindValue(u"PWNED"), nullptr);

    UserProfile* latin = NewUserProfile(context, "x");
    // The single byte 0xFC is not valid UTF-8, so the text has to be read as ISO 8859-1 for the
    // name to come out right.
    latin->initstring =
        Base64("(USER-PROFILE \"M\xFCller\" (QUOTE SHIPPING-METHOD) \"UPS\" (QUOTE USE-BILLING-ADDRESS) NIL)");
    ASSERT_TRUE(latin->Unpack(context, ""));
    EXPECT_EQ(latin->profileName, wxString::FromUTF8("Müller"));
    EXPECT_EQ(latin->shippingMethod, "UPS");
    EXPECT_FALSE(latin->shippingUseBillingAddr);
}

TEST_F(ProfilesFileTest, ReadingRefusesDamagedFiles)
{
    // The lengths decide whether an entry is accepted: 16 bytes of key and 8 of IV for the
    // Blowfish form, 16 bytes of salt and 12 of nonce for the sealed one. The others here are one
    // byte off.
    const std::string key = Base64(std::string(16, 'k'));
    const std::string iv7 = Base64(std::string(7, 'i'));
    const std::string iv8 = Base64(std::string(8, 'i'));
    const std::string salt = Base64(std::string(16, 's'));
    const std::string salt15 = Base64(std::string(15, 's'));
    const std::string nonce = Base64(std::string(12, 'n'));
    // The outcome "current=2" comes from marks on the first two of three entries: the last mark
    // wins, counted from one. That entry also shows that the IV text isn't looked at when there is
    // no key. In the sealed form 2097152 is 2^21, over the limit, and a missing factor or the
    // unknown form 3 is refused as well.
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
        {kHeader + "(\"a\" \"" + salt + "\" \"" + nonce + "\" \"x\" t 2 1024)", "current=1"},
        {kHeader + "(\"a\" \"" + key + "\" \"" + iv8 + "\" \"x\" nil 2 1024)",
         "Defekte Profildatei (beim Lesen von Profil a)."},
        {kHeader + "(\"a\" \"" + salt15 + "\" \"" + nonce + "\" \"x\" nil 2 1024)",
         "Defekte Profildatei (beim Lesen von Profil a)."},
        {kHeader + "(\"a\" \"\" \"" + nonce + "\" \"x\" nil 2 1024)", "Defekte Profildatei (beim Lesen von Profil a)."},
        {kHeader + "(\"a\" \"" + salt + "\" \"" + nonce + "\" \"\" nil 2 1024)",
         "Defekte Profildatei (beim Lesen von Profil a)."},
        {kHeader + "(\"a\" \"" + salt + "\" \"" + nonce + "\" \"x\" nil 2 1000)",
         "Defekte Profildatei (beim Lesen von Profil a)."},
        {kHeader + "(\"a\" \"" + salt + "\" \"" + nonce + "\" \"x\" nil 2 2097152)",
         "Defekte Profildatei (beim Lesen von Profil a)."},
        {kHeader + "(\"a\" \"" + salt + "\" \"" + nonce + "\" \"x\" nil 2)",
         "Defekte Profildatei (beim Lesen von Profil a)."},
        {kHeader + "(\"a\" \"" + salt + "\" \"" + nonce + "\" \"x\" nil 3 1024)",
         "Defekte Profildatei (beim Lesen von Profil a)."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadOutcome(c.text), c.outcome) << c.text;

    int current = 0;
    try {
        // A missing file is an error here and not an empty list, so a caller can tell it from a
        // file that holds no profiles.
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
    program.profileLoadReporter = [&](const wxString& title, const wxString& text) {
        reports.emplace_back(title, text);
    };
    // The first entry is sound and even marked as current, the second is cut short. Nothing of
    // such a file is kept: the stored list is NIL afterwards and the start-up index is 0.
    const std::string damaged = kHeader + "(\"a\" \"\" \"\" \"x\" t)(\"b\")";
    folder.Write("profiles", damaged);
    // A damaged file set aside earlier stays as it is.
    folder.Write("profiles.broken", "older");
    struct stat before {};
    // The inode is noted before loading and compared later, which tells a renamed file from a
    // copied one.
    ASSERT_EQ(stat(Profiles().c_str(), &before), 0);
    const int startup = LoadProfiles(context);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].first, "Profilfehler");
    EXPECT_EQ(reports[0].second.utf8_string(),
              "Konnte Profildaten nicht laden: Die Datei \"" + Profiles() +
                  "\" ist beschädigt.\nDefekte Profildatei (ist kein Profileintrag).\nSie wurde "
                  "als \"" +
                  Profiles() +
                  ".broken-2\" beiseitegelegt; das Programm arbeitet ohne "
                  "die gespeicherten Profile weiter.");
    // The name profiles.broken is taken, so the damaged file must get the next number and must not
    // replace the older one.
    EXPECT_EQ(Read(folder.File("profiles.broken")), "older");
    EXPECT_EQ(Read(folder.File("profiles.broken-2")), damaged);
    EXPECT_EQ(fs::status(folder.File("profiles.broken-2")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    // It is the same file under its new name, not a copy.
    struct stat after {};
    ASSERT_EQ(stat(folder.File("profiles.broken-2").c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_FALSE(fs::exists(Profiles()));
    EXPECT_EQ(in.Run("(list stored-profiles current-profile)"), "(NIL #<User-profile \"\", no key, key decrypted>)");
    EXPECT_EQ(startup, 0);

    // A third damaged file: a third name, the two before kept.
    folder.Write("profiles", "(\"cut");
    LoadProfiles(context);
    ASSERT_EQ(reports.size(), 2u);
    // The number goes on from those in use. This file fails in the parser and not among the
    // entries, and the same recovery applies to it.
    EXPECT_NE(reports[1].second.find(Profiles() + ".broken-3"), wxString::npos) << reports[1].second;
    EXPECT_EQ(Read(folder.File("profiles.broken-3")), "(\"cut");
    EXPECT_EQ(Read(folder.File("profiles.broken-2")), damaged);
    // The reporter refers to the local reports, while the program lives on as a member of the
    // fixture. It is removed so that no reference outlasts this function.
    program.profileLoadReporter = nullptr;

    // An empty file is not a damaged one: it gives an empty list and isn't set aside.
    folder.Write("profiles", "");
    LoadProfiles(context);
    EXPECT_EQ(reports.size(), 2u);
    EXPECT_EQ(in.Run("stored-profiles"), "NIL");
}

TEST_F(ProfilesFileTest, WritingAndReadingKeepTheStoredTexts)
{
    const std::string key = Base64(std::string(16, 'k'));
    const std::string iv = Base64(std::string(8, 'i'));
    // The first name has quotes and a backslash, which the writer must escape again. Its key and
    // init texts are mere filler that no password opens, so the entry has to be written back from
    // its stored texts without being opened.
    const std::string file = kHeader + "(\"say \\\"hi\\\" \\\\\" \"" + key + "\" \"" + iv + "\" \"" +
                             Base64(std::string(40, 'c')) + "\" nil)\n(\"plain\" \"\" \"\" \"" +
                             Base64("(USER-PROFILE \"plain\")") + "\" t)\n";
    folder.Write("profiles", file);
    // The second entry has the mark, and the count starts at one.
    EXPECT_EQ(LoadProfiles(context), 2);
    EXPECT_EQ(Stored(0)->profileName, "say \"hi\" \\");
    // The current profile is named like the second entry.
    AsUserProfile(context.FindValue(u"CURRENT-PROFILE"))->profileName = "plain";
    ASSERT_TRUE(WriteProfilesFile(context));
    EXPECT_EQ(Read(Profiles()), file);

    fs::remove(Profiles());
    // A directory in the file's place makes writing fail even when the tests run as root, which
    // removing permissions would not.
    fs::create_directory(Profiles());
    PanelTest::LogRecorder log;
    // The failure is a return value and one logged error, not an exception; the recorder catches
    // the log so that it can be counted.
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
    // Profil 1 and Profil 2 are taken by now, so the first free number is 3.
    EXPECT_EQ(NewProfileName(context), "Profil 3");

    // Works on a copy, as a caller does that edits a profile and then stores it. It has the name
    // of the entry at index 1, so storing replaces that entry and returns its index; the length
    // checked below is still 2.
    UserProfile changed(*Stored(1));
    changed.shippingMethod = "UPS";
    changed.initstring.clear();
    changed.dirty = true;
    EXPECT_EQ(StoreProfile(context, changed), 1);
    EXPECT_FALSE(changed.dirty);
    ASSERT_TRUE(Stored(1)->Unpack(context, ""));
    EXPECT_EQ(Stored(1)->shippingMethod, "UPS");
    EXPECT_EQ(in.Run("(length stored-profiles)"), "2");

    // The list is built directly, as a thousand calls of add-profile would be slow. With 1 to 1000
    // all taken, the search for a free number ends at its limit and the last name is proposed
    // although it is in use.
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
    // Copied before the password is set, so it has neither the key nor the salt of the other
    // profile.
    UserProfile b(a);
    b.profileName = "b";
    b.CC_Addr.city = "x";
    a.SetPassword(context, "pw");
    // The flag, the work factor and the seal key are made equal by hand. Of what SetPassword
    // changed, the salt is then the one difference left to report, between the name and the city,
    // in the order in which the fields are compared.
    b.has_key = true;
    b.workFactor = a.workFactor;
    b.sealKey = a.sealKey;
    testing::internal::CaptureStdout();
    diff_profiles(a, b);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "diff_profiles(): profileName differs\n"
                                                      "diff_profiles(): salt differs (binary comp)\n"
                                                      "diff_profiles(): CC_Addr.city differs\n");
}

} // namespace
