// The checks a thickness or material change brings: every element validated
// under the trial override, tools re-chosen with one undo step, engravings
// on coated material milled afterwards, and the outline validated again.
#include "Panel/Platte.h"

#include "Panel/Elements/Border.h"
#include "Panel/Elements/Group.h"
#include "Panel/Model/Element.h"
#include "Panel/Model/ElementValidation.h"
#include "Panel/Model/PropertyInfo.h"
#include "Panel/Objects/Contour.h"
#include "Panel/UndoStep.h"

namespace Halvorn::PWCore {

namespace {

// Puts the override's thickness and kind back however the scope is left: a
// check that throws must not leave the trial value in force.
class OverrideRestorer {
public:
    // The values are copied here, so the restorer has to be created before the trial values are
    // written.
    explicit OverrideRestorer(PanelOverride& record) : record_(record), thickness_(record.Thickness), kind_(record.Kind)
    {
    }
    OverrideRestorer(const OverrideRestorer&) = delete;
    OverrideRestorer& operator=(const OverrideRestorer&) = delete;
    ~OverrideRestorer()
    {
        record_.Thickness = thickness_;
        record_.Kind = kind_;
    }

private:
    // Held by reference: the record must outlive the restorer.
    PanelOverride& record_;
    std::int32_t thickness_;
    std::int32_t kind_;
};

bool IsEngraving(const Element& element)
{
    const std::uint32_t type = element.GetType();
    return type == ElementTypeNumber::TextGravur || type == ElementTypeNumber::HPGLGravur ||
           type == ElementTypeNumber::GravurItem;
}

} // namespace

// Validates the elements from the first one on as if the panel already had the given thickness and
// joins their messages in one list. The apply flag is only handed on to ValidateElement.
MessageList Platte::ValidateWithThickness(std::int32_t thickness, bool apply)
{
    PanelOverride& record = GetTrialOverride();
    const OverrideRestorer restorer(record);
    record.Thickness = thickness;
    record.Kind = PanelOverride::KindThickness;
    const ToolTable& tools = GetDefaultToolTable(GetProgramSettings());
    MessageList messages;
    for (Element* element = GetFirstElement(); element; element = element->GetNext())
        messages.Append(ValidateElement(*element, tools, apply));
    return messages;
}

// The first pass runs without apply and only finds the elements concerned, because the undo step
// has to prepare the tool change before the second pass runs with apply set. The result tells
// whether the first pass gave messages.
bool Platte::CheckThicknessChange(std::int32_t thickness)
{
    const MessageList messages = ValidateWithThickness(thickness, false);
    if (!messages.empty()) {
        auto step = std::make_unique<UndoStep>(messages.GetDistinctElements(), weak_from_this());
        step->PrepareToolChange();
        AddUndo(std::move(step));
    }
    ValidateWithThickness(thickness, true);
    return !messages.empty();
}

// Gives an empty list when there is no outline, when its thickness is zero or less, or when no
// trial override exists. The override is only read here, so the caller has to set it first.
MessageList Platte::ValidateMaterialChange()
{
    const Border* outline = GetBorder();
    const PanelOverride* trial = properties_.FindTrialOverride();
    if (!outline || outline->GetThickness() <= 0 || !trial)
        return MessageList();
    const ToolTable& tools = GetDefaultToolTable(GetProgramSettings());
    MessageList messages;
    for (Element* element = GetFirstElement(); element; element = element->GetNext()) {
        if (element == outline)
            continue;
        // Only a trial thickness goes through ValidateElement; any other override uses the
        // element's own Validate.
        if (trial->OverridesThickness())
            messages.Append(ValidateElement(*element, tools, false));
        else
            messages.Append(element->Validate(tools, false, false));
    }
    return messages;
}

// Returns true only when at least one engraving was marked; AfterOutlineChange relies on this to
// know that there is a step to merge.
bool Platte::SetMillAfterwardsForCoating(bool withUndo)
{
    if (!IsMaterialCoated())
        return false;
    std::vector<Element*> fine;
    ForEachElement(
        [&fine](Element& element) {
            if (IsEngraving(element) && element.IsFineEngravingOnCoated())
                fine.push_back(&element);
        },
        false);
    if (fine.empty())
        return false;
    // The snapshot is taken before the flag is set below, so that undo finds the old value.
    if (withUndo) {
        auto step = std::make_unique<UndoStep>(fine, weak_from_this());
        step->Snapshot();
        AddUndo(std::move(step));
    }
    for (Element* element : fine)
        element->SetProperty(PropertyInfo(L"MillAfterwards", true, wxString()));
    return true;
}

void Platte::AfterOutlineChange()
{
    // The flag step is undone after the outline edit: an engraving read back
    // while the outline is still coated would mark itself again.
    if (SetMillAfterwardsForCoating(true) && history_.GetUndoCount() >= 2)
        history_.MergeLastUndoSteps(true, true);
    // Counted after the flag step was merged, so that a higher count below comes from
    // CheckThicknessChange. With 5 steps here and 6 afterwards, the last two are merged; without
    // messages the count stays 5 and the older steps are left alone.
    const std::int32_t steps = history_.GetUndoCount();
    CheckThicknessChange(GetThickness());
    if (history_.GetUndoCount() > steps && history_.GetUndoCount() >= 2 &&
        history_.GetUndoKind() == UndoKind::ToolChanged)
        history_.MergeLastUndoSteps(true, false);
    RevalidateOutline();
}

void Platte::RevalidateOutline()
{
    // A borrowed outline is validated by the panel it belongs to.
    if (Border* outline = GetBorder(); outline && outline->GetPanel().get() == this) {
        outline->Validate(GetDefaultToolTable(GetProgramSettings()), false, false);
        outline->CommitMessages();
    }
}

void Platte::RevalidateElements()
{
    const ToolTable& tools = GetDefaultToolTable(GetProgramSettings());
    for (Element* element = GetFirstElement(); element; element = element->GetNext())
        element->Validate(tools, true, false);
}

void Platte::ClearContourCaches()
{
    // Entries that are not an hvnContour give a null cast and are passed over.
    for (std::int32_t i = 0; i < files_.OwnContourFiles().GetCount(); ++i)
        if (auto* contour = dynamic_cast<hvnContour*>(files_.OwnContourFiles().GetFile(i)))
            contour->ClearDerivedContours();
    for (Element* element = GetFirstElement(); element; element = element->GetNext())
        element->TouchBevel();
}

} // namespace Halvorn::PWCore
