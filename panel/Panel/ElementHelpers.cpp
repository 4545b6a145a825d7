/*
 * Answers questions about an element that depend on the panel around it: machining depth, tool,
 * display unit, place among nested groups, engraving class and white-print bits. Where a panel's
 * values are read, the shared_ptr from GetPanel is held in a local, so the panel stays alive until
 * the answer is worked out. An element without a panel gets a fallback answer instead. No state is
 * shared between the functions; MakePanelToolProperty takes its depth from GetEffectiveDepth.
 */
#include "Panel/ElementHelpers.h"

#include "IO/ToolTable.h"
#include "Panel/Element.h"
#include "Panel/ElementProperties.h"
#include "Panel/Elements/Border.h"
#include "Panel/Platte.h"

namespace Halvorn::PWCore {

namespace {

// How much deeper than the panel is thick a through element is machined.
constexpr std::int32_t ThroughAllowance = 500;

} // namespace

std::int32_t GetEffectiveDepth(const Element& element)
{
    const std::int32_t depth = element.GetDepth();
    if (depth != -1)
        return depth;
    const std::shared_ptr<Platte> panel = element.GetPanel();
    // With a panel 3000 thick, a through element gives 3500, while a stored depth of 3000 is
    // returned unchanged. Callers must be ready for -1 when there is no panel.
    return panel ? panel->GetThickness() + ThroughAllowance : -1;
}

std::int32_t GetPanelThickness(const Element& element)
{
    const std::shared_ptr<Platte> panel = element.GetPanel();
    if (panel)
        return panel->GetThickness();
    // The thickness of a default-constructed panel stands in; it is built once, on the first call
    // that needs it.
    static const std::int32_t withoutOutline = Platte().GetThickness();
    return withoutOutline;
}

void ChoosePanelAutoTool(Element& element)
{
    // A tool that is not chosen automatically is kept, and so is that of an element outside a
    // panel.
    if (element.IsAutoTool() && element.GetPanel())
        element.SetTool(element.FindAutoTool(Platte::GetDefaultToolTable()), Platte::GetDefaultToolTable());
}

PropertyInfo MakePanelToolProperty(const Element& element)
{
    static const ToolTable none;
    const bool inPanel = element.GetPanel() != nullptr;
    const ToolTable& tools = inPanel ? Platte::GetDefaultToolTable() : none;
    PropertyInfo info =
        MakeToolProperty(L"Tool", tools, ToolKind::Cutter, element.GetToolDiameter(), GetEffectiveDepth(element));
    // Without a panel the table is empty, so the value is set to -1 whatever MakeToolProperty put
    // there.
    if (!inPanel)
        info.value = -1;
    return info;
}

std::int32_t GetLengthUnit(const Element& element)
{
    // Zero is a valid unit, so only a negative value defers to the panel.
    if (element.GetUnitSystem() >= 0)
        return element.GetUnitSystem();
    const std::shared_ptr<Platte> panel = element.GetPanel();
    return panel ? panel->GetUnitSystem() : 0;
}

std::int32_t GetSurfaceRecognitionKind(const Element* element)
{
    if (!element)
        return 0;
    switch (element->GetType()) {
    case ElementTypeNumber::Hole:
        return GetPropertyInt(*element, "Thread") != 0 ? 2 : 1;
    case ElementTypeNumber::RectHole:
        return 3;
    case ElementTypeNumber::Plane:
        return 4;
    case ElementTypeNumber::DXFContour:
        return 5;
    default:
        return 0;
    }
}

bool Element::IsFineEngravingOnCoated() const
{
    if (flags_ & ElementFlags::HelpElement)
        return false;
    const std::shared_ptr<Platte> panel = GetPanel();
    // A tool of exactly FineEngravingToolDiameter counts as fine, matching the > in
    // IsCoarseOrNotEngraving. The two are not opposites: both are false for a fine engraving on an
    // uncoated panel.
    return panel && panel->IsMaterialCoated() && (flags_ & ElementFlags::MillAfterwards) == 0 &&
           IsEngravingType(type_) && toolDiameter_ <= FineEngravingToolDiameter;
}

bool Element::IsCoarseOrNotEngraving() const
{
    return (flags_ & ElementFlags::HelpElement) != 0 || !IsEngravingType(type_) ||
           toolDiameter_ > FineEngravingToolDiameter;
}

std::int32_t Element::GetGroupDepth() const
{
    const std::shared_ptr<Platte> panel = GetPanel();
    // An element in a group that lies in a top-level group gives 2; a top-level element gives 0.
    std::int32_t depth = 0;
    if (panel)
        for (const Element* group = panel->FindParentGroup(this); group; group = panel->FindParentGroup(group))
            ++depth;
    return depth;
}

Element* Element::GetTopGroup() const
{
    const std::shared_ptr<Platte> panel = GetPanel();
    // Overwritten at each step outward, so the last group found is the outermost; stays null for a
    // top-level element.
    Element* top = nullptr;
    if (panel)
        for (Element* group = panel->FindParentGroup(this); group; group = panel->FindParentGroup(group))
            top = group;
    return top;
}

std::int32_t PrintWhiteDisplayBits(const Element& element)
{
    const std::shared_ptr<Platte> panel = element.GetPanel();
    const Border* outline = panel ? panel->GetBorder() : nullptr;
    if (!outline)
        return 0;
    std::int32_t bits = 0;
    if (outline->PrintUPWhite || outline->PrintFloodWhite)
        bits |= DisplayFlagBits::WhiteUnderprint;
    if (outline->PrintWhite)
        bits |= DisplayFlagBits::PrintWhite;
    return bits;
}

} // namespace Halvorn::PWCore
