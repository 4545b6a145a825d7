// The contour data records: the bytes of the head, strokes, parts and
// splines, sizes, round trips, damaged data, and splines as engine points.
#include "Panel/Model/ContourRecords.h"
#include "Panel/Model/LoadError.h"
#include "Panel/Model/PanelFileReader.h"
#include "Panel/Model/PanelFileWriter.h"
#include "Panel/Model/RecordFields.h"

#include <gtest/gtest.h>

using namespace Halvorn::PWCore;
using Halvorn::PenPart;
using Halvorn::PenPartList;
using Halvorn::PenStroke;
using Bytes = std::vector<std::uint8_t>;

namespace {

// A stroke of the parts from the start.
PenStroke Stroke(std::vector<PenPart> parts, Halvorn::Point<long, 3u> start)
{
    PenStroke stroke;
    stroke.parts = std::move(parts);
    stroke.start = start;
    return stroke;
}

// The record bytes alone: the memory image without its header, its info
// byte and its closing zeros.
constexpr std::size_t ImageHead = 19;

// Runs one write between the panel info and the closing, so that the record lies at a fixed place:
// after the first 19 bytes and before the last 8. The buffer is taken only after Close, since the
// closing zeros belong to the image.
template <typename Write>
Bytes Image(Write write)
{
    TCodeWrite writer(0);
    writer.WritePanelInfo(nullptr);
    write(writer);
    writer.Close();
    return writer.TakeBuffer();
}

Bytes RecordOf(const PenPartList& contours)
{
    const Bytes image = Image([&](TCodeWrite& w) { WriteContourData(w, contours); });
    return Bytes(image.begin() + ImageHead, image.end() - 8);
}

// Puts the record into a fresh image and reads it the way a file is read. The reader is told a
// size without the 8 closing zeros, so a record cut short runs into the end of the data and cannot
// go on reading zeros. The panel info has to be read first to get to the start of the record.
PenPartList ReadBack(const Bytes& record)
{
    Bytes image = Image([&](TCodeWrite& w) { w.Write(record.data(), record.size()); });
    TCodeRead reader(image.data(), image.size() - 8);
    reader.ReadPanelInfo(nullptr);
    PenPartList contours;
    ReadContourData(reader, contours);
    return contours;
}

std::shared_ptr<Halvorn::PenSplineData> Spline(std::size_t controls, std::size_t knots)
{
    auto spline = std::make_shared<Halvorn::PenSplineData>();
    for (std::size_t i = 0; i < controls; ++i)
        spline->controls.push_back({3, 2, {static_cast<std::int32_t>(i) * 100, -50}});
    for (std::size_t i = 0; i < knots; ++i)
        spline->knots.push_back({static_cast<std::int32_t>(i), 4});
    spline->order = 3;
    return spline;
}

// One stroke with a part of each type that has its own layout, the type 99 that has none, and a
// spline, followed by a stroke without parts. The measure is no multiple of ten on purpose of the
// rounding checked below.
PenPartList Mixed()
{
    PenPartList contours;
    contours.measure = 12345.0;
    contours.ownerValues = {-7, 9};
    contours.sortKey = 3;
    contours.flag = true;
    contours.boxMin = {-10, -20};
    contours.boxMax = {30, 40};
    PenStroke stroke;
    stroke.start = {1, 2};
    stroke.parts = {PenPart(1, {100, 0}),
                    PenPart(10, {200, 0}, {-50}),
                    PenPart(11, {300, 0}, {250, 0, -1, 7}),
                    PenPart(20, {400, 0}, {350, 9}),
                    PenPart(21, {500, 0}, {1, 2, 3, 4}),
                    PenPart(99, {600, 0})};
    PenPart spline(30, {700, 0});
    spline.AttachData(Spline(3, 7));
    stroke.parts.push_back(spline);
    contours.strokes = {stroke, Stroke({}, {5, 6})};
    return contours;
}

TEST(ContourRecords, EmptyDrawingIsTheHeadAlone)
{
    const Bytes record = RecordOf(PenPartList());
    ASSERT_EQ(record.size(), 42u);
    EXPECT_EQ(GetContourDataSaveSize(PenPartList()), 42);
    // The box of an empty drawing is inverted: its minimum is 2147483647 and its maximum
    // -2147483647 on both axes, stored with the low byte first.
    const Bytes box = {0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 0x7F, 0x01, 0x00, 0x00, 0x80, 0x01, 0x00, 0x00, 0x80};
    EXPECT_EQ(Bytes(record.begin() + 18, record.begin() + 34), box);
}

TEST(ContourRecords, SizesOfPartsAndStrokes)
{
    struct Case {
        PenPart part;
        std::size_t bytes;
    } cases[] = {
        {PenPart(1, {1, 2}), 9},
        {PenPart(10, {1, 2}, {5}), 13},
        {PenPart(11, {1, 2}, {1, 2, 1, 0}), 25},
        {PenPart(20, {1, 2}, {1, 2}), 17},
        {PenPart(21, {1, 2}, {1, 2, 3, 4}), 25},
        {PenPart(77, {1, 2}), 9},
    };
    for (const Case& c : cases) {
        PenPartList contours;
        contours.strokes = {Stroke({c.part}, {0, 0})};
        // The head takes 42 bytes, a stroke 20 and a part 9, plus 4 for each parameter its type
        // stores. Type 20 has two, so 9 + 8 = 17; type 77 is not known and stores its 9 bytes
        // alone. The announced size must match what is really written.
        EXPECT_EQ(RecordOf(contours).size(), 42 + 20 + c.bytes) << c.part.type;
        EXPECT_EQ(GetContourDataSaveSize(contours), static_cast<std::int32_t>(42 + 20 + c.bytes));
    }
    PenPart spline(30, {1, 2});
    spline.AttachData(Spline(3, 7));
    PenPartList contours;
    contours.strokes = {Stroke({spline}, {0, 0})};
    EXPECT_EQ(RecordOf(contours).size(), 42u + 20 + 133);
    const PenPartList mixed = Mixed();
    EXPECT_EQ(RecordOf(mixed).size(), static_cast<std::size_t>(GetContourDataSaveSize(mixed)));
}

TEST(ContourRecords, StrokeHeadCarriesTheEndPoint)
{
    PenPartList contours;
    contours.strokes = {Stroke({}, {5, -6}), Stroke({PenPart(1, {7, 8})}, {0, 0})};
    const Bytes record = RecordOf(contours);
    // The end point lies 12 bytes into a stroke's head. A stroke without parts ends where it
    // starts, at (5, -6), and takes 20 bytes, so the second head begins at 42 + 20 = 62. That one
    // ends at the point of its last part.
    auto at = [&](std::size_t offset) { return GetLittleEndian<std::int32_t>(record.data() + offset); };
    EXPECT_EQ(at(42 + 12), 5);
    EXPECT_EQ(at(42 + 16), -6);
    EXPECT_EQ(at(62 + 12), 7);
    EXPECT_EQ(at(62 + 16), 8);
}

TEST(ContourRecords, WriteReadWriteGivesTheSameBytes)
{
    const Bytes first = RecordOf(Mixed());
    const PenPartList read = ReadBack(first);
    // Lengths are stored in tens: 12345 becomes 1235 and is read as 12350. Writing that gives 1235
    // again, which is why the bytes agree at the end although the measure changed on the first
    // trip.
    EXPECT_EQ(read.measure, 12350.0);
    EXPECT_EQ(read.ownerValues[0], -7);
    EXPECT_EQ(read.sortKey, 3);
    EXPECT_TRUE(read.flag);
    EXPECT_EQ(read.boxMax, (Halvorn::Point<long, 3u>(30, 40)));
    ASSERT_EQ(read.strokes.size(), 2u);
    const auto& parts = read.strokes[0].parts;
    ASSERT_EQ(parts.size(), 7u);
    // Type 10 stores one parameter; the other three must be 0 after reading and not left over from
    // another part.
    EXPECT_EQ(parts[1].params, (std::array<std::int32_t, 4>{-50, 0, 0, 0}));
    EXPECT_EQ(parts[5].type, 99);
    ASSERT_NE(parts[6].data, nullptr);
    EXPECT_EQ(parts[6].data->knots.size(), 7u);
    // The spline read belongs to this part alone and is not shared with any other copy.
    EXPECT_EQ(parts[6].DataShareCount(), 1);
    EXPECT_EQ(read.strokes[1].start, (Halvorn::Point<long, 3u>(5, 6)));
    EXPECT_EQ(RecordOf(read), first);
}

TEST(ContourRecords, LengthsRoundHalvesAwayFromZero)
{
    struct Case {
        double length;
        std::int32_t stored;
    } cases[] = {{12345.0, 1235}, {-15.0, -2}, {14.9, 1}, {0.0, 0}};
    // 1234.5 goes up to 1235 and -1.5 goes down to -2, while 1.49 becomes 1. The stored number
    // sits 4 bytes into the head.
    for (const Case& c : cases) {
        PenPartList contours;
        contours.measure = c.length;
        const Bytes record = RecordOf(contours);
        EXPECT_EQ(GetLittleEndian<std::int32_t>(record.data() + 4), c.stored) << c.length;
        EXPECT_EQ(ReadBack(record).measure, c.stored * 10.0);
    }
}

TEST(ContourRecords, DamagedDataIsALoadError)
{
    const Bytes whole = RecordOf(Mixed());
    Bytes huge = RecordOf(PenPartList());
    huge[0] = huge[1] = huge[2] = 0xFF; // 16 million strokes, none there
    Bytes negative = whole;
    // The spline's control count: after the 7th part head of the first
    // stroke.
    const std::size_t spline = 42 + 20 + 9 + 13 + 25 + 17 + 25 + 9 + 9;
    // The count has its low byte first, so its fourth byte holds the sign: the 3 controls turn
    // into -2147483645.
    negative[spline + 3] = 0x80;
    // The first record ends inside the head of the last stroke, which is 20 bytes long, and the
    // third inside the 42 bytes of the drawing's head.
    for (const Bytes& record :
         {Bytes(whole.begin(), whole.end() - 5), huge, Bytes(whole.begin(), whole.begin() + 30), negative}) {
        try {
            // A damaged record must end in the load error with this code. Returning contours fails
            // the test, and so does an exception of another type, which this handler does not
            // catch.
            ReadBack(record);
            ADD_FAILURE() << record.size();
        } catch (const TLoadError& error) {
            EXPECT_EQ(error.GetCode(), LoadErrorBadData);
        }
    }
}

} // namespace
