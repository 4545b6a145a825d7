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
    if (!outline || !outline->GetMaterials())
        return nullptr;
    return outline->GetMaterials()->FindMaterial(outline->GetMaterial());
}

} // namespace

// The panel's own outline wins. Without one, the panel behind the weak outlineLender_ is asked in
// the same way, so a lender may pass the question on to its own lender.
Border* Platte::GetBorder() const
{
    if (Element* outline = elements_.GetOutline())
        return dynamic_cast<Border*>(outline);
    // Locking keeps the lender alive for the call, and a lender already destroyed yields null and
    // so no outline. The comparison with this keeps a panel that is its own lender from calling
    // itself without end.
    if (const std::shared_ptr<Platte> lender = outlineLender_.lock(); lender && lender.get() != this)
        return lender->GetBorder();
    return nullptr;
}

// Like the getters after it, this looks the outline up anew on each call, so the answer follows a
// change of outline or lender. The outline passed on may be null.
std::int32_t Platte::GetThickness() const
{
    return properties_.GetThickness(GetBorder());
}

std::int32_t Platte::GetEngravingColor() const
{
    return properties_.GetEngravingColor(GetBorder());
}

bool Platte::GetPrintWhite() const
{
    return properties_.GetPrintWhite(GetBorder());
}

std::int32_t Platte::GetMaterial() const
{
    return properties_.GetMaterial(GetBorder());
}

std::int32_t Platte::GetMaterialColor() const
{
    return properties_.GetMaterialColor(GetBorder());
}

bool Platte::IsCustomerMaterial() const
{
    return properties_.IsCustomerMaterial(GetBorder());
}

bool Platte::MaterialAllowsBolts() const
{
    return properties_.MaterialAllowsBolts(GetBorder());
}

bool Platte::IsMaterialCoated() const
{
    const MaterialInfo* material = OutlineMaterial(GetBorder());
    // Only the value 1 counts here, while HasMaterialCoating accepts anything but 0: a record with
    // 2 gives false here and true there.
    return material && material->Beschichtet == 1;
}

bool Platte::HasMaterialCoating() const
{
    const MaterialInfo* material = OutlineMaterial(GetBorder());
    return material && material->Beschichtet != 0;
}

// Sums up the produced engravings: 0 for none, 1 for a mix, 2 when all are flagged MillAfterwards,
// 3 when none is. IsMilledAfterCoating relies on these values.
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
    // A graphic is decided here alone and never reaches the test for a printed engraving.
    if (element.GetType() == ElementTypeNumber::GraphItem)
        return !element.HasVisibleContent();
    const auto* engraving = dynamic_cast<const EngravedElement*>(&element);
    return engraving && element.IsPrinted() && !engraving->IsColorUnset();
}

} // namespace

bool Platte::HasUnderprintElements() const
{
    for (Element* e = GetFirstElement(); e; e = e->GetNext()) {
        // The flag is tested before the group is opened, so a group marked as help element is left
        // out with all its members.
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
    // Groups are not opened here: a listed element is judged by its own type and flags.
    for (const Element* e = GetFirstElement(); e != nullptr; e = e->GetNext())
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
    // With no engravings (0) or a mix (1) the elements give no clear answer, so the material
    // decides: true only for a Beschichtet of 1.
    default:
        return IsMaterialCoated();
    }
}

} // namespace Halvorn::PWCore
