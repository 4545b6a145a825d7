// Text engravings, printed graphics and engraved lines, rectangles and
// ellipses made and changed by scripts: the constructors' values, the keys
// behind the methods with their units, the alignments read back, and the
// graphic's file moving with it into another panel.
#include "LogRecorder.h"
#include "ScriptPanels.h"

#include "Panel/Elements/GraphItem.h"
#include "Panel/Elements/GravurItem.h"
#include "Panel/Elements/TextGravur.h"
#include "Scripting/Engine/ScriptError.h"
#include "Scripting/Facade/Frontpanel.h"
#include "Scripting/Facade/PrintGraphicWrapper.h"
#include "Scripting/Facade/ScriptProperties.h"
#include "Scripting/Facade/ShapeWrappers.h"
#include "Scripting/Facade/TextEngravingWrapper.h"

#include <gtest/gtest.h>

#include <wx/image.h>

#include <string>

#include <unistd.h>

namespace {

using namespace ScriptTest;

// The panel has to be declared before current, which is built from it. Both are made anew for each
// test, so no test sees the elements or files of another.
struct EngravingScripts : testing::Test {
    std::shared_ptr<Platte> panel = OutlinePanel();
    CurrentPanel current{panel};

    // A PNG of 300 x 150 pixels written by the test, to a file of its own
    // process: the tests run side by side.
    static wxString Picture()
    {
        // Picture runs in several tests of one process, so the PNG handler is added when none is
        // there yet; wxImage owns it afterwards.
        if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
            wxImage::AddHandler(new wxPNGHandler);
        const wxString path = wxString::FromUTF8(OutputFile("picture-" + std::to_string(getpid()) + ".png"));
        wxImage image(300, 150);
        image.SetRGB(wxRect(0, 0, 150, 150), 200, 30, 30);
        // EXPECT and not ASSERT, because a function that returns a value cannot use the ASSERT
        // macros.
        EXPECT_TRUE(image.SaveFile(path, wxBITMAP_TYPE_PNG));
        return path;
    }
};

// Lengths are stored as whole thousandths: 6.5 is kept near 6500 under OHeight, and a size of
// 7.0004 loses its last digit and reads 7.
TEST_F(EngravingScripts, TextEngravingKeys)
{
    Scripting::TextEngraving text(ScriptTest::Session(), "t", "Hello");
    EXPECT_EQ(text.Text(), "Hello");
    EXPECT_EQ(text.VAlignment(), 0);
    // The height written goes to "OHeight"; the size read is "FHeight".
    text.SetTextHeight(6.5);
    EXPECT_NEAR(Scripting::GetIntProperty(*text.element, "OHeight"), 6500, 10);
    EXPECT_EQ(text.TextSize(), Scripting::GetIntProperty(*text.element, "FHeight") / 1000.0);
    text.SetTextSize(7.0004);
    EXPECT_EQ(text.TextSize(), 7);
    text.SetAlignment(2);
    EXPECT_EQ(text.Alignment(), 2);
    text.SetVAlignment(1);
    EXPECT_EQ(text.VAlignment(), 1);
    text.SetScalingX(0.8);
    EXPECT_EQ(text.ScalingX(), 0.8);
}

// The value 7 is set on the element itself, past the wrapper. Reading it must not fail: the
// horizontal alignment falls back to 0 and the vertical one to 1, although a new text has 0, and
// each read logs one message with -1.
TEST_F(EngravingScripts, UnsupportedAlignmentsFallBack)
{
    Scripting::TextEngraving text(ScriptTest::Session(), "t", "Hello");
    auto& engraving = dynamic_cast<Halvorn::PWCore::TextGravur&>(*text.element);
    engraving.SetAlignment(7, 7);
    const PanelTest::LogRecorder log;
    EXPECT_EQ(text.Alignment(), 0);
    EXPECT_EQ(text.VAlignment(), 1);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                                "TextEngraving::Alignment(): Unsupported EngravingHAlignment -1",
                                "TextEngraving::Alignment(): Unsupported EngravingVAlignment -1",
                            }));
}

// An empty name is replaced by Element and a number. A single argument is refused, as name and
// text are both needed.
TEST_F(EngravingScripts, ScriptsMakeTextEngravings)
{
    EXPECT_EQ(Evaluate("var t = new TextEngraving('', 'Hi'); [t.IsTextEngraving(), /^Element[0-9]+$/.test(t.Name())]"),
              "true,true");
    EXPECT_EQ(Evaluate("try { new TextEngraving('t'); } catch (x) { x.message }"),
              "TextEngraving: called with wrong arguments");
}

// A text the element's record cannot hold is refused before it is laid
// out: a line counts in UTF-8 bytes, not in the script's UTF-16 units (the
// euro sign, which the font draws, is one unit and three bytes).
TEST_F(EngravingScripts, TextsBeyondTheRecordAreRefused)
{
    const std::string refusal = "A line of a text engraving is longer than a record can hold";
    // A line may hold 32766 bytes. 32763 blanks and the three bytes of the euro sign just fit, and
    // length reads 32764 because the sign is one unit; one more blank makes 32767 bytes and is
    // refused.
    const struct {
        std::string text;
        std::string result;
    } cases[] = {
        // Blanks, which are quickly laid out.
        {"' '.repeat(32766)", "32766"},
        {"' '.repeat(32767)", refusal},
        {"' '.repeat(32763) + '\\u20AC'", "32764"},
        {"' '.repeat(32764) + '\\u20AC'", refusal},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Evaluate("try { new TextEngraving('t', " + c.text + ").Text().length } catch (x) { x.message }"),
                  c.result)
            << c.text;
        // The same limits through SetText. A refused text must leave the former one in place, so
        // the message is followed by old.
        EXPECT_EQ(Evaluate("var t = new TextEngraving('t', 'old'); try { t.SetText(" + c.text +
                           "); t.Text().length } catch (x) { x.message + ' ' + t.Text() }"),
                  c.result == refusal ? refusal + " old" : c.result)
            << c.text;
    }
}

// The C++ constructor and SetScaleX take thousandths while ScaleX reads percent: 500 reads 50 and
// 333.33 reads 33.33. The property holds 10000 to the percent, so full size is 1000000. A script
// that gives no reference point gets -1, which is refused.
TEST_F(EngravingScripts, PrintGraphicScalesAndReferencePoint)
{
    const wxString picture = Picture();
    EXPECT_EQ(Evaluate("try { new PrintGraphic('p', ''); } catch (x) { x.message }"), "PrintGraphics: no file given");
    EXPECT_EQ(Evaluate("try { new PrintGraphic('p', '" + picture.utf8_string() + "'); } catch (x) { x.message }"),
              "PrintGraphics: -1 is not a valid RefPoint!");
    // The file of the graphic that failed stays listed.
    EXPECT_EQ(panel->GetGraphFiles().GetCount(), 1);
    // The script constructor's scales are 100 % unless given.
    EXPECT_EQ(Evaluate("var p = new PrintGraphic('p', '" + picture.utf8_string() +
                       "', 0); [p.IsPrintGraphic(), p.Property('ScaleX'), p.Property('ScaleY')]"),
              "true,100.00,100.00");
    Scripting::PrintGraphic graphic(ScriptTest::Session(), "p", picture, 4, 1000, 500);
    // The list keeps one entry for one path: two more graphics of the same picture have not made
    // it longer.
    EXPECT_EQ(panel->GetGraphFiles().GetCount(), 1);
    EXPECT_EQ(Scripting::GetIntProperty(*graphic.element, "ScaleX"), 1000000);
    EXPECT_EQ(graphic.ScaleX(), 100);
    EXPECT_EQ(graphic.ScaleY(), 50);
    EXPECT_EQ(graphic.RefPoint(), 4);
    graphic.SetScaleX(333.33);
    EXPECT_EQ(graphic.ScaleX(), 33.33);
    graphic.SetCropLeft(1.5);
    EXPECT_EQ(graphic.CropLeft(), 1.5);
    EXPECT_THROW(graphic.SetRefPoint(5), Scripting::ScriptError);
    EXPECT_EQ(graphic.RefPoint(), 4);
    const wxString missing = PW_TEST_DATA_DIR "/none.png";
    EXPECT_THROW(Scripting::PrintGraphic(ScriptTest::Session(), "q", missing, 0, 1000, 1000), Scripting::ScriptError);
}

// The element holds the index of its file in its panel's list. Adding the graphic to another panel
// therefore has to take the entry out of the first list and enter it in the second, and the index
// has to fit the new list, here 0.
TEST_F(EngravingScripts, AGraphicMovesWithItsFile)
{
    Scripting::PrintGraphic graphic(ScriptTest::Session(), "p", Picture(), 0, 1000, 1000);
    Scripting::Frontpanel other(OutlinePanel(), "other");
    other.AddElement(graphic, 20, 20);
    EXPECT_EQ(panel->GetGraphFiles().GetCount(), 0);
    EXPECT_EQ(other.panel->GetGraphFiles().IndexOf(graphic.File()), 0);
    EXPECT_EQ(Scripting::GetIntProperty(*graphic.element, "File"), 0);
    EXPECT_EQ(other.Count(), 1);
}

// Property gives the stored value as text, a length with two decimals and a flag as 1 or 0, while
// Angle gives a number. A line made without sizes has width 1.00 and AutoTool on.
TEST_F(EngravingScripts, LinesRectanglesAndEllipses)
{
    struct Case {
        const char* script;
        const char* result;
    } const cases[] = {
        {"var l = new Line('l'); [l.IsLine(), l.Property('AutoTool'), l.Property('LineWidth')]", "true,1,1.00"},
        {"var l = new Line('l', 20, 45); [l.Property('Length'), l.Angle()]", "20.00,45"},
        {"var r = new Rectangle('r', 30, 20, true);"
         "[r.IsRectangle(), r.Property('Width'), r.Property('Height'), r.Property('Fill')]",
         "true,30.00,20.00,1"},
        {"var r = new Rectangle('r', 30, 20, false, -1, 0); [r.Property('Fill'), r.Property('CornerR')]", "0,0.00"},
        {"var e = new Ellipse('e', 40, 10, false, 0.3); [e.IsEllipse(), e.Property('Width'), e.Property('Height'),"
         " e.Property('LineWidth'), e.Property('AutoTool')]",
         "true,40.00,10.00,0.30,1"},
        {"try { new Line(); } catch (x) { x.message }", "Line: called with wrong arguments"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Evaluate(c.script), c.result) << c.script;
}

// SetLength leaves AutoTool as it is, but SetWidth turns it on again, so switching it off does not
// outlast a new width. Widths end as whole thousandths: 0.2994 becomes 299.
TEST_F(EngravingScripts, LineWidthsFollowTheAutomaticTool)
{
    Scripting::Line line(ScriptTest::Session(), "l", 20, -1, 1.0);
    EXPECT_EQ(line.Width(), 1);
    Scripting::SetIntProperty(*line.element, "AutoTool", 0);
    line.SetLength(12.5);
    EXPECT_EQ(Scripting::GetIntProperty(*line.element, "AutoTool"), 0);
    line.SetWidth(0.5);
    EXPECT_EQ(Scripting::GetIntProperty(*line.element, "AutoTool"), 1);
    EXPECT_EQ(Scripting::GetIntProperty(*line.element, "LineWidth"), 500);
    Scripting::Rectangle rectangle(ScriptTest::Session(), "r", 30, 20, false, -1, -1);
    rectangle.SetLineWidth(0.2994);
    EXPECT_EQ(Scripting::GetIntProperty(*rectangle.element, "LineWidth"), 299);
}

} // namespace
