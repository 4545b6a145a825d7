#include "Panel/Platte.h"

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

Platte::Platte() : hpglFiles_(this), contourFiles_(this), graphFiles_(this)
{
}

Platte::~Platte()
{
    // The steps first: those holding elements out of the panel destroy them.
    redoList_.clear();
    undoList_.clear();
    selection_.clear();
    hitList_.clear();
    previous_.clear();
    Element* element = first_;
    while (element) {
        Element* next = element->GetNext();
        element->SetNext(nullptr);
        delete element;
        element = next;
    }
}

Element* Platte::AppendElement(std::unique_ptr<Element> element)
{
    element->SetPanel(std::weak_ptr<Platte>(shared_from_this()));
    Element* added = element.release();
    added->SetNext(nullptr);
    if (dynamic_cast<const Group*>(added))
        topLevelGroups_.insert(added);
    previous_[added] = last_;
    if (last_)
        last_->SetNext(added);
    else
        first_ = added;
    last_ = added;
    if (!outline_ && added->GetType() == ElementTypeNumber::Border)
        outline_ = added;
    return added;
}

void Platte::FindOutline()
{
    outline_ = nullptr;
    for (Element* e = first_; e && !outline_; e = e->GetNext())
        if (e->GetType() == ElementTypeNumber::Border)
            outline_ = e;
}

void Platte::ComputeContentHashes()
{
    for (std::int32_t i = 0; i < graphFiles_.GetCount(); ++i)
        if (auto* file = dynamic_cast<hvnGraphFile*>(graphFiles_.GetFile(i)); file && !file->ContentHashValid)
            file->ComputeContentHash();
}

void Platte::ExpandSerialNumbers(std::uint32_t copy)
{
    const Border* outline = GetBorder();
    const SerialSpec counters = ParseKeyValueList(outline ? outline->SerialInfo : wxString());
    for (Element* element = first_; element; element = element->GetNext())
        if (element->GetType() == ElementTypeNumber::Group || element->GetType() == ElementTypeNumber::TextGravur)
            element->ExpandSerialNumbers(copy, counters);
}

void Platte::ForEachElement(const std::function<void(Element&)>& callable, bool reportGroups) const
{
    // The groups of the list are known: no element needs a cast to tell (a
    // panel asks for every element with each engraving it makes).
    for (Element* element = first_; element; element = element->GetNext()) {
        if (!topLevelGroups_.empty() && topLevelGroups_.contains(element)) {
            const auto* group = static_cast<const Group*>(element);
            if (reportGroups)
                callable(*element);
            group->ForEachMember(callable, reportGroups);
        } else {
            callable(*element);
        }
    }
}

Element* Platte::GetPrevious(const Element* element) const
{
    const auto listed = previous_.find(element);
    return listed != previous_.end() ? listed->second : nullptr;
}

bool Platte::ContainsElement(const Element* element) const
{
    ContainsElementVisitor visitor{element};
    ForEachElement([&visitor](Element& e) { visitor(e); }, false);
    return visitor.found;
}

Element* Platte::FindParentGroup(const Element* element) const
{
    // Every element asks this on each change, so the answer comes from the
    // groups the element lies in rather than a search of the list: the
    // group holding it counts when the chain above it reaches a group of
    // the list through groups of type 1 (those the groups' own lookup,
    // Group::FindParentOf, descends into).
    if (topLevelGroups_.empty() || element == nullptr)
        return nullptr;
    Element* parent = element->GetOwningGroup();
    if (parent == nullptr)
        return nullptr;
    const Element* top = parent;
    for (const Element* above = top->GetOwningGroup(); above; above = above->GetOwningGroup()) {
        if (top->GetType() != ElementTypeNumber::Group)
            return nullptr;
        top = above;
    }
    return topLevelGroups_.contains(top) ? parent : nullptr;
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
    std::unique_ptr<Element> taken;
    if (const auto listed = previous_.find(element); listed != previous_.end()) {
        Element* previous = listed->second;
        Element* e = previous ? previous->GetNext() : first_;
        Element* next = e->GetNext();
        (previous ? previous->SetNext(next) : void(first_ = next));
        if (next)
            previous_[next] = previous;
        if (last_ == e)
            last_ = previous;
        e->SetNext(nullptr);
        previous_.erase(listed);
        topLevelGroups_.erase(e);
        if (e == outline_)
            FindOutline();
        taken.reset(e);
    }
    if (!taken)
        if (auto* group = dynamic_cast<Group*>(FindParentGroup(element)))
            taken = group->RemoveMember(element);
    if (!taken)
        return nullptr;
    elementIds_.erase(taken->GetId());
    if (const auto* group = dynamic_cast<const Group*>(taken.get()))
        for (const Element* member : group->GetAllMembers(true))
            elementIds_.erase(member->GetId());
    if (dynamic_cast<const EngravedElement*>(taken.get()))
        RevalidateOutline();
    return taken;
}

Group* Platte::FindGroup(const Element* candidate) const
{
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
        for (Element* e = first_; e && !found; e = e->GetNext())
            if (auto* group = dynamic_cast<Group*>(e))
                for (Group* nested : group->GetMemberGroups())
                    if (nested == candidate)
                        found = nested;
    return found;
}

std::unique_ptr<DepthSortedList> Platte::GetDepthSortedElements(bool includeReverseSide) const
{
    auto sorted = std::make_unique<DepthSortedList>();
    for (Element* e = first_; e; e = e->GetNext())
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
        for (Element* e = first_; e; e = e->GetNext())
            e->SetUnitSystem(unit);
}

void Platte::AddObserver(Closure<void, bool>* observer)
{
    observers_.push_front(observer);
}

void Platte::RemoveObserver(Closure<void, bool>* observer)
{
    observers_.remove(observer);
}

void Platte::Notify(bool modified) const
{
    // A copy: a listener may go away while it is told.
    const std::list<Closure<void, bool>*> observers = observers_;
    for (Closure<void, bool>* observer : observers)
        observer->Call(modified);
}

bool Platte::SetModified()
{
    savedPosition_ = NoSavedState;
    return MarkModified();
}

bool Platte::MarkModified()
{
    const bool previous = modified_;
    modified_ = true;
    if (!previous)
        Notify(true);
    return previous;
}

void Platte::ClearModified(bool markSaved)
{
    if (markSaved)
        savedPosition_ = undoList_.empty() ? NoSavedStep : undoList_.back()->GetSerial();
    const bool previous = modified_;
    modified_ = false;
    if (previous)
        Notify(false);
    settings_.SpecialProcessings.SetModified(false);
}

std::vector<Element*> Platte::FindElementsById(const std::vector<std::uint32_t>& ids) const
{
    return FindElementsByIds(this, ids);
}

} // namespace Halvorn::PWCore
