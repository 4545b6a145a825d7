/*
 * Tests the pair EncipherText and DecipherText, which keep a short text as Base64. The record
 * behind it has 8 salt bytes, a length byte N and N bytes enciphered by Blowfish under the key
 * followed by the salt. Round trips cover many keys, texts and locales, while other tests take the
 * record apart, build one by hand or damage it. RecordOf and StoredOf convert between the stored
 * text and its record.
 */
#include "Support/EncipheredText.h"

#include "Support/Base64.h"
#include "Support/BlowfishCipher.h"
#include "Support/Goof.h"

#include "ScopedLocale.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace Halvorn;

namespace {

// Reads the bytes as UTF-8 whatever the locale; a plain conversion from char would follow the
// current one.
wxString Utf8(const char* text)
{
    return wxString::FromUTF8(text);
}

// The record bytes behind a stored text.
std::vector<unsigned char> RecordOf(const wxString& stored)
{
    const std::string text = stored.ToStdString();
    // Large enough for the longest stored text used here: 100 characters ask for 75 bytes of room,
    // of which the record fills 73.
    std::vector<unsigned char> bytes(128);
    bytes.resize(Base64Decode(text.data(), text.size(), bytes.data(), bytes.size()));
    return bytes;
}

wxString StoredOf(const std::vector<unsigned char>& record)
{
    std::array<char, 200> text{};
    const std::size_t n = Base64Encode(record.data(), record.size(), text.data(), text.size());
    return wxString::FromAscii(text.data(), n);
}

// 48 characters is the longest key accepted: with the 8 salt characters it reaches the cipher's
// limit of 56. Even the empty key works without a fallback, since the salt alone exceeds the
// minimum of 4.
const wxString kKeys[] = {
    "",
    "k",
    "geheim",
    Utf8("Schl\xC3\xBCssel"),
    wxString('K', 48),
    Utf8("\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87"), // no ISO 8859-1 form: the key adds nothing
};

// "12345678" fills one block without padding. The row of 63 letters and an umlaut has 64
// characters but 65 UTF-8 bytes, so it passes only if the limit counts one byte per character.
const wxString kTexts[] = {
    "",
    "a",
    "max.mustermann@example.com",
    "12345678",
    Utf8("Gr\xC3\xBC\xC3\x9F"
         "e, J\xC3\xBCrgen! \xC3\x84\xC3\x96\xC3\x9C \xC2\xA7 \xC3\xBF"),
    wxString('x', 63) + Utf8("\xC3\xA4"),
    wxString(wxUniChar(1)) + wxUniChar(0x7F) + wxUniChar(0x80) + wxUniChar(0xFF),
};

class EncipheredTextRoundTripTest : public ::testing::TestWithParam<std::tuple<const char*, wxString, wxString>> {};

TEST_P(EncipheredTextRoundTripTest, DeciphersToTheTextUnderEveryLocale)
{
    const auto& [locale, key, text] = GetParam();
    PW_USE_LOCALE(locale);
    const wxString stored = EncipherText(key, text);
    EXPECT_EQ(DecipherText(key, stored), text);
    // The longest record is 8 + 1 + 64 = 73 bytes, which makes 25 Base64 groups or 100 characters.
    EXPECT_LE(stored.length(), 100u);
}

INSTANTIATE_TEST_SUITE_P(Cases, EncipheredTextRoundTripTest,
                         ::testing::Combine(::testing::ValuesIn(kTestLocales), ::testing::ValuesIn(kKeys),
                                            ::testing::ValuesIn(kTexts)));

TEST(EncipheredTextTest, StoredTextsReadBackUnderAnotherLocale)
{
    const wxString text = Utf8("M\xC3\xBCller & S\xC3\xB6hne");
    wxString stored;
    {
        PW_USE_LOCALE("C");
        // Key and text must be turned into bytes by a fixed encoding; if the locale decided, a
        // text stored here could not be read under another one.
        stored = EncipherText(Utf8("Schl\xC3\xBCssel"), text);
    }
    for (const char* locale : kTestLocales) {
        PW_USE_LOCALE(locale);
        EXPECT_EQ(DecipherText(Utf8("Schl\xC3\xBCssel"), stored), text) << locale;
    }
}

struct LayoutCase {
    std::size_t textLength;
    unsigned n;
    std::size_t storedLength;
};

class EncipheredTextLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(EncipheredTextLayoutTest, RecordIsSaltLengthAndBlocks)
{
    const LayoutCase& c = GetParam();
    const wxString stored = EncipherText("geheim", wxString('z', c.textLength));
    EXPECT_EQ(stored.length(), c.storedLength);
    const std::vector<unsigned char> record = RecordOf(stored);
    ASSERT_EQ(record.size(), 9 + c.n);
    EXPECT_EQ(record[8], c.n);
    // Blowfish key bytes end at the first zero, so a zero in the salt would cut off the rest of
    // it.
    for (int i = 0; i < 8; ++i)
        EXPECT_NE(record[i], 0) << "salt byte " << i;
}

// For 5 characters the text is padded to 8 bytes, the record has 17 bytes, and six groups give 24
// characters. An empty text has no blocks, only the 9 leading bytes.
INSTANTIATE_TEST_SUITE_P(Cases, EncipheredTextLayoutTest,
                         ::testing::Values(LayoutCase{0, 0, 12}, LayoutCase{5, 8, 24}, LayoutCase{8, 8, 24},
                                           LayoutCase{9, 16, 36}, LayoutCase{64, 64, 100}));

TEST(EncipheredTextTest, EachEncipheringHasAFreshSalt)
{
    const wxString first = EncipherText("geheim", "login");
    const wxString second = EncipherText("geheim", "login");
    EXPECT_NE(first, second);
    EXPECT_EQ(DecipherText("geheim", first), "login");
    EXPECT_EQ(DecipherText("geheim", second), "login");
}

TEST(EncipheredTextTest, ReadsARecordBuiltByHand)
{
    // Salt "ABCDEFGH", N = 8, "Hallo" zero-padded, enciphered under key + salt.
    std::vector<unsigned char> record = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 8, 'H', 'a', 'l', 'l', 'o', 0, 0, 0};
    BlowfishCipher cipher;
    ASSERT_TRUE(cipher.SetKey("geheimABCDEFGH"));
    // Only the bytes from offset 9 on are enciphered; salt and length stay readable because
    // deciphering needs them first.
    ASSERT_EQ(cipher.Encrypt(record.data() + 9, 8), 1);
    EXPECT_EQ(DecipherText("geheim", StoredOf(record)), "Hallo");
}

TEST(EncipheredTextTest, AWrongKeyGivesAnotherTextWithoutError)
{
    const wxString stored = EncipherText("richtig", "geheime Daten");
    // The record carries no check value that would expose a wrong key, so callers get a wrong text
    // rather than an exception.
    EXPECT_NE(DecipherText("falsch", stored), "geheime Daten");
}

struct BadInputCase {
    wxString key;
    wxString text;
};

class EncipherBadInputTest : public ::testing::TestWithParam<BadInputCase> {};

TEST_P(EncipherBadInputTest, ThrowsValueError)
{
    EXPECT_THROW(EncipherText(GetParam().key, GetParam().text), ValueError);
}

INSTANTIATE_TEST_SUITE_P(Cases, EncipherBadInputTest,
                         ::testing::Values(BadInputCase{wxString('k', 49), "text"},
                                           BadInputCase{wxString('k', 47) + wxUniChar(0x1F600),
                                                        "text"}, // 49 UTF-16 units
                                           BadInputCase{"key", wxString('t', 65)},
                                           BadInputCase{"key", Utf8("5 \xE2\x82\xAC")}, // no ISO 8859-1 form
                                           BadInputCase{"key", wxString("smile ") + wxUniChar(0x1F600)}));

// Takes the length byte and the actual block size separately so that a case can make them
// contradict each other.
std::vector<unsigned char> RecordWith(unsigned n, std::size_t blockBytes)
{
    std::vector<unsigned char> record = {1, 2, 3, 4, 5, 6, 7, 8, static_cast<unsigned char>(n)};
    record.resize(9 + blockBytes, 0x41);
    return record;
}

struct BadStoredCase {
    const char* what;
    wxString key;
    wxString stored;
    bool valueError; // else TechError
};

class DecipherBadInputTest : public ::testing::TestWithParam<BadStoredCase> {};

TEST_P(DecipherBadInputTest, FailsCleanly)
{
    const BadStoredCase& c = GetParam();
    if (c.valueError) {
        EXPECT_THROW(DecipherText(c.key, c.stored), ValueError) << c.what;
    } else {
        EXPECT_THROW(DecipherText(c.key, c.stored), TechError) << c.what;
    }
}

// An unusable key or a stored text of impossible length is a ValueError; a text whose content is
// no proper record is a TechError. Each row breaks one rule: twelve 'A's decode to nine zero
// bytes, an intact empty record, so only the key of 49 is at fault there, and N = 72 is whole
// blocks with all data present but above 64.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecipherBadInputTest,
    ::testing::Values(BadStoredCase{"long key", wxString('k', 49), "AAAAAAAAAAAA", true},
                      BadStoredCase{"empty", "key", "", true},
                      BadStoredCase{"too long", "key", wxString('A', 129), true},
                      BadStoredCase{"length byte 200", "key", StoredOf(RecordWith(200, 64)), false},
                      BadStoredCase{"N above 64", "key", StoredOf(RecordWith(72, 72)), false},
                      BadStoredCase{"N beyond the data", "key", StoredOf(RecordWith(16, 8)), false},
                      BadStoredCase{"N not whole blocks", "key", StoredOf(RecordWith(12, 12)), false},
                      BadStoredCase{"shorter than 9 bytes", "key", StoredOf({1, 2, 3, 4, 5, 6}), false},
                      BadStoredCase{"no Base64", "key", "!!!!", false},
                      BadStoredCase{"no ISO 8859-1 form", "key", Utf8("\xE2\x82\xAC\xE2\x82\xAC"), false}));

} // namespace
