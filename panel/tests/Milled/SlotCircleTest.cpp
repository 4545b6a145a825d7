// The curved slot: defaults, record, checks, outline, hit test, automatic
// tool, edge cache, scaling, mirroring and properties.
#include "MilledPanel.h"

#include "Panel/Elements/ElementReading.h"
#include "Panel/Elements/SlotCircle.h"
#include "Panel/Model/Bevel.h"
#include "Panel/Model/PanelFileReader.h"
#include "Panel/Model/PanelFileWriter.h"
#include "Panel/Model/RecordFields.h"
#include "RecordPart.h"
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

// A slot without panel, changed and updated.
std::unique_ptr<SlotCircle> Slot(const std::function<void(SlotCircle&)>& change)
{
    // The slot gets an empty weak pointer for its panel. The change runs before Update, so
    // whatever Update derives comes from the changed values.
    auto slot = std::make_unique<SlotCircle>(std::weak_ptr<Platte>());
    change(*slot);
    slot->Update();
    return slot;
}

const Halvorn::LinearizeOptions Fine{0.0001, 0.0001, 1e-9, 0, 0, 1e-7, 20, 0.3};

} // namespace

// Lengths are in micrometres and angles in thousandths of a degree, so the default arc of 60000 is
// 60 degrees.
TEST(SlotCircle, DefaultsPerUnit)
{
    const auto slot = Slot([](SlotCircle&) {});
    EXPECT_EQ(slot->GetInnerR(), 20000);
    EXPECT_EQ(slot->GetWidth(), 4000);
    EXPECT_EQ(slot->GetCornerR(), 2000);
    EXPECT_EQ(slot->GetArcLength(), 60000);
    EXPECT_EQ(slot->GetToolDiameter(), 3000);
    EXPECT_TRUE(slot->IsAutoTool());
    slot->SetUnitSystem(1);
    slot->SetArcLength(45000);
    // The arc length is set before this call to show that new default sizes leave it alone: 45000
    // survives, while the radii and the width are replaced.
    slot->SetDefaultSize();
    // In unit system 1 the defaults are round in inches: 20320 is 0.8 inch, 3810 is 0.15 inch, and
    // the corner radius 1905 is again half the width.
    EXPECT_EQ(slot->GetInnerR(), 20320);
    EXPECT_EQ(slot->GetWidth(), 3810);
    EXPECT_EQ(slot->GetCornerR(), 1905);
    EXPECT_EQ(slot->GetArcLength(), 45000);
}

TEST(SlotCircle, RecordReadsBack)
{
    const auto panel = PanelTest::MilledPanel();
    SlotCircle slot(panel);
    slot.SetInnerR(15000);
    slot.SetArcLength(90000);
    slot.SetAngle(45000);
    slot.SetAutoTool(false);
    slot.SetToolDiameter(2000);
    slot.SetPosition({7000, 8000});
    slot.Update();
    const Bytes part = PanelTest::RecordPart(slot);
    // The layout is pinned byte by byte: the automatic tool flag at 33, the tool diameter as four
    // little-endian bytes from 34, then eight zero bytes up to the end at 46.
    ASSERT_EQ(part.size(), 46u);
    EXPECT_EQ(part[33], 0);
    EXPECT_TRUE(std::all_of(part.begin() + 38, part.end(), [](std::uint8_t b) { return b == 0; }));
    EXPECT_EQ(GetLittleEndian<std::int32_t>(part.data() + 34), 2000);

    const Bytes image = WriteElementsToMemory({&slot}, *panel, 0);
    TCodeRead reader(image.data(), image.size());
    // The reader runs through the image in order, so the panel information has to be consumed
    // before the element can be read, even though its content is not wanted here.
    reader.ReadPanelInfo(nullptr);
    const std::unique_ptr<Element> element = ReadElement(reader, panel, 0);
    const auto* read = dynamic_cast<const SlotCircle*>(element.get());
    ASSERT_NE(read, nullptr);
    // With a tolerance of 0 every value that IsEqual compares must come back exactly.
    EXPECT_TRUE(read->IsEqual(slot, 0));
    EXPECT_FALSE(read->IsAutoTool());

    // Byte 12 is read as a signed unit system, so 0xFF gives -1. Byte 33 is still 0 from the slot
    // above, yet the automatic tool is expected on, so for this record that byte alone does not
    // decide it.
    Bytes changed = part;
    changed[12] = 0xFF;
    PutLittleEndian<std::int32_t>(changed.data() + 8, 0x100);
    SlotCircle loaded({});
    TCodeRead bytes(changed.data(), changed.size(), 70);
    loaded.DoLoad(bytes, 0);
    EXPECT_EQ(loaded.GetUnitSystem(), -1);
    EXPECT_TRUE(loaded.IsAutoTool());
}

// Each case changes one value of a default slot and lists the exact message numbers expected, in
// order, and whether an outline remains. A message does not imply a missing outline, and the last
// case lacks an outline without any message.
TEST(SlotCircle, Checks)
{
    struct Case {
        const char* name;
        std::function<void(SlotCircle&)> change;
        std::vector<std::uint32_t> messages;
        bool outline;
    };
    // The 5 degree arc fails because a corner's centre lies asin(2/22), about 5.2 degrees, inside
    // its radial edge, while half the arc is only 2.5 degrees: the centres pass the slot's axis.
    // With an inner radius of -3000 the middle circle has a radius of -1000, smaller in size than
    // the corner radius of 2000, so no such angle exists.
    const Case cases[] = {
        {"defaults", [](SlotCircle&) {}, {}, true},
        {"cutter wider than the slot", [](SlotCircle& s) { s.SetToolDiameter(5000); }, {5, 9}, true},
        {"corner radius above half the width", [](SlotCircle& s) { s.SetCornerR(2500); }, {6}, true},
        {"no inner radius", [](SlotCircle& s) { s.SetInnerR(0); }, {7}, true},
        {"inner corners crossing the axis", [](SlotCircle& s) { s.SetArcLength(5000); }, {7}, true},
        {"more than a turn", [](SlotCircle& s) { s.SetArcLength(361000); }, {8}, true},
        // Corners that cannot fit between the arcs: no outline, no figure.
        {"oversized corners", [](SlotCircle& s) { s.SetCornerR(30000); }, {6}, false},
        {"oversized corners of a negative inner radius", [](SlotCircle& s) { s.SetInnerR(-3000); }, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The automatic tool is switched off before the case's change, so that a tool diameter set
        // by the case is the one that gets checked.
        const auto slot = Slot([&](SlotCircle& s) {
            s.SetAutoTool(false);
            c.change(s);
        });
        EXPECT_EQ(Validated(*slot, Cutters({{5000, 30000}, {3000, 30000}})), c.messages);
        EXPECT_EQ(slot->HasOversizedCorners(), !c.outline);
        EXPECT_EQ(slot->GetSurfaces().size(), c.outline ? 1u : 0u);
    }
}

TEST(SlotCircle, OutlineIsTheRingSectorWithRoundedEnds)
{
    // Width twice the corner radius: half-circle ends whose centres lie on
    // the middle circle (22 mm) 2 mm inside the radial edges at +-30
    // degrees: the sector between radii 20 and 24 mm over the centres'
    // angle, plus a 2 mm disc.
    const auto slot = Slot([](SlotCircle&) {});
    const std::vector<Halvorn::SurfaceUnion> surfaces = slot->GetSurfaces();
    ASSERT_EQ(surfaces.size(), 1u);
    // About 0.4326 radians, or 24.8 degrees, from the slot's axis to the centre of each rounded
    // end.
    const double centre = std::numbers::pi / 6.0 - std::asin(2.0 / 22.0);
    const double area = Halvorn::AsSurfaceBase(surfaces[0]).Area(true, Fine, Halvorn::EqualAngleMethod);
    // The sector spans twice this angle, which cancels the half in the sector formula: 0.4326 *
    // 176 + 12.57 gives about 88.7 square millimetres.
    EXPECT_NEAR(area, centre * (24.0 * 24.0 - 20.0 * 20.0) + 4.0 * std::numbers::pi, 2e-2);
    const Halvorn::Rect<double, 0u> box = Halvorn::AsSurfaceBase(surfaces[0]).BoundingBox();
    EXPECT_NEAR(box.Right(), 24.0, 1e-3);
    // The highest point belongs to the rounded end, not to the outer arc: the end's centre is at
    // about 9.22 mm and its radius adds 2 mm, while the outer arc stops at about 10.06 mm.
    EXPECT_NEAR(box.Top(), 22.0 * std::sin(centre) + 2.0, 1e-3);
    // The points are in micrometres. Points 8 and 9 are where the outer and inner arcs cross the
    // slot's axis. Points 1 and 2 coincide because two corners of half the width leave no straight
    // piece between them, and points 0 and 7 lie at opposite heights.
    EXPECT_EQ(slot->GetPoints()[8], Element::Position(24000, 0));
    EXPECT_EQ(slot->GetPoints()[9], Element::Position(20000, 0));
    EXPECT_EQ(slot->GetPoints()[1], slot->GetPoints()[2]);
    EXPECT_EQ(slot->GetPoints()[7].y, -slot->GetPoints()[0].y);
}

TEST(SlotCircle, HitTestWithinTheArcAndBetweenTheRadii)
{
    struct Case {
        const char* name;
        std::int32_t angle;
        double degrees, radius;
        bool hit;
    };
    // The radii themselves count as hits. The arc reaches 30 degrees to each side of the slot's
    // angle, so a slot at 90 degrees ends at 120. The point at -29 degrees checks that angles
    // below zero are compared correctly with a slot at 0.
    const Case cases[] = {
        {"middle line", 90000, 90.0, 22000.0, true},
        {"just beyond half the arc", 90000, 120.1, 22000.0, false},
        {"on the inner radius", 90000, 90.0, 20000.0, true},
        {"inside the inner radius", 90000, 90.0, 19999.0, false},
        {"on the outer radius", 90000, 100.0, 24000.0, true},
        {"outside the outer radius", 90000, 100.0, 24001.0, false},
        {"below the axis of a slot at 0 degrees", 0, -29.0, 22000.0, true},
        {"the opposite side", 0, 180.0, 22000.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto slot = Slot([&](SlotCircle& s) {
            // The centre is away from the origin, so a test that forgot to subtract the position
            // would fail.
            s.SetPosition({10000, -5000});
            s.SetAngle(c.angle);
        });
        const double a = c.degrees * std::numbers::pi / 180.0;
        // Rounding to whole micrometres keeps the outer cases on their sides: at 100 degrees a
        // radius of 24000 becomes about 23999.7 and 24001 becomes about 24000.7.
        const Element::Position p(10000 + std::lround(c.radius * std::cos(a)),
                                  -5000 + std::lround(c.radius * std::sin(a)));
        EXPECT_EQ(slot->HitTest(p), c.hit);
    }
}

TEST(SlotCircle, AutomaticTool)
{
    struct Case {
        const char* name;
        std::int32_t cornerR;
        std::vector<std::pair<std::int32_t, std::int32_t>> tools;
        std::int32_t expected;
    };
    // The expected value is an index into the case's cutters, or -1 for none. The width is 4000
    // throughout. A corner radius of 1000 asks for a 2000 cutter, at index 1; a radius of 500
    // would ask for 1000, which is not there, so the smallest cutter is taken.
    const Case cases[] = {
        {"the first narrower than the width", 2000, {{5000, 30000}, {3000, 30000}, {2000, 30000}}, 1},
        {"twice a small corner radius", 1000, {{3000, 30000}, {2000, 30000}, {1500, 30000}}, 1},
        {"at least the smallest cutter", 500, {{3000, 30000}, {2000, 30000}}, 1},
        // The corner radius is 99 micrometres above the 2 mm cutter's radius.
        {"a narrower cutter for a close corner", 1100, {{2000, 30000}, {1500, 30000}}, 1},
        {"the close corner's cutter when none is narrower", 1100, {{2000, 30000}}, 0},
        {"nothing narrower than the width", 2000, {{5000, 30000}}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto slot = Slot([&](SlotCircle& s) { s.SetCornerR(c.cornerR); });
        EXPECT_EQ(slot->FindAutoTool(Cutters(c.tools)), c.expected);
    }
    // No cutter reaches through the panel: no tool, and no error.
    const auto panel = PanelTest::MilledPanel();
    SlotCircle inPanel(panel);
    inPanel.SetCornerR(1000);
    // Starts at a valid index, so the -1 below can only come from the call.
    std::int32_t found = 0;
    EXPECT_NO_THROW(found = inPanel.FindAutoTool(Cutters({{3000, 1000}})));
    EXPECT_EQ(found, -1);
    // The panel's own table: the 3 mm cutter, chosen again after a change.
    inPanel.SetToolDiameter(1234);
    // No Update follows, so the property change by itself must be enough to replace the diameter
    // of 1234 set by hand.
    inPanel.SetPropertyInt("CornerR", 2000);
    EXPECT_EQ(inPanel.GetToolDiameter(), 3000);
}

TEST(SlotCircle, EdgeCacheHoldsOneEntryPerGeometryAndWidth)
{
    // The front and back bevels have the same angle but different depths, hence different edge
    // widths and two cache entries.
    const auto panel = PanelTest::MilledPanel();
    SlotCircle slot(panel);
    slot.GetBevel()->SetFrontShape(45);
    slot.GetBevel()->SetFrontDepth(500);
    slot.GetBevel()->SetBackShape(45);
    slot.GetBevel()->SetBackDepth(1000);
    slot.Update();
    EXPECT_EQ(slot.GetEdgeCacheSize(), 2u);
    // The key is made of the inner radius, width, corner radius, arc length and edge width. The
    // slot's angle and position are not among them, so turning or moving a slot needs no new
    // entry.
    EXPECT_EQ(slot.GetEdgeCacheKey(700), SlotEdgeKey(20000, 4000, 2000, 60000, 700));
    const std::size_t front = slot.GetBevelSurfaces(0, EdgeContours::All).size();
    EXPECT_GT(front, 0u);
    // A slot has an outer contour only, so asking for inner ones gives nothing.
    EXPECT_TRUE(slot.GetBevelSurfaces(0, EdgeContours::Inner).empty());

    // A new width adds an entry for each bevel. Going back to 4000 finds the first two again,
    // which is why the count stays at 4.
    slot.SetWidth(5000);
    slot.Update();
    EXPECT_EQ(slot.GetEdgeCacheSize(), 4u);
    slot.SetWidth(4000);
    slot.Update();
    EXPECT_EQ(slot.GetEdgeCacheSize(), 4u);

    // The copy is not updated, so its entries must have come over from the source.
    const SlotCircle copy(panel, &slot);
    EXPECT_EQ(copy.GetEdgeCacheSize(), 4u);
    EXPECT_EQ(copy.GetBevelSurfaces(0, EdgeContours::All).size(), front);

    // Oversized corners leave the cache as it is.
    slot.SetCornerR(30000);
    slot.Update();
    EXPECT_EQ(slot.GetEdgeCacheSize(), 4u);
    // Old entries are still cached, but they must not be handed out for a geometry that has no
    // outline.
    EXPECT_TRUE(slot.GetBevelSurfaces(0, EdgeContours::All).empty());
}

TEST(SlotCircle, ScaleMirrorEqualityAndProperties)
{
    const auto slot = Slot([](SlotCircle& s) { s.SetAngle(30000); });
    // Unequal factors are averaged: (2 + 1) / 2 = 1.5 takes 20000 to 30000. The arc length is an
    // angle and stays.
    slot->Scale(2.0, 1.0);
    EXPECT_EQ(slot->GetInnerR(), 30000);
    EXPECT_EQ(slot->GetWidth(), 6000);
    EXPECT_EQ(slot->GetCornerR(), 3000);
    EXPECT_EQ(slot->GetArcLength(), 60000);
    slot->MirrorX();
    // Mirroring turns 30 degrees into 180 - 30 = 150.
    EXPECT_EQ(slot->GetAngle(), 150000);

    // 370 degrees apart: 10 degrees once reduced by a whole turn.
    const auto a = Slot([](SlotCircle& s) { s.SetAngle(-350000); });
    const auto b = Slot([](SlotCircle& s) { s.SetAngle(20000); });
    // The tolerance is inclusive: a difference of exactly 10000 is still equal.
    EXPECT_TRUE(a->IsEqual(*b, 10000));
    EXPECT_FALSE(a->IsEqual(*b, 9999));
    // The arcs now differ by 15 degrees, beyond the tolerance that the angles just met.
    b->SetArcLength(75000);
    EXPECT_FALSE(a->IsEqual(*b, 10000));

    const std::optional<PropertyInfo> arc = a->GetProperty("ArcLength", false);
    ASSERT_TRUE(arc.has_value());
    EXPECT_EQ(arc->kind, PropertyKind::Thousandths);
    EXPECT_EQ(arc->value, 60000);
    // The tool is offered as a property only while it is not chosen automatically.
    EXPECT_FALSE(a->GetProperty("Tool", false).has_value());
    a->SetPropertyInt("AutoTool", 0);
    EXPECT_TRUE(a->GetProperty("Tool", false).has_value());
    a->SetPropertyInt("InnerR", 12000);
    EXPECT_EQ(a->GetInnerR(), 12000);
    EXPECT_EQ(a->GetPropertyNames(false)->size(), 13u);
}
