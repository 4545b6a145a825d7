// The interpreter's objects: a common header holding the type number, the
// kinds that the interpreter core owns, and the process-wide constants NIL
// and T. Objects are freed only with the scratch scope they were made in
// (see Heap.h).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Expr {

class Context;
class Stream;
struct Function;

// Type numbers. Bit 0 is reserved: every type test clears it first.
enum TypeId : std::uint32_t {
    kEofType = 4,
    kFunctionType = 6,
    kSymbolType = 8,
    kConsType = 10,
    kIntegerType = 12,
    kFloatType = 14,
    kFixpointType = 16,
    kCharType = 18,
    kStringType = 20,
    kStreamType = 22,
    kVectorType = 24,
    kBufferType = 26,
    kArticleType = 28,
    kArticleDbMapType = 30,
    kArticleDbSqliteType = 32,
    kUserProfileType = 34,
    kCipherHandleType = 36,
};

// The highest type number that exists.
inline constexpr std::uint32_t kLastTypeId = 36;

// The header that every object begins with: its type and the number of
// the scratch scope it was made in (see Heap.h), 0 outside one.
struct Object {
    std::uint32_t type;
    std::uint32_t scratchScope = 0;
};

// The type number of an object with bit 0 cleared.
inline std::uint32_t TypeOf(const Object* o)
{
    return o->type & ~1u;
}

// Whether the object is of the given kind (bit 0 of its type ignored).
inline bool Is(const Object* o, std::uint32_t type)
{
    return (o->type & ~1u) == type;
}

// Native built-in: reads its parameters as dynamic variables and returns an object.
using NativeRoutine = Object* (*)(Context& context);
// Special operator: receives the unevaluated argument list of its form.
using SpecialRoutine = Object* (*)(Context& context, Object* arguments);

struct Symbol : Object {
    std::u16string name;
    Object* value = nullptr;      // global value cell; null: no global value
    Function* function = nullptr; // global function cell
    std::uint8_t redefinable = 1; // 0: a constant, neither cell may be replaced
};

struct Cons : Object {
    Object* car;
    Object* cdr;
};

// One of three shapes: a native built-in (lambdaList and native), a special
// operator (special only) or a function defined in the language (lambdaList
// and body).
struct Function : Object {
    Object* lambdaList = nullptr;
    Object* body = nullptr;
    NativeRoutine native = nullptr;
    SpecialRoutine special = nullptr;
    Symbol* name = nullptr; // null for LAMBDA and lambda expressions
    // 1 for a built-in that keeps no object beyond its call except through
    // stores the write barrier sees (Heap.h); a call of any other built-in
    // makes an open scratch scope keep what it made.
    std::uint8_t keepsNothing = 0;
};

struct Integer : Object {
    std::int32_t value;
};

struct Float : Object {
    double value;
};

// Money: a count of ten-thousandths.
struct Fixpoint : Object {
    std::int64_t value;
};

// One UTF-16 code unit.
struct Char : Object {
    char16_t value;
};

struct StringObject : Object {
    std::u16string text;   // UTF-16 code units
    std::uint8_t writable; // 0 for a literal made by the reader
};

// The end-of-file marker; one per context.
struct Eof : Object {};

struct Vector : Object {
    std::int32_t length = 0;
    std::vector<Object*> slots;
};

// A fixed number of raw bytes, owned by the buffer.
struct Buffer : Object {
    std::uint64_t size = 0;
    std::unique_ptr<std::uint8_t[]> bytes;
};

// The process-wide constants, made once, by the first context constructed
// on any thread; null before.
extern Symbol* NIL;
extern Symbol* T;

// New objects of the core kinds.
Cons* NewCons(Object* car, Object* cdr);
Integer* NewInteger(std::int32_t value);
Float* NewFloat(double value);
Fixpoint* NewFixpoint(std::int64_t value);
Char* NewChar(char16_t value);
StringObject* NewString(std::u16string text, bool writable = true);
Function* NewFunction();

// Whether the object is a cons; false for an absent object.
inline bool IsCons(const Object* o)
{
    return o != nullptr && Is(o, kConsType);
}
// The object as the cons it is (checked by the caller).
inline Cons* AsCons(Object* o)
{
    return static_cast<Cons*>(o);
}

// The car and the cdr of a cons; of NIL and of every other object: NIL.
inline Object* Car(Object* o)
{
    return Is(o, kConsType) ? static_cast<Cons*>(o)->car : NIL;
}
inline Object* Cdr(Object* o)
{
    return Is(o, kConsType) ? static_cast<Cons*>(o)->cdr : NIL;
}

// T for true, NIL for false.
inline Object* Truth(bool value)
{
    return value ? static_cast<Object*>(T) : static_cast<Object*>(NIL);
}

// Builds a fresh list front to back.
class ListBuilder {
public:
    void Add(Object* element);
    // The list built so far; NIL when nothing was added.
    Object* List() const { return head_; }

private:
    Object* head_ = NIL;
    Cons* last_ = nullptr;
};

} // namespace Expr
