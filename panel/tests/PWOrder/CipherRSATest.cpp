// The RSA cipher: certificates and private keys read from files, the key id
// and subject, OAEP blocks, and the Blowfish session key wrapped with it.
#include "PWOrder/CipherRSA.h"

#include "ChildProcess.h"
#include "LogRecorder.h"
#include "TestKeys.h"

#include "CipherMessage.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using TestSupport::CipherMessage;

// Runs Cipher_RSA and Cipher_BF against real key files and pins down their results, lengths and
// error texts. Two generated key pairs are shared by the tests of the suite; the second serves as
// the key that does not match. Most tests build a cipher from a certificate path, a private key
// path or both, with an empty string leaving that half out. Failures are compared as text through
// CipherMessage. The suite sets up the crypto library once for the whole process, so the case
// without that setup runs in a child process.
class CipherRSATest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(InitCrypto());
        first_ = new TestSupport::TestKeyPair("Order Key A");
        second_ = new TestSupport::TestKeyPair("Order Key B");
    }
    static void TearDownTestSuite()
    {
        delete first_;
        delete second_;
    }
    // A fatal failure here makes googletest skip the test body, so no test runs with half-made key
    // files.
    void SetUp() override { ASSERT_TRUE(first_->Ok() && second_->Ok()); }

    // Static because googletest builds a new fixture object for each test, while the key pairs are
    // to be made once per suite.
    static TestSupport::TestKeyPair* first_;
    static TestSupport::TestKeyPair* second_;
};

TestSupport::TestKeyPair* CipherRSATest::first_ = nullptr;
TestSupport::TestKeyPair* CipherRSATest::second_ = nullptr;

TEST_F(CipherRSATest, CertificateGivesItsFingerprintAndSubject)
{
    Cipher_RSA cipher(first_->Certificate(), "");
    EXPECT_EQ(cipher.GetKeyId().utf8_string(), first_->Fingerprint());
    // A SHA-1 fingerprint has 20 bytes, hence 40 hex digits; the loop below also rules out lower
    // case and colons.
    EXPECT_EQ(cipher.GetKeyId().length(), 40u);
    for (const wxUniChar c : cipher.GetKeyId())
        EXPECT_TRUE(std::isdigit(static_cast<int>(c.GetValue())) || (c >= 'A' && c <= 'F'));
    EXPECT_EQ(cipher.GetKeyInfo(), "/C=DE/CN=Order Key A");
    EXPECT_TRUE(cipher.HasPublicKey());
    EXPECT_FALSE(cipher.HasPrivateKey());
    EXPECT_EQ(cipher.GetKeyAscii(), "");

    // The id comes from the certificate, so a cipher with only a private key has an empty one.
    Cipher_RSA keyOnly("", first_->Key());
    EXPECT_EQ(keyOnly.GetKeyId(), "");
    EXPECT_TRUE(keyOnly.HasPrivateKey());
}

TEST_F(CipherRSATest, ShippedUploadCertificateIsNamedByItsFingerprint)
{
    const std::string certificate = std::string(PW_SOURCE_DIR) + "/data/Order/upload.pub";
    const TestSupport::ChildResult printed = TestSupport::RunProgram(
        "/usr/bin/openssl", {"x509", "-in", certificate, "-noout", "-fingerprint", "-sha1"}, {});
    // Keeps the hex digits after the '=', so "AB:CD" becomes "ABCD". The label before the '=' must
    // be cut off first, since it contains letters that count as hex digits.
    std::string fingerprint;
    for (char c : printed.output.substr(printed.output.find('=') + 1))
        if (std::isxdigit(static_cast<unsigned char>(c)))
            fingerprint += c;
    // Stops here if openssl printed no fingerprint, before the comparison below could mislead.
    ASSERT_EQ(fingerprint.size(), 40u);
    Cipher_RSA cipher(certificate, "");
    EXPECT_EQ(cipher.GetKeyId().utf8_string(), fingerprint);
    EXPECT_EQ(cipher.EncryptedLength(16), 256u);
}

TEST_F(CipherRSATest, SessionKeyWrappedForTheCertificateUnwrapsWithItsKey)
{
    Cipher_RSA certificate(first_->Certificate(), "");
    EXPECT_EQ(certificate.EncryptedLength(16), 256u);
    Cipher_BF session;
    const wxString wrapped = session.GetKeyAsciiEncrypted(certificate);
    // One 256-byte block gives 344 Base64 characters. Broken after every 64 they fill five full
    // lines and one of 24, and six newlines bring the total to 350.
    ASSERT_EQ(wrapped.length(), 350u);
    for (std::size_t line = 0; line < 5; ++line)
        EXPECT_EQ(wrapped[line * 65 + 64], '\n');
    EXPECT_EQ(wrapped.Last(), '\n');

    Cipher_RSA privateKey("", first_->Key());
    Cipher_BF unwrapped(wrapped, session.GetIVAscii(), privateKey);
    EXPECT_EQ(unwrapped.GetKeyAscii(), session.GetKeyAscii());
    EXPECT_EQ(unwrapped.GetIVAscii(), session.GetIVAscii());

    // Another key filed under that certificate's id cannot unwrap it.
    Cipher_RSA otherKey("", second_->Key());
    EXPECT_EQ(CipherMessage([&] {
                  Cipher_BF wrong(wrapped, session.GetIVAscii(), otherKey);
              }).rfind("RSA decryption failed: OpenSSL: ", 0),
              0u);
}

TEST_F(CipherRSATest, WrappedKeysAndIVsOfTheWrongLengthAreRefused)
{
    Cipher_RSA pair(first_->Certificate(), first_->Key());
    // 15 bytes wrap and unwrap without an RSA error, so it is the length check on the decrypted
    // key that fails: 15 * 8 = 120 bits instead of 128.
    const std::vector<std::uint8_t> fifteen(15, 0x5A);
    std::vector<std::uint8_t> block(256);
    ASSERT_EQ(pair.EncryptBlock(fifteen.data(), 15, block.data(), 256), 256u);
    const wxString shortKey = Base64FromBytes(block.data(), 256);
    Cipher_BF session;
    EXPECT_EQ(CipherMessage([&] { Cipher_BF cipher(shortKey, session.GetIVAscii(), pair); }),
              "In Cipher_BF(): Decrypting key failed: decrypted block (key) must be 128 bits long but is 120: "
              "OpenSSL: n/a");

    // The wrapped key is valid this time, which leaves the IV of 4 * 8 = 32 bits as the only
    // fault.
    const std::uint8_t four[4] = {1, 2, 3, 4};
    EXPECT_EQ(
        CipherMessage([&] { Cipher_BF cipher(session.GetKeyAsciiEncrypted(pair), Base64FromBytes(four, 4), pair); }),
        "In Cipher_BF(): Blowfish IV must be 64 bits long but decoded length is 32 bits: OpenSSL: n/a");
}

TEST_F(CipherRSATest, BlocksOfAModulusOf256Bytes)
{
    Cipher_RSA pair(first_->Certificate(), first_->Key());
    // OAEP with SHA-1 takes 42 bytes of each block, leaving 256 - 42 = 214 for data. 300 bytes are
    // therefore split into 214 and 86 and need two blocks, 512 bytes encrypted.
    std::vector<std::uint8_t> plain(300);
    // The values repeat only after 256 bytes, so the two blocks hold different data and a swapped
    // or repeated block would show.
    for (std::size_t i = 0; i < plain.size(); ++i)
        plain[i] = static_cast<std::uint8_t>(i * 7);
    std::vector<std::uint8_t> encrypted(600);
    ASSERT_EQ(pair.EncryptBlock(plain.data(), 300, encrypted.data(), 600), 512u);
    // Empty input yields no block at all, not one block of padding.
    EXPECT_EQ(pair.EncryptBlock(plain.data(), 0, encrypted.data(), 600), 0u);

    std::vector<std::uint8_t> decrypted(300);
    ASSERT_EQ(pair.DecryptBlock(encrypted.data(), 512, decrypted.data(), 300), 300u);
    EXPECT_EQ(decrypted, plain);
    // An output filled by the first block ends the decryption there.
    EXPECT_EQ(pair.DecryptBlock(encrypted.data(), 300, decrypted.data(), 214), 214u);

    struct Case {
        const char* name;
        std::function<void()> call;
        std::string message;
    };
    // The second case passes the same 300 input bytes as the call above, but its output has room
    // left after 214 bytes, so the cipher goes on to a second block with only 44 bytes. In the
    // third, the 214 bytes of the first block don't fit into 100.
    const std::vector<Case> cases = {
        {"output too short for two blocks", [&] { pair.EncryptBlock(plain.data(), 300, encrypted.data(), 256); },
         "RSA encryption failed: output buffer too short."},
        {"input ends inside the second block", [&] { pair.DecryptBlock(encrypted.data(), 300, decrypted.data(), 300); },
         "Short input buffer in RSA decryption."},
        {"plain block larger than the output", [&] { pair.DecryptBlock(encrypted.data(), 256, decrypted.data(), 100); },
         "RSA decryption failed: output buffer too short."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CipherMessage(c.call), c.message) << c.name;
}

TEST_F(CipherRSATest, MissingKeysAndUnreadableFiles)
{
    const std::string garbage = (first_->Folder() / "garbage.pem").string();
    // The temporary stream is closed at the end of this statement, so the text is on disk before a
    // cipher opens the file.
    std::ofstream(garbage) << "not a certificate\n";
    Cipher_RSA publicOnly(first_->Certificate(), "");
    Cipher_RSA privateOnly("", first_->Key());
    std::uint8_t bytes[256] = {};
    std::uint8_t out[256];

    struct Case {
        const char* name;
        std::function<void()> call;
        std::string message; // the start of the message
    };
    // Texts ending in "OpenSSL: " are followed by the library's own wording, which can differ
    // between its versions; hence only the start is compared.
    const std::vector<Case> cases = {
        {"no public file", [&] { Cipher_RSA c(first_->Folder().string() + "/none.pem", first_->Key()); },
         "Cipher_RSA: Couldn't open public key file."},
        {"no private file", [&] { Cipher_RSA c(first_->Certificate(), first_->Folder().string() + "/none.priv"); },
         "Cipher_RSA: Couldn't open private key file."},
        {"no certificate in the file", [&] { Cipher_RSA c(garbage, ""); },
         "Error reading certificate from public key file: OpenSSL: "},
        {"a certificate is no private key", [&] { Cipher_RSA c("", first_->Certificate()); },
         "In Cipher_RSA(): Couldn't read private key from file: OpenSSL: "},
        {"encrypting without a public key", [&] { privateOnly.EncryptBlock(bytes, 16, out, 256); },
         "Can't encrypt without a public key."},
        {"length without a public key", [&] { privateOnly.EncryptedLength(16); },
         "Cipher_RSA::EncryptedLength() can't be used without a public key."},
        {"decrypting without a private key", [&] { publicOnly.DecryptBlock(bytes, 256, out, 256); },
         "Can't decrypt without a private key."},
        {"a block that is no OAEP block", [&] { privateOnly.DecryptBlock(bytes, 256, out, 256); },
         "RSA decryption failed: OpenSSL: "},
    };
    // rfind with position 0 can match only at the start, so 0 means the message begins with the
    // expected text. The call is repeated for the failure output only when the check fails.
    for (const Case& c : cases)
        EXPECT_EQ(CipherMessage(c.call).rfind(c.message, 0), 0u) << c.name << ": " << CipherMessage(c.call);
}

TEST_F(CipherRSATest, ExpiredCertificateIsUsedWithAWarning)
{
    const std::string expired = first_->ExpiredCertificate();
    ASSERT_FALSE(expired.empty());
    // Must exist before the cipher, because the warning is logged while the certificate is loaded.
    PanelTest::LogRecorder log;
    Cipher_RSA cipher(expired, first_->Key());
    EXPECT_EQ(log.At(wxLOG_Warning), std::vector<wxString>{wxString::FromUTF8("RSA-Schlüssel ist ungültig.")});
    EXPECT_EQ(cipher.GetKeyInfo(), "/CN=Expired");
    // The expired certificate still wraps a session key that the first pair's private key unwraps,
    // so expiry leads to a warning and not to a refusal.
    Cipher_BF session;
    Cipher_BF unwrapped(session.GetKeyAsciiEncrypted(cipher), session.GetIVAscii(), cipher);
    EXPECT_EQ(unwrapped.GetKeyAscii(), session.GetKeyAscii());

    PanelTest::LogRecorder quiet;
    Cipher_RSA valid(first_->Certificate(), "");
    EXPECT_TRUE(quiet.At(wxLOG_Warning).empty());
}

// RSA encryption in a process whose crypto library was never set up.
void EncryptBeforeSetUp()
{
    // Built outside CipherMessage: loading the certificate has to work without the setup, and only
    // the encryption is expected to throw.
    Cipher_RSA cipher(std::getenv("PW_TEST_CERTIFICATE"), "");
    std::uint8_t bytes[16] = {};
    std::uint8_t out[256];
    TestSupport::Report("message", CipherMessage([&] { cipher.EncryptBlock(bytes, 16, out, 256); }));
}

// Initialised at namespace scope, so the function is registered under its name as the program
// starts, in the child as well.
const bool kEncryptBeforeSetUp = TestSupport::RegisterChild("EncryptBeforeSetUp", EncryptBeforeSetUp);

TEST_F(CipherRSATest, EncryptionBeforeSetUpIsRefused)
{
    // A separate process is needed because SetUpTestSuite has already called InitCrypto in this
    // one. The certificate path travels in the environment.
    const TestSupport::ChildOutput child =
        TestSupport::RunChild("EncryptBeforeSetUp", {"PW_TEST_CERTIFICATE=" + first_->Certificate()});
    EXPECT_EQ(child["message"], "PRNG must be seeded prior to RSA encryption.");
}

} // namespace
