/*
 * Builds the error for access to a type that is not stored, with the type's name made readable
 * through the C++ ABI's demangler.
 */
#include "Support/StoredType.h"

#include "Support/Goof.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Halvorn {

std::string ReadableTypeName(const std::type_info& type)
{
    int status = 0;
    // The demangler allocates its result with malloc, so the pointer frees it with std::free, not
    // delete.
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                           std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

void ThrowNotStored(const std::type_info& type)
{
    wxString message("Requested type '%s' is not the stored.");
    message.Replace("%s", wxString::FromUTF8(ReadableTypeName(type)));
    throw TypeError(message);
}

} // namespace Halvorn
