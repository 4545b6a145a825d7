#include "Interpreter/Core/StackGuard.h"

#include "Interpreter/Core/Error.h"

#include <cstddef>
#include <cstdint>

#include <pthread.h>

namespace Expr {
namespace {

// What is kept free for the error's own way out (unwinding, the snapshot).
constexpr std::size_t kReserveBytes = 256 * 1024;

// The lowest address that the guard lets the stack grow to; 0 when the
// thread's stack bounds are unknown.
std::uintptr_t LowestAllowedAddress()
{
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0)
        return 0;
    void* base = nullptr;
    std::size_t size = 0;
    const int status = pthread_attr_getstack(&attributes, &base, &size);
    pthread_attr_destroy(&attributes);
    if (status != 0 || size <= 2 * kReserveBytes)
        return 0;
    return reinterpret_cast<std::uintptr_t>(base) + kReserveBytes;
}

} // namespace

void CheckStackDepth()
{
    static thread_local const std::uintptr_t lowest = LowestAllowedAddress();
    if (reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)) < lowest)
        throw EvalError(std::u16string(u"Stack overflow: nesting or recursion is too deep."));
}

} // namespace Expr
