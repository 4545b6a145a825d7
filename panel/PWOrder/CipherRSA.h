// The RSA cipher of the order archive: the public key of the upload
// certificate wraps the archive's session key, the matching private key
// unwraps it again. Blocks are OAEP-padded (SHA-1, MGF1 with SHA-1, empty
// label), so a block of a k-byte modulus carries at most k - 42 bytes and
// always gives k bytes.
#pragma once

#include "PWOrder/Crypto.h"

#include <cstdio>

#include <openssl/types.h>

class Cipher_RSA : public Cipher {
public:
    // Opens the non-empty names for reading, the public key file first, and
    // reads them as Init does. Throws "Cipher_RSA: Couldn't open public key
    // file." or "Cipher_RSA: Couldn't open private key file." when a named
    // file cannot be opened, and Init's errors.
    Cipher_RSA(const wxString& publicKeyFile, const wxString& privateKeyFile);
    // Reads the open files (either may be null) as Init does; they stay open.
    Cipher_RSA(std::FILE* publicKey, std::FILE* privateKey);
    ~Cipher_RSA() override;

    Cipher_RSA(const Cipher_RSA&) = delete;
    Cipher_RSA& operator=(const Cipher_RSA&) = delete;

    // Forgets the keys, then reads a PEM certificate from the public file
    // (its RSA key, its one-line subject as key info, the upper-case hex of
    // its SHA-1 digest as key id) and a PEM RSA private key (any form the
    // library reads, no pass phrase) from the private file. A certificate
    // outside its validity is used all the same; a warning is logged. Throws
    // a CipherError for a file that holds no usable certificate or key.
    void Init(std::FILE* publicKey, std::FILE* privateKey);

    // Empty: the RSA keys have no text form here.
    wxString GetKeyAscii() override;
    wxString GetKeyAsciiEncrypted(Cipher& other) override;
    wxString GetIVAscii() override;
    // 40 upper-case hex digits naming the certificate; empty without one.
    wxString GetKeyId() override;
    // The certificate's subject ("/CN=..." form); empty without one.
    wxString GetKeyInfo() override;
    // n / (k - 42) rounded up, times k. Throws without a public key.
    unsigned EncryptedLength(unsigned n) override;
    // Encrypts with the public key, block by block; the bytes written (a
    // multiple of k, 0 for no input). Throws before InitCrypto, without a
    // public key, on a failing block and when the output is too short.
    unsigned EncryptBlock(const std::uint8_t* in, unsigned inLength, std::uint8_t* out, unsigned outCapacity) override;
    // Decrypts k-byte blocks with the private key until the input is used
    // up or the output is full; the bytes written. Throws without a private
    // key, on a short last block, a failing block and a too short output.
    unsigned DecryptBlock(const std::uint8_t* in, unsigned inLength, std::uint8_t* out, unsigned outCapacity) override;
    // Nothing: RSA blocks carry no stream state.
    void Reset(bool keepIV) override;

    // Whether a certificate's key or a private key was read.
    bool HasPublicKey() const { return publicKey_ != nullptr; }
    bool HasPrivateKey() const { return privateKey_ != nullptr; }

private:
    void Clear();

    EVP_PKEY* publicKey_ = nullptr;
    EVP_PKEY* privateKey_ = nullptr;
    wxString keyInfo_;
    wxString keyId_;
};
