#include "Panel/ElementList.h"

#include "Panel/Elements/Group.h"
#include "Panel/Model/Element.h"

namespace Halvorn::PWCore {

void ElementList::Append(Element* added)
{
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
}

void ElementList::InsertAfter(Element* inserted, Element* previous)
{
    if (previous == last_) {
        Append(inserted);
        return;
    }
    if (previous) {
        inserted->SetNext(previous->GetNext());
        previous->SetNext(inserted);
    } else {
        inserted->SetNext(first_);
        first_ = inserted;
    }
    previous_[inserted] = previous;
    previous_[inserted->GetNext()] = inserted;
    if (dynamic_cast<const Group*>(inserted))
        topLevelGroups_.insert(inserted);
    // An outline before the first one takes its place.
    if (inserted->GetType() == ElementTypeNumber::Border)
        FindOutline();
}

Element* ElementList::Unlink(const Element* element)
{
    const auto listed = previous_.find(element);
    if (listed == previous_.end())
        return nullptr;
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
    return e;
}

void ElementList::DestroyAll()
{
    previous_.clear();
    Element* element = first_;
    while (element) {
        Element* next = element->GetNext();
        element->SetNext(nullptr);
        delete element;
        element = next;
    }
    first_ = last_ = outline_ = nullptr;
    topLevelGroups_.clear();
}

void ElementList::FindOutline()
{
    outline_ = nullptr;
    for (Element* e = first_; e && !outline_; e = e->GetNext())
        if (e->GetType() == ElementTypeNumber::Border)
            outline_ = e;
}

Element* ElementList::GetPrevious(const Element* element) const
{
    const auto listed = previous_.find(element);
    return listed != previous_.end() ? listed->second : nullptr;
}

void ElementList::ForEach(const std::function<void(Element&)>& callable, bool reportGroups) const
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

Element* ElementList::FindParentGroup(const Element* element) const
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

} // namespace Halvorn::PWCore
