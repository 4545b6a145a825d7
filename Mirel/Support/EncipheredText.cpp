/*
 * Packs a short text into a record of salt, length byte and Blowfish blocks, stores it as Base64,
 * and reverses this. Both directions key the cipher with the caller's key followed by the salt;
 * the salt stands unenciphered at the front of the record, so deciphering can rebuild the same
 * key. Each call has its own cipher and buffers.
 */
#include "Support/EncipheredText.h"

#include "Support/Base64.h"
#include "Support/BlowfishCipher.h"
#include "Support/Goof.h"
#include "Support/RandomSeed.h"
#include "Support/TextConversion.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <random>
#include <string>

#include <wx/strconv.h>

namespace Halvorn {

namespace {

// With the 8 salt characters this reaches 56, the cipher's limit. A longer key would make SetKey
// turn to a fallback key, which these ciphers do not have, and throw.
constexpr std::size_t kMaxKeyLength = 48;
constexpr std::size_t kMaxTextLength = 64;
constexpr std::size_t kSaltLength = 8;
constexpr std::size_t kHeaderLength = kSaltLength + 1;
// The longest record, 9 + 64 = 73 bytes, takes 100 characters and fits.
constexpr std::size_t kMaxStoredLength = 128;
// Base64Decode asks for room by text length: 128 characters need 131 / 4 * 3 = 96 bytes.
constexpr std::size_t kRecordCapacity = 100;

// Salt bytes as the characters of the same codes. ISO 8859-1 maps every byte,
// so the key that the salt extends is the same under every process locale.
wxString SaltText(const unsigned char* salt)
{
    return FromNarrow(std::string_view(reinterpret_cast<const char*>(salt), kSaltLength), wxConvISO8859_1)
        .value_or(wxString());
}

} // namespace

wxString EncipherText(const wxString& key, const wxString& text)
{
    if (Utf16Length(key) > kMaxKeyLength || Utf16Length(text) > kMaxTextLength)
        throw ValueError(wxString());

    std::array<unsigned char, kHeaderLength + kMaxTextLength> record{};
    std::mt19937 engine = SeededFromRandomDevice();
    // Zero is left out because the key schedule stops at the first zero byte and would ignore the
    // rest of the salt.
    std::uniform_int_distribution<int> saltByte(1, 255);
    for (std::size_t i = 0; i < kSaltLength; ++i)
        record[i] = static_cast<unsigned char>(saltByte(engine));

    BlowfishCipher cipher;
    cipher.SetKey(key + SaltText(record.data()));

    const std::optional<std::string> plain = ToNarrow(text, wxConvISO8859_1);
    if (!plain)
        throw ValueError("The text has a character that cannot be enciphered.");
    // Rounds up to whole blocks: 5 bytes give 8, 64 stay 64, none stay 0. The record starts
    // zeroed, so the bytes after the text are already padding.
    const std::size_t n = (plain->size() + 7) / 8 * 8;
    record[kSaltLength] = static_cast<unsigned char>(n);
    unsigned char* block = record.data() + kHeaderLength;
    std::copy(plain->begin(), plain->end(), block);

    if (cipher.Encrypt(block, n) != 1)
        throw TechError(wxString());

    std::array<char, kMaxStoredLength> stored{};
    const std::size_t length = Base64Encode(record.data(), kHeaderLength + n, stored.data(), stored.size());
    if (length == 0)
        throw TechError(wxString());
    return wxString::FromAscii(stored.data(), length);
}

wxString DecipherText(const wxString& key, const wxString& enciphered)
{
    if (Utf16Length(key) > kMaxKeyLength || enciphered.empty() || Utf16Length(enciphered) > kMaxStoredLength)
        throw ValueError(wxString());

    const std::string text = ToNarrow(enciphered, wxConvISO8859_1).value_or(std::string());
    std::array<unsigned char, kRecordCapacity> record{};
    const std::size_t length = Base64Decode(text.data(), text.size(), record.data(), record.size());
    if (length == 0)
        throw TechError(wxString());

    // The stored format never holds anything else; a damaged or foreign text
    // must not make the cipher read past the record.
    const std::size_t n = length >= kHeaderLength ? record[kSaltLength] : 0;
    // The length byte counts only once a full header is there. A record of 17 bytes may claim 8,
    // since 9 + 8 = 17, but not 16.
    if (length < kHeaderLength || n > kMaxTextLength || n % 8 != 0 || kHeaderLength + n > length)
        throw TechError("The enciphered text is damaged.");

    std::array<unsigned char, kMaxTextLength> block{};
    std::copy_n(record.data() + kHeaderLength, n, block.data());

    BlowfishCipher cipher;
    cipher.SetKey(key + SaltText(record.data()));
    // The result needs no test, as n is already known to be a multiple of 8.
    cipher.Decrypt(block.data(), n);

    const auto* bytes = reinterpret_cast<const char*>(block.data());
    // A text that fills its last block has no zero byte; find then gives the end, and all n bytes
    // count.
    const std::size_t plainLength = std::find(bytes, bytes + n, '\0') - bytes;
    return FromNarrow(std::string_view(bytes, plainLength), wxConvISO8859_1).value_or(wxString());
}

} // namespace Halvorn
