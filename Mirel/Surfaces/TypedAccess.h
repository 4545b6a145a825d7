// Type-checked access to the alternative a variant holds, for the surface
// variants and the curve union.
#pragma once

#include "Curves/AbsCurveVar.h"
#include "Support/Goof.h"

#include <boost/variant2/variant.hpp>

#include <string>
#include <typeinfo>
#include <variant>

namespace Halvorn {

namespace Detail {
// The readable name of a type ("Halvorn::CompositeSurface").
std::string TypeName(const std::type_info& type);
// Halvorn::TypeError "Requested type '<name>' is not the stored.".
[[noreturn]] void ThrowNotStored(const std::type_info& requested);
} // namespace Detail

// The T held by the surface variant.
// Throws Halvorn::TypeError "Requested type '%s' is not the stored." with the
// name of T when the variant holds another kind.
template <class T, class... Kinds>
const T& Get(const boost::variant2::variant<Kinds...>& variant)
{
    if (const T* held = boost::variant2::get_if<T>(&variant))
        return *held;
    Detail::ThrowNotStored(typeid(T));
}

template <class T, class... Kinds>
T& Get(boost::variant2::variant<Kinds...>& variant)
{
    if (T* held = boost::variant2::get_if<T>(&variant))
        return *held;
    Detail::ThrowNotStored(typeid(T));
}

// The T held by the curve union; throws as above.
template <class T>
const T& Get(const AbsCurveVar& curve)
{
    if (const T* held = std::get_if<T>(&static_cast<const AbsCurveAlternatives&>(curve)))
        return *held;
    Detail::ThrowNotStored(typeid(T));
}

} // namespace Halvorn
