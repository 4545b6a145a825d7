#include "TestElement.h"

#include "Other/GlobalSettings.h"
#include "Panel/Model/Bevel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

using namespace Halvorn::PWCore;
using PanelTest::MakePanel;
using PanelTest::RectangleSurface;
using PanelTest::TestElement;
using Position = Element::Position;

namespace {

Halvorn::Placement Turn(double radians, double dx = 0.0, double dy = 0.0)
{
    return Halvorn::Placement(Halvorn::DeformationInfo(1e-10, radians, 1.0, 1.0, 0.0), {dx, dy});
}

Halvorn::Placement Scaling(double sx, double sy)
{
    return Halvorn::Placement(Halvorn::DeformationInfo(1e-10, 0.0, sx, sy, 0.0), {0.0, 0.0});
}

TEST(ElementPlacement, SetAngleReducesByWholeTurns)
{
    struct Case {
        std::int32_t angle, stored;
    } const cases[] = {
        {360000, 0},        {-360000, -360000}, {-360001, -1}, {725000, 5000},     {359999, 359999},
        {-720000, -360000}, {-720001, -1},      {1080000, 0},  {INT32_MAX, 83647}, {INT32_MIN, -83648},
    };
    for (const Case& c : cases) {
        TestElement element;
        EXPECT_EQ(element.SetAngle(c.angle), c.stored) << c.angle;
        EXPECT_EQ(element.GetAngle(), c.stored) << c.angle;
        EXPECT_EQ(element.updates, 0);
    }
}

TEST(ElementPlacement, UpdateMeasuresBoxReferenceOffsetAndTurnedBounds)
{
    struct Case {
        std::int32_t angle, frontShape, frontDepth, backShape, backDepth;
        Position size, refOffset, turnedMin, turnedMax;
    } const cases[] = {
        {0, 0, 0, 0, 0, {4000, 6000}, {1000, 2000}, {-1000, -2000}, {3000, 4000}},
        {0, 45, 500, 0, 0, {5000, 7000}, {1500, 2500}, {-1000, -2000}, {3000, 4000}},
        // The wider side counts; the back rounding of 0.2 mm is narrower.
        {0, 45, 500, 102, 0, {5000, 7000}, {1500, 2500}, {-1000, -2000}, {3000, 4000}},
        // 30 degrees at 1 mm: 1.732 mm wide.
        {0, 30, 1000, 0, 0, {7464, 9464}, {2732, 3732}, {-1000, -2000}, {3000, 4000}},
        // A quarter turn: x' = -y, y' = x.
        {90000, 0, 0, 0, 0, {6000, 4000}, {4000, 1000}, {-4000, -1000}, {2000, 3000}},
    };
    for (const Case& c : cases) {
        TestElement element;
        element.SetPosition({10000, 20000});
        element.SetAngle(c.angle);
        element.GetBevel()->SetFrontShape(c.frontShape);
        element.GetBevel()->SetFrontDepth(c.frontDepth);
        element.GetBevel()->SetBackShape(c.backShape);
        element.GetBevel()->SetBackDepth(c.backDepth);
        element.Update();
        EXPECT_EQ(element.GetSize(), c.size) << c.angle << " " << c.frontShape;
        EXPECT_EQ(element.GetRefOffset(), c.refOffset) << c.angle << " " << c.frontShape;
        EXPECT_EQ(element.GetTurnedBoundsMin(), c.turnedMin) << c.angle << " " << c.frontShape;
        EXPECT_EQ(element.GetTurnedBoundsMax(), c.turnedMax) << c.angle << " " << c.frontShape;
        EXPECT_EQ(element.GetPosition(), Position(10000, 20000));
    }
}

TEST(ElementPlacement, UpdateRoundsHalfAwayFromZero)
{
    TestElement element;
    element.surfaces = {RectangleSurface(-1.0625, -0.0625, 0.0625, 2.0)};
    element.Update();
    EXPECT_EQ(element.GetTurnedBoundsMin(), Position(-1063, -63));
    EXPECT_EQ(element.GetTurnedBoundsMax(), Position(63, 2000));
    EXPECT_EQ(element.GetRefOffset(), Position(1063, 63));
    EXPECT_EQ(element.GetSize(), Position(1125, 2063));
}

TEST(ElementPlacement, UpdateWithoutSurfacesGivesZeroGeometry)
{
    TestElement element;
    element.GetBevel()->SetFrontShape(45);
    element.GetBevel()->SetFrontDepth(500);
    element.surfaces.clear();
    element.Update();
    EXPECT_EQ(element.GetSize(), Position(0, 0));
    EXPECT_EQ(element.GetRefOffset(), Position(0, 0));
    EXPECT_EQ(element.GetTurnedBoundsMin(), Position(0, 0));
    EXPECT_EQ(element.GetTurnedBoundsMax(), Position(0, 0));
}

TEST(ElementPlacement, ActiveEdgeMachiningFollowsPositionAndUpdate)
{
    TestElement element;
    element.GetBevel()->SetFrontShape(110);
    element.SetPosition({1000, 1000});
    element.Update();
    EXPECT_EQ(element.GetBevel()->GetPosition(), Position(1000, 1000));
    EXPECT_EQ(element.GetBevel()->GetFrontDepth(), 1000);
    element.SetPosition({3000, 4000});
    EXPECT_EQ(element.GetBevel()->GetPosition(), Position(3000, 4000));
}

TEST(ElementPlacement, HitTestCountsTheBorder)
{
    TestElement element;
    element.SetPosition({10000, 10000});
    element.Update();
    // The box runs from (9000, 8000) to (13000, 14000).
    struct Case {
        Position point;
        bool hit;
    } const cases[] = {{{9000, 8000}, true},    {{13000, 14000}, true}, {{8999, 10000}, false},
                       {{13001, 10000}, false}, {{10000, 7999}, false}, {{10000, 14001}, false}};
    for (const Case& c : cases)
        EXPECT_EQ(element.HitTest(c.point), c.hit) << c.point.x << " " << c.point.y;
}

TEST(ElementPlacement, GetDeformationPlacesTheOwnGeometry)
{
    TestElement element;
    element.SetPosition({1500, -2500});
    element.SetAngle(90000);
    const Halvorn::Placement placement = element.GetDeformation();
    const Halvorn::Point<double, 0u> p = placement.Apply({1.0, 0.0});
    EXPECT_NEAR(p.x, 1.5, 1e-12);
    EXPECT_NEAR(p.y, -1.5, 1e-12);
}

TEST(ElementTransform, TranslationBelowHalfAMicrometreChangesNothing)
{
    TestElement element;
    element.SetPosition({100, 200});
    EXPECT_FALSE(element.Transform(Halvorn::Placement(Halvorn::Point<double, 0u>(0.0004, 0.0))));
    EXPECT_EQ(element.GetPosition(), Position(100, 200));
    EXPECT_EQ(element.updates, 0);

    EXPECT_TRUE(element.Transform(Halvorn::Placement(Halvorn::Point<double, 0u>(0.0005, -1.25))));
    EXPECT_EQ(element.GetPosition(), Position(101, -1050));
    EXPECT_EQ(element.updates, 1);
}

TEST(ElementTransform, TurnsAboutTheReferencePoint)
{
    struct Case {
        std::int32_t start;
        double radians;
        bool changed;
        std::int32_t angle;
    } const cases[] = {
        {0, 1e-7, false, 0}, // counts as no turn
        {10000, std::numbers::pi / 2, true, 100000},
        {300000, std::numbers::pi / 2, true, 30000}, // 390000 reduced
        {0, -std::numbers::pi / 4, true, -45000},
        {0, 0.5, true, 28647}, // 28647.889... truncated
        {0, -0.5, true, -28647},
    };
    for (const Case& c : cases) {
        TestElement element;
        element.SetAngle(c.start);
        EXPECT_EQ(element.Transform(Turn(c.radians)), c.changed) << c.radians;
        EXPECT_EQ(element.GetAngle(), c.angle) << c.radians;
        EXPECT_EQ(element.updates, c.changed ? 1 : 0) << c.radians;
    }
}

TEST(ElementTransform, HugeTurnsAreReducedByWholeTurnsAndInfiniteOnesIgnored)
{
    struct Case {
        double radians;
        std::int32_t angle;
    } const cases[] = {
        // 1e9 degrees: 1e12 thousandths, 1e12 mod 360000 = 280000.
        {1e9 * std::numbers::pi / 180.0, 280000},
        {-1e9 * std::numbers::pi / 180.0, -280000},
        {std::numeric_limits<double>::infinity(), 1000},
        {std::numeric_limits<double>::quiet_NaN(), 1000},
    };
    for (const Case& c : cases) {
        TestElement element;
        element.SetAngle(1000);
        element.Transform(Turn(c.radians));
        EXPECT_EQ(element.GetAngle(), c.angle == 1000 ? 1000 : (c.angle + 1000) % 360000) << c.radians;
    }
}

TEST(ElementTransform, ScalesOnlyScalableElementsUniformlyUnlessFreelyScalable)
{
    struct Case {
        bool scalable, freely;
        double sx, sy;
        std::vector<std::pair<double, double>> scales;
        bool changed;
    } const cases[] = {
        {true, false, 2.0, 1.0, {{2.0, 2.0}}, true},
        {true, true, 2.0, 1.0, {{2.0, 1.0}}, true},
        {true, true, -0.5, 1.0, {{0.5, 1.0}}, true}, // a mirror scales by the absolute value
        {false, true, 2.0, 1.0, {}, false},
        {true, true, 1.0 + 1.5e-6, 1.0 - 1.5e-6, {}, false}, // both count as 1
        {true, true, 1.0 + 2.5e-6, 1.0, {{1.0 + 2.5e-6, 1.0}}, true},
    };
    for (const Case& c : cases) {
        TestElement element;
        element.scalable = c.scalable;
        element.freelyScalable = c.freely;
        EXPECT_EQ(element.Transform(Scaling(c.sx, c.sy)), c.changed) << c.sx << " " << c.sy;
        EXPECT_EQ(element.scales, c.scales) << c.sx << " " << c.sy;
    }
}

TEST(ElementPlacement, MirrorYIsMirrorXAndHalfATurn)
{
    class Mirrored : public TestElement {
    public:
        bool CanMirror() const override { return canMirror; }
        void MirrorX() override { ++mirrors; }
        bool canMirror = true;
        int mirrors = 0;
    };
    Mirrored element;
    element.SetAngle(270000);
    element.MirrorY();
    EXPECT_EQ(element.mirrors, 1);
    EXPECT_EQ(element.GetAngle(), 90000);
    element.canMirror = false;
    element.MirrorY();
    EXPECT_EQ(element.mirrors, 1);
    EXPECT_EQ(element.GetAngle(), 90000);
}

TEST(ElementPlacement, OutlineLengthInWholeMillimetres)
{
    TestElement element;
    element.surfaces.push_back(RectangleSurface(0, 0, 0.2, 0.2));
    EXPECT_EQ(element.GetOutlineLength(), 21);
}

TEST(ElementPanel, SetPanelUpdatesOnlyForAnotherPanel)
{
    const auto first = MakePanel();
    const auto second = MakePanel();
    TestElement element(first);
    element.SetPanel(first);
    EXPECT_EQ(element.updates, 0);
    element.SetPanel(second);
    EXPECT_EQ(element.updates, 1);
    EXPECT_EQ(element.GetPanel(), second);
}

TEST(ElementPanel, SyncUnitsTakesThePanelsUnitOrMillimetre)
{
    auto panel = MakePanel();
    panel->SetUnitSystem(2);
    TestElement element(panel);
    element.SyncUnits();
    EXPECT_EQ(element.GetUnitSystem(), 2);
    panel.reset();
    element.SyncUnits();
    EXPECT_EQ(element.GetUnitSystem(), 0);
}

TEST(ElementPanel, SetEngraveTypeKeepsAnExplicitModeUnlessForced)
{
    TestElement element;
    element.SetEngraveType(1, false);
    EXPECT_EQ(element.GetEngraveMode(), 1);
    element.SetEngraveType(2, false);
    EXPECT_EQ(element.GetEngraveMode(), 1);
    element.SetEngraveType(2, true);
    EXPECT_EQ(element.GetEngraveMode(), 2);
}

TEST(ElementPanel, IsPrintedByKindAndEngraveMode)
{
    struct Case {
        std::int32_t type;
        EngraveMode mode;
        bool printed;
    } const cases[] = {
        {15, 0, true}, {15, 1, true}, {6, 2, true},   {8, 2, true},
        {10, 2, true}, {6, 1, false}, {10, 0, false}, // no outline: the panel does not print
        {3, 2, false}, {1, 2, false}, {12, 2, false}, {2, 2, false},
    };
    for (const Case& c : cases) {
        const auto panel = MakePanel();
        TestElement element(panel, c.type);
        element.SetEngraveType(c.mode, true);
        EXPECT_EQ(element.IsPrinted(), c.printed) << c.type << " " << c.mode;
        EXPECT_EQ((element.GetDisplayFlags().bits & DisplayFlagBits::Printed) != 0, c.printed);
    }
}

TEST(ElementPanel, DisplayFlagsFromTheFlags)
{
    TestElement element;
    element.SetFlags(~0, ElementFlags::HelpElement | ElementFlags::MillAfterwards | ElementFlags::ReverseSide);
    EXPECT_EQ(element.GetDisplayFlags(), (DisplayFlags{0x21, 2, 1}));
    element.SetFlags(~0, 0);
    EXPECT_EQ(element.GetDisplayFlags(), (DisplayFlags{0, 2, 0}));
}

TEST(ElementPanel, UpdateForMaterialLeavesElementsOfUncoatedPanelsAlone)
{
    for (bool force : {false, true}) {
        const auto panel = MakePanel();
        TestElement element(panel, 6);
        element.SetToolDiameter(300);
        element.UpdateForMaterial(force);
        EXPECT_EQ(element.GetFlags(), 0);
        EXPECT_EQ(panel->GetFineEngravingCount(), 0);
    }
}

} // namespace
