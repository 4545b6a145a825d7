// The drill hole's thread symbol and cross-section.
#include "Drawing/FancyPath.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Model/DrawingSymbol.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Platte.h"
#include "Paths/Path.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Halvorn::PWCore;
using P = Halvorn::Point<double, 0u>;

namespace {

// The paths of a drawing symbol, in item order.
std::vector<Halvorn::Path> Paths(const ElementSymbol* symbol)
{
    // A null symbol and one of another type both give an empty list, since dynamic_cast yields
    // null for either. A drawing item that is not a FancyPath makes std::get throw and so fails
    // the test.
    std::vector<Halvorn::Path> paths;
    const auto* drawing = dynamic_cast<const DrawingSymbol*>(symbol);
    if (!drawing)
        return paths;
    for (const Halvorn::DrawingItem& item : drawing->drawing.items)
        for (const Halvorn::Path& path : std::get<Halvorn::FancyPath>(item).paths)
            paths.push_back(path);
    return paths;
}

P End(const Halvorn::Path& path)
{
    // Needs a path with at least one segment, as back() on an empty list is undefined.
    return Halvorn::Path::EndPointOf(path.Segments().back());
}

void ExpectNear(const P& actual, const P& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
}

struct HoleDrawingFixture : testing::Test {
    // The thickness is 2 mm and the cross-section is centred on it, so the front lies at y = 1.0
    // and the back at -1.0.
    HoleDrawingFixture() { panel->SetDefaultThickness(2000); }
    std::shared_ptr<Platte> panel = std::make_shared<Platte>(PanelTest::TestSettings());
};

} // namespace

TEST_F(HoleDrawingFixture, ThreadSymbolOnlyInModeOneForThreads)
{
    Hole plain(panel);
    EXPECT_EQ(plain.GetSymbol(1), nullptr);
    Hole m3(panel);
    m3.SetThread(1);
    m3.SetDiameter(3000);
    EXPECT_EQ(m3.GetSymbol(0), nullptr);
    EXPECT_EQ(m3.GetSymbol(2), nullptr);
    const std::unique_ptr<ElementSymbol> symbol = m3.GetSymbol(1);
    const std::vector<Halvorn::Path> paths = Paths(symbol.get());
    ASSERT_EQ(paths.size(), 1u);
    // The symbol's radius is half the 3 mm diameter: it starts at (1.5, 0) and ends at (0, -1.5).
    ExpectNear(paths[0].Start(), {1.5, 0.0});
    ExpectNear(End(paths[0]), {0.0, -1.5});

    // Both flags are set together to fix which single colour comes out when both apply.
    m3.SetFlags(ElementFlags::HelpElement | ElementFlags::MillAfterwards,
                ElementFlags::HelpElement | ElementFlags::MillAfterwards);
    const auto help = m3.GetSymbol(1);
    EXPECT_EQ(std::get<Halvorn::FancyPath>(dynamic_cast<const DrawingSymbol&>(*help).drawing.items[0]).style.LineColor,
              0xffa35229u);
}

TEST_F(HoleDrawingFixture, CrossSectionOfAThroughHole)
{
    Hole hole(panel);
    hole.SetDiameter(3000);
    hole.Update();
    const ElementDrawInfo info = hole.GetTechnicalDrawInfo(0, 0);
    // The technical drawing delivers its lines through the symbol alone, and the shape stays
    // empty.
    EXPECT_TRUE(info.shape.surfaces.empty());
    const std::vector<Halvorn::Path> paths = Paths(info.symbol.get());
    // The order is fixed: front face, back face, then the right and the left profile at half the
    // diameter, x = 1.5 and -1.5. Later paths are addressed by these positions.
    ASSERT_EQ(paths.size(), 4u); // two faces, two profiles
    ExpectNear(paths[0].Start(), {-6.5, 1.0});
    ExpectNear(End(paths[0]), {6.5, 1.0});
    ExpectNear(paths[1].Start(), {-6.5, -1.0});
    ExpectNear(End(paths[1]), {6.5, -1.0});
    ExpectNear(paths[2].Start(), {1.5, 1.0});
    ExpectNear(End(paths[2]), {1.5, -1.0});
    ExpectNear(paths[3].Start(), {-1.5, 1.0});
    ExpectNear(End(paths[3]), {-1.5, -1.0});
}

TEST_F(HoleDrawingFixture, BlindHolesHaveABottomOnTheirSide)
{
    struct Case {
        const char* what;
        bool reverse;
        double bottom;
        // The depth of 1.2 mm is measured from the side drilled: 1.0 - 1.2 = -0.2 from the front,
        // -1.0 + 1.2 = 0.2 from the back. Profiles run downwards, so the one from the back starts
        // at the bottom of the hole.
        P profileStart;
    } const cases[] = {
        {"from the front", false, -0.2, {1.5, 1.0}},
        {"from the back", true, 0.2, {1.5, 0.2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Hole hole(panel);
        hole.SetBlindHole(true, 1200);
        if (c.reverse)
            hole.SetFlags(ElementFlags::ReverseSide, ElementFlags::ReverseSide);
        // The draw info is a temporary that lives until the end of the statement; Paths copies
        // what it needs before the symbol is gone.
        const std::vector<Halvorn::Path> paths = Paths(hole.GetTechnicalDrawInfo(0, 0).symbol.get());
        // The bottom line comes in at index 2 and moves the profiles to 3 and 4.
        ASSERT_EQ(paths.size(), 5u);
        ExpectNear(paths[2].Start(), {-1.5, c.bottom});
        ExpectNear(End(paths[2]), {1.5, c.bottom});
        ExpectNear(paths[3].Start(), c.profileStart);
    }
}

TEST_F(HoleDrawingFixture, ThreadLinesOfABlindThread)
{
    // With 10 mm the front lies at 5.0, and a hole 6 mm deep ends at -1.0.
    panel->SetDefaultThickness(10000);
    Hole hole(panel);
    hole.SetThread(1);
    hole.SetDiameter(3000);
    hole.SetBlindHole(true, 6000);
    hole.Update();
    hole.SetUnitSystem(0);
    const std::vector<Halvorn::Path> paths = Paths(hole.GetTechnicalDrawInfo(0, 0).symbol.get());
    ASSERT_EQ(paths.size(), 8u); // faces, bottom, three thread lines, profiles
    ExpectNear(paths[3].Start(), {1.5, 5.0});
    // The thread stops 0.5 mm, one M3 pitch, above the hole's bottom: -1.0 + 0.5 = -0.5.
    ExpectNear(End(paths[3]), {1.5, -0.5});
    ExpectNear(End(paths[5]), {-1.5, -0.5});
    // The profile runs at the core of the thread, not at its nominal size: half of the 2.459 mm
    // core diameter of M3 is 1.2295.
    ExpectNear(paths[6].Start(), {1.2295, 5.0});
}

TEST_F(HoleDrawingFixture, WithoutPanelAnEmptyDrawing)
{
    Hole hole(std::weak_ptr<Platte>{});
    const ElementDrawInfo info = hole.GetTechnicalDrawInfo(0, 0);
    // Callers get a symbol even without a panel, only one with no paths in it.
    ASSERT_NE(info.symbol, nullptr);
    EXPECT_TRUE(Paths(info.symbol.get()).empty());
}
