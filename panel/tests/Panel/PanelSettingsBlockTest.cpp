// The panel settings in the panel information block: the field layout, the
// sign-extended minimal grid distance, the special processings and the
// serial text kept inside their fields.
#include "Panel/Model/PanelSettings.h"
#include "Panel/Model/RecordFields.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Halvorn::PWCore;

namespace {

// Writes settings unlike the defaults into a prefilled block, checks single offsets and reads the
// block into a second object. The round trip loses some things on purpose of the format: 200 is
// stored as 200 - 256 = -56, and a replaced letter stays an underscore.
TEST(PanelSettingsBlock, FieldsGoWhereTheBlockSaysAndComeBack)
{
    PanelSettings settings;
    settings.GridSize = {250, 750};
    settings.GridOffset = {-10, 20};
    settings.GridMinDiff = 200;
    settings.GridOn = true;
    settings.ViewOrg = true;
    settings.ShowHelpElements = false;
    settings.CrossWire = true;
    settings.Units = -1;
    settings.GraphicsInFile = false;
    settings.Origin = {5000, -7000};
    settings.SerialText = wxString::FromUTF8("Nr. \xC3\xA4");
    // The literal is split because a hex escape takes in all hex digits that follow: the D of DGR
    // would otherwise become part of the escape.
    settings.SpecialProcessings.Append({wxString::FromUTF8("\xC3\xA4"
                                                           "DGR"),
                                        2500});
    PanelInfoBlock block;
    // The 0xEE filling shows that WriteToBlock sets the bytes it has no value for as well, rather
    // than leaving them alone.
    block.fill(0xEE);
    settings.WriteToBlock(block);

    EXPECT_EQ(GetLittleEndian<std::int32_t>(block.data() + 4), 750);
    EXPECT_EQ(GetLittleEndian<std::int32_t>(block.data() + 8), -10);
    EXPECT_EQ(GetLittleEndian<std::int16_t>(block.data() + 16), -56);
    EXPECT_EQ(block[18], 1);
    EXPECT_EQ(block[20], 1 | 2);
    EXPECT_EQ(block[22], 1);
    EXPECT_EQ(block[23], 0xFF);
    EXPECT_EQ(block[32], 0);
    // A 16-bit count at 51 is followed by entries of eight bytes from 53 on: four for the name and
    // four for the value, hence the value at 57.
    EXPECT_EQ(GetLittleEndian<std::uint16_t>(block.data() + 51), 1);
    EXPECT_EQ(std::string(block.begin() + 53, block.begin() + 57), "_DGR");
    EXPECT_EQ(GetLittleEndian<std::int32_t>(block.data() + 57), 2500);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(block.data() + 599)), "Nr. \xE4");
    EXPECT_EQ(GetLittleEndian<std::int32_t>(block.data() + 653), -7000);
    EXPECT_EQ(block[24], 0); // the rest zeroed

    PanelSettings back;
    back.SerialText = "kept";
    back.ReadFromBlock(block);
    EXPECT_EQ(back.GridSize, settings.GridSize);
    EXPECT_EQ(back.GridOffset, settings.GridOffset);
    EXPECT_EQ(back.GridMinDiff, -56);
    EXPECT_TRUE(back.GridOn);
    EXPECT_FALSE(back.ShowHelpElements);
    EXPECT_EQ(back.Units, -1);
    EXPECT_FALSE(back.GraphicsInFile);
    EXPECT_EQ(back.Origin, settings.Origin);
    EXPECT_EQ(back.SerialText, "kept"); // never read back
    ASSERT_EQ(back.SpecialProcessings.Count(), 1);
    EXPECT_EQ(back.SpecialProcessings.GetAt(0), (SpecialProcessingEntry{"_DGR", 2500}));
}

TEST(PanelSettingsBlock, LongListsAndTextsStayInTheirFields)
{
    PanelSettings plain;
    plain.Origin = {123, 456};
    plain.SerialText = wxString('x', 60);
    PanelInfoBlock without;
    plain.WriteToBlock(without);
    // The text field is 50 bytes long, from 599 to 648. Of 60 characters 49 are kept, because the
    // last byte must stay zero to end the text.
    EXPECT_EQ(std::count(without.begin() + 599, without.begin() + 649, 'x'), 49);
    EXPECT_EQ(without[648], 0);

    PanelSettings many = plain;
    // The modulo keeps each name at exactly four characters, the full width of a name field.
    for (int i = 0; i < 70; ++i)
        many.SpecialProcessings.Append({"SP" + std::to_string(i % 10) + "X", i});
    PanelInfoBlock block;
    many.WriteToBlock(block);
    // The stored count is that of the entries written, 68 of the 70. They end at 53 + 68 * 8 =
    // 597, so from there on the block must equal the one without entries.
    EXPECT_EQ(GetLittleEndian<std::uint16_t>(block.data() + 51), 68);
    EXPECT_TRUE(std::equal(block.begin() + 597, block.end(), without.begin() + 597));

    // A count above 68 in a block is read as 68.
    PutLittleEndian<std::uint16_t>(block.data() + 51, 300);
    PanelSettings back;
    // A 69th entry would begin at 597 and run into the serial text at 599, so the reader has to
    // limit the count itself.
    back.ReadFromBlock(block);
    EXPECT_EQ(back.SpecialProcessings.Count(), 68);
}

TEST(PanelSettingsBlock, NewSettingsGiveTheDefaultBlock)
{
    PanelInfoBlock block;
    block.fill(0xEE);
    PanelSettings().WriteToBlock(block);
    // Starts from zeros and lists just the bytes that differ. The whole block is compared, so a
    // changed default has to be entered here too.
    PanelInfoBlock expected{};
    PutLittleEndian<std::int32_t>(expected.data(), 500);
    PutLittleEndian<std::int32_t>(expected.data() + 4, 500);
    expected[16] = 4;
    expected[20] = 1; // reference points shown
    expected[21] = 1;
    expected[22] = 1;
    expected[32] = 1;
    EXPECT_EQ(block, expected);
}

TEST(PanelSettingsBlock, EntriesAndSerialTextByteForByte)
{
    PanelSettings settings;
    settings.SpecialProcessings.Append({"EDGR", 1000});
    settings.SpecialProcessings.Append({"A", 2000});
    settings.SpecialProcessings.Append({wxString::FromUTF8("\xC3\x84"
                                                           "bc"),
                                        3000});
    settings.SerialText = wxString::FromUTF8("Nr. 1 \xE2\x82\xAC"); // the euro sign is not ISO-8859-1
    PanelInfoBlock block;
    settings.WriteToBlock(block);
    // Entry 1 starts at 53 + 8 = 61 and entry 2 at 69. Short names are padded with zeros, so the
    // expected strings need an explicit length; a plain literal would end at the first zero.
    EXPECT_EQ(std::string(block.begin() + 61, block.begin() + 65), std::string("A\0\0\0", 4));
    EXPECT_EQ(std::string(block.begin() + 69, block.begin() + 73), std::string("_bc\0", 4));
    EXPECT_EQ(GetLittleEndian<std::int32_t>(block.data() + 73), 3000);
    // One character that cannot be converted empties the entire field: not even the leading "Nr. 1
    // " is written.
    EXPECT_TRUE(std::all_of(block.begin() + 599, block.begin() + 649, [](std::uint8_t b) { return b == 0; }));

    PanelSettings back;
    back.ReadFromBlock(block);
    ASSERT_EQ(back.SpecialProcessings.Count(), 3);
    // The padding is cut off again on reading, so "A" comes back as one character.
    EXPECT_EQ(back.SpecialProcessings.GetAt(1), (SpecialProcessingEntry{"A", 2000}));
    EXPECT_EQ(back.SpecialProcessings.GetAt(2), (SpecialProcessingEntry{"_bc", 3000}));
}

} // namespace
