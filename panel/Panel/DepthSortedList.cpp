/*
 * Keeps element pointers in one linked list, where two iterators mark the stretch ordered by sort
 * key. Building from a group inserts its direct members one by one; a nested group becomes a list
 * of its own that is spliced in. List iterators survive insertions elsewhere, so both marks stay
 * valid.
 */
#include "Panel/DepthSortedList.h"

#include "Panel/Elements/Group.h"
#include "Panel/Model/Element.h"

namespace Halvorn::PWCore {

namespace {

constexpr std::int64_t ReverseSideOffset = 1000000;
constexpr std::int64_t HelpElementOffset = 2000000;

bool IsHelpElement(const Element& element)
{
    return (element.GetFlags() & ElementFlags::HelpElement) != 0;
}

} // namespace

DepthSortedList::DepthSortedList() : first_(entries_.end()), endOfRange_(entries_.end())
{
}

DepthSortedList::DepthSortedList(const Group& group, bool all) : DepthSortedList()
{
    group.ForEachDirectMember([&](Element& member) {
        if (all || (member.GetFlags() & ElementFlags::ReverseSide) == 0)
            Insert(&member);
    });
}

std::int64_t DepthSortedList::SortKey(const Element& element)
{
    // Depth 300 gives 300 on the front, -999700 on the reverse side and -1999700 for a front help
    // element.
    std::int64_t key = element.GetDepth();
    if (element.GetFlags() & ElementFlags::ReverseSide)
        key -= ReverseSideOffset;
    if (IsHelpElement(element))
        key -= HelpElementOffset;
    return key;
}

void DepthSortedList::Insert(Element* element)
{
    const std::uint32_t type = element->GetType();
    if (type == ElementTypeNumber::Border) {
        entries_.push_front(element);
        return;
    }
    if (type == ElementTypeNumber::Group || type == ElementTypeNumber::MacroObject) {
        if (const auto* group = dynamic_cast<const Group*>(element)) {
            // Takes reverse-side members too, even when the outer list leaves such elements out.
            DepthSortedList members(*group, true);
            entries_.splice(entries_.end(), members.entries_);
        } else {
            entries_.push_back(element);
        }
        return;
    }
    if (element->GetDepth() == -1 && !IsHelpElement(*element)) {
        const Entries::iterator added = entries_.insert(entries_.end(), element);
        // The first through element closes the sorted range, so elements sorted in later land
        // before it.
        if (endOfRange_ == entries_.end())
            endOfRange_ = added;
        if (first_ == entries_.end())
            first_ = added;
        return;
    }
    const std::int64_t key = SortKey(*element);
    const bool helpText = type == ElementTypeNumber::TextGravur && IsHelpElement(*element);
    Entries::iterator position = first_;
    while (position != endOfRange_ && (helpText || key >= SortKey(**position)))
        ++position;
    const Entries::iterator added = entries_.insert(position, element);
    // Without this, later comparisons would start behind the new entry and miss it.
    if (position == first_)
        first_ = added;
}

} // namespace Halvorn::PWCore
