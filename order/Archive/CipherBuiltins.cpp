/*
 * Offers interpreter scripts built-ins for base64 text, for querying, running, resetting and
 * destroying ciphers, and for streams that run through a cipher. RegisterCipherBuiltins binds each
 * function to a script name and a parameter list, and the function then fetches its arguments from
 * the context under those parameter names. Argument types are checked before the cipher is looked
 * up, so a wrong argument is reported ahead of a destroyed cipher. Failed checks and the cipher's
 * own errors both reach the script as Expr::EvalError. A handle outlives its cipher: after
 * DESTROY-CIPHER it is still a valid handle, but its cipher can no longer be used.
 */
#include "Archive/CipherBuiltins.h"

#include "Archive/ScriptCryptoStreams.h"

#include "Interpreter/Core/Builtins.h"
#include "Interpreter/Core/CipherHandle.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Heap.h"
#include "Interpreter/Core/Object.h"
#include "Interpreter/Core/Stream.h"
#include "Interpreter/Text/Text.h"
#include "PWOrder/Crypto.h"

#include <string>

#include <wx/strconv.h>

namespace {

using Expr::Context;
using Expr::Object;

// Never returns, so callers may cast or dereference straight after a failed check without an else
// branch.
[[noreturn]] void Fail(const std::u16string& message)
{
    throw Expr::EvalError(message);
}

// The null test comes first, so a variable without an object counts as the wrong type and Expr::Is
// never receives a null pointer.
bool IsA(const Object* o, std::uint32_t type)
{
    return o != nullptr && Expr::Is(o, type);
}

// The parameter must be the upper-case form of a name in the registered list: "(c c-enc)" is read
// as C and C-ENC. Only the type is checked here, so a handle whose cipher is destroyed still
// passes; CipherOrFail tests for that.
Expr::CipherHandle* HandleOrFail(Context& context, const char16_t* parameter, const std::u16string& message)
{
    Object* o = context.GetVar(parameter);
    if (!IsA(o, Expr::kCipherHandleType))
        Fail(message);
    return static_cast<Expr::CipherHandle*>(o);
}

// The handle reaches its cipher through two levels, hence the double dereference. The reference is
// good only until the cipher is destroyed, so callers use it within one built-in call and do not
// keep it.
Cipher& CipherOrFail(Expr::CipherHandle* handle, const std::u16string& message)
{
    if (!handle->HasCipher())
        Fail(message);
    return **handle->cipher;
}

// Runs a call of the cipher; its CipherError becomes an interpreter error
// with the same text, which a script can catch.
template <class Call>
auto CipherCall(Call call) -> decltype(call())
{
    // Only CipherError is translated; any other exception passes through unchanged. The result
    // type follows the call, so calls that return nothing, such as Reset, work too.
    try {
        return call();
    } catch (const CipherError& error) {
        throw Expr::EvalError(Expr::ToUtf16(error.Message()));
    }
}

Object* Text(const wxString& text)
{
    return Expr::NewString(Expr::ToUtf16(text));
}

// Returns a reference into the string object bound to S, not a copy. Both callers convert it to a
// wxString before they create the result string.
const std::u16string& StringArgument(Context& context, const std::u16string& name)
{
    Object* s = context.GetVar(u"S");
    if (!IsA(s, Expr::kStringType))
        Fail(name + u" expects a string as argument.");
    return static_cast<Expr::StringObject*>(s)->text;
}

Object* Base64Encode(Context& context)
{
    const std::u16string& text = StringArgument(context, u"BASE64-ENCODE-STRING");
    return Text(Base64FromText(Expr::ToWxString(text)));
}

Object* Base64Decode(Context& context)
{
    const std::u16string& text = StringArgument(context, u"BASE64-DECODE-STRING");
    return Text(Base64ToText(Expr::ToWxString(text)));
}

// The four CIPHER-GET- built-ins of one handle.
template <wxString (Cipher::*Getter)()>
Object* GetText(Context& context, const std::u16string& name)
{
    // The getter is a template argument, so one body serves every plain text query; the name
    // passed in serves only the error messages.
    Expr::CipherHandle* handle = HandleOrFail(context, u"C", name + u" expects a cipher handle as argument.");
    Cipher& cipher = CipherOrFail(handle, name + u": cipher is destroyed.");
    return Text(CipherCall([&] { return (cipher.*Getter)(); }));
}

Object* GetKeyAsciiEncrypted(Context& context)
{
    const std::u16string name = u"CIPHER-GET-KEY-ASCII-ENCRYPTED";
    Expr::CipherHandle* handle = HandleOrFail(context, u"C", name + u" expects a cipher handle as first argument.");
    // Both handles are type-checked before either cipher is examined, so a wrong second argument
    // is reported even when the first cipher is already destroyed.
    Expr::CipherHandle* encryption =
        HandleOrFail(context, u"C-ENC", name + u" expects a cipher handle (encryption cipher) as second argument.");
    Cipher& cipher = CipherOrFail(handle, name + u": cipher is destroyed.");
    Cipher& other = CipherOrFail(encryption, name + u": encryption cipher is destroyed.");
    return Text(CipherCall([&] { return cipher.GetKeyAsciiEncrypted(other); }));
}

Object* EncryptedLength(Context& context)
{
    const std::u16string name = u"CIPHER-ENCRYPTED-LENGTH";
    Expr::CipherHandle* handle = HandleOrFail(context, u"C", name + u" expects a cipher handle as first argument.");
    Object* n = context.GetVar(u"N");
    if (!IsA(n, Expr::kIntegerType))
        Fail(name + u" expects an integer as second argument.");
    Cipher& cipher = CipherOrFail(handle, name + u": cipher is destroyed.");
    const auto count = static_cast<unsigned>(static_cast<std::uint32_t>(static_cast<Expr::Integer*>(n)->value));
    return Expr::NewInteger(static_cast<std::int32_t>(CipherCall([&] { return cipher.EncryptedLength(count); })));
}

// Encrypts or decrypts LEN bytes from the start of BIN into BOUT and returns the number of bytes
// the cipher reports as written. Both directions share every check; the template flag selects only
// the name in the messages and the cipher method called.
template <bool Encrypt>
Object* Block(Context& context)
{
    const std::u16string name = Encrypt ? u"CIPHER-ENCRYPT-BLOCK" : u"CIPHER-DECRYPT-BLOCK";
    Expr::CipherHandle* handle = HandleOrFail(context, u"C", name + u" expects a cipher handle as first argument.");
    Object* in = context.GetVar(u"BIN");
    if (!IsA(in, Expr::kBufferType))
        Fail(name + u" expects a buffer (input buffer as second argument.");
    Object* out = context.GetVar(u"BOUT");
    if (!IsA(out, Expr::kBufferType))
        Fail(name + u" expects a buffer (output buffer) as third argument.");
    Object* len = context.GetVar(u"LEN");
    if (!IsA(len, Expr::kIntegerType))
        Fail(name + u" expects an integer (input length) as fourth argument.");
    Cipher& cipher = CipherOrFail(handle, name + u": cipher is destroyed.");
    const std::int32_t length = static_cast<Expr::Integer*>(len)->value;
    // Once negative values are refused, the unsigned casts below keep the value of the length.
    // Zero is allowed and goes on to the cipher.
    if (length < 0)
        Fail(name + u" expects a positive or zero input length.");
    auto* input = static_cast<Expr::Buffer*>(in);
    auto* output = static_cast<Expr::Buffer*>(out);
    // Keeps the cipher from reading past the input buffer: a length of 16 with a 10-byte buffer
    // fails here, while a length of exactly 10 passes.
    if (static_cast<std::uint64_t>(length) > input->size)
        Fail(name + u": input length is longer than buffer size.");
    // The cipher takes the capacity as unsigned, so larger sizes are capped at 4294967295. A plain
    // cast to 32 bits would drop the high bits and turn 4294967296 into 0.
    const auto capacity = static_cast<unsigned>(std::min<std::uint64_t>(output->size, 0xFFFFFFFFu));
    const unsigned written = CipherCall([&] {
        return Encrypt ? cipher.EncryptBlock(input->bytes.get(), static_cast<unsigned>(length), output->bytes.get(),
                                             capacity)
                       : cipher.DecryptBlock(input->bytes.get(), static_cast<unsigned>(length), output->bytes.get(),
                                             capacity);
    });
    return Expr::NewInteger(static_cast<std::int32_t>(written));
}

Object* ResetCipher(Context& context)
{
    Expr::CipherHandle* handle = HandleOrFail(context, u"C", u"CIPHER-RESET expects a cipher handle as argument.");
    Cipher& cipher = CipherOrFail(handle, u"Can't reset a destroyed cipher.");
    CipherCall([&] { cipher.Reset(true); });
    return Expr::NIL;
}

Object* DestroyCipher(Context& context)
{
    Expr::CipherHandle* handle = HandleOrFail(context, u"C", u"DESTROY-CIPHER expects a cipher handle.");
    // Empties the holder but leaves the handle's own pointer to it in place, which is what
    // HasCipher and the other built-ins then find. No CipherOrFail here, so destroying a cipher
    // twice is no error and returns NIL again.
    if (handle->cipher)
        handle->cipher->reset();
    return Expr::NIL;
}

// The mode is tested as a bit, so a stream open in both directions is accepted for either. A value
// that is no stream and a stream of the wrong direction give the same message.
Expr::Stream* StreamOrFail(Context& context, int mode, const std::u16string& message)
{
    Object* ps = context.GetVar(u"PS");
    if (!IsA(ps, Expr::kStreamType))
        Fail(message);
    auto* stream = static_cast<Expr::Stream*>(ps);
    if ((stream->GetMode() & mode) == 0)
        Fail(message);
    return stream;
}

template <bool Input>
Object* MakeCryptoStream(Context& context)
{
    const std::u16string name = Input ? u"MAKE-CRYPTO-INPUT-STREAM" : u"MAKE-CRYPTO-OUTPUT-STREAM";
    Expr::Stream* parent = StreamOrFail(context, Input ? Expr::Stream::kInput : Expr::Stream::kOutput,
                                        name + (Input ? u" expects an input stream as first argument."
                                                      : u" expects an output stream as first argument."));
    Expr::CipherHandle* handle = HandleOrFail(context, u"C", name + u" expects a cipher handle as second argument.");
    // The parent must be a toolkit stream, open; its own errors say which.
    if (Input)
        parent->GetWxInputStream();
    else
        parent->GetWxOutputStream();
    // A stream without its cipher could never read or write.
    CipherOrFail(handle, name + u": cipher is destroyed.");
    // The crypto stream is given the handle's holder rather than the Cipher itself, and the parent
    // by reference. Creation runs inside CipherCall, so a CipherError thrown by a constructor also
    // becomes an interpreter error. The lambda names Object* as its result so that both branches
    // share one type.
    return CipherCall([&]() -> Object* {
        if constexpr (Input)
            return Expr::New<Expr::Stream>(*new ScriptCryptoInputStream(*parent, handle->cipher), true, wxConvUTF8);
        else
            return Expr::New<Expr::Stream>(*new ScriptCryptoOutputStream(*parent, handle->cipher), true, wxConvUTF8);
    });
}

} // namespace

// The names in each parameter list are a contract with the GetVar calls above: renaming bout here
// without changing BOUT in Block would break the lookup. The lambdas supply the name that GetText
// needs besides the context, since the table's functions take the context alone.
void RegisterCipherBuiltins(Expr::BuiltinTable& table)
{
    table.AddNative(u"BASE64-ENCODE-STRING", u"(s)", Base64Encode);
    table.AddNative(u"BASE64-DECODE-STRING", u"(s)", Base64Decode);
    table.AddNative(u"CIPHER-GET-KEY-ASCII", u"(c)",
                    [](Context& c) { return GetText<&Cipher::GetKeyAscii>(c, u"CIPHER-GET-KEY-ASCII"); });
    table.AddNative(u"CIPHER-GET-KEY-ASCII-ENCRYPTED", u"(c c-enc)", GetKeyAsciiEncrypted);
    table.AddNative(u"CIPHER-GET-IV-ASCII", u"(c)",
                    [](Context& c) { return GetText<&Cipher::GetIVAscii>(c, u"CIPHER-GET-IV-ASCII"); });
    table.AddNative(u"CIPHER-GET-KEY-ID", u"(c)",
                    [](Context& c) { return GetText<&Cipher::GetKeyId>(c, u"CIPHER-GET-KEY-ID"); });
    table.AddNative(u"CIPHER-GET-KEY-INFO", u"(c)",
                    [](Context& c) { return GetText<&Cipher::GetKeyInfo>(c, u"CIPHER-GET-KEY-INFO"); });
    table.AddNative(u"CIPHER-ENCRYPTED-LENGTH", u"(c n)", EncryptedLength);
    table.AddNative(u"CIPHER-ENCRYPT-BLOCK", u"(c bin bout len)", Block<true>);
    table.AddNative(u"CIPHER-DECRYPT-BLOCK", u"(c bin bout len)", Block<false>);
    table.AddNative(u"CIPHER-RESET", u"(c)", ResetCipher);
    table.AddNative(u"DESTROY-CIPHER", u"(c)", DestroyCipher);
    table.AddNative(u"MAKE-CRYPTO-INPUT-STREAM", u"(ps c)", MakeCryptoStream<true>);
    table.AddNative(u"MAKE-CRYPTO-OUTPUT-STREAM", u"(ps c)", MakeCryptoStream<false>);
}
