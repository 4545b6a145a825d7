// Checked access to the alternatives of the curve union (AbsCurveVar) and
// the path segment union (Path::Segment): the held object when it is of the
// requested type, else the library's type error. The union stays unchanged
// either way.
#pragma once

#include <string>
#include <typeinfo>
#include <variant>

#include "Support/Goof.h"

namespace Halvorn {

// The readable run-time name of a type: demangled where the compiler
// mangles it, else the name as the compiler gives it.
std::string ReadableTypeName(const std::type_info& type);

// Throws TypeError "Requested type '<name of type>' is not the stored."
// with an empty customer message.
[[noreturn]] void ThrowNotStored(const std::type_info& type);

// The alternative T of the union u by reference; TypeError when u holds
// another one.
template <class T, class... Alternatives>
T& CheckedGet(std::variant<Alternatives...>& u)
{
    if (T* held = std::get_if<T>(&u))
        return *held;
    ThrowNotStored(typeid(T));
}

template <class T, class... Alternatives>
const T& CheckedGet(const std::variant<Alternatives...>& u)
{
    if (const T* held = std::get_if<T>(&u))
        return *held;
    ThrowNotStored(typeid(T));
}

} // namespace Halvorn
