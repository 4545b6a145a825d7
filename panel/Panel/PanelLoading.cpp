// Reading a panel from a panel file or a memory image.
#include "Panel/Platte.h"

#include "Other/UserNotices.h"
#include "Panel/Elements/Border.h"
#include "Panel/Elements/ElementReading.h"
#include "Panel/Elements/Group.h"
#include "Panel/Elements/LibElement.h"
#include "Panel/Model/Element.h"
#include "Panel/Model/ElementProperties.h"
#include "Panel/Model/LoadError.h"
#include "Panel/Model/PanelFileReader.h"
#include "Panel/Model/RecordFields.h"
#include "Panel/Objects/Contour.h"
#include "Panel/PanelRecords.h"

#include <cstdlib>
#include <limits>
#include <optional>

namespace Halvorn::PWCore {

namespace {

// Record types that carry imported files instead of elements; ReadElement handles them before it
// tries to create an element.
constexpr std::uint16_t HPGLFileRecord = 100;
constexpr std::uint16_t ContourFileRecord = 101;
constexpr std::uint16_t GraphicsFileRecord = 102;

// No sound element lies further from the origin (about a kilometre): the
// moves of a load or a paste then stay far inside 32 bits.
constexpr std::int64_t PositionLimit = std::int64_t{1} << 30;

// The sum of two coordinates; a sum outside 32 bits is bad data.
std::int32_t CoordinateSum(std::int64_t a, std::int64_t b)
{
    // Added in 64 bits, so that two 32-bit coordinates cannot overflow before the range check sees
    // their sum.
    const std::int64_t sum = a + b;
    if (sum < std::numeric_limits<std::int32_t>::min() || sum > std::numeric_limits<std::int32_t>::max())
        throw TLoadError(LoadErrorBadData, "A position of the panel file lies outside the coordinates");
    return static_cast<std::int32_t>(sum);
}

} // namespace

std::unique_ptr<Element> Platte::CreateElementFromRecord(TCodeRead& reader, std::uint16_t type)
{
    // shared_from_this requires that a shared_ptr already owns the panel; otherwise it throws
    // std::bad_weak_ptr.
    std::unique_ptr<Element> element = PWCore::CreateElement(type, std::weak_ptr<Platte>(shared_from_this()));
    if (!element)
        throw TLoadError(LoadErrorBadData);
    // A value the element refuses (a reference point of no known kind, say)
    // makes the record bad data.
    try {
        // Only a ValueError is turned into a load error; a TLoadError or any other exception
        // passes through unchanged.
        element->Load(reader, 0);
    } catch (const Halvorn::ValueError& error) {
        throw TLoadError(LoadErrorBadData, error.Message());
    }
    // A library element gives way to the elements it was turned into.
    if (auto* library = dynamic_cast<LibElement*>(element.get()); library && library->GetReplacement())
        return library->TakeReplacement();
    return element;
}

std::unique_ptr<Element> ReadElement(Platte& panel, TCodeRead& reader)
{
    // Loops past file records until an element is complete. File records thus do not use up the
    // element count that ReadElements works through, and a stream that ends before the next
    // element is bad data.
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
        const Element::Position position = element->GetPosition();
        // Widened before std::abs, because the absolute value of the smallest 32-bit number does
        // not fit in 32 bits.
        if (std::abs(std::int64_t{position.x}) > PositionLimit || std::abs(std::int64_t{position.y}) > PositionLimit)
            throw TLoadError(LoadErrorBadData, "An element of the panel file lies outside the panel's coordinates");
        // A unit system of -1 never leaves this function; it is replaced by 0.
        if (element->GetUnitSystem() == -1)
            element->SetUnitSystem(0);
        return element;
    }
}

Element* Platte::LoadFromFile(const wxString& path, PanelInfoBlock& block)
{
    // Set before reading starts, so the panel keeps this name even when the load throws.
    fileName_ = path;
    TCodeRead reader(path);
    return ReadElements(reader, block);
}

Element* Platte::ReadElements(TCodeRead& reader, PanelInfoBlock& block, std::int32_t copyNumber)
{
    // Must come first: it moves the reader to the first record and fills the block that the next
    // line consults.
    reader.ReadPanelInfo(&block);
    // Needed before the first ReadElement, which passes this setting on when it meets a graphics
    // file record.
    settings_.GraphicsInFile = block[32] != 0;
    files_.ResetLoadIndices();

    Element* firstRead = nullptr;
    std::optional<SerialSpec> serials;
    Element::Position shift;
    // With a count of 0 the loop is skipped and the function returns null.
    const std::int32_t count = reader.GetCount();
    for (std::int32_t i = 0; i < count; ++i) {
        std::unique_ptr<Element> element = ReadElement(*this, reader);
        // Multiplied in 64 bits, since i * 100 would overflow 32 bits from i = 21,474,837 on.
        // Element 3 of a count of 8 reports 300 / 8 = 37 percent; 100 is never reached here.
        const auto percent = static_cast<int>(static_cast<std::int64_t>(i) * 100 / count);
        // A true result cancels the load by exception; the elements read before this one have
        // already been appended to the panel.
        if (ProgressUpdate(GetProgramSettings(), 0, percent, wxString()))
            throw TLoadError(LoadErrorAborted);
        // The first element fixes the shift for the whole panel, chosen so that it lands on its
        // own reference offset. With position (5000, 2000) and offset (100, 0) the shift is
        // (-4900, -2000), and a later element at (6000, 2500) moves to (1100, 500).
        if (i == 0) {
            const Element::Position position = element->GetPosition();
            const Element::Position offset = element->GetRefOffset();
            shift = Element::Position(CoordinateSum(offset.x, -std::int64_t{position.x}),
                                      CoordinateSum(offset.y, -std::int64_t{position.y}));
            // The origin stored in the block moves by the same shift, which keeps it in place
            // relative to the elements.
            PutLittleEndian<std::int32_t>(
                block.data() + PanelInfoOriginAt,
                CoordinateSum(GetLittleEndian<std::int32_t>(block.data() + PanelInfoOriginAt), shift.x));
            PutLittleEndian<std::int32_t>(
                block.data() + PanelInfoOriginAt + 4,
                CoordinateSum(GetLittleEndian<std::int32_t>(block.data() + PanelInfoOriginAt + 4), shift.y));
        }
        const Element::Position position = element->GetPosition();
        element->SetPosition(Element::Position(CoordinateSum(position.x, shift.x), CoordinateSum(position.y, shift.y)));
        element->Update();
        // A negative copy number leaves serial numbers unexpanded. Otherwise the border supplies
        // the specification, so only elements that come after it in the stream are expanded.
        if (copyNumber >= 0) {
            if (const auto* outline = dynamic_cast<const Border*>(element.get()))
                serials = ParseKeyValueList(outline->GetSerialInfo());
            else if (serials)
                element->ExpandSerialNumbers(static_cast<std::uint32_t>(copyNumber), *serials);
        }
        // Splitting takes ownership and hands back the element to append, so it has to happen
        // before AppendElement.
        if (element->GetType() == ElementTypeNumber::DXFContour || element->GetType() == ElementTypeNumber::Group)
            element = SplitMultiContours(std::move(element), false, true);
        Element* appended = AppendElement(std::move(element));
        if (!firstRead)
            firstRead = appended;
    }
    ClearSelection(0);
    // Refreshes the use marks after all splitting; the loop below relies on them to tell which
    // contour files still have a user.
    MarkFilesInUse(false, false);
    // Counts down so that removing a file does not disturb the indices still to be visited.
    for (std::int32_t i = files_.OwnContourFiles().GetCount() - 1; i >= 0; --i) {
        const auto* contour = dynamic_cast<const hvnContour*>(files_.OwnContourFiles().GetFile(i));
        // Drops only files with several contours that no element uses any more; an unused file
        // with a single contour stays.
        if (contour && contour->GetContourCount() > 1 && !contour->InUse)
            RemoveContourFile(i);
    }
    UpdateExtents(Halvorn::Box());
    // Runs last, so the ids are entered for the elements the panel holds after replacement and
    // splitting.
    for (Element* element : CollectElements(this, true, true))
        EnterUniqueId(*element, elementIds_);
    return firstRead;
}

} // namespace Halvorn::PWCore
