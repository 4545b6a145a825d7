/*
 * Writes order archives and turns them back into plain zip files. Writing stacks the streams: zip
 * data goes through zipStream_, then through cryptoStream_ when encrypting, into fileStream_,
 * while the header goes straight to fileStream_. That header must therefore be complete before the
 * first zip byte. Extraction reverses this: it reads six fields from the file, stacks a decrypting
 * stream on the rest if the method asks for it, and copies the result in blocks to a temporary
 * file.
 */
#include "Archive/Orderfile.h"

#include "Archive/CipherBuiltins.h"

#include "Interpreter/Core/Builtins.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Object.h"
#include "Interpreter/Text/Text.h"

#include "PWOrder/CipherRSA.h"
#include "PWOrder/CryptoStreams.h"

#include <algorithm>

#include <wx/arrstr.h>
#include <wx/ffile.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

namespace {

// WriteHeader writes this text and the version, and ExtractOrderArchive compares both exactly, so
// changing either makes archives written earlier unreadable.
constexpr const char* kMagic = "PLX2 Front Panel Order File";
constexpr const char* kVersion = "1000";
constexpr std::size_t kFieldLimit = 1000;
constexpr std::size_t kCopyBlock = 4096;

Expr::EvalError EvalFailure(const wxString& text)
{
    return Expr::EvalError(Expr::ToUtf16(text));
}

// True for empty text as well, because all_of finds nothing to reject; the caller tests for an
// empty key id first.
bool IsHex(const wxString& text)
{
    return std::all_of(text.begin(), text.end(), [](wxUniChar c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
    });
}

} // namespace

Orderfile::Orderfile(const wxString& path, const Order& order, bool encrypt, bool isOrder,
                     const std::vector<wxString>& acceptedKeyIds)
    : path_(path), order_(order), isOrder_(isOrder)
{
    {
        // The failure is reported by the exception below, not by the toolkit's log as well.
        wxLogNull quiet;
        fileStream_ = std::make_unique<wxFileOutputStream>(path);
    }
    if (!fileStream_->IsOk())
        throw Expr::StreamError(Expr::ToUtf16(wxString::Format("Couldn't open file for writing: %s.", path)));
    // The layer the zip stream writes to: the file itself, or the crypto stream on top of it when
    // encrypting.
    wxOutputStream* zipTarget = fileStream_.get();
    if (encrypt) {
        cipher_ = std::make_unique<Cipher_BF>();
        cryptoStream_ = std::make_unique<CryptoOutputStream>(*fileStream_, *cipher_);
        const wxString& certificate = order_.uploadCertificate;
        // Without a certificate the key id stays empty and matches nothing.
        std::unique_ptr<Cipher_RSA> upload;
        if (!certificate.empty())
            upload = std::make_unique<Cipher_RSA>(certificate, wxString());
        keyId_ = upload ? upload->GetKeyId() : wxString();
        // Passing this test also proves that upload is not null: without a certificate the key id
        // is empty and the exception leaves here, before *upload is used.
        if (std::find(acceptedKeyIds.begin(), acceptedKeyIds.end(), keyId_) == acceptedKeyIds.end() || keyId_.empty()) {
            throw CipherError(wxString::Format(
                "Fingerprint of public key for uploading (%s) does not match any valid fingerprint.", keyId_));
        }
        // Wrapped once here and later written as the sixth header field, so the session key must
        // stay the same from here on.
        wrappedKey_ = cipher_->GetKeyAsciiEncrypted(*upload);
        zipTarget = cryptoStream_.get();
    }
    zipStream_ = std::make_unique<wxZipOutputStream>(*zipTarget, -1, wxConvUTF8);
}

Orderfile::~Orderfile()
{
    try {
        Finish();
    } catch (...) {
        // Finish reports by its result; nothing may leave a destructor.
    }
}

bool Orderfile::Write()
{
    if (!fileStream_->IsOk())
        return false;
    if (cipher_) {
        cryptoStream_->Sync();
        // The argument is keepIV. The new IV must be drawn before WriteHeader stores it as text
        // and before any zip data is encrypted, or the header would name an IV the data does not
        // start from.
        cipher_->Reset(false);
    }
    if (!WriteHeader())
        return false;
    try {
        return WriteOrder();
    } catch (const CipherError&) {
        return false; // the encrypted file could not be written
    }
}

bool Orderfile::WriteHeader()
{
    const bool encrypted = cipher_ != nullptr;
    // Without encryption the last three fields are empty, since the constructor sets keyId_ and
    // wrappedKey_ only when encrypting. Such a header takes 41 bytes: 27 + 1 for the magic, 4 + 1
    // for the version, 4 + 1 for NONE and three lone zero bytes.
    const wxString fields[6] = {
        kMagic,     kVersion, encrypted ? "BF-RSA" : "NONE", keyId_, encrypted ? cipher_->GetIVAscii() : wxString(),
        wrappedKey_};
    for (const wxString& field : fields) {
        // Every header text is ASCII: one byte per character.
        std::string bytes;
        for (const wxUniChar c : field)
            bytes.push_back(static_cast<char>(c.GetValue() & 0xFF));
        // Empty fields get their zero byte too; the reader counts on six terminators to find where
        // the zip data begins.
        bytes.push_back('\0');
        fileStream_->Write(bytes.data(), bytes.size());
    }
    return fileStream_->IsOk();
}

bool Orderfile::Finish()
{
    if (finished_)
        return true;
    // Set before the work, so that the destructor does not try again after a failed or interrupted
    // completion.
    finished_ = true;
    bool ok = true;
    try {
        // The layers are completed from the top down: closing the zip stream writes its directory
        // into the layer below, and only then can the crypto stream pass on its last bytes.
        ok = zipStream_->Close();
        if (cryptoStream_)
            cryptoStream_->Sync();
    } catch (const CipherError&) {
        ok = false;
    }
    zipStream_.reset();
    cryptoStream_.reset();
    // Close stands before ok so that the file is closed even when an earlier step failed.
    return fileStream_->Close() && ok;
}

wxString ReadHeaderField(wxInputStream& stream)
{
    wxString field;
    while (true) {
        const int byte = stream.GetC();
        // The end of the stream and a zero byte end the field alike, so the caller cannot tell a
        // missing field from an empty one.
        if (byte == wxEOF || byte == 0 || stream.LastRead() == 0)
            break;
        // The zero byte is tested first, so a field of exactly 1000 bytes ends normally. With 1500
        // bytes, 1000 are kept, one is dropped, and the next call starts at the 1002nd byte.
        if (field.length() >= kFieldLimit)
            break; // the byte past the limit is dropped
        // The byte's value is the character's code: a byte of 0x80 and
        // above is no character of the locale's encoding to convert.
        field += wxUniChar(static_cast<wxUniChar::value_type>(static_cast<unsigned char>(byte)));
    }
    return field;
}

wxString ExtractOrderArchive(const wxString& archivePath, const wxString& targetDir, const wxString& keysDir)
{
    std::unique_ptr<wxFileInputStream> opened;
    {
        wxLogNull quiet; // reported by the error below
        opened = std::make_unique<wxFileInputStream>(archivePath);
    }
    wxFileInputStream& archive = *opened;
    if (!archive.IsOk())
        throw EvalFailure("Can't open input stream for '" + archivePath + "'");
    // GetName drops the folder and the last extension: "in/a.plx2" with the target folder "out"
    // gives "out/a.zip".
    wxFileName output(targetDir, wxFileName(archivePath).GetName() + ".zip");
    const wxString outputPath = output.GetFullPath();
    // The zip archive goes to a temporary file beside its target, which
    // replaces the target only when all of it was written: a broken archive
    // or a wrong key leaves an existing file alone.
    wxTempFile temporary;
    bool outputOpen = false;
    {
        wxLogNull quiet; // reported by the error below
        outputOpen = temporary.Open(outputPath);
    }
    if (!outputOpen)
        throw EvalFailure("Can't open output stream for '" + outputPath + "'");

    wxString fields[6];
    // Magic, version and method have text in every archive, so an empty one means a header that
    // ended early.
    for (int i = 0; i < 3; ++i) {
        fields[i] = ReadHeaderField(archive);
        if (fields[i].empty())
            throw EvalFailure("Broken PLX2 file, incomplete header.");
    }
    // These may be empty, but they are read for NONE as well: their zero bytes must be consumed
    // for the stream to stand at the first byte of the zip data.
    for (int i = 3; i < 6; ++i)
        fields[i] = ReadHeaderField(archive);
    const wxString& method = fields[2];
    if (fields[0] != kMagic)
        throw EvalFailure("Broken PLX2 file, wrong header magic: '" + fields[0] + "'");
    if (fields[1] != kVersion)
        throw EvalFailure("Unsupported PLX2 version: " + fields[1]);
    if (method != "NONE" && method != "BF-RSA")
        throw EvalFailure("Unsupported PLX2 encryption method: " + method);

    wxInputStream* source = &archive;
    std::unique_ptr<Cipher_BF> cipher;
    std::unique_ptr<CryptoInputStream> decrypting;
    if (method == "BF-RSA") {
        const wxString& keyId = fields[3];
        // This must come before the IsHex test, which accepts empty text and would let the name
        // ".priv" through.
        if (keyId.empty())
            throw EvalFailure("Key ID mustn't be empty");
        if (fields[4].empty())
            throw EvalFailure("IV mustn't be empty");
        if (fields[5].empty())
            throw EvalFailure("Encrypted key mustn't be empty");
        // A key id of anything but hex digits names no file: it must not
        // reach outside the keys folder.
        if (!IsHex(keyId))
            throw CipherError("Cipher_RSA: Couldn't open private key file.");
        {
            // The private key serves only to unwrap the session key and is gone at the end of this
            // block, so the cipher must not refer to it afterwards.
            Cipher_RSA key(wxString(), wxFileName(keysDir, keyId + ".priv").GetFullPath());
            cipher = std::make_unique<Cipher_BF>(fields[5], fields[4], key);
        }
        // Declared after cipher and archive, the decrypting stream is destroyed before both.
        decrypting = std::make_unique<CryptoInputStream>(archive, *cipher);
        source = decrypting.get();
    }

    char block[kCopyBlock];
    while (true) {
        source->Read(block, sizeof block);
        const std::size_t read = source->LastRead();
        // IsOk is also false at the end of the stream, so Eof has to be excluded here or every
        // complete read would count as an error.
        if (!source->IsOk() && !source->Eof())
            throw Expr::StreamError(u"Read error on input stream");
        // The last block can arrive together with the end of the stream, so it is written before
        // Eof is tested: 10000 bytes come as 4096, 4096 and 1808.
        if (read > 0 && temporary.Write(block, read) != true)
            throw Expr::StreamError(u"Write error on output stream");
        if (source->Eof() || read == 0)
            break;
    }
    // Until this call the data exists only in the temporary file, which wxTempFile's destructor
    // discards when an exception leaves the function.
    if (!temporary.Commit())
        throw Expr::StreamError(u"Write error on output stream");
    return outputPath;
}

namespace {

Expr::Object* Plx2ExtractBuiltin(Expr::Context& context)
{
    Expr::Object* file = context.GetVar(u"F");
    Expr::Object* target = context.GetVar(u"TARGET-DIR");
    Expr::Object* keys = context.GetVar(u"KEYS-DIR");
    // The null test comes first because Is and the cast below need an object.
    for (Expr::Object* argument : {file, target, keys})
        if (argument == nullptr || !Expr::Is(argument, Expr::kStringType))
            throw Expr::EvalError(u"PLX2-EXTRACT expects strings as arguments.");
    auto text = [](Expr::Object* o) { return Expr::ToWxString(static_cast<Expr::StringObject*>(o)->text); };
    try {
        // The returned path is dropped and the script gets NIL. EvalError and StreamError pass
        // through unchanged; only CipherError needs converting.
        ExtractOrderArchive(text(file), text(target), text(keys));
    } catch (const CipherError& error) {
        // A missing or wrong key reaches the script as an interpreter error.
        throw EvalFailure(error.Message());
    }
    return Expr::NIL;
}

} // namespace

std::vector<wxString> AcceptedUploadKeyIds()
{
    std::vector<wxString> ids;
    // Empty parts are skipped, so a doubled or trailing comma adds no id: "A,,B," gives A and B.
    for (const wxString& id : wxSplit(PW_UPLOAD_KEY_IDS, ','))
        if (!id.empty())
            ids.push_back(id);
    return ids;
}

void RegisterArchiveBuiltins(Expr::BuiltinTable& table)
{
    // The names in this parameter list are the variables Plx2ExtractBuiltin looks up in upper
    // case, so both must be changed together.
    table.AddNative(u"PLX2-EXTRACT", u"(f target-dir keys-dir)", Plx2ExtractBuiltin);
    RegisterCipherBuiltins(table);
}
