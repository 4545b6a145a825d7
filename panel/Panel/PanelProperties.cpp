// The panel's properties read from its outline, the trial override and the
// engraving mill order.
#include "Panel/Platte.h"

#include "IO/MaterialList.h"
#include "Panel/Elements/Border.h"
#include "Panel/Elements/EngravedElement.h"
#include "Panel/Elements/Group.h"
#include "Panel/Model/Element.h"
#include "Panel/Model/ElementFlags.h"

#include <algorithm>

namespace Halvorn::PWCore {

namespace {

// The outline's material record in the outline's material list; null without
// outline, list or a known material.
const MaterialInfo* OutlineMaterial(const Border* outline)
{
    if (!outline || !outline->Materials)
        return nullptr;
    return outline->Materials->FindMaterial(outline->Material);
}

} // namespace

Border* Platte::GetBorder() const
{
    if (outline_)
        return dynamic_cast<Border*>(outline_);
    if (const std::shared_ptr<Platte> lender = outlineLender_.lock(); lender && lender.get() != this)
        return lender->GetBorder();
    return nullptr;
}

THPGLFiles& Platte::GetHPGLFiles()
{
    const std::shared_ptr<Platte> lender = filesLender_.lock();
    return lender && lender.get() != this ? lender->GetHPGLFiles() : hpglFiles_;
}

const THPGLFiles& Platte::GetHPGLFiles() const
{
    const std::shared_ptr<const Platte> lender = filesLender_.lock();
    return lender && lender.get() != this ? lender->GetHPGLFiles() : hpglFiles_;
}

hvnContourFiles& Platte::GetContourFiles()
{
    const std::shared_ptr<Platte> lender = filesLender_.lock();
    return lender && lender.get() != this ? lender->GetContourFiles() : contourFiles_;
}

const hvnContourFiles& Platte::GetContourFiles() const
{
    const std::shared_ptr<const Platte> lender = filesLender_.lock();
    return lender && lender.get() != this ? lender->GetContourFiles() : contourFiles_;
}

hvnGraphFiles& Platte::GetGraphFiles()
{
    const std::shared_ptr<Platte> lender = filesLender_.lock();
    return lender && lender.get() != this ? lender->GetGraphFiles() : graphFiles_;
}

const hvnGraphFiles& Platte::GetGraphFiles() const
{
    const std::shared_ptr<const Platte> lender = filesLender_.lock();
    return lender && lender.get() != this ? lender->GetGraphFiles() : graphFiles_;
}

const PanelOverride* Platte::OverrideOf(std::int32_t kind) const
{
    if (!override_)
        return nullptr;
    if (kind == PanelOverride::KindThickness)
        return override_->OverridesThickness() ? override_.get() : nullptr;
    return override_->Kind == kind ? override_.get() : nullptr;
}

PanelOverride& Platte::GetTrialOverride()
{
    if (!override_)
        override_ = std::make_unique<PanelOverride>();
    return *override_;
}

std::int32_t Platte::GetThickness() const
{
    if (const PanelOverride* trial = OverrideOf(PanelOverride::KindThickness))
        return trial->Thickness;
    if (thickness_)
        return *thickness_;
    const Border* outline = GetBorder();
    return outline ? outline->Thickness : defaultThickness_;
}

std::int32_t Platte::GetEngravingColor() const
{
    if (const PanelOverride* trial = OverrideOf(PanelOverride::KindEngravingColor))
        return trial->EngravingColor;
    const Border* outline = GetBorder();
    return outline ? outline->Engraving : -1;
}

bool Platte::GetPrintWhite() const
{
    if (const PanelOverride* trial = OverrideOf(PanelOverride::KindPrintWhite))
        return trial->PrintWhite != 0;
    const Border* outline = GetBorder();
    return outline ? outline->PrintWhite : true;
}

std::int32_t Platte::GetMaterial() const
{
    if (const PanelOverride* trial = OverrideOf(PanelOverride::KindMaterial))
        return trial->Material;
    const Border* outline = GetBorder();
    return outline ? outline->Material : 1;
}

std::int32_t Platte::GetMaterialColor() const
{
    if (const PanelOverride* trial = OverrideOf(PanelOverride::KindMaterialColor))
        return trial->MaterialColor;
    const Border* outline = GetBorder();
    return outline ? outline->MatColor : 1;
}

bool Platte::IsCustomerMaterial() const
{
    if (const PanelOverride* trial = OverrideOf(PanelOverride::KindCustomerMaterial))
        return trial->CustomerMaterial != 0;
    const Border* outline = GetBorder();
    return outline ? outline->CustomerMat : false;
}

bool Platte::MaterialAllowsBolts() const
{
    std::int32_t material = 0;
    if (const PanelOverride* trial = OverrideOf(PanelOverride::KindMaterial))
        material = trial->Material;
    else if (const Border* outline = GetBorder())
        material = outline->Material;
    else
        return true;
    return material != 50 && material != 211;
}

bool Platte::IsMaterialCoated() const
{
    const MaterialInfo* material = OutlineMaterial(GetBorder());
    return material && material->Beschichtet == 1;
}

bool Platte::HasMaterialCoating() const
{
    const MaterialInfo* material = OutlineMaterial(GetBorder());
    return material && material->Beschichtet != 0;
}

std::int32_t Platte::GetEngravingMillOrder() const
{
    bool anyAfterwards = false;
    bool anyBefore = false;
    ForEachElement(
        [&](Element& element) {
            if (!IsProducedEngraving(element))
                return;
            ((element.GetFlags() & ElementFlags::MillAfterwards) ? anyAfterwards : anyBefore) = true;
        },
        false);
    if (!anyAfterwards && !anyBefore)
        return 0;
    if (!anyBefore)
        return 2;
    return anyAfterwards ? 1 : 3;
}

namespace {

// A graphic without visible content, or a printed engraving with a colour of
// its own.
bool NeedsUnderprint(const Element& element)
{
    if (element.GetType() == ElementTypeNumber::GraphItem)
        return !element.HasVisibleContent();
    const auto* engraving = dynamic_cast<const EngravedElement*>(&element);
    return engraving && element.IsPrinted() && !engraving->IsColorUnset();
}

} // namespace

bool Platte::HasUnderprintElements() const
{
    for (Element* e = first_; e; e = e->GetNext()) {
        if (e->GetFlags() & ElementFlags::HelpElement)
            continue;
        if (const auto* group = dynamic_cast<const Group*>(e)) {
            const std::vector<Element*> members = group->GetAllMembers(false);
            if (std::any_of(members.begin(), members.end(), [](Element* m) { return NeedsUnderprint(*m); }))
                return true;
        } else if (NeedsUnderprint(*e)) {
            return true;
        }
    }
    return false;
}

bool Platte::UsesEngravingColorOne() const
{
    for (Element* e : CollectElements(this, false, false)) {
        const auto* engraving = dynamic_cast<const EngravedElement*>(e);
        if (engraving && !(e->GetFlags() & ElementFlags::HelpElement) && engraving->UsesEngravingColorOne())
            return true;
    }
    return false;
}

bool Platte::HasEngravedElement() const
{
    for (const Element* e = first_; e != nullptr; e = e->GetNext())
        if (IsEngravingType(e->GetType()) && !(e->GetFlags() & ElementFlags::HelpElement) && !e->IsPrinted())
            return true;
    return false;
}

bool Platte::IsMilledAfterCoating() const
{
    switch (GetEngravingMillOrder()) {
    case 2:
        return true;
    case 3:
        return false;
    default:
        return IsMaterialCoated();
    }
}

} // namespace Halvorn::PWCore
