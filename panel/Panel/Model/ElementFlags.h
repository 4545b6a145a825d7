// The flag bits of an element's flags word, its engrave modes and the type
// numbers the element model itself tells apart.
#pragma once

#include <cstdint>

namespace Halvorn::PWCore {

namespace ElementFlags {
inline constexpr std::int32_t Changed = 0x1;                // changed by an editing step after it was placed
inline constexpr std::int32_t HelpElement = 0x2;            // drawn, never produced
inline constexpr std::int32_t ForceCutterDiam = 0x4;        // force the cutter diameter
inline constexpr std::int32_t SystemHole = 0x10;            // placed by the panel's system-hole function
inline constexpr std::int32_t KeepGroup = 0x20;             // keep the group
inline constexpr std::int32_t ReverseSide = 0x40;           // lies on the reverse side of the panel
inline constexpr std::int32_t NoRevSide = 0x80;             // never turned over to the reverse side
inline constexpr std::int32_t DefaultEngraveColors = 0x200; // engravings: the default engraving colour set
inline constexpr std::int32_t MillAfterwards = 0x2000;      // milled after the surface treatment
inline constexpr std::int32_t Priority = 0xC000;            // two-bit priority, (flags >> 14) & 3
inline constexpr std::int32_t NoFinishPass = 0x10000;       // no finishing pass
inline constexpr std::int32_t Unencrypted = 0x80000;        // the panel file is written unencrypted
} // namespace ElementFlags

// How an engraving is made: left to the panel, engraved, or printed.
using EngraveMode = std::int32_t;
inline constexpr EngraveMode EngraveAutomatic = 0;
inline constexpr EngraveMode EngraveEngrave = 1;
inline constexpr EngraveMode EngravePrint = 2;

// The element type numbers that the element base itself distinguishes.
namespace ElementTypeNumber {
inline constexpr std::uint32_t Group = 1;
inline constexpr std::uint32_t Border = 2;
inline constexpr std::uint32_t Hole = 3;
inline constexpr std::uint32_t RectHole = 4;
inline constexpr std::uint32_t Plane = 5;
inline constexpr std::uint32_t TextGravur = 6;
inline constexpr std::uint32_t LibElement = 7;
inline constexpr std::uint32_t HPGLGravur = 8;
inline constexpr std::uint32_t DHole = 9;
inline constexpr std::uint32_t GravurItem = 10;
inline constexpr std::uint32_t SlotCircle = 11;
inline constexpr std::uint32_t MacroObject = 12;
inline constexpr std::uint32_t DXFContour = 13;
inline constexpr std::uint32_t Bolt = 14;
inline constexpr std::uint32_t GraphItem = 15;
inline constexpr std::uint32_t Bevel = 60;
} // namespace ElementTypeNumber

// Engravings with a tool of at most this diameter (micrometres) are fine
// engravings, which coated material needs milled after the coating.
inline constexpr std::int32_t FineEngravingToolDiameter = 400;

// The text, HPGL and shape engravings.
inline bool IsEngravingType(std::uint32_t type)
{
    return type == ElementTypeNumber::TextGravur || type == ElementTypeNumber::HPGLGravur ||
           type == ElementTypeNumber::GravurItem;
}

} // namespace Halvorn::PWCore
