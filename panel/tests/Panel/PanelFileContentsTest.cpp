// Saving and loading panels: the layout of a saved empty panel, the load
// shift and unique ids, unknown records, the flags and version a panel is
// saved with, a failed save, the edge grinding in the information block,
// the memory image of a selection and a stopped load.
#include "PanelConfiguration.h"
#include "PlacedElement.h"
#include "TestFiles.h"

#include "Other/UserNotices.h"
#include "Panel/Elements/Border.h"
#include "Panel/Elements/ElementReading.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Model/LoadError.h"
#include "Panel/Model/PanelFileReader.h"
#include "Panel/Model/PanelFileWriter.h"
#include "Panel/Model/RecordFields.h"
#include "Panel/Model/SaveError.h"
#include "RecordedNotices.h"
#include "TestElement.h"

#include <gtest/gtest.h>

#include <wx/mstream.h>
#include <wx/txtstrm.h>
#include <wx/zipstrm.h>

#include <filesystem>
#include <fstream>
#include <iterator>

using namespace Halvorn::PWCore;
using Bytes = std::vector<std::uint8_t>;
using Position = Element::Position;

namespace {

using PanelTest::PlacedElement;
using PanelTest::PlacedType;

// Gives a test a folder and a panel of its own. The panel comes from its member initializer, which
// runs before the constructor body, so nothing MakePanel needs can come from the two setup calls
// there.
struct PanelFile : testing::Test {
    PanelFile()
    {
        PanelTest::UseConfiguration();
        // Loading creates elements by their type number, so the test element's type has to be
        // registered before a saved file is read back.
        PanelTest::RegisterPlacedElement();
        std::string pattern = (std::filesystem::temp_directory_path() / "pw-panelfile-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            folder = pattern;
    }
    ~PanelFile() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    wxString File(const std::string& name) const { return wxString::FromUTF8((folder / name).string()); }
    Bytes Read(const wxString& path) const
    {
        std::ifstream in(path.utf8_string(), std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    // Appends an element at the given position and updates it. The panel takes ownership; the
    // returned pointer is for use only while that panel lives.
    PlacedElement* Place(std::int32_t x, std::int32_t y)
    {
        auto* e = static_cast<PlacedElement*>(panel->AppendElement(std::make_unique<PlacedElement>(panel)));
        e->SetPosition({x, y});
        e->Update();
        return e;
    }
    // The load error of loading the file into the panel; 0 when it loads.
    static std::int32_t LoadErrorOf(Platte& into, const wxString& path)
    {
        PanelInfoBlock block{};
        // Only load errors become a code. Another kind of exception leaves the function and fails
        // the test, so it cannot pass for a successful load.
        try {
            into.LoadFromFile(path, block);
        } catch (const TLoadError& error) {
            return error.GetCode();
        }
        return 0;
    }
    void Save(const wxString& path, const PanelInfoBlock* block = nullptr, bool compress = true)
    {
        // SaveToFile takes the archive name as a variable because it can change it: the name is
        // emptied when no separate archive is written. The local copy keeps that from the callers.
        wxString archive = File("external.zip");
        panel->SaveToFile(path, block, archive, false, compress);
    }

    std::filesystem::path folder;
    std::shared_ptr<Platte> panel = PanelTest::MakePanel();
};

TEST_F(PanelFile, EmptyPanelLayout)
{
    const wxString path = File("empty.plw");
    // Set first so that the cleared flag after the save proves something; a panel that was
    // unmodified from the start would pass regardless.
    panel->SetModified();
    // Saved without compression so that the offsets below are fixed; a compressed stream would
    // move the archive.
    Save(path, nullptr, false);
    EXPECT_FALSE(panel->IsModified());
    const Bytes bytes = Read(path);
    ASSERT_GT(bytes.size(), 700u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "PT64");
    EXPECT_EQ(GetLittleEndian<std::int32_t>(bytes.data() + 4), 0);
    EXPECT_EQ(bytes[8], 0);
    EXPECT_EQ(bytes[9], 1);
    // An information block is present although the caller passed none: SaveToFile writes one
    // itself, unlike SaveToMemory, which leaves this byte 0.
    EXPECT_EQ(bytes[18], 1);
    // The block starts at 19, so its marker bytes 49 and 50 are at 68 and 69 of the file and hold
    // 0 and 23.
    EXPECT_EQ(bytes[68], 0);
    EXPECT_EQ(bytes[69], 23);
    // These four bytes are the signature of a zip entry's local header, so the archive follows
    // directly on the stream.
    EXPECT_EQ(std::string(bytes.begin() + 696, bytes.begin() + 700), "PK\x03\x04");

    // The archive reads on its own: its offsets count from its first byte.
    wxMemoryInputStream memory(bytes.data() + 696, bytes.size() - 696);
    wxZipInputStream zip(memory);
    std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry());
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->GetName(), "Sysinfo");
    wxTextInputStream text(zip, " \t", wxConvUTF8);
    EXPECT_EQ(text.ReadLine(), "[PLW]");
    entry.reset(zip.GetNextEntry());
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->GetName(), "INFO");
    char info[16]{};
    // One byte less than the array is read, which keeps the last zero as the terminator for the
    // string comparison.
    zip.Read(info, sizeof info - 1);
    EXPECT_STREQ(info, "Format=0\r\n");

    // And through the reader of the whole file.
    TCodeRead reader(path);
    std::unique_ptr<wxInputStream> sysinfo = reader.OpenArchiveEntry("Sysinfo");
    ASSERT_TRUE(sysinfo);
}

TEST_F(PanelFile, TheSystemDescriptionNamesTheRunningProgramsVersion)
{
    // Empty unless the panel's program sets it, then the text it set.
    GlobalSettingsRecord program = PanelTest::TestSettings();
    for (const char* version : {"", "6.6.2-2.3504+linux-x86_64"}) {
        program.ProgramVersion = version;
        panel = std::make_shared<Platte>(program);
        const wxString path = File("version.plw");
        Save(path);
        TCodeRead reader(path);
        std::unique_ptr<wxInputStream> sysinfo = reader.OpenArchiveEntry("Sysinfo");
        ASSERT_TRUE(sysinfo);
        wxTextInputStream text(*sysinfo, " \t", wxConvUTF8);
        EXPECT_EQ(text.ReadLine(), "[PLW]");
        // The Version line is written for the empty text too, so a reader finds it second in both
        // cases.
        EXPECT_EQ(text.ReadLine(), wxString("Version=") + version);
    }
    // The panel reads its record until it goes.
    panel = PanelTest::MakePanel();
}

TEST_F(PanelFile, LoadMovesTheFirstBoxToTheOriginAndMakesIdsUnique)
{
    PlacedElement* first = Place(5000, 3000);
    // The offset puts the first box's corner at 5000 - 2000 = 3000 and 3000 - 1000 = 2000. The
    // expected values below rest on this, so the test stops if it differs.
    ASSERT_EQ(first->GetRefOffset(), (Position{2000, 1000}));
    PlacedElement* second = Place(10000, 8000);
    // Forces a duplicate id into the file. On loading, the element read first keeps the id and the
    // later one gets a new one.
    second->SetId(first->GetId());
    PanelInfoBlock block;
    Platte::FillPanelInfo(*panel, block, false);
    const wxString path = File("shift.plw");
    Save(path, &block);

    const auto loaded = PanelTest::MakePanel();
    PanelInfoBlock back{};
    Element* e = loaded->LoadFromFile(path, back);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(loaded->GetFileName(), path);
    // The shift of -3000 and -2000 brings the box's corner to 0, 0, which leaves the reference
    // point at its offset 2000, 1000. The second element moves by the same amount, from 10000,
    // 8000 to 7000, 6000, so distances are kept.
    EXPECT_EQ(e->GetPosition(), (Position{2000, 1000}));
    Element* other = e->GetNext();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->GetPosition(), (Position{7000, 6000}));
    // The caller learns the applied shift from the returned block: x at 649 and y at 653, as
    // little-endian 32-bit numbers. The block's other data can be moved along with it.
    EXPECT_EQ(GetLittleEndian<std::int32_t>(back.data() + 649), -3000);
    EXPECT_EQ(GetLittleEndian<std::int32_t>(back.data() + 653), -2000);
    EXPECT_EQ(e->GetId(), first->GetId());
    EXPECT_NE(other->GetId(), first->GetId());
    EXPECT_EQ(loaded->GetElementIds().size(), 2u);
}

TEST_F(PanelFile, AnElementRecordOfAnUnknownTypeIsBadData)
{
    // A readable record has to come first, so that the load fails with one element already in the
    // panel.
    Place(0, 0);
    // Type 12 is not registered for loading. Saving does not check this, so the file is written
    // and the error appears only when the record is read.
    panel->AppendElement(std::make_unique<PlacedElement>(panel, 12));
    const wxString path = File("unknown.plw");
    Save(path);
    const auto loaded = PanelTest::MakePanel();
    EXPECT_EQ(LoadErrorOf(*loaded, path), LoadErrorBadData);
    EXPECT_NE(loaded->GetFirstElement(), nullptr); // what was read stays
}

TEST_F(PanelFile, FlagsAndVersionFollowTheOutlineAndTheColours)
{
    struct Case {
        const char* name;
        bool unencrypted;
        std::uint32_t colour;
        const char* magic;
        std::uint8_t compressByte;
        std::uint8_t scrambleByte;
    };
    // Save asks for compression in these cases, yet the outline's flag turns off both compression
    // and scrambling. 0x08000000 has bit 27 set and raises the version to 70; 0x88000000 has bit
    // 27 as well, but with bit 31 set it does not count and the version stays 64.
    for (const Case& c : {Case{"plain", false, 0, "PT64", 1, 1}, Case{"unencrypted", true, 0, "PT64", 0, 0},
                          Case{"special colour", false, 0x08000000u, "PT70", 1, 1},
                          Case{"bit 31 too", false, 0x88000000u, "PT64", 1, 1}}) {
        SCOPED_TRACE(c.name);
        // A new panel for each case, so that the outline and colour of the previous one do not
        // affect the version or flags.
        panel = PanelTest::MakePanel();
        Element* outline = panel->AppendElement(std::make_unique<Border>(panel));
        if (c.unencrypted)
            outline->SetFlags(ElementFlags::Unencrypted, ElementFlags::Unencrypted);
        Place(1000, 1000)->colour = c.colour;
        const wxString path = File("flags.plw");
        Save(path);
        const Bytes bytes = Read(path);
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), c.magic);
        EXPECT_EQ(bytes[8], c.compressByte);
        EXPECT_EQ(bytes[9], c.scrambleByte);
        const auto loaded = PanelTest::MakePanel();
        PanelInfoBlock block{};
        loaded->LoadFromFile(path, block);
        ASSERT_NE(loaded->GetBorder(), nullptr);
        // The outline was appended first and stays first, so the placed element is its successor;
        // this also shows that both versions and both stream forms load.
        EXPECT_EQ(loaded->GetFirstElement()->GetNext()->GetType(), PlacedType);
    }
}

TEST_F(PanelFile, AFailedSaveLeavesThePanelModified)
{
    Place(0, 0);
    panel->SetModified();
    wxString archive;
    // The folder does not exist, so the save throws. The modified flag may be cleared only after a
    // completed save, or the user's changes would count as stored.
    EXPECT_THROW(panel->SaveToFile(File("missing/p.plw"), nullptr, archive, false, true), PlwSaveError);
    EXPECT_TRUE(panel->IsModified());
}

TEST_F(PanelFile, EdgeGrindingTravelsAsASpecialProcessing)
{
    auto* outline = static_cast<Border*>(panel->AppendElement(std::make_unique<Border>(panel)));
    outline->SetGrindEdges(true);
    PanelInfoBlock block;
    Platte::FillPanelInfo(*panel, block, true);
    // Bytes 51-52 hold the number of special processings, low byte first. The entry starts at 53
    // with its four-letter name, followed at 57 by the value E8 03 00 00, which is 1000.
    EXPECT_EQ(block[51], 1);
    EXPECT_EQ(block[52], 0);
    EXPECT_EQ(std::string(block.begin() + 53, block.begin() + 57), "EDGR");
    EXPECT_EQ(Bytes(block.begin() + 57, block.begin() + 61), (Bytes{0xE8, 0x03, 0, 0}));
    // The entry exists only in the block; filling it must not leave a special processing behind in
    // the panel's own list.
    EXPECT_EQ(panel->GetSettings().SpecialProcessings.Count(), 0);

    const wxString path = File("edges.plw");
    Save(path, &block);
    const auto loaded = PanelTest::MakePanel();
    PanelInfoBlock back{};
    loaded->LoadFromFile(path, back);
    // Switched off first, so that the flag found afterwards can come only from the block.
    loaded->GetBorder()->SetGrindEdges(false);
    Platte::ApplyPanelInfo(*loaded, back, true);
    EXPECT_TRUE(loaded->GetBorder()->IsGrindEdges());
    // Applying turns the entry back into the outline's flag and does not also list it, otherwise a
    // further save would carry it twice.
    EXPECT_EQ(loaded->GetSettings().SpecialProcessings.Count(), 0);

    back[50] = 0; // no markers: no special processings
    TCodeWrite writer(0);
    // The writer sets the marker 23 itself, so the zero put into back does not reach the image; it
    // has to be cleared again at 18 + 1 + 50 = 69.
    writer.WritePanelInfo(&back);
    Bytes image = writer.TakeBuffer();
    image[18 + 1 + 50] = 0;
    TCodeRead reader(image.data(), image.size());
    // Without the marker the reader clears the count in bytes 51-52, so the entry still standing
    // in the block is not applied.
    reader.ReadPanelInfo(&back);
    Platte::ApplyPanelInfo(*loaded, back, false);
    EXPECT_EQ(loaded->GetSettings().SpecialProcessings.Count(), 0);
}

TEST_F(PanelFile, ExternalGraphicsGoToTheirOwnArchive)
{
    panel->GetGraphFiles().Add(std::make_unique<PanelTest::TestFile>(1, 0, "/images/logo.png"));
    hvnFreeFormFile* logo = panel->GetGraphFiles().GetFile(0);
    panel->AppendElement(std::make_unique<PanelTest::FileUser>(panel, logo, true));
    PanelInfoBlock block;
    Platte::FillPanelInfo(*panel, block, false);
    wxString archive = File("graphics.zip");

    // Byte 32 decides where the graphics go: 1 puts them into the panel file, and the emptied name
    // tells the caller that there is no second file; 0 writes them to the named archive.
    block[32] = 1;
    panel->SaveToFile(File("inside.plw"), &block, archive, false, true);
    EXPECT_TRUE(archive.empty());
    EXPECT_FALSE(std::filesystem::exists(folder / "graphics.zip"));

    block[32] = 0;
    // The name has to be set again, since the save before emptied it.
    archive = File("graphics.zip");
    panel->SaveToFile(File("beside.plw"), &block, archive, false, true);
    EXPECT_EQ(archive, File("graphics.zip"));
    const Bytes bytes = Read(archive);
    wxMemoryInputStream memory(bytes.data(), bytes.size());
    wxZipInputStream zip(memory);
    std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry());
    ASSERT_TRUE(entry);
    // The leading slash of the path is dropped, so the entry is relative to wherever the archive
    // is unpacked.
    EXPECT_EQ(entry->GetName(wxPATH_UNIX), "images/logo.png");
    EXPECT_EQ(entry->GetMethod(), wxZIP_METHOD_STORE);
    // GetNextEntry hands over ownership, so the result is wrapped even where null is expected; the
    // archive holds exactly the one file in use.
    EXPECT_EQ(std::unique_ptr<wxZipEntry>(zip.GetNextEntry()), nullptr);
}

TEST_F(PanelFile, SelectionImageIsSizedByTheSaveSize)
{
    Place(0, 0);
    Element* chosen = Place(4000, 4000);
    // Only the second element is selected, which is why the image's count is 1 although the panel
    // holds two.
    panel->SelectElement(chosen, false, true, false);
    const std::size_t size = static_cast<std::size_t>(panel->GetSaveSize());
    Bytes buffer(size);
    const std::size_t written = panel->SaveToMemory(buffer.data(), buffer.size(), nullptr, false);
    // GetSaveSize includes the eight closing zeros and the returned length does not, so a buffer
    // must be sized by the former.
    EXPECT_EQ(written, size - 8);
    EXPECT_EQ(GetLittleEndian<std::int32_t>(buffer.data() + 4), 1);
    EXPECT_EQ(buffer[18], 0);

    TCodeRead reader(buffer.data(), buffer.size());
    reader.ReadPanelInfo(nullptr);
    const auto target = PanelTest::MakePanel();
    const std::unique_ptr<Element> copy = ReadElement(*target, reader);
    // The position is the original one: the move to the origin belongs to loading a file and does
    // not happen to an element read from memory.
    EXPECT_EQ(copy->GetPosition(), chosen->GetPosition());

    // One byte less than the data itself, which is size - 8 long, so the save must throw instead
    // of returning a cut image.
    Bytes small(size - 9);
    EXPECT_THROW(panel->SaveToMemory(small.data(), small.size(), nullptr, false), PlwSaveError);
}

TEST_F(PanelFile, ElementSnapshotsReadBack)
{
    std::vector<Element*> elements = {Place(1000, 2000), Place(3000, 4000)};
    const Bytes image = SaveElementsToMemory(&elements, *panel, true, false);
    // 27 is the 18-byte header, the presence byte and the 8 closing zeros, which this size
    // includes. A record adds its six-byte header to the save size; the sum is exact because the
    // image is not compressed.
    EXPECT_EQ(image.size(), 27 + 2 * (6 + elements[0]->GetSaveSize(0)));
    EXPECT_EQ(std::string(image.begin(), image.begin() + 4), "PT70");
    EXPECT_EQ(image[8], 0);
    EXPECT_EQ(image[9], 1);
    TCodeRead reader(image.data(), image.size());
    ASSERT_EQ(reader.GetCount(), 2);
    reader.ReadPanelInfo(nullptr);
    const auto target = PanelTest::MakePanel();
    // Records come back in the order of the vector, so the loop can compare them one by one.
    for (Element* original : elements)
        EXPECT_EQ(ReadElement(*target, reader)->GetPosition(), original->GetPosition());
    // A null list is allowed and gives an image with no records, just the 27 fixed bytes.
    EXPECT_EQ(SaveElementsToMemory(nullptr, *panel, true, false).size(), 27u);
}

TEST_F(PanelFile, StoppedLoadIsAborted)
{
    Place(0, 0);
    const wxString path = File("stop.plw");
    Save(path);
    PanelTest::RecordedNotices notices;
    // Answers yes whenever the load asks whether to stop. The notices object must exist during the
    // load, and it is created after the save so that only loading meets it.
    notices.stopAsked = [](int, int, const wxString&) { return true; };
    EXPECT_EQ(LoadErrorOf(*PanelTest::MakePanel(), path), LoadErrorAborted);
}

} // namespace
