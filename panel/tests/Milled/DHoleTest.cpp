// The D-hole: record, flats and corner points, the round-hole and cut-out
// equivalents, outline, checks, automatic tool, comparison, scaling,
// mirroring and properties.
#include "MilledPanel.h"

#include "Geometry/PolylineArea.h"
#include "Panel/Elements/DHole.h"
#include "Panel/Elements/ElementReading.h"
#include "Panel/Model/PanelFileReader.h"
#include "Panel/Model/PanelFileWriter.h"
#include "Panel/Model/RecordFields.h"
#include "RecordPart.h"
#include "Surfaces/SurfaceReading.h"
#include "Surfaces/SurfaceVar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

using namespace Halvorn::PWCore;
using Bytes = std::vector<std::uint8_t>;
using PanelTest::Cutters;
using PanelTest::Validated;

namespace {

// A D-hole without panel of the sizes and tool, updated.
std::unique_ptr<DHole> Made(std::int32_t diameter, std::int32_t width, std::int32_t height, std::int32_t shape,
                            std::int32_t tool)
{
    // The empty weak pointer means no panel, so nothing here depends on a panel's units or tools.
    // New D-holes start with AutoTool on; it is switched off so that the tool passed in stays the
    // one in use. Update comes last because the corner points and equivalents are to be read for
    // the final sizes.
    auto hole = std::make_unique<DHole>(std::weak_ptr<Platte>());
    hole->SetDiameter(diameter);
    hole->SetWidth(width);
    hole->SetHeight(height);
    hole->SetDHoleShape(shape);
    hole->SetToolDiameter(tool);
    hole->SetAutoTool(false);
    hole->Update();
    return hole;
}

const Halvorn::LinearizeOptions Fine{0.0001, 0.0001, 1e-9, 0, 0, 1e-7, 20, 0.3};

} // namespace

TEST(DHole, NewDHolesTakeTheUnitsSizes)
{
    // No panel is needed for the defaults. Unit system 1 gives inch sizes, 10160 being 0.4 inch
    // and 7620 being 0.3 inch in micrometres. SetDefaultSize is called after each change of units,
    // and system 2 leads back to the metric width.
    DHole mm({});
    EXPECT_EQ(mm.GetDiameter(), 10000);
    EXPECT_EQ(mm.GetWidth(), 8000);
    EXPECT_EQ(mm.GetHeight(), 8000);
    EXPECT_EQ(mm.GetToolDiameter(), 3000);
    EXPECT_TRUE(mm.IsAutoTool());
    mm.SetUnitSystem(1);
    mm.SetDefaultSize();
    EXPECT_EQ(mm.GetDiameter(), 10160);
    EXPECT_EQ(mm.GetWidth(), 7620);
    mm.SetUnitSystem(2);
    mm.SetDefaultSize();
    EXPECT_EQ(mm.GetWidth(), 8000);
}

TEST(DHole, RecordKeepsTheShapeAndIgnoresReservedBytes)
{
    const auto panel = PanelTest::MilledPanel();
    DHole hole(panel);
    hole.SetDHoleShape(3);
    hole.SetHeight(7500);
    hole.SetAngle(-45000);
    hole.SetPosition({-2000, 3000});
    hole.Update();
    const Bytes part = PanelTest::RecordPart(hole);
    ASSERT_EQ(part.size(), 39u);
    // Byte 26 and the four bytes from offset 35 are reserved and written as zero; those four end
    // the 39-byte record.
    EXPECT_EQ(part[26], 0);
    EXPECT_EQ(GetLittleEndian<std::int32_t>(part.data() + 35), 0);
    // The hole was left with AutoTool on, as new ones are, and the flags at offset 8 carry this as
    // bit 0x100.
    EXPECT_EQ(GetLittleEndian<std::int32_t>(part.data() + 8) & 0x100, 0x100);

    // This round trip goes through a whole file image rather than the bare record. The panel
    // information is read first because ReadElement takes the element from where the reader then
    // stands.
    const Bytes image = WriteElementsToMemory({&hole}, *panel, 0);
    TCodeRead reader(image.data(), image.size());
    reader.ReadPanelInfo(nullptr);
    const std::unique_ptr<Element> element = ReadElement(reader, panel, 0);
    const auto* read = dynamic_cast<const DHole*>(element.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetDHoleShape(), 3);
    EXPECT_EQ(read->GetHeight(), 7500);
    EXPECT_EQ(read->GetAngle(), -45000);
    EXPECT_TRUE(read->IsEqual(hole, 0));

    // Reserved bytes are not read; the shape byte is signed.
    Bytes changed = part;
    // As a signed byte 0xFF is -1, where an unsigned read would give 255. The reserved fields get
    // values other than zero, so a loader that kept them would show it when the hole is saved
    // again below.
    changed[25] = 0xFF;
    changed[26] = 0x7F;
    PutLittleEndian<std::int32_t>(changed.data() + 35, 123456);
    DHole odd({});
    TCodeRead oddReader(changed.data(), changed.size(), 70);
    odd.DoLoad(oddReader, 0);
    EXPECT_EQ(odd.GetDHoleShape(), -1);
    EXPECT_EQ(PanelTest::RecordPart(odd)[26], 0);
}

TEST(DHole, FlatsCornersAndEquivalents)
{
    // p1 is where the circle passes into the rounding the cutter leaves, p2 where that rounding
    // passes into the flat. Both are in micrometres relative to the centre.
    struct Case {
        const char* name;
        std::int32_t diameter, width, height, shape, tool;
        Element::Position p1, p2;
        bool round, cutOut;
        std::vector<std::uint32_t> messages;
    };
    const Element::Position any(0, 0);
    // For one flat of width 8000 in a 10000 circle the flat lies at x = 8000 - 5000 = 3000. The
    // centre of a 3000 cutter touching both runs at x = 1500 and 3500 from the middle, so y =
    // sqrt(3500² - 1500²) = 3162, which gives p2 = (3000, 3162). Stretched by 5000 / 3500 to the
    // circle, the cutter centre gives p1 = (2143, 4518). Two flats of width 6000 also lie at 3000
    // and share these points.
    const Case cases[] = {
        {"one flat", 10000, 8000, 0, 0, 3000, {2143, 4518}, {3000, 3162}, false, false, {}},
        {"two flats", 10000, 6000, 0, 1, 3000, {2143, 4518}, {3000, 3162}, false, false, {}},
        {"four flats", 10000, 8000, 8000, 3, 3000, {3571, 3499}, {4000, 2449}, false, false, {}},
        {"four flats meeting", 10000, 7000, 7000, 3, 3000, {2857, 4103}, {3500, 2872}, false, true, {9}},
        {"flat at the rim", 10000, 10000, 0, 0, 3000, {5000, 0}, {5000, 0}, true, false, {8}},
        {"four flats, one at the rim", 10000, 10000, 7000, 3, 3000, {5000, 0}, {5000, 0}, false, false, {}},
        {"flat narrower than the cutter", 10000, 2000, 0, 1, 3000, any, any, true, false, {6, 7, 8}},
        // The cutter is as wide as the circle: no flat can be milled.
        {"cutter as wide as the circle", 3000, 3000, 0, 0, 3000, any, any, true, false, {8}},
        // Flats across y far below a cutter nearly as wide as the circle
        // leave no room for it.
        {"upper flats far below the cutter", 4000, 3500, 500, 3, 3000, any, any, true, false, {7, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto hole = Made(c.diameter, c.width, c.height, c.shape, c.tool);
        EXPECT_EQ(hole->IsRoundHoleEquivalent(), c.round);
        // Four flats of 7000 put the cutter centre at most 3500 - 1500 = 2000 from the middle in
        // y, but the corner between circle and side flat would need 2872. No arc is left, so the
        // figure is a rectangle. With 8000 the limit is 2500 against 2449, and a short arc
        // remains.
        EXPECT_EQ(hole->IsCutOutEquivalent(), c.cutOut);
        // Corner points mean something only while a flat remains. In the rows of round-hole
        // equivalents the p1 and p2 entries are not compared.
        if (!c.round) {
            EXPECT_EQ(hole->GetP1(), c.p1);
            EXPECT_EQ(hole->GetP2(), c.p2);
            EXPECT_EQ(hole->GetToolRadius(), 1500);
        }
        EXPECT_EQ(Validated(*hole, Cutters({{3000, 30000}})), c.messages);
        const std::vector<Halvorn::SurfaceUnion> surfaces = hole->GetSurfaces();
        ASSERT_EQ(surfaces.size(), 1u);
        // A degenerate hole still has to give one usable surface. In the last row the cutter
        // centre for the upper flat would lie at 250 - 1500 = -1250 with only 500 of travel, and
        // the root of 500² - 1250² would turn up here as NaN.
        const Halvorn::Rect<double, 0u> box = Halvorn::AsSurfaceBase(surfaces[0]).BoundingBox();
        EXPECT_TRUE(std::isfinite(box.Left()) && std::isfinite(box.Right()));
        EXPECT_GT(Halvorn::AsSurfaceBase(surfaces[0]).Area(true, Fine, Halvorn::EqualAngleMethod), 0.0);
    }
}

TEST(DHole, OutlinesOfTheFigures)
{
    struct Case {
        const char* name;
        std::int32_t width, height, shape;
        double left, right, bottom, top;
    };
    // Sizes are set in micrometres while surfaces are in millimetres. With one flat the width runs
    // from the opposite rim, so 8000 ends at 8 - 5 = 3; with two or four flats it is centred, so
    // 6000 gives -3 to 3.
    const Case cases[] = {
        {"one flat at x = 3 mm", 8000, 0, 0, -5.0, 3.0, -5.0, 5.0},
        {"two flats at x = +-3 mm", 6000, 0, 1, -3.0, 3.0, -5.0, 5.0},
        {"four flats", 8000, 8000, 3, -4.0, 4.0, -4.0, 4.0},
        {"cut-out equivalent: the 7 mm square", 7000, 7000, 3, -3.5, 3.5, -3.5, 3.5},
        {"unknown shape: the full circle", 6000, 6000, 5, -5.0, 5.0, -5.0, 5.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto hole = Made(10000, c.width, c.height, c.shape, 3000);
        const std::vector<Halvorn::SurfaceUnion> surfaces = hole->GetSurfaces();
        const Halvorn::Path& outline = Halvorn::Outline(surfaces[0]);
        const Halvorn::Rect<double, 0u> box = outline.BoundingBoxWithOptions(Fine, Halvorn::EqualAngleMethod);
        EXPECT_NEAR(box.Left(), c.left, 1e-3);
        EXPECT_NEAR(box.Right(), c.right, 1e-3);
        EXPECT_NEAR(box.Bottom(), c.bottom, 1e-3);
        EXPECT_NEAR(box.Top(), c.top, 1e-3);
        // Counter-clockwise and closed.
        const Halvorn::Polyline points = outline.Linearize(Fine, Halvorn::EqualAngleMethod);
        EXPECT_GT(Halvorn::SignedArea(points), 0.0);
        EXPECT_NEAR(outline.Start().x, outline.EndPoint().x, 1e-6);
        EXPECT_NEAR(outline.Start().y, outline.EndPoint().y, 1e-6);
    }
}

TEST(DHole, AutomaticToolFollowsWhatTheFlatsLeave)
{
    struct Case {
        const char* name;
        std::int32_t diameter, width, height, shape;
        std::int32_t expectedDiameter; // 0: none
    };
    // The q in the names is the share of the diameter from the rim to the flat. One flat of 8000
    // in 10000 gives 0.8; two flats of 7000 reach 5000 + 3500 = 8500 and give 0.85. The choice
    // also depends on the absolute size, as 9000 in 12000 is 0.75 too but takes the 3000 cutter.
    // The cutter must not be wider than the opening either, so 1500 caps it and 1000 leaves none.
    const Case cases[] = {
        {"q 0.8", 10000, 8000, 0, 0, 3000},
        {"q 0.75", 10000, 7500, 0, 0, 2500},
        {"q 0.6", 10000, 6000, 0, 0, 2000},
        {"two flats q 0.85", 10000, 7000, 0, 1, 3000},
        {"one flat q 0.7", 10000, 7000, 0, 0, 2500},
        {"wide opening", 12000, 9000, 0, 0, 3000},
        {"two flats q below 0.7", 10000, 2200, 0, 1, 2000},
        {"limited to the measure", 10000, 1500, 0, 0, 1500},
        {"four flats: the height counts", 10000, 9000, 1500, 3, 1500},
        {"nothing fits", 10000, 1000, 0, 0, 0},
        {"no diameter", 0, 8000, 0, 0, 0},
    };
    const ToolTable tools = Cutters({{3000, 30000}, {2500, 30000}, {2000, 30000}, {1500, 30000}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto hole = Made(c.diameter, c.width, c.height, c.shape, 3000);
        const std::int32_t found = hole->FindAutoTool(tools);
        // FindAutoTool returns an index into the table, negative when no cutter fits. The index is
        // checked before GetTool is called with it.
        EXPECT_EQ(found < 0 ? 0 : tools.GetTool(found).Durchmesser, c.expectedDiameter);
    }
}

TEST(DHole, EqualityFollowsTheSymmetry)
{
    struct Case {
        std::int32_t shape, a, b, tolerance;
        bool equal;
    };
    // Angles are in thousandths of a degree and the tolerance is inclusive. From -350000 to 20000
    // is 370000; less a whole turn this is 10000, just equal to the tolerance. From 10000 to
    // 200000 is 190000, which less half a turn is 10000 as well.
    const Case cases[] = {
        // One flat: whole turns only.
        {0, 0, 180000, 10, false},
        {0, -350000, 20000, 10000, true},
        // Two and four flats: half turns; a difference of exactly half a
        // turn is not reduced.
        {1, 10000, 200000, 10000, true},
        {1, 10000, 190000, 10000, false},
        {3, 0, 190000, 10000, true},
        // Other shapes: no reduction.
        {5, -350000, 20000, 10000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shape << ": " << c.a << " / " << c.b);
        auto a = Made(10000, 8000, 8000, c.shape, 3000);
        auto b = Made(10000, 8000, 8000, c.shape, 3000);
        a->SetAngle(c.a);
        b->SetAngle(c.b);
        EXPECT_EQ(a->IsEqual(*b, c.tolerance), c.equal);
    }
    auto a = Made(10000, 8000, 8000, 1, 3000);
    auto b = Made(10000, 8000, 9000, 1, 2000);
    EXPECT_FALSE(a->IsEqual(*b, 10));
    // Once the tools agree the holes are equal although their heights are 8000 and 9000, because
    // two flats make no use of the height.
    b->SetToolDiameter(3000);
    b->Update();
    EXPECT_TRUE(a->IsEqual(*b, 10));
}

TEST(DHole, ScaleMirrorAndProperties)
{
    auto one = Made(10000, 8000, 0, 0, 3000);
    one->Scale(2.0, 1.0);
    EXPECT_EQ(one->GetWidth(), 16000);
    EXPECT_EQ(one->GetDiameter(), 10000);
    auto four = Made(10000, 8000, 6000, 3, 3000);
    // A quarter turn exchanges the factors: the width keeps 8000 and the height doubles to 12000.
    // The diameter takes the mean of 2 and 1, so 10000 becomes 15000.
    four->SetAngle(90000);
    four->Scale(2.0, 1.0);
    EXPECT_EQ(four->GetWidth(), 8000);
    EXPECT_EQ(four->GetHeight(), 12000);
    EXPECT_EQ(four->GetDiameter(), 15000);
    auto turned = Made(10000, 8000, 0, 0, 3000);
    // At 30 degrees the factors cannot be assigned to the hole's own axes, so width and diameter
    // both take the mean 1.5.
    turned->SetAngle(30000);
    turned->Scale(2.0, 1.0);
    EXPECT_EQ(turned->GetWidth(), 12000);
    EXPECT_EQ(turned->GetDiameter(), 15000);
    turned->MirrorX();
    // The single flat has to change sides, so the angle becomes 180000 - 30000 and not just its
    // negative.
    EXPECT_EQ(turned->GetAngle(), 150000);

    auto hole = Made(10000, 8000, 0, 0, 3000);
    // With false GetProperty returns only what the element uses at the moment; with true it also
    // returns the inactive ones, marked read-only. One flat has no use for a height, while shape 3
    // set further down does.
    EXPECT_FALSE(hole->GetProperty("Height", false).has_value());
    EXPECT_TRUE(hole->GetProperty("Height", true)->readOnly);
    hole->SetAutoTool(true);
    EXPECT_FALSE(hole->GetProperty("Tool", false).has_value());
    // Without panel the tool is an empty choice.
    const std::optional<PropertyInfo> tool = hole->GetProperty("Tool", true);
    ASSERT_TRUE(tool.has_value());
    EXPECT_TRUE(tool->values.empty());
    EXPECT_EQ(tool->GetInt(), -1);
    hole->SetPropertyInt("Shape", 3);
    EXPECT_EQ(hole->GetDHoleShape(), 3);
    EXPECT_TRUE(hole->GetProperty("Height", false).has_value());
    EXPECT_EQ(hole->GetPropertyNames(true)->size(), 13u);

    // In a panel with AutoTool on every key chooses the tool again.
    const auto panel = PanelTest::MilledPanel();
    DHole inPanel(panel);
    inPanel.SetToolDiameter(1234);
    // 1234 is not in the panel's tool table. A width of 6000 in the default 10000 circle is a
    // share of 0.6, for which the table test above expects the 2000 cutter too.
    inPanel.SetPropertyInt("Width", 6000);
    EXPECT_EQ(inPanel.GetWidth(), 6000);
    EXPECT_EQ(inPanel.GetToolDiameter(), 2000);
}
