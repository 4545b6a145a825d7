/*
 * Lets a script encrypt or decrypt through another script stream although the cipher or that
 * parent may go away in between. Each crypto stream owns a chain of three objects: an adapter for
 * the parent, a SlotCipher that finds the cipher anew for each call, and the filter that works
 * between them. OnSysRead and OnSysWrite test both ends first and then hand the call to the
 * filter, which reaches cipher and parent only through the other two.
 */
#include "Archive/ScriptCryptoStreams.h"

#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Stream.h"
#include "Interpreter/Text/Text.h"
#include "PWOrder/Crypto.h"
#include "PWOrder/CryptoStreams.h"

namespace {

const char16_t* const kDestroyed = u"Crypto stream: its cipher is destroyed.";
const char16_t* const kParentClosed = u"Crypto stream: its parent stream is closed.";

// Marked noreturn because the catch blocks of OnSysRead and OnSysWrite end with this call and
// return no value after it.
[[noreturn]] void ThrowAsEvalError(const CipherError& error)
{
    throw Expr::EvalError(Expr::ToUtf16(error.Message()));
}

} // namespace

// The cipher of a handle's slot, looked up at every call: a destroyed one
// gives a CipherError, which the filters' own completion swallows.
class SlotCipher : public Cipher {
public:
    explicit SlotCipher(CipherSlot slot) : slot_(std::move(slot)) {}

    // Tests both levels: the shared pointer may be null, and the cipher inside the slot may have
    // been destroyed while this copy still keeps the slot itself alive.
    bool Alive() const { return slot_ && *slot_; }

    wxString GetKeyAscii() override { return Get().GetKeyAscii(); }
    wxString GetKeyAsciiEncrypted(Cipher& other) override { return Get().GetKeyAsciiEncrypted(other); }
    wxString GetIVAscii() override { return Get().GetIVAscii(); }
    wxString GetKeyId() override { return Get().GetKeyId(); }
    wxString GetKeyInfo() override { return Get().GetKeyInfo(); }
    unsigned EncryptedLength(unsigned n) override { return Get().EncryptedLength(n); }
    unsigned EncryptBlock(const std::uint8_t* in, unsigned inLength, std::uint8_t* out, unsigned capacity) override
    {
        return Get().EncryptBlock(in, inLength, out, capacity);
    }
    unsigned DecryptBlock(const std::uint8_t* in, unsigned inLength, std::uint8_t* out, unsigned capacity) override
    {
        return Get().DecryptBlock(in, inLength, out, capacity);
    }
    void Reset(bool keepIV) override { Get().Reset(keepIV); }

private:
    // The reference is good for the current call only; storing it would bring back the dangling
    // access that the slot prevents.
    Cipher& Get()
    {
        if (!Alive())
            throw CipherError("Crypto stream: its cipher is destroyed.");
        return **slot_;
    }

    CipherSlot slot_;
};

// The parent script stream's toolkit stream, reached only while the parent
// is open.
class ScriptStreamParentIn : public wxInputStream {
public:
    explicit ScriptStreamParentIn(const Expr::Stream& parent) : parent_(parent) {}
    bool Open() const { return parent_.IsOpen(); }

protected:
    size_t OnSysRead(void* buffer, size_t size) override
    {
        if (!parent_.IsOpen()) {
            m_lasterror = wxSTREAM_READ_ERROR;
            return 0;
        }
        wxInputStream& in = parent_.GetWxInputStream();
        const size_t read = in.Read(buffer, size).LastRead();
        // Zero bytes without an error count as the end of the stream, so that a reader testing Eof
        // stops. A short read leaves the state alone, and the end shows at the next call.
        if (read == 0)
            m_lasterror = in.GetLastError() == wxSTREAM_NO_ERROR ? wxSTREAM_EOF : in.GetLastError();
        return read;
    }

private:
    Expr::Stream parent_;
};

class ScriptStreamParentOut : public wxOutputStream {
public:
    explicit ScriptStreamParentOut(const Expr::Stream& parent) : parent_(parent) {}
    bool Open() const { return parent_.IsOpen(); }
    void Sync() override
    {
        // A closed parent is skipped silently here; a write to it reports the error instead.
        if (parent_.IsOpen())
            parent_.GetWxOutputStream().Sync();
    }

protected:
    size_t OnSysWrite(const void* buffer, size_t size) override
    {
        if (!parent_.IsOpen()) {
            m_lasterror = wxSTREAM_WRITE_ERROR;
            return 0;
        }
        wxOutputStream& out = parent_.GetWxOutputStream();
        const size_t written = out.Write(buffer, size).LastWrite();
        // Takes over the parent's state after each write, so that a partly failed write shows as
        // an error and not only as a smaller count.
        m_lasterror = out.GetLastError();
        return written;
    }

private:
    Expr::Stream parent_;
};

// The filter refers to the other two objects, so it relies on the members' order in the class:
// parent_ and cipher_ are built before filter_ and destroyed after it.
ScriptCryptoInputStream::ScriptCryptoInputStream(const Expr::Stream& parent, CipherSlot slot)
    : parent_(std::make_unique<ScriptStreamParentIn>(parent)), cipher_(std::make_unique<SlotCipher>(std::move(slot))),
      filter_(std::make_unique<CryptoInputStream>(*parent_, *cipher_))
{
}

// Defaulted here because the header only declares the member types, and unique_ptr needs the
// complete types to delete them.
ScriptCryptoInputStream::~ScriptCryptoInputStream() = default;

size_t ScriptCryptoInputStream::OnSysRead(void* buffer, size_t size)
{
    // Without this test SlotCipher would throw a CipherError, which the handler below would turn
    // into an EvalError instead of the promised StreamError.
    if (!cipher_->Alive())
        throw Expr::StreamError(std::u16string(kDestroyed));
    if (!parent_->Open())
        throw Expr::StreamError(std::u16string(kParentClosed));
    try {
        const size_t read = filter_->Read(buffer, size).LastRead();
        if (read == 0)
            m_lasterror = wxSTREAM_EOF;
        return read;
    } catch (const CipherError& error) {
        ThrowAsEvalError(error);
    }
}

// The member order matters even more than for reading: the filter still writes its last data while
// it is destroyed, through cipher_ and parent_.
ScriptCryptoOutputStream::ScriptCryptoOutputStream(const Expr::Stream& parent, CipherSlot slot)
    : parent_(std::make_unique<ScriptStreamParentOut>(parent)), cipher_(std::make_unique<SlotCipher>(std::move(slot))),
      filter_(std::make_unique<CryptoOutputStream>(*parent_, *cipher_))
{
}

// The filter completes the encrypted data as it ends; a destroyed cipher or
// a closed parent leaves the data unfinished.
ScriptCryptoOutputStream::~ScriptCryptoOutputStream() = default;

size_t ScriptCryptoOutputStream::OnSysWrite(const void* buffer, size_t size)
{
    // The same tests in the same order as for reading, so a destroyed cipher is reported ahead of
    // a closed parent.
    if (!cipher_->Alive())
        throw Expr::StreamError(std::u16string(kDestroyed));
    if (!parent_->Open())
        throw Expr::StreamError(std::u16string(kParentClosed));
    try {
        return filter_->Write(buffer, size).LastWrite();
    } catch (const CipherError& error) {
        ThrowAsEvalError(error);
    }
}
