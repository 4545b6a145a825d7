/*
 * Converts the settings to and from fixed byte positions of the panel information block, numbers
 * in little-endian order. WriteToBlock and ReadFromBlock mirror each other field by field, so a
 * position or bit changed in one has to change in the other, and files already written depend on
 * it. Both limit the special processings to the room the block has.
 */
#include "Panel/Model/PanelSettings.h"

#include "Panel/Model/RecordFields.h"

#include <algorithm>
#include <string>

namespace Halvorn::PWCore {

namespace {

constexpr std::size_t SpecialCountAt = 51;
constexpr std::size_t SpecialEntriesAt = 53;
// 4 bytes of code and 4 of amount. Entry 67, the last, starts at 53 + 8 * 67 = 589 and ends at
// 596, short of the serial text.
constexpr std::size_t SpecialEntrySize = 8;
constexpr std::size_t SerialTextAt = 599;

std::int32_t Int32At(const PanelInfoBlock& block, std::size_t at)
{
    return GetLittleEndian<std::int32_t>(block.data() + at);
}

void PutInt32(PanelInfoBlock& block, std::size_t at, long value)
{
    PutLittleEndian<std::int32_t>(block.data() + at, static_cast<std::int32_t>(value));
}

} // namespace

void PanelSettings::WriteToBlock(PanelInfoBlock& block) const
{
    // Whatever is not set below stays zero, including bytes 49 and 50, where
    // TCodeWrite::WritePanelInfo puts its markers.
    block.fill(0);
    PutInt32(block, 0, GridSize.x);
    PutInt32(block, 4, GridSize.y);
    PutInt32(block, 8, GridOffset.x);
    PutInt32(block, 12, GridOffset.y);
    // Values from -128 to 127 survive; 200 (0xC8) is stored as -56 and read back so.
    PutLittleEndian<std::int16_t>(block.data() + 16, static_cast<std::int8_t>(GridMinDiff & 0xFF));
    block[18] = GridOn ? 1 : 0;
    block[19] = GridView ? 1 : 0;
    // Bit 1 is inverted: it is set when help elements are hidden, so a zeroed byte reads as shown.
    block[20] = static_cast<std::uint8_t>((ViewOrg ? 1 : 0) | (ShowHelpElements ? 0 : 2) | (HelpElementsOnly ? 4 : 0));
    block[21] = WireMode ? 1 : 0;
    block[22] = CrossWire ? 1 : 0;
    block[23] = static_cast<std::uint8_t>(Units);
    block[32] = GraphicsInFile ? 1 : 0;

    const std::vector<SpecialProcessingEntry> entries = SpecialProcessings.GetEntries();
    const std::size_t count = std::min<std::size_t>(entries.size(), MaxBlockSpecialProcessings);
    PutLittleEndian<std::uint16_t>(block.data() + SpecialCountAt, static_cast<std::uint16_t>(count));
    for (std::size_t i = 0; i < count; ++i) {
        std::uint8_t* entry = block.data() + SpecialEntriesAt + SpecialEntrySize * i;
        const wxString& code = entries[i].Code;
        // A code shorter than 4 characters keeps zeros behind it, which end it on reading; a
        // longer one is cut.
        for (std::size_t k = 0; k < 4 && k < code.length(); ++k) {
            const wxUniChar c = code[k];
            entry[k] = c.GetValue() < 0x80 ? static_cast<std::uint8_t>(c.GetValue()) : '_';
        }
        PutLittleEndian<std::int32_t>(entry + 4, entries[i].Amount);
    }

    // ISO-8859-1 or nothing; a zero ends the text.
    const bool latin1 =
        std::all_of(SerialText.begin(), SerialText.end(), [](const wxUniChar c) { return c.GetValue() < 0x100; });
    // At most bytes 599-647 are filled, which leaves 648 as the closing zero before the origin at
    // 649.
    std::size_t length = 0;
    for (wxString::const_iterator c = SerialText.begin();
         latin1 && c != SerialText.end() && length < MaxBlockSerialBytes; ++c) {
        if (*c == 0)
            break;
        block[SerialTextAt + length++] = static_cast<std::uint8_t>((*c).GetValue());
    }
    PutInt32(block, PanelInfoOriginAt, Origin.x);
    PutInt32(block, PanelInfoOriginAt + 4, Origin.y);
}

void PanelSettings::ReadFromBlock(const PanelInfoBlock& block)
{
    GridSize = {Int32At(block, 0), Int32At(block, 4)};
    GridOffset = {Int32At(block, 8), Int32At(block, 12)};
    GridMinDiff = GetLittleEndian<std::int16_t>(block.data() + 16);
    GridOn = block[18] != 0;
    GridView = block[19] != 0;
    ViewOrg = (block[20] & 1) != 0;
    ShowHelpElements = (block[20] & 2) == 0;
    HelpElementsOnly = (block[20] & 4) != 0;
    WireMode = block[21] != 0;
    CrossWire = block[22] != 0;
    Units = static_cast<std::int8_t>(block[23]);
    GraphicsInFile = block[32] != 0;

    // The number comes from the file and can be up to 65,535; the limit keeps the loop inside the
    // block.
    const std::size_t count = std::min<std::size_t>(GetLittleEndian<std::uint16_t>(block.data() + SpecialCountAt),
                                                    MaxBlockSpecialProcessings);
    std::vector<SpecialProcessingEntry> entries;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* entry = block.data() + SpecialEntriesAt + SpecialEntrySize * i;
        // A code that uses all 4 bytes has no zero; find then gives entry + 4 and the length is 4.
        const std::size_t length = std::find(entry, entry + 4, 0) - entry;
        entries.push_back({wxString(reinterpret_cast<const char*>(entry), wxConvISO8859_1, length),
                           GetLittleEndian<std::int32_t>(entry + 4)});
    }
    SpecialProcessings.Replace(std::move(entries));
    Origin = {Int32At(block, PanelInfoOriginAt), Int32At(block, PanelInfoOriginAt + 4)};
}

} // namespace Halvorn::PWCore
