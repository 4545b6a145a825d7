#include "Curves/AbsCurveVar.h"

#include "Support/Goof.h"

#include <type_traits>

namespace Halvorn {

const Curve2D& AbsCurveVar::Curve() const
{
    const Curve2D* curve = std::visit(
        [](const auto& held) -> const Curve2D* {
            if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::monostate>)
                return nullptr;
            else
                return &held;
        },
        static_cast<const AbsCurveAlternatives&>(*this));
    if (curve == nullptr)
        throw TypeError("AbsCurveVar: no curve stored");
    return *curve;
}

const SmoothCurve* AbsCurveVar::Smooth() const
{
    return std::visit(
        [](const auto& held) -> const SmoothCurve* {
            if constexpr (std::is_base_of_v<SmoothCurve, std::decay_t<decltype(held)>>)
                return &held;
            else
                return nullptr;
        },
        static_cast<const AbsCurveAlternatives&>(*this));
}

} // namespace Halvorn
