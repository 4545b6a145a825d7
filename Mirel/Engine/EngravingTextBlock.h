// The engraving text of an engine built with fonts: the text settings its
// lines are laid out with (height, target width, font number and kind,
// tool diameter, flag, mirror bits, width factor and slant).
#pragma once

#include <cstdint>

namespace Halvorn::Mirel {

struct EngravingTextSettings {
    std::int32_t height = 0;
    std::int32_t width = 0;
    std::int32_t fontNumber = -1;
    std::int32_t fontKind = 0;
    std::int32_t toolDiameter = 0;
    std::int32_t reserved = 0;
    std::int32_t flag = 0;
    std::int32_t mirror = 0; // bit 0 the width was negative, bit 1 the height
    double widthFactor = 1.0;
    double slant = 0.0;
};

class EngravingTextBlock {
public:
    // The height of the lines made or restyled from now on.
    void SetHeight(std::int32_t h);
    // The font of the lines made or restyled from now on.
    void SetFont(std::int32_t number, std::int32_t kind);

    EngravingTextSettings settings;
};

} // namespace Halvorn::Mirel
