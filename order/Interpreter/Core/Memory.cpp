/*
 * Hooks that do nothing and keep no state: GcIsSuspended stays false even after GcSuspend, and the
 * statistics are a fixed text.
 */
#include "Interpreter/Core/Memory.h"

namespace Expr {

void GcSetWarningHandler(GcWarningHandler)
{
}

void GcSuspend()
{
}

void GcResume()
{
}

bool GcIsSuspended()
{
    return false;
}

std::u16string AllocStatistics()
{
    return u"Using libc++ allocator without GC, no statistics available.";
}

} // namespace Expr
