/*
 * Checks how an element's edge machining turns into geometry: from shape and depth in a Bevel to
 * an EdgeKind for each side, and on to the ring surfaces around the outline. Shapes 30, 45 and 60
 * are chamfer angles in degrees, and 120 is a rounding. Lengths on elements and bevels are in
 * thousandths of a millimetre, while surfaces use millimetres, so a depth of 500 shows up as 0.5.
 * Update has to run after a change of shape or depth before the adjusted depths can be read. The
 * last tests cover replacing a Bevel and taking rings from a cache.
 */
#include "TestElement.h"

#include "Panel/Elements/CachedEdgeElement.h"
#include "Panel/Model/Bevel.h"
#include "Support/Goof.h"
#include "Surfaces/CompositeSurface.h"
#include "Surfaces/SurfaceReading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace Halvorn::PWCore;
using PanelTest::MakePanel;
using PanelTest::RectangleSurface;
using PanelTest::TestElement;

namespace {

// Alternative 6 stands for no edge. Its contours value is 3, outer contour and holes together,
// even though width and offset are zero.
void ExpectNoEdge(const EdgeKind& edge)
{
    EXPECT_EQ(edge.GetAlternative(), 6);
    EXPECT_EQ(edge.GetEdge().reserved, 0);
    EXPECT_EQ(edge.GetEdge().contours, 3);
    EXPECT_EQ(edge.GetEdge().width, 0.0);
    EXPECT_EQ(edge.GetEdge().offset, 0.0);
}

TEST(EdgeKind, DefaultIsNoEdgeForAllContours)
{
    ExpectNoEdge(EdgeKind());
    // The arguments are reserved, contours, width, offset and angle in radians. GetIf returns null
    // when another alternative is held, as the last check shows.
    const EdgeKind linear = LinearEdge(0, 1, 500, 0, 0.5);
    EXPECT_EQ(linear.GetAlternative(), 1);
    EXPECT_EQ(EdgeKind(CounterSinkEdge()).GetAlternative(), 2);
    EXPECT_EQ(EdgeKind(ResidualEdge(0, 3, 0, 0, 400)).GetAlternative(), 5);
    ASSERT_NE(linear.GetIf<LinearEdge>(), nullptr);
    EXPECT_EQ(linear.GetIf<LinearEdge>()->angle, 0.5);
    EXPECT_EQ(linear.GetIf<CounterSinkEdge>(), nullptr);
}

TEST(BevelWidthFromDepth, ChamfersRoundingsAndNone)
{
    // A chamfer's width is depth / tan(shape), rounded to a whole number: 1000 / tan 30° = 1732
    // and 1000 / tan 60° = 577. Shape 0 has no width whatever its depth, and the rounding is as
    // wide as it is deep.
    struct Case {
        std::int32_t shape, depth, width;
    } const cases[] = {
        {0, 1000, 0}, {45, 1000, 1000}, {120, 1000, 1000}, {30, 1000, 1732}, {60, 1000, 577}, {45, 1500, 1500},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BevelWidthFromDepth(c.shape, c.depth), c.width) << c.shape << " " << c.depth;
}

TEST(Bevel, EdgesOfChamfersAndRoundings)
{
    TestElement owner;
    Bevel& bevel = *owner.GetBevel();
    bevel.SetFrontShape(30);
    bevel.SetFrontDepth(1000);
    bevel.SetBackShape(120);
    // This value does not last: Update replaces it with the rounding's own depth of 2000.
    bevel.SetBackDepth(700);
    bevel.SetOuterContourOnly(true);
    bevel.Update();

    const EdgeKind front = bevel.GetFrontEdge();
    ASSERT_EQ(front.GetAlternative(), 1);
    // Outer contour alone gives 1 here, where an unrestricted edge has 3.
    EXPECT_EQ(front.GetEdge().contours, 1);
    EXPECT_EQ(front.GetEdge().width, 1732.0);
    EXPECT_NEAR(front.GetIf<LinearEdge>()->angle, std::numbers::pi / 6, 1e-12);

    // A rounding's depth is its radius.
    EXPECT_EQ(bevel.GetBackDepth(), 2000);
    const EdgeKind back = bevel.GetBackEdge();
    ASSERT_EQ(back.GetAlternative(), 3);
    EXPECT_EQ(back.GetEdge().width, 2000.0);
    EXPECT_EQ(back.GetIf<CircularEdge>()->radius, 2000.0);
    EXPECT_EQ(bevel.GetDepth(), (1000 + 2000) / 4);

    // A side whose shape goes back to 0 loses its depth.
    bevel.SetFrontShape(0);
    bevel.Update();
    EXPECT_EQ(bevel.GetFrontDepth(), 0);
    ExpectNoEdge(bevel.GetFrontEdge());
}

TEST(Bevel, UpdateFollowsTheOwnerAndMeasuresItsEdges)
{
    TestElement owner;
    owner.SetUnitSystem(1);
    owner.SetPosition({4000, 5000});
    owner.SetAngle(90000);
    Bevel& bevel = *owner.GetBevel();
    bevel.SetFrontShape(45);
    bevel.SetFrontDepth(500);
    // The bevel itself was given just shape and depth. The position, angle and unit system checked
    // below come from its owner, and both change counters still stand at 0.
    bevel.Touch();
    EXPECT_EQ(bevel.GetFirstChangeCounter(), 0);
    EXPECT_EQ(bevel.GetSecondChangeCounter(), 0);
    EXPECT_EQ(bevel.GetPosition(), Element::Position(4000, 5000));
    EXPECT_EQ(bevel.GetAngle(), 90000);
    EXPECT_EQ(bevel.GetUnitSystem(), 1);
    // The outline of the 4 x 6 mm rectangle.
    EXPECT_NEAR(bevel.GetMachinedEdgeLength(), 20000.0, 1e-6);

    // A track surface has no length calculation, so measuring throws. The length from the last
    // successful run, 2 * (4 + 6) mm = 20000, must remain.
    owner.surfaces = {Halvorn::TrackSurface(Halvorn::Path(Halvorn::Rect<double, 0u>({0, 0}, {1, 1})), 100, false)};
    try {
        bevel.Update();
        ADD_FAILURE();
    } catch (const Halvorn::Error& e) {
        EXPECT_EQ(e.Message(), "Length should currently not be calculated from TrackSurface");
    }
    EXPECT_NEAR(bevel.GetMachinedEdgeLength(), 20000.0, 1e-6);
}

TEST(ElementShape, WithoutActiveEdgeMachiningBothSidesAreNoEdge)
{
    // Two separate reasons for having no edge: a class that allows edge machining but has shape 0,
    // and a class that does not allow it although a shape and depth are set.
    struct Case {
        bool edgeMachining;
        std::int32_t frontShape;
    } const cases[] = {{true, 0}, {false, 45}};
    for (const Case& c : cases) {
        TestElement element;
        element.edgeMachining = c.edgeMachining;
        element.GetBevel()->SetFrontShape(c.frontShape);
        element.GetBevel()->SetFrontDepth(500);
        const ElementShape shape = element.GetShape();
        ExpectNoEdge(shape.front);
        ExpectNoEdge(shape.back);
        EXPECT_TRUE(shape.frontBevelSurfaces.empty());
        EXPECT_TRUE(shape.backBevelSurfaces.empty());
        // A depth of -1 marks a shape without edge machining; the element's own surface is still
        // delivered.
        EXPECT_EQ(shape.depth, -1);
        EXPECT_EQ(shape.surfaces.size(), 1u);
    }
}

TEST(ElementShape, AFrontChamferGivesItsEdgeAndTheRingAroundTheFirstOutline)
{
    TestElement element;
    // A second surface that the ring must not follow.
    element.surfaces.push_back(RectangleSurface(10, 10, 11, 11));
    element.GetBevel()->SetFrontShape(45);
    element.GetBevel()->SetFrontDepth(500);
    const ElementShape shape = element.GetShape();
    EXPECT_EQ(shape.front.GetAlternative(), 1);
    EXPECT_EQ(shape.front.GetEdge().width, 500.0);
    ExpectNoEdge(shape.back);
    EXPECT_TRUE(shape.backBevelSurfaces.empty());
    ASSERT_EQ(shape.frontBevelSurfaces.size(), 1u);
    // The ring is a composite surface: its outer border is the outline grown by the chamfer width,
    // its one hole the outline itself. Growing the rectangle from (-1, -2) to (3, 4) by 0.5 gives
    // the box from (-1.5, -2.5) to (3.5, 4.5).
    const auto& ring = boost::variant2::get<Halvorn::CompositeSurface>(shape.frontBevelSurfaces[0]);
    const Halvorn::Box box = ring.BoundingBox();
    EXPECT_NEAR(box.Left(), -1.5, 1e-6);
    EXPECT_NEAR(box.Bottom(), -2.5, 1e-6);
    EXPECT_NEAR(box.Right(), 3.5, 1e-6);
    EXPECT_NEAR(box.Top(), 4.5, 1e-6);
    ASSERT_EQ(ring.Holes().size(), 1u);
    const Halvorn::Box hole = Halvorn::AsSurfaceBase(ring.Holes()[0]).BoundingBox();
    EXPECT_NEAR(hole.Left(), -1.0, 1e-9);
    EXPECT_NEAR(hole.Top(), 4.0, 1e-9);
    // The band of 0.5 mm around a 4 x 6 rectangle with rounded corners.
    EXPECT_NEAR(Halvorn::SurfaceArea(shape.frontBevelSurfaces[0], true), 10.0 + std::numbers::pi * 0.25, 0.01);
}

TEST(CreateBevel, OnlyPocketsHolesCutOutsAndFreeContoursTakeAnEdgeMachining)
{
    // A source without panel or owner, so the checks on both below can be met just by CreateBevel
    // linking the new Bevel to the element.
    Bevel source(std::weak_ptr<Platte>(), nullptr, nullptr);
    source.SetFrontShape(60);
    source.SetFrontDepth(800);
    for (std::int32_t type : {3, 4, 5, 13}) {
        const auto panel = MakePanel();
        TestElement element(panel, type);
        const Bevel* before = element.GetBevel();
        element.CreateBevel(&source);
        EXPECT_NE(element.GetBevel(), before) << type;
        EXPECT_EQ(element.GetBevel()->GetFrontShape(), 60) << type;
        EXPECT_EQ(element.GetBevel()->GetFrontDepth(), 800) << type;
        EXPECT_EQ(element.GetBevel()->GetOwner(), &element) << type;
        EXPECT_EQ(element.GetBevel()->GetPanel(), panel) << type;
        // A null source is allowed and gives a fresh Bevel with shape 0 rather than leaving the
        // last one.
        element.CreateBevel(nullptr);
        EXPECT_EQ(element.GetBevel()->GetFrontShape(), 0) << type;
    }
    for (std::int32_t type : {2, 9, 11}) {
        TestElement element({}, type);
        element.GetBevel()->SetBackShape(30);
        // For these types the call must throw before it touches the element: the same Bevel object
        // stays, with its back shape of 30.
        const Bevel* before = element.GetBevel();
        try {
            element.CreateBevel(&source);
            ADD_FAILURE() << type;
        } catch (const Halvorn::RuntimeError& e) {
            EXPECT_EQ(e.Message(), "Need to check if this is correct!");
        }
        EXPECT_EQ(element.GetBevel(), before) << type;
        EXPECT_EQ(element.GetBevel()->GetBackShape(), 30) << type;
    }
}

TEST(CreateBevel, FromItsOwnEdgeMachining)
{
    TestElement element;
    element.GetBevel()->SetFrontShape(45);
    element.GetBevel()->SetFrontDepth(300);
    // The source is the very object being replaced, so its values have to be copied before it is
    // released.
    element.CreateBevel(element.GetBevel());
    EXPECT_EQ(element.GetBevel()->GetFrontDepth(), 300);
}

// An element that keeps its edge rings in a cache keyed by width.
class CachedElement : public CachedEdgeElement<std::int32_t> {
public:
    CachedElement() : CachedEdgeElement(11, {}) {}
    bool CanEdgeMachining() const override { return true; }
    // Uses the width itself as the key, so the test can fill the cache entry for width 500
    // directly.
    std::int32_t GetEdgeCacheKey(std::int32_t width) const override { return width; }
    Halvorn::Placement GetEdgeCacheDeformation() const override
    {
        // Shifts cached rings by 10 mm in x, which makes it visible whether the placement was
        // applied.
        return Halvorn::Placement(Halvorn::Point<double, 0u>(10.0, 0.0));
    }
    using CachedEdgeElement::EdgeCache;
};

TEST(CachedEdgeElement, RingsByContoursPlacedByTheCacheDeformation)
{
    CachedElement element;
    element.GetBevel()->SetFrontShape(45);
    element.GetBevel()->SetFrontDepth(500);
    // An entry holds two lists, the rings of the outer contour and those of the holes. At 45
    // degrees a depth of 500 is also a width of 500, hence the key.
    element.EdgeCache()[500] = {{RectangleSurface(0, 0, 1, 1)}, {RectangleSurface(5, 0, 6, 1)}};

    // Contours 1 selects the first list, 2 the second and 3 both in that order. The left edges 0
    // and 5 arrive as 10 and 15 after the shift.
    struct Case {
        std::int32_t contours;
        std::vector<double> lefts;
    } const cases[] = {{1, {10.0}}, {2, {15.0}}, {3, {10.0, 15.0}}};
    for (const Case& c : cases) {
        const std::vector<Halvorn::SurfaceUnion> rings = element.GetBevelSurfaces(0, c.contours);
        ASSERT_EQ(rings.size(), c.lefts.size()) << c.contours;
        for (std::size_t i = 0; i < rings.size(); ++i)
            EXPECT_NEAR(Halvorn::AsSurfaceBase(rings[i]).BoundingBox().Left(), c.lefts[i], 1e-9) << c.contours;
    }
    // No rings for a width the cache does not hold, nor for a side without width.
    element.GetBevel()->SetFrontDepth(700);
    EXPECT_TRUE(element.GetBevelSurfaces(0, 3).empty());
    // Side 1 is the back, which was given no shape here.
    EXPECT_TRUE(element.GetBevelSurfaces(1, 3).empty());
}

} // namespace
