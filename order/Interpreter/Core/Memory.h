// Memory-management hooks for host code. The interpreter has no collector,
// so none of them has an effect.
#pragma once

#include <string>

namespace Expr {

// A callback for the collector's warnings.
using GcWarningHandler = void (*)(const char* message);

// Takes the callback; it is not stored, since no collector ever warns.
void GcSetWarningHandler(GcWarningHandler handler);
// Suspend and resume collection: no effect.
void GcSuspend();
void GcResume();
// Whether collection is suspended: always false.
bool GcIsSuspended();
// The allocation statistics text.
std::u16string AllocStatistics();

} // namespace Expr
