// An order archive (.plx2) extracted as the archive decrypter extracts it:
// the input is the archive, written into a folder of this process, and
// ExtractOrderArchive reads its header and key id and writes its zip archive
// into the folder's "out" with the private keys of its "keys". The keys are
// a pair made at start-up (1024 bits, for speed), its private key stored
// under the key id 0123456789ABCDEF0123456789ABCDEF01234567. So that inputs
// reach the decryption, a sixth header field "@WRAPPED" is replaced by a
// session key wrapped for that pair; any other field is taken as it is (a
// wrapped key that does not unwrap included). Anything written but the one
// zip archive in "out" is a finding; the extraction's own errors (Expr::Exn,
// CipherError) are answers.
#include "Archive/Orderfile.h"

#include "Interpreter/Core/Error.h"
#include "PWOrder/CipherRSA.h"
#include "PWOrder/Crypto.h"

#include "FuzzFolder.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <wx/log.h>

namespace {

const char* const KeyId = "0123456789ABCDEF0123456789ABCDEF01234567";

// The key pair's certificate and private key written to the files; false
// when they cannot be made.
bool MakeKeyPair(const std::filesystem::path& certificatePath, const std::filesystem::path& keyPath)
{
    EVP_PKEY* key = EVP_RSA_gen(1024);
    X509* certificate = X509_new();
    bool made = key != nullptr && certificate != nullptr;
    if (made) {
        X509_set_version(certificate, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
        X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 24 * 3600);
        X509_set_pubkey(certificate, key);
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Fuzzing"), -1, -1,
                                   0);
        X509_set_issuer_name(certificate, name);
        made = X509_sign(certificate, key, EVP_sha256()) > 0;
    }
    for (const auto& [path, write] :
         {std::pair<std::filesystem::path, bool (*)(std::FILE*, X509*, EVP_PKEY*)>{
              certificatePath, [](std::FILE*f, X509*c, EVP_PKEY*) { return PEM_write_X509(f, c) == 1; }},
          {keyPath, [](std::FILE*f, X509*, EVP_PKEY*k) {
               return PEM_write_PrivateKey(f, k, nullptr, nullptr, 0, nullptr, nullptr) == 1;
           }}}) {
        std::FILE* out = made ? std::fopen(path.c_str(), "wb") : nullptr;
        made = out != nullptr && write(out, certificate, key);
        if (out != nullptr)
            made = std::fclose(out) == 0 && made;
    }
    X509_free(certificate);
    EVP_PKEY_free(key);
    return made;
}

struct Setting {
    FuzzSupport::ProcessFolder folder{"pw_fuzz_archive_"};
    std::string wrappedKey;

    Setting()
    {
        InitCrypto();
        std::error_code error;
        std::filesystem::create_directories(folder.Path() / "keys", error);
        std::filesystem::create_directories(folder.Path() / "out", error);
        const std::filesystem::path certificate = folder.Path() / "upload.pub";
        if (!MakeKeyPair(certificate, folder.Path() / "keys" / (std::string(KeyId) + ".priv")))
            return;
        const std::array<std::uint8_t, Cipher_BF::kKeyLength> key{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
        const std::array<std::uint8_t, Cipher_BF::kIVLength> iv{8, 7, 6, 5, 4, 3, 2, 1};
        Cipher_RSA upload(wxString::FromUTF8(certificate.string()), wxString());
        Cipher_BF session(key.data(), iv.data());
        wrappedKey = session.GetKeyAsciiEncrypted(upload).utf8_string();
    }
};

// The input with a sixth header field "@WRAPPED" replaced by the wrapped key.
std::vector<std::uint8_t> WithWrappedKey(const std::uint8_t* data, std::size_t size, const std::string& wrapped)
{
    std::vector<std::uint8_t> bytes(data, data + size);
    std::size_t at = 0;
    for (int field = 0; field < 5 && at < bytes.size(); ++field) {
        while (at < bytes.size() && bytes[at] != 0)
            ++at;
        ++at;
    }
    static const std::string marker("@WRAPPED", 9);
    if (at <= bytes.size() && bytes.size() - at >= marker.size() &&
        std::equal(marker.begin(), marker.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at)))
        bytes.insert(bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                 bytes.begin() + static_cast<std::ptrdiff_t>(at + marker.size() - 1)),
                     wrapped.begin(), wrapped.end());
    return bytes;
}

// In "out" the zip archive of the name alone, and nothing new beside it.
void CheckWhatWasWritten(const std::filesystem::path& folder)
{
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name != "order.plx2" && name != "upload.pub" && name != "keys" && name != "out")
            FuzzSupport::Finding("an order archive's extraction wrote " + entry.path().string());
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder / "keys", error))
        if (entry.path().filename() != std::string(KeyId) + ".priv")
            FuzzSupport::Finding("an order archive's extraction wrote " + entry.path().string());
    for (const auto& entry : std::filesystem::directory_iterator(folder / "out", error)) {
        if (entry.path().filename() != "order.zip" || !entry.is_regular_file())
            FuzzSupport::Finding("an order archive's extraction wrote " + entry.path().string());
        std::filesystem::remove(entry.path(), error);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Setting setting;
    const std::vector<std::uint8_t> archive = WithWrappedKey(data, size, setting.wrappedKey);
    if (!setting.folder.Write("order.plx2", archive.data(), archive.size()))
        return 0;
    const wxLogNull quiet;
    const std::filesystem::path& folder = setting.folder.Path();
    try {
        ExtractOrderArchive(wxString::FromUTF8((folder / "order.plx2").string()),
                            wxString::FromUTF8((folder / "out").string()),
                            wxString::FromUTF8((folder / "keys").string()));
    } catch (const Expr::Exn&) {
    } catch (const CipherError&) {
    }
    CheckWhatWasWritten(folder);
    return 0;
}
