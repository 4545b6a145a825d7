// The toolkit streams behind the scripts' crypto streams. They hold the
// cipher handle's shared slot and a copy of the parent script stream, so
// that destroying the cipher or closing the parent while the crypto stream
// is open gives a stream error instead of touching freed memory; cipher
// failures come out as interpreter errors with the cipher's text.
#pragma once

#include <memory>

#include <wx/stream.h>

class Cipher;
class CryptoInputStream;
class CryptoOutputStream;

namespace Expr {
class Stream;
}
class ScriptStreamParentIn;
class ScriptStreamParentOut;
class SlotCipher;

using CipherSlot = std::shared_ptr<std::unique_ptr<Cipher>>;

// Decrypts what it reads from the parent.
class ScriptCryptoInputStream : public wxInputStream {
public:
    // The parent must be an open script stream that reads; the slot must
    // hold a cipher.
    ScriptCryptoInputStream(const Expr::Stream& parent, CipherSlot slot);
    ~ScriptCryptoInputStream() override;

protected:
    // Throws Expr::StreamError once the cipher is destroyed or the parent
    // closed, Expr::EvalError for a cipher failure.
    size_t OnSysRead(void* buffer, size_t size) override;

private:
    std::unique_ptr<ScriptStreamParentIn> parent_;
    std::unique_ptr<SlotCipher> cipher_;
    std::unique_ptr<CryptoInputStream> filter_;
};

// Encrypts what is written to it into the parent; deleting it completes
// the encrypted data (when the cipher and the parent are still there).
class ScriptCryptoOutputStream : public wxOutputStream {
public:
    ScriptCryptoOutputStream(const Expr::Stream& parent, CipherSlot slot);
    ~ScriptCryptoOutputStream() override;

protected:
    // The same errors as the input stream's reads.
    size_t OnSysWrite(const void* buffer, size_t size) override;

private:
    std::unique_ptr<ScriptStreamParentOut> parent_;
    std::unique_ptr<SlotCipher> cipher_;
    std::unique_ptr<CryptoOutputStream> filter_;
};
