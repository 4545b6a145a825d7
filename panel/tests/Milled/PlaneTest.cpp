// The pocket: record, properties, the depth's tool step, scaling, moving,
// mirroring, comparison, checks, tool limits, surfaces, edge surfaces and the
// conversions to and from drill holes and cut-outs.
#include "LogRecorder.h"
#include "MilledPanel.h"

#include "Panel/Elements/ElementReading.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Elements/Plane.h"
#include "Panel/Elements/RectHole.h"
#include "Panel/Model/Bevel.h"
#include "Panel/Model/ElementMessageTables.h"
#include "Panel/Model/ErrorReference.h"
#include "Panel/Model/LoadError.h"
#include "Panel/Model/PanelFileReader.h"
#include "Panel/Model/PanelFileWriter.h"
#include "Panel/Model/RecordFields.h"
#include "RecordPart.h"
#include "Support/Goof.h"
#include "Surfaces/SurfaceReading.h"
#include "Surfaces/SurfaceVar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

using namespace Halvorn::PWCore;
using Bytes = std::vector<std::uint8_t>;
using PanelTest::Cutters;
using PanelTest::Validated;

namespace {

// Areas of the polygon form, within about 0.01 mm².
const Halvorn::LinearizeOptions Fine{0.0001, 0.0001, 1e-9, 0, 0, 1e-7, 20, 0.3};

double AreaOf(const Halvorn::SurfaceUnion& surface)
{
    return Halvorn::AsSurfaceBase(surface).Area(true, Fine, Halvorn::EqualAngleMethod);
}

// The holes of a composite surface are of this narrower type, so they need an overload of their
// own.
double AreaOf(const Halvorn::MonoSurfaceVar& surface)
{
    return Halvorn::AsSurfaceBase(surface).Area(true, Fine, Halvorn::EqualAngleMethod);
}

Halvorn::Rect<double, 0u> BoxOf(const Halvorn::MonoSurfaceVar& surface)
{
    return Halvorn::AsSurfaceBase(surface).BoundingBox();
}

// The get throws when the surface holds another alternative, so a pocket without its island cut
// out fails the test here. The result refers into the argument, so callers must keep the surfaces
// alive while they use it.
const Halvorn::CompositeSurface& Composite(const Halvorn::SurfaceUnion& surface)
{
    return boost::variant2::get<Halvorn::CompositeSurface>(surface);
}

// A pocket in the panel (none: without panel), changed and updated.
std::unique_ptr<Plane> Pocket(const std::shared_ptr<Platte>& panel, const std::function<void(Plane&)>& change)
{
    // The pocket gets only a weak pointer, so the caller has to hold the panel for as long as the
    // pocket is used. The test settings are passed by address in the same way for pockets with and
    // without a panel.
    auto pocket = std::make_unique<Plane>(panel ? std::weak_ptr<Platte>(panel) : std::weak_ptr<Platte>(), nullptr,
                                          &PanelTest::TestSettings());
    // The change runs before Update, so whatever Update derives follows from the final settings. A
    // test that alters the pocket later and needs derived values has to call Update again.
    change(*pocket);
    pocket->Update();
    return pocket;
}

// The depth is in micrometres, and with this 45 shape the edge becomes as wide as it is deep.
// Update is left to the caller.
void WithBevel(Element& element, std::int32_t depth)
{
    element.GetBevel()->SetFrontShape(45);
    element.GetBevel()->SetFrontDepth(depth);
}

} // namespace

TEST(Plane, NewPocketsTakeTheUnitsSizesAndHalfTheToolAsCorner)
{
    const auto panel = PanelTest::MilledPanel();
    panel->SetUnitSystem(1);
    Plane inch(panel);
    // The units come from the panel and must be taken over before the default sizes are set. The
    // results are then 0.4 inch for the pocket and 0.2 inch for the island, as 10160 and 5080
    // micrometres.
    inch.SyncUnits();
    inch.SetDefaultSize();
    EXPECT_EQ(inch.GetHeight(), 10160);
    EXPECT_EQ(inch.GetInnerW(), 5080);
    EXPECT_EQ(inch.GetPocketDepth(), 0);

    Plane alone({});
    EXPECT_EQ(alone.GetHeight(), 10000);
    EXPECT_EQ(alone.GetInnerH(), 5000);
    EXPECT_EQ(alone.GetToolDiameter(), 3000);
    EXPECT_EQ(alone.GetCornerR(), 1500);
    EXPECT_TRUE(alone.IsAutoTool());
    // A new pocket has no depth yet.
    EXPECT_EQ(Validated(alone, Cutters({{3000, 30000}})), std::vector<std::uint32_t>{16});
}

TEST(Plane, RecordHasTwoBlocksAndReadsBack)
{
    const auto panel = PanelTest::MilledPanel();
    auto pocket = Pocket(panel, [](Plane& p) {
        p.SetPocketShape(PlaneShape::RectangleInRectangle);
        p.SetSize(30000, 20000);
        p.SetCornerR(2500);
        p.SetPocketDepth(1200);
        p.SetIslandSize(9000, 8000);
        p.SetIslandCornerR(700);
        p.SetIslandOffset(-1500, 2500);
        p.SetAngle(30000);
        p.SetPosition({4000, -6000});
        p.SetAutoTool(false);
        // This tries to switch on the AutoTool bit through the flags after AutoTool was turned
        // off. Neither the record nor GetFlags may show the bit afterwards, as the checks below
        // require.
        p.SetFlags(0x100, 0x100);
    });
    const Bytes part = PanelTest::RecordPart(*pocket);
    // The record is a first block of 47 bytes and a second one of 44. The second holds 12 bytes of
    // data, and the 32 after them are written as zero.
    ASSERT_EQ(part.size(), 91u);
    EXPECT_EQ(pocket->DoGetSaveSize(0), 91u);
    EXPECT_EQ(GetLittleEndian<std::int32_t>(part.data() + 8) & 0x100, 0);
    EXPECT_EQ(pocket->GetFlags() & 0x100, 0);
    EXPECT_EQ(GetLittleEndian<std::int16_t>(part.data() + 37), 19);
    EXPECT_TRUE(std::all_of(part.begin() + 47 + 12, part.end(), [](std::uint8_t b) { return b == 0; }));

    const Bytes image = WriteElementsToMemory({pocket.get()}, *panel, 0);
    TCodeRead reader(image.data(), image.size());
    reader.ReadPanelInfo(nullptr);
    const std::unique_ptr<Element> element = ReadElement(reader, panel, 0);
    const auto* read = dynamic_cast<const Plane*>(element.get());
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->IsEqual(*pocket, 0));
    // IsEqual takes no account of the island offset, so the two offsets that were read back have
    // to be compared on their own.
    EXPECT_EQ(read->GetInnerX(), -1500);
    EXPECT_EQ(read->GetInnerY(), 2500);
    EXPECT_FALSE(read->IsAutoTool());

    // The AutoTool bit of a record turns AutoTool on.
    Bytes changed = part;
    // This overwrites the whole flags field, so 0x100 is the only bit the loader sees. The record
    // came from a pocket with AutoTool off; the result therefore follows from the bit alone.
    PutLittleEndian<std::int32_t>(changed.data() + 8, 0x100);
    Plane loaded({});
    TCodeRead bitReader(changed.data(), changed.size(), 70);
    loaded.DoLoad(bitReader, 0);
    EXPECT_TRUE(loaded.IsAutoTool());
}

TEST(Plane, OldRecordsMoveTheCornerRadiusToTheIsland)
{
    Plane source({});
    source.SetPocketShape(PlaneShape::RectangleInRectangle);
    source.SetCornerR(2000);
    source.SetToolDiameter(3000);
    // The offset is not zero, so the zeros expected after loading show that the short record did
    // not carry it.
    source.SetIslandOffset(999, source.GetInnerY());
    const Bytes part = PanelTest::RecordPart(source);
    // Only the first block is kept, which is all that a version 33 record has.
    const Bytes first(part.begin(), part.begin() + 47);
    Plane read({});
    TCodeRead reader(first.data(), first.size(), 33);
    read.DoLoad(reader, 0);
    // The single radius of such a record belongs to the island, so 2000 arrives as InnerR. The
    // outer corner gets half the 3000 tool instead, and the offsets fall to 0.
    EXPECT_EQ(read.GetInnerR(), 2000);
    EXPECT_EQ(read.GetCornerR(), 1500);
    EXPECT_EQ(read.GetInnerX(), 0);
    EXPECT_EQ(read.GetInnerY(), 0);

    // From version 40 the second block is read and must be there.
    TCodeRead cut(first.data(), first.size(), 40);
    // The same 47 bytes read as version 40 end where the second block should begin. Loading has to
    // throw and not fall back to defaults.
    EXPECT_THROW(read.DoLoad(cut, 0), TLoadError);
}

TEST(Plane, PropertiesTheShapeDoesNotUseAreInactive)
{
    // The shape numbers used in these tests work like bits: 1 makes the outline a rectangle, 16
    // adds an island and 2 makes that island a rectangle. So 17 is a round island in a rectangle
    // and 18 a rectangular island in a circle.
    struct Case {
        std::int32_t shape;
        std::vector<const char*> active;
        std::vector<const char*> inactive;
    };
    const Case cases[] = {
        {0,
         {"Diameter", "Depth", "Shape", "AutoTool"},
         {"Height", "Width", "CornerR", "InnerD", "InnerH", "InnerW", "InnerR", "InnerX", "InnerY", "Angle"}},
        {17,
         {"InnerD", "InnerX", "InnerY", "Height", "Width", "CornerR", "Angle"},
         {"Diameter", "InnerH", "InnerW", "InnerR"}},
        {18, {"Diameter", "InnerH", "InnerW", "InnerR", "Angle"}, {"Height", "Width", "CornerR", "InnerD"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        auto pocket = Pocket(nullptr, [&](Plane& p) { p.SetPocketShape(c.shape); });
        for (const char* key : c.active)
            EXPECT_TRUE(pocket->GetProperty(key, false).has_value()) << key;
        for (const char* key : c.inactive) {
            EXPECT_FALSE(pocket->GetProperty(key, false).has_value()) << key;
            EXPECT_TRUE(pocket->GetProperty(key, true)->readOnly) << key;
        }
    }
    auto rectangle = Pocket(nullptr, [](Plane& p) { p.SetPocketShape(PlaneShape::Rectangle); });
    // A round pocket keeps its diameter in the height. The key is inactive for a rectangle but
    // still writes that shared value.
    rectangle->SetPropertyInt("Diameter", 12345);
    EXPECT_EQ(rectangle->GetHeight(), 12345);
    EXPECT_EQ(rectangle->GetProperty("Shape", false)->GetInt(), 1);
    const std::vector<wxString>& names = *rectangle->GetPropertyNames(true);
    EXPECT_EQ(names.size(), 22u);
    EXPECT_EQ(names[3], "Diameter");
    EXPECT_EQ(names.back(), "*");
    // Without panel the tool is an empty choice with nothing selected.
    rectangle->SetAutoTool(false);
    const std::optional<PropertyInfo> tool = rectangle->GetProperty("Tool", false);
    ASSERT_TRUE(tool.has_value());
    EXPECT_TRUE(tool->values.empty());
    EXPECT_EQ(tool->GetInt(), -1);
}

TEST(Plane, ANewDepthOutOfTheManualToolsReachTakesTheNextCutter)
{
    struct Case {
        const char* name;
        std::int32_t thickness;
        std::int32_t tool;
        std::int32_t depth;
        std::int32_t expectedTool;
        bool logged;
    };
    // The panel's table lists 3 mm and 2 mm cutters reaching 30 mm and a 1 mm cutter reaching 1
    // mm. A depth of 800 suits the 1 mm cutter. At 1500 the next wider one that reaches is the 2
    // mm cutter, taken although the 3 mm one stands first.
    const Case cases[] = {
        {"the tool still reaches", 2000, 1000, 800, 1000, false},
        {"the smallest wider cutter that does", 2000, 1000, 1500, 2000, true},
        // No cutter reaches 40 mm: the tool stays and nothing is logged.
        {"no cutter reaches", 50000, 3000, 40000, 3000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The thickness of 50000 in the last row lets a depth of 40000 stay a pocket, so that only
        // the reach of the cutters is in question.
        const auto panel = PanelTest::MilledPanel(c.thickness);
        auto pocket = Pocket(panel, [&](Plane& p) {
            p.SetAutoTool(false);
            p.SetToolDiameter(c.tool);
        });
        // The recorder must exist before the property is set, because the message about a changed
        // tool is logged during that call.
        PanelTest::LogRecorder log;
        EXPECT_NO_THROW(EXPECT_TRUE(
            pocket->SetProperty(PropertyInfo("Depth", PropertyKind::LengthValue, c.depth, "0", wxString()))));
        EXPECT_EQ(pocket->GetPocketDepth(), c.depth);
        EXPECT_EQ(pocket->GetToolDiameter(), c.expectedTool);
        EXPECT_EQ(log.At(wxLOG_Message).size(), c.logged ? 1u : 0u);
    }
    // With AutoTool on every key chooses the tool again.
    const auto panel = PanelTest::MilledPanel();
    auto automatic = Pocket(panel, [](Plane& p) { p.SetToolDiameter(1234); });
    // The island offset has no bearing on the cutter, yet setting it is enough to replace 1234 by
    // a cutter from the panel's table.
    automatic->SetPropertyInt("InnerX", 0);
    EXPECT_EQ(automatic->GetToolDiameter(), 3000);
}

TEST(Plane, ScaleMoveAndMirror)
{
    struct Case {
        const char* name;
        std::int32_t shape;
        std::int32_t angle;
        bool admin;
        std::int32_t height, width, innerH, innerW;
    };
    // New pockets measure 10000 by 10000 with an island of 5000 by 5000, scaled here by 2 along x
    // and 1 along y. A round island in a rectangle cannot be stretched in one direction, so
    // everything takes the mean 1.5, giving 15000 and 7500.
    const Case cases[] = {
        {"quarter turn exchanges the factors", 19, 90000, false, 20000, 10000, 10000, 5000},
        {"not freely scalable takes the mean", 17, 0, false, 15000, 15000, 7500, 7500},
        {"administrator mode keeps the island", 19, 0, true, 10000, 20000, 5000, 5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PanelTest::AdminFlagsScope admin(c.admin ? 0x01 : 0);
        auto pocket = Pocket(nullptr, [&](Plane& p) {
            p.SetPocketShape(c.shape);
            p.SetAngle(c.angle);
        });
        pocket->Scale(2.0, 1.0);
        EXPECT_EQ(pocket->GetHeight(), c.height);
        EXPECT_EQ(pocket->GetWidth(), c.width);
        EXPECT_EQ(pocket->GetInnerH(), c.innerH);
        EXPECT_EQ(pocket->GetInnerW(), c.innerW);
    }
    {
        // In administrator mode the island stays where it is on the panel. Its offset counts from
        // the pocket's centre, so it has to take up the opposite of the move, (-3000, 1000). The
        // block ends the mode before the next pocket, whose island moves along and keeps its
        // offset.
        PanelTest::AdminFlagsScope admin(0x01);
        auto pocket = Pocket(nullptr, [](Plane& p) { p.SetPocketShape(16); });
        pocket->MoveTo({3000, -1000});
        EXPECT_EQ(pocket->GetPosition(), Element::Position(3000, -1000));
        EXPECT_EQ(pocket->GetInnerX(), -3000);
        EXPECT_EQ(pocket->GetInnerY(), 1000);
    }
    auto pocket = Pocket(nullptr, [](Plane& p) {
        p.SetAngle(30000);
        p.SetIslandOffset(2000, 500);
    });
    pocket->MoveTo({100, 100});
    EXPECT_EQ(pocket->GetInnerX(), 2000);
    pocket->MirrorX();
    // The mirrored angle of -30 degrees is kept as 360000 - 30000. Each mirroring changes the sign
    // of just one island offset, and after both of them the angle is back at 30000.
    EXPECT_EQ(pocket->GetAngle(), 330000);
    EXPECT_EQ(pocket->GetInnerX(), -2000);
    pocket->MirrorY();
    EXPECT_EQ(pocket->GetAngle(), 30000);
    EXPECT_EQ(pocket->GetInnerY(), -500);
}

TEST(Plane, EqualityComparesWhatTheShapeUses)
{
    struct Case {
        const char* name;
        std::int32_t shape;
        std::function<void(Plane&)> change;
        bool equal;
    };
    // A size is compared only if the shape uses it, so a round pocket ignores its width and a
    // round island its width too. The island offset is never compared here, even for shape 19.
    // Differences of more than half a turn are reduced by it, but exactly 180000 is not.
    const Case cases[] = {
        {"island offset", 19, [](Plane& p) { p.SetIslandOffset(3000, p.GetInnerY()); }, true},
        {"width of a circle", 0, [](Plane& p) { p.SetSize(12000, p.GetHeight()); }, true},
        {"width of a rectangle", 1, [](Plane& p) { p.SetSize(12000, p.GetHeight()); }, false},
        {"island width in a round island", 16, [](Plane& p) { p.SetIslandSize(1000, p.GetInnerH()); }, true},
        {"island width of a rectangular island", 18, [](Plane& p) { p.SetIslandSize(1000, p.GetInnerH()); }, false},
        {"island height without island", 1, [](Plane& p) { p.SetIslandSize(p.GetInnerW(), 1000); }, true},
        {"half a turn", 1, [](Plane& p) { p.SetAngle(180000); }, false},
        {"190 degrees count as 10", 1, [](Plane& p) { p.SetAngle(190000); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto a = Pocket(nullptr, [&](Plane& p) { p.SetPocketShape(c.shape); });
        auto b = Pocket(nullptr, [&](Plane& p) {
            p.SetPocketShape(c.shape);
            c.change(p);
        });
        EXPECT_EQ(a->IsEqual(*b, 10), c.equal);
    }
    auto a = Pocket(nullptr, [](Plane& p) { p.SetPocketShape(1); });
    auto b = Pocket(nullptr, [](Plane& p) {
        p.SetPocketShape(1);
        p.SetAngle(190000);
    });
    // 190000 is reduced to 10000, which is still within this tolerance. In the table above the
    // same angle fails because the tolerance there is 10.
    EXPECT_TRUE(a->IsEqual(*b, 10000));
}

TEST(Plane, Checks)
{
    struct Case {
        const char* name;
        std::function<void(Plane&)> change;
        std::vector<std::uint32_t> messages;
    };
    // Half the panel's thickness raises neither of the two depth messages, so rows that use it
    // report only what they set out to check.
    const auto deep = [](Plane& p) { p.SetPocketDepth(1000); };
    const Case cases[] = {
        {"depth 0", [](Plane&) {}, {16}},
        {"depth as thick as the panel", [](Plane& p) { p.SetPocketDepth(2000); }, {17}},
        {"depth below the thickness", [](Plane& p) { p.SetPocketDepth(1999); }, {}},
        {"island with a cutter's width to spare",
         [&](Plane& p) {
             deep(p);
             p.SetPocketShape(19);
             p.SetSize(20000, 20000);
             p.SetIslandSize(10000, 10000);
         },
         {}},
        {"island moved toward the edge",
         [&](Plane& p) {
             deep(p);
             p.SetPocketShape(19);
             p.SetSize(20000, 20000);
             p.SetIslandSize(10000, 10000);
             // Centred, the island leaves (20000 - 10000) / 2 = 5000 on each side. Shifted by 2500
             // it leaves 2500 on one side, less than the 3000 cutter needs.
             p.SetIslandOffset(p.GetInnerX(), 2500);
         },
         {14}},
        {"round pocket as wide as the cutter",
         [&](Plane& p) {
             deep(p);
             p.SetSize(3000, 3000);
         },
         {}},
        {"the hidden width of a round pocket",
         [&](Plane& p) {
             deep(p);
             // A round pocket does not show its width, but the check still looks at it: 2999 is
             // just below the cutter's 3000, while the 3000 in the row before passes.
             p.SetSize(2999, p.GetHeight());
         },
         {10}},
        {"corner radius too large",
         [&](Plane& p) {
             deep(p);
             p.SetPocketShape(1);
             // Half of 10000 is the largest radius that fits, so 5001 is one too many for both the
             // height and the width.
             p.SetCornerR(5001);
         },
         {5, 6}},
        {"island corner radius too large",
         [&](Plane& p) {
             deep(p);
             p.SetPocketShape(18);
             // The circle is widened to 30000 to leave ample room around the island. Only its
             // corner radius of 2600, against half of 5000, is then reported.
             p.SetSize(p.GetWidth(), 30000);
             p.SetIslandCornerR(2600);
         },
         {7, 8}},
        {"island too large",
         [&](Plane& p) {
             deep(p);
             p.SetPocketShape(18);
             // An island of 5001 in a circle of 10000 leaves 2499.5 on each side, too little for a
             // 3000 cutter, so the room is reported together with the corners.
             p.SetIslandSize(5001, 5001);
         },
         {11, 13, 14, 15}},
        // The island's corner rounding centre (4, 4) lies 1.41 mm past the
        // outer one's (3, 3): 2 - 0 - 1.414 leaves 0.59 mm for a 3 mm cutter.
        {"island corner against the outer corner",
         [&](Plane& p) {
             deep(p);
             p.SetPocketShape(19);
             p.SetSize(10000, 10000);
             p.SetCornerR(2000);
             p.SetIslandSize(8000, 8000);
         },
         {11, 12, 14, 15}},
    };
    const auto panel = PanelTest::MilledPanel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // AutoTool is off and the cutter fixed before the row's own change, so each row is judged
        // against the same 3 mm cutter.
        auto pocket = Pocket(panel, [&](Plane& p) {
            p.SetAutoTool(false);
            p.SetToolDiameter(3000);
            c.change(p);
        });
        EXPECT_EQ(Validated(*pocket, Cutters({{3000, 30000}})), c.messages);
    }
    // GetDepth gives -1 once the pocket reaches the panel's thickness, and the pocket depth itself
    // below that. Without a panel there is no thickness to compare with, so 9000 stands.
    EXPECT_EQ(Pocket(panel, [](Plane& p) { p.SetPocketDepth(2000); })->GetDepth(), -1);
    EXPECT_EQ(Pocket(panel, [](Plane& p) { p.SetPocketDepth(1999); })->GetDepth(), 1999);
    EXPECT_EQ(Pocket(nullptr, [](Plane& p) { p.SetPocketDepth(9000); })->GetDepth(), 9000);
}

TEST(Plane, CornerClearanceAndLargestCutter)
{
    struct Case {
        const char* name;
        std::function<void(Plane&)> change;
        std::int32_t clearance;
        std::int32_t largest;
    };
    // The largest cutter is the tightest of several limits. A rectangle allows twice its corner
    // radius, 2 * 1000. With an island the straight gap counts less the margin of 300, so (20000 -
    // 10000) / 2 - 300 = 4700. A rectangular island in a circle is limited at its corner, 4000 -
    // 300 = 3700.
    const Case cases[] = {
        {"circle", [](Plane& p) { p.SetSize(p.GetWidth(), 8000); }, 100000, 8000},
        {"rectangle",
         [](Plane& p) {
             p.SetPocketShape(1);
             p.SetCornerR(1000);
         },
         100000, 2000},
        {"circle in circle",
         [](Plane& p) {
             p.SetPocketShape(16);
             p.SetSize(p.GetWidth(), 20000);
             p.SetIslandSize(p.GetInnerW(), 10000);
         },
         100000, 4700},
        // The corner rounding centre (3, 4) lies 5 mm from the centre: 10 -
        // 1 - 5 mm.
        {"rectangle in circle",
         [](Plane& p) {
             p.SetPocketShape(18);
             p.SetSize(p.GetWidth(), 20000);
             p.SetIslandSize(8000, 10000);
             p.SetIslandCornerR(1000);
         },
         4000, 3700},
        {"rectangle in rectangle, corner short of the outer rounding",
         [](Plane& p) {
             p.SetPocketShape(19);
             p.SetSize(20000, 20000);
             p.SetCornerR(3000);
             p.SetIslandSize(10000, 10000);
         },
         10000, 4700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto pocket = Pocket(nullptr, c.change);
        EXPECT_EQ(pocket->CornerClearance(), c.clearance);
        EXPECT_EQ(pocket->MaxToolDiameter(300), c.largest);
    }
}

TEST(Plane, AutomaticToolIsTheFirstThatFitsButAtLeastTheSmallest)
{
    // The first cutter up to 4.7 mm in table order, not the largest.
    auto ring = Pocket(nullptr, [](Plane& p) {
        p.SetPocketShape(16);
        p.SetSize(p.GetWidth(), 20000);
        p.SetIslandSize(p.GetInnerW(), 10000);
    });
    // Of the cutters 5000, 2000 and 4000 the first is wider than 4700 and the second fits, so
    // index 1 is returned although 4000 would fit as well.
    EXPECT_EQ(ring->FindAutoTool(Cutters({{5000, 30000}, {2000, 30000}, {4000, 30000}})), 1);
    // A 1 mm pocket gets the smallest cutter, which its checks then refuse.
    auto tiny = Pocket(nullptr, [](Plane& p) {
        p.SetSize(1000, 1000);
        p.SetPocketDepth(500);
    });
    const ToolTable tools = Cutters({{3000, 30000}, {2000, 30000}});
    ASSERT_EQ(tiny->FindAutoTool(tools), 1);
    // FindAutoTool only returns the index; the cutter has to be set from the same table. AutoTool
    // is then turned off so that validation judges this cutter, 2000 wide in a pocket of 1000.
    tiny->SetTool(1, tools);
    tiny->SetAutoTool(false);
    EXPECT_EQ(Validated(*tiny, tools), (std::vector<std::uint32_t>{9, 10}));
    // No cutter reaches the depth.
    EXPECT_EQ(tiny->FindAutoTool(Cutters({{2000, 400}})), -1);
}

TEST(Plane, SurfacesCutTheIslandOut)
{
    auto circle = Pocket(nullptr, [](Plane&) {});
    const std::vector<Halvorn::SurfaceUnion> one = circle->GetSurfaces();
    ASSERT_EQ(one.size(), 1u);
    ASSERT_TRUE(boost::variant2::holds_alternative<Halvorn::BoundedSurface>(one[0]));
    EXPECT_NEAR(AreaOf(one[0]), 25.0 * std::numbers::pi, 1e-2);
    // The circle starts below the centre.
    EXPECT_NEAR(Halvorn::Outline(one[0]).Start().y, -5.0, 1e-12);

    auto ring = Pocket(nullptr, [](Plane& p) {
        p.SetPocketShape(16);
        p.SetIslandSize(p.GetInnerW(), 4000);
        p.SetIslandOffset(2000, p.GetInnerY());
    });
    const std::vector<Halvorn::SurfaceUnion> withHole = ring->GetSurfaces();
    const Halvorn::CompositeSurface& composite = Composite(withHole[0]);
    ASSERT_EQ(composite.Holes().size(), 1u);
    const Halvorn::Rect<double, 0u> hole = BoxOf(composite.Holes()[0]);
    // The island of diameter 4 is centred at x = 2, so it runs from 0 to 4. Its diameter is kept
    // in the island height, which is why the width is left as it was.
    EXPECT_NEAR(hole.Left(), 0.0, 1e-9);
    EXPECT_NEAR(hole.Right(), 4.0, 1e-9);
    EXPECT_NEAR(hole.Top(), 2.0, 1e-9);

    // A rectangular island without width is no island.
    auto flat = Pocket(nullptr, [](Plane& p) {
        p.SetPocketShape(18);
        p.SetIslandSize(0, p.GetInnerH());
    });
    EXPECT_TRUE(boost::variant2::holds_alternative<Halvorn::BoundedSurface>(flat->GetSurfaces()[0]));

    // A rectangular island in a rectangle, moved: exact halves about (1, -1).
    auto boxes = Pocket(nullptr, [](Plane& p) {
        p.SetPocketShape(19);
        p.SetSize(20000, 20000);
        p.SetIslandSize(5001, 3000);
        p.SetIslandOffset(1000, -1000);
    });
    const std::vector<Halvorn::SurfaceUnion> moved = boxes->GetSurfaces();
    const Halvorn::Rect<double, 0u> island = BoxOf(Composite(moved[0]).Holes()[0]);
    // The odd width of 5001 halves to 2.5005 mm. Halving in whole micrometres would be off by
    // 0.0005, far more than the tolerance of 1e-9.
    EXPECT_NEAR(island.Left(), 1.0 - 2.5005, 1e-9);
    EXPECT_NEAR(island.Bottom(), -2.5, 1e-9);
}

TEST(Plane, EdgeSurfacesRingTheOutlineAndBandTheIsland)
{
    // A 10 mm circle with an island of 4 mm at the centre.
    const auto withIsland = [](std::int32_t shape) {
        // The returned function captures the shape by value, because it runs after the outer call
        // has ended and its parameter is gone.
        return [shape](Plane& p) {
            p.SetPocketShape(shape);
            p.SetIslandSize(4000, 4000);
            p.SetIslandCornerR(1000);
        };
    };
    struct Case {
        const char* name;
        std::int32_t shape;
        std::int32_t width;
        std::int32_t contours;
        std::size_t surfaces;
        double islandHoleArea; // -1: no island band; 0: a band without hole
    };
    // The edge of 0.5 mm eats into the 4 mm island from all sides and leaves a 3 mm square. Its
    // corner radius shrinks from 1 to 0.5, and the four roundings take away (4 - pi) * 0.5².
    const double rounded = 3.0 * 3.0 - (4.0 - std::numbers::pi) * 0.5 * 0.5;
    // The band lies on the island, so its hole is what remains of the island's top. A radius of 2
    // less 0.5 leaves 1.5. With an edge of 2 nothing is left and the band has no hole. A rectangle
    // with radius 1 and an edge of 1 keeps a sharp 2 mm square.
    const Case cases[] = {
        {"round island, circular edge", 16, 500, EdgeContours::All, 2, 1.5 * 1.5 * std::numbers::pi},
        {"round island, edge wider than its radius", 16, 2000, EdgeContours::All, 2, 0.0},
        {"outer contours only", 16, 500, EdgeContours::Outer, 1, -1.0},
        {"rectangular island, edge below its radius", 18, 500, EdgeContours::All, 2, rounded},
        {"rectangular island, edge as wide as its radius", 18, 1000, EdgeContours::All, 2, 2.0 * 2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto panel = PanelTest::MilledPanel();
        auto pocket = Pocket(panel, withIsland(c.shape));
        WithBevel(*pocket, c.width);
        // The edge is set after Pocket has made its own Update, so a second one is needed before
        // the edge surfaces are read.
        pocket->Update();
        const std::vector<Halvorn::SurfaceUnion> edges = pocket->GetBevelSurfaces(0, c.contours);
        ASSERT_EQ(edges.size(), c.surfaces);
        const double outer = 5.0 + c.width / 1000.0;
        // The first surface is the ring outside the pocket, which grows from radius 5 by the
        // edge's width. For 500 this is (5.5² - 25) * pi.
        EXPECT_NEAR(AreaOf(edges[0]), (outer * outer - 25.0) * std::numbers::pi, 1e-2);
        // With outer contours only there is a single surface, so the loop has to go on before
        // edges[1] is read.
        if (c.islandHoleArea < 0.0)
            continue;
        const Halvorn::CompositeSurface& band = Composite(edges[1]);
        if (c.islandHoleArea == 0.0) {
            EXPECT_TRUE(band.Holes().empty());
            continue;
        }
        ASSERT_EQ(band.Holes().size(), 1u);
        EXPECT_NEAR(AreaOf(band.Holes()[0]), c.islandHoleArea, 1e-2);
    }
    // Without edge machining: nothing.
    auto plain = Pocket(nullptr, withIsland(16));
    EXPECT_TRUE(plain->GetBevelSurfaces(0, EdgeContours::All).empty());
}

TEST(Plane, PocketsFromCutOutsAndHoles)
{
    const auto panel = PanelTest::MilledPanel();
    RectHole cutOut(panel);
    cutOut.SetSize(20000, 10000);
    cutOut.SetCornerR(2000);
    cutOut.SetAutoTool(false);
    cutOut.SetAngle(15000);
    cutOut.SetPosition({5000, 7000});
    WithBevel(cutOut, 300);
    cutOut.Update();
    const Plane fromCutOut(cutOut);
    EXPECT_EQ(fromCutOut.GetPocketShape(), PlaneShape::Rectangle);
    EXPECT_EQ(fromCutOut.GetHeight(), 10000);
    EXPECT_EQ(fromCutOut.GetWidth(), 20000);
    EXPECT_EQ(fromCutOut.GetCornerR(), 2000);
    EXPECT_EQ(fromCutOut.GetInnerH(), 5000);
    EXPECT_EQ(fromCutOut.GetInnerW(), 10000);
    // A cut-out goes through the panel, so the pocket gets the panel's full thickness as its
    // depth. Its tool is twice the corner radius, 2 * 2000, and the island starts at half the
    // outer size.
    EXPECT_EQ(fromCutOut.GetPocketDepth(), 2000);
    EXPECT_EQ(fromCutOut.GetToolDiameter(), 4000);
    EXPECT_EQ(fromCutOut.GetAngle(), 15000);
    EXPECT_EQ(fromCutOut.GetPosition(), Element::Position(5000, 7000));
    EXPECT_TRUE(fromCutOut.HasActiveBevel());

    Hole blind(panel);
    blind.SetDiameter(8000);
    blind.SetBlindHole(true, 3000);
    blind.Update();
    const Plane fromHole(blind);
    EXPECT_EQ(fromHole.GetPocketShape(), PlaneShape::Circle);
    EXPECT_EQ(fromHole.GetHeight(), 8000);
    EXPECT_EQ(fromHole.GetInnerH(), 4000);
    // The blind depth of 3000 is taken over as it is, although the panel is only 2000 thick.
    // AutoTool stays on, and the 3000 cutter, first in the table, fits the 8000 circle.
    EXPECT_EQ(fromHole.GetPocketDepth(), 3000);
    EXPECT_TRUE(fromHole.IsAutoTool());
    EXPECT_EQ(fromHole.GetToolDiameter(), 3000);

    // Without panel: the default thickness and the tool kept.
    Hole loose({});
    loose.SetDiameter(6000);
    const Plane fromLoose(loose);
    EXPECT_EQ(fromLoose.GetPocketDepth(), 2500);
    EXPECT_EQ(fromLoose.GetToolDiameter(), loose.GetToolDiameter());
}

TEST(Plane, ConversionsThatCannotBeMadeAreRefused)
{
    const auto panel = PanelTest::MilledPanel();
    // The message number is found by subtracting addresses, which works only because the error
    // refers to an entry of the pocket's message table itself. A conversion that succeeds gives
    // -1, which matches none of the expected numbers.
    const auto refusal = [](const std::function<void()>& convert) -> std::int64_t {
        try {
            convert();
        } catch (const ErrorReference& error) {
            EXPECT_EQ(error.GetText(), wxString(error.GetDef().text));
            EXPECT_TRUE(error.GetElementIds().empty());
            return &error.GetDef() - PlaneMessageDefs().data();
        }
        return -1;
    };
    RectHole triangle(panel);
    triangle.SetTriangle(true);
    triangle.Update();
    EXPECT_EQ(refusal([&] { Plane pocket(triangle); }), 18);
    RectHole slanted(panel);
    slanted.SetSideAngles(10000, slanted.GetAngleRight());
    slanted.Update();
    EXPECT_EQ(refusal([&] { Plane pocket(slanted); }), 18);
    Hole threaded(panel);
    threaded.SetThread(1);
    // The hole is both threaded and countersunk, and the result has to be 19. The thread is
    // therefore reported ahead of the countersink, which alone gives 20.
    threaded.SetCountersunk(1);
    EXPECT_EQ(refusal([&] { Plane pocket(threaded); }), 19);
    Hole countersunk(panel);
    countersunk.SetCountersunk(1);
    EXPECT_EQ(refusal([&] { Plane pocket(countersunk); }), 20);

    const auto rectangle = Pocket(panel, [](Plane& p) { p.SetPocketShape(PlaneShape::Rectangle); });
    // In the other direction the outline must match the target: a rectangle cannot become a drill
    // hole, nor a circle a cut-out. These refusals are runtime errors without a message number, so
    // only the type is checked.
    EXPECT_THROW(Hole hole(*rectangle), Halvorn::RuntimeError);
    const auto circle = Pocket(panel, [](Plane&) {});
    EXPECT_THROW(RectHole cutOut(*circle), Halvorn::RuntimeError);
}

TEST(Plane, HolesAndCutOutsFromPockets)
{
    const auto panel = PanelTest::MilledPanel();
    const auto round = Pocket(panel, [](Plane& p) {
        p.SetPocketShape(PlaneShape::RectangleInCircle);
        p.SetSize(p.GetWidth(), 12000);
        p.SetPocketDepth(1500);
        p.SetPosition({1000, 2000});
        WithBevel(p, 400);
    });
    const Hole hole(*round);
    EXPECT_EQ(hole.GetDiameter(), 12000);
    // Only the outer circle, the position and the edge carry over. The pocket's depth of 1500 does
    // not: the hole goes through and has a blind depth of 1000.
    EXPECT_EQ(hole.GetBlindDepth(), 1000);
    EXPECT_FALSE(hole.IsBlindHole());
    EXPECT_EQ(hole.GetPosition(), Element::Position(1000, 2000));
    EXPECT_TRUE(hole.HasActiveBevel());

    const auto rectangle = Pocket(panel, [](Plane& p) {
        p.SetPocketShape(PlaneShape::RectangleInRectangle);
        p.SetSize(18000, 12000);
        p.SetCornerR(2500);
        p.SetAngle(45000);
        p.SetAutoTool(false);
    });
    const RectHole cutOut(*rectangle);
    EXPECT_EQ(cutOut.GetHeight(), 12000);
    EXPECT_EQ(cutOut.GetWidth(), 18000);
    EXPECT_EQ(cutOut.GetCornerR(), 2500);
    // The cut-out's tool follows from the pocket's corner radius, 2 * 2500, as it does in the
    // conversion the other way. The island is dropped, and no edge was set that could be active.
    EXPECT_EQ(cutOut.GetToolDiameter(), 5000);
    EXPECT_EQ(cutOut.GetAngle(), 45000);
    EXPECT_FALSE(cutOut.IsTriangle());
    EXPECT_FALSE(cutOut.HasActiveBevel());
}
