// Reading a panel from a panel file or a memory image.
#include "Panel/Platte.h"

#include "Other/Hooks.h"
#include "Panel/Elements/Border.h"
#include "Panel/Elements/ElementReading.h"
#include "Panel/Elements/Group.h"
#include "Panel/Model/Element.h"
#include "Panel/Model/ElementProperties.h"
#include "Panel/Model/LoadError.h"
#include "Panel/Model/PanelFileReader.h"
#include "Panel/Model/RecordFields.h"
#include "Panel/Objects/Contour.h"
#include "Support/RandomNumbers.h"

#include <optional>

namespace Halvorn::PWCore {

namespace {

constexpr std::uint16_t HPGLFileRecord = 100;
constexpr std::uint16_t ContourFileRecord = 101;
constexpr std::uint16_t GraphicsFileRecord = 102;

} // namespace

std::unique_ptr<Element> Platte::CreateElementFromRecord(TCodeRead& reader, std::uint16_t type)
{
    std::unique_ptr<Element> element = PWCore::CreateElement(type, std::weak_ptr<Platte>(shared_from_this()));
    if (!element)
        throw TLoadError(LoadErrorBadData);
    element->Load(reader, 0);
    return element;
}

std::unique_ptr<Element> ReadElement(Platte& panel, TCodeRead& reader)
{
    for (;;) {
        RecordHeader header;
        if (!reader.ReadRecordHeader(&header))
            throw TLoadError(LoadErrorBadData);
        switch (header.type) {
        case HPGLFileRecord:
            panel.GetHPGLFiles().ReadRecord(reader, true);
            continue;
        case ContourFileRecord:
            panel.GetContourFiles().ReadRecord(reader, true);
            continue;
        case GraphicsFileRecord:
            panel.GetGraphFiles().ReadRecord(reader, panel.GetSettings().GraphicsInFile);
            continue;
        default:
            break;
        }
        std::unique_ptr<Element> element = panel.CreateElementFromRecord(reader, header.type);
        if (!element)
            continue;
        if (element->GetUnitSystem() == -1)
            element->SetUnitSystem(0);
        return element;
    }
}

Element* Platte::LoadFromFile(const wxString& path, PanelInfoBlock& block)
{
    fileName_ = path;
    TCodeRead reader(path);
    return ReadElements(reader, block);
}

Element* Platte::ReadElements(TCodeRead& reader, PanelInfoBlock& block, std::int32_t copyNumber)
{
    reader.ReadPanelInfo(&block);
    settings_.GraphicsInFile = block[32] != 0;
    hpglFiles_.ResetLoadIndices();
    contourFiles_.ResetLoadIndices();
    graphFiles_.ResetLoadIndices();

    Element* firstRead = nullptr;
    std::optional<SerialSpec> serials;
    Element::Position shift;
    const std::int32_t count = reader.GetCount();
    for (std::int32_t i = 0; i < count; ++i) {
        std::unique_ptr<Element> element = ReadElement(*this, reader);
        const auto percent = static_cast<int>(static_cast<std::int64_t>(i) * 100 / count);
        if (ProgressUpdate(0, percent, wxString()))
            throw TLoadError(LoadErrorAborted);
        if (i == 0) {
            const Element::Position position = element->GetPosition();
            const Element::Position offset = element->GetRefOffset();
            shift = Element::Position(offset.x - position.x, offset.y - position.y);
            PutLittleEndian<std::int32_t>(block.data() + PanelInfoOriginAt,
                                          GetLittleEndian<std::int32_t>(block.data() + PanelInfoOriginAt) +
                                              static_cast<std::int32_t>(shift.x));
            PutLittleEndian<std::int32_t>(block.data() + PanelInfoOriginAt + 4,
                                          GetLittleEndian<std::int32_t>(block.data() + PanelInfoOriginAt + 4) +
                                              static_cast<std::int32_t>(shift.y));
        }
        const Element::Position position = element->GetPosition();
        element->SetPosition(Element::Position(position.x + shift.x, position.y + shift.y));
        element->Update();
        if (copyNumber >= 0) {
            if (const auto* outline = dynamic_cast<const Border*>(element.get()))
                serials = ParseKeyValueList(outline->SerialInfo);
            else if (serials)
                element->ExpandSerialNumbers(static_cast<std::uint32_t>(copyNumber), *serials);
        }
        if (element->GetType() == ElementTypeNumber::DXFContour || element->GetType() == ElementTypeNumber::Group)
            element = SplitMultiContours(std::move(element), false, true);
        Element* appended = AppendElement(std::move(element));
        if (!firstRead)
            firstRead = appended;
    }
    ClearSelection(0);
    MarkFilesInUse(false, false);
    for (std::int32_t i = contourFiles_.GetCount() - 1; i >= 0; --i) {
        const auto* contour = dynamic_cast<const hvnContour*>(contourFiles_.GetFile(i));
        if (contour && contour->GetContourCount() > 1 && !contour->InUse)
            RemoveContourFile(i);
    }
    UpdateExtents(Halvorn::Box());
    for (Element* element : CollectElements(this, true, true))
        EnterUniqueId(*element, elementIds_);
    return firstRead;
}

} // namespace Halvorn::PWCore
