// The panel file's container: the header cases of the file reader, the
// block stream in file and memory form with and without compression and
// scrambling, the scramble positions, bad block sizes, the bounded memory
// writer and a failed save that must leave the old file alone.
#include "TestElement.h"

#include "Panel/Model/LoadError.h"
#include "Panel/Model/PanelFileReader.h"
#include "Panel/Model/PanelFileWriter.h"
#include "Panel/Model/SaveError.h"
#include "Panel/Model/StreamScrambling.h"

#include <gtest/gtest.h>

#include <wx/init.h>
#include <wx/mstream.h>
#include <wx/txtstrm.h>
#include <wx/zipstrm.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

using namespace Halvorn::PWCore;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Gives a test its own directory and deletes it with its contents on destruction. mkdtemp replaces
// the X's inside pattern's own buffer, and path is set only after it succeeded, so the destructor
// cannot be pointed at the bare pattern.
struct TempFolder {
    TempFolder()
    {
        wxInitialize();
        std::string pattern = (std::filesystem::temp_directory_path() / "pw-container-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            path = pattern;
    }
    ~TempFolder()
    {
        std::error_code ignored;
        // The overload with an error code is used because a destructor must not throw; a folder
        // that cannot be removed does not fail the test.
        std::filesystem::remove_all(path, ignored);
    }
    wxString File(const std::string& name) const { return wxString::FromUTF8((path / name).string()); }
    std::filesystem::path path;
};

// The streambuf iterator copies bytes unchanged, where a formatted one would skip whitespace. A
// file that cannot be opened gives an empty vector, so callers check the size or the contents.
Bytes ReadFile(const wxString& path)
{
    std::ifstream in(path.utf8_string(), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// The temporary stream is destroyed at the end of the statement, which flushes and closes the file
// before a reader opens it. An existing file is truncated first.
void WriteFile(const wxString& path, const Bytes& bytes)
{
    std::ofstream(path.utf8_string(), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A zip archive with one text entry.
Bytes ZipWith(const wxString& name, const std::string& text)
{
    wxMemoryOutputStream memory;
    {
        // The inner scope matters: the zip stream writes its central directory when it is
        // destroyed, so the size of memory may be taken only after that.
        wxZipOutputStream zip(memory);
        zip.PutNextEntry(name);
        zip.Write(text.data(), text.size());
    }
    Bytes bytes(memory.GetSize());
    memory.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// A file of the magic with count 0, no flag bytes set, no panel information
// and an end block, followed by the tail.
Bytes HeaderFile(const std::string& magic, const Bytes& tail = {})
{
    Bytes bytes(magic.begin(), magic.end());
    // 18 header bytes, one presence byte for the panel information and 8 bytes for the end block
    // make 27; the resize fills what follows the magic with zeros.
    bytes.resize(18 + 1 + 8, 0);
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    return bytes;
}

struct HeaderCase {
    const char* name;
    Bytes contents;    // empty: no file at all
    std::int32_t code; // 0: opens
};

TEST(PanelFileReader, HeaderCasesOfFiles)
{
    TempFolder folder;
    // The same 27 bytes open as versions 21 and 61 but are bad data as 64, which demands an
    // archive behind the stream. Within the archive the INFO entry is required while its FailAt
    // line is not: FailAt=0 and no FailAt both open, FailAt=1 is refused.
    const std::vector<HeaderCase> cases = {
        {"unknown version", HeaderFile("PT65"), LoadErrorUnknownVersion},
        {"not a panel file", HeaderFile("XY64"), LoadErrorNotPanelFile},
        {"missing file", {}, LoadErrorNotReadable},
        {"version 21", HeaderFile("PT21"), 0},
        {"version 61", HeaderFile("PT61"), 0},
        {"version 64 cut before its archive", HeaderFile("PT64"), LoadErrorBadData},
        {"archive without INFO", HeaderFile("PT64", ZipWith("Sysinfo", "[PLW]\r\n")), LoadErrorBadData},
        {"FailAt 1", HeaderFile("PT64", ZipWith("INFO", "FailAt=1\r\n")), LoadErrorNeedsNewerReader},
        {"FailAt 0", HeaderFile("PT64", ZipWith("INFO", "FailAt=0\r\n")), 0},
        {"without FailAt", HeaderFile("PT70", ZipWith("INFO", "Format=0\r\n")), 0},
    };
    for (const HeaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The case name becomes the file name, so the case without contents cannot pick up a file
        // written by an earlier case.
        const wxString path = folder.File(std::string(c.name) + ".plw");
        if (!c.contents.empty())
            WriteFile(path, c.contents);
        try {
            TCodeRead reader(path);
            // Reached only if the constructor did not throw, so a case that expects an error code
            // fails here when its file opens.
            EXPECT_EQ(c.code, 0);
        } catch (const TLoadError& error) {
            EXPECT_EQ(error.GetCode(), c.code);
        }
    }
}

TEST(PanelFileReader, OldVersionsAreScrambledAndCompressedByTheSignOfTheCount)
{
    // A version 40 image: count -2 marks compressed blocks; the stream is
    // always scrambled. The block holds "AB" stored raw.
    Bytes stream = {2, 0, 0, 0, 2, 0, 0, 0, 'A', 'B', 0, 0, 0, 0, 0, 0, 0, 0};
    // The scrambler runs over the whole stream, block sizes included: stored size 2, raw size 2,
    // the two letters and the eight zeros of the end block. Equal sizes mark a block that is not
    // inflated.
    StreamScrambler().Apply(stream.data(), stream.size());
    // FE FF FF FF is -2 in little-endian order, and the reader reports its magnitude, 2. The ninth
    // byte is the presence byte; it stays outside the scrambling, whose first position is the
    // first byte of the stream.
    Bytes image = {'P', 'T', '4', '0', 0xFE, 0xFF, 0xFF, 0xFF, 0};
    image.insert(image.end(), stream.begin(), stream.end());
    TCodeRead reader(image.data(), image.size());
    EXPECT_EQ(reader.GetCount(), 2);
    EXPECT_TRUE(reader.IsCompressed());
    EXPECT_TRUE(reader.IsScrambled());
    // Steps over the presence byte even though no block is wanted; the reads that follow expect to
    // start at the first block header.
    reader.ReadPanelInfo(nullptr);
    char text[4]{};
    // Three bytes are asked for and two exist: reaching the end block shortens the count instead
    // of throwing.
    EXPECT_EQ(reader.Read(text, 3), 2u);
    EXPECT_STREQ(text, "AB");
}

TEST(PanelFileReader, PresenceByteAndMarkers)
{
    // 0x80 is a block in memory but none in a file (a signed byte below 0).
    TempFolder folder;
    // In version 61 the presence byte is at offset 8, so the information block starts at 9, and
    // image[9 + 51] is byte 51 of the block.
    Bytes image = {'P', 'T', '6', '1', 0, 0, 0, 0, 0x80};
    image.resize(image.size() + PanelInfoSize, 0);
    image[9 + 51] = 7; // markers 49/50 are 0/0: bytes 51-52 are cleared

    TCodeRead memory(image.data(), image.size());
    PanelInfoBlock block{};
    block.fill(5);
    memory.ReadPanelInfo(&block);
    EXPECT_EQ(block[0], 0);
    EXPECT_EQ(block[51], 0);

    WriteFile(folder.File("p.plw"), image);
    TCodeRead file(folder.File("p.plw"));
    // Filling with 5 again tells untouched bytes from zeros that were read. Bytes 51-52 are
    // cleared even though the block was not taken from the file, so callers do not find a stale
    // count there.
    block.fill(5);
    file.ReadPanelInfo(&block);
    EXPECT_EQ(block[0], 5); // not read
    EXPECT_EQ(block[51], 0);
    EXPECT_EQ(block[53], 5);
}

TEST(StreamScrambling, PositionRepeatsAfterBothTables)
{
    // Scrambling zeros makes the output depend on the position alone. 101 and 97 have no common
    // factor, so the pair of table positions first recurs after 101 * 97 = 9797 bytes; the one
    // extra byte is that recurrence.
    Bytes zeros(101 * 97 + 1, 0);
    StreamScrambler().Apply(zeros.data(), zeros.size());
    EXPECT_EQ(zeros[9797], zeros[0]);
    EXPECT_NE(zeros[101], zeros[0] ^ 0); // one table alone does not repeat there
    // A fresh scrambler starts at the same position as the first one did, and a second pass from
    // there undoes the first.
    StreamScrambler twice;
    twice.Apply(zeros.data(), zeros.size());
    EXPECT_EQ(zeros, Bytes(zeros.size(), 0));
}

// The stream of a round trip: one record of a test element, then exactly
// one block's worth of further bytes.
struct RoundTripCase {
    bool file;
    bool compress;
    bool scramble;
};

TEST(PanelFileContainer, RoundTripInBothForms)
{
    TempFolder folder;
    const auto panel = PanelTest::MakePanel();
    PanelTest::TestElement element(panel);
    element.SetName("probe");
    // The element's record goes in front of this full block's worth, so with compression the
    // payload runs over into a second block and reading it back has to cross the boundary.
    Bytes payload(WriterBlockSize);
    std::mt19937 random(3);
    for (std::uint8_t& byte : payload)
        byte = static_cast<std::uint8_t>(random() % 7); // compressible

    for (const RoundTripCase c :
         {RoundTripCase{false, false, false}, RoundTripCase{false, true, false}, RoundTripCase{false, false, true},
          RoundTripCase{false, true, true}, RoundTripCase{true, false, false}, RoundTripCase{true, true, false},
          RoundTripCase{true, false, true}, RoundTripCase{true, true, true}}) {
        SCOPED_TRACE(testing::Message() << "file " << c.file << " compress " << c.compress << " scramble "
                                        << c.scramble);
        const wxString path = folder.File("round.plw");
        // Well above the 51,200 payload bytes plus headers and record, so the writer does not run
        // out of room even uncompressed; the unused rest stays zero.
        Bytes memory(200000);
        PanelInfoBlock info{};
        info[0] = 42;
        {
            TCodeWrite writer;
            std::unique_ptr<TCodeWrite> file;
            TCodeWrite* w = &writer;
            if (c.file) {
                file = std::make_unique<TCodeWrite>(path, 2, c.compress, c.scramble, false);
                w = file.get();
            } else {
                // The argument order differs from the file constructor: here the scramble flag
                // comes last, and the false before it asks for the form with a header.
                writer.OpenMemory(memory.data(), memory.size(), 2, c.compress, false, c.scramble);
            }
            w->WritePanelInfo(&info);
            w->WriteElement(element, 0);
            w->Write(payload.data(), payload.size());
            // Close ends the stream and, for a file, puts the new contents under the path. It has
            // to come before the file is read back; a writer destroyed without it leaves the path
            // as it was.
            w->Close();
        }
        const Bytes bytes = c.file ? ReadFile(path) : memory;
        ASSERT_GE(bytes.size(), 18u);
        EXPECT_EQ(bytes[8], c.compress ? 1 : 0);
        EXPECT_EQ(bytes[9], c.scramble ? 1 : 0);
        // Offset 19 follows the 18 header bytes and the presence byte. The value is readable here
        // in the scrambled and compressed cases too, because only the stream behind the block is
        // transformed.
        EXPECT_EQ(bytes[19], 42); // the block is written directly

        std::unique_ptr<TCodeRead> reader =
            c.file ? std::make_unique<TCodeRead>(path) : std::make_unique<TCodeRead>(bytes.data(), bytes.size());
        EXPECT_EQ(reader->GetCount(), 2);
        PanelInfoBlock back{};
        reader->ReadPanelInfo(&back);
        EXPECT_EQ(back[0], 42);
        // info held 0 at this place, so the 23 is a marker the writer puts in itself.
        EXPECT_EQ(back[50], 23);
        RecordHeader header;
        // Peeking leaves the record where it is, so the header can still be read after it. The
        // header must then be consumed before Load, which reads the body only.
        ASSERT_EQ(reader->PeekRecordType(), 3);
        ASSERT_TRUE(reader->ReadRecordHeader(&header));
        // The length counts the body alone, without the six bytes of the record header.
        EXPECT_EQ(header.length, element.GetSaveSize(0));
        PanelTest::TestElement loaded(panel);
        loaded.Load(*reader, 0);
        EXPECT_EQ(loaded.GetName(), "probe");
        EXPECT_EQ(loaded.GetId(), element.GetId());
        Bytes rest(payload.size());
        ASSERT_EQ(reader->Read(rest.data(), rest.size()), rest.size());
        EXPECT_EQ(rest, payload);
        // Without compression no block sizes mark the end, and the memory case hands the reader
        // the whole 200,000-byte buffer, so a further read is checked only for the block form.
        if (c.compress) {
            // The end block, or the memory form's closing zeros, which are
            // not scrambled.
            std::uint8_t more;
            // Reading twice shows that the end is lasting: the first empty read must not move the
            // reader past the end block.
            for (int peek = 0; peek < 2; ++peek)
                EXPECT_EQ(reader->Read(&more, 1), 0u);
        }
    }
}

TEST(PanelFileContainer, FullBlockThenEndBlock)
{
    // Exactly 51,200 bytes: one full block, then the end block; random bytes
    // do not compress and are stored with the header (raw, raw).
    Bytes payload(WriterBlockSize);
    std::mt19937 random(11);
    for (std::uint8_t& byte : payload)
        byte = static_cast<std::uint8_t>(random());
    // The 100 spare bytes cover the 19 in front, the 8 of the block header and the 8 closing
    // zeros, 35 in total.
    Bytes memory(WriterBlockSize + 100);
    TCodeWrite writer;
    writer.OpenMemory(memory.data(), memory.size(), 0, true, false, false);
    writer.WritePanelInfo(nullptr);
    writer.Write(payload.data(), payload.size());
    writer.Close();
    // The count leaves out the eight closing zeros, although they are in the buffer; 19 + 8 +
    // 51,200 is 51,227, the offset at which they start.
    EXPECT_EQ(writer.GetBytesWritten(), 19u + 8u + WriterBlockSize);
    const std::uint8_t* block = memory.data() + 19;
    EXPECT_EQ(GetLittleEndian<std::int32_t>(block), 51200);
    EXPECT_EQ(GetLittleEndian<std::int32_t>(block + 4), 51200);
    EXPECT_TRUE(std::equal(payload.begin(), payload.end(), block + 8));
    EXPECT_EQ(Bytes(block + 8 + WriterBlockSize, block + 16 + WriterBlockSize), Bytes(8, 0));
}

TEST(PanelFileContainer, BadBlockSizesAreBadData)
{
    struct Case {
        const char* name;
        std::int32_t stored;
        std::int32_t raw;
    };
    // Eight bytes follow the sizes. A stored size of 50 therefore runs past the end, while 4 is
    // available and passes the size checks, so that case fails only when the bytes 1, 2, 3, 4 are
    // inflated. The raw size case is one byte over the limit, 1,048,577.
    for (const Case c : {Case{"negative stored size", -5, 100}, Case{"above the compressed bound", 2000, 100},
                         Case{"raw size above 1 MiB", 100, (1 << 20) + 1}, Case{"cut short", 50, 60},
                         Case{"does not inflate", 4, 10}}) {
        SCOPED_TRACE(c.name);
        // Byte 8 turns on compression and byte 9 leaves scrambling off, so the sizes can be put
        // into the image in plain form at offsets 19 and 23.
        Bytes image = {'P', 'T', '7', '0', 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        image.resize(image.size() + 8);
        PutLittleEndian<std::int32_t>(image.data() + 19, c.stored);
        PutLittleEndian<std::int32_t>(image.data() + 23, c.raw);
        image.insert(image.end(), {1, 2, 3, 4, 5, 6, 7, 8});
        // Built outside the try block: opening must succeed, since block sizes are checked when
        // the first read fetches the block.
        TCodeRead reader(image.data(), image.size());
        reader.ReadPanelInfo(nullptr);
        std::uint8_t byte;
        try {
            reader.Read(&byte, 1);
            ADD_FAILURE() << "read";
        } catch (const TLoadError& error) {
            EXPECT_EQ(error.GetCode(), LoadErrorBadData);
        }
    }
}

TEST(PanelFileContainer, MemoryWriterNeverPassesItsBuffer)
{
    // The buffer has 40 bytes but the writer is told 30; the last ten keep the 0xAA pattern and
    // show a write beyond the limit.
    Bytes memory(40, 0xAA);
    TCodeWrite writer;
    writer.OpenMemory(memory.data(), 30, 0, false, false, false);
    writer.WritePanelInfo(nullptr);
    const Bytes eleven(11, 1);
    writer.Write(eleven.data(), eleven.size());
    try {
        writer.Close(); // 19 + 11 fit, the closing zeros do not
        ADD_FAILURE() << "closed";
    } catch (const PlwSaveError& error) {
        EXPECT_EQ(error.GetCode(), SaveErrorShortWrite);
        EXPECT_EQ(error.Message(), wxString::FromUTF8("Fehler beim Speichern"));
    }
    // The last permitted byte was used, so the limit is exact and the failure comes from the
    // closing zeros alone.
    EXPECT_EQ(memory[29], 1);
    EXPECT_EQ(Bytes(memory.begin() + 30, memory.end()), Bytes(10, 0xAA));
}

TEST(PanelFileContainer, RawMemoryFormHasNoHeader)
{
    Bytes memory(200);
    TCodeWrite writer;
    // The second true selects the headerless form: no magic, no flags and no panel information, so
    // the stream starts at offset 0.
    writer.OpenMemory(memory.data(), memory.size(), 0, true, true, true);
    writer.Write("glyph", 5);
    writer.Close();
    // GetBytesWritten leaves out the closing zeros, and the 8 is added so that the reader sees the
    // end block. The image does not say how it was packed, so writer and reader must agree on that
    // through the last argument.
    TCodeRead reader(memory.data(), writer.GetBytesWritten() + 8, true);
    EXPECT_EQ(reader.GetVersion(), 0);
    char text[6]{};
    EXPECT_EQ(reader.Read(text, 5), 5u);
    EXPECT_STREQ(text, "glyph");
}

TEST(PanelFileContainer, FailedOrUnfinishedSaveKeepsTheOldFile)
{
    TempFolder folder;
    const wxString path = folder.File("old.plw");
    WriteFile(path, {'o', 'l', 'd'});
    {
        TCodeWrite writer(path, 0, true, true, true);
        writer.WritePanelInfo(nullptr);
        writer.Write("half", 4);
        // A save that throws before it closes its writer.
    }
    // Checked after the writer's scope has ended, so its destructor has run and must have dropped
    // the unfinished data without touching the old three bytes.
    EXPECT_EQ(ReadFile(path), (Bytes{'o', 'l', 'd'}));
    try {
        // The constructor itself reports that the target cannot be created, before anything is
        // written; a caller need not wait for Close to learn it.
        TCodeWrite writer(folder.File("no-such-folder/new.plw"), 0, true, true, true);
        ADD_FAILURE() << "created";
    } catch (const PlwSaveError& error) {
        EXPECT_EQ(error.GetCode(), SaveErrorCannotCreate);
    }
}

} // namespace
