// The answers of one panel to the questions for its thickness and material
// that its elements ask: the trial override while a prospective change is
// validated, the thickness set in place of the outline's, the outline's own
// values, and the values of a panel without outline (its default thickness
// among them).
#pragma once

#include "Panel/Model/ElementPanel.h"
#include "Panel/PanelOverride.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Halvorn::PWCore {

class Border;

class OutlineProperties {
public:
    // The trial override record, made with kind 7 (none) on first use; it
    // lives as long as the panel. The caller keeps and restores its value
    // and kind around a validation.
    PanelOverride& GetTrialOverride();
    // The trial override record; null until it was first asked for.
    const PanelOverride* FindTrialOverride() const { return override_.get(); }
    // A thickness (micrometres) answered before the outline's; none goes
    // back to the outline's.
    void SetThickness(std::optional<std::int32_t> thickness) { thickness_ = thickness; }
    // The thickness of a panel without outline, in micrometres.
    void SetDefaultThickness(std::int32_t thickness) { defaultThickness_ = thickness; }

    // Each answers the trial override when its kind is in force, else the
    // outline's value, else the value of a panel without outline given with
    // each.
    // The thickness in micrometres: the trial override's, then the one set
    // with SetThickness, then the outline's; the default thickness (2500).
    std::int32_t GetThickness(const Border* outline) const;
    // The engraving setting (0 automatic, 1 engrave, 2 print); -1.
    std::int32_t GetEngravingColor(const Border* outline) const;
    // Whether the print is underlaid with white; true.
    bool GetPrintWhite(const Border* outline) const;
    // The material number; 1.
    std::int32_t GetMaterial(const Border* outline) const;
    // The material colour number; 1.
    std::int32_t GetMaterialColor(const Border* outline) const;
    // Whether the outline is of the customer's material; false.
    bool IsCustomerMaterial(const Border* outline) const;
    // Whether the material takes bolts: every material but 50 and 211; true.
    bool MaterialAllowsBolts(const Border* outline) const;

private:
    // The override record when the kind in force is one of those given.
    const PanelOverride* OverrideOf(std::int32_t kind) const;

    std::unique_ptr<PanelOverride> override_;
    std::optional<std::int32_t> thickness_;
    std::int32_t defaultThickness_ = ElementPanel::DefaultThickness;
};

} // namespace Halvorn::PWCore
