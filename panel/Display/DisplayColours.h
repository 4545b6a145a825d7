// The fixed colours of the 2D display and the reading of the colour words
// that elements and styled paths carry. Colours are red, green, blue, alpha;
// white with alpha 0 means no colour.
#pragma once

#include "Display/DrawArea.h"
#include "Panel/Model/ElementDecoration.h"

#include <cstdint>
#include <optional>

namespace Halvorn::DisplayColours {

using Color = TDrawArea::Color;

inline constexpr Color None{255, 255, 255, 0};
inline constexpr Color Black{0, 0, 0, 255};
inline constexpr Color White{255, 255, 255, 255};
inline constexpr Color Red{255, 0, 0, 255};
inline constexpr Color Blue{0, 0, 255, 255};
inline constexpr Color HelpStroke{41, 82, 163, 255};
inline constexpr Color HelpFill{212, 223, 242, 255};
inline constexpr Color HelpTrack{108, 133, 184, 255};
inline constexpr Color FaceGrey{235, 235, 235, 255};
inline constexpr Color BackViolet{210, 192, 255, 255};
inline constexpr Color EdgeBack{232, 232, 232, 255};
inline constexpr Color EdgeBackHelp{177, 196, 226, 255};
inline constexpr Color EdgeFront{224, 224, 224, 255};
inline constexpr Color EdgeFrontHelp{192, 207, 230, 255};

// A decoration's colour word: alpha in the top byte, then red, green and
// blue in the lowest.
inline Color FromDecorationWord(std::uint64_t word)
{
    return {static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 8),
            static_cast<std::uint8_t>(word), static_cast<std::uint8_t>(word >> 24)};
}

// The inverse of FromDecorationWord.
inline std::uint32_t DecorationWord(const Color& colour)
{
    return static_cast<std::uint32_t>(colour[3]) << 24 | static_cast<std::uint32_t>(colour[0]) << 16 |
           static_cast<std::uint32_t>(colour[1]) << 8 | colour[2];
}

// A styled path's colour word: red in the lowest byte, alpha in the top.
inline Color FromStyleWord(std::uint32_t word)
{
    return {static_cast<std::uint8_t>(word), static_cast<std::uint8_t>(word >> 8),
            static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 24)};
}

// The inverse of FromStyleWord.
constexpr std::uint32_t StyleWord(const Color& colour)
{
    return static_cast<std::uint32_t>(colour[0]) | static_cast<std::uint32_t>(colour[1]) << 8 |
           static_cast<std::uint32_t>(colour[2]) << 16 | static_cast<std::uint32_t>(colour[3]) << 24;
}

// The colour of a decoration that is one colour; nothing for any other
// kind.
inline std::optional<Color> SingleColour(const PWCore::ElementDecoration& decoration)
{
    if (const auto* word = std::get_if<std::uint32_t>(&decoration))
        return FromDecorationWord(*word);
    return std::nullopt;
}

} // namespace Halvorn::DisplayColours
