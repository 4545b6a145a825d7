// Blowfish in electronic-codebook mode with the byte order of the stored
// settings texts (little-endian block words), and the table checksum that the
// helper offers for buffers and files.
//
// A key whose length is outside 4 to 56 characters is replaced by the
// cipher's fallback key, 10 printable ASCII characters given when the cipher
// is made. Its shipped value is the key "FallbackKey" of the section
// "[Blowfish]" in the configuration file "Security.ini"
// (data/Config/Security.ini in the installation data), which LoadFallbackKey
// reads for whoever makes the ciphers. Values enciphered under the fallback
// key decipher only with the same configured value.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include <wx/string.h>

#include "Support/BlowfishTables.h"

namespace Halvorn {

class BlowfishCipher {
public:
    // Where the fallback key is configured.
    static constexpr const char* kConfigFile = "Security.ini";
    static constexpr const char* kFallbackKeySection = "Blowfish";
    static constexpr const char* kFallbackKeyName = "FallbackKey";

    // The key itself when it can be a fallback key. Throws Halvorn::ValueError unless
    // key is exactly 10 printable ASCII characters (blank to tilde).
    static wxString CheckedFallbackKey(const wxString& key);

    // The fallback key configured in "Security.ini" in the configuration
    // folder; none when the file or the key is missing. Halvorn::ValueError
    // for a malformed key, Halvorn::FormatError for a malformed file.
    static std::optional<wxString> LoadFallbackKey(const wxString& configFolder);

    // A cipher without a fallback key, or with fallbackKey (checked as
    // CheckedFallbackKey checks it), whose key text is the fallback key (empty
    // without), with the checksum table built. The key schedule has not run:
    // call SetKey before enciphering.
    BlowfishCipher();
    explicit BlowfishCipher(const wxString& fallbackKey);

    // Resets the tables and schedules key. A key of fewer than 4 or more than
    // 56 characters (counted in UTF-16 units) is replaced by the fallback key
    // and the result is false; otherwise true. Throws Halvorn::NotAvailableError
    // when the fallback key is needed but the cipher has none.
    bool SetKey(const wxString& key);

    // The key text last scheduled (or the fallback key).
    wxString GetKey() const { return key_; }

    // Gives the P-array and S-boxes Blowfish's initial values.
    void ResetTables();

    // Blowfish's key expansion with the key text's ISO 8859-1 bytes up to the
    // first zero byte. A key without bytes (empty, starting with U+0000, or
    // with a character outside ISO 8859-1) leaves the initial tables.
    void ScheduleKey();

    // One block of 16 rounds, in place.
    void EncryptBlock(std::uint32_t& left, std::uint32_t& right) const;
    void DecryptBlock(std::uint32_t& left, std::uint32_t& right) const;

    // Enciphers or deciphers the buffer in place, block by block, each block
    // read as two little-endian words. 1 on success; 7, with the buffer
    // untouched, when length is not a multiple of 8.
    int Encrypt(unsigned char* buffer, std::size_t length) const;
    int Decrypt(unsigned char* buffer, std::size_t length) const;

    // Rebuilds the checksum table.
    void InitChecksumTable();

    // The checksum of length bytes of data, continuing from start.
    std::uint32_t Checksum(std::uint32_t start, const void* data, std::size_t length) const;

    // The checksum of the whole file from start value 0; 0 when it cannot be
    // opened. Safe to call from several threads at once.
    std::uint32_t FileChecksum(const char* path) const;

private:
    std::uint32_t F(std::uint32_t x) const;

    std::array<std::uint32_t, kBlowfishSubkeys> p_{};
    std::array<std::array<std::uint32_t, 256>, 4> s_{};
    wxString fallbackKey_;
    wxString key_;
    std::array<std::uint32_t, 256> checksumTable_{};
};

} // namespace Halvorn
