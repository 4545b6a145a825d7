/*
 * Turns pen drawings into nested binary records and back, from the drawing through its strokes and
 * parts down to splines. Each level has a writer, a reader and a size function that must agree
 * byte for byte, so a change to one needs the same change in the other two. The records carry no
 * lengths of their own: the counts in the heads and the type of each part decide where the next
 * item begins. Reading therefore has to follow exactly the order of writing.
 */
#include "Panel/Model/ContourRecords.h"

#include "Panel/Model/LoadError.h"
#include "Panel/Model/PanelFileReader.h"
#include "Panel/Model/PanelFileWriter.h"
#include "Panel/Model/RecordFields.h"

#include <cmath>

namespace Halvorn::PWCore {

namespace {

// The sizes count reserved bytes too: the drawing's head uses offsets 0 to 34 and the spline head
// 0 to 11, and the rest is written as zeros.
constexpr std::size_t HeadSize = 42;
constexpr std::size_t StrokeHeadSize = 20;
constexpr std::size_t PartHeadSize = 9;
constexpr std::size_t SplineHeadSize = 20;
constexpr std::size_t ControlPointSize = 16;
constexpr std::size_t KnotSize = 8;

using Point = Halvorn::Point<long, 3u>;

// Little-endian 32-bit fields into a buffer, one after the other.
class FieldWriter {
public:
    // The buffer stays the caller's and must have room for every field put into it; nothing here
    // checks its end.
    explicit FieldWriter(std::uint8_t* out) : out_(out) {}
    void Int(std::int32_t value)
    {
        PutLittleEndian<std::int32_t>(out_, value);
        out_ += 4;
    }
    void Coordinates(const Point& p)
    {
        // Coordinates are held as long but stored in 32 bits, so they must fit that range. The
        // third coordinate is not stored.
        Int(static_cast<std::int32_t>(p.x));
        Int(static_cast<std::int32_t>(p.y));
    }

private:
    std::uint8_t* out_;
};

std::int32_t IntAt(const std::uint8_t* bytes, std::size_t offset)
{
    return GetLittleEndian<std::int32_t>(bytes + offset);
}

Point PointAt(const std::uint8_t* bytes, std::size_t offset)
{
    return Point(IntAt(bytes, offset), IntAt(bytes, offset + 4));
}

// A stored count that must not be negative.
std::uint32_t CheckedCount(std::int32_t count)
{
    if (count < 0)
        throw TLoadError(LoadErrorBadData, "A contour record holds a negative count");
    return static_cast<std::uint32_t>(count);
}

// The parameters a part of the type stores; none for unknown types.
std::int32_t StoredParameters(std::int32_t type)
{
    // The lower bound of 0 matters because callers convert the result to std::size_t, where a
    // negative count would become a huge length.
    return std::max(Halvorn::PenPart::ParameterCount(type), 0);
}

// Must match what WritePart writes. A part with two parameters takes 9 + 8 = 17 bytes; a spline
// without data still takes its 20-byte head, because WritePart then writes a default spline.
std::int32_t GetPartSaveSize(const Halvorn::PenPart& part)
{
    std::int32_t size = static_cast<std::int32_t>(PartHeadSize) + 4 * StoredParameters(part.type);
    if (part.type == Halvorn::PenSpline)
        size += part.data ? GetSplineSaveSize(*part.data) : static_cast<std::int32_t>(SplineHeadSize);
    return size;
}

void WritePart(TCodeWrite& writer, const Halvorn::PenPart& part)
{
    // Room for four parameters of 4 bytes. A part type with more would need a larger buffer here
    // and in ReadPart.
    std::uint8_t bytes[PartHeadSize + 16];
    // One byte holds the type, and ReadPart restores it with its sign: -1 is stored as 255 and
    // comes back as -1. Only types from -128 to 127 survive the round trip.
    bytes[0] = static_cast<std::uint8_t>(part.type & 0xFF);
    FieldWriter fields(bytes + 1);
    fields.Coordinates(part.point);
    const std::int32_t parameters = StoredParameters(part.type);
    for (std::int32_t i = 0; i < parameters; ++i)
        fields.Int(part.params[static_cast<std::size_t>(i)]);
    writer.Write(bytes, PartHeadSize + 4 * static_cast<std::size_t>(parameters));
    if (part.type == Halvorn::PenSpline)
        WriteSpline(writer, part.data ? *part.data : Halvorn::PenSplineData());
}

Halvorn::PenPart ReadPart(TCodeRead& reader)
{
    std::uint8_t bytes[PartHeadSize + 16];
    // The part is read in two steps, because the number of parameter bytes is known only once the
    // type has been read.
    ReadExactly(reader, bytes, PartHeadSize);
    Halvorn::PenPart part;
    part.type = static_cast<std::int8_t>(bytes[0]);
    part.point = PointAt(bytes, 1);
    const std::int32_t parameters = StoredParameters(part.type);
    ReadExactly(reader, bytes + PartHeadSize, 4 * static_cast<std::size_t>(parameters));
    for (std::int32_t i = 0; i < parameters; ++i)
        part.params[static_cast<std::size_t>(i)] = IntAt(bytes, PartHeadSize + 4 * static_cast<std::size_t>(i));
    if (part.type == Halvorn::PenSpline) {
        auto spline = std::make_shared<Halvorn::PenSplineData>();
        ReadSpline(reader, *spline);
        part.AttachData(std::move(spline));
    }
    return part;
}

} // namespace

void WriteSpline(TCodeWrite& writer, const Halvorn::PenSplineData& spline)
{
    // Zeroed first, since only the first 12 of the 20 bytes are set below and the whole head is
    // written.
    std::uint8_t head[SplineHeadSize] = {};
    FieldWriter fields(head);
    fields.Int(static_cast<std::int32_t>(spline.controls.size()));
    fields.Int(static_cast<std::int32_t>(spline.knots.size()));
    fields.Int(spline.order);
    writer.Write(head, sizeof head);
    for (const Halvorn::PenSplineControl& control : spline.controls) {
        std::uint8_t bytes[ControlPointSize];
        FieldWriter point(bytes);
        point.Int(control.weightNumerator);
        point.Int(control.weightDenominator);
        point.Coordinates(control.point);
        writer.Write(bytes, sizeof bytes);
    }
    for (const Halvorn::PenSplineKnot& knot : spline.knots) {
        std::uint8_t bytes[KnotSize];
        FieldWriter value(bytes);
        value.Int(knot.numerator);
        value.Int(knot.denominator);
        writer.Write(bytes, sizeof bytes);
    }
}

void ReadSpline(TCodeRead& reader, Halvorn::PenSplineData& spline)
{
    std::uint8_t head[SplineHeadSize];
    ReadExactly(reader, head, sizeof head);
    // Both counts are checked before the lists are cleared, so a negative one leaves the spline as
    // it was. Data that ends later leaves the items read up to then.
    const std::uint32_t controls = CheckedCount(IntAt(head, 0));
    const std::uint32_t knots = CheckedCount(IntAt(head, 4));
    spline.order = IntAt(head, 8);
    spline.controls.clear();
    spline.knots.clear();
    for (std::uint32_t i = 0; i < controls; ++i) {
        std::uint8_t bytes[ControlPointSize];
        ReadExactly(reader, bytes, sizeof bytes);
        spline.controls.push_back({IntAt(bytes, 0), IntAt(bytes, 4), PointAt(bytes, 8)});
    }
    for (std::uint32_t i = 0; i < knots; ++i) {
        std::uint8_t bytes[KnotSize];
        ReadExactly(reader, bytes, sizeof bytes);
        spline.knots.push_back({IntAt(bytes, 0), IntAt(bytes, 4)});
    }
}

std::int32_t GetSplineSaveSize(const Halvorn::PenSplineData& spline)
{
    // Four control points and eight knots give 20 + 64 + 64 = 148 bytes.
    return static_cast<std::int32_t>(SplineHeadSize + ControlPointSize * spline.controls.size() +
                                     KnotSize * spline.knots.size());
}

void WriteStroke(TCodeWrite& writer, const Halvorn::PenStroke& stroke)
{
    // Needs no zeroing: the count and two points fill all 20 bytes.
    std::uint8_t head[StrokeHeadSize];
    FieldWriter fields(head);
    fields.Int(static_cast<std::int32_t>(stroke.parts.size()));
    fields.Coordinates(stroke.start);
    fields.Coordinates(stroke.EndPoint());
    writer.Write(head, sizeof head);
    for (const Halvorn::PenPart& part : stroke.parts)
        WritePart(writer, part);
}

void ReadStroke(TCodeRead& reader, Halvorn::PenStroke& stroke)
{
    std::uint8_t head[StrokeHeadSize];
    ReadExactly(reader, head, sizeof head);
    // Read as unsigned, so a negative count becomes a very large one, and the loop then runs until
    // the data ends and the read fails.
    const std::uint32_t parts = GetLittleEndian<std::uint32_t>(head);
    // Resetting the whole stroke removes old parts and gives default values to whatever the record
    // does not carry.
    stroke = Halvorn::PenStroke();
    stroke.start = PointAt(head, 4);
    // The stored end point follows from the parts.
    for (std::uint32_t i = 0; i < parts; ++i)
        stroke.parts.push_back(ReadPart(reader));
}

std::int32_t GetStrokeSaveSize(const Halvorn::PenStroke& stroke)
{
    std::int32_t size = static_cast<std::int32_t>(StrokeHeadSize);
    for (const Halvorn::PenPart& part : stroke.parts)
        size += GetPartSaveSize(part);
    return size;
}

void WriteContourData(TCodeWrite& writer, const Halvorn::PenPartList& contours)
{
    std::uint8_t head[HeadSize] = {};
    FieldWriter fields(head);
    fields.Int(static_cast<std::int32_t>(contours.strokes.size()));
    // The last digit of the length is lost in storage: 12345 is written as 1235 and read back as
    // 12350.
    fields.Int(Halvorn::Detail::RoundToInt32(contours.measure / 10.0));
    fields.Int(contours.ownerValues[0]);
    fields.Int(contours.ownerValues[1]);
    PutLittleEndian<std::int16_t>(head + 16, contours.sortKey);
    // A second writer is needed because the 16-bit number at offset 16 takes only two bytes, while
    // FieldWriter advances by four. The box fills offsets 18 to 33, which puts the flag at 34.
    FieldWriter box(head + 18);
    box.Coordinates(contours.boxMin);
    box.Coordinates(contours.boxMax);
    head[34] = contours.flag ? 1 : 0;
    writer.Write(head, sizeof head);
    for (const Halvorn::PenStroke& stroke : contours.strokes)
        WriteStroke(writer, stroke);
}

void ReadContourData(TCodeRead& reader, Halvorn::PenPartList& contours)
{
    std::uint8_t head[HeadSize];
    ReadExactly(reader, head, sizeof head);
    const std::uint32_t strokes = GetLittleEndian<std::uint32_t>(head);
    contours.measure = IntAt(head, 4) * 10.0;
    contours.ownerValues = {IntAt(head, 8), IntAt(head, 12)};
    contours.sortKey = GetLittleEndian<std::int16_t>(head + 16);
    contours.boxMin = PointAt(head, 18);
    contours.boxMax = PointAt(head, 26);
    contours.flag = head[34] != 0;
    // The head's values have already replaced the old ones at this point, so a failure in a later
    // stroke leaves a drawing with the new head and only the strokes completed before it.
    contours.strokes.clear();
    for (std::uint32_t i = 0; i < strokes; ++i) {
        Halvorn::PenStroke stroke;
        // Read into a local stroke first, so that a stroke cut short is never added to the
        // drawing.
        ReadStroke(reader, stroke);
        contours.strokes.push_back(std::move(stroke));
    }
}

std::int32_t GetContourDataSaveSize(const Halvorn::PenPartList& contours)
{
    // An empty drawing takes 42 bytes; one stroke holding a single part with two parameters makes
    // it 42 + 20 + 17 = 79.
    std::int32_t size = static_cast<std::int32_t>(HeadSize);
    for (const Halvorn::PenStroke& stroke : contours.strokes)
        size += GetStrokeSaveSize(stroke);
    return size;
}

} // namespace Halvorn::PWCore
