/*
 * Pins the byte layout of element records and of the memory image around them, by saving with
 * TCodeWrite and loading with TCodeRead from written or hand-built bytes. An image is an 18-byte
 * header, a byte telling whether panel information follows, the records and, when the writer made
 * it, eight closing zero bytes. A record is a 6-byte header of type and length plus a body. Load
 * starts at the body, so panel information and record header must be consumed first. Edge
 * machining follows the common block, name and extension as a nested record of type 60.
 */
#include "TestElement.h"

#include "Panel/Model/Bevel.h"
#include "Panel/Model/LoadError.h"
#include "Panel/Model/PanelFileReader.h"
#include "Panel/Model/PanelFileWriter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace Halvorn::PWCore;
using PanelTest::MakePanel;
using PanelTest::TestElement;
using Bytes = std::vector<std::uint8_t>;

namespace {

// The record body Save writes, and its length as the writer counts it.
Bytes SavedBody(const Element& element, bool version70 = true)
{
    TCodeWrite writer(1, version70);
    // The count already includes the image header, so it doubles as the offset of the body in the
    // buffer taken below.
    const std::size_t before = writer.GetBytesWritten();
    element.Save(writer, 0);
    // The end is counted after the flush but before TakeBuffer, which appends the closing zero
    // bytes; they must not land in the returned slice.
    writer.FlushBlock();
    const std::size_t after = writer.GetBytesWritten();
    Bytes image = writer.TakeBuffer();
    return Bytes(image.begin() + static_cast<std::ptrdiff_t>(before),
                 image.begin() + static_cast<std::ptrdiff_t>(after));
}

// A memory image of version 70 around the stream bytes.
Bytes Image(const Bytes& stream)
{
    // Version tag, then the element count 1 as a little-endian 32-bit value. The resize fills the
    // header with zeros up to byte 18. No closing bytes are added, so the data ends exactly where
    // the test's stream ends, which the truncation cases rely on.
    Bytes image{'P', 'T', '7', '0', 1, 0, 0, 0};
    image.resize(18, 0);
    image.push_back(0); // no panel information
    image.insert(image.end(), stream.begin(), stream.end());
    return image;
}

// A reader over the image that stands at its first record body.
struct RecordReader {
    // The reader is built from the member image, because the parameter has been moved from by
    // then.
    explicit RecordReader(Bytes bytes) : image(std::move(bytes)), reader(image.data(), image.size())
    {
        reader.ReadPanelInfo(nullptr);
    }
    // Must stay declared above reader: members are initialised in declaration order, and the
    // reader's constructor takes its pointer and size from this vector.
    Bytes image;
    TCodeRead reader;
};

// The ten fixed bytes of a body: 16-bit name length at 0, which counts the name's closing zero,
// 32-bit extension length at 2 and id at 6. The name and then the extension bytes follow.
Bytes CommonBlock(std::uint16_t nameLength, std::uint32_t extensionLength, std::uint32_t id)
{
    Bytes block(10);
    PutLittleEndian(block.data(), nameLength);
    PutLittleEndian(block.data() + 2, extensionLength);
    PutLittleEndian(block.data() + 6, id);
    return block;
}

Bytes Concat(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The caller passes the element in so that it can check what a failed Load left behind. An
// exception of another type is not caught here and fails the test.
void ExpectLoadError(TestElement& element, const Bytes& stream)
{
    RecordReader r(Image(stream));
    try {
        element.Load(r.reader, 0);
        ADD_FAILURE() << "no load error";
    } catch (const TLoadError& e) {
        EXPECT_EQ(e.GetCode(), 10);
    }
}

// A non-empty name costs its UTF-8 bytes plus a zero, an empty one nothing: "A" gives 10 + 2, one
// two-byte character 10 + 3. Text and zero together must fit the 16-bit length, at most 65535. So
// 65533 letters plus a two-byte character, 65535 bytes of text, lose that character and take
// 65534, while 65532 letters plus the same character fill the 65535 exactly.
TEST(ElementRecord, SaveSizeCountsCommonBlockNameExtensionAndEdgeMachining)
{
    struct Case {
        wxString name;
        std::size_t extension;
        std::int32_t frontShape;
        std::uint32_t size;
    } const cases[] = {
        {"", 0, 0, 10},
        {"A", 0, 0, 12},
        {wxString::FromUTF8("\xc3\x84"), 0, 0, 13},
        {"ab", 0, 45, 10 + 3 + 6 + 49},
        {"", 5, 0, 15},
        {wxString(L'a', 70000), 0, 0, 10 + 65535},
        // The cut keeps the two-byte character whole or not at all.
        {wxString(L'a', 65533) + wxString::FromUTF8("\xc3\x84"), 0, 0, 10 + 65534},
        {wxString(L'a', 65532) + wxString::FromUTF8("\xc3\x84"), 0, 0, 10 + 65535},
    };
    for (const Case& c : cases) {
        TestElement element;
        element.SetName(c.name);
        element.SetExtensionBytes(Bytes(c.extension, 7));
        element.GetBevel()->SetFrontShape(c.frontShape);
        // The depth is set in the cases with shape 0 too and adds nothing there; a front shape of
        // 45 is what brings in the nested record of 6 + 49 bytes.
        element.GetBevel()->SetFrontDepth(500);
        EXPECT_EQ(element.GetSaveSize(0), c.size) << c.name.length();
        // The size does not depend on the version and leaves out the record's own header.
        for (bool version70 : {false, true})
            EXPECT_EQ(SavedBody(element, version70).size(), element.GetSaveSize(0)) << c.name.length();
    }
}

TEST(ElementRecord, ALongNameIsCutAtACharacterBoundary)
{
    TestElement saved;
    // After the 65533 letters one byte would still be free, but the name is cut to a prefix: the
    // first letter of "tail" must not move up into the gap.
    saved.SetName(wxString(L'a', 65533) + wxString::FromUTF8("\xc3\x84") + "tail");
    RecordReader r(Image(SavedBody(saved)));
    TestElement loaded;
    loaded.Load(r.reader, 0);
    EXPECT_EQ(loaded.GetName(), wxString(L'a', 65533));
}

TEST(ElementRecord, CommonBlockLayout)
{
    TestElement element;
    element.SetName("ab");
    element.SetId(0x01020304);
    // The length 3 counts 'a', 'b' and the closing zero. Numbers are little-endian, so the id
    // 0x01020304 is stored as 04 03 02 01.
    EXPECT_EQ(SavedBody(element), (Bytes{0x03, 0, 0, 0, 0, 0, 0x04, 0x03, 0x02, 0x01, 'a', 'b', 0}));
}

TEST(ElementRecord, SaveThenLoadKeepsIdNameExtensionAndEdgeMachining)
{
    for (bool version70 : {false, true}) {
        const auto panel = MakePanel();
        TestElement saved(panel);
        saved.SetName(wxString::FromUTF8("Frontplatte \xc3\x84"));
        saved.SetExtensionBytes({9, 8, 7});
        saved.SetPosition({1000, 2000});
        Bevel& bevel = *saved.GetBevel();
        bevel.SetFlags(~0, 0x42);
        // This side decides the size checked after loading: 30 degrees and depth 600 give a width
        // of 600 / tan 30° = 1039, more than the 400 of the back. It is added at both ends of the
        // 4000 x 6000 outline.
        bevel.SetFrontShape(30);
        bevel.SetFrontDepth(600);
        bevel.SetBackShape(45);
        bevel.SetBackDepth(400);
        bevel.SetOuterContourOnly(true);
        saved.Update();

        TCodeWrite writer(1, version70);
        writer.WritePanelInfo(nullptr);
        writer.WriteElement(saved, 0);
        const Bytes image = writer.TakeBuffer();
        // 27 is the 18-byte header, the panel information byte and the 8 closing bytes; 6 is the
        // record header.
        EXPECT_EQ(image.size(), 27 + 6 + saved.GetSaveSize(0));

        TCodeRead reader(image.data(), image.size());
        EXPECT_EQ(reader.GetVersion(), version70 ? 70 : 64);
        EXPECT_EQ(reader.GetCount(), 1);
        reader.ReadPanelInfo(nullptr);
        RecordHeader header;
        ASSERT_TRUE(reader.ReadRecordHeader(&header));
        EXPECT_EQ(header.type, 3);
        // The header's length covers the body including the nested edge machining record, but not
        // the header itself.
        EXPECT_EQ(header.length, saved.GetSaveSize(0));

        TestElement loaded(panel);
        loaded.Load(reader, 0);
        EXPECT_EQ(loaded.GetId(), saved.GetId());
        EXPECT_EQ(loaded.GetName(), saved.GetName());
        EXPECT_EQ(loaded.GetExtensionBytes(), saved.GetExtensionBytes());
        const Bevel& read = *loaded.GetBevel();
        EXPECT_EQ(read.GetFlags(), 0x42);
        EXPECT_EQ(read.GetUnitSystem(), -1);
        EXPECT_EQ(read.GetFrontShape(), 30);
        EXPECT_EQ(read.GetFrontDepth(), 600);
        EXPECT_EQ(read.GetBackShape(), 45);
        EXPECT_EQ(read.GetBackDepth(), 400);
        EXPECT_TRUE(read.IsOuterContourOnly());
        // Update ran: size and reference offset are recomputed, not read.
        EXPECT_EQ(loaded.GetSize(), Element::Position(4000 + 2 * 1039, 6000 + 2 * 1039));
        EXPECT_EQ(loaded.updates, 1);
    }
}

TEST(ElementRecord, AStoredIdOfZeroKeepsTheIdOfTheConstructor)
{
    TestElement element;
    // Zero in the stored id field means that no id was stored, so the one given at construction
    // has to survive Load.
    const std::uint32_t id = element.GetId();
    RecordReader r(Image(CommonBlock(0, 0, 0)));
    element.Load(r.reader, 0);
    EXPECT_EQ(element.GetId(), id);
}

TEST(ElementRecord, WithoutEdgeMachiningTheNextRecordHeaderStaysBuffered)
{
    TestElement first;
    TestElement second({}, 9);
    TCodeWrite writer(2);
    writer.WritePanelInfo(nullptr);
    writer.WriteElement(first, 0);
    writer.WriteElement(second, 0);
    const Bytes image = writer.TakeBuffer();

    TCodeRead reader(image.data(), image.size());
    reader.ReadPanelInfo(nullptr);
    ASSERT_TRUE(reader.ReadRecordHeader(nullptr));
    TestElement loaded;
    // Gives the element a chamfer beforehand, so that the check below shows Load dropping it when
    // the record holds none.
    loaded.GetBevel()->SetFrontShape(45);
    const Bevel* before = loaded.GetBevel();
    // To learn whether an edge machining follows, Load reads six bytes past the ten-byte body. It
    // finds type 9 instead of 60 and leaves that header with the reader for the next
    // ReadRecordHeader.
    loaded.Load(reader, 0);
    // A new edge machining without edges for the loaded element.
    EXPECT_NE(loaded.GetBevel(), before);
    EXPECT_EQ(loaded.GetBevel()->GetFrontShape(), 0);
    EXPECT_EQ(loaded.GetBevel()->GetOwner(), &loaded);

    std::uint8_t few[5];
    // A plain read of five bytes would split the buffered six-byte header, so it is refused. The
    // throw leaves the header in place, as the next call shows.
    EXPECT_THROW(reader.Read(few, sizeof few), TLoadError);
    RecordHeader header;
    ASSERT_TRUE(reader.ReadRecordHeader(&header));
    EXPECT_EQ(header.type, 9);
    EXPECT_EQ(header.length, 10u);
}

TEST(ElementRecord, AClassWithoutEdgeMachiningDoesNotLookAhead)
{
    TestElement element;
    element.edgeMachining = false;
    Bytes stream = CommonBlock(0, 0, 5);
    // The header of a nested record, type 60 and length 49. With edgeMachining off, Load must
    // leave these six bytes in the stream, even though they look like its own edge machining.
    stream.insert(stream.end(), {60, 0, 49, 0, 0, 0});
    RecordReader r(Image(stream));
    element.Load(r.reader, 0);
    std::uint8_t next[6];
    EXPECT_EQ(r.reader.Read(next, 6), 6u);
    EXPECT_EQ(next[0], 60);
}

TEST(ElementRecord, LoadAlwaysSetsNameAndExtensionBytes)
{
    // A snapshot restored into an element whose name was set meanwhile.
    TestElement element;
    element.SetName("trial");
    element.SetExtensionBytes({1});
    RecordReader r(Image(CommonBlock(0, 0, 0)));
    element.Load(r.reader, 0);
    EXPECT_TRUE(element.GetName().empty());
    EXPECT_TRUE(element.GetExtensionBytes().empty());
}

TEST(ElementRecord, ANameEndsAtItsFirstZeroAndInvalidUtf8NeverThrows)
{
    struct Case {
        Bytes name;
        // Picks the looser check: for invalid UTF-8 the test fixes no exact text, just that fewer
        // than three characters come out.
        bool empty;
    } const cases[] = {{{'a', 'b', 0, 'c', 0}, false}, {{0xFF, 0xFE, 'A', 0}, true}};
    for (const Case& c : cases) {
        TestElement element;
        // The stored length spans the whole array, 5 bytes in the first case, so it is the inner
        // zero that ends the name at "ab".
        RecordReader r(Image(Concat(CommonBlock(static_cast<std::uint16_t>(c.name.size()), 0, 0), c.name)));
        EXPECT_NO_THROW(element.Load(r.reader, 0));
        if (c.empty)
            EXPECT_TRUE(element.GetName().empty() || element.GetName().length() < 3);
        else
            EXPECT_EQ(element.GetName(), "ab");
    }
}

TEST(ElementRecord, DataThatEndsInsideTheRecordIsALoadError)
{
    struct Case {
        Bytes stream;
        // The name is assigned after both name and extension bytes have been read. A failure up to
        // there keeps the old one; in the last case the empty stored name has already replaced
        // "kept" when the edge machining breaks off.
        bool nameKept;
    } const cases[] = {
        {Bytes{3, 0, 0}, true},                                         // inside the common block
        {Concat(CommonBlock(10, 0, 0), {'a', 'b', 'c'}), true},         // inside the name
        {Concat(CommonBlock(0, 0xFFFFFF00u, 0), {1, 2, 3}), true},      // a damaged extension length
        {Concat(CommonBlock(0, 0, 0), {60, 0, 49, 0, 0, 0, 1}), false}, // inside the edge machining
    };
    for (const Case& c : cases) {
        TestElement element;
        element.SetName("kept");
        // An extension length of 0xFFFFFF00 with three bytes present must also end in code 10, not
        // in a failed allocation.
        ExpectLoadError(element, c.stream);
        EXPECT_EQ(element.GetName() == "kept", c.nameKept);
    }
}

TEST(ElementRecord, AnOldRoundingCodeLoadsAsAChamfer)
{
    // The 49-byte body as filled here: unit system at 4, two 16-bit shapes at 5 and 7, two 32-bit
    // depths at 9 and 13, and at 17 the outer contour flag, where a non-zero value such as 7
    // counts as true.
    Bytes part(49, 0);
    part[4] = 0xFF; // unit system not set
    PutLittleEndian<std::int16_t>(part.data() + 5, 105);
    PutLittleEndian<std::int16_t>(part.data() + 7, 105);
    PutLittleEndian<std::int32_t>(part.data() + 9, 1500);
    PutLittleEndian<std::int32_t>(part.data() + 13, 2500);
    part[17] = 7;
    TestElement element;
    RecordReader r(Image(Concat(Concat(CommonBlock(0, 0, 0), {60, 0, 49, 0, 0, 0}), part)));
    element.Load(r.reader, 0);
    const Bevel& bevel = *element.GetBevel();
    EXPECT_EQ(bevel.GetFrontShape(), 45);
    // The stored depths 1500 and 2500 are not carried over: both sides come out at 300 with shape
    // 45.
    EXPECT_EQ(bevel.GetFrontDepth(), 300);
    EXPECT_EQ(bevel.GetBackShape(), 45);
    EXPECT_EQ(bevel.GetBackDepth(), 300);
    EXPECT_TRUE(bevel.IsOuterContourOnly());
}

TEST(MemoryImage, ElementsWrittenWithHeaderAbsentInformationAndClosingBytes)
{
    const auto panel = MakePanel();
    TestElement a(panel), b(panel);
    b.SetName("b");
    const Bytes image = WriteElementsToMemory({&a, &b}, *panel, 1);
    // 27 bytes of frame, 6 + 10 for the unnamed element and 6 + 12 for the one whose name takes a
    // letter and a zero.
    ASSERT_EQ(image.size(), 27 + 6 + 10 + 6 + 12);
    EXPECT_EQ(std::string(image.begin(), image.begin() + 4), "PT70");
    EXPECT_EQ(GetLittleEndian<std::int32_t>(image.data() + 4), 2);
    EXPECT_EQ(image[8], 0);
    EXPECT_EQ(image[9], 0);
    EXPECT_EQ(image[18], 0);
    EXPECT_EQ(GetLittleEndian<std::uint16_t>(image.data() + 19), 3);
    EXPECT_EQ(Bytes(image.end() - 8, image.end()), Bytes(8, 0));
}

TEST(MemoryImage, StreamBytesSurviveBlockBoundaries)
{
    // The three writes take 10, one block and one block plus 7 bytes, so the later ones start off
    // a block boundary and cross it.
    Bytes data(WriterBlockSize * 2 + 17);
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<std::uint8_t>(i * 7);
    TCodeWrite writer(0);
    writer.WritePanelInfo(nullptr);
    writer.Write(data.data(), 10);
    writer.Write(data.data() + 10, WriterBlockSize);
    writer.Write(data.data() + 10 + WriterBlockSize, data.size() - 10 - WriterBlockSize);
    const Bytes image = writer.TakeBuffer();
    TCodeRead reader(image.data(), image.size());
    reader.ReadPanelInfo(nullptr);
    Bytes read(data.size() + 100);
    // Asking for more than is left returns the number of bytes read. The 8 extra are the closing
    // zeros, which the reader hands out like stream data.
    EXPECT_EQ(reader.Read(read.data(), read.size()), data.size() + 8);
    read.resize(data.size());
    EXPECT_EQ(read, data);
}

TEST(MemoryImage, PanelInformationIsMarkedAndCheckedWhenRead)
{
    PanelInfoBlock block{};
    block[51] = 5;
    block[52] = 6;
    TCodeWrite writer(0);
    writer.WritePanelInfo(&block);
    const Bytes image = writer.TakeBuffer();
    EXPECT_EQ(image.size(), 18 + 1 + PanelInfoSize + 8);
    TCodeRead reader(image.data(), image.size());
    PanelInfoBlock read{};
    reader.ReadPanelInfo(&read);
    // The caller's block had 0 here; the writer put the marker in.
    EXPECT_EQ(read[50], 23);
    EXPECT_EQ(read[51], 5);

    // Without the markers the value at bytes 51-52 is cleared.
    Bytes unmarked = image;
    // Panel information starts at 19, behind the header and its flag byte, so this clears byte 50
    // of the block.
    unmarked[19 + 50] = 0;
    TCodeRead other(unmarked.data(), unmarked.size());
    other.ReadPanelInfo(&read);
    EXPECT_EQ(read[51], 0);
    EXPECT_EQ(read[52], 0);
}

TEST(MemoryImage, ImagesThatCannotBeReadAreRefused)
{
    // Scrambled, compressed and old images are read; a header cut short is
    // refused.
    const Bytes scrambled = {'P', 'T', '7', '0', 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // Byte 8 is set here, byte 9 in the image above; either way construction must succeed.
    const Bytes compressed = {'P', 'T', '6', '4', 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // Ten bytes are enough for version 42, while the version 70 image of the same length below is
    // refused with code 10.
    const Bytes old = {'P', 'T', '4', '2', 1, 0, 0, 0, 0, 0};
    for (const Bytes& image : {scrambled, compressed, old})
        EXPECT_NO_THROW(TCodeRead(image.data(), image.size()));
    const Bytes shortHeader = {'P', 'T', '7', '0', 0, 0, 0, 0, 0, 0};
    try {
        TCodeRead reader(shortHeader.data(), shortHeader.size());
        ADD_FAILURE();
    } catch (const TLoadError& e) {
        EXPECT_EQ(e.GetCode(), 10);
    }
    // The header is complete, so construction succeeds. Byte 18 announces panel information that
    // is not there, and the error comes when it is read.
    const Bytes noInformation = {'P', 'T', '7', '0', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    TCodeRead reader(noInformation.data(), noInformation.size());
    EXPECT_THROW(reader.ReadPanelInfo(nullptr), TLoadError);
}

} // namespace
