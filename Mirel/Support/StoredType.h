// The error of typed access to a union that holds another alternative, and
// the readable type names it gives.
#pragma once

#include "Support/Goof.h"

#include <string>
#include <typeinfo>

namespace Halvorn {

// The readable run-time name of a type: demangled where the compiler
// mangles it, else the name as the compiler gives it.
std::string ReadableTypeName(const std::type_info& type);

// Throws TypeError "Requested type '<name of type>' is not the stored."
// with an empty customer message.
[[noreturn]] void ThrowNotStored(const std::type_info& type);

} // namespace Halvorn
