/*
 * Implements the Blowfish cipher, the Base64 conversions and the error texts that go with them. A
 * Cipher_BF gets its key and IV from the random generator, from raw bytes or from archive text
 * unwrapped by another cipher; Schedule then expands the key and Reset copies the IV into the
 * feedback register. After that both directions go through Run, which advances one shared register
 * and position. InitCrypto must succeed before a random key can be made, as that constructor tests
 * the flag it sets.
 */
#include "PWOrder/Crypto.h"

#include "Support/Base64.h"

#include <atomic>
#include <cstring>
#include <string>
#include <vector>

#include <openssl/bn.h>
#include <openssl/crypto.h>
#include <openssl/err.h>

// The Blowfish calls are the library's low-level ones, deprecated in OpenSSL
// 3 but served by its default provider; this file alone uses them.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace {

std::atomic<bool> cryptoReady{false};

// Throw sites put this marker into their message and the CipherError constructor swaps it for the
// library's error, so no throw site reads the error queue itself.
constexpr const char* kPlaceholder = "$OpenSSL-error-string$";

// Big-endian bytes of a random number of the given bits, left-padded with
// zero bytes; false when the generator fails.
bool RandomBytes(std::uint8_t* out, int bytes, bool pseudo)
{
    BIGNUM* number = BN_new();
    if (number == nullptr)
        return false;
    const int bits = bytes * 8;
    const int ok = pseudo ? BN_pseudo_rand(number, bits, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY)
                          : BN_rand(number, bits, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY);
    // The top bits may be zero, so the number can need fewer bytes than asked; padding keeps the
    // length fixed. An 8-byte request that draws a value below 2^56 still fills 8 bytes, the first
    // of them zero.
    const bool filled = ok == 1 && BN_bn2binpad(number, out, bytes) == bytes;
    BN_clear_free(number);
    return filled;
}

} // namespace

CipherError::CipherError(const wxString& message) : message_(message)
{
    // A message without the marker leaves the library's error queue untouched.
    if (message_.find(kPlaceholder) == wxString::npos)
        return;
    const unsigned long code = ERR_get_error();
    wxString text = "OpenSSL: ";
    if (code == 0) {
        text += "n/a";
    } else {
        char buffer[256];
        ERR_error_string_n(code, buffer, sizeof buffer);
        text += wxString::FromUTF8(buffer);
    }
    message_.Replace(kPlaceholder, text);
}

bool InitCrypto()
{
    if (OPENSSL_init_crypto(OPENSSL_INIT_LOAD_CRYPTO_STRINGS, nullptr) != 1)
        return false;
    cryptoReady = true;
    return true;
}

bool IsCryptoReady()
{
    return cryptoReady;
}

Cipher_BF::Cipher_BF()
{
    if (!cryptoReady)
        throw CipherError("PRNG must be seeded prior to key generation.");
    Reset(false);
    if (!RandomBytes(key_, kKeyLength, false))
        throw CipherError(wxString("In Cipher_BF(): BN_rand() failed: ") + kPlaceholder);
    Schedule();
}

Cipher_BF::Cipher_BF(const std::uint8_t* key, const std::uint8_t* iv)
{
    std::memcpy(key_, key, kKeyLength);
    std::memcpy(iv_, iv, kIVLength);
    Schedule();
    Reset(true);
}

Cipher_BF::Cipher_BF(const wxString& wrappedKey, const wxString& ivText, Cipher& keyCipher)
{
    Reset(true);
    const std::size_t size = wrappedKey.length();
    std::vector<std::uint8_t> wrapped(size + 1);
    const int decoded = Base64ToBytes(wrappedKey, wrapped.data(), static_cast<int>(size));
    // Decrypts straight into key_; the capacity of 16 tells the cipher how much it may write. A
    // result of 8 bytes is rejected below and reported as 64 bits.
    const unsigned length = keyCipher.DecryptBlock(wrapped.data(), static_cast<unsigned>(decoded), key_, kKeyLength);
    if (length != kKeyLength) {
        // The destructor does not run for a constructor that throws, so the partly filled key is
        // wiped here.
        OPENSSL_cleanse(key_, kKeyLength);
        throw CipherError(wxString::Format(
            "In Cipher_BF(): Decrypting key failed: decrypted block (key) must be %d bits long but is %d: %s", 128,
            static_cast<int>(8 * length), kPlaceholder));
    }
    std::memset(iv_, 0, kIVLength);
    // The limit cuts a longer text to its first 8 bytes; one that decodes to 6 fails with 48 bits
    // in the message.
    const int ivLength = Base64ToBytes(ivText, iv_, kIVLength);
    if (ivLength < static_cast<int>(kIVLength)) {
        throw CipherError(
            wxString::Format("In Cipher_BF(): Blowfish IV must be %d bits long but decoded length is %d bits: %s", 64,
                             8 * ivLength, kPlaceholder));
    }
    Schedule();
    // The register has held zeros since the first Reset; this one loads the decoded IV, without
    // which the first 8 bytes of the stream would decrypt wrongly.
    Reset(true);
}

Cipher_BF::~Cipher_BF()
{
    OPENSSL_cleanse(&schedule_, sizeof schedule_);
    OPENSSL_cleanse(key_, sizeof key_);
}

void Cipher_BF::Schedule()
{
    // Run uses only the expanded schedule, so this must follow every change of key_.
    BF_set_key(&schedule_, kKeyLength, key_);
}

wxString Cipher_BF::GetKeyAscii()
{
    return Base64FromBytes(key_, kKeyLength);
}

wxString Cipher_BF::GetKeyAsciiEncrypted(Cipher& other)
{
    std::vector<std::uint8_t> out(other.EncryptedLength(kKeyLength) + 1);
    const unsigned written = other.EncryptBlock(key_, kKeyLength, out.data(), static_cast<unsigned>(out.size()));
    return Base64FromBytes(out.data(), written);
}

wxString Cipher_BF::GetIVAscii()
{
    return Base64FromBytes(iv_, kIVLength);
}

wxString Cipher_BF::GetKeyId()
{
    return wxString();
}

wxString Cipher_BF::GetKeyInfo()
{
    return wxString();
}

unsigned Cipher_BF::EncryptedLength(unsigned n)
{
    return n;
}

unsigned Cipher_BF::Run(const std::uint8_t* in, unsigned inLength, std::uint8_t* out, unsigned outCapacity,
                        bool encrypt)
{
    if (outCapacity < inLength) {
        throw CipherError(wxString::Format(encrypt ? "Out size too short for BF encryption (%d vs. %d)."
                                                   : "Out size too short for BF decryption (%d vs. %d).",
                                           static_cast<int>(inLength), static_cast<int>(outCapacity)));
    }
    // The library updates the register and position_ (0 to 7) in place: 10 bytes after a Reset
    // leave it at 2. Both directions share this state, so decrypting what the same object just
    // encrypted needs a Reset(true) in between.
    if (inLength > 0)
        BF_cfb64_encrypt(in, out, inLength, &schedule_, register_, &position_, encrypt ? BF_ENCRYPT : BF_DECRYPT);
    return inLength;
}

unsigned Cipher_BF::EncryptBlock(const std::uint8_t* in, unsigned inLength, std::uint8_t* out, unsigned outCapacity)
{
    return Run(in, inLength, out, outCapacity, true);
}

unsigned Cipher_BF::DecryptBlock(const std::uint8_t* in, unsigned inLength, std::uint8_t* out, unsigned outCapacity)
{
    return Run(in, inLength, out, outCapacity, false);
}

void Cipher_BF::Reset(bool keepIV)
{
    if (!keepIV && !RandomBytes(iv_, kIVLength, true))
        throw CipherError(wxString("In Cipher_BF(): BN_pseudo_rand() failed: ") + kPlaceholder);
    // The cipher overwrites the register, so iv_ stays a separate copy for GetIVAscii and later
    // restarts.
    std::memcpy(register_, iv_, kIVLength);
    position_ = 0;
}

int Base64EncodeRaw(const std::uint8_t* bytes, int length, char* buffer, unsigned limit)
{
    if (length <= 0)
        return 0;
    const std::size_t plain = Halvorn::Base64Encode(bytes, static_cast<std::size_t>(length), nullptr, 0);
    std::string encoded(plain, '\0');
    Halvorn::Base64Encode(bytes, static_cast<std::size_t>(length), encoded.data(), encoded.size());
    std::string lines;
    lines.reserve(plain + plain / 64 + 1);
    // A line takes up to 64 characters: 48 bytes give 64 characters and one line feed, 65 in all;
    // 49 bytes give 68 characters on two lines, 70 in all.
    for (std::size_t at = 0; at < plain; at += 64) {
        lines.append(encoded, at, 64);
        lines += '\n';
    }
    if (lines.size() > limit)
        return -1;
    std::memcpy(buffer, lines.data(), lines.size());
    return static_cast<int>(lines.size());
}

wxString Base64FromBytes(const std::uint8_t* bytes, unsigned length)
{
    // The sizing the callers of Base64EncodeRaw use: room for the text with
    // its line feeds and a terminating zero.
    unsigned n = 4 * length / 3 + 3;
    // For 16 bytes n is 21 + 3 = 24 and the limit passed below is 26, enough for 24 characters and
    // a line feed.
    n += n / 64;
    std::vector<char> buffer(n + 3);
    const int written = Base64EncodeRaw(bytes, static_cast<int>(length), buffer.data(), n + 2);
    if (written <= 0)
        return wxString();
    return wxString::FromAscii(buffer.data(), static_cast<std::size_t>(written));
}

wxString Base64FromText(const wxString& text)
{
    const std::string bytes = text.utf8_string();
    return Base64FromBytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), static_cast<unsigned>(bytes.size()));
}

int Base64ToBytes(const wxString& text, std::uint8_t* buffer, int limit)
{
    if (limit <= 0)
        return 0;
    const std::string source = text.utf8_string();
    // Four characters hold at most three bytes, so this has room for the whole decoded text; limit
    // only cuts the copy afterwards.
    std::vector<unsigned char> decoded((source.size() + 3) / 4 * 3 + 3);
    const std::size_t count = Halvorn::Base64Decode(source.data(), source.size(), decoded.data(), decoded.size());
    const std::size_t taken = std::min(count, static_cast<std::size_t>(limit));
    std::memcpy(buffer, decoded.data(), taken);
    return static_cast<int>(taken);
}

wxString Base64ToText(const wxString& text)
{
    const std::size_t size = text.length() + 3;
    std::vector<std::uint8_t> bytes(size);
    const int count = Base64ToBytes(text, bytes.data(), static_cast<int>(size));
    std::size_t end = 0;
    while (end < static_cast<std::size_t>(count) && bytes[end] != 0)
        ++end;
    return TextFromUtf8OrLatin1(reinterpret_cast<const char*>(bytes.data()), end);
}

wxString TextFromUtf8OrLatin1(const char* bytes, std::size_t length)
{
    if (IsUtf8(bytes, length)) {
        const wxString text = wxString::FromUTF8(bytes, length);
        // Forms the test lets pass but UTF-8 forbids (overlong forms,
        // surrogates, a cut-off end) are read as ISO 8859-1 too.
        if (!text.empty() || length == 0)
            return text;
    }
    return wxString(bytes, wxConvISO8859_1, length);
}

bool IsUtf8(const char* bytes)
{
    return IsUtf8(bytes, std::strlen(bytes));
}

bool IsUtf8(const char* bytes, std::size_t length)
{
    int expected = 0; // continuation bytes still announced
    for (std::size_t i = 0; i < length && bytes[i] != '\0'; ++i) {
        // A plain char may be signed, which would make bytes from 128 up negative and let them
        // pass as ASCII below.
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (expected > 0) {
            // C3 A9 passes, as A9 is the one continuation byte C3 announces; C3 41 fails here, and
            // a lone A9 fails in the last branch below.
            if ((byte & 0xC0) != 0x80)
                return false;
            --expected;
        } else if (byte < 0x80) {
            continue;
        } else if ((byte & 0xE0) == 0xC0) {
            expected = 1;
        } else if ((byte & 0xF0) == 0xE0) {
            expected = 2;
        } else if ((byte & 0xF8) == 0xF0) {
            expected = 3;
        } else {
            return false;
        }
    }
    return true;
}
