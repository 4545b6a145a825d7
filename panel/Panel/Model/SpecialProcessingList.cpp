/*
 * Bounds-checked changes to the entries: an index outside the list reads as a default entry and
 * changes nothing, and the modified flag is set only when an entry was replaced, removed or
 * appended.
 */
#include "Panel/Model/SpecialProcessingList.h"

namespace Halvorn::PWCore {

namespace {
bool Inside(std::int32_t index, std::size_t size)
{
    // The sign is tested first, because a negative index cast to std::size_t would become a huge
    // number.
    return index >= 0 && static_cast<std::size_t>(index) < size;
}
} // namespace

SpecialProcessingEntry SpecialProcessingList::GetAt(std::int32_t index) const
{
    return Inside(index, entries_.size()) ? entries_[static_cast<std::size_t>(index)] : SpecialProcessingEntry();
}

void SpecialProcessingList::SetAt(std::int32_t index, const SpecialProcessingEntry& entry)
{
    if (!Inside(index, entries_.size()))
        return;
    entries_[static_cast<std::size_t>(index)] = entry;
    modified_ = true;
}

std::int32_t SpecialProcessingList::RemoveAt(std::int32_t index)
{
    if (Inside(index, entries_.size())) {
        entries_.erase(entries_.begin() + index);
        modified_ = true;
    }
    return Count();
}

std::int32_t SpecialProcessingList::Append(const SpecialProcessingEntry& entry)
{
    entries_.push_back(entry);
    modified_ = true;
    return Count();
}

} // namespace Halvorn::PWCore
