/*
 * Derives keys from passwords and uses them to seal and open profile texts through OpenSSL. A new
 * key needs a fresh salt, and each sealing a fresh nonce; opening needs the same key, nonce and
 * associated bytes again. Start does the cipher setup that both directions share. Sealing reports
 * failure by throwing, while opening gives no value whatever the cause.
 */
#include "Basket/ProfileSeal.h"

#include "PWOrder/Crypto.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <tuple>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace {

// Both scrypt parameters shape the derived key, so changing either would keep profiles sealed
// before from opening.
constexpr std::uint64_t kBlockSize = 8;
constexpr std::uint64_t kParallelism = 1;
constexpr int kTagLength = 16;

template <std::size_t N>
std::array<std::uint8_t, N> RandomArray()
{
    if (!IsCryptoReady())
        throw CipherError("PRNG must be seeded prior to key generation.");
    std::array<std::uint8_t, N> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(N)) != 1)
        throw CipherError("RAND_bytes() failed: $OpenSSL-error-string$");
    return bytes;
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// A context set up for AES-256-GCM with the key and nonce and fed the
// associated bytes; null when a step fails.
CipherContext Start(const ProfileSealKey& key, const ProfileNonce& nonce, const std::string& associated, bool encrypt)
{
    CipherContext context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!context)
        return context;
    int ignored = 0;
    const auto* aad = reinterpret_cast<const unsigned char*>(associated.data());
    // The order matters: the cipher first, then the nonce length, and only then the key and nonce,
    // since the nonce is read with the length set. The last call has no output buffer, which marks
    // its input as associated bytes, authenticated but not enciphered.
    const bool ready =
        EVP_CipherInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr, encrypt) == 1 &&
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(nonce.size()), nullptr) == 1 &&
        EVP_CipherInit_ex(context.get(), nullptr, nullptr, key.data(), nonce.data(), encrypt) == 1 &&
        EVP_CipherUpdate(context.get(), nullptr, &ignored, aad, static_cast<int>(associated.size())) == 1;
    // Folds each failed step into a null context, so callers have one thing to test.
    if (!ready)
        context.reset();
    return context;
}

} // namespace

void ProfileWorkFactor::Set(std::uint32_t factor)
{
    if (factor == 0)
        factor = kProfileWorkFactor;
    // Checked before the assignment, so a refused factor leaves the previous one in force.
    if (!IsProfileWorkFactor(factor))
        throw std::invalid_argument("not a work factor of profile keys");
    factor_ = factor;
}

bool IsProfileWorkFactor(std::int64_t factor)
{
    // A power of two has a single bit set, which the mask clears: 65536 & 65535 is 0, while 6 & 5
    // is 4. The lower bound shuts out 0 and 1, which would pass the mask, and negative numbers.
    return factor >= 2 && factor <= kMaxProfileWorkFactor && (factor & (factor - 1)) == 0;
}

ProfileSalt NewProfileSalt()
{
    return RandomArray<std::tuple_size_v<ProfileSalt>>();
}

ProfileNonce NewProfileNonce()
{
    return RandomArray<std::tuple_size_v<ProfileNonce>>();
}

ProfileSealKey DeriveProfileSealKey(const wxString& password, const ProfileSalt& salt, std::uint32_t workFactor)
{
    // The factor may come from a stored profile and determines the memory and time spent, so it is
    // checked before any work.
    if (!IsProfileWorkFactor(workFactor))
        throw CipherError(wxString::Format("No work factor of a profile key: %u", workFactor));
    const wxScopedCharBuffer utf8 = password.utf8_str();
    // scrypt's memory is 128 r N bytes and a little more.
    const std::uint64_t memory = 128 * kBlockSize * (workFactor + kParallelism + 2) + (1u << 20);
    // The figure above is passed to scrypt as a limit, and a derivation needing more fails. For
    // factor 65536 it is 1024 * 65539 + 1048576 = 68160512 bytes.
    ProfileSealKey key{};
    if (EVP_PBE_scrypt(utf8.data(), utf8.length(), salt.data(), salt.size(), workFactor, kBlockSize, kParallelism,
                       memory, key.data(), key.size()) != 1)
        throw CipherError("The key of the profile could not be derived: $OpenSSL-error-string$");
    return key;
}

std::vector<std::uint8_t> SealProfileText(const ProfileSealKey& key, const ProfileNonce& nonce,
                                          const std::string& associated, const std::string& text)
{
    const CipherContext context = Start(key, nonce, associated, true);
    // GCM keeps the length of the text, so 100 bytes of text give 116 sealed bytes, the tag in the
    // last 16.
    std::vector<std::uint8_t> sealed(text.size() + kTagLength);
    int written = 0;
    int last = 0;
    // The steps run in this order and stop at the first failure. The tag can be fetched only after
    // EVP_CipherFinal_ex has finished.
    if (!context ||
        EVP_CipherUpdate(context.get(), sealed.data(), &written, reinterpret_cast<const unsigned char*>(text.data()),
                         static_cast<int>(text.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), sealed.data() + written, &last) != 1 ||
        static_cast<std::size_t>(written + last) != text.size() ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagLength, sealed.data() + text.size()) != 1)
        throw CipherError("The profile could not be enciphered: $OpenSSL-error-string$");
    return sealed;
}

std::optional<std::string> OpenProfileText(const ProfileSealKey& key, const ProfileNonce& nonce,
                                           const std::string& associated, const std::vector<std::uint8_t>& sealed)
{
    // Also keeps the subtraction below from wrapping around.
    if (sealed.size() < static_cast<std::size_t>(kTagLength))
        return std::nullopt;
    const std::size_t length = sealed.size() - kTagLength;
    const CipherContext context = Start(key, nonce, associated, false);
    std::string text(length, '\0');
    int written = 0;
    int last = 0;
    std::array<std::uint8_t, kTagLength> tag{};
    std::copy(sealed.begin() + static_cast<std::ptrdiff_t>(length), sealed.end(), tag.begin());
    // The text is written before it is verified. EVP_CipherFinal_ex compares the tag, which must
    // be set by then, so the text counts only when the whole chain succeeds.
    const bool open =
        context &&
        EVP_CipherUpdate(context.get(), reinterpret_cast<unsigned char*>(text.data()), &written, sealed.data(),
                         static_cast<int>(length)) == 1 &&
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagLength, tag.data()) == 1 &&
        EVP_CipherFinal_ex(context.get(), reinterpret_cast<unsigned char*>(text.data()) + written, &last) == 1;
    if (!open) {
        // Whatever was deciphered without a matching tag is erased and does not reach the caller.
        OPENSSL_cleanse(text.data(), text.size());
        return std::nullopt;
    }
    return text;
}

bool SameProfileSealKey(const ProfileSealKey& a, const ProfileSealKey& b)
{
    return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

void WipeProfileSealKey(ProfileSealKey& key)
{
    OPENSSL_cleanse(key.data(), key.size());
}
