/*
 * Writes the text form of an object to a stream, readable or plain, by a switch on the object's
 * type id. Stream::Print calls PrintList for a cons, and PrintList calls it back for the elements,
 * so nesting in the data becomes recursion. Types without a case of their own print through their
 * TypeOperations or, failing that, as a name and an address. WriteToString and PrintToString run
 * the same printer on a stream over a string. Forms that start with "#<" cannot be read back: the
 * reader raises an error on them.
 */
#include "Interpreter/Syntax/Printer.h"

#include "Interpreter/Core/CipherHandle.h"
#include "Interpreter/Core/Number.h"
#include "Interpreter/Core/Object.h"
#include "Interpreter/Core/StackGuard.h"
#include "Interpreter/Core/Stream.h"
#include "Interpreter/Core/TypeOperations.h"
#include "Interpreter/Text/FloatText.h"

namespace Expr {
namespace {

// The first pointer that is set decides, in the order special, native, body; a function with none
// of them still prints, as invalid.
void PrintFunction(Stream& stream, const Function* f)
{
    if (f->special != nullptr)
        stream.PutString(u"#<Special operator>");
    else if (f->native != nullptr)
        stream.PutString(u"#<Context (C++)-function>");
    else if (f->body != nullptr)
        stream.PutString(u"#<Symbolic function @").PutAddress(f->body).PutString(u">");
    else
        stream.PutString(u"#<Invalid function>");
}

void PrintReadableString(Stream& stream, const std::u16string& text)
{
    std::u16string escaped;
    escaped.reserve(text.size() + 2);
    // Only the quote and the backslash need escaping, as the reader takes other characters in a
    // string as they are: a"b is written as "a\"b".
    for (char16_t c : text) {
        if (c == u'"' || c == u'\\')
            escaped.push_back(u'\\');
        escaped.push_back(c);
    }
    stream.PutString(u"\"").PutString(escaped).PutString(u"\"");
}

void PrintCipherHandle(Stream& stream, const CipherHandle* handle)
{
    stream.PutString(u"#<Cipher handle, algorithm ");
    switch (handle->algorithm) {
    case CipherHandle::kBlowfish:
        stream.PutString(u"Blowfish");
        break;
    case CipherHandle::kRsa:
        stream.PutString(u"RSA");
        break;
    default:
        stream.PutString(u"<n/a>");
        break;
    }
    if (!handle->HasCipher())
        stream.PutString(u" (cipher destroyed)");
    stream.PutString(u">");
}

// With a target the stream writes into the target's own text, so the target grows too: "ab" and
// the integer 5 leave "ab5" there, and the result is a separate STRING with that text.
StringObject* PrintIntoString(Object* object, StringObject* target, bool plain)
{
    std::u16string scratch;
    std::u16string& text = target != nullptr ? target->text : scratch;
    Stream stream(text, Stream::kOutput);
    stream.Print(object, plain);
    return NewString(text);
}

} // namespace

Object* Stream::Print(Object* object, bool plain)
{
    // A null object has no type to ask for, so it is dealt with first.
    if (object == nullptr) {
        PutString(u"#<Invalid null object>");
        return object;
    }
    const std::uint32_t type = TypeOf(object);
    // With an id outside the known range no cast below would fit, so only the id and the address
    // are printed.
    if (type < kEofType || type > kLastTypeId) {
        PutString(u"#<Invalid object: id ").PutUnsigned(type).PutString(u" @").PutAddress(object).PutString(u">");
        return object;
    }
    switch (type) {
    case kEofType:
        PutString(u"#<EOF>");
        break;
    case kFunctionType:
        PrintFunction(*this, static_cast<Function*>(object));
        break;
    case kSymbolType:
        PutString(static_cast<Symbol*>(object)->name);
        break;
    case kConsType:
        PrintList(object, plain);
        break;
    case kIntegerType:
        PutLong(static_cast<Integer*>(object)->value);
        break;
    case kFloatType: {
        const double x = static_cast<Float*>(object)->value;
        PutString(plain ? PlainFloatText(x) : ReadableFloatText(x));
        break;
    }
    case kFixpointType:
        PutFixpoint(static_cast<Fixpoint*>(object)->value);
        break;
    case kCharType: {
        const char16_t c = static_cast<Char*>(object)->value;
        if (!plain)
            PutString(u"#\\");
        PutString(std::u16string_view(&c, 1));
        break;
    }
    case kStringType:
        if (plain)
            PutString(static_cast<StringObject*>(object)->text);
        else
            PrintReadableString(*this, static_cast<StringObject*>(object)->text);
        break;
    case kStreamType:
        PutStream(*static_cast<Stream*>(object));
        break;
    case kVectorType:
        PutString(u"#<Vector, length ").PutLong(static_cast<Vector*>(object)->length).PutString(u">");
        break;
    case kBufferType: {
        const Buffer* buffer = static_cast<Buffer*>(object);
        PutString(u"#<Buffer, length ")
            .PutLong(static_cast<std::int32_t>(buffer->size))
            .PutString(u", data @")
            .PutAddress(buffer->bytes.get())
            .PutString(u">");
        break;
    }
    case kCipherHandleType:
        PrintCipherHandle(*this, static_cast<CipherHandle*>(object));
        break;
    default:
        // Articles, article databases and profiles print themselves.
        if (const TypeOperations* operations = FindTypeOperations(object); operations && operations->print)
            operations->print(*this, object);
        else
            PutString(u"#<").PutString(TypeNameText(object)).PutString(u" @").PutAddress(object).PutString(u">");
        break;
    }
    return object;
}

// The list must be a cons, as the casts are unchecked. The loop follows the cdr chain and only
// elements and a dotted tail recurse, so a long flat list needs no extra stack; CheckStackDepth is
// there for deep nesting.
void Stream::PrintList(Object* list, bool plain)
{
    CheckStackDepth();
    PutString(u"(");
    Object* cell = list;
    for (;;) {
        Print(static_cast<Cons*>(cell)->car, plain);
        Object* rest = static_cast<Cons*>(cell)->cdr;
        if (rest == NIL) {
            PutString(u")");
            return;
        }
        // The last cdr is neither NIL nor a cons: the cells (1 . (2 . 3)) come out as (1 2 . 3).
        if (!Is(rest, kConsType)) {
            PutString(u" . ");
            Print(rest, plain);
            PutString(u")");
            return;
        }
        PutString(u" ");
        cell = rest;
    }
}

StringObject* WriteToString(Object* object, StringObject* target)
{
    return PrintIntoString(object, target, false);
}

StringObject* PrintToString(Object* object, StringObject* target)
{
    return PrintIntoString(object, target, true);
}

} // namespace Expr
