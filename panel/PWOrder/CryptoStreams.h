// Stream filters that put a cipher between a producer or consumer of bytes
// and a parent stream: CryptoOutputStream encrypts what is written to it,
// CryptoInputStream decrypts what it reads. Data moves in chunks of 4096
// plain bytes through one continuous cipher stream, however the caller cuts
// it. Neither filter owns its parent or its cipher, which must outlive it;
// neither can seek.
#pragma once

#include "PWOrder/Crypto.h"

#include <cstddef>
#include <cstdint>
#include <memory>

#include <wx/stream.h>

// Throws the CipherError for a parent's error state: "CryptoStream parent
// stream 'generic write error'." or "... 'generic read error'.", and
// "CryptoStream parent stream: undocumented error." for other failures;
// nothing for no error or the end of the stream.
void CheckParentStreamError(wxStreamError state);

class CryptoOutputStream : public wxBufferedOutputStream {
public:
    static constexpr std::size_t kChunk = 4096;

    CryptoOutputStream(wxOutputStream& parent, Cipher& cipher);
    // Completes the stream as Sync does; a failure is swallowed here (a
    // caller that must know calls Sync first), and no byte that was not
    // encrypted ever reaches the parent.
    ~CryptoOutputStream() override;

    CryptoOutputStream(const CryptoOutputStream&) = delete;
    CryptoOutputStream& operator=(const CryptoOutputStream&) = delete;

    // Encrypts everything written so far, the last partial chunk included,
    // writes it to the parent and syncs the parent. Throws the cipher's
    // CipherError and the parent's error state as CheckParentStreamError
    // does, also when the parent takes nothing without an error.
    void Sync() override;

protected:
    size_t OnSysWrite(const void* buffer, size_t size) override;
    wxFileOffset OnSysSeek(wxFileOffset, wxSeekMode) override { return wxInvalidOffset; }
    wxFileOffset OnSysTell() const override { return 0; }

private:
    // Encrypts the waiting plain bytes and writes them to the parent.
    void EncryptAndWrite();

    Cipher* cipher_;
    unsigned outputSize_;
    std::uint8_t plain_[kChunk];
    std::unique_ptr<std::uint8_t[]> output_;
    std::size_t count_ = 0;
};

class CryptoInputStream : public wxBufferedInputStream {
public:
    static constexpr std::size_t kChunk = 4096;

    CryptoInputStream(wxInputStream& parent, Cipher& cipher);
    ~CryptoInputStream() override;

    CryptoInputStream(const CryptoInputStream&) = delete;
    CryptoInputStream& operator=(const CryptoInputStream&) = delete;

protected:
    // The decrypted bytes of the parent; fewer than asked at the end of its
    // data. Throws the cipher's CipherError and the parent's read error.
    size_t OnSysRead(void* buffer, size_t size) override;
    wxFileOffset OnSysSeek(wxFileOffset, wxSeekMode) override { return wxInvalidOffset; }
    wxFileOffset OnSysTell() const override { return 0; }

private:
    // Reads and decrypts the next data of the parent; false at its end.
    bool Refill();

    Cipher* cipher_;
    std::uint8_t input_[kChunk];
    std::uint8_t plain_[kChunk];
    std::size_t position_ = 0;
    std::size_t count_ = 0;
};
