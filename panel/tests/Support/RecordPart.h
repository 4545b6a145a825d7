// The bytes an element's DoSave writes, taken from a memory image of the
// panel file.
#pragma once

#include "Panel/Model/Element.h"
#include "Panel/Model/PanelFileWriter.h"

#include <cstdint>
#include <vector>

namespace PanelTest {

inline std::vector<std::uint8_t> RecordPart(const Halvorn::PWCore::Element& element, std::uint8_t mode = 0,
                                            bool version70 = true)
{
    Halvorn::PWCore::TCodeWrite writer(1, version70);
    const std::size_t before = writer.GetBytesWritten();
    element.DoSave(writer, mode);
    writer.FlushBlock();
    const std::size_t after = writer.GetBytesWritten();
    const std::vector<std::uint8_t> image = writer.TakeBuffer();
    return std::vector<std::uint8_t>(image.begin() + static_cast<std::ptrdiff_t>(before),
                                     image.begin() + static_cast<std::ptrdiff_t>(after));
}

} // namespace PanelTest
