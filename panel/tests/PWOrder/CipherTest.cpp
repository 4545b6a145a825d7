// The Blowfish cipher in cipher-feedback mode over OpenSSL, its error texts,
// the Base64 text forms and the UTF-8 test.
#include "PWOrder/Crypto.h"

#include "ChildProcess.h"
#include "CipherMessage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using TestSupport::CipherMessage;

namespace {

// Fixed key and IV: two ciphers built from them start in the same state, so their outputs can be
// compared byte for byte.
const std::uint8_t kKey[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
const std::uint8_t kIV[8] = {8, 7, 6, 5, 4, 3, 2, 1};

// The output is as long as the input because cipher feedback needs no padding. The cipher comes by
// reference and its stream moves on, so a second call with the same cipher carries on where the
// first stopped.
std::vector<std::uint8_t> Encrypt(Cipher& cipher, const std::string& text)
{
    std::vector<std::uint8_t> out(text.size());
    cipher.EncryptBlock(reinterpret_cast<const std::uint8_t*>(text.data()), static_cast<unsigned>(text.size()),
                        out.data(), static_cast<unsigned>(out.size()));
    return out;
}

// A random cipher before the crypto library is set up.
void RandomBeforeSetUp()
{
    // Runs in a child process, since another test in this process may already have called
    // InitCrypto.
    TestSupport::Report("message", CipherMessage([] { Cipher_BF cipher; }));
}

// Registers the function during static initialisation, before main. The name has to match the one
// given to RunChild below.
const bool kRandomBeforeSetUp = TestSupport::RegisterChild("RandomBeforeSetUp", RandomBeforeSetUp);

TEST(CipherTest, DecryptingGivesThePlaintextBackAndTheStreamIgnoresHowItIsCut)
{
    Cipher_BF encrypt(kKey, kIV);
    const std::vector<std::uint8_t> abc = Encrypt(encrypt, "abc");
    EXPECT_NE(std::string(abc.begin(), abc.end()), "abc");
    // Decryption needs a fresh cipher with the same key and IV, because the first one has already
    // moved three bytes into its stream.
    Cipher_BF decrypt(kKey, kIV);
    std::uint8_t plain[3];
    EXPECT_EQ(decrypt.DecryptBlock(abc.data(), 3, plain, 3), 3u);
    EXPECT_EQ(std::string(plain, plain + 3), "abc");

    Cipher_BF whole(kKey, kIV);
    Cipher_BF pieces(kKey, kIV);
    // The cut after 3 bytes lies inside the first 8-byte block, so the second call has to go on at
    // the fourth byte of that block, not start a new one.
    std::vector<std::uint8_t> cut = Encrypt(pieces, "012");
    const std::vector<std::uint8_t> rest = Encrypt(pieces, "3456789");
    cut.insert(cut.end(), rest.begin(), rest.end());
    EXPECT_EQ(Encrypt(whole, "0123456789"), cut);
}

TEST(CipherTest, ResetKeepsOrRenewsTheIV)
{
    ASSERT_TRUE(InitCrypto());
    Cipher_BF cipher(kKey, kIV);
    const std::vector<std::uint8_t> first = Encrypt(cipher, "the same text");
    // Reset(true) goes back to the start of the stream with the same IV. Without it the same text
    // would encrypt to other bytes, as the stream would simply go on.
    cipher.Reset(true);
    EXPECT_EQ(Encrypt(cipher, "the same text"), first);
    cipher.Reset(false);
    EXPECT_NE(std::vector<std::uint8_t>(cipher.GetIV(), cipher.GetIV() + 8), std::vector<std::uint8_t>(kIV, kIV + 8));
    EXPECT_NE(Encrypt(cipher, "the same text"), first);
}

TEST(CipherTest, RandomCiphersAndTheirTextForms)
{
    ASSERT_TRUE(InitCrypto());
    Cipher_BF a;
    Cipher_BF b;
    EXPECT_NE(a.GetKeyAscii(), b.GetKeyAscii());
    // 16 key bytes make 24 Base64 characters and 8 IV bytes make 12; the closing newline brings
    // them to 25 and 13.
    EXPECT_EQ(a.GetKeyAscii().length(), 25u);
    EXPECT_EQ(a.GetIVAscii().length(), 13u);
    EXPECT_EQ(a.GetIVAscii().Last(), '\n');
    EXPECT_EQ(a.GetKeyId(), "");
    EXPECT_EQ(a.EncryptedLength(4096), 4096u);
}

TEST(CipherTest, RandomCipherBeforeSetUpIsRefused)
{
    const TestSupport::ChildOutput child = TestSupport::RunChild("RandomBeforeSetUp", {});
    EXPECT_EQ(child["message"], "PRNG must be seeded prior to key generation.");
}

TEST(CipherTest, ShortOutputIsRefused)
{
    Cipher_BF cipher(kKey, kIV);
    std::uint8_t in[10] = {};
    // The array really holds only 4 bytes, so the length check has to come before anything is
    // written.
    std::uint8_t out[4];
    EXPECT_EQ(CipherMessage([&] { cipher.EncryptBlock(in, 10, out, 4); }),
              "Out size too short for BF encryption (10 vs. 4).");
    EXPECT_EQ(CipherMessage([&] { cipher.DecryptBlock(in, 10, out, 4); }),
              "Out size too short for BF decryption (10 vs. 4).");
}

TEST(CipherTest, KeyUnwrappedByAnotherCipher)
{
    Cipher_BF session(kKey, kIV);
    const std::uint8_t wrapKey[16] = {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
    Cipher_BF wrapping(wrapKey, kIV);
    const wxString wrapped = session.GetKeyAsciiEncrypted(wrapping);
    // Wrapping the key moved the stream of the first wrapping cipher on, so unwrapping starts from
    // a new one in the same state. The later attempts take a new cipher for the same reason.
    Cipher_BF unwrapping(wrapKey, kIV);
    Cipher_BF restored(wrapped, session.GetIVAscii(), unwrapping);
    EXPECT_EQ(std::vector<std::uint8_t>(restored.GetKey(), restored.GetKey() + 16),
              std::vector<std::uint8_t>(kKey, kKey + 16));
    EXPECT_EQ(restored.GetIVAscii(), session.GetIVAscii());

    Cipher_BF again(wrapKey, kIV);
    // 15 bytes are 120 bits, one byte short of the key.
    EXPECT_EQ(CipherMessage([&] { Cipher_BF short_(Base64FromBytes(kKey, 15), session.GetIVAscii(), again); }),
              "In Cipher_BF(): Decrypting key failed: decrypted block (key) must be 128 bits long but is 120: "
              "OpenSSL: n/a");
    Cipher_BF third(wrapKey, kIV);
    // The wrapped key is good here, so the constructor gets as far as the IV: 4 bytes, 32 bits.
    EXPECT_EQ(CipherMessage([&] { Cipher_BF shortIV(wrapped, Base64FromBytes(kIV, 4), third); }),
              "In Cipher_BF(): Blowfish IV must be 64 bits long but decoded length is 32 bits: OpenSSL: n/a");
}

TEST(CipherTest, Base64Lines)
{
    std::vector<std::uint8_t> bytes(49, 'x');
    const wxString text = Base64FromBytes(bytes.data(), 49);
    // 48 bytes fill one line of 64 characters, the 49th takes 4 more with its padding, and both
    // lines end in a newline: 70.
    EXPECT_EQ(text.length(), 64u + 1 + 4 + 1);
    EXPECT_EQ(text[64], '\n');
    EXPECT_EQ(text.Last(), '\n');
    EXPECT_EQ(Base64FromBytes(bytes.data(), 48).length(), 65u);
    EXPECT_EQ(Base64FromBytes(bytes.data(), 0), "");
    EXPECT_EQ(Base64FromText("geheim"), "Z2VoZWlt\n");

    std::uint8_t decoded[64];
    EXPECT_EQ(Base64ToBytes(text, decoded, 64), 49);
    // A short buffer is filled and its size returned; the rest of the text is dropped without an
    // error.
    EXPECT_EQ(Base64ToBytes(text, decoded, 8), 8);
    EXPECT_EQ(Base64ToText("Z2VoZWlt\n"), "geheim");
    EXPECT_EQ(Base64ToText(Base64FromText(wxString::FromUTF8("Grüße"))), wxString::FromUTF8("Grüße"));
    // Bytes that are not UTF-8 read as ISO 8859-1.
    const std::uint8_t latin[] = {'G', 0xFC, 'n'};
    EXPECT_EQ(Base64ToText(Base64FromBytes(latin, 3)), wxString::FromUTF8("Gün"));

    char raw[8];
    // 6 bytes encode to exactly 8 characters, yet a buffer of 8 is refused, so callers must leave
    // room beyond the characters.
    EXPECT_EQ(Base64EncodeRaw(bytes.data(), 6, raw, 8), -1);
}

TEST(CipherTest, Utf8Test)
{
    // Complete sequences of two, three and four bytes pass, as does plain ASCII.
    const struct {
        const char* bytes;
        bool utf8;
    } cases[] = {
        {"plain", true},
        {"Gr\xC3\xBC\xC3\x9F", true},
        {"\xE2\x82\xAC", true},
        {"\xF0\x9F\x98\x80", true},
        {"cut \xE2\x82", true}, // a sequence cut off by the end passes
        {"G\xFCn", false},      // ISO 8859-1
        {"\x80", false},        // a continuation byte without its lead
        {"\xC3"
         "a",
         false},                     // a lead byte without its continuation
        {"\xF8\x80\x80\x80", false}, // no lead byte
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsUtf8(c.bytes), c.utf8) << c.bytes;
}

} // namespace
