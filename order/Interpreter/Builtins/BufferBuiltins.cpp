// MAKE-BUFFER, BUFFER-CLEAR, BUFFER-READ and BUFFER-WRITE: raw bytes between
// streams and buffers, always from the buffer's first byte on.
#include "Interpreter/Builtins/BufferBuiltins.h"

#include "Interpreter/Core/Buffer.h"
#include "Interpreter/Core/Builtins.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Stream.h"
#include "Interpreter/Text/Text.h"

#include <algorithm>
#include <memory>

namespace Expr {
namespace {

[[noreturn]] void Fail(const char16_t* message)
{
    throw EvalError(std::u16string(message));
}

Object* MakeBuffer(Context& context)
{
    Object* n = context.GetVar(u"N");
    if (!Is(n, kIntegerType) || static_cast<Integer*>(n)->value < 0)
        Fail(u"MAKE-BUFFER expects an integer (>= 0) as argument.");
    return NewBuffer(static_cast<std::uint64_t>(static_cast<Integer*>(n)->value));
}

Object* BufferClear(Context& context)
{
    Object* b = context.GetVar(u"B");
    if (!Is(b, kBufferType))
        Fail(u"BUFFER-CLEAR expects a buffer as argument.");
    ClearBuffer(static_cast<Buffer*>(b));
    return NIL;
}

// The texts of one direction of transfer.
struct Transfer {
    const char16_t* streamMessage;
    const char16_t* bufferMessage;
    const char16_t* countMessage;
    const char16_t* tooSmallPrefix; // "BUFFER-READ: Buffer too small ("
    const char16_t* tooSmallMiddle; // ") for read of "
};

constexpr Transfer kRead{
    u"BUFFER-READ expects a stream as first argument.", u"BUFFER-READ expects a buffer as second argument.",
    u"BUFFER-READ expects an integer (>= 0) as third argument.", u"BUFFER-READ: Buffer too small (", u") for read of "};
constexpr Transfer kWrite{u"BUFFER-WRITE expects a stream as first argument.",
                          u"BUFFER-WRITE expects a buffer as second argument.",
                          u"BUFFER-WRITE expects an integer (>= 0) as third argument.",
                          u"BUFFER-WRITE: Buffer too small (", u") for write of "};

// Reads all three parameters, checks them in order and moves the bytes.
Object* TransferBytes(Context& context, const Transfer& texts, bool read)
{
    Object* s = context.GetVar(u"S");
    Object* b = context.GetVar(u"B");
    Object* n = context.GetVar(u"N");
    if (!Is(s, kStreamType))
        Fail(texts.streamMessage);
    if (!Is(b, kBufferType))
        Fail(texts.bufferMessage);
    if (!Is(n, kIntegerType) || static_cast<Integer*>(n)->value < 0)
        Fail(texts.countMessage);
    auto* stream = static_cast<Stream*>(s);
    auto* buffer = static_cast<Buffer*>(b);
    const auto count = static_cast<std::uint64_t>(static_cast<Integer*>(n)->value);
    if (count > buffer->size)
        throw EvalError(texts.tooSmallPrefix + DecimalText(static_cast<unsigned long long>(buffer->size)) +
                        texts.tooSmallMiddle + DecimalText(static_cast<unsigned long long>(count)) + u" bytes.");
    if (!read)
        return NewInteger(static_cast<std::int32_t>(stream->WriteBytes(buffer->bytes.get(), count)));
    // The toolkit's file streams zero the part of the target that a short
    // read leaves unfilled; the bytes after those read must keep their
    // contents, so the read goes through a scratch area.
    auto scratch = std::make_unique_for_overwrite<std::uint8_t[]>(count);
    const std::size_t moved = std::min<std::size_t>(stream->ReadBytes(scratch.get(), count), count);
    std::copy_n(scratch.get(), moved, buffer->bytes.get());
    return NewInteger(static_cast<std::int32_t>(moved));
}

Object* BufferRead(Context& context)
{
    return TransferBytes(context, kRead, true);
}

Object* BufferWrite(Context& context)
{
    return TransferBytes(context, kWrite, false);
}

} // namespace

void RegisterBufferBuiltins(BuiltinTable& table)
{
    table.AddNative(u"MAKE-BUFFER", u"(n)", MakeBuffer);
    table.AddNative(u"BUFFER-READ", u"(s b n)", BufferRead);
    table.AddNative(u"BUFFER-WRITE", u"(s b n)", BufferWrite);
    table.AddNative(u"BUFFER-CLEAR", u"(b)", BufferClear);
}

} // namespace Expr
