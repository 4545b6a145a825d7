// The panel's selection with its boxes and flags, and the hit test.
#include "Panel/ElementSelection.h"

#include "Panel/Elements/Border.h"
#include "Panel/Elements/Group.h"
#include "Panel/Model/Element.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Model/ElementPanel.h"
#include "Panel/Model/PanelSettings.h"

#include <algorithm>
#include <unordered_set>

namespace Halvorn::PWCore {

namespace {

using Position = Halvorn::Point<long, 3u>;

// With the wrap-around of the points' own arithmetic.
Position Plus(const Position& a, const Position& b)
{
    return {Halvorn::Detail::WrapAdd(a.x, b.x), Halvorn::Detail::WrapAdd(a.y, b.y)};
}

Position Minus(const Position& a, const Position& b)
{
    return {Halvorn::Detail::WrapSub(a.x, b.x), Halvorn::Detail::WrapSub(a.y, b.y)};
}

// Widens the box to take in p. The caller must first set min and max to a real point, as
// ComputeBox does.
void Extend(Position& min, Position& max, const Position& p)
{
    min.x = std::min(min.x, p.x);
    min.y = std::min(min.y, p.y);
    max.x = std::max(max.x, p.x);
    max.y = std::max(max.y, p.y);
}

bool IsOutline(const Element* element)
{
    return element && element->GetType() == ElementTypeNumber::Border;
}

// The element's box area, without overflow.
double BoxArea(const Element& element)
{
    const Position size = element.GetSize();
    // Both sides are converted before multiplying: 500000 by 400000 gives 200000000000, more than
    // a 32-bit integer holds.
    return static_cast<double>(size.x) * static_cast<double>(size.y);
}

} // namespace

bool ElementSelection::IsSelected(const Element* element) const
{
    return std::find(selected_.begin(), selected_.end(), element) != selected_.end();
}

void ElementSelection::Select(Element* element, bool toggle, bool update, bool skipOutline)
{
    if (!element || (skipOutline && IsOutline(element)))
        return;
    const auto at = std::find(selected_.begin(), selected_.end(), element);
    if (at == selected_.end())
        selected_.push_back(element);
    else if (toggle)
        selected_.erase(at);
    if (update)
        Update();
}

void ElementSelection::Add(Element* element, bool update, bool refuseOutline)
{
    if (!element || IsSelected(element))
        return;
    if (refuseOutline && element->GetType() == ElementTypeNumber::Border)
        return;
    selected_.push_back(element);
    if (update)
        Update();
}

void ElementSelection::Add(const std::vector<Element*>& elements)
{
    // The set answers the membership question without searching the vector for each element. A
    // failed insert covers both an element already selected and one listed twice, while the vector
    // alone keeps the order.
    std::unordered_set<const Element*> selected(selected_.begin(), selected_.end());
    for (Element* element : elements)
        if (element && element->GetType() != ElementTypeNumber::Border && selected.insert(element).second)
            selected_.push_back(element);
    Update();
}

void ElementSelection::SelectAll(bool includeOutline)
{
    std::unordered_set<const Element*> selected(selected_.begin(), selected_.end());
    for (Element* e = document_.GetFirstElement(); e; e = e->GetNext())
        if ((includeOutline || !IsOutline(e)) && selected.insert(e).second)
            selected_.push_back(e);
    Update();
}

void ElementSelection::Clear(std::int32_t mode)
{
    const auto isHelp = [](const Element* e) { return (e->GetFlags() & ElementFlags::HelpElement) != 0; };
    switch (mode) {
    case 0:
        // Leaving before Update keeps the scalable flags as well as the boxes from the earlier
        // selection.
        selected_.clear();
        return;
    case 1:
        std::erase_if(selected_, isHelp);
        break;
    case 2:
        std::erase_if(selected_, [&](const Element* e) { return !isHelp(e); });
        break;
    default:
        break;
    }
    Update();
}

void ElementSelection::Set(const std::vector<Element*>& elements)
{
    // Emptied before elements is read, so the caller must pass a list other than the one
    // GetSelected returns.
    selected_.clear();
    std::unordered_set<const Element*> selected;
    for (Element* e : elements)
        if (e && e != document_.GetFirstElement() && !IsOutline(e) && selected.insert(e).second)
            selected_.push_back(e);
    Update();
}

void ElementSelection::Deselect(const Element* element)
{
    // The selection holds plain pointers and does not own them, so an element has to be taken out
    // here before it is destroyed. Removing one that is not selected changes nothing.
    std::erase(selected_, element);
}

void ElementSelection::Deselect(const std::vector<Element*>& elements)
{
    // Copied into a set before anything is erased, so the argument may even be the selection's own
    // vector.
    const std::unordered_set<const Element*> leaving(elements.begin(), elements.end());
    std::erase_if(selected_, [&leaving](const Element* e) { return leaving.contains(e); });
}

void ElementSelection::DeselectAncestors(const Element* element)
{
    // The chain of groups from the outermost down to the one holding the
    // element.
    std::vector<const Element*> ancestors;
    for (const Element* e = document_.FindParentGroup(element); e; e = document_.FindParentGroup(e))
        ancestors.insert(ancestors.begin(), e);
    for (const Element* group : ancestors)
        Deselect(group);
}

void ElementSelection::DeselectMembers(const Element* group)
{
    // The cast gives null for a null pointer and for an element that is no group, and the call
    // then changes nothing.
    const auto* g = dynamic_cast<const Group*>(group);
    if (!g)
        return;
    for (const Element* member : g->GetAllMembers(true))
        Deselect(member);
}

void ElementSelection::ComputeBox(const std::vector<Element*>& elements, Position& min, Position& max,
                                  Position* turnedMin, Position* turnedMax)
{
    // The list must not be empty; Update makes sure of that before it calls.
    const Element& first = *elements.front();
    // The box starts at the first element's reference position, not at its corner, so that point
    // is always inside. With position x 100, reference offset -10 and width 40, the element spans
    // 110 to 150 but the box runs from 100 to 150. Which element was selected first can therefore
    // change the result.
    min = max = first.GetPosition();
    Position tMin = Plus(first.GetPosition(), first.GetTurnedBoundsMin());
    Position tMax = Plus(first.GetPosition(), first.GetTurnedBoundsMax());
    for (const Element* e : elements) {
        const Position position = e->GetPosition();
        // The reference offset leads from the box corner to the position, so subtracting it gives
        // the corner: position 100 with offset 20 starts at 80.
        const Position corner = Minus(position, e->GetRefOffset());
        Extend(min, max, corner);
        Extend(min, max, Plus(corner, e->GetSize()));
        Extend(tMin, tMax, Plus(position, e->GetTurnedBoundsMin()));
        Extend(tMin, tMax, Plus(position, e->GetTurnedBoundsMax()));
    }
    if (turnedMin)
        *turnedMin = tMin;
    if (turnedMax)
        *turnedMax = tMax;
}

void ElementSelection::Update()
{
    // Both flags start true and are narrowed by each element below, so an empty selection counts
    // as scalable.
    scalable_ = true;
    freelyScalable_ = true;
    // ComputeBox needs at least one element, so an empty selection ends here; the turned box also
    // keeps its last value.
    if (selected_.empty()) {
        groupBoxOrigin_ = selectionOrigin_;
        groupBoxSize_ = selectionSize_;
        return;
    }
    // The groups directly holding selected elements, each once even when several of its members
    // are selected. Groups further out are not added.
    std::vector<Element*> parents;
    for (Element* e : selected_)
        if (Element* parent = document_.FindParentGroup(e);
            parent && std::find(parents.begin(), parents.end(), parent) == parents.end())
            parents.push_back(parent);
    for (const Element* e : selected_) {
        scalable_ = scalable_ && e->IsScalable();
        freelyScalable_ = freelyScalable_ && e->IsFreelyScalable();
    }
    Position min;
    Position max;
    ComputeBox(selected_, min, max, &turnedSelectionMin_, &turnedSelectionMax_);
    // Both boxes get the same values first, which is already the final answer when no selected
    // element lies in a group.
    selectionOrigin_ = groupBoxOrigin_ = min;
    selectionSize_ = groupBoxSize_ = Minus(max, min);
    if (parents.empty())
        return;
    // The parents go behind the selected elements, so ComputeBox starts from the same first
    // element and the group-context box encloses the selection box. A parent that is itself
    // selected is not added twice.
    std::vector<Element*> extended = selected_;
    for (Element* parent : parents)
        if (std::find(extended.begin(), extended.end(), parent) == extended.end())
            extended.push_back(parent);
    ComputeBox(extended, min, max, nullptr, nullptr);
    groupBoxOrigin_ = min;
    groupBoxSize_ = Minus(max, min);
}

Position ElementSelection::GetRefPoint(bool boxCentre) const
{
    if (selected_.empty())
        return Position();
    // Read from the element itself, so it is current even if the element has moved since the last
    // Update; the centre below comes from the stored box.
    if (selected_.size() == 1 && !boxCentre)
        return selected_.front()->GetPosition();
    return {selectionOrigin_.x + selectionSize_.x / 2, selectionOrigin_.y + selectionSize_.y / 2};
}

void ElementSelection::GetBounds(Position& first, Position& second, bool groupContext) const
{
    // Both boxes date from the last Update. After a Deselect they still cover the removed element
    // until Update runs again.
    const Position& origin = groupContext ? groupBoxOrigin_ : selectionOrigin_;
    const Position& size = groupContext ? groupBoxSize_ : selectionSize_;
    first = origin;
    second = Plus(origin, size);
}

void ElementSelection::GetRotatedBounds(Position& first, Position& second) const
{
    first = turnedSelectionMin_;
    second = turnedSelectionMax_;
}

bool ElementSelection::IsInBox(const Position& point) const
{
    // The stored box outlives the selection, so without this test a point could still fall into
    // the box of elements no longer selected.
    if (selected_.empty())
        return false;
    return selectionOrigin_.x <= point.x && point.x <= selectionOrigin_.x + selectionSize_.x &&
           selectionOrigin_.y <= point.y && point.y <= selectionOrigin_.y + selectionSize_.y;
}

bool ElementSelection::HasNestedElements() const
{
    // One walk of the list for any size of selection: every selected
    // element must be met in it.
    const std::unordered_set<const Element*> selected(selected_.begin(), selected_.end());
    // Counts the selected elements found at the top level and stops once all are met. With three
    // selected and one of them in a group, the walk ends at 2, and 2 < 3 gives true; an empty
    // selection gives false.
    std::size_t met = 0;
    for (const Element* e = document_.GetFirstElement(); e && met < selected.size(); e = e->GetNext())
        met += selected.contains(e) ? 1 : 0;
    return met < selected.size();
}

std::int32_t ElementSelection::GetPriority(std::int32_t* priority) const
{
    std::vector<const Element*> elements(selected_.begin(), selected_.end());
    if (elements.empty()) {
        if (const Element* outline = document_.GetBorder())
            elements.push_back(outline);
        else
            return 0;
    }
    // All bits set is the neutral start for the AND, so only bits present in every element remain.
    std::int32_t flags = -1;
    std::int32_t common = (elements.front()->GetFlags() & ElementFlags::Priority) >> 14;
    for (const Element* e : elements) {
        flags &= e->GetFlags();
        // Once -1, common matches no later priority and stays -1: priorities 2, 1, 2 end as -1
        // although the last equals the first.
        if (((e->GetFlags() & ElementFlags::Priority) >> 14) != common)
            common = -1;
    }
    if (priority)
        *priority = common;
    return flags;
}

void ElementSelection::SetFlags(std::int32_t mask, std::int32_t value)
{
    if (selected_.empty()) {
        if (Element* outline = document_.GetBorder())
            outline->SetFlags(mask, value);
        return;
    }
    for (Element* e : selected_)
        e->SetFlags(mask, value);
}

bool ElementSelection::CanMirror() const
{
    // all_of is true for an empty range, so the empty selection has to be ruled out separately.
    return !selected_.empty() &&
           std::all_of(selected_.begin(), selected_.end(), [](const Element* e) { return e->CanMirror(); });
}

std::uint32_t ElementSelection::GetFirstType() const
{
    return selected_.empty() ? 0 : selected_.front()->GetType();
}

bool ElementSelection::MayBeHit(const Element& element) const
{
    const bool help = (element.GetFlags() & ElementFlags::HelpElement) != 0;
    // The two settings act on different elements: ShowHelpElements alone decides for help
    // elements, HelpElementsOnly alone for the others. With the first off and the second on,
    // nothing can be hit.
    return help ? document_.GetSettings().ShowHelpElements : !document_.GetSettings().HelpElementsOnly;
}

std::int32_t ElementSelection::HitTest(Element* first, const Position& point, bool single, bool expandGroups)
{
    hitList_.clear();
    std::vector<Element*> hits;
    Element* e = first;
    // Only an outline at the start of the chain is passed over; one further along is tested like
    // any other element.
    if (e && IsOutline(e))
        e = e->GetNext();
    for (; e; e = e->GetNext()) {
        // A group has to pass this test itself before its members are looked at, so a member is
        // not reported when its group is missed.
        if (!MayBeHit(*e) || !e->HitTest(point))
            continue;
        const auto* group = dynamic_cast<const Group*>(e);
        if (!expandGroups || !group) {
            hits.push_back(e);
            continue;
        }
        // The group itself is not added when expanding, so a point inside its box that touches no
        // member adds no hit.
        for (Group* nested : group->GetMemberGroups())
            if (MayBeHit(*nested) && nested->HitTest(point))
                hits.push_back(nested);
        for (Element* leaf : group->GetLeafMembers())
            if (MayBeHit(*leaf) && leaf->HitTest(point))
                hits.push_back(leaf);
    }
    if (single && !hits.empty()) {
        // The strict comparison keeps the earlier of equal boxes: areas 400, 100, 100 give the
        // second hit.
        Element* smallest = hits.front();
        for (Element* hit : hits)
            if (BoxArea(*hit) < BoxArea(*smallest))
                smallest = hit;
        hitList_.push_back(smallest);
    } else {
        // Also reached with single when nothing was hit, leaving the list empty and the result 0.
        hitList_ = std::move(hits);
    }
    return static_cast<std::int32_t>(hitList_.size());
}

} // namespace Halvorn::PWCore
