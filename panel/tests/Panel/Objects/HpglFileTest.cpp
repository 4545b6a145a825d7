// HPGL plot files and CNC programs read into pens: the lexical rules, the
// commands of both languages, the post-processing, the record of the panel
// file and the damaged records and coordinates that must not pass.
#include "ImportFixtures.h"
#include "SelfProcess.h"
#include "TestSettings.h"

#include "Curves/SimpleLine.h"
#include "Figures/FileCrc.h"
#include "Other/GlobalSettings.h"
#include "Other/UserNotices.h"
#include "Panel/Model/ContourRecords.h"
#include "Panel/Model/LoadError.h"
#include "Panel/Model/RecordFields.h"
#include "Panel/Objects/HPGLFile.h"
#include "Panel/Platte.h"
#include "RecordedNotices.h"
#include "TestElement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>

using Halvorn::PWCore::TLoadError;

namespace {

using MmPoint = Halvorn::Point<double, 0u>;
using MicroPoint = Halvorn::Point<long, 3u>;

// The points a path passes: its start and every segment's end.
std::vector<MmPoint> Corners(const Halvorn::Path& path)
{
    // A polyline segment carries several points at once, so they are all taken; any other segment
    // adds just its end. An arc therefore looks like a straight line here, and tests that care
    // about arcs inspect the segments themselves.
    std::vector<MmPoint> points{path.Start()};
    for (const Halvorn::Path::Segment& segment : path.Segments()) {
        if (const auto* run = std::get_if<Halvorn::Path::SeqPolyline>(&segment))
            points.insert(points.end(), run->points.begin(), run->points.end());
        else
            points.push_back(Halvorn::Path::EndPointOf(segment));
    }
    return points;
}

std::unique_ptr<THPGLFile> Read(const TestSupport::Scratch& folder, const std::string& name, const std::string& text)
{
    auto file = std::make_unique<THPGLFile>();
    file->Load(folder.Write(name, text));
    return file;
}

struct DrawCase {
    const char* name;
    const char* file;
    const char* text;
    // The corners of the first pen's paths, path after path; empty: no path.
    std::vector<std::vector<MmPoint>> paths;
    // Expected number of the one pen. A text that selects no pen draws with pen 1. Cases without
    // paths return before this is compared.
    std::int32_t pen;
};

class HpglDrawing : public ::testing::TestWithParam<DrawCase> {};

TEST_P(HpglDrawing, GivesThePathsOfThePen)
{
    const TestSupport::Scratch folder;
    const auto file = Read(folder, GetParam().file, GetParam().text);
    // A text that draws nothing may leave no pens at all or pens without paths; both pass, so the
    // pen count is not checked on this branch.
    if (GetParam().paths.empty()) {
        for (const auto& pen : file->Pens)
            EXPECT_TRUE(pen->Paths.empty());
        return;
    }
    ASSERT_EQ(file->PenCount(), 1);
    const HpglPen& pen = file->PenAt(0);
    EXPECT_EQ(pen.Number, GetParam().pen);
    // This must be an ASSERT: it ends the test on a mismatch, and the loop below advances an
    // iterator through the expected paths without testing for their end. The corner count inside
    // the loop guards the index in the same way.
    ASSERT_EQ(pen.Paths.size(), GetParam().paths.size());
    auto expected = GetParam().paths.begin();
    for (const Halvorn::Path& path : pen.Paths) {
        const std::vector<MmPoint> corners = Corners(path);
        ASSERT_EQ(corners.size(), expected->size());
        for (std::size_t i = 0; i < corners.size(); ++i) {
            EXPECT_NEAR(corners[i].x, (*expected)[i].x, 1e-9) << i;
            EXPECT_NEAR(corners[i].y, (*expected)[i].y, 1e-9) << i;
        }
        ++expected;
    }
}

// An HPGL unit is 1/40 mm, so PD400 reaches 10 mm and PD10,20 reaches 0.25, 0.5. The malformed
// 1.2.3 counts as 0. In the continuing stroke the second PD begins where the pen already stands,
// so one path comes out, not two. CNC coordinates are millimetres cut towards zero at three
// decimals, -0.0019 to -0.001, yet a depth of 0.0006 still counts as pen down. The case name
// becomes part of the test name, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Inputs, HpglDrawing,
    ::testing::Values(
        DrawCase{"PlotsInPlotterUnits", "a.plt", "IN;SP2;PU0,0;PD400,0,400,400;", {{{0, 0}, {10, 0}, {10, 10}}}, 2},
        DrawCase{"ExclamationMarkJoinsLines", "a.plt", "PD10,!\r\n  20;", {{{0, 0}, {0.25, 0.5}}}, 1},
        DrawCase{"PlusSignAndBadNumbers", "a.plt", "PD+5,1.2.3;", {{{0, 0}, {0.125, 0}}}, 1},
        DrawCase{"LoneCoordinateDrawsNothing", "a.plt", "PD400;", {}, 1},
        DrawCase{
            "ContinuingStrokeExtendsThePath", "a.plt", "PU0,0;PD40,0;PU;PD40,0,80,0;", {{{0, 0}, {1, 0}, {2, 0}}}, 1},
        DrawCase{"RelativePlots", "a.plt", "PU40,40;PR;PD40,0,0,40;", {{{1, 1}, {2, 1}, {2, 2}}}, 1},
        DrawCase{"CncBlockWithoutGMovesNothing", "a.cnc", "N10 X5 Y5", {}, 1},
        DrawCase{"CncMoveWithoutDepthIsPenUp", "a.cnc", "G1 X5 Y5", {}, 1},
        DrawCase{"CncDrawsBelowTheSurface", "a.CNC", "G1 Z1\nG1 X5 Y0\n", {{{0, 0}, {5, 0}}}, 1},
        DrawCase{"CncTruncatesCoordinates",
                 "a.cnc",
                 "%\nG1 Z0.0006\nG1 X1.2345678 Y-0.0019\n",
                 {{{0, 0}, {1.234, -0.001}}},
                 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HpglFile, LineJoinAcrossTheReadBufferAndTheCrcOfAllBytes)
{
    // The mark stands on the last byte of the first 1000-byte block.
    const std::string text = "PD10," + std::string(994, ' ') + "!\r\n  20;" + std::string(3000, ';');
    // 5 characters of "PD10," and 994 spaces put the mark at index 999, so the line end it joins
    // lies in the next block. A change to the text that moves the mark stops the test here instead
    // of quietly missing the boundary.
    ASSERT_EQ(text[999], '!');
    const TestSupport::Scratch folder;
    const wxString path = folder.Write("long.plt", text);
    THPGLFile file;
    file.Load(path);
    ASSERT_EQ(file.PenCount(), 1);
    EXPECT_EQ(Corners(file.PenAt(0).Paths.front()), (std::vector<MmPoint>{{0, 0}, {0.25, 0.5}}));
    // The 3000 semicolons draw nothing but belong to the file, so the number matches only if the
    // blocks after the last drawing command are counted too.
    EXPECT_EQ(file.FileId, Halvorn::Mirel::FileCrc(std::filesystem::path(path.utf8_string())).value());
}

TEST(HpglFile, FullArcGivesTwoHalfCircles)
{
    const TestSupport::Scratch folder;
    // The pen stands at 1 mm, 0 and turns about the origin, so the radius is 1 mm: two positive
    // sweeps of pi, back to the start, with a length of 2 pi mm.
    const auto file = Read(folder, "arc.plt", "PU40,0;PD;AA0,0,360;");
    ASSERT_EQ(file->PenCount(), 1);
    const Halvorn::Path& path = file->PenAt(0).Paths.front();
    ASSERT_EQ(path.SegmentCount(), 2u);
    for (const Halvorn::Path::Segment& segment : path.Segments()) {
        const auto* arc = std::get_if<Halvorn::Path::SeqArc>(&segment);
        ASSERT_NE(arc, nullptr);
        EXPECT_NEAR(arc->sweep, M_PI, 1e-9);
    }
    EXPECT_NEAR(path.EndPoint().x, 1.0, 1e-9);
    EXPECT_NEAR(path.EndPoint().y, 0.0, 1e-9);
    EXPECT_NEAR(path.Length(), 2 * M_PI, 1e-6);
}

// Inputs that once hung or crashed the reader, kept as they were found: the
// first byte picks the language (even: HPGL, odd: CNC), the rest is the
// file.
struct KeptInputCase {
    const char* name;
    std::int32_t pen;     // the number of the one pen; 0: no pen at all
    std::size_t segments; // of that pen's one path
    MicroPoint position;  // where the reading ends
};

TEST(HpglFile, KeptInputsReadInBoundedTime)
{
    // Positions are in micrometres. Whole turns are dropped except one: 10^17 leaves 280 over 360,
    // and 360 + 280 = 640 degrees needs four arcs of at most 180. The double nearest to 10^30 is
    // slightly larger than 10^30, which is why it leaves 16 where the exact number would leave
    // 280.
    const KeptInputCase cases[] = {
        // Pen up: the sweep of 9,444,444,404 degrees moves only the position,
        // by one turn and 284 degrees.
        {"arc-sweep-of-many-turns", 0, 0, {-24, 19}},
        // A sweep of 10^30 degrees, where a half turn taken off changes
        // nothing: one turn and 16 degrees.
        {"arc-sweep-beyond-double-steps", 0, 0, {961, 275}},
        // Pen down, 10^17 degrees: one turn and 280 degrees in four arcs.
        {"arc-sweep-pen-down", 1, 4, {173, -984}},
        // Pen -1 is the number the reset gives no pen: it is made.
        {"pen-of-the-reset-number", -1, 1, {1000, 0}},
        {"pen-of-the-reset-number-unseparated", -1, 1, {100, 0}},
    };
    const TestSupport::Scratch folder;
    for (const KeptInputCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::ifstream in(std::string(PW_TEST_DATA_DIR) + "/hpgl/" + c.name, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        // A file that cannot be opened also gives an empty string; stopping here keeps the read of
        // the first byte below valid.
        ASSERT_FALSE(bytes.empty());
        TestSupport::LogCapture log;
        // The lowest bit of the first byte gives the language, passed on through the file ending.
        // That byte is not part of the drawing, so it is cut off.
        const auto file = Read(folder, (bytes[0] & 1) ? "kept.cnc" : "kept.plt", bytes.substr(1));
        EXPECT_TRUE(log.errors.empty());
        EXPECT_EQ(file->Position, c.position);
        // Movement with the pen up makes no pen, so the position checked above is the whole result
        // and the segment count of the case is not used.
        if (c.pen == 0) {
            EXPECT_EQ(file->PenCount(), 0);
            continue;
        }
        ASSERT_EQ(file->PenCount(), 1);
        EXPECT_EQ(file->PenAt(0).Number, c.pen);
        ASSERT_EQ(file->PenAt(0).Paths.size(), 1u);
        EXPECT_EQ(file->PenAt(0).Paths.front().SegmentCount(), c.segments);
    }
}

TEST(HpglFile, ResetForgetsThePenSoThatPenMinusOneIsItsOwn)
{
    const TestSupport::Scratch folder;
    // IN also takes the position back to the origin: pen 3 ends at 1 mm, 0, yet the stroke of pen
    // -1 starts at 0, 0. Pens are ordered by number, so -1 comes first although it draws last.
    const auto file = Read(folder, "reset.plt", "SP3;PD40,0;IN;SP-1;PD0,40;");
    ASSERT_EQ(file->PenCount(), 2);
    EXPECT_EQ(file->PenAt(0).Number, -1);
    EXPECT_EQ(Corners(file->PenAt(0).Paths.front()), (std::vector<MmPoint>{{0, 0}, {0, 1}}));
    EXPECT_EQ(file->PenAt(1).Number, 3);
    EXPECT_EQ(Corners(file->PenAt(1).Paths.front()), (std::vector<MmPoint>{{0, 0}, {1, 0}}));
}

TEST(HpglFile, PensAreSortedAndCrossesFound)
{
    const TestSupport::Scratch folder;
    // Pens are first used in the order 5, 2, 9, 3, and pen 2 is selected twice but stays one pen.
    // The strokes of pen 3 are a horizontal at y = 200 units and a vertical at x = 40 units, which
    // cross at 1 mm, 5 mm.
    const auto file = Read(folder, "pens.plt",
                           "SP5;PU0,0;PD40,0;SP2;PU0,40;PD40,40;SP9;PU0,80;PD40,80;SP2;PU0,120;PD40,120;"
                           "SP3;PU0,200;PD80,200;PU40,160;PD40,240;");
    ASSERT_EQ(file->PenCount(), 4);
    std::vector<std::int32_t> numbers;
    for (const auto& pen : file->Pens)
        numbers.push_back(pen->Number);
    EXPECT_EQ(numbers, (std::vector<std::int32_t>{2, 3, 5, 9}));
    EXPECT_EQ(file->PenSettings.size(), 4u);
    const HpglPen& cross = file->PenAt(file->FindPenIndex(3));
    EXPECT_TRUE(cross.HasCross);
    EXPECT_EQ(cross.CrossPoint, (Halvorn::Point<long, 3u>(1000, 5000)));
    EXPECT_FALSE(file->PenAt(file->FindPenIndex(2)).HasCross); // two parallel lines
    // The lookups differ on a miss. FindPenIndex answers -1, PenAt throws for an index outside the
    // list, -1 included, and GetPen(-3) falls back to the first pen. A result of FindPenIndex
    // needs a check before it goes to PenAt.
    EXPECT_EQ(file->FindPenIndex(7), -1);
    EXPECT_THROW(file->PenAt(4), Halvorn::ValueError);
    EXPECT_THROW(file->PenAt(-1), Halvorn::ValueError);
    EXPECT_EQ(&file->GetPen(-3), &file->PenAt(0));
}

TEST(HpglFile, EmptyFileAndMissingFile)
{
    const TestSupport::Scratch folder;
    // An empty file is a valid drawing: loading succeeds with no pens, bounds of zero and a file
    // number of 0. A file that does not exist throws with code 1 instead.
    const auto empty = Read(folder, "empty.plt", "");
    EXPECT_EQ(empty->PenCount(), 0);
    EXPECT_EQ(empty->BoundsMin, (Halvorn::Point<long, 3u>(0, 0)));
    EXPECT_EQ(empty->BoundsMax, (Halvorn::Point<long, 3u>(0, 0)));
    EXPECT_EQ(empty->FileId, 0u);

    THPGLFile missing;
    try {
        missing.Load(wxString::FromUTF8((folder.path() / "none.plt").string()));
        ADD_FAILURE() << "no error";
    } catch (const TLoadError& error) {
        EXPECT_EQ(error.GetCode(), 1);
    }
}

// Separate strokes, then one drawn backwards onto the end of the last (it
// chains with it, but is not continued by the reader).
std::string SeparateStrokes(int count)
{
    // Gives count + 2 strokes. The first count + 1 are 10 mm long and lie 10 mm apart, so no ends
    // touch. The last runs from x = 20 mm back to 10 mm, onto the end of the one before, so
    // chaining can save exactly one path.
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "PU0," + std::to_string(i * 400) + ";PD400," + std::to_string(i * 400) + ";";
    const std::string y = std::to_string(count * 400);
    return text + "PU0," + y + ";PD400," + y + ";PU800," + y + ";PD400," + y + ";";
}

TEST(HpglFile, ChainsOnlyWhenATenthOfThePathsGoes)
{
    const TestSupport::Scratch folder;
    // 10 paths -> 9: one tenth goes, the chains are taken.
    EXPECT_EQ(Read(folder, "ten.plt", SeparateStrokes(8))->PenAt(0).Paths.size(), 9u);
    // 20 paths -> 19: less than a tenth, the strokes stay.
    EXPECT_EQ(Read(folder, "twenty.plt", SeparateStrokes(18))->PenAt(0).Paths.size(), 20u);
}

TEST(HpglFile, CoordinatesOutsideTheirIntegersStopTheReading)
{
    const TestSupport::Scratch folder;
    // The first number exceeds 32 bits and the pen number 70000 exceeds 16. The third number fits
    // 32 bits as written, but at 25 micrometres a unit it comes to 53,687,075,000 micrometres,
    // which does not.
    for (const char* text : {"PD40,0;PD99999999999,0;PD80,0;", "PD40,0;SP70000;PD80,0;", "PD40,0;PR;PD2147483000,0;"}) {
        TestSupport::LogCapture log;
        const auto file = Read(folder, "big.plt", text);
        // The load logs one error and returns normally, without throwing. Commands after the bad
        // one are not carried out: had PD80,0 been read, the path would end at 2.0.
        ASSERT_EQ(log.errors.size(), 1u) << text;
        EXPECT_EQ(log.errors[0], "Error in HPGLLoad: Coordinate out of range");
        ASSERT_EQ(file->PenCount(), 1) << text;
        EXPECT_EQ(Corners(file->PenAt(0).Paths.front()).back().x, 1.0); // the drawing so far stays
    }
}

TEST(HpglFile, UserScaling)
{
    struct Case {
        const char* text;
        MmPoint end;
    };
    // With IP0,0,80,40 the two points lie 2 mm apart in x and 1 mm in y. Two user units span each,
    // so PD1,1 lands at 1.0, 0.5. In the last case P2 is 85899345 x 25 = 2147483625 micrometres,
    // still within 32 bits, while the distance from P1 is twice that.
    const Case cases[] = {
        {"SC0,2399,0,3389;PD10,20;", {0.010, 0.020}}, // one micrometre per unit
        {"SC0,0,0,10;PD40,0;", {1.0, 0.0}},           // empty x range: scaling left off
        {"SC0,2399,0,3389;SC;PD40,0;", {1.0, 0.0}},   // switched off again
        {"IP0,0,80,40;SC0,2,0,2;PD1,1;", {1.0, 0.5}},
        // P1 and P2 further apart than 32 bits reach.
        {"IP-85899345,0,85899345,0;SC0,1,0,1;PD1,1;", {2147483.625, 0.0}},
    };
    const TestSupport::Scratch folder;
    for (const Case& c : cases) {
        TestSupport::LogCapture log;
        const auto file = Read(folder, "sc.plt", c.text);
        EXPECT_TRUE(log.errors.empty()) << c.text;
        ASSERT_EQ(file->PenCount(), 1) << c.text;
        const MmPoint end = Corners(file->PenAt(0).Paths.front()).back();
        // Doubles near 2147483 lie about 5e-10 apart, so for the widest case this tolerance
        // demands the exact value.
        EXPECT_NEAR(end.x, c.end.x, 1e-12) << c.text;
        EXPECT_NEAR(end.y, c.end.y, 1e-12) << c.text;
    }
}

TEST(HpglFile, MirroringScaleTurnsArcsRound)
{
    const TestSupport::Scratch folder;
    // The x range runs from 2399 down to 0 and y upwards, so one axis is mirrored. The 90 degrees,
    // counterclockwise in user units, must then become a negative sweep, or the arc would bend the
    // wrong way round its centre.
    const auto file = Read(folder, "m.plt", "SC2399,0,0,3389;PU-1000,0;PD;AA0,0,90;");
    const Halvorn::Path& path = file->PenAt(0).Paths.front();
    ASSERT_EQ(path.SegmentCount(), 1u);
    EXPECT_LT(std::get<Halvorn::Path::SeqArc>(path.Segments().front()).sweep, 0.0);
}

TEST(HpglFile, UserCancelThrowsAbort)
{
    const TestSupport::Scratch folder;
    int updates = 0;
    PanelTest::RecordedNotices notices;
    // Every progress notice is counted and answered with a request to stop. The counter is
    // captured by reference, so it has to be declared before the notices and outlive them.
    notices.stopAsked = [&](int, int, const wxString&) {
        ++updates;
        return true;
    };
    // The progress is shown by the notices of the owner's record.
    const auto panel = PanelTest::MakePanel();
    THPGLFile hpgl;
    hpgl.Owner = panel.get();
    THPGLFile cnc;
    cnc.Owner = panel.get();
    try {
        hpgl.Load(folder.Write("c.plt", "PD40,0;PD80,0;PD120,0;"));
        ADD_FAILURE();
    } catch (const TLoadError& error) {
        EXPECT_EQ(error.GetCode(), 99);
    }
    EXPECT_EQ(updates, 1); // HPGL stops at once
    try {
        cnc.Load(folder.Write("c.cnc", "G1 Z1\nG1 X1\nG1 X2\n"));
        ADD_FAILURE();
    } catch (const TLoadError& error) {
        EXPECT_EQ(error.GetCode(), 99);
    }
    // The counter is not reset: 1 from the HPGL file and 3 more, as many as the CNC program has
    // lines. The abort is thrown only after the reading, so the drawing is complete and stays in
    // the object.
    EXPECT_EQ(updates, 4); // CNC reads on to the end
    EXPECT_EQ(Corners(cnc.PenAt(0).Paths.front()).back().x, 2.0);
}

TEST(HpglFile, RecordRoundTripsByteForByte)
{
    const TestSupport::Scratch folder;
    const wxString path = folder.Write("x.plt", "IN;SP2;PU0,0;PD400,0,400,400;");
    THPGLFile file;
    file.Load(path);
    // The checksum of the text written above, so it has to be worked out anew when that text
    // changes.
    EXPECT_EQ(file.FileId, 0xAC0AC471u);
    EXPECT_EQ(file.BoundsMin, (Halvorn::Point<long, 3u>(0, 0)));
    EXPECT_EQ(file.BoundsMax, (Halvorn::Point<long, 3u>(10000, 10000)));
    // Values set by hand after loading show that the settings come back from the record and are
    // not made afresh for the pen.
    file.PenSettings[0].ColorNumber = 4;
    file.PenSettings[0].ToolWidth = 300;
    file.PenSettings[0].Mode = 5;
    // The fixed 205 bytes are 6 for the header, 42 for the fixed body, 1 beyond the characters of
    // the name, 76 for the one pen setting and 80 for the pen's contour record.
    EXPECT_EQ(file.GetRecordSize(false, false), 205 + static_cast<std::int32_t>(path.length()));

    const auto bytes = TestSupport::RecordBytes([&](auto& w) { file.Save(w, false, false); });
    ASSERT_EQ(bytes.size(), static_cast<std::size_t>(file.GetRecordSize(false, false)));
    // The header holds the record type in two bytes, then the length in four. That length includes
    // the header itself.
    EXPECT_EQ(Halvorn::PWCore::GetLittleEndian<std::uint16_t>(bytes.data()), 100);
    EXPECT_EQ(Halvorn::PWCore::GetLittleEndian<std::uint32_t>(bytes.data() + 2), bytes.size());

    THPGLFile back;
    TestSupport::RoundTrip([&](auto& w) { file.Save(w, false, false); },
                           [&](auto& r) {
                               // Load expects the reader to stand behind the header, so the caller
                               // has to take it off first.
                               Halvorn::PWCore::RecordHeader head;
                               ASSERT_TRUE(r.ReadRecordHeader(&head));
                               back.Load(r, true);
                           });
    EXPECT_EQ(back.Name, path);
    EXPECT_EQ(back.FileId, file.FileId);
    ASSERT_EQ(back.PenCount(), 1);
    EXPECT_EQ(back.PenAt(0).Number, 2);
    EXPECT_EQ(Corners(back.PenAt(0).Paths.front()), Corners(file.PenAt(0).Paths.front()));
    EXPECT_EQ(back.PenSettings[0].ColorNumber, 4);
    EXPECT_EQ(back.PenSettings[0].ToolWidth, 300);
    EXPECT_EQ(back.PenSettings[0].Mode, 5);
    EXPECT_EQ(TestSupport::RecordBytes([&](auto& w) { back.Save(w, false, false); }), bytes);
}

// In a child started with PW_PEN_COLOUR_PROBE set: the colour a pen setting
// of colour number 5 (white in the shipped engraving colours of the owner's
// program) reads back with, written with another colour.
const bool kPenColourProbe = [] {
    // This initializer runs before main. In a normal run the variable is missing and nothing else
    // happens; in the child, the rest runs and the process ends before any test starts.
    if (std::getenv("PW_PEN_COLOUR_PROBE") == nullptr)
        return false;
    // The path has to be set before the owner is built from these settings.
    PanelTest::TestSettings().IniPath = PW_SHIPPED_CONFIG_DIR "/";
    THPGLFile file;
    file.AddPenPaths({Halvorn::Path(Halvorn::SimpleLine({0, 0}, {1, 0}))}, 1);
    file.PenSettings[0].ColorNumber = 5;
    file.PenSettings[0].Rgb = 0xFF123456u;
    const auto owner = std::make_shared<Halvorn::PWCore::Platte>(PanelTest::TestSettings());
    THPGLFile back;
    back.Owner = owner.get();
    TestSupport::RoundTrip([&](auto& w) { file.Save(w, false, false); },
                           [&](auto& r) {
                               r.ReadRecordHeader(nullptr);
                               back.Load(r, true);
                           });
    std::printf("%08X\n", back.PenSettings[0].Rgb);
    // _Exit need not flush the output buffers, so without this line the parent could receive
    // nothing. It also skips main, which keeps the test framework's own text out of the output.
    std::fflush(stdout);
    std::_Exit(0);
}();

TEST(HpglFile, PenColoursComeFromTheEngravingColours)
{
    // The child is this same program. Running the probe there keeps the changed settings path out
    // of the other tests, and the exact comparison shows that the written FF123456 gives way to
    // the table's colour.
    const TestSupport::ChildResult child = TestSupport::RunSelf({"PW_PEN_COLOUR_PROBE=1"});
    EXPECT_EQ(child.exitCode, 0);
    EXPECT_EQ(child.output, "FFFFFFFF\n");
}

TEST(HpglFile, OlderRecordsKeepColourAndModeTheirWay)
{
    struct Case {
        std::int32_t version;
        std::int32_t storedColour;
        std::int32_t width;
        std::uint16_t storedMode;
        std::int32_t colour;
        std::uint16_t mode;
    };
    // Colour 0x00010005 read as 16 bits leaves its low half, 5. In format 31 mode 0 with a width
    // of 300 becomes 3 + 4 = 7, mode 1 with a width of 800 becomes 2, and 9 passes unchanged. From
    // format 32 on the mode is taken as stored.
    const Case cases[] = {
        {70, 0x00010005, 300, 0, 0x00010005, 0}, // 32-bit colour numbers from format 70
        {64, 0x00010005, 300, 0, 5, 0},          // 16 bits before
        {31, 2, 300, 0, 2, 7},                   // 0 becomes 3, and 4 for a fine tool
        {31, 2, 800, 1, 2, 2},                   // 1 becomes 2
        {31, 2, 800, 9, 2, 9},
        {32, 2, 300, 0, 2, 0},
    };
    for (const Case& c : cases) {
        THPGLFile file;
        file.AddPenPaths({Halvorn::Path(Halvorn::SimpleLine({0, 0}, {1, 0}))}, 1);
        file.PenSettings[0] = {0, c.storedColour, c.width, c.storedMode};
        const auto bytes = TestSupport::RecordBytes([&](auto& w) { file.Save(w, false, false); });
        // The bytes are written in the current layout; just the version number given to the reader
        // makes it treat them as an older record.
        Halvorn::PWCore::TCodeRead reader(bytes.data(), bytes.size(), c.version);
        reader.ReadRecordHeader(nullptr);
        THPGLFile back;
        TestSupport::LogCapture quiet;
        back.Load(reader, true);
        ASSERT_EQ(back.PenSettings.size(), 1u);
        EXPECT_EQ(back.PenSettings[0].ColorNumber, c.colour) << c.version;
        EXPECT_EQ(back.PenSettings[0].Mode, c.mode) << c.version << " " << c.storedMode;
        EXPECT_EQ(back.PenSettings[0].ToolWidth, c.width);
    }
}

TEST(HpglFile, NameOutsideLatin1IsWrittenAsZeros)
{
    THPGLFile file;
    file.Name = wxString::FromUTF8("中.plt");
    const auto bytes = TestSupport::RecordBytes([&](auto& w) { file.Save(w, false, false); });
    // One character outside Latin-1 blanks the whole name, the plain ".plt" too, but its length is
    // kept: 48 bytes before the name, then five characters and one byte more, all zero. On
    // loading, such a name is replaced by a made-up one.
    ASSERT_EQ(bytes.size(), 54u); // 49 + five characters
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 48, bytes.end()), std::vector<std::uint8_t>(6, 0));
    THPGLFile back;
    TestSupport::RoundTrip([&](auto& w) { file.Save(w, false, false); },
                           [&](auto& r) {
                               r.ReadRecordHeader(nullptr);
                               back.Load(r, true);
                           });
    EXPECT_TRUE(back.Name.StartsWith("Datei")) << back.Name;
}

// A type-100 body with the given pen count and name length, the name and
// the further bytes.
std::vector<std::uint8_t> Body(std::int32_t pens, std::int16_t nameLength, std::size_t further)
{
    // The pen count lies at offset 0 and the name length at offset 24 of the 42 fixed bytes. The
    // bytes that follow, name included, are sized separately, so a body can claim more than it
    // holds.
    std::vector<std::uint8_t> body(42 + further, 0);
    Halvorn::PWCore::PutLittleEndian<std::int32_t>(body.data(), pens);
    Halvorn::PWCore::PutLittleEndian<std::int16_t>(body.data() + 24, nameLength);
    return body;
}

TEST(HpglFile, DamagedRecordsAreBadData)
{
    struct Case {
        const char* what;
        std::vector<std::uint8_t> body;
    };
    // The third body has a name byte and one setting of 76 bytes for two billion pens. Counts must
    // be compared with the remaining data before memory is taken for them: that many settings
    // would need 152 GB.
    const Case cases[] = {
        {"negative pen count", Body(-1, 1, 1)},
        {"negative name length", Body(0, -5, 0)},
        {"more pens than data", Body(2000000000, 1, 1 + 76)},
        {"name past the end", Body(0, 300, 10)},
    };
    for (const Case& c : cases) {
        THPGLFile file;
        try {
            TestSupport::RoundTrip([&](auto& w) { w.Write(c.body.data(), c.body.size()); },
                                   [&](auto& r) { file.Load(r, true); });
            ADD_FAILURE() << c.what;
        } catch (const TLoadError& error) {
            EXPECT_EQ(error.GetCode(), Halvorn::PWCore::LoadErrorBadData) << c.what;
        }
    }
}

TEST(HpglFile, APenThatCannotBeConvertedEndsTheConversion)
{
    // Pen 4 holds an arc of radius 1 um over a chord of 10 mm, which no
    // path can take; pen 2 before it stays.
    THPGLFile file;
    file.AddPenPaths({Halvorn::Path(Halvorn::SimpleLine({0, 0}, {1, 0}))}, 2);
    file.AddPenPaths({Halvorn::Path(Halvorn::SimpleLine({0, 0}, {0, 1}))}, 4);
    file.AddPenPaths({Halvorn::Path(Halvorn::SimpleLine({0, 0}, {2, 2}))}, 7);
    auto bytes = TestSupport::RecordBytes([&](auto& w) { file.Save(w, false, false); });
    Halvorn::PenPartList broken = file.MakePenContourData(file.PenAt(1));
    broken.sortKey = 4;
    // The end point and the radius are in micrometres. A circle of radius 1 spans at most 2, so it
    // cannot join points 10000 apart.
    broken.strokes[0].parts = {Halvorn::PenPart(Halvorn::PenArcRadius, {10000, 0}, {1, 0, 0, 0})};
    const auto good = TestSupport::RecordBytes([&](auto& w) {
        Halvorn::PenPartList record = file.MakePenContourData(file.PenAt(1));
        Halvorn::PWCore::WriteContourData(w, record);
    });
    const auto bad = TestSupport::RecordBytes([&](auto& w) { Halvorn::PWCore::WriteContourData(w, broken); });
    // The second pen record follows the head, the name, three settings and
    // the first pen record (as long as the second).
    const auto second = bytes.begin() + static_cast<std::ptrdiff_t>(6 + 42 + 1 + 3 * 76 + good.size());
    // erase returns the place where the second pen record stood, and the broken one goes in there,
    // leaving the records of pens 2 and 7 as they were.
    bytes.insert(bytes.erase(second, second + static_cast<std::ptrdiff_t>(good.size())), bad.begin(), bad.end());
    THPGLFile back;
    TestSupport::LogCapture log;
    TestSupport::RoundTrip([&](auto& w) { w.Write(bytes.data(), bytes.size()); },
                           [&](auto& r) {
                               r.ReadRecordHeader(nullptr);
                               back.Load(r, true);
                           });
    const auto reported =
        std::count(log.errors.begin(), log.errors.end(), "Possible Load Error: Arc: Illegal argument in constructor");
    EXPECT_EQ(reported, 1);
    // The failure is logged once and not thrown. Pen 7 is sound but comes after the broken record,
    // so it is lost too, while all three settings remain. Pens and settings can therefore differ
    // in number after a load.
    ASSERT_EQ(back.PenCount(), 1);
    EXPECT_EQ(back.PenAt(0).Number, 2);
    EXPECT_EQ(back.PenSettings.size(), 3u);
}

TEST(HpglFile, AddPenPathsScaleAndClear)
{
    THPGLFile file;
    Halvorn::Path line(MmPoint{1, 1});
    line.LineTo({3, 1});
    Halvorn::Path upright(MmPoint{2, 0});
    upright.LineTo({2, 2});
    // Number 0 and number 1 end up in the same pen, so the two lines share one pen and one setting
    // and can cross, at 2 mm, 1 mm.
    file.AddPenPaths({line}, 0);
    file.AddPenPaths({upright}, 1);
    ASSERT_EQ(file.PenCount(), 1);
    EXPECT_EQ(file.PenSettings.size(), 1u);
    HpglPen& pen = file.PenAt(0);
    EXPECT_EQ(file.CurrentPen, &pen);
    pen.ComputeCrossPoint();
    EXPECT_TRUE(pen.HasCross);
    EXPECT_TRUE(file.ComputeBounds());
    // Scale carries the stored cross point and bounds along with the paths: 2, 1 becomes 4000,
    // 2000 micrometres and the upper corner 3, 2 becomes 6000, 4000. Both have to be computed
    // beforehand for this to show.
    file.Scale(2.0);
    EXPECT_EQ(pen.CrossPoint, (Halvorn::Point<long, 3u>(4000, 2000)));
    EXPECT_EQ(file.BoundsMax, (Halvorn::Point<long, 3u>(6000, 4000)));
    EXPECT_NEAR(Corners(pen.Paths.front()).back().x, 6.0, 1e-12);
    // Clear removes the pens but keeps their settings, so the reference to the pen must not be
    // used after this. With no pens left, ComputeBounds reports false.
    file.Clear();
    EXPECT_EQ(file.PenCount(), 0);
    EXPECT_EQ(file.PenSettings.size(), 1u);
    EXPECT_FALSE(file.ComputeBounds());
}

} // namespace
