// The panel's answers for its thickness and material: the trial override,
// the thickness set in place of the outline's and the outline's values.
#include "Panel/OutlineProperties.h"

#include "Panel/Elements/Border.h"

namespace Halvorn::PWCore {

// Returns the record only when its kind in force answers the question, so each getter can treat
// null as "go on to the next source".
const PanelOverride* OutlineProperties::OverrideOf(std::int32_t kind) const
{
    if (!override_)
        return nullptr;
    // Thickness is not compared by kind: the record itself decides through OverridesThickness,
    // while the other questions need an exact match.
    if (kind == PanelOverride::KindThickness)
        return override_->OverridesThickness() ? override_.get() : nullptr;
    return override_->Kind == kind ? override_.get() : nullptr;
}

// Later calls return the same record, so what a caller writes through the reference shows in the
// next answer of the getters below.
PanelOverride& OutlineProperties::GetTrialOverride()
{
    if (!override_)
        override_ = std::make_unique<PanelOverride>();
    return *override_;
}

std::int32_t OutlineProperties::GetThickness(const Border* outline) const
{
    if (const PanelOverride* trial = OverrideOf(PanelOverride::KindThickness))
        return trial->Thickness;
    // Tests whether a thickness was set, not its value, so a set 0 is still answered before the
    // outline's.
    if (thickness_)
        return *thickness_;
    return outline ? outline->GetThickness() : defaultThickness_;
}

std::int32_t OutlineProperties::GetEngravingColor(const Border* outline) const
{
    if (const PanelOverride* trial = OverrideOf(PanelOverride::KindEngravingColor))
        return trial->EngravingColor;
    // -1 lies outside the settings 0 to 2, so a panel without outline can be told from one set to
    // automatic.
    return outline ? outline->GetEngraving() : -1;
}

bool OutlineProperties::GetPrintWhite(const Border* outline) const
{
    if (const PanelOverride* trial = OverrideOf(PanelOverride::KindPrintWhite))
        return trial->PrintWhite != 0;
    return outline ? outline->IsPrintWhite() : true;
}

std::int32_t OutlineProperties::GetMaterial(const Border* outline) const
{
    if (const PanelOverride* trial = OverrideOf(PanelOverride::KindMaterial))
        return trial->Material;
    return outline ? outline->GetMaterial() : 1;
}

std::int32_t OutlineProperties::GetMaterialColor(const Border* outline) const
{
    if (const PanelOverride* trial = OverrideOf(PanelOverride::KindMaterialColor))
        return trial->MaterialColor;
    return outline ? outline->GetMatColor() : 1;
}

bool OutlineProperties::IsCustomerMaterial(const Border* outline) const
{
    if (const PanelOverride* trial = OverrideOf(PanelOverride::KindCustomerMaterial))
        return trial->CustomerMaterial != 0;
    return outline ? outline->IsCustomerMat() : false;
}

bool OutlineProperties::MaterialAllowsBolts(const Border* outline) const
{
    // Resolved here rather than through GetMaterial because a panel without outline and without a
    // material override answers true directly, whatever its default material number.
    std::int32_t material = 0;
    if (const PanelOverride* trial = OverrideOf(PanelOverride::KindMaterial))
        material = trial->Material;
    else if (outline)
        material = outline->GetMaterial();
    else
        return true;
    return material != 50 && material != 211;
}

} // namespace Halvorn::PWCore
