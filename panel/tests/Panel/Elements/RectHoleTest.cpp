// The rectangular cut-out and its rounded-rectangle base: record, tool
// choice, comparison, scaling, mirroring, trapezoid and triangle geometry,
// the technical drawing and the checks.
#include "TestElement.h"
#include "TestSettings.h"

#include "CheckedElement.h"
#include "IO/ToolTable.h"
#include "Panel/Elements/ElementReading.h"
#include "Panel/Elements/RectHole.h"
#include "Panel/Model/DrawingSymbol.h"
#include "Panel/Model/ElementMessageTables.h"
#include "Panel/Model/PanelFileReader.h"
#include "Panel/Model/PanelFileWriter.h"
#include "Panel/Model/RecordFields.h"
#include "RecordPart.h"
#include "Surfaces/Surface.h"
#include "Surfaces/SurfaceVar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace Halvorn::PWCore;
using Bytes = std::vector<std::uint8_t>;
using Halvorn::Point;
using PanelTest::Cutters;
using PanelTest::RecordPart;

namespace {

// Each call of Hole destroys the cut-out made before it, so a reference from an earlier call must
// not be used after the next one. A test that compares two cut-outs has to keep the second one
// itself.
struct RectHoleFixture : testing::Test {
    // A cut-out without panel, changed by the callable and updated.
    template <class Change>
    RectHole& Hole(Change change)
    {
        hole = std::make_unique<RectHole>(std::weak_ptr<Platte>());
        change(*hole);
        hole->Update();
        return *hole;
    }

    std::vector<std::uint32_t> Messages(RectHole& h)
    {
        return PanelTest::MessageNumbers(h.Validate(Cutters({{3000, 30000}}), true, false), RectHoleMessageDefs());
    }

    std::unique_ptr<RectHole> hole;
};

} // namespace

TEST_F(RectHoleFixture, NewCutOutHasTheUnitsDefaults)
{
    RectHole& mm = Hole([](RectHole&) {});
    EXPECT_EQ(mm.GetHeight(), 10000);
    EXPECT_EQ(mm.GetCornerR(), 1500);
    EXPECT_EQ(mm.GetToolDiameter(), 3000);
    EXPECT_TRUE(mm.IsAutoTool());
    mm.SetUnitSystem(1);
    mm.SetDefaultSize();
    // Lengths are in thousandths of a millimetre, so 10160 is 0.4 inch and 1905 is 0.075 inch.
    EXPECT_EQ(mm.GetWidth(), 10160);
    EXPECT_EQ(mm.GetCornerR(), 1905);
}

TEST_F(RectHoleFixture, RecordKeepsTheTriangleMarkerAndTheAutoToolBit)
{
    RectHole& triangle = Hole([](RectHole& h) {
        h.SetTriangle(true);
        h.SetAutoTool(false);
        h.SetFlags(0x100, 0x100);
    });
    EXPECT_EQ(triangle.GetAngleRight(), -45000);
    const Bytes part = RecordPart(triangle);
    ASSERT_EQ(part.size(), 41u);
    // The last four of the 41 bytes hold the marker 999000, not the -45000 the element reports.
    // Reading has to turn it back into a triangle with that angle.
    EXPECT_EQ(GetLittleEndian<std::int32_t>(part.data() + 37), 999000);
    // SetFlags put 0x100 in, but the automatic tool is off and that wins: the bit is clear in the
    // record, and clear in the element too once it has been written.
    EXPECT_EQ(GetLittleEndian<std::int32_t>(part.data() + 8) & 0x100, 0);
    EXPECT_EQ(triangle.GetFlags() & 0x100, 0);

    Bytes changed = part;
    // Replaces the whole flag word at byte 8 and leaves just the bit that must switch the
    // automatic tool on when read.
    PutLittleEndian<std::int32_t>(changed.data() + 8, 0x100);
    RectHole read({});
    TCodeRead reader(changed.data(), changed.size(), 70);
    read.DoLoad(reader, 0);
    EXPECT_TRUE(read.IsTriangle());
    EXPECT_TRUE(read.IsAutoTool());
    EXPECT_EQ(read.GetAngleRight(), -45000);
}

TEST_F(RectHoleFixture, ElementRecordsGiveBackACutOut)
{
    std::shared_ptr<Platte> panel = PanelTest::MakePanel();
    RectHole cutOut(panel);
    cutOut.SetSize(25000, 12000);
    cutOut.SetPosition({3000, -4000});
    cutOut.Update();
    const Bytes image = WriteElementsToMemory({&cutOut}, *panel, 0);
    TCodeRead reader(image.data(), image.size());
    reader.ReadPanelInfo(nullptr);
    const std::unique_ptr<Element> element = ReadElement(reader, panel, 0);
    const auto* read = dynamic_cast<const RectHole*>(element.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetWidth(), 25000);
    EXPECT_EQ(read->GetHeight(), 12000);
    EXPECT_EQ(read->GetPosition(), Element::Position(3000, -4000));
}

TEST_F(RectHoleFixture, AutomaticToolTargets)
{
    struct Case {
        const char* name;
        std::int32_t cornerR;
        std::vector<std::pair<std::int32_t, std::int32_t>> tools;
        std::int32_t expected;
    };
    // The side is 10 mm in all rows. A radius of 1500 asks for up to 3000, so 4000 is passed over.
    // A radius of 0 admits no cutter, and the smallest, 2000, is taken. A radius of 1000 asks for
    // 2000, and the lone 5000 still serves because it fits the side. The expected value is an
    // index into the table.
    const Case cases[] = {
        // 2 x 6 mm exceeds 9.6 mm: cutters up to 9.6 mm, the first in the table.
        {"capped below the smaller side", 6000, {{9700, 30000}, {9600, 30000}, {2000, 30000}}, 1},
        {"twice the corner radius", 1500, {{4000, 30000}, {3000, 30000}}, 1},
        {"smallest cutter when the corner is smaller", 0, {{4000, 30000}, {2000, 30000}}, 1},
        {"any cutter up to the side when none fits", 1000, {{5000, 30000}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectHole& h = Hole([&](RectHole& x) { x.SetCornerR(c.cornerR); });
        EXPECT_EQ(h.FindAutoTool(Cutters(c.tools)), c.expected);
    }
}

TEST_F(RectHoleFixture, SetPropertyInAPanelWithoutUsableCutterKeepsTheTool)
{
    auto panel = std::make_shared<Platte>(PanelTest::TestSettings());
    RectHole h(panel);
    // The automatic tool is on by default, so the new radius calls for another cutter. Finding
    // none must neither refuse the property nor disturb the 3 mm tool.
    EXPECT_TRUE(h.SetProperty(PropertyInfo("CornerR", PropertyKind::LengthValue, 6000, "0", "")));
    EXPECT_EQ(h.GetCornerR(), 6000);
    EXPECT_EQ(h.GetToolDiameter(), 3000);

    RectHole alone({});
    const std::optional<PropertyInfo> tool = alone.GetProperty("Tool", true);
    ASSERT_TRUE(tool.has_value());
    EXPECT_TRUE(tool->readOnly);
    EXPECT_TRUE(tool->values.empty());
    EXPECT_FALSE(alone.GetProperty("Tool", false).has_value());
}

TEST_F(RectHoleFixture, EqualityReducesTheAngleByHalfTurns)
{
    struct Case {
        std::int32_t a, b;
        std::int32_t tolerance;
        bool equal;
    };
    // Square cut-outs: the turned boxes agree at a difference of a half or a
    // quarter turn, so the angle step decides.
    const Case cases[] = {
        {10000, 10000, 0, true}, {10000, 190000, 10000, false}, {10000, 190000, 180000, true}, {0, 90000, 10, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.b);
        RectHole& first = Hole([&](RectHole& h) { h.SetAngle(c.a); });
        // Built outside the fixture, because a second call of Hole would destroy the first
        // cut-out.
        RectHole second({});
        second.SetAngle(c.b);
        second.Update();
        // 10000 and 190000 lie 180000 apart, which is unequal at a tolerance of 10000 and equal at
        // 180000.
        EXPECT_EQ(first.IsEqual(second, c.tolerance), c.equal);
    }
}

TEST_F(RectHoleFixture, ScaleAndMirror)
{
    RectHole& quarter = Hole([](RectHole& h) { h.SetAngle(90000); });
    // Turned by 90 degrees, the cut-out's own height lies along x, so doubling x doubles the
    // height and leaves the width.
    quarter.Scale(2, 1);
    EXPECT_EQ(quarter.GetHeight(), 20000);
    EXPECT_EQ(quarter.GetWidth(), 10000);

    RectHole& slanted = Hole([](RectHole& h) {
        h.SetAngle(30000);
        h.SetSideAngles(10000, 20000);
    });
    // At 30 degrees neither side follows an axis, so both take the mean factor (2 + 1) / 2 = 1.5,
    // and 10000 becomes 15000.
    slanted.Scale(2, 1);
    EXPECT_EQ(slanted.GetHeight(), 15000);
    EXPECT_EQ(slanted.GetWidth(), 15000);
    // Mirroring turns 30 degrees into 360 - 30 and exchanges the side angles, because left and
    // right change places.
    slanted.MirrorX();
    EXPECT_EQ(slanted.GetAngle(), 330000);
    EXPECT_EQ(slanted.GetAngleLeft(), 20000);
    EXPECT_EQ(slanted.GetAngleRight(), 10000);
}

TEST_F(RectHoleFixture, SlantedFiguresAndTheirChecks)
{
    struct Case {
        const char* name;
        std::int32_t left, right;
        bool triangle;
        long blx, brx;
        bool apex;
        std::vector<std::uint32_t> messages;
    };
    // A bottom corner is the nominal one shifted by the height times the tangent. At -30 degrees
    // that is 5773, so -5000 becomes 773 and the corners pass each other. At -26.565 degrees it is
    // 5000 and they meet at 0. At 20 degrees it is 3639 outwards. A side of 90 degrees has no
    // usable tangent and keeps its nominal corner.
    const Case cases[] = {
        {"crossing sides", -30000, -30000, false, 773, -773, false, {9}},
        {"triangle", 0, 0, true, -5000, -4999, true, {}},
        {"sides meeting in an apex", -26565, -26565, false, 0, 0, true, {}},
        {"vertical side", 90000, 0, false, -5000, 5000, false, {10}},
        {"slanted outwards", 20000, 20000, false, -8639, 8639, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectHole& h = Hole([&](RectHole& x) {
            x.SetSideAngles(c.left, c.right);
            x.SetTriangle(c.triangle);
        });
        // A row with 0 for both corners skips this check and relies on IsApex.
        if (c.blx != 0 || c.brx != 0) {
            EXPECT_EQ(h.GetBottomLeft().x, c.blx);
            EXPECT_EQ(h.GetBottomRight().x, c.brx);
        }
        EXPECT_EQ(h.IsApex(), c.apex);
        EXPECT_EQ(Messages(h), c.messages);
        EXPECT_EQ(h.GetSurfaces().size(), 1u);
    }
}

TEST_F(RectHoleFixture, SaturatedCornersOfANearlyVerticalSide)
{
    RectHole& steep = Hole([](RectHole& x) { x.SetSideAngles(89999, x.GetAngleRight()); });
    // 89999 is just short of the 90000 that gives message 10, so that message must be absent.
    const std::vector<std::uint32_t> messages = Messages(steep);
    EXPECT_EQ(std::count(messages.begin(), messages.end(), 10u), 0);

    // tan of 89.9999 degrees times 10 mm lies far beyond the 32-bit range.
    RectHole& h = Hole([](RectHole& x) {
        x.SetSideAngles(-89999, x.GetAngleRight());
        x.SetSize(x.GetWidth(), 2000000000);
    });
    // The height of 2000000000 times a tangent of about 57296 is near 1.1e14, yet the corner read
    // back has to lie within 32 bits.
    EXPECT_LE(h.GetBottomLeft().x, 2147483647);
    EXPECT_GE(h.GetBottomLeft().x, -2147483648L);
}

TEST_F(RectHoleFixture, TrapezoidOutlineAndDrawing)
{
    RectHole& trapezoid = Hole([](RectHole& h) { h.SetSideAngles(10000, 10000); });
    const Halvorn::Rect<double, 0u> box = Halvorn::AsSurfaceBase(trapezoid.GetSurfaces().front()).BoundingBox();
    EXPECT_NEAR(box.Top(), 5.0, 1e-6);
    EXPECT_NEAR(box.Bottom(), -5.0, 1e-6);
    EXPECT_GT(box.Width(), 10.0); // the lower side is longer
    const ElementDrawInfo info = trapezoid.GetTechnicalDrawInfo(0, 0);
    // The pointer is borrowed from info, so info has to live as long as it is used.
    const auto* symbol = dynamic_cast<const DrawingSymbol*>(info.symbol.get());
    ASSERT_NE(symbol, nullptr);
    ASSERT_EQ(symbol->drawing.items.size(), 1u);
    EXPECT_EQ(std::get<Halvorn::FancyPath>(symbol->drawing.items[0]).paths.size(), 1u);

    RectHole& plain = Hole([](RectHole&) {});
    EXPECT_EQ(plain.GetTechnicalDrawInfo(0, 0).symbol, nullptr);
}

TEST_F(RectHoleFixture, RoundedRectangleBaseCutsReliefCorners)
{
    RectHole& relief = Hole([](RectHole& h) {
        h.SetCornerR(0);
        h.SetToolDiameter(3000);
    });
    EXPECT_EQ(relief.GetEffectiveCornerRadius(), 1500);
    const auto& p = relief.GetKeyPoints();
    // With a corner radius of 0 the tool's radius of 1500 takes over, and its circle has to reach
    // the nominal corner. The centre therefore lies 1500 / sqrt(2) = 1060 in from both sides, and
    // the circle meets the top side 2121 from the corner.
    EXPECT_EQ(p[4], (Element::Position(5000 - 1060, 5000 - 1060)));
    EXPECT_EQ(p[0], (Element::Position(5000 - 2121, 5000)));
    EXPECT_EQ(p[5], (Element::Position(5000 - 1060, 1060 - 5000)));
    // The bound rectangle is the nominal one, not the bulging outline.
    EXPECT_EQ(relief.GetTurnedBoundsMax(), (Element::Position(5000, 5000)));

    RectHole& odd = Hole([](RectHole& h) { h.SetSize(10001, h.GetHeight()); });
    // The odd unit of 10001 goes to the upper bound, so the two bounds still span the full width.
    EXPECT_EQ(odd.GetNominalBoundsMin().x, -5000);
    EXPECT_EQ(odd.GetNominalBoundsMax().x, 5001);
    EXPECT_TRUE(odd.GetBevelSurfaces(0, 3).empty()); // no edge machining
}

TEST_F(RectHoleFixture, CornerRadiusChecks)
{
    struct Case {
        std::int32_t cornerR;
        std::int32_t height;
        std::vector<std::uint32_t> messages;
    };
    // Twice 5000 just equals the sides, while twice 5001 exceeds width and height and brings both
    // messages. A radius of 1000 fits, but a height of 2999 is less than the 3 mm tool, which is
    // message 7.
    const Case cases[] = {{5000, 10000, {}}, {5001, 10000, {5, 6}}, {1000, 2999, {7}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cornerR);
        RectHole& h = Hole([&](RectHole& x) {
            x.SetCornerR(c.cornerR);
            x.SetSize(x.GetWidth(), c.height);
        });
        EXPECT_EQ(Messages(h), c.messages);
    }
}
