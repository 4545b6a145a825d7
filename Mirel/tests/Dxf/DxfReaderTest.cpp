#include "DxfTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numbers>

using DxfTest::Lines;
using DxfTest::Record;
using testing::ElementsAre;

namespace {

TEST(DxfReader, CodeLinesAreDigitsWithOneFullStopAtMost)
{
    // An overlong code saturates above every stored code instead of
    // wrapping round to a small one.
    const std::string text =
        Lines({"0", "LINE", "10.5", "3", "  10", "4", "18446744073709551626", "9", "", "POINT", "10", "1", "0", "EOF"});
    EXPECT_THAT(Record(text), ElementsAre("line 4 0 0 0", "point 1 0"));
}

TEST(DxfReader, BadCodeLinesAreSkippedCountedAndReported)
{
    const std::string text =
        Lines({"0", "SECTION", "1.2.3", "a", "b", "-1", "a", "b", "1 0", "a", "b", "0", "LINE", "11", "5", "0", "EOF"});
    DxfTest::Recorder recorder;
    testing::internal::CaptureStderr();
    EXPECT_TRUE(DxfTest::ReadText(text, recorder));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "DXF read error: Line: 3\nDXF read error: trying to fix..\n"
              "DXF read error: Line: 6\nDXF read error: trying to fix..\n"
              "DXF read error: Line: 9\nDXF read error: trying to fix..\n"
              "DXF Filter: There have been 3 errors. The drawing might be incomplete / incorrect.\n");
    EXPECT_THAT(recorder.calls, ElementsAre("line 0 0 5 0"));
}

TEST(DxfReader, BinaryStreamIsNotReadAsText)
{
    // The sentinel alone, or followed by the drawing, is refused before the
    // interface sees anything; one byte short of it is text.
    const std::string sentinel(DXFLib::DL_Dxf::BinarySentinel);
    for (const std::string& text : {sentinel, sentinel + std::string("\0SECTION\0\2ENTITIES\0", 19)}) {
        DxfTest::Recorder recorder;
        std::FILE* stream = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
        testing::internal::CaptureStderr();
        EXPECT_FALSE(DXFLib::DL_Dxf().in(stream, &recorder));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_THAT(recorder.calls, ElementsAre());
        std::fclose(stream);
    }
    std::string shortened = sentinel.substr(0, sentinel.size() - 1);
    std::FILE* stream = fmemopen(shortened.data(), shortened.size(), "r");
    EXPECT_FALSE(DXFLib::DL_Dxf::isBinary(stream));
    EXPECT_EQ(std::ftell(stream), 0);
    std::fclose(stream);
}

TEST(DxfReader, LineNumbersStartAgainForEachRead)
{
    const std::string text = Lines({"0", "SECTION", "x", "a", "b", "0", "EOF"});
    auto reader = std::make_unique<DXFLib::DL_Dxf>();
    DxfTest::Recorder recorder;
    for (int read = 0; read < 2; ++read) {
        std::FILE* stream = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
        testing::internal::CaptureStderr();
        EXPECT_TRUE(reader->in(stream, &recorder));
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::StartsWith("DXF read error: Line: 3\n"));
        std::fclose(stream);
    }
}

TEST(DxfReader, LinesAreTrimmedAndSplitAfter1023Characters)
{
    // Trailing tabs, blanks and carriage returns go; a form feed stays.
    EXPECT_THAT(Record("0\r\nLINE \t\r\n\t11\n7\n0\nEOF\n"), ElementsAre("line 0 0 7 0"));
    EXPECT_THAT(Record(Lines({"0", "LINE\f", "0", "EOF"})), ElementsAre());
    // The rest of an overlong value line becomes the next code line: a read
    // error that takes the two lines after it along.
    const std::string longValue(1500, 'a');
    const std::string text = Lines({"0", "TEXT", "1", longValue.c_str(), "x", "y", "0", "EOF"});
    testing::internal::CaptureStderr();
    EXPECT_THAT(Record(text), ElementsAre("text " + std::string(1023, 'a') + " 0 0"));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("There have been 1 errors"));
}

TEST(DxfReader, AnEntityEndsOnlyWithTheNextGroupZero)
{
    // A code line without its value line is dropped, with or without a line break.
    EXPECT_THAT(Record("0\nLINE\n11\n1\n0\n"), ElementsAre());
    EXPECT_THAT(Record("0\nLINE\n11\n1\n0"), ElementsAre());
    // The last value line needs no line break.
    EXPECT_THAT(Record("0\nLINE\n11\n1\n0\nEOF"), ElementsAre("line 0 0 1 0"));
}

TEST(DxfReader, VerticesOfAPolylineEndBeforeTheNextEntityIsCollected)
{
    const std::string text = Lines({"0", "POLYLINE", "70", "1", "0",  "VERTEX", "10", "1",      "20", "2",
                                    "0", "VERTEX",   "10", "3", "42", "0.5",    "0",  "SEQEND", "0",  "EOF"});
    EXPECT_THAT(Record(text), ElementsAre("polyline 0 1", "vertex 1 2 0", "vertex 3 0 0.5", "endEntity", "seqend"));
}

TEST(DxfReader, LightweightPolylineVerticesFollowTheirCount)
{
    // 90 = 3 with four vertices: the fourth overwrites the third; a bulge
    // before the first vertex is lost.
    const std::string text = Lines({"0",  "LWPOLYLINE", "90", "3",   "70", "1", "42", "9", "10", "1", "20", "1",
                                    "10", "2",          "42", "0.5", "10", "3", "10", "4", "20", "4", "0",  "EOF"});
    EXPECT_THAT(Record(text),
                ElementsAre("polyline 3 1", "vertex 1 1 0", "vertex 2 0 0.5", "vertex 4 4 0", "endEntity"));
}

TEST(DxfReader, SplinesHandOverControlPointsThenKnotsThenTheCurve)
{
    std::vector<const char*> lines = {"0", "SPLINE", "71", "2", "72", "8"};
    const char* knots[] = {"0", "0", "0", "1", "2", "2", "2", "3", "9"};
    for (const char* k : knots) {
        lines.push_back("40");
        lines.push_back(k);
    }
    for (const char* line : {"73", "2", "10", "1",      "20", "2", "41", "0.5", "10", "3",
                             "20", "4", "0",  "SPLINE", "72", "1", "40", "7",   "0",  "EOF"})
        lines.push_back(line);
    std::string text;
    for (const char* line : lines)
        text += std::string(line) + "\n";
    const std::vector<std::string> calls = Record(text);
    EXPECT_THAT(calls, ElementsAre("cp 1 2 0.5", "cp 3 4 1", "knot 0", "knot 0", "knot 0", "knot 1", "knot 2", "knot 2",
                                   "knot 2", "knot 3", "spline 2 8 2 4",
                                   // The second spline has new knots and no control points: the
                                   // first one's are not drawn again.
                                   "resetKnots", "knot 7", "spline 3 1 0 4"));
}

// A spline given by its fit points as CAD programs write it: the count
// (74), each point (11, 21, 31), the end tangents (12, 22, 32 and 13, 23,
// 33) and the fit tolerance (44) go with the spline's record; a third fit
// point beyond the count of two overwrites the second. The next spline,
// without fit points of its own, gets none of them, nor the first one's
// tangents.
TEST(DxfReader, SplinesHandOverTheirFitPointsAndTangents)
{
    const std::string text =
        Lines({"0",    "SPLINE", "70", "9",  "71",     "3",  "72", "0",  "73",  "0",  "74",   "2",  "44",
               "0.25", "12",     "0",  "22", "1",      "32", "0",  "13", "0.6", "23", "-0.8", "33", "0",
               "11",   "1",      "21", "2",  "31",     "3",  "11", "4",  "21",  "5",  "31",   "6",  "11",
               "7",    "21",     "8",  "0",  "SPLINE", "72", "0",  "73", "0",   "0",  "EOF"});
    EXPECT_THAT(Record(text), ElementsAre("spline 3 0 0 9 fit (1 2 3) (7 8 6) start (0 1 0) end (0.6 -0.8 0) "
                                          "tolerance 0.25",
                                          "spline 3 0 0 4"));
}

TEST(DxfReader, HeaderVariablesGoByTheirFirstGroup)
{
    const std::string text = Lines({"0",  "SECTION", "9",  "$INSUNITS", "70", "4",       "9",  "$NAME",  "3",  "abc",
                                    "9",  "$NONE",   "20", "5",         "9",  "$EXTMIN", "10", "1",      "20", "2",
                                    "30", "0",       "9",  "$SCALE",    "40", "2.5",     "0",  "ENDSEC", "0",  "EOF"});
    EXPECT_THAT(Record(text), ElementsAre("int $INSUNITS 4 70", "string $NAME abc 3", "vector $EXTMIN 1 2 10",
                                          "double $SCALE 2.5 40"));
}

TEST(DxfReader, TableEntriesAndFurtherEntities)
{
    const std::string text =
        Lines({"0",  "SECTION", "2",  "TABLES",   "0",  "LAYER",   "2",  "Cut",      "70", "1",      "0",   "LTYPE",
               "2",  "DASHED",  "0",  "ENDSEC",   "0",  "SECTION", "2",  "ENTITIES", "0",  "LEADER", "76",  "2",
               "10", "1",       "20", "2",        "10", "3",       "20", "4",        "0",  "TRACE",  "13",  "5",
               "23", "6",       "0",  "SOLID",    "12", "7",       "22", "8",        "0",  "IMAGE",  "340", "2A",
               "13", "640",     "0",  "IMAGEDEF", "5",  "2A",      "1",  "logo.png", "0",  "ENDSEC", "0",   "EOF"});
    EXPECT_THAT(Record(text), ElementsAre("layer Cut 1", "ltype DASHED", "leader 2", "leaderVertex 1 2",
                                          "leaderVertex 3 4", "trace 5 6", "solid 7 8", "image 2A 640", "endEntity",
                                          "imagedef 2A logo.png", "endEntity"));
}

TEST(DxfReader, DimensionsGoByTheLowThreeBitsOfTheirType)
{
    const std::string text =
        Lines({"0", "DIMENSION", "70", "33", "0", "DIMENSION", "70", "6", "0", "DIMENSION", "0", "EOF"});
    EXPECT_THAT(Record(text), ElementsAre("dimAlign 33", "dimLinear 0"));
}

TEST(DxfReader, EntityDefaultsAndAngles)
{
    const std::string text =
        Lines({"0", "INSERT", "2", "B",  "0", "TEXT", "1",   "a",  "50", "90", "73", "2", "0",       "ATTRIB", "1",
               "b", "73",     "2", "74", "3", "0",    "ARC", "40", "1",  "51", "90", "0", "ELLIPSE", "0",      "EOF"});
    EXPECT_THAT(Record(text), ElementsAre("insert B at 0 0 0 scale 1 1 1 turn 0 grid 1 1 0 0",
                                          "text a " + DxfTest::Num(std::numbers::pi / 2) + " 2", "text b 0 3",
                                          "arc 0 0 1 0 90 0", "ellipse 1 0 " + DxfTest::Num(2 * std::numbers::pi)));
}

// Each group of an INSERT fills its own field: no two groups carry the same
// value.
TEST(DxfReader, InsertGroupsEachFillTheirField)
{
    const std::string text =
        Lines({"0",  "INSERT", "2",  "P",  "10", "1.5", "20", "-2.5", "30", "3.25", "41", "2",   "42", "3",
               "43", "4",      "50", "30", "70", "3",   "71", "2",    "44", "5.5",  "45", "6.5", "0",  "EOF"});
    EXPECT_THAT(Record(text), ElementsAre("insert P at 1.5 -2.5 3.25 scale 2 3 4 turn 30 grid 3 2 5.5 6.5"));
}

TEST(DxfReader, MultiLineTextChunksComeFirstAndItsAngleFollowsTheLibraryVersion)
{
    const std::string body = Lines({"0", "MTEXT", "3", "one", "1", "end", "3", "two", "50", "90", "0", "EOF"});
    EXPECT_THAT(Record(body), ElementsAre("chunk one", "chunk two", "mtext end 90"));
    const std::string newer = Lines({"999", "dxflib 2.0.4.8"}) + body;
    EXPECT_THAT(Record(newer).back(), "mtext end " + DxfTest::Num(std::numbers::pi / 2));
    // Without an angle the text direction gives it.
    EXPECT_THAT(Record(Lines({"0", "MTEXT", "11", "0", "21", "-1", "0", "EOF"})),
                ElementsAre("mtext  " + DxfTest::Num(4.71238898038469)));
}

TEST(DxfReader, LibraryVersionComments)
{
    struct Case {
        const char* comment;
        std::int32_t version;
        bool complaint;
    } const cases[] = {
        {"dxflib 1.2.3.4", 16909060, false},
        {"dxflib 1.2", 0, true},
        {"dxflib", 0, true},
        {"made by hand 1.2.3.4", 0, false},
    };
    for (const Case& c : cases) {
        const std::string text = Lines({"999", c.comment, "0", "EOF"});
        auto reader = std::make_unique<DXFLib::DL_Dxf>();
        DxfTest::Recorder recorder;
        std::FILE* stream = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
        testing::internal::CaptureStderr();
        EXPECT_TRUE(reader->in(stream, &recorder));
        const std::string complaint = testing::internal::GetCapturedStderr();
        std::fclose(stream);
        EXPECT_EQ(reader->libVersion(), c.version) << c.comment;
        EXPECT_EQ(!complaint.empty(), c.complaint) << c.comment;
    }
}

TEST(DxfReader, AttributesOfEachEntity)
{
    struct AttributeRecorder : DXFLib::DL_CreationAdapter {
        std::vector<std::string> seen;
        void addLine(const DXFLib::DL_LineData&) override
        {
            const DXFLib::DL_Attributes& a = getAttributes();
            seen.push_back(a.layer + " " + std::to_string(a.colour) + " " + std::to_string(a.width) + " " + a.lineType +
                           " " + DxfTest::Num(getExtrusion().direction[2]));
        }
    } recorder;
    const std::string text = Lines({"0", "LINE", "0",      "LINE", "8",  "Cut", "62",   "3",  "39", "5", "370",
                                    "7", "6",    "DASHED", "230",  "-1", "0",   "LINE", "39", "5",  "0", "EOF"});
    EXPECT_TRUE(DxfTest::ReadText(text, recorder));
    EXPECT_THAT(recorder.seen, ElementsAre("0 256 -1 BYLAYER 1", "Cut 3 7 DASHED -1", "0 256 5 BYLAYER 1"));
}

TEST(DxfReader, CountsBeyondTheDrawingEndTheReading)
{
    // A declared count that the file could never fill must not become an
    // allocation or a vertex per declared entry.
    const char* groups[][2] = {
        {"LWPOLYLINE", "90"}, {"SPLINE", "72"}, {"SPLINE", "73"}, {"SPLINE", "74"}, {"LEADER", "76"}};
    // A count that memory could hold is refused all the same.
    for (const auto& group : groups) {
        for (const char* count : {"2000000000", "100000"}) {
            const std::string text = Lines({"0", group[0], group[1], count, "0", "EOF"});
            DxfTest::Recorder recorder;
            EXPECT_FALSE(DxfTest::ReadText(text, recorder)) << group[0] << " " << group[1] << " " << count;
            EXPECT_TRUE(recorder.calls.empty());
        }
    }
    // A count the drawing can hold is taken.
    EXPECT_THAT(Record(Lines({"0", "LWPOLYLINE", "90", "2", "0", "EOF"})),
                ElementsAre("polyline 2 0", "vertex 0 0 0", "vertex 0 0 0", "endEntity"));
}

TEST(DxfReader, MissingFileIsNoReading)
{
    DxfTest::Recorder recorder;
    auto reader = std::make_unique<DXFLib::DL_Dxf>();
    EXPECT_FALSE(reader->in(wxString("/nonexistent/drawing.dxf"), &recorder));
    EXPECT_TRUE(recorder.calls.empty());
}

} // namespace
