// The sealed form of a password profile: a 32-byte key derived from the
// password's UTF-8 bytes and a random 16-byte salt with scrypt (cost N as
// the work factor, block size r = 8, parallelism p = 1), under which the
// profile's text is enciphered and authenticated with AES-256-GCM and a
// fresh random 12-byte nonce at each sealing. Only the salt, the work
// factor, the nonce and the sealed bytes are stored; a wrong password and
// changed bytes both fail the tag.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <wx/string.h>

using ProfileSalt = std::array<std::uint8_t, 16>;
using ProfileNonce = std::array<std::uint8_t, 12>;
using ProfileSealKey = std::array<std::uint8_t, 32>;

// The work factor of new keys: about a quarter of a second and 64 MiB on a
// desktop of today.
constexpr std::uint32_t kProfileWorkFactor = 1u << 16;
// The largest work factor a stored profile may ask for (1 GiB of memory).
constexpr std::uint32_t kMaxProfileWorkFactor = 1u << 20;

// The work factor a program derives new keys with (BasketProgram.h).
class ProfileWorkFactor {
public:
    // kProfileWorkFactor unless Set chose another.
    std::uint32_t Get() const { return factor_; }
    // Makes new keys use that work factor (the tests, which want cheap
    // keys); 0 restores kProfileWorkFactor. Throws std::invalid_argument for
    // a factor IsProfileWorkFactor refuses.
    void Set(std::uint32_t factor);

private:
    std::uint32_t factor_ = kProfileWorkFactor;
};
// Whether a stored work factor is usable: a power of two from 2 up to
// kMaxProfileWorkFactor.
bool IsProfileWorkFactor(std::int64_t factor);

// A new random salt. Throws CipherError "PRNG must be seeded prior to key
// generation." before InitCrypto, and when the generator fails.
ProfileSalt NewProfileSalt();
// A new random nonce; throws as NewProfileSalt.
ProfileNonce NewProfileNonce();

// The key of the password (its UTF-8 bytes) with the salt and work factor.
// Throws CipherError when the factor is not IsProfileWorkFactor or the
// derivation fails (no memory).
ProfileSealKey DeriveProfileSealKey(const wxString& password, const ProfileSalt& salt, std::uint32_t workFactor);

// The text enciphered under the key and nonce, followed by the 16-byte tag
// that authenticates it together with the associated bytes. Throws
// CipherError when the cipher fails.
std::vector<std::uint8_t> SealProfileText(const ProfileSealKey& key, const ProfileNonce& nonce,
                                          const std::string& associated, const std::string& text);
// The text of sealed bytes; no value when the tag does not match (another
// key, nonce or associated bytes, or any byte changed) or the bytes are
// shorter than a tag.
std::optional<std::string> OpenProfileText(const ProfileSealKey& key, const ProfileNonce& nonce,
                                           const std::string& associated, const std::vector<std::uint8_t>& sealed);

// Whether the two keys are equal, compared in constant time.
bool SameProfileSealKey(const ProfileSealKey& a, const ProfileSealKey& b);
// Overwrites the key with zeros in a way the compiler keeps.
void WipeProfileSealKey(ProfileSealKey& key);
