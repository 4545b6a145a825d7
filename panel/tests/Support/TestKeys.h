// RSA key pairs for the cipher and order archive tests: a self-signed 2048-bit certificate and
// its private key, made with the openssl command in a folder of their own
// and removed at the end, and a copy of a certificate whose validity ended.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <stdlib.h>

namespace TestSupport {

class TestKeyPair {
public:
    explicit TestKeyPair(const std::string& commonName)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "pw-keys-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            return;
        folder_ = pattern;
        const std::string f = folder_.string();
        const std::string commands = "cd '" + f +
                                     "' && openssl req -x509 -newkey rsa:2048 -nodes -keyout key.pem -out cert.pem "
                                     "-days 2 -subj '/C=DE/CN=" +
                                     commonName +
                                     "' >/dev/null 2>&1 && openssl x509 -in cert.pem -noout -fingerprint "
                                     "-sha1 > fingerprint.txt 2>/dev/null";
        ok_ = std::system(commands.c_str()) == 0;
    }
    ~TestKeyPair()
    {
        std::error_code ignored;
        if (!folder_.empty())
            std::filesystem::remove_all(folder_, ignored);
    }
    TestKeyPair(const TestKeyPair&) = delete;
    TestKeyPair& operator=(const TestKeyPair&) = delete;

    bool Ok() const { return ok_; }
    const std::filesystem::path& Folder() const { return folder_; }
    std::string Certificate() const { return (folder_ / "cert.pem").string(); }
    std::string Key() const { return (folder_ / "key.pem").string(); }

    // The SHA-1 fingerprint openssl prints, without its colons.
    std::string Fingerprint() const
    {
        std::ifstream in(folder_ / "fingerprint.txt");
        std::string line;
        std::getline(in, line);
        std::string hex;
        for (char c : line.substr(line.find('=') + 1))
            if (c != ':')
                hex += c;
        return hex;
    }

    // A certificate of the same key whose validity ended yesterday, written
    // to the pair's folder; its path, or empty on failure.
    std::string ExpiredCertificate() const
    {
        const std::string path = (folder_ / "expired.pem").string();
        std::FILE* keyFile = std::fopen(Key().c_str(), "rb");
        if (keyFile == nullptr)
            return {};
        EVP_PKEY* key = PEM_read_PrivateKey(keyFile, nullptr, nullptr, nullptr);
        std::fclose(keyFile);
        X509* certificate = X509_new();
        bool made = key != nullptr && certificate != nullptr;
        if (made) {
            X509_set_version(certificate, 2);
            ASN1_INTEGER_set(X509_get_serialNumber(certificate), 7);
            X509_gmtime_adj(X509_getm_notBefore(certificate), -2L * 24 * 3600);
            X509_gmtime_adj(X509_getm_notAfter(certificate), -1L * 24 * 3600);
            X509_set_pubkey(certificate, key);
            X509_NAME* name = X509_get_subject_name(certificate);
            X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Expired"), -1,
                                       -1, 0);
            X509_set_issuer_name(certificate, name);
            made = X509_sign(certificate, key, EVP_sha256()) > 0;
        }
        std::FILE* out = made ? std::fopen(path.c_str(), "wb") : nullptr;
        made = out != nullptr && PEM_write_X509(out, certificate) == 1;
        if (out != nullptr)
            std::fclose(out);
        X509_free(certificate);
        EVP_PKEY_free(key);
        return made ? path : std::string();
    }

private:
    std::filesystem::path folder_;
    bool ok_ = false;
};

} // namespace TestSupport
