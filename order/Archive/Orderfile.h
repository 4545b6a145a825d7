// The order archive (.plx2): six header fields, each its ASCII text and a
// zero byte (magic "PLX2 Front Panel Order File", version "1000", method
// "BF-RSA" or "NONE", the upload certificate's key id, the Blowfish IV and
// the wrapped session key, the last three empty for NONE), then the zip
// archive with order.xml, the panel files and the attachments, encrypted
// for BF-RSA as one Blowfish CFB-64 stream from the header's IV.
#pragma once

#include "Archive/Order.h"

#include <memory>
#include <vector>

#include <wx/string.h>

class wxFileOutputStream;
class wxInputStream;
class wxZipOutputStream;
class Cipher_BF;
class CryptoOutputStream;

namespace Expr {
class BuiltinTable;
} // namespace Expr

// The writer of one archive, of a copy of the order value: it reads nothing
// of the interpreter. Construct, Write once, then Finish; only then is the
// file complete.
class Orderfile {
public:
    // Creates (or truncates) the file at path. With encrypt a fresh session
    // cipher is made and its key wrapped for the order's upload certificate,
    // whose key id must be one of acceptedKeyIds. Throws Expr::StreamError
    // "Couldn't open file for writing: <path>." and CipherError "Fingerprint
    // of public key for uploading (<id>) does not match any valid
    // fingerprint." (empty parentheses without a certificate), and the
    // ciphers' errors.
    Orderfile(const wxString& path, const Order& order, bool encrypt, bool isOrder,
              const std::vector<wxString>& acceptedKeyIds);
    // Completes the file as Finish does when nobody did; never throws.
    ~Orderfile();

    Orderfile(const Orderfile&) = delete;
    Orderfile& operator=(const Orderfile&) = delete;

    // The header (with a new IV drawn first) and the order; false when
    // something could not be written. WriteOrder's Expr::EvalError passes.
    bool Write();
    // The six header fields straight into the file; whether the file is
    // still good.
    bool WriteHeader();
    // order.xml and the files it names into the zip archive; false, with
    // the reason logged, for an order without positions (BASKET held no
    // list), a catalogue position at a site that is neither DURNAT nor
    // KESWALD, and a file that cannot be stored. Throws Expr::EvalError
    // "CURRENT-PROFILE holds no user profile." for an order without
    // customer.
    bool WriteOrder();
    // Writes the FileAttachment element of attachment number attachment of
    // position position and gives its entry name.
    wxString WriteAttachments(const wxString& fileName, const wxString& comment, const wxString& type, int position,
                              int attachment);

    // Writes the zip directory and the last encrypted bytes and closes the
    // file; false when any of it failed. Only the first call works.
    bool Finish();

private:
    class XmlWriter;

    wxString path_;
    Order order_;
    bool isOrder_;
    wxString wrappedKey_;
    wxString keyId_;
    std::unique_ptr<wxFileOutputStream> fileStream_;
    std::unique_ptr<Cipher_BF> cipher_;
    std::unique_ptr<CryptoOutputStream> cryptoStream_;
    std::unique_ptr<wxZipOutputStream> zipStream_;
    XmlWriter* xml_ = nullptr; // while WriteOrder runs
    bool finished_ = false;
};

// One header field: the bytes up to a zero byte or the end of the stream,
// at most 1000 (a longer field's 1001st byte is dropped), each one
// character.
wxString ReadHeaderField(wxInputStream& stream);

// Writes the zip archive of the archive at archivePath to targetDir, named
// after the archive with the extension ".zip", decrypting it with the
// private key "<key id>.priv" of keysDir; its path. An existing file of
// that name is replaced only once the whole zip archive was written.
// Throws Expr::EvalError for files that cannot be opened and broken
// headers, Expr::StreamError for failed reads and writes, CipherError for a
// missing or wrong key.
wxString ExtractOrderArchive(const wxString& archivePath, const wxString& targetDir, const wxString& keysDir);

// The key ids of the upload certificates this build encrypts orders for.
std::vector<wxString> AcceptedUploadKeyIds();

// PLX2-EXTRACT, and the Base64 and cipher built-ins.
void RegisterArchiveBuiltins(Expr::BuiltinTable& table);
