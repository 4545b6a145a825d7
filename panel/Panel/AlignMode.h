// The modes of the align-and-distribute tool, one per axis, and the anchor
// of an element under them.
#pragma once

#include "Geometry/Point.h"

#include <cstdint>

namespace Halvorn::PWCore {

class Element;

namespace AlignMode {
inline constexpr std::int32_t None = 0;
// Left (x) or top (y).
inline constexpr std::int32_t Low = 1;
inline constexpr std::int32_t Centre = 2;
// Right (x) or bottom (y).
inline constexpr std::int32_t High = 3;
// Equal gaps (distribution only); as an anchor the left or bottom edge.
inline constexpr std::int32_t EqualGaps = 4;
inline constexpr std::int32_t Reference = 5;
} // namespace AlignMode

// The reference codes of alignment: the first or last selected element, the
// outline; and of distribution: the panel, the panel with margins (any
// other code: the selection itself).
namespace AlignReference {
inline constexpr std::int32_t FirstSelected = 0;
inline constexpr std::int32_t LastSelected = 1;
inline constexpr std::int32_t Panel = 2;
inline constexpr std::int32_t PanelWithMargins = 3;
} // namespace AlignReference

// The element's anchor on its box (left = position - reference offset, y
// up, halves truncated toward zero): x is the left edge (modes 1 and 4),
// the centre (2), the right edge (3), the position (5), else 0; y the top
// (1), the centre (2), the bottom (3 and 4), the position (5), else 0.
Halvorn::Point<long, 3u> GetAlignAnchor(const Element& element, std::int32_t horizontal, std::int32_t vertical);

} // namespace Halvorn::PWCore
