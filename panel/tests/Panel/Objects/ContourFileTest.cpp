// DXF contour files: reading drawings, the cache of derived contours, the
// panel-file record, and the edge cache of a free contour built from it.
#include "DxfText.h"
#include "ImportFixtures.h"
#include "TestElement.h"

#include "Figures/FileCrc.h"
#include "Import/ContourDrawingReading.h"
#include "Panel/Elements/DXFContour.h"
#include "Panel/Model/LoadError.h"
#include "Panel/Objects/Contour.h"
#include "Panel/Platte.h"
#include "Surfaces/CompositeSurface.h"
#include "Surfaces/SurfaceVar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

using namespace Halvorn::PWCore;
using ImportTest::DxfText;
using PanelTest::RectangleSurface;

namespace {

// A contour file that reads its drawings with the DXF import.
hvnContour DxfFile()
{
    return hvnContour(std::make_shared<const Halvorn::DxfContourDrawingReader>());
}

// Returns the code of the load error, or 0 if loading succeeded. Other exceptions pass through and
// fail the test.
std::int32_t LoadErrorCode(hvnContour& file, const wxString& path)
{
    try {
        file.Load(path);
    } catch (const TLoadError& error) {
        return error.GetCode();
    }
    return 0;
}

Halvorn::Rect<double, 0u> Box(const Halvorn::SurfaceUnion& surface)
{
    return Halvorn::AsSurfaceBase(surface).BoundingBox();
}

TEST(ContourFile, DrawingGivesTheFirstOutlineWithItsDirectHoles)
{
    // Holds the files written below, so it is declared before anything that reads them.
    TestSupport::Scratch scratch;
    DxfText drawing;
    drawing
        .Polyline({{0, 0}, {40, 0}, {40, 30}, {0, 30}}, true)        // the outline
        .Circle(20, 15, 8)                                           // a hole
        .Circle(20, 15, 3)                                           // an island in the hole
        .Polyline({{100, 0}, {120, 0}, {120, 10}, {100, 10}}, true); // a second outline
    const wxString path = scratch.Write("front.dxf", drawing.Text());

    hvnContour file = DxfFile();
    file.Load(path);
    ASSERT_EQ(file.Contours.size(), 1u);
    ASSERT_EQ(file.Contours[0].size(), 1u);
    // Built from the surface to reach its holes, whichever kind the reader returned.
    const Halvorn::CompositeSurface outline(file.Contours[0][0]);
    // The inner circle of radius 3 lies in the hole and is not a hole of the outline itself, so it
    // is not counted.
    EXPECT_EQ(outline.Holes().size(), 1u);
    const Halvorn::Rect<double, 0u> box = Box(file.Contours[0][0]);
    EXPECT_NEAR(box.Left(), 0.0, 1e-9);
    // 40 and not 120: the second outline is not taken.
    EXPECT_NEAR(box.Right(), 40.0, 1e-9);
    EXPECT_EQ(file.BoundsMin, (Halvorn::Point<long, 3u>(0, 0)));
    // Bounds are whole thousandths of the drawing unit, so 40 by 30 becomes 40000 by 30000.
    EXPECT_EQ(file.BoundsMax, (Halvorn::Point<long, 3u>(40000, 30000)));
    // The file id is the checksum of the drawing on disk.
    EXPECT_EQ(file.FileId, *Halvorn::Mirel::FileCrc(path.utf8_string()));
    EXPECT_EQ(file.Name, path);

    // A second read appends a layer.
    file.Load(path);
    EXPECT_EQ(file.Contours.size(), 2u);
}

TEST(ContourFile, DrawingsThatGiveNoOutline)
{
    TestSupport::Scratch scratch;
    DxfText gaps; // a square whose sides stop 0.2 mm short of each other
    gaps.Line(0, 0, 9.8, 0).Line(10, 0.2, 10, 9.8).Line(9.8, 10, 0.2, 10).Line(0, 9.8, 0, 0.2);
    const struct {
        const char* name;
        wxString path;
        std::int32_t code;
        // Null where only the presence of a logged error is checked, not its wording.
        const char* logged;
    } cases[] = {
        {"open lines", scratch.Write("gaps.dxf", gaps.Text()), 101, "Can't load closed loops from dxf file"},
        {"missing file", wxString::FromUTF8((scratch.path() / "none.dxf").string()), 1, nullptr},
    };
    for (const auto& c : cases) {
        hvnContour file = DxfFile();
        // Must exist before the load, or the messages would not be captured.
        TestSupport::LogCapture log;
        EXPECT_EQ(LoadErrorCode(file, c.path), c.code) << c.name;
        EXPECT_TRUE(file.Contours.empty()) << c.name;
        // Fatal, because back() on an empty list is undefined.
        ASSERT_FALSE(log.errors.empty()) << c.name;
        if (c.logged) {
            EXPECT_EQ(log.errors.back(), c.logged) << c.name;
        }
    }
}

TEST(ContourFile, SecondDrawingAddedByPathIsAFileOfItsOwn)
{
    TestSupport::Scratch scratch;
    const wxString a = scratch.Write("a.dxf", DxfText().Polyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true).Text());
    const wxString b = scratch.Write("b.dxf", DxfText().Polyline({{0, 0}, {20, 0}, {20, 5}, {0, 5}}, true).Text());
    hvnContourFiles files;
    // The reader is handed over before the first Add; the collection uses it for the drawings it
    // loads.
    files.SetDrawingReader(std::make_shared<const Halvorn::DxfContourDrawingReader>());
    TestSupport::LogCapture log;
    hvnFreeFormFile* first = files.Add(a);
    hvnFreeFormFile* second = files.Add(b);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(files.GetCount(), 2);
    // Returns the existing file, so the count stays at 2.
    EXPECT_EQ(files.Add(a), first); // the same drawing again is the same file
    EXPECT_EQ(files.GetCount(), 2);
}

// Answers every drawing with a rectangle of its own width, whatever the
// path, and counts what it read.
class RectangleReader : public ContourDrawingReader {
public:
    explicit RectangleReader(double width) : width_(width) {}
    Halvorn::SurfaceUnion ReadOutline(const wxString&) const override
    {
        // Reading is const in the interface, hence the mutable counter.
        ++reads;
        // The height is fixed at 7, so only the width tells two readers apart.
        return RectangleSurface(0, 0, width_, 7);
    }
    mutable int reads = 0;

private:
    double width_;
};

TEST(ContourFile, EachCollectionReadsWithItsOwnReader)
{
    TestSupport::Scratch scratch;
    // The content is of no interest to RectangleReader, but the path names a real file.
    const wxString path = scratch.Write("same.dxf", "0\nEOF\n");
    // Kept here under their own type, so the counters can still be read after the collections have
    // been given the readers.
    const auto narrow = std::make_shared<RectangleReader>(12);
    const auto wide = std::make_shared<RectangleReader>(31);
    hvnContourFiles first;
    hvnContourFiles second;
    first.SetDrawingReader(narrow);
    second.SetDrawingReader(wide);
    hvnContourFiles none;
    // Add returns the base type; a null result or a file of another kind fails the checks below.
    const auto* a = dynamic_cast<hvnContour*>(first.Add(path));
    const auto* b = dynamic_cast<hvnContour*>(second.Add(path));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->BoundsMax, (Halvorn::Point<long, 3u>(12000, 7000)));
    EXPECT_EQ(b->BoundsMax, (Halvorn::Point<long, 3u>(31000, 7000)));
    EXPECT_EQ(narrow->reads, 1);
    EXPECT_EQ(wide->reads, 1);
    // A collection handed no reader reads no drawing.
    EXPECT_EQ(none.Add(path), nullptr);
    EXPECT_EQ(none.GetCount(), 0);
}

TEST(ContourFile, PerimeterAndAreaByMode)
{
    hvnContour file;
    Halvorn::SurfaceUnion holed = RectangleSurface(0, 0, 20, 10);
    // The hole is 4 by 4, so its perimeter and its area are both 16.
    Halvorn::AddHole(holed, Halvorn::BoundedSurface(Halvorn::Path(Halvorn::Rect<double, 0u>({2, 2}, {6, 6}))));
    // The empty first layer must be skipped without harm. The third layer holds a 1 by 1 square
    // with perimeter 4.
    file.Contours = {{}, {holed}, {RectangleSurface(0, 0, 1, 1)}};
    // Mode 1 adds up the outer outlines of the layers: 60 + 4 and 200 + 1. Mode 2 also counts the
    // hole, adding its perimeter and subtracting its area, which gives 80 and 185. Mode 4 takes
    // only the outer outline of the first layer that has one.
    const struct {
        std::int32_t mode;
        double length;
        double area;
    } cases[] = {{1, 60 + 4, 200 + 1}, {2, 60 + 16 + 4, 200 - 16 + 1}, {4, 60, 200}};
    for (const auto& c : cases) {
        // Starts at -1 so that a mode which leaves the results unset would show.
        double length = -1;
        double area = -1;
        file.GetPerimeterAndArea(c.mode, length, area);
        EXPECT_NEAR(length, c.length, 1e-6) << c.mode;
        EXPECT_NEAR(area, c.area, 1e-6) << c.mode;
    }
}

// One layer with one 20 by 10 rectangle and an empty cache; each test gets a fresh file.
struct CachedContourFixture : testing::Test {
    CachedContourFixture() { file.Contours = {{RectangleSurface(0, 0, 20, 10)}}; }
    hvnContour file;
};

TEST_F(CachedContourFixture, LookupsAndComputations)
{
    // The first argument decides whether a missing entry is computed. With false the call is a
    // pure lookup and returns null.
    EXPECT_EQ(file.FindCachedContour(false, 3000, 1, 1000, -1), nullptr);
    EXPECT_TRUE(file.GetDerivedContours().empty()); // nothing milled

    DerivedContour* made = file.FindCachedContour(true, 3000, 1, 1000, -1);
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(made->Surfaces.empty());
    EXPECT_EQ(file.FindCachedContour(true, 3000, 1, 1000, -1), made); // one computation per key
    EXPECT_EQ(file.GetDerivedContours().size(), 1u);

    // Entries differing in the corner radius alone are two.
    EXPECT_NE(file.FindCachedContour(true, 3000, 1, 1000, 1500), made);
    EXPECT_EQ(file.GetDerivedContours().size(), 2u);

    // Computed without the engine's result, the entry hands out the empty
    // one; computed with it, the entry keeps what the engine gave.
    Halvorn::Mirel::MillShapeResult out;
    // Set beforehand to show that the lookup overwrites the result instead of leaving it alone.
    out.chosenAllowance = 7;
    file.FindCachedContour(false, 3000, 1, 1000, -1, &out);
    EXPECT_EQ(out.chosenAllowance, -1);
    EXPECT_EQ(out.maxCutterDiameter, 0);
    EXPECT_EQ(out.maxFullCutterDiameter, 0);
    EXPECT_EQ(out.outline, nullptr);
    EXPECT_EQ(out.toolPaths, nullptr);

    Halvorn::Mirel::MillShapeResult engine;
    // The other size makes this a new key, so the entry is computed with a place for the engine's
    // result.
    DerivedContour* withResult = file.FindCachedContour(true, 2000, 1, 1000, -1, &engine);
    ASSERT_NE(withResult, nullptr);
    EXPECT_NE(engine.outline, nullptr);
    EXPECT_EQ(withResult->MillResult.outline, engine.outline); // shared, not copied
}

TEST_F(CachedContourFixture, RecordSizeWithoutMarkedEntries)
{
    file.Name = "front.dxf";
    file.FileId = 99;
    file.ComputeBounds();
    file.FindCachedContour(true, 3000, 1, 1000, -1); // not in use: not saved
    const auto bytes = TestSupport::RecordBytes([&](auto& w) { file.Save(w, false, false); });
    // A 6 byte header and a fixed block of 63 bytes are the least a record can have; the reads
    // below depend on both.
    ASSERT_GE(bytes.size(), 6u + 63u);
    std::uint32_t declared = 0;
    // The size stands at offset 2 of the header and covers the whole record, header included. It
    // is copied out because the position need not be aligned.
    std::memcpy(&declared, bytes.data() + 2, 4);
    EXPECT_EQ(declared, bytes.size());
    EXPECT_EQ(static_cast<std::int32_t>(declared), file.GetRecordSize(false, false));
    std::int32_t marked = -1;
    // The second number of the fixed block counts the derived contours saved. The cached entry was
    // not marked as in use, so it is 0.
    std::memcpy(&marked, bytes.data() + 6 + 4, 4);
    EXPECT_EQ(marked, 0);
    // The outline block alone follows the name.
    const std::size_t outline = bytes.size() - 70 - file.Name.length();
    EXPECT_GT(outline, 0u);
    // Bytes 39 to 62 of the fixed block, the rest after the name length, are written as zero.
    for (std::size_t i = 6 + 39; i < 6 + 63; ++i)
        EXPECT_EQ(bytes[i], 0) << i;
}

TEST_F(CachedContourFixture, RecordRoundTripKeepsMarkedDerivedContoursFromVersion60)
{
    file.Name = "front.dxf";
    file.FileId = 99;
    file.HasCross = true;
    file.CrossPosition = Halvorn::Point<long, 3u>(1500, -2500);
    file.ComputeBounds();
    // Only an entry marked as in use is saved; the mark is set through the returned pointer.
    file.FindCachedContour(true, 3000, 2, 500, 1200)->InUse = true;
    file.FindCachedContour(true, 2000, 1, 1000, -1); // not in use

    // The bytes are saved the same way each time; only the version given to the reader changes. At
    // 51 the derived contour is not taken from the record, at 61 and 70 it is.
    const struct {
        std::int32_t version;
        std::size_t derived;
    } cases[] = {{51, 0}, {61, 1}, {70, 1}};
    for (const auto& c : cases) {
        const auto bytes = TestSupport::RecordBytes([&](auto& w) { file.Save(w, false, false); });
        TCodeRead reader(bytes.data(), bytes.size(), c.version);
        // The header has to be consumed first, since Load starts at the fixed block.
        reader.ReadRecordHeader(nullptr);
        hvnContour back;
        back.Load(reader, true);
        EXPECT_EQ(back.Name, "front.dxf");
        EXPECT_EQ(back.FileId, 99u);
        EXPECT_TRUE(back.HasCross);
        EXPECT_EQ(back.CrossPosition, file.CrossPosition);
        EXPECT_EQ(back.BoundsMin, file.BoundsMin);
        EXPECT_EQ(back.BoundsMax, file.BoundsMax);
        ASSERT_EQ(back.Contours.size(), 1u);
        EXPECT_EQ(back.Contours[0].size(), 1u);
        // Fatal, because front() is used below when one entry is expected.
        ASSERT_EQ(back.GetDerivedContours().size(), c.derived) << c.version;
        if (c.derived == 0)
            continue;
        const DerivedContour& entry = back.GetDerivedContours().front();
        // The key orders its numbers differently from the call: FindCachedContour(true, 3000, 2,
        // 500, 1200) becomes 500, 3000, 2, 1200.
        EXPECT_EQ(entry.Key, (DerivedContourKey{500, 3000, 2, 1200}));
        // The mark is not restored by loading. An entry that nobody marks again would be left out
        // of the next save.
        EXPECT_FALSE(entry.InUse);
        EXPECT_EQ(entry.Surfaces.size(), file.GetDerivedContours().front().Surfaces.size());
        // The engine's result is not kept in the record, so a loaded entry holds the empty one.
        EXPECT_EQ(entry.MillResult.chosenAllowance, -1);
    }
}

// The record's fixed block with the counts and the name given, then the
// name bytes.
std::vector<std::uint8_t> HandMadeRecord(std::int32_t outlines, std::int32_t derived, std::uint32_t fileId,
                                         const std::string& nameBytes, std::int16_t nameLength)
{
    // Bytes that are not set stay zero. The counts stand at offsets 0 and 4, the file id at 8 and
    // the name length at 37.
    std::vector<std::uint8_t> body(63, 0);
    std::memcpy(body.data(), &outlines, 4);
    std::memcpy(body.data() + 4, &derived, 4);
    std::memcpy(body.data() + 8, &fileId, 4);
    // The length is passed apart from the bytes, so a record can claim a length that does not fit
    // its name.
    std::memcpy(body.data() + 37, &nameLength, 2);
    body.insert(body.end(), nameBytes.begin(), nameBytes.end());
    // The record's type byte 101, a zero byte and four bytes for the size, filled in next.
    std::vector<std::uint8_t> record{101, 0, 0, 0, 0, 0};
    const std::uint32_t size = static_cast<std::uint32_t>(record.size() + body.size());
    std::memcpy(record.data() + 2, &size, 4);
    record.insert(record.end(), body.begin(), body.end());
    return record;
}

TEST(ContourFile, StoredZeroFileIdAndEmptyName)
{
    // The explicit length keeps the terminating zero, which belongs to the stored name and enters
    // the checksum.
    const std::string name("a.dxf\0", 6);
    std::uint32_t crc = 0;
    Halvorn::Mirel::Crc32Init(crc);
    Halvorn::Mirel::Crc32Update(crc, reinterpret_cast<const unsigned char*>(name.data()), 6);
    {
        const auto bytes = HandMadeRecord(0, 0, 0, name, 6);
        TCodeRead reader(bytes.data(), bytes.size(), 70);
        reader.ReadRecordHeader(nullptr);
        hvnContour back;
        back.Load(reader, true);
        // A stored id of 0 is replaced by one derived from the name: the inverted checksum of its
        // 6 bytes.
        EXPECT_EQ(back.FileId, ~crc);
        EXPECT_EQ(back.Name, "a.dxf");
        // Without outlines the bounds stay inverted, minimum above maximum, so the first point
        // added to them would set both.
        EXPECT_EQ(back.BoundsMin, (Halvorn::Point<long, 3u>(2147483647, 2147483647)));
        EXPECT_EQ(back.BoundsMax, (Halvorn::Point<long, 3u>(-2147483647, -2147483647)));
    }
    {
        // Length 1 is only the terminating zero, thus an empty name. The id 5 keeps the
        // replacement of a zero id out of this case.
        const auto bytes = HandMadeRecord(0, 0, 5, std::string(1, '\0'), 1);
        TCodeRead reader(bytes.data(), bytes.size(), 70);
        reader.ReadRecordHeader(nullptr);
        hvnContour back;
        back.Load(reader, true);
        // An empty name is replaced by a made-up one; only its beginning is fixed here.
        EXPECT_TRUE(back.Name.StartsWith("Datei")) << back.Name;
    }
}

TEST(ContourFile, NegativeCountsAreBadData)
{
    // Each row has exactly one negative number, so each check has to refuse on its own.
    const struct {
        std::int32_t outlines;
        std::int32_t derived;
        std::int16_t nameLength;
    } cases[] = {{-1, 0, 1}, {0, -1, 1}, {0, 0, -1}};
    for (const auto& c : cases) {
        const auto bytes = HandMadeRecord(c.outlines, c.derived, 5, std::string(1, '\0'), c.nameLength);
        TCodeRead reader(bytes.data(), bytes.size(), 70);
        reader.ReadRecordHeader(nullptr);
        hvnContour back;
        try {
            back.Load(reader, true);
            ADD_FAILURE() << "no error";
        } catch (const TLoadError& error) {
            EXPECT_EQ(error.GetCode(), LoadErrorBadData);
        }
    }
    // A negative block count of a derived contour too.
    std::vector<std::uint8_t> bytes = HandMadeRecord(0, 1, 5, std::string(1, '\0'), 1);
    std::vector<std::uint8_t> derived(33, 0);
    const std::int32_t blocks = -1;
    // The block count stands at offset 13 of the 33 bytes of the derived contour; the others stay
    // zero.
    std::memcpy(derived.data() + 13, &blocks, 4);
    bytes.insert(bytes.end(), derived.begin(), derived.end());
    const std::uint32_t size = static_cast<std::uint32_t>(bytes.size());
    // The size in the header was computed before the derived contour was appended, so it is
    // written again to cover it.
    std::memcpy(bytes.data() + 2, &size, 4);
    TCodeRead reader(bytes.data(), bytes.size(), 70);
    reader.ReadRecordHeader(nullptr);
    hvnContour back;
    EXPECT_THROW(back.Load(reader, true), TLoadError);
}

} // namespace
