// Type-checked access to the alternative a variant holds, for the surface
// variants and the curve union.
#pragma once

#include "Curves/AbsCurveVar.h"
#include "Support/StoredType.h"

#include <boost/variant2/variant.hpp>

#include <variant>

namespace Halvorn {

// The T held by the surface variant.
// Throws Halvorn::TypeError "Requested type '%s' is not the stored." with the
// name of T when the variant holds another kind.
template <class T, class... Kinds>
const T& Get(const boost::variant2::variant<Kinds...>& variant)
{
    if (const T* held = boost::variant2::get_if<T>(&variant))
        return *held;
    ThrowNotStored(typeid(T));
}

template <class T, class... Kinds>
T& Get(boost::variant2::variant<Kinds...>& variant)
{
    if (T* held = boost::variant2::get_if<T>(&variant))
        return *held;
    ThrowNotStored(typeid(T));
}

// The T held by the curve union; throws as above.
template <class T>
const T& Get(const AbsCurveVar& curve)
{
    if (const T* held = std::get_if<T>(&static_cast<const AbsCurveAlternatives&>(curve)))
        return *held;
    ThrowNotStored(typeid(T));
}

} // namespace Halvorn
