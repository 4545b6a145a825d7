// The ciphers of the ordering program and their text forms: the common
// interface Cipher, the Blowfish cipher in 64-bit cipher-feedback mode over
// OpenSSL, the one error class CipherError, the one-time set-up of the crypto
// library, the Base64 forms of keys, IVs and stored secrets (standard
// alphabet, "=" padding, a line feed after every 64 characters and after the
// last line) and a test for UTF-8 bytes.
#pragma once

#include <cstddef>
#include <cstdint>

#include <openssl/blowfish.h>

#include <wx/string.h>

// Every failure of a cipher operation. Derives from no other error class.
class CipherError {
public:
    // Keeps the message; every "$OpenSSL-error-string$" in it becomes
    // "OpenSSL: " and the text of the earliest error of the library's queue
    // (taken off the queue), or "OpenSSL: n/a" when the queue is empty.
    explicit CipherError(const wxString& message);

    const wxString& Message() const { return message_; }

private:
    wxString message_;
};

// Sets up the crypto library with its error texts and marks the random
// generator ready; true on success. Run once before any other cipher call.
bool InitCrypto();

// Whether InitCrypto has run.
bool IsCryptoReady();

// A cipher of the order archive and the stored profiles.
class Cipher {
public:
    virtual ~Cipher() = default;

    // The symmetric key as Base64 text; empty when the cipher has none.
    virtual wxString GetKeyAscii() = 0;
    // The symmetric key encrypted with the other cipher, as Base64 text.
    virtual wxString GetKeyAsciiEncrypted(Cipher& other) = 0;
    // The initialisation vector as Base64 text; empty when there is none.
    virtual wxString GetIVAscii() = 0;
    // The key's identifier; empty when there is none.
    virtual wxString GetKeyId() = 0;
    // A description of the key for people; empty when there is none.
    virtual wxString GetKeyInfo() = 0;
    // The number of bytes EncryptBlock writes for n input bytes.
    virtual unsigned EncryptedLength(unsigned n) = 0;
    // Encrypts the input into the output and gives the bytes written.
    virtual unsigned EncryptBlock(const std::uint8_t* in, unsigned inLength, std::uint8_t* out,
                                  unsigned outCapacity) = 0;
    // Decrypts the input into the output and gives the bytes written.
    virtual unsigned DecryptBlock(const std::uint8_t* in, unsigned inLength, std::uint8_t* out,
                                  unsigned outCapacity) = 0;
    // Restarts the stream state; with keepIV false a new IV is drawn first.
    virtual void Reset(bool keepIV) = 0;
};

// Blowfish with a 128-bit key in 64-bit cipher-feedback mode. The feedback
// register and position persist between calls, so data cut into calls of
// any sizes gives the same bytes as one call; the output is as long as the
// input.
class Cipher_BF : public Cipher {
public:
    static constexpr unsigned kKeyLength = 16;
    static constexpr unsigned kIVLength = 8;

    // A random key and a random IV. Throws "PRNG must be seeded prior to key
    // generation." before InitCrypto, and the generator's failures.
    Cipher_BF();
    // The given 16 key bytes and 8 IV bytes; the register starts at the IV.
    Cipher_BF(const std::uint8_t* key, const std::uint8_t* iv);
    // The reading side of an order archive: the key is the wrapped-key text
    // decrypted by the key cipher, the IV the first 8 bytes of the IV text.
    // Throws the key cipher's errors, "In Cipher_BF(): Decrypting key failed:
    // decrypted block (key) must be 128 bits long but is %d: ..." and "In
    // Cipher_BF(): Blowfish IV must be 64 bits long but decoded length is %d
    // bits: ...".
    Cipher_BF(const wxString& wrappedKey, const wxString& ivText, Cipher& keyCipher);
    ~Cipher_BF() override;

    Cipher_BF(const Cipher_BF&) = delete;
    Cipher_BF& operator=(const Cipher_BF&) = delete;

    // Base64 of the 16 key bytes: 24 characters and a line feed.
    wxString GetKeyAscii() override;
    // Base64 of the key encrypted with the other cipher.
    wxString GetKeyAsciiEncrypted(Cipher& other) override;
    // Base64 of the 8 IV bytes: 12 characters and a line feed.
    wxString GetIVAscii() override;
    // Empty: a Blowfish key has no identifier or description.
    wxString GetKeyId() override;
    wxString GetKeyInfo() override;
    // n: the ciphertext is as long as the plaintext.
    unsigned EncryptedLength(unsigned n) override;
    // Continue the stream; throw "Out size too short for BF encryption (%d
    // vs. %d)." (decryption: "... BF decryption ...") with the input length
    // and the capacity when the output is shorter than the input.
    unsigned EncryptBlock(const std::uint8_t* in, unsigned inLength, std::uint8_t* out, unsigned outCapacity) override;
    unsigned DecryptBlock(const std::uint8_t* in, unsigned inLength, std::uint8_t* out, unsigned outCapacity) override;
    // Restarts the register from the IV (a new random IV first when keepIV is
    // false; the generator's failure throws).
    void Reset(bool keepIV) override;

    // The 8 IV bytes.
    const std::uint8_t* GetIV() const { return iv_; }
    // The 16 key bytes.
    const std::uint8_t* GetKey() const { return key_; }

private:
    unsigned Run(const std::uint8_t* in, unsigned inLength, std::uint8_t* out, unsigned outCapacity, bool encrypt);
    void Schedule();

    BF_KEY schedule_{};
    std::uint8_t key_[kKeyLength] = {};
    std::uint8_t iv_[kIVLength] = {};
    std::uint8_t register_[kIVLength] = {};
    int position_ = 0;
};

// The Base64 characters of the bytes into the buffer (no terminating zero);
// their count, or -1 when they do not fit within the limit.
int Base64EncodeRaw(const std::uint8_t* bytes, int length, char* buffer, unsigned limit);
// The Base64 text of the bytes; no bytes give an empty text.
wxString Base64FromBytes(const std::uint8_t* bytes, unsigned length);
// The Base64 text of the text's UTF-8 bytes.
wxString Base64FromText(const wxString& text);
// Decodes the text (line feeds and other characters outside the alphabet
// skipped) into at most limit bytes; the number written.
int Base64ToBytes(const wxString& text, std::uint8_t* buffer, int limit);
// The decoded bytes up to the first zero byte, read as UTF-8; bytes that
// are not UTF-8 are read as ISO 8859-1.
wxString Base64ToText(const wxString& text);

// The bytes read as UTF-8 when they are UTF-8, else as ISO 8859-1.
wxString TextFromUtf8OrLatin1(const char* bytes, std::size_t length);

// Whether the zero-terminated bytes are UTF-8: every byte of 128 or more is
// a lead byte (110xxxxx, 1110xxxx, 11110xxx) or one of the continuation
// bytes its lead byte announces. A sequence cut off by the end passes.
bool IsUtf8(const char* bytes);
// The same over a byte range (a zero byte ends it too).
bool IsUtf8(const char* bytes, std::size_t length);
