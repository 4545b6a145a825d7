/*
 * Carries the panel's basic operations on its element list and its modified state. Ownership
 * passes to the list in AppendElement and back to the caller in UnlinkElement, which also keeps
 * the id set in step. Searches use either ForEachElement, which descends into groups, or the
 * GetNext chain, which stays at the top level, so the choice decides whether group members are
 * seen. The modified state lives in two places, the flag and the saved position in the undo
 * history, and SetModified and ClearModified change them together.
 */
#include "Panel/Platte.h"

#include "Other/GlobalSettings.h"
#include "Panel/DepthSortedList.h"
#include "Panel/Elements/Border.h"
#include "Panel/Elements/EngravedElement.h"
#include "Panel/Elements/Group.h"
#include "Panel/Model/Element.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Model/ElementProperties.h"
#include "Panel/PanelVisitors.h"
#include "Panel/UndoStep.h"

namespace Halvorn::PWCore {

Platte::Platte(const GlobalSettingsRecord& programSettings) : programSettings_(programSettings)
{
}

Platte::~Platte()
{
    // The steps first: those holding elements out of the panel destroy them.
    history_.Clear();
    elements_.DestroyAll();
}

Element* Platte::AppendElement(std::unique_ptr<Element> element)
{
    // Attached while the unique_ptr still owns the element, so a throw from shared_from_this
    // destroys it and leaves the list untouched.
    element->SetPanel(std::weak_ptr<Platte>(shared_from_this()));
    Element* added = element.release();
    elements_.Append(added);
    return added;
}

void Platte::ExpandSerialNumbers(std::uint32_t copy)
{
    const Border* outline = GetBorder();
    const SerialSpec counters = ParseKeyValueList(outline ? outline->GetSerialInfo() : wxString());
    // Only top-level elements are visited; a group gets the call itself, with the same copy number
    // and counters.
    for (Element* element = GetFirstElement(); element; element = element->GetNext())
        if (element->GetType() == ElementTypeNumber::Group || element->GetType() == ElementTypeNumber::TextGravur)
            element->ExpandSerialNumbers(copy, counters);
}

void Platte::ForEachElement(const std::function<void(Element&)>& callable, bool reportGroups) const
{
    elements_.ForEach(callable, reportGroups);
}

bool Platte::ContainsElement(const Element* element) const
{
    ContainsElementVisitor visitor{element};
    // The lambda captures the visitor by reference because std::function copies its callable; a
    // visitor passed directly would set found in the copy.
    ForEachElement([&visitor](Element& e) { visitor(e); }, false);
    return visitor.found;
}

Element* Platte::FindParentGroup(const Element* element) const
{
    return elements_.FindParentGroup(element);
}

SnapSearch Platte::FindSnapPoint(const Halvorn::Point<long, 3u>& target, std::int32_t catchDistance) const
{
    SnapSearch search;
    search.Init(target, catchDistance);
    ForEachElement([&search](Element& element) { VisitSnapPoints(search, element); }, true);
    return search;
}

std::unique_ptr<Element> Platte::UnlinkElement(const Element* element)
{
    // A null result here means the element is not in the top-level list, so the group holding it
    // is tried next.
    std::unique_ptr<Element> taken(elements_.Unlink(element));
    if (!taken)
        if (auto* group = dynamic_cast<Group*>(FindParentGroup(element)))
            taken = group->RemoveMember(element);
    if (!taken)
        return nullptr;
    elementIds_.erase(taken->GetId());
    if (const auto* group = dynamic_cast<const Group*>(taken.get()))
        for (const Element* member : group->GetAllMembers(true))
            elementIds_.erase(member->GetId());
    // Runs after the removal, so the outline is validated without the engraving.
    if (dynamic_cast<const EngravedElement*>(taken.get()))
        RevalidateOutline();
    return taken;
}

Group* Platte::FindGroup(const Element* candidate) const
{
    // The candidate is only compared by address and never dereferenced, so a pointer to an element
    // already destroyed may be asked about.
    if (!candidate)
        return nullptr;
    Group* found = nullptr;
    ForEachElement(
        [&](Element& e) {
            if (&e == candidate)
                found = dynamic_cast<Group*>(&e);
        },
        true);
    // Groups deeper than the first level are not passed by ForEachElement.
    if (!found)
        for (Element* e = GetFirstElement(); e && !found; e = e->GetNext())
            if (auto* group = dynamic_cast<Group*>(e))
                for (Group* nested : group->GetMemberGroups())
                    if (nested == candidate)
                        found = nested;
    return found;
}

std::unique_ptr<DepthSortedList> Platte::GetDepthSortedElements(bool includeReverseSide) const
{
    auto sorted = std::make_unique<DepthSortedList>();
    // The reverse-side flag is tested on top-level elements only: a group is taken or skipped by
    // its own flag, whatever its members carry.
    for (Element* e = GetFirstElement(); e; e = e->GetNext())
        if (includeReverseSide || !(e->GetFlags() & ElementFlags::ReverseSide))
            sorted->Insert(e);
    return sorted;
}

void Platte::UpdateGraphicItems()
{
    const std::unique_ptr<DepthSortedList> sorted = GetDepthSortedElements(true);
    for (Element* e : *sorted)
        if (e->GetType() == ElementTypeNumber::GraphItem)
            e->Update();
}

void Platte::SetUnitSystem(std::int32_t unit, bool propagate)
{
    settings_.Units = unit;
    if (propagate)
        for (Element* e = GetFirstElement(); e; e = e->GetNext())
            e->SetUnitSystem(unit);
}

bool Platte::SetModified()
{
    // Unlike MarkModified alone, this drops the saved position too, so undoing back to it no
    // longer counts as unmodified.
    history_.ForgetSavedState();
    return MarkModified();
}

bool Platte::MarkModified()
{
    return modifiedFlag_.Set();
}

void Platte::ClearModified(bool markSaved)
{
    // Without markSaved the flag is cleared but the history keeps its earlier saved position.
    if (markSaved)
        history_.MarkSaved();
    modifiedFlag_.Clear();
    settings_.SpecialProcessings.SetModified(false);
}

std::vector<Element*> Platte::FindElementsById(const std::vector<std::uint32_t>& ids) const
{
    return FindElementsByIds(this, ids);
}

} // namespace Halvorn::PWCore
