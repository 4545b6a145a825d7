// The engraved line, rectangle and ellipse: path length, surfaces, drag
// nodes, scaling, record, properties, tool choice, decoration and checks.
#include "CheckedElement.h"
#include "EngravingPanel.h"
#include "LogRecorder.h"
#include "RecordPart.h"

#include "IO/ToolTable.h"
#include "Panel/Elements/GravurItem.h"
#include "Panel/Model/ElementMessageTables.h"
#include "Panel/Model/PanelFileReader.h"
#include "Panel/Model/PropertyInfo.h"
#include "Panel/Model/RecordFields.h"
#include "Paths/RoundedRect.h"
#include "Surfaces/Surface.h"
#include "Surfaces/SurfaceVar.h"
#include "Surfaces/TrackSurface.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Halvorn::PWCore;
using Bytes = std::vector<std::uint8_t>;
using PanelTest::Black;
using PanelTest::ColourList;
using PanelTest::GreyNone;
using PanelTest::Light;
using PanelTest::RecordPart;

namespace {

// Builds engraved lines, rectangles and ellipses, mostly without a panel, and compares their
// geometry, records, properties and messages with worked values. A shape without a panel takes its
// settings from the test settings, so the engraving configuration is put in place before any shape
// exists. The helper changes a shape and then updates it, which is when derived values such as the
// path length are settled. Tests about colour, printing or coating use a panel, because there its
// material and engraving setting decide the result.
struct GravurItemFixture : testing::Test {
    GravurItemFixture() { PanelTest::UseEngravingConfiguration(); }

    // A shape without panel, changed by the callable and updated.
    template <class Change>
    GravurItem& Shape(Change change)
    {
        // Each call destroys the shape of the call before, so a reference returned earlier must
        // not be used any more.
        item = std::make_unique<GravurItem>(std::weak_ptr<Platte>(), nullptr, &PanelTest::TestSettings());
        // The values are set before the Update, so that it works on the finished figure.
        change(*item);
        item->Update();
        return *item;
    }

    std::vector<std::uint32_t> Messages(GravurItem& g)
    {
        // Clears the messages first, as some tests validate the same shape several times with
        // changed values.
        g.ResetMessages();
        return PanelTest::MessageNumbers(g.DoValidate(ToolTable(), false), GravurItemMessageDefs());
    }

    std::unique_ptr<GravurItem> item;
};

// Makes a table entry with the fields the tool choice is tested on: the diameter in micrometres
// and the kind, where 1 is preferred to 2.
ToolInfo Tool(std::int32_t diameter, std::int32_t kind)
{
    ToolInfo tool;
    tool.Durchmesser = diameter;
    tool.Art = kind;
    tool.MaxTiefe = 1000;
    return tool;
}

} // namespace

TEST(GravurItemPathLength, EstimatesTheToolPath)
{
    struct Case {
        std::int32_t tool, line, width, height, shape;
        bool fill;
        std::int32_t style;
        double length;
    };
    const Case cases[] = {
        {400, 400, 10000, 10000, GravurShape::Rectangle, false, 0, 40000},
        {400, 400, 10000, 10000, GravurShape::Ellipse, false, 0, 31416},
        {400, 406, 10000, 10000, GravurShape::Rectangle, false, 0, 40000}, // within 9 um: one pass
        {400, 410, 10000, 10000, GravurShape::Rectangle, false, 0, 80000},
        {400, 600, 10000, 5000, GravurShape::Rectangle, true, 0, 230032},
        {400, 400, 7000, 0, GravurShape::Line, false, 0, 7000},
        // No tool: the step is zero, counted as one pass instead of dividing by it.
        {0, 400, 10000, 10000, GravurShape::Rectangle, false, 0, 80000},
        {-1, 400, 10000, 10000, GravurShape::Rectangle, false, 4, 80000},
    };
    // The lengths are compared exactly although they are doubles, which works because the estimate
    // is rounded to whole micrometres.
    for (const Case& c : cases)
        EXPECT_EQ(GravurItem::EstimatePathLength(c.tool, c.line, c.width, c.height, c.shape, c.fill, c.style), c.length)
            << c.tool << " " << c.line << " " << c.width << " " << c.shape;
}

TEST_F(GravurItemFixture, UpdateKeepsThePathLength)
{
    GravurItem& g = Shape([](GravurItem& s) {
        s.SetGravurShape(GravurShape::Ellipse);
        s.SetSize(10000, 10000);
    });
    // Neither tool nor line width is set here: a shape without a panel starts with 400 for both,
    // which makes one pass of pi x 10000.
    EXPECT_EQ(g.GetPathLength(), 31416);
}

TEST_F(GravurItemFixture, RectangleSurfacesFilledAndOutlined)
{
    GravurItem& filled = Shape([](GravurItem& s) {
        s.SetGravurShape(GravurShape::Rectangle);
        s.SetSize(10000, 5000);
        s.SetLineWidth(600);
        s.SetToolDiameter(400);
        s.SetCornerR(1000);
        s.SetFilled(true);
    });
    std::vector<Halvorn::SurfaceUnion> surfaces = filled.GetSurfaces();
    ASSERT_EQ(surfaces.size(), 1u);
    // The filled figure is one closed surface that includes the line. Half the line, 0.3 mm, is
    // added on each side, so 5 and 2.5 become 5.3 and 2.8. The corner grows by half the tool
    // instead: 1.0 + 0.2 is 1.2.
    ASSERT_TRUE(boost::variant2::holds_alternative<Halvorn::BoundedSurface>(surfaces[0]));
    EXPECT_EQ(Halvorn::AsSurfaceBase(surfaces[0]).Outline(),
              Halvorn::RoundedRectToPath(Halvorn::RoundedRect({-5.3, -2.8}, {5.3, 2.8}, 1.2)));
    EXPECT_EQ(filled.GetSize(), Element::Position(10600, 5600));

    // No Update follows, so the surfaces are built from the values as they stand. Unfilled, the
    // outline runs along the middle of the line without growth, and the track carries the width of
    // 600.
    filled.SetFilled(false);
    surfaces = filled.GetSurfaces();
    ASSERT_EQ(surfaces.size(), 1u);
    const auto* track = boost::variant2::get_if<Halvorn::TrackSurface>(&surfaces[0]);
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->Width(), 600u);
    EXPECT_EQ(track->Outline(), Halvorn::RoundedRectToPath(Halvorn::RoundedRect({-5, -2.5}, {5, 2.5}, 1.0)));
}

TEST_F(GravurItemFixture, FilledEllipseIsTheSqueezedCircleGrownByHalfTheLine)
{
    GravurItem& g = Shape([](GravurItem& s) {
        s.SetGravurShape(GravurShape::Ellipse);
        s.SetSize(10000, 5000);
        s.SetLineWidth(401);
        s.SetFilled(true);
    });
    // The line adds its full width to both axes: 10 + 0.4 and 5 + 0.4 mm. The tolerance of 0.01 mm
    // is wide enough for the odd micrometre of the line.
    const std::vector<Halvorn::SurfaceUnion> surfaces = g.GetSurfaces();
    ASSERT_EQ(surfaces.size(), 1u);
    const Halvorn::Rect<double, 0u> box = Halvorn::AsSurfaceBase(surfaces[0]).BoundingBox();
    EXPECT_NEAR(box.Width(), 10.4, 0.01);
    EXPECT_NEAR(box.Height(), 5.4, 0.01);
}

TEST_F(GravurItemFixture, UnknownShapeHasNoSurface)
{
    // A shape number outside the known ones, which a record could hold, gives an empty figure and
    // no error.
    GravurItem& g = Shape([](GravurItem& s) { s.SetGravurShape(7); });
    EXPECT_TRUE(g.GetSurfaces().empty());
    EXPECT_EQ(g.GetSize(), Element::Position(0, 0));
}

TEST_F(GravurItemFixture, OddLineEndsAndNodes)
{
    // Half of 10001 is cut to 5000, so the two ends stay symmetrical and the drawn line is one
    // micrometre shorter than its stored width.
    GravurItem& g = Shape([](GravurItem& s) { s.SetSize(10001, s.GetHeight()); });
    const Halvorn::Rect<double, 0u> box = Halvorn::AsSurfaceBase(g.GetSurfaces()[0]).Outline().BoundingBox();
    EXPECT_DOUBLE_EQ(box.Left(), -5.0);
    EXPECT_DOUBLE_EQ(box.Right(), 5.0);
    const auto nodes = g.GetNodes();
    ASSERT_TRUE(nodes);
    ASSERT_EQ(nodes->size(), 2u);
    // Each node names the opposite end as its anchor, the point that stays put while the node is
    // dragged.
    EXPECT_EQ((*nodes)[0].Position, Element::Position(-5000, 0));
    EXPECT_EQ((*nodes)[0].Anchor, Element::Position(5000, 0));
    EXPECT_EQ((*nodes)[1].PointIndex, 2);
    EXPECT_EQ((*nodes)[1].Direction, 9);

    // Lines alone have end nodes; the same object loses them as soon as its shape changes.
    g.SetGravurShape(GravurShape::Rectangle);
    EXPECT_FALSE(g.GetNodes());
}

TEST_F(GravurItemFixture, DroppedNodeTurnsTheLineAboutTheOtherEnd)
{
    GravurItem& g = Shape([](GravurItem&) {});
    const auto nodes = g.GetNodes();
    // The default line runs from -5000 to 5000, and its right end is dropped at (0, 10000). From
    // the fixed end (-5000, 0) that is 5000 across and 10000 up, so the length is 11180 and the
    // middle (-2500, 5000). The angle is taken from the dropped node back to the anchor: 63435 +
    // 180000 is 243435.
    g.MoveNode(Element::Position(0, 10000), (*nodes)[1]);
    EXPECT_EQ(g.GetWidth(), 11180);
    EXPECT_EQ(g.GetAngle(), 243435);
    EXPECT_EQ(g.GetPosition(), Element::Position(-2500, 5000));
}

TEST_F(GravurItemFixture, ScalingRectanglesAndLines)
{
    GravurItem& slanted = Shape([](GravurItem& s) {
        s.SetGravurShape(GravurShape::Rectangle);
        s.SetAngle(30000);
        s.SetSize(10000, 5000);
    });
    // At a slanted angle the sides cannot follow the two factors separately, so both take the
    // mean, 1.5. The line width of 400 is left out of the scaling.
    slanted.Scale(2, 1);
    EXPECT_EQ(slanted.GetWidth(), 15200); // (10000 + 400) x 1.5 - 400
    EXPECT_EQ(slanted.GetHeight(), 7700);

    slanted.SetAngle(90000);
    // After a quarter turn the height lies along x and takes the factor 2, while the width takes 1
    // and stays.
    slanted.Scale(2, 1);
    EXPECT_EQ(slanted.GetWidth(), 15200);
    EXPECT_EQ(slanted.GetHeight(), 15800); // (7700 + 400) x 2 - 400

    // A result beyond 32 bits keeps the old size.
    slanted.Scale(1e12, 1e12);
    EXPECT_EQ(slanted.GetWidth(), 15200);

    // This replaces the shape behind the reference slanted, which must not be used from here on.
    GravurItem& line = Shape([](GravurItem& s) { s.SetSize(10000, s.GetHeight()); });
    line.Scale(1, 2);
    // The new line is the diagonal of the stretched box of 10400 x 800: the root of 108800000 is
    // 10431, and its slope gives 4399.
    EXPECT_EQ(line.GetWidth(), 10431); // the turned box 10400 x 400, its height doubled
    EXPECT_EQ(line.GetAngle(), 4399);
    EXPECT_TRUE(line.IsFreelyScalable());
    // A line may be scaled freely at any angle because it can turn to fit the box. An ellipse at
    // the same slanted angle cannot.
    line.SetGravurShape(GravurShape::Ellipse);
    line.SetAngle(4399);
    EXPECT_FALSE(line.IsFreelyScalable());
}

TEST_F(GravurItemFixture, MirrorReflectsTheAngle)
{
    GravurItem& g = Shape([](GravurItem& s) { s.SetAngle(30000); });
    g.MirrorX();
    // A half turn less the angle: 180000 - 30000. The figure looks the same from both sides, so
    // the angle alone carries the mirroring.
    EXPECT_EQ(g.GetAngle(), 150000);
}

TEST_F(GravurItemFixture, RecordColourPlacesByWriterVersion)
{
    GravurItem& g = Shape([](GravurItem& s) {
        s.SetColor(7);
        s.SetColorValue(0xFF112233u);
        s.SetAutoTool(true);
    });
    // The last argument chooses the older form, which has the colour number twice: in 16 bits at
    // byte 42 and in 32 bits at byte 64.
    const Bytes old = RecordPart(g, 0, false);
    ASSERT_EQ(old.size(), 68u);
    EXPECT_EQ(old[42], 7);
    EXPECT_EQ(old[43], 0);
    EXPECT_EQ(GetLittleEndian<std::int32_t>(old.data() + 64), 7);
    // The colour value is written without its top byte, so 0xFF112233 becomes 0x112233.
    EXPECT_EQ(GetLittleEndian<std::uint32_t>(old.data() + 38), 0x112233u);
    // The automatic tool has no field of its own in this check; it is bit 0x100 of the flags at
    // byte 8.
    EXPECT_NE(GetLittleEndian<std::int32_t>(old.data() + 8) & 0x100, 0);
    EXPECT_NE(g.GetFlags() & 0x100, 0);

    const Bytes current = RecordPart(g);
    // The newer form leaves the 16-bit place at zero, so that the number stands at byte 64 alone.
    EXPECT_EQ(current[42], 0);
    EXPECT_EQ(current[43], 0);
    EXPECT_EQ(GetLittleEndian<std::int32_t>(current.data() + 64), 7);
}

TEST_F(GravurItemFixture, LoadingByReaderVersion)
{
    struct Case {
        std::int32_t version, style, tool, color42, color64;
        std::int32_t style_after, color_after;
        std::uint32_t value_after;
    };
    // Up to version 69 the colour comes from byte 42 and the 5 at byte 64 is a decoy; version 70
    // reads byte 64. Version 31 also translates the style: 0 becomes 7 for a 500 tool and 3 for a
    // 600 one, and 1 becomes 2. Version 32 keeps the style as it is.
    const Case cases[] = {
        {31, 0, 500, 0, 5, 7, 0, Black},          // old style, narrow step below 0.6 mm
        {31, 0, 600, 0, 5, 3, 0, Black},          //
        {31, 1, 600, 0, 5, 2, 0, Black},          //
        {32, 0, 500, 0, 5, 0, 0, Black},          //
        {69, 0, 400, -1, 5, 0, -1, GreyNone},     // 16 bits at 42, sign-extended
        {70, 0, 400, 0, 5, 0, 5, Light},          // 32 bits at 64
        {70, 0, 400, 0, 1234, 0, 1234, GreyNone}, // a number without entry
    };
    GravurItem& g = Shape([](GravurItem& s) { s.SetAutoTool(true); });
    // One record is written once and patched for each case, so each field that varies is set in
    // every pass.
    Bytes record = RecordPart(g);
    for (const Case& c : cases) {
        PutLittleEndian<std::int16_t>(record.data() + 36, static_cast<std::int16_t>(c.style));
        PutLittleEndian<std::int32_t>(record.data() + 32, c.tool);
        PutLittleEndian<std::int16_t>(record.data() + 42, static_cast<std::int16_t>(c.color42));
        PutLittleEndian<std::int32_t>(record.data() + 64, c.color64);
        PutLittleEndian<std::uint32_t>(record.data() + 38, 0x123456u); // never read
        TCodeRead reader(record.data(), record.size(), c.version);
        GravurItem read(std::weak_ptr<Platte>{}, nullptr, &PanelTest::TestSettings());
        read.DoLoad(reader, 0);
        EXPECT_EQ(read.GetEngraveStyle(), c.style_after) << c.version << " " << c.tool;
        EXPECT_EQ(read.GetColor(), c.color_after) << c.version;
        // The colour value is looked up from the number in the colour template: 5 gives Light, and
        // a number without an entry gives GreyNone.
        EXPECT_EQ(read.GetColorValue(), c.value_after) << c.version;
        EXPECT_TRUE(read.IsAutoTool());
    }
}

TEST_F(GravurItemFixture, RecordRoundTrip)
{
    GravurItem& g = Shape([](GravurItem& s) {
        s.SetGravurShape(GravurShape::Rectangle);
        s.SetSize(12000, 7000);
        s.SetCornerR(1500);
        s.SetFilled(true);
        s.SetLineWidthOfTool(false);
        s.SetLineWidth(700);
        s.SetAngle(-45000);
        s.SetColor(5);
        // Number and value must belong together here. Loading derives the value from the number,
        // so any other value would not come back.
        s.SetColorValue(Light);
    });
    const Bytes record = RecordPart(g);
    TCodeRead reader(record.data(), record.size(), 70);
    GravurItem read(std::weak_ptr<Platte>{}, nullptr, &PanelTest::TestSettings());
    read.DoLoad(reader, 0);
    // Comparing whole records also covers fields that are not asked for one by one.
    EXPECT_EQ(RecordPart(read), record);
    EXPECT_EQ(read.GetColorValue(), Light);
    // The path length is right straight after loading, without an Update.
    EXPECT_EQ(read.GetPathLength(), g.GetPathLength());
}

TEST_F(GravurItemFixture, ShortRecordIsALoadError)
{
    // A complete record has 68 bytes; with 40 the reader runs out before the colour at byte 64.
    const Bytes record(40, 0);
    TCodeRead reader(record.data(), record.size(), 70);
    GravurItem read(std::weak_ptr<Platte>{}, nullptr, &PanelTest::TestSettings());
    EXPECT_ANY_THROW(read.DoLoad(reader, 0));
}

TEST_F(GravurItemFixture, CopyTakesTheFigureAndColour)
{
    GravurItem& g = Shape([](GravurItem& s) {
        s.SetGravurShape(GravurShape::Ellipse);
        s.SetSize(3000, s.GetHeight());
        s.SetColor(5);
        s.SetColorValue(Light);
        s.SetColorName("hell");
    });
    // The second argument is the source. No settings are passed, and the colour is the source's
    // own and not a default.
    GravurItem copy(std::weak_ptr<Platte>{}, &g);
    EXPECT_EQ(copy.GetGravurShape(), GravurShape::Ellipse);
    EXPECT_EQ(copy.GetWidth(), 3000);
    EXPECT_EQ(copy.GetColorValue(), Light);
    EXPECT_EQ(copy.GetColorName(), "hell");
    PanelTest::TestElement other;
    // Data can be copied only from a shape of this class; another kind of element is turned down
    // with false, not with an exception.
    EXPECT_FALSE(copy.CopyData(other));
}

TEST_F(GravurItemFixture, PropertiesKeepAutoToolAndLineWidthApart)
{
    GravurItem& g = Shape([](GravurItem& s) { s.SetToolDiameter(500); });
    // Choosing the tool from the line width and the line width from the tool would depend on each
    // other, so switching one on switches the other off.
    g.SetPropertyInt("AutoTool", 1);
    EXPECT_TRUE(g.IsAutoTool());
    EXPECT_FALSE(g.IsLineWidthOfTool());
    g.SetPropertyInt("LineWidth", 900);
    EXPECT_EQ(g.GetLineWidth(), 900);
    g.SetPropertyInt("LineWTool", 1);
    EXPECT_FALSE(g.IsAutoTool());
    EXPECT_EQ(g.GetLineWidth(), 500); // follows the tool at the end of the same call
    // Length and Width are two names for one stored value: a line shows it as Length, the other
    // shapes as Width.
    g.SetPropertyInt("Length", 4000);
    EXPECT_EQ(g.GetWidth(), 4000);
    g.SetPropertyInt("Width", 6000);
    EXPECT_EQ(g.GetWidth(), 6000);
    g.SetPropertyInt("Color", 5);
    EXPECT_EQ(g.GetColorValue(), Light);
    // A number without entry (from a script or the exchange format) is
    // resolved as a loaded record resolves it.
    g.SetProperty(PropertyInfo("Color", PropertyKind::IntegerValue, 4321, wxString(), wxString()));
    EXPECT_EQ(g.GetColor(), 4321);
    EXPECT_EQ(g.GetColorValue(), GreyNone);
}

TEST_F(GravurItemFixture, ReadOnlyPropertiesByShape)
{
    // Asked with false, a shape returns just the properties that make sense for it; asked with
    // true, it returns each key of the table whatever the shape.
    struct Case {
        std::int32_t shape;
        const char* key;
        bool shown;
    };
    const Case cases[] = {
        {GravurShape::Line, "Length", true},      {GravurShape::Rectangle, "Length", false},
        {GravurShape::Line, "Width", false},      {GravurShape::Ellipse, "Height", true},
        {GravurShape::Ellipse, "CornerR", false}, {GravurShape::Rectangle, "CornerR", true},
        {GravurShape::Line, "Fill", false},       {GravurShape::Line, "LineWidth", false},
    };
    for (const Case& c : cases) {
        GravurItem& g = Shape([&](GravurItem& s) { s.SetGravurShape(c.shape); });
        EXPECT_EQ(g.GetProperty(c.key, false).has_value(), c.shown) << c.shape << " " << c.key;
        EXPECT_TRUE(g.GetProperty(c.key, true).has_value());
    }
    // The member still holds the shape of the last row, a line, so the 20 names are counted on
    // that one.
    const std::vector<wxString>* names = item->GetPropertyNames(false);
    ASSERT_TRUE(names);
    EXPECT_EQ(names->size(), 20u);
    EXPECT_EQ((*names)[2], "Shape");
}

TEST_F(GravurItemFixture, AutomaticToolPrefersMillingCutters)
{
    GravurItem& g = Shape([](GravurItem& s) { s.SetLineWidth(300); });
    // The tool must not be wider than the line of 300, which rules out 400. Both 200 and 250 fit,
    // and 250 at index 2 wins by its kind, although 200 comes first. The result is an index into
    // the table, not a diameter.
    const ToolTable cutterTooWide({Tool(400, 1), Tool(200, 2), Tool(250, 1)});
    EXPECT_EQ(g.FindAutoTool(cutterTooWide), 2);
    const ToolTable engraverOnly({Tool(400, 1), Tool(200, 2)});
    EXPECT_EQ(g.FindAutoTool(engraverOnly), 1);
    const ToolTable none({Tool(400, 1), Tool(500, 2)});
    // No tool is narrow enough, and -1 says so; it must not be used as an index.
    EXPECT_EQ(g.FindAutoTool(none), -1);
}

TEST_F(GravurItemFixture, NewShapeInAPanelTakesTheToolAndContrastingColour)
{
    const auto panel = PanelTest::EngravingPanel(1, 1);
    GravurItem g(panel);
    // In the panel, tool and line width start at 300, whereas the shape without one below falls
    // back to 400 for both.
    EXPECT_EQ(g.GetToolDiameter(), 300);
    EXPECT_EQ(g.GetLineWidth(), 300);
    EXPECT_EQ(g.GetWidth(), 10000);
    EXPECT_EQ(g.GetGravurShape(), GravurShape::Line);

    GravurItem loose(std::weak_ptr<Platte>{}, nullptr, &PanelTest::TestSettings());
    EXPECT_EQ(loose.GetToolDiameter(), 400);
    EXPECT_EQ(loose.GetLineWidth(), 400);
    EXPECT_EQ(loose.GetColor(), -1); // no outline: the first template colour
}

TEST_F(GravurItemFixture, DecorationFollowsModeAndPanel)
{
    const auto milled = PanelTest::EngravingPanel(1, 0);
    GravurItem g(milled);
    g.SetColorValue(Light);
    // In automatic mode a panel setting of 0 shows the engraving in grey, whatever colour value is
    // stored. Setting the mode to print or engrave brings the stored colour out.
    EXPECT_EQ(ColourList(g.GetDecoration()), (std::vector<std::uint64_t>{GreyNone}));
    g.SetEngraveType(EngravePrint, true);
    EXPECT_EQ(ColourList(g.GetDecoration()), (std::vector<std::uint64_t>{Light}));
    g.SetEngraveType(EngraveEngrave, true);
    EXPECT_EQ(ColourList(g.GetDecoration()), (std::vector<std::uint64_t>{Light}));
    // The flag overrides the mode: the shape is still set to engrave, yet it shows grey again.
    g.SetFlags(ElementFlags::DefaultEngraveColors, ElementFlags::DefaultEngraveColors);
    EXPECT_EQ(ColourList(g.GetDecoration()), (std::vector<std::uint64_t>{GreyNone}));
}

TEST_F(GravurItemFixture, ColourFillingByModeAndPanelSetting)
{
    struct Case {
        EngraveMode mode;
        std::int32_t panelEngraving; // -1: no panel
        bool filled;
    };
    // A fixed mode decides by itself, even without a panel. Automatic follows the panel and fills
    // for setting 1 alone, and a missing panel counts as not filled.
    const Case cases[] = {
        {EngraveEngrave, 0, true},    {EngravePrint, 1, false},     {EngraveAutomatic, 1, true},
        {EngraveAutomatic, 0, false}, {EngraveAutomatic, 2, false}, {EngraveAutomatic, -1, false},
        {EngraveEngrave, -1, true},
    };
    for (const Case& c : cases) {
        // The shape is given a weak pointer, so this owner has to live through the pass; otherwise
        // the automatic case with setting 1 would find no panel and fail.
        const auto panel = c.panelEngraving < 0 ? nullptr : PanelTest::EngravingPanel(1, c.panelEngraving);
        GravurItem g(panel ? std::weak_ptr<Platte>(panel) : std::weak_ptr<Platte>(), nullptr,
                     &PanelTest::TestSettings());
        g.SetEngraveType(c.mode, true);
        EXPECT_EQ(g.IsColorFilled(), c.filled) << c.mode << " " << c.panelEngraving;
    }
}

TEST_F(GravurItemFixture, ChecksOfLineCornersAndArea)
{
    struct Case {
        std::int32_t shape, width, height, line, tool, corner;
        bool fill, help;
        std::vector<std::uint32_t> messages;
    };
    // A line of 300 is too narrow for a tool of 400, except on help elements and filled shapes. A
    // corner of 3000 needs 6000, more than the height of 4000 but less than the width; one of 6000
    // needs 12000 and exceeds both, hence two messages. An ellipse ignores the corner. The last
    // one is 200 + 100 = 300 wide with its line, less than the tool.
    const Case cases[] = {
        {GravurShape::Line, 10000, 10000, 300, 400, 0, false, false, {12}},
        {GravurShape::Line, 10000, 10000, 300, 400, 0, false, true, {}},
        {GravurShape::Rectangle, 10000, 10000, 100, 400, 0, true, false, {}},
        {GravurShape::Rectangle, 10000, 4000, 400, 400, 3000, false, false, {13}},
        {GravurShape::Rectangle, 10000, 4000, 400, 400, 6000, false, true, {13, 14}},
        {GravurShape::Ellipse, 10000, 4000, 400, 400, 5000, false, false, {}},
        {GravurShape::Ellipse, 200, 10000, 100, 400, 0, true, false, {15}},
    };
    for (const Case& c : cases) {
        GravurItem& g = Shape([&](GravurItem& s) {
            s.SetGravurShape(c.shape);
            s.SetSize(c.width, c.height);
            s.SetLineWidth(c.line);
            s.SetToolDiameter(c.tool);
            s.SetCornerR(c.corner);
            s.SetFilled(c.fill);
            // Clearing and setting are both spelled out through the mask, so the flag does not
            // rest on the default.
            s.SetFlags(ElementFlags::HelpElement, c.help ? ElementFlags::HelpElement : 0);
        });
        EXPECT_EQ(Messages(g), c.messages) << c.shape << " " << c.corner;
    }
}

TEST_F(GravurItemFixture, PrintingAndCoatingChecks)
{
    const auto printable = PanelTest::EngravingPanel(1, 2);
    GravurItem white(printable);
    white.SetColorValue(PureWhite);
    Border* outline = printable->GetBorder();
    // The steps on this shape build on each other. Pure white with white printing off gives 5, and
    // a light colour without the underprint gives 9. Switching the underprint on removes 9, so
    // that the reverse side alone is left to give 8.
    outline->SetPrintWhite(false);
    EXPECT_EQ(Messages(white), (std::vector<std::uint32_t>{5}));
    white.SetColorValue(Light);
    EXPECT_EQ(Messages(white), (std::vector<std::uint32_t>{9})); // the colour asks for a white underlay
    outline->SetPrintUPWhite(true);
    white.SetFlags(ElementFlags::ReverseSide, ElementFlags::ReverseSide);
    EXPECT_EQ(Messages(white), (std::vector<std::uint32_t>{8}));

    const auto coated = PanelTest::EngravingPanel(2, 1);
    GravurItem fine(coated);
    // A new engraving on coated material is marked to be milled afterwards; the mark has to be
    // taken away to get message 10.
    fine.SetFlags(ElementFlags::MillAfterwards, 0);
    EXPECT_EQ(Messages(fine), (std::vector<std::uint32_t>{10}));
    GravurItem printed(coated);
    // Printing is refused on this material. The mark for milling afterwards is left in place, so
    // 10 does not appear beside 6.
    printed.SetEngraveType(EngravePrint, true);
    EXPECT_EQ(Messages(printed), (std::vector<std::uint32_t>{6}));
}

TEST_F(GravurItemFixture, ExportAttributeAndDisplayFlagsOfTheEngraving)
{
    const auto panel = PanelTest::EngravingPanel(1, 1);
    panel->GetBorder()->SetPrintWhite(true);
    GravurItem g(panel);
    g.SetColorValue(Light);
    const MintingList items = g.Mint(0, 0, AttributeKind::Visibility);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].attributes.values.at("plw:engraving_light"), "1");
    // Both bits of 0x48 must be set; the mask leaves the other bits open.
    EXPECT_EQ(items[0].drawInfo.displayFlags.bits & 0x48, 0x48);
    EXPECT_EQ(items[0].drawInfo.displayFlags.layer, 3);
    EXPECT_EQ(items[0].drawInfo.shape.depth, 200);
    EXPECT_EQ(items[0].drawInfo.shape.front.GetAlternative(), 5); // the residual edge of a milled engraving

    // The recorder starts after the export above, so just the warning for the next colour is
    // counted.
    PanelTest::LogRecorder log;
    // This colour has no name of its own for the export, so the plain attribute is used and one
    // warning is logged. A second call of GetAttributes before the count could add another.
    g.SetColorValue(0xFF010203u);
    EXPECT_EQ(g.GetAttributes(AttributeKind::Visibility).values.count("plw:engraving"), 1u);
    EXPECT_EQ(log.At(wxLOG_Warning).size(), 1u);
}
