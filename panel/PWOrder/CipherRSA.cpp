/*
 * Encrypts with the RSA key of a certificate and decrypts with a private key, through OpenSSL's
 * EVP interface. Init reads either or both from PEM files, and the object owns the keys from then
 * until Clear. Data longer than one block is cut into pieces, each padded with OAEP and turned
 * into one block of the modulus' size; decryption takes the blocks apart in the same order. Each
 * direction needs only its own key and throws CipherError without it, as do failing library calls.
 */
#include "PWOrder/CipherRSA.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <wx/intl.h>
#include <wx/log.h>

namespace {

constexpr const char* kPlaceholder = "$OpenSSL-error-string$";
// The bytes OAEP padding with SHA-1 takes of every block.
constexpr unsigned kPadding = 42;

// unique_ptr calls its deleter for non-null pointers only, so fclose is not handed null.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, KeyFree>;

struct CertificateFree {
    void operator()(X509* certificate) const { X509_free(certificate); }
};

struct ContextFree {
    void operator()(EVP_PKEY_CTX* context) const { EVP_PKEY_CTX_free(context); }
};
using ContextPtr = std::unique_ptr<EVP_PKEY_CTX, ContextFree>;

// The error of a failed library call with the earliest error of the
// library's queue; the rest of the queue belongs to the same failure and is
// dropped, so no later message reports it.
CipherError Failure(const char* text)
{
    // The error is built while the queue is still filled, since the placeholder stands for an
    // entry of it; clearing first would lose the reason.
    CipherError error(wxString(text) + kPlaceholder);
    ERR_clear_error();
    return error;
}

// A pass-phrase callback that offers none: an encrypted key fails to read
// instead of asking at the terminal.
int NoPassPhrase(char*, int, int, void*)
{
    return 0;
}

// The byte size of the key's modulus.
unsigned ModulusBytes(EVP_PKEY* key)
{
    // For a 2048-bit key this is 256, which is also the size of each encrypted block.
    return static_cast<unsigned>(EVP_PKEY_get_size(key));
}

// A context for one OAEP operation with the key; null when the library
// refuses one of the steps.
ContextPtr OaepContext(EVP_PKEY* key, bool encrypt)
{
    ContextPtr context(EVP_PKEY_CTX_new(key, nullptr));
    if (context == nullptr)
        return nullptr;
    // The operation must be started before its padding can be set. No digest is chosen, so OAEP
    // uses its default SHA-1 with 20 bytes, and 2 * 20 + 2 gives kPadding; another digest here
    // would need another kPadding.
    const int started = encrypt ? EVP_PKEY_encrypt_init(context.get()) : EVP_PKEY_decrypt_init(context.get());
    if (started <= 0 || EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_OAEP_PADDING) <= 0)
        return nullptr;
    return context;
}

} // namespace

// An empty name leaves that key out. The files close when the constructor ends, also by an
// exception from Init, as the keys are in memory by then.
Cipher_RSA::Cipher_RSA(const wxString& publicKeyFile, const wxString& privateKeyFile)
{
    FilePtr publicKey;
    if (!publicKeyFile.empty()) {
        publicKey.reset(std::fopen(publicKeyFile.fn_str(), "rb"));
        if (publicKey == nullptr)
            throw CipherError("Cipher_RSA: Couldn't open public key file.");
    }
    FilePtr privateKey;
    if (!privateKeyFile.empty()) {
        privateKey.reset(std::fopen(privateKeyFile.fn_str(), "rb"));
        if (privateKey == nullptr) {
            publicKey.reset();
            throw CipherError("Cipher_RSA: Couldn't open private key file.");
        }
    }
    Init(publicKey.get(), privateKey.get());
}

// The files stay the caller's to close; null leaves that key out.
Cipher_RSA::Cipher_RSA(std::FILE* publicKey, std::FILE* privateKey)
{
    Init(publicKey, privateKey);
}

Cipher_RSA::~Cipher_RSA()
{
    Clear();
}

void Cipher_RSA::Clear()
{
    // EVP_PKEY_free ignores null, and the pointers are set to null afterwards, so Clear can run
    // repeatedly: at the start of Init and again in the destructor.
    EVP_PKEY_free(publicKey_);
    EVP_PKEY_free(privateKey_);
    publicKey_ = nullptr;
    privateKey_ = nullptr;
    keyInfo_.clear();
    keyId_.clear();
}

void Cipher_RSA::Init(std::FILE* publicKeyFile, std::FILE* privateKeyFile)
{
    Clear();
    // Everything is read into owners of its own first, so a failure leaks
    // nothing and leaves the cipher without keys.
    KeyPtr publicKey;
    wxString keyInfo;
    wxString keyId;
    if (publicKeyFile != nullptr) {
        // The public key file must hold a PEM certificate; a bare public key is not read.
        std::unique_ptr<X509, CertificateFree> certificate(
            PEM_read_X509(publicKeyFile, nullptr, NoPassPhrase, nullptr));
        if (certificate == nullptr)
            throw Failure("Error reading certificate from public key file: ");
        if (X509_get0_serialNumber(certificate.get()) == nullptr)
            throw Failure("Couldn't obtain serial number from public key certificate: ");
        const ASN1_TIME* notBefore = X509_get0_notBefore(certificate.get());
        if (notBefore == nullptr)
            throw Failure("Couldn't obtain validity start date from public key certificate: ");
        const ASN1_TIME* notAfter = X509_get0_notAfter(certificate.get());
        if (notAfter == nullptr)
            throw Failure("Couldn't obtain validity end date from public key certificate: ");
        // X509_cmp_current_time gives a negative number for a past time, a positive one for a
        // future time and 0 for an error, so an unreadable date counts as invalid too. This only
        // warns; the key is still loaded.
        if (X509_cmp_current_time(notBefore) >= 0 || X509_cmp_current_time(notAfter) <= 0)
            wxLogWarning("%s", wxGetTranslation(L"RSA-Schlüssel ist ungültig."));

        // This is a reference of its own, so the key outlives the certificate, which is freed at
        // the end of the block.
        KeyPtr key(X509_get_pubkey(certificate.get()));
        if (key == nullptr)
            throw Failure("Couldn't obtain key from public key certificate: ");
        if (EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_RSA)
            throw Failure("Public key is invalid: ");
        publicKey = std::move(key);

        // The name belongs to the certificate and must not be freed here.
        X509_NAME* subject = X509_get_subject_name(certificate.get());
        if (subject == nullptr)
            throw Failure("Couldn't obtain subject from public key certificate: ");
        char line[500];
        // A subject too long for the buffer is cut to fit.
        if (X509_NAME_oneline(subject, line, sizeof line) == nullptr)
            throw Failure("Couldn't obtain subject from public key certificate: ");
        keyInfo = wxString::FromUTF8(line);

        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int digestLength = 0;
        // The digest covers the whole certificate, so a renewed certificate gets another id even
        // with the same key.
        if (X509_digest(certificate.get(), EVP_sha1(), digest, &digestLength) != 1)
            throw Failure("Couldn't compute certificate message digest: ");
        // Two digits a byte, 10 becoming "0A", so the 20 bytes of SHA-1 give 40 characters.
        for (unsigned int i = 0; i < digestLength; ++i)
            keyId += wxString::Format("%02X", digest[i]);
    }
    KeyPtr privateKey;
    if (privateKeyFile != nullptr) {
        privateKey.reset(PEM_read_PrivateKey(privateKeyFile, nullptr, NoPassPhrase, nullptr));
        if (privateKey == nullptr || EVP_PKEY_get_base_id(privateKey.get()) != EVP_PKEY_RSA)
            throw Failure("In Cipher_RSA(): Couldn't read private key from file: ");
    }
    // From here on the members own the keys and Clear frees them.
    publicKey_ = publicKey.release();
    privateKey_ = privateKey.release();
    keyInfo_ = keyInfo;
    keyId_ = keyId;
}

wxString Cipher_RSA::GetKeyAscii()
{
    return wxString();
}

wxString Cipher_RSA::GetKeyAsciiEncrypted(Cipher&)
{
    return wxString();
}

wxString Cipher_RSA::GetIVAscii()
{
    return wxString();
}

// Empty when only a private key was loaded, as the id comes from the certificate.
wxString Cipher_RSA::GetKeyId()
{
    return keyId_;
}

wxString Cipher_RSA::GetKeyInfo()
{
    return keyInfo_;
}

// Rounds up to whole blocks. With k = 256 a block carries 214 bytes: 214 bytes need 256, 215 need
// 512, and 0 need none.
unsigned Cipher_RSA::EncryptedLength(unsigned n)
{
    if (publicKey_ == nullptr)
        throw CipherError("Cipher_RSA::EncryptedLength() can't be used without a public key.");
    const unsigned k = ModulusBytes(publicKey_);
    const unsigned perBlock = k - kPadding;
    return (n + perBlock - 1) / perBlock * k;
}

// Needs room for EncryptedLength(inLength) bytes in out. The padding is random, so the same input
// encrypts differently each time.
unsigned Cipher_RSA::EncryptBlock(const std::uint8_t* in, unsigned inLength, std::uint8_t* out, unsigned outCapacity)
{
    if (!IsCryptoReady())
        throw CipherError("PRNG must be seeded prior to RSA encryption.");
    if (publicKey_ == nullptr)
        throw CipherError("Can't encrypt without a public key.");
    const unsigned k = ModulusBytes(publicKey_);
    unsigned taken = 0;
    unsigned written = 0;
    if (inLength == 0)
        return 0;
    ContextPtr context = OaepContext(publicKey_, true);
    if (context == nullptr)
        throw Failure("RSA encryption failed: ");
    // Goes on only while a whole block fits, so the unsigned difference cannot wrap. With k = 256,
    // 300 bytes go as 214 and 86 and fill 512.
    while (taken < inLength && outCapacity - written >= k) {
        const unsigned block = std::min(k - kPadding, inLength - taken);
        // Room available on the way in, bytes written on the way out; it has to be set anew for
        // each block.
        std::size_t length = k;
        if (EVP_PKEY_encrypt(context.get(), out + written, &length, in + taken, block) <= 0)
            throw Failure("RSA encryption failed: ");
        taken += block;
        written += static_cast<unsigned>(length);
    }
    // Found only after the loop, so out may already hold the blocks that did fit.
    if (taken < inLength)
        throw CipherError("RSA encryption failed: output buffer too short.");
    return written;
}

unsigned Cipher_RSA::DecryptBlock(const std::uint8_t* in, unsigned inLength, std::uint8_t* out, unsigned outCapacity)
{
    if (privateKey_ == nullptr)
        throw CipherError("Can't decrypt without a private key.");
    if (inLength == 0 || outCapacity == 0)
        return 0;
    const unsigned k = ModulusBytes(privateKey_);
    // Each block is decrypted here first, so its length is known and checked before out is
    // touched.
    std::vector<std::uint8_t> work(k);
    // The plain key bytes must not outlive the call in the work buffer.
    struct Wipe {
        std::vector<std::uint8_t>& bytes;
        // wipe is declared after work and so destroyed before it, while the bytes still exist, on
        // return as well as on an exception.
        ~Wipe() { OPENSSL_cleanse(bytes.data(), bytes.size()); }
    } wipe{work};

    ContextPtr context = OaepContext(privateKey_, false);
    if (context == nullptr)
        throw Failure("RSA decryption failed: ");
    unsigned taken = 0;
    unsigned written = 0;
    while (taken < inLength && written < outCapacity) {
        // The input must consist of whole blocks; a shorter rest cannot be decrypted.
        if (inLength - taken < k)
            throw CipherError("Short input buffer in RSA decryption.");
        std::size_t length = k;
        if (EVP_PKEY_decrypt(context.get(), work.data(), &length, in + taken, k) <= 0)
            throw Failure("RSA decryption failed: ");
        if (length > outCapacity - written)
            throw CipherError("RSA decryption failed: output buffer too short.");
        std::copy(work.begin(), work.begin() + static_cast<std::ptrdiff_t>(length), out + written);
        taken += k;
        written += static_cast<unsigned>(length);
    }
    return written;
}

// Nothing to reset: each call makes its own context and carries no state over to the next.
void Cipher_RSA::Reset(bool)
{
}
