// Context::copy: the one-level copy of an object behind the COPY built-in.
#include "ExprBuffer.h"
#include "ExprCipherHandle.h"
#include "ExprContext.h"
#include "ExprError.h"
#include "ExprHeap.h"
#include "ExprStream.h"
#include "ExprText.h"
#include "ExprTypeOperations.h"
#include "ExprVector.h"

namespace Expr {
namespace {

[[noreturn]] void ThrowUnhandled(std::uint32_t type)
{
    throw EvalError(u"Context::copy(): Unhandled type id " + DecimalText(type));
}

// A copy of a plain record: every field as it is, the type number included.
template <class Kind>
Object* Duplicate(Object* o)
{
    return New<Kind>(*static_cast<Kind*>(o));
}

// Both handles end up with one slot: destroying the cipher through either
// leaves the other empty as well.
Object* CopyCipherHandle(Object* o)
{
    const auto* handle = static_cast<CipherHandle*>(o);
    auto* copy = New<CipherHandle>();
    copy->type = handle->type;
    copy->algorithm = handle->algorithm;
    copy->cipher = handle->cipher;
    return copy;
}

} // namespace

Object* Context::copy(Object* o)
{
    if (o == NIL || o == T)
        return o;
    const std::uint32_t type = TypeOf(o);
    switch (type) {
    case kFunctionType:
        return Duplicate<Function>(o);
    case kSymbolType:
        // The same name and cells; the copy is not interned.
        return Duplicate<Symbol>(o);
    case kConsType:
        return Duplicate<Cons>(o);
    case kIntegerType:
        return Duplicate<Integer>(o);
    case kFloatType:
        return Duplicate<Float>(o);
    case kFixpointType:
        return Duplicate<Fixpoint>(o);
    case kCharType:
        return Duplicate<Char>(o);
    case kStringType:
        return Duplicate<StringObject>(o);
    case kStreamType:
        // Same kind, mode, channel and position; the copy owns nothing.
        return New<Stream>(*static_cast<Stream*>(o));
    case kVectorType:
        return CopyVector(static_cast<Vector*>(o));
    case kBufferType:
        return CopyBuffer(static_cast<Buffer*>(o));
    case kArticleType:
    case kArticleDbMapType:
    case kArticleDbSqliteType:
    case kUserProfileType: {
        const TypeOperations* operations = FindTypeOperations(type);
        if (operations == nullptr || operations->copy == nullptr)
            ThrowUnhandled(type);
        return operations->copy(o);
    }
    case kCipherHandleType:
        return CopyCipherHandle(o);
    default:
        ThrowUnhandled(type);
    }
}

} // namespace Expr
