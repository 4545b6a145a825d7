/*
 * Tests the Blowfish cipher class from single blocks up to files: keys go in through SetKey,
 * blocks are changed in place by EncryptBlock and DecryptBlock, and whole buffers by Encrypt and
 * Decrypt. A key of unusable length makes SetKey return false and switch to the fallback key given
 * to the constructor, so several tests compare the tables two ciphers end up with by enciphering
 * the same block. The class also offers a table-driven checksum over memory or a file, which needs
 * no key. The last test loads the fallback key from the configuration folder.
 */
#include "Support/BlowfishCipher.h"

#include "Support/Goof.h"

#include "ScopedLocale.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace Halvorn;

namespace {

// Must stay ten printable ASCII characters, or the constructor throws ValueError.
constexpr const char* kTestFallbackKey = "T3stFallbk";

// A key text whose characters have the codes of the given bytes.
wxString KeyOfBytes(const std::vector<unsigned> bytes)
{
    wxString key;
    // wxUniChar takes the number as a code point, so values from 0x80 up do not depend on the
    // current locale.
    for (unsigned b : bytes)
        key += wxUniChar(b);
    return key;
}

// Holds nothing itself; it is the common base of the fixtures below, which add parameters through
// WithParamInterface because they already inherit from ::testing::Test.
class BlowfishCipherTest : public ::testing::Test {};

struct VectorCase {
    wxString key;
    std::uint32_t plainLeft, plainRight;
    std::uint32_t cipherLeft, cipherRight;
};

class BlowfishVectorTest : public ::testing::TestWithParam<std::tuple<const char*, VectorCase>> {};

// Published Blowfish vectors (words as the big-endian convention reads them).
TEST_P(BlowfishVectorTest, BlocksMatchPublishedVectors)
{
    PW_USE_LOCALE(std::get<0>(GetParam()));
    const VectorCase& c = std::get<1>(GetParam());
    BlowfishCipher cipher(kTestFallbackKey);
    // A refused key would silently leave the fallback key in use and make the vectors fail for a
    // misleading reason, so stop here.
    ASSERT_TRUE(cipher.SetKey(c.key));
    std::uint32_t left = c.plainLeft;
    std::uint32_t right = c.plainRight;
    cipher.EncryptBlock(left, right);
    EXPECT_EQ(left, c.cipherLeft);
    EXPECT_EQ(right, c.cipherRight);
    // Works on the enciphered halves left by EncryptBlock, so this checks that the two calls are
    // inverses.
    cipher.DecryptBlock(left, right);
    EXPECT_EQ(left, c.plainLeft);
    EXPECT_EQ(right, c.plainRight);
}

// The key lengths cover both ends of the accepted range: the four umlaut characters are the
// shortest key, and the sentence about front panels has exactly 56 characters, the longest. Every
// row runs under every test locale, so key bytes that followed the locale would show up in the
// umlaut row.
INSTANTIATE_TEST_SUITE_P(
    Cases, BlowfishVectorTest,
    ::testing::Combine(::testing::ValuesIn(kTestLocales),
                       ::testing::Values(VectorCase{KeyOfBytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}),
                                                    0xFFFFFFFF, 0xFFFFFFFF, 0x51866FD5, 0xB85ECB8A},
                                         VectorCase{KeyOfBytes({0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF}),
                                                    0x11111111, 0x11111111, 0x61F9C380, 0x2281B096},
                                         VectorCase{KeyOfBytes({0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11}),
                                                    0x01234567, 0x89ABCDEF, 0x7D0CC630, 0xAFDA1EC7},
                                         VectorCase{KeyOfBytes({0xFE, 0xDC, 0xBA, 0x98, 0x76, 0x54, 0x32, 0x10}),
                                                    0x01234567, 0x89ABCDEF, 0x0ACEAB0F, 0xC6A0A28D},
                                         VectorCase{"abcdefghijklmnopqrstuvwxyz", 0x424C4F57, 0x46495348, 0x324ED0FE,
                                                    0xF413A203},
                                         VectorCase{wxString::FromUTF8("\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F"), 0, 0,
                                                    0xCA1F1ADA, 0x7F5BBA03},
                                         VectorCase{"Front panels are milled from aluminium sheets, 2 - 6 mm!",
                                                    0x46726F6E, 0x74706C61, 0x87443A1A, 0x0CAE05B3})));

TEST_F(BlowfishCipherTest, BuffersHoldLittleEndianWords)
{
    BlowfishCipher cipher(kTestFallbackKey);
    cipher.SetKey(KeyOfBytes({0xFE, 0xDC, 0xBA, 0x98, 0x76, 0x54, 0x32, 0x10}));
    // The vector 01234567 89ABCDEF -> 0ACEAB0F C6A0A28D with each word's bytes swapped.
    std::array<unsigned char, 16> buffer = {0x67, 0x45, 0x23, 0x01, 0xEF, 0xCD, 0xAB, 0x89,
                                            0x67, 0x45, 0x23, 0x01, 0xEF, 0xCD, 0xAB, 0x89};
    // The word 0ACEAB0F is stored lowest byte first as 0F AB CE 0A, and C6A0A28D as 8D A2 A0 C6.
    const std::array<unsigned char, 8> expected = {0x0F, 0xAB, 0xCE, 0x0A, 0x8D, 0xA2, 0xA0, 0xC6};
    // Encrypt and Decrypt report success as 1, not 0; a refused length gives 7.
    ASSERT_EQ(cipher.Encrypt(buffer.data(), buffer.size()), 1);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), buffer.begin()));
    // Equal input blocks give equal output blocks: the blocks are enciphered independently, with
    // no chaining between them.
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), buffer.begin() + 8));
    ASSERT_EQ(cipher.Decrypt(buffer.data(), buffer.size()), 1);
    EXPECT_EQ(buffer[0], 0x67);
    EXPECT_EQ(buffer[15], 0x89);
}

TEST_F(BlowfishCipherTest, LengthsOtherThanWholeBlocksAreRefused)
{
    BlowfishCipher cipher(kTestFallbackKey);
    cipher.SetKey("geheim");
    std::array<unsigned char, 12> buffer{};
    buffer.fill(0x5A);
    EXPECT_EQ(cipher.Encrypt(buffer.data(), 12), 7);
    EXPECT_EQ(cipher.Decrypt(buffer.data(), 9), 7);
    // The refusal must come before any work: 12 bytes hold one whole block, and enciphering that
    // one first would already change the buffer.
    for (unsigned char b : buffer)
        EXPECT_EQ(b, 0x5A);
    // Zero bytes are zero whole blocks, hence a success.
    EXPECT_EQ(cipher.Encrypt(buffer.data(), 0), 1);
}

struct KeyCase {
    wxString key;
    bool accepted;
};

class BlowfishKeyLengthTest : public BlowfishCipherTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(BlowfishKeyLengthTest, KeysOutside4To56FallBack)
{
    const KeyCase& c = GetParam();
    BlowfishCipher cipher(kTestFallbackKey);
    // The fallback key is in force from construction on, before any SetKey call.
    EXPECT_EQ(cipher.GetKey(), kTestFallbackKey);
    EXPECT_EQ(cipher.SetKey(c.key), c.accepted);
    EXPECT_EQ(cipher.GetKey(), c.accepted ? c.key : wxString(kTestFallbackKey));
}

// Both ends of the range 4 to 56 are tried from either side. "ab" plus U+1F600 is 2 + 2 = 4 units
// and passes with only three characters; 55 + 2 = 57 units is refused.
INSTANTIATE_TEST_SUITE_P(Cases, BlowfishKeyLengthTest,
                         ::testing::Values(KeyCase{"abc", false}, KeyCase{"abcd", true},
                                           KeyCase{wxString('k', 56), true}, KeyCase{wxString('k', 57), false},
                                           KeyCase{"", false},
                                           // Counted in UTF-16 units: a character outside the Basic Plane counts twice.
                                           KeyCase{wxString("ab") + wxUniChar(0x1F600), true},
                                           KeyCase{wxString('k', 55) + wxUniChar(0x1F600), false}));

TEST_F(BlowfishCipherTest, FallbackKeyEnciphersLikeTheSameKeyGivenDirectly)
{
    BlowfishCipher fallback(kTestFallbackKey);
    // False does not mean the cipher is unusable: it has been set up with the fallback key, as the
    // comparison below shows.
    ASSERT_FALSE(fallback.SetKey("abc"));
    BlowfishCipher direct(kTestFallbackKey);
    ASSERT_TRUE(direct.SetKey(kTestFallbackKey));
    std::uint32_t l1 = 1, r1 = 2, l2 = 1, r2 = 2;
    fallback.EncryptBlock(l1, r1);
    direct.EncryptBlock(l2, r2);
    EXPECT_EQ(l1, l2);
    EXPECT_EQ(r1, r2);
}

// Serves as a fingerprint of the key tables: ciphers with the same tables turn the zero block into
// the same pair.
std::pair<std::uint32_t, std::uint32_t> EncryptZero(const BlowfishCipher& cipher)
{
    std::uint32_t left = 0, right = 0;
    cipher.EncryptBlock(left, right);
    return {left, right};
}

TEST_F(BlowfishCipherTest, KeyBytesEndAtTheFirstZero)
{
    BlowfishCipher shortKey(kTestFallbackKey);
    shortKey.SetKey("abcd");
    BlowfishCipher withZero(kTestFallbackKey);
    // Put together from parts because a literal with an embedded zero would end there when
    // converted to wxString.
    withZero.SetKey(wxString("abcd") + wxUniChar(0) + "xyz");
    EXPECT_EQ(EncryptZero(shortKey), EncryptZero(withZero));
}

TEST_F(BlowfishCipherTest, KeyWithoutIsoLatin1FormKeepsTheInitialTables)
{
    BlowfishCipher unkeyed(kTestFallbackKey);
    unkeyed.ResetTables();
    BlowfishCipher cipher(kTestFallbackKey);
    // The length check passes with 8 characters, so SetKey returns true although the euro sign
    // leaves the key without any bytes. The tables then equal those after ResetTables.
    ASSERT_TRUE(cipher.SetKey(wxString::FromUTF8("\xE2\x82\xAC"
                                                 "uro-key")));
    EXPECT_EQ(EncryptZero(cipher), EncryptZero(unkeyed));
    BlowfishCipher zeroFirst(kTestFallbackKey);
    // Here the key bytes end before the first one, which gives the same unkeyed tables.
    zeroFirst.SetKey(wxString(wxUniChar(0)) + "abcd");
    EXPECT_EQ(EncryptZero(zeroFirst), EncryptZero(unkeyed));
}

class FallbackKeySettingTest : public ::testing::TestWithParam<wxString> {};

TEST_P(FallbackKeySettingTest, RefusesAnythingButTenPrintableAsciiCharacters)
{
    EXPECT_THROW(BlowfishCipher::CheckedFallbackKey(GetParam()), ValueError);
    // The braces matter: with parentheses the statement would declare a function named GetParam
    // and construct nothing.
    EXPECT_THROW(BlowfishCipher{GetParam()}, ValueError);
}

// The rows with a tab and with an umlaut have the right length of ten, so only the character check
// can refuse them. The split literal keeps the final 0 from being read as part of the hex escape.
INSTANTIATE_TEST_SUITE_P(Cases, FallbackKeySettingTest,
                         ::testing::Values(wxString("123456789"), wxString("12345678901"), wxString(),
                                           wxString("12345\t7890"),
                                           wxString::FromUTF8("12345678\xC3\xA4"
                                                              "0"),
                                           wxString("1234567890") + wxUniChar(0)));

TEST(FallbackKeySettingTest, AcceptsTenPrintableAsciiCharacters)
{
    // The blank and '~' are the two ends of the printable ASCII range.
    EXPECT_EQ(BlowfishCipher::CheckedFallbackKey("a b~!@#$%^"), "a b~!@#$%^");
    EXPECT_EQ(BlowfishCipher("a b~!@#$%^").GetKey(), "a b~!@#$%^");
}

// Each cipher keeps the fallback key it was made with; one made without
// refuses a key that needs it.
TEST(FallbackKeySettingTest, EachCipherHasItsOwnFallbackKey)
{
    BlowfishCipher first(kTestFallbackKey);
    BlowfishCipher second("0123456789");
    EXPECT_FALSE(first.SetKey("abc"));
    EXPECT_FALSE(second.SetKey("abc"));
    EXPECT_EQ(first.GetKey(), kTestFallbackKey);
    EXPECT_EQ(second.GetKey(), "0123456789");
    BlowfishCipher none;
    EXPECT_EQ(none.GetKey(), "");
    // Without a fallback key SetKey throws instead of returning false. The object stays usable, as
    // the next call with a key of sufficient length shows.
    EXPECT_THROW(none.SetKey("abc"), NotAvailableError);
    EXPECT_TRUE(none.SetKey("abcd"));
}

// Passing an earlier sum as start continues it, so a text can be summed in pieces.
std::uint32_t ChecksumOf(const std::string& data, std::uint32_t start = 0)
{
    return BlowfishCipher().Checksum(start, data.data(), data.size());
}

struct TableCase {
    unsigned index;
    std::uint32_t entry;
};

class ChecksumTableTest : public BlowfishCipherTest, public ::testing::WithParamInterface<TableCase> {};

// A single byte from start value 0 gives its table entry.
TEST_P(ChecksumTableTest, EntriesAreXorsOfTheBasisValues)
{
    const unsigned char byte = static_cast<unsigned char>(GetParam().index);
    EXPECT_EQ(BlowfishCipher().Checksum(0, &byte, 1), GetParam().entry);
}

// The powers of two are the basis values; other entries combine them by their set bits. Entry 3 is
// 0xC0C1 ^ 0x1C181 = 0x10140, and entry 255 is the XOR of all eight basis values.
INSTANTIATE_TEST_SUITE_P(Cases, ChecksumTableTest,
                         ::testing::Values(TableCase{0, 0}, TableCase{1, 0xC0C1}, TableCase{2, 0x1C181},
                                           TableCase{4, 0x3C301}, TableCase{8, 0x7C601}, TableCase{16, 0xFCC01},
                                           TableCase{32, 0x1FD801}, TableCase{64, 0x3FF001}, TableCase{128, 0x7FA001},
                                           TableCase{3, 0xC0C1 ^ 0x1C181}, TableCase{255, 0x554040}));

TEST_F(BlowfishCipherTest, ChecksumIsWiderThanCrc16AndContinues)
{
    // CRC-16/ARC of this text is 0xBB3D; the wider table gives another sum.
    EXPECT_EQ(ChecksumOf("123456789"), 0x8D7F4u);
    EXPECT_EQ(ChecksumOf("The quick brown fox jumps over the lazy dog"), 0x4884AAu);
    EXPECT_EQ(ChecksumOf("56789", ChecksumOf("1234")), 0x8D7F4u);
    EXPECT_EQ(ChecksumOf(""), 0u);
}

// Writes files for the checksum tests and deletes them in TearDown, which runs even when an ASSERT
// has ended the test early.
class FileChecksumTest : public BlowfishCipherTest {
protected:
    std::string WriteFile(const std::string& name, const std::string& content)
    {
        // The process id keeps test processes running at the same time from overwriting each
        // other's files.
        const std::string path = ::testing::TempDir() + name + std::to_string(::getpid());
        // The temporary stream is destroyed at the end of this statement, so the content is
        // flushed and the file closed before a test reads it. Binary mode prevents newline
        // translation.
        std::ofstream(path, std::ios::binary) << content;
        paths_.push_back(path);
        return path;
    }
    void TearDown() override
    {
        for (const auto& p : paths_)
            std::remove(p.c_str());
    }

    static std::string Pattern(std::size_t size, unsigned seed)
    {
        std::string s(size, '\0');
        // The term i / 251 keeps the bytes from repeating every 256 positions, so chunks read
        // twice or in the wrong order are likely to change the sum.
        for (std::size_t i = 0; i < size; ++i)
            s[i] = static_cast<char>((i * 131 + seed * 7 + i / 251) & 0xFF);
        return s;
    }

private:
    std::vector<std::string> paths_;
};

TEST_F(FileChecksumTest, SumsTheWholeFileAcrossChunks)
{
    const std::string content = Pattern(40000, 1); // more than two read chunks
    const std::string path = WriteFile("checksum-a", content);
    EXPECT_EQ(BlowfishCipher().FileChecksum(path.c_str()), ChecksumOf(content));
    EXPECT_EQ(BlowfishCipher().FileChecksum(WriteFile("checksum-empty", "").c_str()), 0u);
    // A missing file gives 0 just like an empty one, so callers cannot tell the two apart by the
    // sum.
    EXPECT_EQ(BlowfishCipher().FileChecksum((path + ".missing").c_str()), 0u);
}

TEST_F(FileChecksumTest, ConcurrentCallsDoNotDisturbEachOther)
{
    const std::string a = Pattern(70000, 2);
    const std::string b = Pattern(70000, 3);
    const std::string pathA = WriteFile("checksum-b", a);
    const std::string pathB = WriteFile("checksum-c", b);
    const std::uint32_t sumA = ChecksumOf(a);
    const std::uint32_t sumB = ChecksumOf(b);
    // With equal sums, data mixed up between the two threads could go unnoticed.
    ASSERT_NE(sumA, sumB);
    int wrongA = 0;
    int wrongB = 0;
    const BlowfishCipher cipherA(kTestFallbackKey);
    const BlowfishCipher cipherB(kTestFallbackKey);
    std::thread other([&] {
        for (int i = 0; i < 20; ++i)
            wrongB += cipherB.FileChecksum(pathB.c_str()) != sumB;
    });
    for (int i = 0; i < 20; ++i)
        wrongA += cipherA.FileChecksum(pathA.c_str()) != sumA;
    // Each counter is written by one thread only, and wrongB is read after the join, so neither
    // needs to be atomic.
    other.join();
    EXPECT_EQ(wrongA, 0);
    EXPECT_EQ(wrongB, 0);
}

} // namespace

namespace {

TEST(FallbackKeyConfigurationTest, ShippedConfigurationSetsTheKey)
{
    const std::optional<wxString> shipped = BlowfishCipher::LoadFallbackKey(PW_SOURCE_DIR "/data/Config");
    // An assertion rather than an expectation, because the optional is dereferenced right after
    // it.
    ASSERT_TRUE(shipped);
    EXPECT_EQ(shipped->length(), 10u);

    // A missing configuration gives none.
    EXPECT_FALSE(BlowfishCipher::LoadFallbackKey(PW_SOURCE_DIR "/data/no-such-folder"));

    BlowfishCipher cipher(*shipped);
    EXPECT_FALSE(cipher.SetKey("abc"));
    EXPECT_EQ(cipher.GetKey(), *shipped);
}

} // namespace
