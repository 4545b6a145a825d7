// The panel's trial override of one material property: while a prospective
// change is validated, the getter of the kind in force answers the trial
// value instead of the outline's.
#pragma once

#include <cstdint>

namespace Halvorn::PWCore {

struct PanelOverride {
    // The kinds: which one of the six values is in force.
    static constexpr std::int32_t KindThickness = 0; // 0 and 1 both mean the thickness
    static constexpr std::int32_t KindThicknessToo = 1;
    static constexpr std::int32_t KindEngravingColor = 2;
    static constexpr std::int32_t KindPrintWhite = 3;
    static constexpr std::int32_t KindMaterial = 4;
    static constexpr std::int32_t KindMaterialColor = 5;
    static constexpr std::int32_t KindCustomerMaterial = 6;
    static constexpr std::int32_t KindNone = 7;

    std::int32_t Thickness = -1;
    std::int32_t EngravingColor = -1;
    std::int32_t PrintWhite = -1;
    std::int32_t Material = -1;
    std::int32_t MaterialColor = -1;
    std::int32_t CustomerMaterial = -1;
    std::int32_t Kind = KindNone;

    // Whether the thickness is the value in force.
    bool OverridesThickness() const { return Kind == KindThickness || Kind == KindThicknessToo; }
};

} // namespace Halvorn::PWCore
