/*
 * Enciphers 8-byte blocks with Blowfish and computes a table-driven 32-bit checksum that uses none
 * of the cipher's tables. SetKey copies the initial P-array and S-boxes into the object and mixes
 * the key into them; the buffer functions then split their data into blocks and pass them to the
 * block functions, which only read those tables. A cipher therefore has to be keyed before it
 * enciphers, while the checksum works straight after construction.
 */
#include "Support/BlowfishCipher.h"
#include "Support/IniFile.h"

#include "Support/Goof.h"
#include "Support/TextConversion.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <wx/strconv.h>

namespace Halvorn {

namespace {

constexpr std::size_t kFallbackKeyLength = 10;
constexpr std::size_t kMinKeyLength = 4;
// 56 one-byte characters make 448 bits, the longest key Blowfish defines.
constexpr std::size_t kMaxKeyLength = 56;
constexpr std::size_t kFileChunk = 16384;

// Bit i of a table index contributes the i-th basis value.
constexpr std::array<std::uint32_t, 8> kChecksumBasis = {0xC0C1,  0x1C181,  0x3C301,  0x7C601,
                                                         0xFCC01, 0x1FD801, 0x3FF001, 0x7FA001};

std::uint32_t ReadLittleEndian(const unsigned char* bytes)
{
    // Assembled by shifts, so the result does not depend on the machine's byte order or on
    // alignment: bytes 01 02 03 04 give 0x04030201.
    return std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
           std::uint32_t{bytes[3]} << 24;
}

void WriteLittleEndian(std::uint32_t word, unsigned char* bytes)
{
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<unsigned char>(word >> (8 * i));
}

} // namespace

wxString BlowfishCipher::CheckedFallbackKey(const wxString& key)
{
    bool valid = key.length() == kFallbackKeyLength;
    for (wxUniChar c : key)
        valid = valid && c.GetValue() >= 0x20 && c.GetValue() <= 0x7E;
    if (!valid)
        throw ValueError("The Blowfish fallback key must be 10 printable ASCII characters.");
    return key;
}

std::optional<wxString> BlowfishCipher::LoadFallbackKey(const wxString& configFolder)
{
    const IniFile config(configFolder, kConfigFile);
    // A control character cannot occur in a valid fallback key, so no usable key is taken for a
    // missing one.
    const wxString missing = "\x01";
    const wxString key = config.GetString(kFallbackKeySection, kFallbackKeyName, missing);
    if (key == missing)
        return std::nullopt;
    return CheckedFallbackKey(key);
}

BlowfishCipher::BlowfishCipher()
{
    InitChecksumTable();
}

// The class declares fallbackKey_ before key_, so it is already built when key_ copies it; that
// order of declaration must stay.
BlowfishCipher::BlowfishCipher(const wxString& fallbackKey)
    : fallbackKey_(CheckedFallbackKey(fallbackKey)), key_(fallbackKey_)
{
    InitChecksumTable();
}

bool BlowfishCipher::SetKey(const wxString& key)
{
    // ScheduleKey XORs into whatever the tables hold, so without this reset a second key would be
    // mixed into the first one's schedule.
    ResetTables();
    const std::size_t length = Utf16Length(key);
    const bool accepted = length >= kMinKeyLength && length <= kMaxKeyLength;
    if (accepted) {
        key_ = key;
    } else {
        // When the fallback is empty as well, the exception leaves key_ empty and the tables at
        // their initial values; the previous key is gone.
        key_ = fallbackKey_;
        if (key_.empty())
            throw NotAvailableError("No Blowfish fallback key is configured.");
    }
    ScheduleKey();
    return accepted;
}

void BlowfishCipher::ResetTables()
{
    p_ = kBlowfishInitialP;
    s_ = kBlowfishInitialS;
}

void BlowfishCipher::ScheduleKey()
{
    std::string bytes = ToNarrow(key_, wxConvISO8859_1).value_or(std::string());
    // Without a zero byte, find gives npos and substr keeps the whole key.
    bytes = bytes.substr(0, bytes.find('\0'));
    if (bytes.empty())
        return;

    // Key bytes are taken cyclically, high byte first, unlike the little-endian block words. The
    // key "ABCDE" gives 0x41424344, then 0x45414243, and so on through all 18 subkeys.
    std::size_t next = 0;
    for (auto& subkey : p_) {
        std::uint32_t word = 0;
        for (int i = 0; i < 4; ++i) {
            word = word << 8 | static_cast<unsigned char>(bytes[next]);
            next = (next + 1) % bytes.size();
        }
        subkey ^= word;
    }

    // Each encryption takes the previous output as input and already uses the entries replaced so
    // far, so the order of these loops is part of the algorithm. It takes 9 runs for the P-array
    // and 512 for the S-boxes.
    std::uint32_t left = 0;
    std::uint32_t right = 0;
    for (std::size_t i = 0; i < p_.size(); i += 2) {
        EncryptBlock(left, right);
        p_[i] = left;
        p_[i + 1] = right;
    }
    for (auto& box : s_) {
        for (std::size_t i = 0; i < box.size(); i += 2) {
            EncryptBlock(left, right);
            box[i] = left;
            box[i + 1] = right;
        }
    }
}

std::uint32_t BlowfishCipher::F(std::uint32_t x) const
{
    // The sums wrap modulo 2^32 as the cipher requires; mixing addition with XOR makes the
    // grouping significant.
    return ((s_[0][x >> 24] + s_[1][(x >> 16) & 0xFF]) ^ s_[2][(x >> 8) & 0xFF]) + s_[3][x & 0xFF];
}

void BlowfishCipher::EncryptBlock(std::uint32_t& left, std::uint32_t& right) const
{
    std::uint32_t l = left;
    std::uint32_t r = right;
    // Each pass does two rounds with the roles of l and r exchanged, which saves swapping them.
    // The crosswise assignment at the end puts the halves in the order that the cipher defines.
    for (std::size_t i = 0; i < 16; i += 2) {
        l ^= p_[i];
        r ^= F(l);
        r ^= p_[i + 1];
        l ^= F(r);
    }
    l ^= p_[16];
    r ^= p_[17];
    left = r;
    right = l;
}

void BlowfishCipher::DecryptBlock(std::uint32_t& left, std::uint32_t& right) const
{
    std::uint32_t l = left;
    std::uint32_t r = right;
    // The same network with the subkeys in reverse: the loop uses 17 down to 2, the last step 1
    // and 0. This undoes EncryptBlock only under the same tables.
    for (std::size_t i = 17; i > 1; i -= 2) {
        l ^= p_[i];
        r ^= F(l);
        r ^= p_[i - 1];
        l ^= F(r);
    }
    l ^= p_[1];
    r ^= p_[0];
    left = r;
    right = l;
}

int BlowfishCipher::Encrypt(unsigned char* buffer, std::size_t length) const
{
    // Tested before any block is touched; length 0 passes and returns 1.
    if (length % 8 != 0)
        return 7;
    for (std::size_t i = 0; i < length; i += 8) {
        std::uint32_t left = ReadLittleEndian(buffer + i);
        std::uint32_t right = ReadLittleEndian(buffer + i + 4);
        EncryptBlock(left, right);
        WriteLittleEndian(left, buffer + i);
        WriteLittleEndian(right, buffer + i + 4);
    }
    return 1;
}

int BlowfishCipher::Decrypt(unsigned char* buffer, std::size_t length) const
{
    if (length % 8 != 0)
        return 7;
    for (std::size_t i = 0; i < length; i += 8) {
        std::uint32_t left = ReadLittleEndian(buffer + i);
        std::uint32_t right = ReadLittleEndian(buffer + i + 4);
        DecryptBlock(left, right);
        WriteLittleEndian(left, buffer + i);
        WriteLittleEndian(right, buffer + i + 4);
    }
    return 1;
}

void BlowfishCipher::InitChecksumTable()
{
    // Entries are XOR combinations of the basis: index 3 gives 0xC0C1 ^ 0x1C181 = 0x10140, and
    // index 0 gives 0.
    for (std::size_t i = 0; i < checksumTable_.size(); ++i) {
        std::uint32_t entry = 0;
        for (std::size_t bit = 0; bit < kChecksumBasis.size(); ++bit) {
            if (i & (std::size_t{1} << bit))
                entry ^= kChecksumBasis[bit];
        }
        checksumTable_[i] = entry;
    }
}

std::uint32_t BlowfishCipher::Checksum(std::uint32_t start, const void* data, std::size_t length) const
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::uint32_t value = start;
    // The result carries the whole state, so data split into pieces gives the same value as one
    // call if each result is the next start.
    for (std::size_t i = 0; i < length; ++i)
        value = (value >> 8) ^ checksumTable_[(value ^ bytes[i]) & 0xFF];
    return value;
}

std::uint32_t BlowfishCipher::FileChecksum(const char* path) const
{
    // The file is closed on every way out, also when the buffer allocation throws; the deleter is
    // not run for a null pointer.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path, "rb"), &std::fclose);
    if (!file)
        return 0;
    // Each call reads through a buffer of its own, so concurrent calls never
    // share data.
    std::vector<unsigned char> buffer(kFileChunk);
    std::uint32_t value = 0;
    std::size_t got = 0;
    // fread gives 0 at the end of the file and on a read error alike, so the value covers the
    // bytes read until then. An empty file gives 0, as an unopened one does.
    while ((got = std::fread(buffer.data(), 1, buffer.size(), file.get())) > 0)
        value = Checksum(value, buffer.data(), got);
    return value;
}

} // namespace Halvorn
