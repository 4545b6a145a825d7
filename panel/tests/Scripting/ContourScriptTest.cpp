// Free contours and HPGL engravings made by scripts: loaded and drawn
// files with their identities, the drawing operations with their rounding,
// the checks that close a drawn contour, the pens of an engraving, and the
// move of both with their files into another panel.
#include "ImportFixtures.h"
#include "ScriptPanels.h"

#include "Panel/Elements/DXFContour.h"
#include "Panel/Elements/HPGLGravur.h"
#include "Panel/Objects/Contour.h"
#include "Panel/Objects/HPGLFile.h"
#include "Paths/Path.h"
#include "Scripting/Engine/EngineSession.h"
#include "Scripting/Engine/ScriptError.h"
#include "Scripting/Facade/DxfContourWrapper.h"
#include "Scripting/Facade/Frontpanel.h"
#include "Scripting/Facade/HpglEngravingWrapper.h"
#include "Scripting/Facade/ScriptProperties.h"
#include "Surfaces/BoundedSurface.h"
#include "Surfaces/CompositeSurface.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace ScriptTest;
using Scripting::DxfContour;
using Scripting::HpglEngraving;
using Point = Halvorn::Point<double, 0u>;

// The test data directory is a macro holding a string literal, which the compiler joins with the
// file name. The tests compare these paths literally with file names and error texts.
const wxString FixtureDxf = PW_TEST_DATA_DIR "/square.dxf";
const wxString FixtureHpgl = PW_TEST_DATA_DIR "/pens.plt";

// The text of the ScriptError of the call; empty when none.
std::string ErrorOf(const std::function<void()>& call)
{
    // Only a ScriptError is turned into text. Any other exception passes through and fails the
    // test, so an empty result means that the call ended normally.
    try {
        call();
    } catch (const Scripting::ScriptError& error) {
        return Halvorn::JoinTexts(error, "\n").utf8_string();
    }
    return std::string();
}

const Halvorn::Path& OutlineOf(const DxfContour& contour)
{
    // Takes the last surface of the last contour, so the file must have at least one of each. A
    // surface of another kind makes the variant's get throw. The reference points into the file
    // and must not outlive a change of its contours.
    return boost::variant2::get<Halvorn::BoundedSurface>(contour.File()->Contours.back().back()).Outline();
}

// The points of the outline's straight runs, in order.
std::vector<Point> RunPoints(const Halvorn::Path& path)
{
    // A path's starting point is not part of its runs: a start and two lines give two points. Arcs
    // and curves are passed over, so the count says nothing about them.
    std::vector<Point> points;
    for (const Halvorn::Path::Segment& segment : path.Segments())
        if (const auto* run = std::get_if<Halvorn::Path::SeqPolyline>(&segment))
            points.insert(points.end(), run->points.begin(), run->points.end());
    return points;
}

// The contours and engravings below are built without naming a panel and land in the current one.
// The panel must be declared before the member that makes it current, as members are initialised
// in this order.
struct ContourScripts : testing::Test {
    std::shared_ptr<Platte> panel = OutlinePanel();
    CurrentPanel current{panel};
};

TEST_F(ContourScripts, ADrawnContourNeedsAValidReferencePoint)
{
    // The file is created and listed before the reference point is checked, so a refused contour
    // still leaves its entry behind.
    EXPECT_EQ(ErrorOf([] { DxfContour(ScriptTest::Session(), "c", "", -1, -1, false); }),
              "DxfContour: -1 is not a valid RefPoint!");
    // The file stays in the panel's list.
    EXPECT_EQ(panel->GetContourFiles().GetCount(), 1);
    const DxfContour contour(ScriptTest::Session(), "c", "", 2, 50, true);
    EXPECT_TRUE(std::regex_match(contour.File()->Name.utf8_string(), std::regex("#Generated-DXF:c:[0-9]+#")))
        << contour.File()->Name;
    // The element refers to its file by the position in the panel's list. Position 0 is taken by
    // the file of the refused contour, so this one is at 1.
    EXPECT_EQ(Scripting::GetIntProperty(*contour.element, "DXFFile"), 1);
    EXPECT_EQ(contour.Scale(), 50);
    EXPECT_TRUE(contour.AsCavity());
    const DxfContour unnamed(ScriptTest::Session(), "", "", 0, -1, false);
    // With an empty name nothing stands between the two colons. The 16 characters compared are
    // exactly the fixed part before the number, while the element itself gets a default name.
    EXPECT_EQ(unnamed.File()->Name.Left(16), "#Generated-DXF::");
    EXPECT_TRUE(unnamed.name.StartsWith("Element"));
}

TEST_F(ContourScripts, FilesAreLoadedOrRefused)
{
    const DxfContour loaded(ScriptTest::Session(), "c", FixtureDxf, 2, -1, false);
    EXPECT_EQ(loaded.File()->Name, FixtureDxf);
    EXPECT_EQ(loaded.File()->GetContourCount(), 1);
    // The same drawing again: the list keeps its file, which the second
    // contour takes.
    const DxfContour again(ScriptTest::Session(), "d", FixtureDxf, 2, -1, false);
    EXPECT_EQ(again.File(), loaded.File());
    EXPECT_EQ(panel->GetContourFiles().GetCount(), 1);
    const wxString missing = PW_TEST_DATA_DIR "/none.dxf";
    // A file that cannot be read is refused before it enters the list, unlike a drawn contour with
    // an invalid reference point.
    EXPECT_EQ(ErrorOf([&] { DxfContour(ScriptTest::Session(), "c", missing, 2, -1, false); }),
              "DxfContour: " + missing.utf8_string() + ": load error");
    EXPECT_EQ(
        ErrorOf([&] { HpglEngraving(ScriptTest::Session(), "h", PW_TEST_DATA_DIR "/none.plt", 2, -1, -1, false); }),
        "HpglEngraving: " PW_TEST_DATA_DIR "/none.plt: load error");
    // Files that draw nothing: empty, damaged, and a text that is no plotter
    // file.
    const TestSupport::Scratch folder;
    for (const auto& [name, bytes] : std::vector<std::pair<std::string, std::string>>{
             {"empty.plt", ""}, {"damaged.plt", "PD\x01\xff;;PU"}, {"notes.txt", "Bohrungen: 4 x M3\n"}}) {
        const wxString path = folder.Write(name, bytes);
        EXPECT_EQ(ErrorOf([&] { HpglEngraving(ScriptTest::Session(), "h", path, 2, -1, -1, false); }),
                  "HpglEngraving: " + path.utf8_string() + ": the file holds no plotter drawing")
            << name;
    }
    // After all the refusals the lists are as before: one contour file from the two successful
    // loads, and no engraving file at all.
    EXPECT_EQ(panel->GetContourFiles().GetCount(), 1);
    EXPECT_EQ(panel->GetHPGLFiles().GetCount(), 0);
}

TEST_F(ContourScripts, AGeneratedIdIsNotOneTheListHas)
{
    // Seeding twice with the same number makes std::rand repeat its sequence. The value drawn here
    // is thus the first one a generator using std::rand will try, and it has to move on to
    // another.
    std::srand(7);
    const auto first = static_cast<std::uint32_t>(std::rand());
    auto listed = std::make_unique<hvnContour>();
    listed->FileId = first;
    panel->GetContourFiles().Add(std::move(listed));
    // The seed must be set again right before the contour is built. A call of std::rand in between
    // would shift the sequence, and no collision would arise.
    std::srand(7);
    const DxfContour contour(ScriptTest::Session(), "c", "", 2, -1, false);
    EXPECT_NE(contour.File()->FileId, first);
    EXPECT_EQ(panel->GetContourFiles().GetCount(), 2);
    // The generated file joins behind the listed one, whose entry stays in place.
    EXPECT_EQ(panel->GetContourFiles().IndexOf(contour.File()), 1);
}

TEST_F(ContourScripts, FinishChecksTheDrawnContour)
{
    const char* const tooFew = "DxfContour::Finish(): Contour must have at least 2 segments.";
    const char* const crossing = "DxfContour::Finish(): Contour has self-intersections. This causes infinite loops in "
                                 "the milling engine. Please fix the contour geometry.";
    // Each case draws with the operations a script would use and names the exact text Finish must
    // raise. An empty text stands for a contour that is accepted.
    struct Case {
        const char* name;
        std::function<void(DxfContour&)> draw;
        const char* error;
    } const cases[] = {
        {"no start", [](DxfContour& c) { c.LineTo(10, 0); },
         "DxfContour::Finish(): No contour data. Call Start() and add segments first."},
        {"one line", [](DxfContour& c) { c.Start(0, 0), c.LineTo(10, 0); }, tooFew},
        {"one half arc", [](DxfContour& c) { c.Start(0, 0), c.ArcToMP(10, 0, 5, 0, 1); }, tooFew},
        {"two half arcs", [](DxfContour& c) { c.Start(0, 0), c.ArcToMP(10, 0, 5, 0, 1), c.ArcToMP(0, 0, 5, 0, 1); },
         ""},
        {"triangle", [](DxfContour& c) { c.Start(0, 0), c.LineTo(10, 0), c.LineTo(10, 10); }, ""},
        {"tiny", [](DxfContour& c) { c.Start(0, 0), c.LineTo(0.03, 0), c.LineTo(0, 0.01); },
         "DxfContour::Finish(): Contour is too small (< 0.1mm)."},
        {"uneven figure eight", [](DxfContour& c) { c.Start(0, 0), c.LineTo(14, 7), c.LineTo(14, 3), c.LineTo(0, 10); },
         crossing},
    };
    for (const Case& c : cases) {
        // A new contour for each case keeps the segments apart. The panel's file list grows along,
        // which does not matter here.
        DxfContour contour(ScriptTest::Session(), "c", "", 2, -1, false);
        c.draw(contour);
        // A single line fails although closing it would add a second one, so only drawn segments
        // count. The triangle passes with two lines. In the figure eight the first and third lines
        // cross at (10, 5), and its loops of 50 and 8 mm² differ, so their opposite turns do not
        // cancel out.
        EXPECT_EQ(ErrorOf([&] { contour.Finish(); }), c.error) << c.name;
    }
}

TEST_F(ContourScripts, TwoHalfArcsCloseACircle)
{
    DxfContour contour(ScriptTest::Session(), "c", "", 2, -1, false);
    contour.Start(0, 0);
    // The arguments are the end point, the centre and the direction. Both arcs have the centre (5,
    // 0) and thus the radius 5, and the second ends where the first began.
    contour.ArcToMP(10, 0, 5, 0, 1);
    contour.ArcToMP(0, 0, 5, 0, 1);
    contour.Finish();
    // The bounds are kept in micrometres. They reach 5 mm above and below the centre, although no
    // end point of an arc lies there, so the arcs' bulge must be taken into account.
    EXPECT_EQ(contour.File()->BoundsMin, (Halvorn::Point<long, 3u>(0, -5000)));
    EXPECT_EQ(contour.File()->BoundsMax, (Halvorn::Point<long, 3u>(10000, 5000)));
    // Exactly the circumference of 10π: the arcs already meet, and an extra closing line would
    // have to have no length.
    EXPECT_NEAR(OutlineOf(contour).Length(), 10 * M_PI, 1e-6);
}

TEST_F(ContourScripts, ATooSmallContourKeepsItsClosingLine)
{
    DxfContour contour(ScriptTest::Session(), "c", "", 2, -1, false);
    contour.Start(0, 0);
    contour.LineTo(0.03, 0);
    contour.LineTo(0, 0.01);
    // Finish draws the closing line first and checks the size afterwards, and it does not take the
    // line back when it throws. Hence the three points below, the last one at the start.
    EXPECT_THROW(contour.Finish(), Scripting::ScriptError);
    const std::vector<Point> points = RunPoints(OutlineOf(contour));
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points.back(), Point(0, 0));
}

TEST_F(ContourScripts, ATwiceDrawnContourIsCleaned)
{
    // As while a script of the session runs.
    const Scripting::RunningSessionScope running(ScriptTest::Session());
    // The session is shared between the tests, so its output is emptied first. Otherwise earlier
    // text would spoil the exact comparison below.
    ScriptTest::Session().Output().ClearPrintOutput();
    DxfContour contour(ScriptTest::Session(), "c", "", 2, -1, false);
    contour.Start(0, 0);
    // Each round ends at the starting point, so the second lies exactly on the first and the
    // outline measures 80 mm before cleaning.
    for (int round = 0; round < 2; ++round)
        for (const auto& [x, y] : {std::pair(10, 0), std::pair(10, 10), std::pair(0, 10), std::pair(0, 0)})
            contour.LineTo(x, y);
    contour.Finish();
    EXPECT_EQ(ScriptTest::Session().Output().GetPrintOutput(),
              "DxfContour: Warning: Duplicate contour detected and cleaned.\n");
    // Only one round of 4 x 10 mm remains. Finish repairs this case with a warning and does not
    // refuse it.
    EXPECT_NEAR(OutlineOf(contour).Length(), 40, 1e-9);
}

TEST_F(ContourScripts, ASecondStartChangesNothing)
{
    DxfContour contour(ScriptTest::Session(), "c", "", 2, -1, false);
    contour.Start(1, 1);
    contour.LineTo(10, 1);
    // The second Start neither opens a new contour nor moves the pen, so the next line runs on
    // from (10, 1).
    contour.Start(5, 5);
    contour.LineTo(10, 10);
    EXPECT_EQ(contour.File()->Contours.size(), 1u);
    EXPECT_EQ(OutlineOf(contour).Start(), Point(1, 1));
    EXPECT_EQ(RunPoints(OutlineOf(contour)).size(), 2u);
}

TEST_F(ContourScripts, AContourThatIsNoBoundedSurfaceIsNoDrawing)
{
    DxfContour contour(ScriptTest::Session(), "c", "", 2, -1, false);
    // The contour added here holds a composite surface, which has no outline to draw on. Start
    // must not add a second contour beside it, LineTo has nothing to extend, and Finish treats the
    // file as if nothing had been drawn.
    contour.File()->Contours.push_back({Halvorn::CompositeSurface()});
    contour.LineTo(10, 0);
    contour.Start(0, 0);
    EXPECT_EQ(contour.File()->Contours.size(), 1u);
    EXPECT_EQ(ErrorOf([&] { contour.Finish(); }),
              "DxfContour::Finish(): No contour data. Call Start() and add segments first.");
}

TEST_F(ContourScripts, PointsAreRoundedToMicrometresWhereTheClassSaysSo)
{
    DxfContour contour(ScriptTest::Session(), "c", "", 2, -1, false);
    // 0.0009 becomes 0.001, so the value is rounded to the nearest micrometre and not cut off,
    // which would give 0.
    contour.Start(0.0009, 0);
    contour.LineTo(1.0009, 2.0009);
    contour.Bezier2To(1.0009, 0, 0.5, 0.5);
    const auto& dxfSegments = OutlineOf(contour).Segments();
    EXPECT_EQ(OutlineOf(contour).Start(), Point(0.001, 0));
    EXPECT_EQ(std::get<Halvorn::Path::SeqPolyline>(dxfSegments.front()).points.back(), Point(1.001, 2.001));
    // A contour keeps the end of a curve as given, while the engraving below rounds it to 1.001.
    EXPECT_EQ(std::get<Halvorn::Path::SeqBezier2>(dxfSegments.back()).end, Point(1.0009, 0));

    HpglEngraving engraving(ScriptTest::Session(), "h", "", 2, -1, -1, false);
    engraving.Start(0, 0);
    engraving.LineTo(1.0009, 2.0009);
    engraving.Bezier2To(1.0009, 0, 0.5, 0.5);
    engraving.ArcToMP(1.0009, 3, 1, 1.5, 1);
    const auto& hpglSegments = engraving.File()->Pens.front()->Paths.front().Segments();
    auto segment = hpglSegments.begin();
    EXPECT_EQ(std::get<Halvorn::Path::SeqPolyline>(*segment).points.back(), Point(1.001, 2.001));
    EXPECT_EQ(std::get<Halvorn::Path::SeqBezier2>(*++segment).end, Point(1.001, 0));
    // The end of an arc stays unrounded in an engraving, so rounding depends on both the class and
    // the operation.
    EXPECT_EQ(Halvorn::Path::EndPointOf(hpglSegments.back()), Point(1.0009, 3));
}

TEST_F(ContourScripts, PensOfADrawnEngraving)
{
    HpglEngraving engraving(ScriptTest::Session(), "h", "", 2, -1, -1, false);
    // Without a Start the line is dropped and does not create a pen. Start then makes the first
    // one, with the number 0, and DefinePen counts on from there.
    engraving.LineTo(5, 5);
    EXPECT_EQ(engraving.NumberOfPens(), 0);
    engraving.Start(1, 1);
    EXPECT_EQ(engraving.NumberOfPens(), 1);
    EXPECT_EQ(engraving.DefinePen(3, 500), 1);
    EXPECT_EQ(engraving.DefinePen(4, 500), 2);
    EXPECT_EQ(engraving.PenColor(1), 3);
    EXPECT_EQ(engraving.PenTool(2), 500);
    EXPECT_EQ(ErrorOf([&] { engraving.PenColor(7); }), "No such property: Pen7/Color");
    // A pen that does not exist is ignored here, whereas asking for its colour is an error. The
    // current pen stays 0, so the next line ends up as the only segment of its stroke.
    engraving.ChangePen(7);
    engraving.LineTo(5, 1);
    EXPECT_EQ(engraving.File()->Pens.front()->Paths.front().SegmentCount(), 1u);
}

TEST_F(ContourScripts, TheNextPenBeginsWhereTheLastStrokeEnded)
{
    HpglEngraving engraving(ScriptTest::Session(), "h", "", 2, -1, -1, false);
    engraving.Start(0, 0);
    // The fractional coordinates matter: a position passed on as whole numbers would make the next
    // pen begin at (12, 3).
    engraving.LineTo(12.7, 3.9);
    engraving.DefinePen(3, 500);
    engraving.ChangePen(1);
    const THPGLFile& file = *engraving.File();
    ASSERT_EQ(file.Pens[1]->Paths.size(), 1u);
    EXPECT_EQ(file.Pens[1]->Paths.front().Start(), Point(12.7, 3.9));
    // The stroke of pen 1 has no line yet, so moving the pen gives it a new start and does not
    // leave an empty stroke in front.
    engraving.PenMoveTo(2, 2);
    EXPECT_EQ(file.Pens[1]->Paths.front().Start(), Point(2, 2));
}

TEST_F(ContourScripts, AStrokeOnlyBegunDoesNotTakeTheNextPensLines)
{
    HpglEngraving engraving(ScriptTest::Session(), "h", "", 2, -1, -1, false);
    engraving.Start(0, 0);
    engraving.DefinePen(3, 500);
    // Switching away from a stroke that has only a start discards it. If it stayed open, the line
    // drawn after ChangePen(1) could be added to pen 0.
    engraving.ChangePen(0);
    engraving.ChangePen(1);
    engraving.LineTo(5, 0);
    const THPGLFile& file = *engraving.File();
    EXPECT_TRUE(file.Pens[0]->Paths.empty());
    ASSERT_EQ(file.Pens[1]->Paths.size(), 1u);
    EXPECT_EQ(file.Pens[1]->Paths.front().SegmentCount(), 1u);
}

TEST_F(ContourScripts, ANewPenOfALoadedFileComesAfterItsHighestNumber)
{
    HpglEngraving engraving(ScriptTest::Session(), "h", FixtureHpgl, 2, -1, -1, false);
    // The pens of this file are numbered 1 to 4, while a drawn engraving starts at 0. A number
    // taken from the count alone would be 4 and would hit an existing pen, whose colour and tool
    // are noted first to show they stay untouched.
    ASSERT_EQ(engraving.NumberOfPens(), 4);
    const std::int32_t colour = engraving.PenColor(4);
    const std::int32_t tool = engraving.PenTool(4);
    EXPECT_EQ(engraving.DefinePen(3, 500), 5);
    EXPECT_EQ(engraving.PenColor(5), 3);
    EXPECT_EQ(engraving.PenTool(5), 500);
    EXPECT_EQ(engraving.PenColor(4), colour);
    EXPECT_EQ(engraving.PenTool(4), tool);
    // Pen 4 draws the reference cross.
    EXPECT_TRUE(engraving.File()->Pens[3]->HasCross);
}

TEST_F(ContourScripts, ContoursAndEngravingsMoveWithTheirFiles)
{
    auto contour = std::make_unique<DxfContour>(ScriptTest::Session(), "c", "", 2, -1, false);
    contour->Start(0, 0);
    contour->LineTo(10, 0);
    contour->LineTo(10, 10);
    contour->Finish();
    auto engraving = std::make_unique<HpglEngraving>(ScriptTest::Session(), "h", "", 2, -1, -1, false);
    engraving->Start(0, 0);
    engraving->LineTo(10, 0);
    // The pens get settings that differ from each other, so the checks after the move can tell
    // whether colour and tool came along with the right pen.
    engraving->DefinePen(3, 500);
    engraving->SetPenColor(0, 2);
    Scripting::Frontpanel other(OutlinePanel(), "other");
    // Adding an element to another panel takes its file out of the old list and puts it into the
    // new one. It stays the same object, as the pointer comparisons show, and the element's file
    // index is set to its place in the new list.
    other.AddElement(*contour, 20, 20);
    other.AddElement(*engraving, 30, 20);
    EXPECT_EQ(panel->GetContourFiles().GetCount(), 0);
    EXPECT_EQ(panel->GetHPGLFiles().GetCount(), 0);
    EXPECT_EQ(other.panel->GetContourFiles().IndexOf(contour->File()), 0);
    EXPECT_EQ(Scripting::GetIntProperty(*contour->element, "DXFFile"), 0);
    EXPECT_EQ(Scripting::GetIntProperty(*engraving->element, "File"), 0);
    EXPECT_EQ(other.panel->GetHPGLFiles().GetFile(0), engraving->File());
    EXPECT_EQ(engraving->PenColor(0), 2);
    EXPECT_EQ(engraving->PenColor(1), 3);
    EXPECT_EQ(engraving->PenTool(1), 500);
    EXPECT_EQ(other.Count(), 2);
}

TEST_F(ContourScripts, ScriptsDrawThroughTheConstructors)
{
    // A script may leave out the reference point, which then counts as -1 and is refused as in
    // C++. The script's value is the message from its catch block.
    EXPECT_EQ(Evaluate("try { new DxfContour('c', ''); } catch (x) { x.message }"),
              "DxfContour: -1 is not a valid RefPoint!");
    EXPECT_EQ(Evaluate("try { new HpglEngraving('h', ''); } catch (x) { x.message }"),
              "HPGLEngraving: -1 is not a valid RefPoint!");
    // The array is turned into text joined by commas. The count of 1 also shows that the refused
    // constructors above put no element on the panel.
    EXPECT_EQ(Evaluate("var c = new DxfContour('c', '', 2, 100, true);"
                       "frontpanel.AddElement(c, 10, 10); [c.IsDxfContour(), frontpanel.Count()]"),
              "true,1");
    // The file name cannot be left out, not even for a drawn contour, which passes an empty one.
    EXPECT_EQ(Evaluate("try { new DxfContour('c'); } catch (x) { x.message }"),
              "DxfContour: called with wrong arguments");
}

} // namespace
