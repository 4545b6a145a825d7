/*
 * Implements the state every panel element shares: its settings record, copying, comparison, flags
 * and edge machining. Construction draws an id, attaches the panel and creates the edge machining,
 * which points back to its element. Settings are looked up on each call, so an element follows its
 * live panel and falls back to the remembered record once that panel is gone. Copying runs from
 * the class's own data through the common fields to the edge machining, and Update comes last.
 */
#include "Panel/Model/Element.h"

#include "IO/ToolTable.h"
#include "Other/DefaultSettings.h"
#include "Other/GlobalSettings.h"
#include "Panel/Model/Bevel.h"
#include "Panel/Model/ElementPanel.h"

#include <cmath>

namespace Halvorn::PWCore {

namespace {

// Measures in x and y only; converting to double before subtracting keeps large coordinates from
// overflowing long.
double Distance(const Element::Position& a, const Element::Position& b)
{
    return std::hypot(static_cast<double>(a.x) - b.x, static_cast<double>(a.y) - b.y);
}

// A new id from the panel's source, or for an element without a panel one
// of its own.
std::uint32_t NewId(const std::weak_ptr<ElementPanel>& panel)
{
    if (const std::shared_ptr<ElementPanel> on = panel.lock())
        return on->NewElementId();
    return ElementIdSource::Unattached();
}

} // namespace

const GlobalSettingsRecord& Element::GetProgramSettings() const
{
    if (const std::shared_ptr<ElementPanel> on = panel_.lock())
        return on->GetProgramSettings();
    // An edge machining is made for the record of the element it machines.
    if (type_ == ElementTypeNumber::Bevel)
        if (const Element* owner = static_cast<const Bevel*>(this)->GetOwner())
            return owner->GetProgramSettings();
    // Reached only without a live panel or an owning element.
    return settings_ != nullptr ? *settings_ : DefaultSettings();
}

void Element::AttachToPanel(std::weak_ptr<ElementPanel> panel)
{
    panel_ = std::move(panel);
    // An expired panel leaves settings_ alone, so the last known record stays in use.
    if (const std::shared_ptr<ElementPanel> on = panel_.lock())
        settings_ = &on->GetProgramSettings();
}

bool Element::InAdminMode() const
{
    return IsAdminMode(GetProgramSettings().AdminFlags);
}

Element::Element(std::int32_t type, std::weak_ptr<ElementPanel> panel, const GlobalSettingsRecord* settings)
    : Halvorn::Identifier<unsigned int>(NewId(panel)), type_(static_cast<std::uint32_t>(type)), settings_(settings)
{
    // The panel can be moved only now, because the id in the base initialiser was drawn from it.
    AttachToPanel(std::move(panel));
    // A Bevel is itself an Element, so giving it one of its own would recurse without end.
    if (type_ != ElementTypeNumber::Bevel)
        bevel_ = std::make_unique<Bevel>(panel_.lock(), this, nullptr);
}

Element::~Element()
{
    working_.clear();
    committed_.clear();
    propertyNames_.clear();
    bevel_.reset();
}

bool Element::CopyFrom(const Element& source)
{
    const GlobalSettingsRecord* const before = settings_;
    // Set before CopyData so that the class's copy already reads the source's record; a refusal
    // puts the old pointer back.
    if (!panel_.lock())
        settings_ = &source.GetProgramSettings();
    if (!CopyData(source)) {
        settings_ = before;
        return false;
    }
    flags_ = source.flags_;
    unitSystem_ = source.unitSystem_;
    outlineLength_ = source.outlineLength_;
    reserved_ = source.reserved_;
    toolDiameter_ = source.toolDiameter_;
    position_ = source.position_;
    SetAngle(source.angle_);
    engraveMode_ = source.engraveMode_;
    committed_ = source.committed_;
    if (committed_.size() != working_.size())
        working_.resize(GetMessageDefs().size());
    if (CanEdgeMachining()) {
        UpdateForTool();
        if (bevel_ && source.bevel_ && !bevel_->CopyData(*source.bevel_))
            return false;
    }
    Update();
    return true;
}

bool Element::CopyData(const Element& source)
{
    return false;
}

bool Element::IsEqual(const Element& other, std::int32_t tolerance) const
{
    // The tolerance is inclusive: positions 3 and 4 micrometres apart in x and y are 5 apart,
    // equal at tolerance 5 but not at 4.
    return type_ == other.type_ && Distance(position_, other.position_) <= tolerance &&
           Distance(size_, other.size_) <= tolerance && Distance(refOffset_, other.refOffset_) <= tolerance;
}

void Element::SetFlags(std::int32_t mask, std::int32_t value)
{
    // Bits of value outside the mask are set too. Flags 0x2040 with mask 0x40 and value 0 become
    // 0x2000.
    flags_ = value | (flags_ & ~mask);
}

void Element::SetTool(std::int32_t index, const ToolTable& tools)
{
    if (index >= 0)
        toolDiameter_ = tools.GetTool(index).Durchmesser;
}

bool Element::IsFreelyScalable() const
{
    // Negative angles work too: -90000 leaves remainder 0, 45000 does not.
    return angle_ % 90000 == 0;
}

bool Element::HasActiveBevel() const
{
    return bevel_ && CanEdgeMachining() && (bevel_->GetFrontShape() != 0 || bevel_->GetBackShape() != 0);
}

void Element::DropBackEdgeMachining()
{
    // The whole flags word is compared: a reverse-side element with any other
    // flag counts as lying on the front.
    if (!HasActiveBevel() || bevel_->GetBackDepth() == 0 || flags_ == ElementFlags::ReverseSide)
        return;
    bevel_->SetPropertyInt(L"Bevel/RevDepth", 0);
    bevel_->SetPropertyInt(L"Bevel/RevShape", 0);
    // This destroys the old edge machining, so pointers taken earlier from GetBevel no longer
    // hold.
    if (bevel_->GetFrontDepth() == 0)
        bevel_ = std::make_unique<Bevel>(panel_, this, nullptr);
}

} // namespace Halvorn::PWCore
