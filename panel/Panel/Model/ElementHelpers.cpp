/*
 * Answers questions about an element that depend on its type, flags and tool, and often on the
 * panel around it. The panel is fetched through GetPanel when needed and may be null, so the
 * functions that use it carry a fallback for that case. The effective depth computed here also
 * feeds the tool choice, and the two group walks climb the same chain of parent groups.
 */
#include "Panel/Model/ElementHelpers.h"

#include "IO/ToolTable.h"
#include "Panel/Model/Element.h"
#include "Panel/Model/ElementPanel.h"
#include "Panel/Model/ElementProperties.h"

namespace Halvorn::PWCore {

namespace {

// How much deeper than the panel is thick a through element is machined.
constexpr std::int32_t ThroughAllowance = 500;

} // namespace

std::int32_t GetEffectiveDepth(const Element& element)
{
    // Depth -1 marks an element through the panel. On a panel 2000 thick it yields 2500, while a
    // depth of 800 is returned as it is, with or without panel.
    const std::int32_t depth = element.GetDepth();
    if (depth != -1)
        return depth;
    const std::shared_ptr<ElementPanel> panel = element.GetPanel();
    return panel ? panel->GetThickness() + ThroughAllowance : -1;
}

std::int32_t GetPanelThickness(const Element& element)
{
    const std::shared_ptr<ElementPanel> panel = element.GetPanel();
    if (panel)
        return panel->GetThickness();
    return ElementPanel::DefaultThickness;
}

void ChoosePanelAutoTool(Element& element)
{
    if (element.IsAutoTool() && element.GetPanel())
        element.SetTool(element.FindAutoTool(ElementPanel::GetDefaultToolTable(element.GetProgramSettings())),
                        ElementPanel::GetDefaultToolTable(element.GetProgramSettings()));
}

PropertyInfo MakePanelToolProperty(const Element& element)
{
    // Static, so that the reference below has an empty table to bind to that outlives this call.
    static const ToolTable none;
    const bool inPanel = element.GetPanel() != nullptr;
    const ToolTable& tools = inPanel ? ElementPanel::GetDefaultToolTable(element.GetProgramSettings()) : none;
    PropertyInfo info =
        MakeToolProperty(L"Tool", tools, ToolKind::Cutter, element.GetToolDiameter(), GetEffectiveDepth(element));
    if (!inPanel)
        info.value = -1;
    return info;
}

std::int32_t GetLengthUnit(const Element& element)
{
    // A negative unit system means the element has none of its own; 0 is a unit of its own and
    // does not fall through to the panel.
    if (element.GetUnitSystem() >= 0)
        return element.GetUnitSystem();
    const std::shared_ptr<ElementPanel> panel = element.GetPanel();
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
    const std::shared_ptr<ElementPanel> panel = GetPanel();
    // The limit is inclusive: a tool diameter of 400 counts as fine, 401 does not. An element
    // already flagged MillAfterwards answers false.
    return panel && panel->IsMaterialCoated() && (flags_ & ElementFlags::MillAfterwards) == 0 &&
           IsEngravingType(type_) && toolDiameter_ <= FineEngravingToolDiameter;
}

// Not the negation of IsFineEngravingOnCoated, since coating and MillAfterwards are not looked at.
// A text engraving with a 300 tool on uncoated material gets false from both.
bool Element::IsCoarseOrNotEngraving() const
{
    return (flags_ & ElementFlags::HelpElement) != 0 || !IsEngravingType(type_) ||
           toolDiameter_ > FineEngravingToolDiameter;
}

std::int32_t Element::GetGroupDepth() const
{
    const std::shared_ptr<ElementPanel> panel = GetPanel();
    std::int32_t depth = 0;
    // Counting starts at the parent, so the element itself is not included: an element in a group
    // inside another group has depth 2. The walk ends only because groups never contain
    // themselves.
    if (panel)
        for (const Element* group = panel->FindParentGroup(this); group; group = panel->FindParentGroup(group))
            ++depth;
    return depth;
}

Element* Element::GetTopGroup() const
{
    const std::shared_ptr<ElementPanel> panel = GetPanel();
    Element* top = nullptr;
    if (panel)
        for (Element* group = panel->FindParentGroup(this); group; group = panel->FindParentGroup(group))
            top = group;
    return top;
}

} // namespace Halvorn::PWCore
