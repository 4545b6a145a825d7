// A test element that stores its position in its record (8 bytes) and may
// show one colour, so that panels of test elements can be saved and read
// back; its box is (-2, -1)-(2, 1) mm around its reference point. Type 200
// (no element class of the system) unless told otherwise;
// RegisterPlacedElement makes the panel reader know it.
#pragma once

#include "TestElement.h"

#include "Panel/Elements/ElementReading.h"
#include "Panel/Model/PanelFileReader.h"
#include "Panel/Model/PanelFileWriter.h"
#include "Panel/Model/RecordFields.h"

#include <memory>
#include <vector>

namespace PanelTest {

inline constexpr std::uint32_t PlacedType = 200;

class PlacedElement : public TestElement {
public:
    explicit PlacedElement(std::weak_ptr<Halvorn::PWCore::ElementPanel> panel, std::uint32_t type = PlacedType)
        : TestElement(std::move(panel), type)
    {
        surfaces = {RectangleSurface(-2, -1, 2, 1)};
        Update();
    }
    void DoSave(Halvorn::PWCore::TCodeWrite& writer, std::uint8_t) const override
    {
        std::uint8_t bytes[8];
        Halvorn::PWCore::PutLittleEndian<std::int32_t>(bytes, static_cast<std::int32_t>(position_.x));
        Halvorn::PWCore::PutLittleEndian<std::int32_t>(bytes + 4, static_cast<std::int32_t>(position_.y));
        writer.Write(bytes, sizeof bytes);
    }
    void DoLoad(Halvorn::PWCore::TCodeRead& reader, std::uint8_t) override
    {
        std::uint8_t bytes[8];
        Halvorn::PWCore::ReadExactly(reader, bytes, sizeof bytes);
        position_ = Position(Halvorn::PWCore::GetLittleEndian<std::int32_t>(bytes),
                             Halvorn::PWCore::GetLittleEndian<std::int32_t>(bytes + 4));
    }
    std::uint32_t DoGetSaveSize(std::uint8_t) const override { return 8; }
    std::vector<std::uint32_t> GetUsedColors() const override { return {colour}; }

    std::uint32_t colour = 0;
};

inline void RegisterPlacedElement()
{
    Halvorn::PWCore::RegisterElementClass(
        PlacedType,
        [](std::weak_ptr<Halvorn::PWCore::ElementPanel> panel,
           const Halvorn::PWCore::Element* source) -> std::unique_ptr<Halvorn::PWCore::Element> {
            auto element = std::make_unique<PlacedElement>(std::move(panel));
            if (source && !element->CopyFrom(*source))
                return nullptr;
            return element;
        });
}

} // namespace PanelTest
