// The head of the records of the elements with an automatic tool.
#include "Panel/Model/Element.h"

#include "Panel/Model/RecordFields.h"

namespace Halvorn::PWCore {

namespace {

// The flags bit that stands for AutoTool in the records.
constexpr std::int32_t AutoToolFlag = 0x100;

} // namespace

void Element::PutAutoToolRecordHead(std::uint8_t* block) const
{
    const std::int32_t flags = autoTool_ ? (flags_ | AutoToolFlag) : (flags_ & ~AutoToolFlag);
    // The element keeps the flags as they were written.
    const_cast<Element*>(this)->flags_ = flags;
    PutLittleEndian<std::int32_t>(block, static_cast<std::int32_t>(position_.x));
    PutLittleEndian<std::int32_t>(block + 4, static_cast<std::int32_t>(position_.y));
    PutLittleEndian<std::int32_t>(block + 8, flags);
    PutLittleEndian<std::int8_t>(block + 12, static_cast<std::int8_t>(unitSystem_));
}

void Element::GetAutoToolRecordHead(const std::uint8_t* block)
{
    position_ = Position(GetLittleEndian<std::int32_t>(block), GetLittleEndian<std::int32_t>(block + 4));
    flags_ = GetLittleEndian<std::int32_t>(block + 8);
    unitSystem_ = GetLittleEndian<std::int8_t>(block + 12);
    autoTool_ = (flags_ & AutoToolFlag) != 0;
}

} // namespace Halvorn::PWCore
