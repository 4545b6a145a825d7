// Checked access to the alternatives of the curve union (AbsCurveVar) and
// the path segment union (Path::Segment): the held object when it is of the
// requested type, else the library's type error. The union stays unchanged
// either way.
#pragma once

#include <variant>

#include "Support/StoredType.h"

namespace Halvorn {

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
