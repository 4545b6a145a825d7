/*
 * Drives the edge cache of CachedEdgeElement through a square element whose key, outline and
 * copying the tests control. Update or BuildEdgeCache stores rings under a key made of the current
 * geometry and a width; GetBevelSurfaces looks them up by side, front or back, and by a selection
 * of rings. The tests count entries to see when the cache grows and measure the rings' boxes to
 * see that the right ones come back. A lookup builds nothing, so after a change of geometry it
 * finds rings only if that key was built before.
 */
#include "TestElement.h"

#include "Panel/Elements/CachedEdgeElement.h"
#include "Panel/Model/Bevel.h"
#include "Panel/Objects/Contour.h"
#include "Support/Goof.h"
#include "Surfaces/SurfaceReading.h"
#include "Surfaces/TrackSurface.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

using namespace Halvorn::PWCore;

namespace {

// The key of the test element: its square's side, its file and the width.
using SquareKey = std::tuple<std::int32_t, std::uint64_t, std::int32_t>;

// An element whose outline is a square of side mm centred on its reference
// point, with a square hole of half the side when hole is set.
class SquareElement : public CachedEdgeElement<SquareKey> {
public:
    explicit SquareElement(std::weak_ptr<Platte> panel) : CachedEdgeElement(11, panel) {}

    bool CanEdgeMachining() const override { return true; }
    // hole and track change the outline but not the key, so a test sets them before the first
    // build.
    SquareKey GetEdgeCacheKey(std::int32_t width) const override { return {side, FileIdentity(file), width}; }
    std::vector<Halvorn::SurfaceUnion> GetSurfaces() const override
    {
        if (track)
            return {Halvorn::TrackSurface(Halvorn::Path(Halvorn::Point<double, 0u>(0, 0)), 1000, true)};
        // With side 20, s is 10: the square runs from -10 to 10 and the hole from -5 to 5, so
        // their boxes are 20 and 10 mm wide.
        const double s = side / 2.0;
        Halvorn::SurfaceUnion square = PanelTest::RectangleSurface(-s, -s, s, s);
        if (hole)
            Halvorn::AddHole(square, Halvorn::BoundedSurface(
                                         Halvorn::Path(Halvorn::Rect<double, 0u>({-s / 2, -s / 2}, {s / 2, s / 2}))));
        return {square};
    }
    void Update() override
    {
        Element::Update();
        BuildEdgeCaches();
    }
    bool CopyData(const Element& source) override
    {
        const auto* other = dynamic_cast<const SquareElement*>(&source);
        if (!other)
            return false;
        side = other->side;
        hole = other->hole;
        CopyEdgeCache(*other);
        return true;
    }
    std::size_t Entries() const { return EdgeCache().size(); }

    std::int32_t side = 20;
    bool hole = true;
    bool track = false;
    const hvnFreeFormFile* file = nullptr;
};

struct CachedEdgeFixture : testing::Test {
    CachedEdgeFixture()
    {
        // At 45 degrees an edge is as wide as it is deep, so the two sides ask for the widths 500
        // and 1000, in thousandths of a millimetre.
        element.GetBevel()->SetFrontShape(45);
        element.GetBevel()->SetFrontDepth(500);
        element.GetBevel()->SetBackShape(45);
        element.GetBevel()->SetBackDepth(1000);
    }
    std::shared_ptr<Platte> panel = PanelTest::MakePanel();
    // Must stay below panel: members are initialised in the order of their declaration.
    SquareElement element{panel};
};

// The widths of the rings' boxes over the square's.
std::vector<double> BoxWidths(const std::vector<Halvorn::SurfaceUnion>& rings)
{
    std::vector<double> widths;
    for (const Halvorn::SurfaceUnion& ring : rings) {
        const Halvorn::Box box = Halvorn::AsSurfaceBase(ring).BoundingBox();
        // Rounded to thousandths of a millimetre so that the tests can compare with exact values.
        widths.push_back(std::round((box.Right() - box.Left()) * 1000.0) / 1000.0);
    }
    return widths;
}

TEST_F(CachedEdgeFixture, OneEntryPerWidthAndGeometryOnlyAdded)
{
    element.Update();
    EXPECT_EQ(element.Entries(), 2u);
    element.Update();
    EXPECT_EQ(element.Entries(), 2u);
    element.side = 30;
    element.Update();
    EXPECT_EQ(element.Entries(), 4u);
    element.side = 20; // back to a geometry the cache holds
    element.Update();
    EXPECT_EQ(element.Entries(), 4u);

    // Front: outer ring 1 mm wider than the square, the hole's ring its
    // size; back: 2 mm wider.
    EXPECT_EQ(BoxWidths(element.GetBevelSurfaces(0, 1)), (std::vector<double>{21.0}));
    EXPECT_EQ(BoxWidths(element.GetBevelSurfaces(0, 2)), (std::vector<double>{10.0}));
    // Selection 0 returns both rings, the outer one first: 20 + 2 x 1 = 22, then the hole's 10.
    EXPECT_EQ(BoxWidths(element.GetBevelSurfaces(1, 0)), (std::vector<double>{22.0, 10.0}));
}

TEST_F(CachedEdgeFixture, SelectionsOfAnOutlineWithoutHoles)
{
    element.hole = false;
    element.Update();
    EXPECT_EQ(element.GetBevelSurfaces(0, 1).size(), 1u);
    EXPECT_TRUE(element.GetBevelSurfaces(0, 2).empty());
}

TEST_F(CachedEdgeFixture, NoEdgeMachiningNoEntry)
{
    SquareElement plain(panel);
    plain.Update();
    EXPECT_EQ(plain.Entries(), 0u);
    EXPECT_TRUE(plain.GetBevelSurfaces(0, 0).empty());
    EXPECT_TRUE(plain.GetBevelSurfaces(1, 0).empty());
}

TEST_F(CachedEdgeFixture, ACopyAnswersTheSameBandsWithoutUpdate)
{
    element.Update();
    SquareElement copy(panel);
    // CopyData above takes over side, hole and cache but no bevel, so the front edge is set here
    // for the lookup to form the same width of 500.
    copy.GetBevel()->SetFrontShape(45);
    copy.GetBevel()->SetFrontDepth(500);
    ASSERT_TRUE(copy.CopyData(element));
    EXPECT_EQ(copy.Entries(), 2u);
    EXPECT_EQ(BoxWidths(copy.GetBevelSurfaces(0, 0)), BoxWidths(element.GetBevelSurfaces(0, 0)));
}

TEST_F(CachedEdgeFixture, AFailedBuildStoresNothing)
{
    element.track = true;
    EXPECT_THROW(element.BuildEdgeCache(500), Halvorn::Error);
    EXPECT_EQ(element.Entries(), 0u);
    EXPECT_TRUE(element.GetBevelSurfaces(0, 0).empty());
}

TEST_F(CachedEdgeFixture, AFileAtAFreedFilesPlaceIsAnotherKey)
{
    auto first = std::make_unique<hvnContour>();
    element.file = first.get();
    element.Update();
    const SquareKey before = element.GetEdgeCacheKey(500);
    // The element's pointer dangles from here until the second file is set, so no key may be asked
    // for in between.
    first.reset();
    auto second = std::make_unique<hvnContour>();
    element.file = second.get();
    EXPECT_NE(element.GetEdgeCacheKey(500), before);
    EXPECT_TRUE(element.GetBevelSurfaces(0, 0).empty());
}

} // namespace
