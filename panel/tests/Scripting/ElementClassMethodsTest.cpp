// The script methods of contours, engravings, lines, shapes, groups, bolts,
// press nuts and printed graphics as scripts call them: chained setters and
// drawing steps, the clamps and conversions of the natives, the report
// names of wrong arguments, members as new objects, and the this check.
#include "ScriptPanels.h"

#include "Paths/Path.h"
#include "Scripting/Facade/DxfContourWrapper.h"
#include "Scripting/Facade/ElementWrapping.h"
#include "Scripting/Facade/Frontpanel.h"
#include "Scripting/Facade/ScriptProperties.h"
#include "Surfaces/BoundedSurface.h"

#include <gtest/gtest.h>

#include <wx/image.h>

namespace {

using namespace ScriptTest;
using Point = Halvorn::Point<double, 0u>;

// The members are built in this order: current takes panel, so panel has to be declared first. On
// destruction current goes first, while panel still holds its pointer. Each test gets a fixture of
// its own and so starts from its own outline panel.
struct ElementClassMethods : testing::Test {
    std::shared_ptr<Platte> panel = OutlinePanel();
    CurrentPanel current{panel};

    // The element of the name that a script added to the panel.
    Halvorn::PWCore::Element& Added(const char* name) const
    {
        // The Frontpanel is a temporary wrapper that ends with this statement. The element belongs
        // to the panel that the fixture holds, so the returned reference stays usable for the rest
        // of the test.
        Halvorn::PWCore::Element* element = Scripting::Frontpanel(panel, "T").FindElement(name);
        // A missing name throws instead of giving null, so the running test fails with the name in
        // its message and callers can use the reference unchecked.
        if (element == nullptr)
            throw std::runtime_error(std::string("not on the panel: ") + name);
        return *element;
    }

    // The outline of the contour of the name that a script added.
    Halvorn::Path Outline(const char* name) const
    {
        // A wrapper is put round the existing element to reach its contour file. The last surface
        // of the last entry is read, so the script must have drawn something; get throws if that
        // surface is not a BoundedSurface. The path is returned by value and does not depend on
        // the wrapper.
        Scripting::DxfContour contour(ScriptTest::Session(), &Added(name));
        return boost::variant2::get<Halvorn::BoundedSurface>(contour.File()->Contours.back().back()).Outline();
    }
};

// The points of the path's straight runs, in order.
std::vector<Point> RunPoints(const Halvorn::Path& path)
{
    // Segments of other kinds, such as arcs and Béziers, are passed over, and the path's start
    // point is not part of a run. A path from (0,0) by lines to (10,0) and (10,10) therefore gives
    // just those two points, plus the closing one if it was finished.
    std::vector<Point> points;
    for (const Halvorn::Path::Segment& segment : path.Segments())
        if (const auto* run = std::get_if<Halvorn::Path::SeqPolyline>(&segment))
            points.insert(points.end(), run->points.begin(), run->points.end());
    return points;
}

// No script here adds its element to the panel, so the same names can be used in row after row. An
// array result arrives as its items joined by commas.
TEST_F(ElementClassMethods, ScriptsSeeWhatTheNativesGive)
{
    // Depth 1.2345 comes back as 1.235, rounded to thousandths. Alignments are clamped instead of
    // refused, 7 to 2 and -3 to 0, while a bad RefPoint throws. DefinePen returns 0 and then 1,
    // yet NumberOfPens gives 1 after both calls and a Start, so it does not count definitions. The
    // texts are compared exactly, including the names they report: SetTextHeight reports
    // SetHeight, and a press nut's bad type is reported under Bolt.
    struct Case {
        const char* script;
        const char* result;
    } const cases[] = {
        {"var c = new DxfContour('c', '', 2); c.Start(0, 0).LineTo(10, 0).LineTo(10, 10).Finish() === c", "true"},
        {"try { new DxfContour('c', '', 2).Start(0, 0).LineTo(10, 0).Finish(); } catch (x) { x.message }",
         "DxfContour::Finish(): Contour must have at least 2 segments."},
        {"try { new DxfContour('c', '', 2).Finish(); } catch (x) { x.message }",
         "DxfContour::Finish(): No contour data. Call Start() and add segments first."},
        {"var c = new DxfContour('c', '', 2); [c.SetDepth(1.2345).Depth(), c.SetScale(50).Scale(),"
         " c.SetAsCavity(true).AsCavity(), c.RefPoint()]",
         "1.235,50,true,2"},
        {"try { new DxfContour('c', '', 2).SetRefPoint(7); } catch (x) { x.message }",
         "DxfContour: 7 is not a valid RefPoint!"},
        {"var t = new TextEngraving('t', 'x'); [t.SetAlignment(7).Alignment(), t.SetVAlignment(-3).VAlignment()]",
         "2,0"},
        {"var t = new TextEngraving('t', 'x'); t.SetTextHeight(5); t.TextHeight() == t.TextSize() &&"
         " t.TextHeight() != 5",
         "true"},
        {"new TextEngraving('t', 'a').SetText('b\\nc').Text()", "b\nc"},
        {"try { new HpglEngraving('h', '', 2).PenColor(5); } catch (x) { x.message }", "No such property: Pen5/Color"},
        {"var h = new HpglEngraving('h', '', 2); [h.NumberOfPens(), h.LineTo(1, 1) === h, h.DefinePen(1, 500),"
         " h.DefinePen(2, 500)]",
         "0,true,0,1"},
        {"var h = new HpglEngraving('h', '', 2); h.DefinePen(1, 500); h.DefinePen(2, 500); h.Start(0, "
         "0).NumberOfPens()",
         "1"},
        {"var l = new Line('l', 20); [l.SetLength(30).Length(), l.SetWidth(0.5).Width(), l.IsAutoTool()]",
         "30,0.5,true"},
        {"var r = new Rectangle('r', 20, 10); [r.SetCornerRadius(2).CornerRadius(), r.SetLineWidth(0.4).LineWidth()]",
         "2,0.4"},
        {"new Ellipse('e', 20, 10).SetLineWidth(0.3).LineWidth()", "0.3"},
        {"var g = new Group('g'); [g.FindElement('none'), g.Count()]", "false,0"},
        {"try { new Group('g').SetRefElement(5); } catch (x) { x.message }",
         "Group.SetRefElement: parameter 1 is not an Element."},
        {"try { new Group('g').SetRefElement(new DrillHole('d')); } catch (x) { x.message }",
         "Group.SetRefElement: Element not member of group."},
        {"try { new Group('g').AddElement(null); } catch (x) { x.message }",
         "In Group.AddElement: parameter 1 is not an Element."},
        {"try { new Group('g').AddElement({}); } catch (x) { x.message }",
         "In Group.AddElement: parameter 1 is not an Element."},
        {"try { new Group('g').AddElement(); } catch (x) { x.message }",
         "Group.AddElement: called with wrong arguments"},
        {"try { new Group('g').SetRefPoint(9); } catch (x) { x.message }", "Group: 9 is not a valid RefPoint!"},
        {"try { new PressNut('n', 'MU30').SetType('XX'); } catch (x) { x.message }", "Bolt: XX: invalid type"},
        {"try { new Bolt('b', 'GU30', 10).SetType('XX'); } catch (x) { x.message }", "Bolt: XX: invalid type"},
        {"var b = new Bolt('b', 'GU30', 10); [b.SetLength(12).Length(), b.SetType('AB30').Type()]", "12,AB30"},
        {"new PressNut('n', 'MU30').Type()", "MU30"},
        {"try { new DxfContour('c', '', 2).LineTo(1); } catch (x) { x.message }",
         "DxfContour.LineTo: called with wrong arguments"},
        {"try { new TextEngraving('t', 'x').SetTextHeight(); } catch (x) { x.message }",
         "TextEngraving.SetHeight: called with wrong arguments"},
        {"try { DxfContour.prototype.Scale.call({}); } catch (x) { x.message }",
         "DxfContour.Scale: called with wrong arguments"},
        {"try { DxfContour.prototype.Scale.call(new TextEngraving('t', 'x')); } catch (x) { x.message }",
         "DxfContour.Scale: called with wrong arguments"},
        {"try { Group.prototype.Count.call(Group.prototype); } catch (x) { x.message }",
         "Group.Count: called with wrong arguments"},
    };
    // The script is printed with a failure, since the rows share one expectation and could not be
    // told apart otherwise.
    for (const Case& c : cases)
        EXPECT_EQ(Evaluate(c.script), c.result) << c.script;
}

TEST_F(ElementClassMethods, WrongArgumentsAlsoGoToTheErrorStream)
{
    // Capturing has to start before the script runs, and GetCapturedStderr ends it. The stream's
    // text differs from the exception's: no colon after the method name, and a space before the
    // line break.
    testing::internal::CaptureStderr();
    EXPECT_EQ(Evaluate("try { new DxfContour('c', '', 2).LineTo(1); } catch (x) { x.message }"),
              "DxfContour.LineTo: called with wrong arguments");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "DxfContour.LineTo called with wrong arguments \n");
}

TEST_F(ElementClassMethods, DrawnContoursKeepTheirPoints)
{
    // The closing 1 gives the script a fixed result, so the assertion shows that it ran to its end
    // without throwing.
    ASSERT_EQ(Evaluate("var c = new DxfContour('tri', '', 2); c.Start(0, 0).LineTo(10, 0).LineTo(10, 10).Finish();"
                       "frontpanel.AddElement(c, 20, 20); 1"),
              "1");
    const Halvorn::Path triangle = Outline("tri");
    EXPECT_EQ(triangle.Start(), Point(0, 0));
    // The third point was not drawn by the script: Finish closes the contour with a line back to
    // its start.
    EXPECT_EQ(RunPoints(triangle), (std::vector<Point>{{10, 0}, {10, 10}, {0, 0}}));

    // This contour is left without Finish, so its last segment is the Bézier and not a closing
    // line.
    ASSERT_EQ(Evaluate("var c = new DxfContour('cut', '', 2); c.Start(0, 0).LineTo(1.0004, 2.9999)"
                       ".Bezier2To(1.0004, 2.9999, 0, 1); frontpanel.AddElement(c, 20, 20); 1"),
              "1");
    const Halvorn::Path cut = Outline("cut");
    // A line's end is rounded to thousandths, so (1.0004, 2.9999) becomes (1, 3). The Bézier that
    // ends at the same coordinates keeps them unrounded, as the next line shows.
    EXPECT_EQ(RunPoints(cut).back(), Point(1, 3));
    EXPECT_EQ(Halvorn::Path::EndPointOf(cut.Segments().back()), Point(1.0004, 2.9999));
}

TEST_F(ElementClassMethods, ArcsTurnByTheirDirection)
{
    // Both arcs run from (10, 0) to (-10, 0) about (0, 0) and differ only in the last argument.
    // With 1 the half circle passes through (0, 10), with 0 through (0, -10), so the bounding box
    // tells the directions apart.
    ASSERT_EQ(Evaluate("var a = new DxfContour('ccw', '', 2); a.Start(10, 0).ArcToMP(-10, 0, 0, 0, 1);"
                       "var b = new DxfContour('cw', '', 2); b.Start(10, 0).ArcToMP(-10, 0, 0, 0, 0);"
                       "frontpanel.AddElement(a, 20, 20); frontpanel.AddElement(b, 20, 20); 1"),
              "1");
    // The outline keeps the contour's own coordinates: the top is 10 and not 30, although the
    // element was placed at 20, 20.
    const Halvorn::Box counterClockwise = Outline("ccw").BoundingBox();
    EXPECT_NEAR(counterClockwise.Top(), 10, 1e-9);
    EXPECT_NEAR(counterClockwise.Bottom(), 0, 1e-9);
    const Halvorn::Box clockwise = Outline("cw").BoundingBox();
    EXPECT_NEAR(clockwise.Bottom(), -10, 1e-9);
    EXPECT_NEAR(clockwise.Top(), 0, 1e-9);
}

TEST_F(ElementClassMethods, GroupMembersAsNewObjects)
{
    EXPECT_EQ(Evaluate("var g = new Group('g'); var a = new DrillHole('a'), b = new DrillHole('b'),"
                       " c = new DrillHole('c'); g.AddElement(a).AddElement(b).AddElement(c) === g &&"
                       " g.SetRefElement(c) === g; frontpanel.AddElement(g, 30, 30);"
                       " [g.RefPoint(), g.Count()]"),
              "20,3");
    // The reference member is stored as its index counted from 0, so c, the third one added, gives
    // 2.
    EXPECT_EQ(Scripting::GetIntProperty(Added("g"), "RefObjNo"), 2);
    // Elements and FindElement make new script objects at each call. Two objects for one member
    // are therefore not identical, and a script cannot use === to tell whether it holds the same
    // element.
    EXPECT_EQ(
        Evaluate("var h = new Group('h'); h.AddElement(new DrillHole('d')).AddElement(new TextEngraving('t', 'x'));"
                 "var one = h.Elements(), two = h.Elements();"
                 "[one.length, one[0].IsDrillHole(), one[1].IsTextEngraving(), one[0] !== two[0],"
                 " h.FindElement('t').IsTextEngraving(), h.FindElement('t') !== h.FindElement('t')]"),
        "2,true,true,true,true,true");
}

TEST_F(ElementClassMethods, PrintGraphicScalesAreTenthsForTheWrapper)
{
    // Saving a PNG needs its handler. wxWidgets keeps the handlers for the whole process, so it is
    // added only where no other code has done so.
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
        wxImage::AddHandler(new wxPNGHandler);
    const wxString path = wxString::FromUTF8(OutputFile("methods-picture.png"));
    ASSERT_TRUE(wxImage(300, 150).SaveFile(path, wxBITMAP_TYPE_PNG));
    // The path goes between the single quotes as it stands, so it must hold no quote or backslash.
    // Each script that starts with this text makes a new p, so the picture file has to stay in
    // place for the whole test.
    const std::string create = "var p = new PrintGraphic('p', '" + path.utf8_string() + "', 0);";
    EXPECT_EQ(Evaluate(create + "frontpanel.AddElement(p, 10, 10); [p.SetScaleX(50).ScaleX(), p.SetScaleY(25).ScaleY(),"
                                " p.SetCropTop(1.5).CropTop(), p.SetCropLeft(2).CropLeft(),"
                                " p.SetCropRight(0.25).CropRight(), p.SetCropBottom(3).CropBottom(), p.RefPoint()]"),
              "50,25,1.5,2,0.25,3,0");
    // The element stores 10000 times the script's scale: 50 becomes 500000, while ScaleX gives the
    // script its 50 back.
    EXPECT_EQ(Scripting::GetIntProperty(Added("p"), "ScaleX"), 500000);
    // Both setters report the shared name SetScale, so the message does not tell which axis was
    // called.
    for (const char* call : {"SetScaleX()", "SetScaleY()"})
        EXPECT_EQ(Evaluate(create + "try { p." + call + "; } catch (x) { x.message }"),
                  "PrintGraphic.SetScale: called with wrong arguments")
            << call;
    EXPECT_EQ(Evaluate(create + "try { p.SetRefPoint(9); } catch (x) { x.message }"),
              "PrintGraphics: 9 is not a valid RefPoint!");
}

} // namespace
