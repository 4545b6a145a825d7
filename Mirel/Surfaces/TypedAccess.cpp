/*
 * Makes readable type names for the error of a failed typed access.
 */
#include "Surfaces/TypedAccess.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Halvorn::Detail {

std::string TypeName(const std::type_info& type)
{
    int status = 0;
    // The demangler allocates its result with malloc, so it is released with free; on failure the
    // raw name is used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

void ThrowNotStored(const std::type_info& requested)
{
    throw TypeError(wxString::Format("Requested type '%s' is not the stored.", TypeName(requested)));
}

} // namespace Halvorn::Detail
