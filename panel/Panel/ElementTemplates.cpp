/*
 * Keeps one element per creatable type in a fixed array. Get and Set both find the slot through
 * SlotOf, so the order of SlotTypes has to match the slot order documented at GetAll.
 */
#include "Panel/ElementTemplates.h"

#include "Panel/Model/Element.h"

#include <algorithm>

namespace Halvorn::PWCore {

namespace {
// The type of each slot.
constexpr std::array<std::uint32_t, 13> SlotTypes = {3, 9, 11, 4, 5, 6, 7, 8, 10, 1, 13, 15, 14};

int SlotOf(std::uint32_t type)
{
    // Type 4 stands at index 3 and so uses slot 3; type 2 is not listed and gives -1.
    const auto at = std::find(SlotTypes.begin(), SlotTypes.end(), type);
    return at == SlotTypes.end() ? -1 : static_cast<int>(at - SlotTypes.begin());
}
} // namespace

// Defined where Element is complete, which unique_ptr needs to destroy the slots.
ElementTemplates::ElementTemplates() = default;
ElementTemplates::~ElementTemplates() = default;

Element* ElementTemplates::Get(std::uint32_t type) const
{
    const int slot = SlotOf(type);
    return slot < 0 ? nullptr : slots_[static_cast<std::size_t>(slot)].get();
}

void ElementTemplates::Set(std::unique_ptr<Element> element)
{
    if (!element)
        return;
    const int slot = SlotOf(element->GetType());
    if (slot >= 0)
        slots_[static_cast<std::size_t>(slot)] = std::move(element);
}

} // namespace Halvorn::PWCore
