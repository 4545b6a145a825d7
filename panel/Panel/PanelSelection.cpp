// The panel's selection with its boxes and flags, and the hit test.
#include "Panel/Platte.h"

#include "Panel/Elements/Border.h"
#include "Panel/Elements/Group.h"
#include "Panel/Model/Element.h"
#include "Panel/Model/ElementFlags.h"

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

void Extend(Position& min, Position& max, const Position& p)
{
    // The box only ever grows, so min and max must start at a real point. A box from (0, 0) to
    // (10, 10) extended by (-5, 20) reaches from (-5, 0) to (10, 20).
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
    // Both sides are converted before multiplying: 3,000,000 by 3,000,000 gives 9e12, too much for
    // a 32-bit long.
    return static_cast<double>(size.x) * static_cast<double>(size.y);
}

} // namespace

bool Platte::IsSelected(const Element* element) const
{
    return std::find(selection_.begin(), selection_.end(), element) != selection_.end();
}

// An element already selected stays unless toggle is set. New ones go to the end, so the front
// remains the one selected first, on which GetFirstSelectedType relies.
void Platte::SelectElement(Element* element, bool toggle, bool update, bool skipOutline)
{
    if (!element || (skipOutline && IsOutline(element)))
        return;
    const auto at = std::find(selection_.begin(), selection_.end(), element);
    if (at == selection_.end())
        selection_.push_back(element);
    else if (toggle)
        selection_.erase(at);
    // Callers adding many elements pass false and call UpdateSelection once at the end; until then
    // the boxes and scaling flags are out of date.
    if (update)
        UpdateSelection();
}

void Platte::SelectAll(bool includeOutline)
{
    // The set starts with what is already selected, so those elements keep their places and are
    // not added twice.
    std::unordered_set<const Element*> selected(selection_.begin(), selection_.end());
    for (Element* e = first_; e; e = e->GetNext())
        if ((includeOutline || !IsOutline(e)) && selected.insert(e).second)
            selection_.push_back(e);
    UpdateSelection();
}

// Mode 0 empties the selection, 1 removes the help elements, 2 keeps only them; any other value
// just refreshes the derived data.
void Platte::ClearSelection(std::int32_t mode)
{
    const auto isHelp = [](const Element* e) { return (e->GetFlags() & ElementFlags::HelpElement) != 0; };
    switch (mode) {
    case 0:
        selection_.clear();
        // Returns without UpdateSelection, so the boxes and scaling flags keep the values of the
        // last selection.
        return;
    case 1:
        std::erase_if(selection_, isHelp);
        break;
    case 2:
        std::erase_if(selection_, [&](const Element* e) { return !isHelp(e); });
        break;
    default:
        break;
    }
    UpdateSelection();
}

void Platte::SetSelection(const std::vector<Element*>& elements)
{
    // The old selection is gone before the argument is read, so the argument must not be
    // selection_ itself. Nulls, the list's first element, outlines and duplicates are dropped; the
    // remaining order is kept.
    selection_.clear();
    std::unordered_set<const Element*> selected;
    for (Element* e : elements)
        if (e && e != first_ && !IsOutline(e) && selected.insert(e).second)
            selection_.push_back(e);
    UpdateSelection();
}

// Neither form of Deselect refreshes the boxes; that is left to the caller. A null or unselected
// pointer changes nothing.
void Platte::Deselect(const Element* element)
{
    std::erase(selection_, element);
}

void Platte::Deselect(const std::vector<Element*>& elements)
{
    const std::unordered_set<const Element*> leaving(elements.begin(), elements.end());
    std::erase_if(selection_, [&leaving](const Element* e) { return leaving.contains(e); });
}

void Platte::DeselectAncestors(const Element* element)
{
    // The chain of groups from the outermost down to the one holding the
    // element.
    std::vector<const Element*> ancestors;
    // The walk starts at the parent, so the element itself stays selected. For an element in group
    // B inside group A the chain becomes A, B.
    for (const Element* e = FindParentGroup(element); e; e = FindParentGroup(e))
        ancestors.insert(ancestors.begin(), e);
    for (const Element* group : ancestors)
        Deselect(group);
}

void Platte::DeselectMembers(const Element* group)
{
    const auto* g = dynamic_cast<const Group*>(group);
    if (!g)
        return;
    for (const Element* member : g->GetAllMembers(true))
        Deselect(member);
}

void Platte::ComputeBox(const std::vector<Element*>& elements, Position& min, Position& max, Position* turnedMin,
                        Position* turnedMax) const
{
    // The list must not be empty. Both boxes start from points of this first element, so no
    // artificial extreme values are needed.
    const Element& first = *elements.front();
    min = max = first.GetPosition();
    Position tMin = Plus(first.GetPosition(), first.GetTurnedBoundsMin());
    Position tMax = Plus(first.GetPosition(), first.GetTurnedBoundsMax());
    for (const Element* e : elements) {
        const Position position = e->GetPosition();
        // A position of (100, 50) with offset (10, 10) and size (40, 20) gives the corner (90, 40)
        // and the opposite corner (130, 60).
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

// Recomputes all that is derived from selection_: the scaling flags, the plain and turned boxes,
// and the box including the parent groups. It has to run after each change of the selection before
// these are read.
void Platte::UpdateSelection()
{
    selectionScalable_ = true;
    selectionFreelyScalable_ = true;
    // An empty selection has no box to compute: the last one is kept and taken over as the group
    // box.
    if (selection_.empty()) {
        groupBoxOrigin_ = selectionOrigin_;
        groupBoxSize_ = selectionSize_;
        return;
    }
    std::vector<Element*> parents;
    for (Element* e : selection_)
        if (Element* parent = FindParentGroup(e);
            parent && std::find(parents.begin(), parents.end(), parent) == parents.end())
            parents.push_back(parent);
    for (const Element* e : selection_) {
        selectionScalable_ = selectionScalable_ && e->IsScalable();
        selectionFreelyScalable_ = selectionFreelyScalable_ && e->IsFreelyScalable();
    }
    Position min;
    Position max;
    ComputeBox(selection_, min, max, &turnedSelectionMin_, &turnedSelectionMax_);
    // Both boxes are set here, so that without parent groups they are equal and the second
    // computation can be left out.
    selectionOrigin_ = groupBoxOrigin_ = min;
    selectionSize_ = groupBoxSize_ = Minus(max, min);
    if (parents.empty())
        return;
    std::vector<Element*> extended = selection_;
    for (Element* parent : parents)
        if (std::find(extended.begin(), extended.end(), parent) == extended.end())
            extended.push_back(parent);
    // The turned box belongs to the selection alone, so it is not asked for here.
    ComputeBox(extended, min, max, nullptr, nullptr);
    groupBoxOrigin_ = min;
    groupBoxSize_ = Minus(max, min);
}

Position Platte::GetSelectionRefPoint(bool boxCentre) const
{
    if (selection_.empty())
        return Position();
    // A single element answers with its own reference position unless the middle of the box is
    // wanted.
    if (selection_.size() == 1 && !boxCentre)
        return selection_.front()->GetPosition();
    // Halving drops the remainder: an origin of 10 and a size of 25 give 22.
    return {selectionOrigin_.x + selectionSize_.x / 2, selectionOrigin_.y + selectionSize_.y / 2};
}

void Platte::GetSelectionBounds(Position& first, Position& second, bool groupContext) const
{
    const Position& origin = groupContext ? groupBoxOrigin_ : selectionOrigin_;
    const Position& size = groupContext ? groupBoxSize_ : selectionSize_;
    first = origin;
    second = Plus(origin, size);
}

void Platte::GetRotatedSelectionBounds(Position& first, Position& second) const
{
    first = turnedSelectionMin_;
    second = turnedSelectionMax_;
}

bool Platte::IsInSelectionBox(const Position& point) const
{
    // The box outlives an emptied selection, so without this test a point could fall into a stale
    // one. Points on the edges count as inside.
    if (selection_.empty())
        return false;
    return selectionOrigin_.x <= point.x && point.x <= selectionOrigin_.x + selectionSize_.x &&
           selectionOrigin_.y <= point.y && point.y <= selectionOrigin_.y + selectionSize_.y;
}

bool Platte::SelectionHasNestedElements() const
{
    // One walk of the list for any size of selection: every selected
    // element must be met in it.
    const std::unordered_set<const Element*> selected(selection_.begin(), selection_.end());
    std::size_t met = 0;
    for (const Element* e = first_; e && met < selected.size(); e = e->GetNext())
        met += selected.contains(e) ? 1 : 0;
    // Fewer met than selected means that some are not in the panel's own list: of three selected
    // with one inside a group, two are met. An empty selection gives false.
    return met < selected.size();
}

std::int32_t Platte::GetSelectionPriority(std::int32_t* priority) const
{
    std::vector<const Element*> elements(selection_.begin(), selection_.end());
    if (elements.empty()) {
        if (const Element* outline = GetBorder())
            elements.push_back(outline);
        else
            return 0;
    }
    // Starts with all bits set, so that after the loop only the flags shared by all elements
    // remain.
    std::int32_t flags = -1;
    std::int32_t common = (elements.front()->GetFlags() & ElementFlags::Priority) >> 14;
    for (const Element* e : elements) {
        flags &= e->GetFlags();
        // One deviation is enough, and -1 then stays to the end: priorities 2, 2 and 3 give -1.
        if (((e->GetFlags() & ElementFlags::Priority) >> 14) != common)
            common = -1;
    }
    if (priority)
        *priority = common;
    return flags;
}

void Platte::SetSelectionFlags(std::int32_t mask, std::int32_t value)
{
    // Like GetSelectionPriority, this turns to the outline when nothing is selected.
    if (selection_.empty()) {
        if (Element* outline = GetBorder())
            outline->SetFlags(mask, value);
        return;
    }
    for (Element* e : selection_)
        e->SetFlags(mask, value);
}

bool Platte::SelectionCanMirror() const
{
    // The test for empty is needed because all_of is true for an empty range.
    return !selection_.empty() &&
           std::all_of(selection_.begin(), selection_.end(), [](const Element* e) { return e->CanMirror(); });
}

std::uint32_t Platte::GetFirstSelectedType() const
{
    return selection_.empty() ? 0 : selection_.front()->GetType();
}

bool Platte::MayBeHit(const Element& element) const
{
    const bool help = (element.GetFlags() & ElementFlags::HelpElement) != 0;
    // Help elements depend on ShowHelpElements alone; all others can be hit unless
    // HelpElementsOnly is set.
    return help ? settings_.ShowHelpElements : !settings_.HelpElementsOnly;
}

std::int32_t Platte::HitTest(Element* first, const Position& point, bool single, bool expandGroups)
{
    hitList_.clear();
    std::vector<Element*> hits;
    Element* e = first;
    // The outline is skipped only where the walk begins.
    if (e && IsOutline(e))
        e = e->GetNext();
    for (; e; e = e->GetNext()) {
        if (!MayBeHit(*e) || !e->HitTest(point))
            continue;
        const auto* group = dynamic_cast<const Group*>(e);
        // Without expandGroups a group counts as one hit. With it the group itself is not listed:
        // its nested groups and then its leaves are tested one by one, but only when the group as
        // a whole was hit.
        if (!expandGroups || !group) {
            hits.push_back(e);
            continue;
        }
        for (Group* nested : group->GetMemberGroups())
            if (MayBeHit(*nested) && nested->HitTest(point))
                hits.push_back(nested);
        for (Element* leaf : group->GetLeafMembers())
            if (MayBeHit(*leaf) && leaf->HitTest(point))
                hits.push_back(leaf);
    }
    if (single && !hits.empty()) {
        Element* smallest = hits.front();
        // The smallest box wins, so a small element over a large one can be picked. Of equal areas
        // the earlier hit stays.
        for (Element* hit : hits)
            if (BoxArea(*hit) < BoxArea(*smallest))
                smallest = hit;
        hitList_.push_back(smallest);
    } else {
        hitList_ = std::move(hits);
    }
    return static_cast<std::int32_t>(hitList_.size());
}

} // namespace Halvorn::PWCore
