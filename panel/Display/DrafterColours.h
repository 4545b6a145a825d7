// The colours the drafter kinds give help elements, milled-afterwards
// elements, countersinks and natural surfaces, as style colour words.
#pragma once

#include "Display/DisplayColours.h"
#include "Display/Drafter2dBase.h"

namespace Halvorn::DrafterColours {

inline constexpr std::uint32_t HelpBlue = DisplayColours::StyleWord(DisplayColours::HelpStroke);
inline constexpr std::uint32_t HelpFill = DisplayColours::StyleWord(DisplayColours::HelpFill);
inline constexpr std::uint32_t HelpTrackLine = DisplayColours::StyleWord(DisplayColours::HelpTrack);
inline constexpr std::uint32_t HelpEdgeFrontFill = DisplayColours::StyleWord(DisplayColours::EdgeFrontHelp);
inline constexpr std::uint32_t HelpEdgeBottomFill = DisplayColours::StyleWord(DisplayColours::EdgeBackHelp);
inline constexpr std::uint32_t MilledAfterwardsRed = StyleColour(255, 0, 0, 255);
inline constexpr std::uint32_t CountersinkBlack = StyleColour(0, 0, 0, 255);
inline constexpr std::uint32_t SurfaceGrey = DisplayColours::StyleWord(DisplayColours::FaceGrey);
inline constexpr std::uint32_t Black = StyleColour(0, 0, 0, 255);
inline constexpr std::uint32_t White = StyleColour(255, 255, 255, 255);
inline constexpr std::uint32_t NoColour = StyleColour(255, 255, 255, 0);

// A decoration's colour word (alpha, red, green, blue from the top byte
// down) as a style colour word.
inline std::uint32_t StyleWordOfDecoration(std::uint64_t word)
{
    const DisplayColours::Color c = DisplayColours::FromDecorationWord(word);
    return StyleColour(c[0], c[1], c[2], c[3]);
}

// The flag tests of the style rules.
inline bool IsHelp(const PWCore::DisplayFlags& flags)
{
    return (flags.bits & PWCore::DisplayFlagBits::HelpElement) != 0;
}
inline bool IsPrinted(const PWCore::DisplayFlags& flags)
{
    return (flags.bits & PWCore::DisplayFlagBits::Printed) != 0;
}
inline bool IsMilledAfterwards(const PWCore::DisplayFlags& flags)
{
    return (flags.bits & PWCore::DisplayFlagBits::MilledAfterwards) != 0;
}
inline bool IsEngraved(const PWCore::DisplayFlags& flags)
{
    return (flags.bits & PWCore::DisplayFlagBits::Engraved) != 0;
}
inline bool IsReverse(const PWCore::DisplayFlags& flags)
{
    return flags.side == 1;
}
// The track surface held, or null for another kind.
inline const TrackSurface* AsTrack(const SurfaceVar& surface)
{
    return boost::variant2::get_if<TrackSurface>(&surface);
}
// The front and bottom edge types exchange on the reverse side.
inline StyleType SeenFrom(const PWCore::DisplayFlags& flags, StyleType type)
{
    if (!IsReverse(flags))
        return type;
    return static_cast<StyleType>(3 - static_cast<std::uint32_t>(type));
}

} // namespace Halvorn::DrafterColours
