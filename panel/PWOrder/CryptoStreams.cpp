/*
 * Passes bytes through a cipher on their way to or from a parent stream. Writes collect in plain_
 * until a chunk is full or Sync is called, then EncryptAndWrite sends the ciphertext on; reads are
 * served from plain_, which Refill loads from the parent when it is used up. The cipher's state
 * runs on from chunk to chunk, so chunks must pass through it in order.
 */
#include "PWOrder/CryptoStreams.h"

#include <algorithm>
#include <cstring>

#include <openssl/crypto.h>

void CheckParentStreamError(wxStreamError state)
{
    switch (state) {
    case wxSTREAM_NO_ERROR:
    case wxSTREAM_EOF:
        return;
    case wxSTREAM_WRITE_ERROR:
        throw CipherError("CryptoStream parent stream 'generic write error'.");
    case wxSTREAM_READ_ERROR:
        throw CipherError("CryptoStream parent stream 'generic read error'.");
    }
    throw CipherError("CryptoStream parent stream: undocumented error.");
}

// The output buffer is sized once for a full chunk: 4096 bytes for Blowfish; for RSA with a
// 256-byte modulus 20 blocks of at most 214 plain bytes, so 5120.
CryptoOutputStream::CryptoOutputStream(wxOutputStream& parent, Cipher& cipher)
    : wxBufferedOutputStream(parent), cipher_(&cipher), outputSize_(cipher.EncryptedLength(kChunk)),
      output_(new std::uint8_t[outputSize_])
{
}

CryptoOutputStream::~CryptoOutputStream()
{
    try {
        Sync();
    } catch (const CipherError&) {
        // The failure has no one to go to here; callers that need to know
        // call Sync before the stream ends.
    }
    // Whatever the toolkit's buffer still holds must not reach the parent
    // through the base class, which would write it unencrypted.
    GetOutputStreamBuffer()->ResetBuffer();
    OPENSSL_cleanse(plain_, sizeof plain_);
}

void CryptoOutputStream::Sync()
{
    // The toolkit's buffer must empty into plain_ through OnSysWrite first; encrypting before that
    // would leave the last bytes behind.
    wxBufferedOutputStream::Sync();
    EncryptAndWrite();
    m_parent_o_stream->Sync();
}

size_t CryptoOutputStream::OnSysWrite(const void* buffer, size_t size)
{
    const auto* bytes = static_cast<const std::uint8_t*>(buffer);
    size_t taken = 0;
    while (taken < size) {
        const size_t room = kChunk - count_;
        // A full chunk waits until another byte arrives or Sync runs: a first write of 5000 bytes
        // sends 4096 and keeps 904.
        if (room == 0) {
            EncryptAndWrite();
            continue;
        }
        const size_t taking = std::min(room, size - taken);
        std::memcpy(plain_ + count_, bytes + taken, taking);
        count_ += taking;
        taken += taking;
    }
    return taken;
}

void CryptoOutputStream::EncryptAndWrite()
{
    const unsigned produced = cipher_->EncryptBlock(plain_, static_cast<unsigned>(count_), output_.get(), outputSize_);
    // The plain bytes are used: a failing write below must not see them
    // encrypted a second time.
    count_ = 0;
    unsigned written = 0;
    while (written < produced) {
        m_parent_o_stream->Write(output_.get() + written, produced - written);
        const size_t last = m_parent_o_stream->LastWrite();
        if (last == 0) {
            CheckParentStreamError(m_parent_o_stream->GetLastError());
            // A parent that takes nothing and reports nothing would be
            // asked for ever.
            throw CipherError("CryptoStream parent stream 'generic write error'.");
        }
        written += static_cast<unsigned>(last);
    }
}

CryptoInputStream::CryptoInputStream(wxInputStream& parent, Cipher& cipher)
    : wxBufferedInputStream(parent), cipher_(&cipher)
{
}

CryptoInputStream::~CryptoInputStream()
{
    OPENSSL_cleanse(plain_, sizeof plain_);
}

bool CryptoInputStream::Refill()
{
    // Emptied before reading, so a throw or the parent's end leaves no old bytes to be handed out
    // again.
    position_ = 0;
    count_ = 0;
    while (count_ == 0) {
        m_parent_i_stream->Read(input_, kChunk);
        const size_t read = m_parent_i_stream->LastRead();
        if (read == 0) {
            CheckParentStreamError(m_parent_i_stream->GetLastError());
            return false;
        }
        count_ = cipher_->DecryptBlock(input_, static_cast<unsigned>(read), plain_, kChunk);
    }
    return true;
}

size_t CryptoInputStream::OnSysRead(void* buffer, size_t size)
{
    auto* out = static_cast<std::uint8_t*>(buffer);
    size_t given = 0;
    while (given < size) {
        if (position_ == count_ && !Refill()) {
            // With 10 bytes left, a request for 16 returns 10 without an error; the next call gets
            // none and sets the end state.
            if (given == 0)
                m_lasterror = wxSTREAM_EOF;
            return given;
        }
        const size_t taking = std::min(count_ - position_, size - given);
        std::memcpy(out + given, plain_ + position_, taking);
        position_ += taking;
        given += taking;
    }
    if (position_ == count_) {
        position_ = 0;
        count_ = 0;
        // A read error that came with the last data surfaces here once the chunk is used up; the
        // end of the stream passes.
        CheckParentStreamError(m_parent_i_stream->GetLastError());
    }
    return given;
}
