// The milling price calculation: the multi-pass factors, the engraving
// price with its infill shares and the prices of the element types.
#include "PriceFixture.h"
#include "SheetCells.h"
#include "TestSettings.h"

#include "IO/ToolTable.h"
#include "Panel/Elements/Bolt.h"
#include "Panel/Elements/DXFContour.h"
#include "Panel/Elements/Group.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Elements/Plane.h"
#include "Panel/Objects/Contour.h"
#include "Panel/Prices/PriceBaseValues.h"
#include "Support/Goof.h"
#include "Surfaces/BoundedSurface.h"
#include "Surfaces/CompositeSurface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace Halvorn::PWCore;
using PriceTest::Cells;

namespace {

ToolInfo Tool(std::int32_t diameter, std::int32_t kinds, std::int32_t plunge, std::int32_t through)
{
    ToolInfo tool;
    tool.Durchmesser = diameter;
    tool.Art = kinds;
    tool.MaxEintauchTiefe = plunge;
    tool.MaxDurchbruchTiefe = through;
    return tool;
}

// A 3 mm cutter of 2 mm passes, a 5 mm cutter without a pass depth and a
// 0.2 mm engraver of 0.1 mm passes.
const ToolTable& Tools()
{
    static const ToolTable tools({Tool(3000, ToolKind::Cutter, 2000, 2000), Tool(5000, ToolKind::Cutter, 0, 1000),
                                  Tool(200, ToolKind::Engraver, 100, 100)});
    return tools;
}

struct DepthCase {
    std::int32_t diameter;
    std::int32_t kinds;
    std::int32_t depth;
    bool through;
    double factor;
    std::int32_t tool;
};

TEST(MillingPrice, DepthFactorCountsTheExtraPasses)
{
    const DepthCase cases[] = {
        {3000, ToolKind::Cutter, 2000, true, 1, 0},
        {3000, ToolKind::Cutter, 2001, true, 1.7, 0},
        {3000, ToolKind::Cutter, 4001, false, 2.4, 0},
        // No pass depth: one extra pass rather than an endless count.
        {5000, ToolKind::Cutter, 1001, true, 1.7, 1},
        {5000, ToolKind::Cutter, 1000, true, 1, 1},
        // Engravers count their passes at their own factor, 1.
        {200, ToolKind::Engraver, 301, true, 4, 2},
        // No tool fits: the first one is taken.
        {9000, ToolKind::Cutter, 2001, true, 1.7, 0},
    };
    const auto panel = PriceTest::OutlinedPanel();
    for (const DepthCase& c : cases) {
        TPreisFraes calculation(*panel, nullptr, Tools(), PriceTest::Values(), nullptr, "");
        EXPECT_DOUBLE_EQ(calculation.DepthFactor(c.diameter, c.diameter, c.kinds, c.depth, c.through), c.factor)
            << c.diameter << " " << c.depth;
        EXPECT_EQ(calculation.UsedTools, std::set<std::int32_t>{c.tool});
    }
}

struct EngraveCase {
    std::int32_t length;
    Halvorn::Point<long, 3u> size;
    std::int32_t tool;
    bool filled;
    double price;
    double lengthShare;
    double areaShare;
};

TEST(MillingPrice, EngravePriceAndItsInfillShares)
{
    // Gravur 2 per metre; the 0.2 mm engraver needs three passes more for
    // the 0.4 mm engraving depth.
    const EngraveCase cases[] = {
        {100000, {20000, 1000}, 200, false, 0.8, 0, 0},
        // 20 times as wide as high: the whole infill by length.
        {100000, {20000, 1000}, 200, true, 0.8, 100, 0},
        // 1 cm² covered by a 1 mm tool over 100 mm: 0.15 by length, of the
        // length weighted 1.5 for a tool above 0.9 mm.
        {100000, {10000, 10000}, 1000, true, 0.2, 22.5, 0.85},
    };
    const auto panel = PriceTest::OutlinedPanel();
    for (const EngraveCase& c : cases) {
        TPreisFraes calculation(*panel, nullptr, Tools(), PriceTest::Values(), nullptr, "");
        EXPECT_NEAR(calculation.EngravePrice(c.length, c.size, c.tool, c.filled), c.price, 1e-9) << c.tool;
        EXPECT_NEAR(calculation.InfillLengthSum, c.lengthShare, 1e-9);
        EXPECT_NEAR(calculation.InfillAreaSum, c.areaShare, 1e-9);
    }
}

TEST(MillingPrice, OutlinePricePerMetreWithTheThicknessFactor)
{
    // 300 mm of outline at 3 per metre; 3 mm needs a second 2 mm pass.
    const std::pair<std::int32_t, double> cases[] = {{2000, 0.9}, {3000, 1.53}};
    for (const auto& [thickness, expected] : cases) {
        const auto panel = PriceTest::OutlinedPanel(100000, 50000, thickness);
        TPreisFraes calculation(*panel, nullptr, Platte::GetDefaultToolTable(PanelTest::TestSettings()),
                                PriceTest::Values(), nullptr, "");
        double price = 0;
        calculation.AddElement(*panel->GetBorder(), &price);
        EXPECT_NEAR(price, expected, 1e-9);
        EXPECT_DOUBLE_EQ(calculation.CategorySums[PriceCategory::Outline], expected);
        EXPECT_EQ(calculation.CategoryCounts[PriceCategory::Outline], 1);
    }
}

TEST(MillingPrice, PocketAreaFactorFollowsTheToolAndItsBound)
{
    // 100 mm² at 100 per unit x 0.1 / 1000: 1 times the area factor, which is
    // 10 / tool mm up to PlanflaecheFlaeche 8; a tool of no size takes 8.
    const std::pair<std::int32_t, double> cases[] = {{2000, 5}, {1000, 8}, {0, 8}};
    for (const auto& [tool, expected] : cases) {
        const auto panel = PriceTest::OutlinedPanel();
        auto* pocket = PriceTest::Place(*panel, std::make_unique<Plane>(panel));
        pocket->SetPocketShape(PlaneShape::Rectangle);
        pocket->SetSize(10000, 10000);
        pocket->SetPocketDepth(500);
        pocket->SetToolDiameter(tool);
        TPreisFraes calculation(*panel, nullptr, Platte::GetDefaultToolTable(PanelTest::TestSettings()),
                                PriceTest::Values(), nullptr, "");
        double price = 0;
        calculation.AddElement(*pocket, &price);
        EXPECT_NEAR(price, expected, 1e-9) << tool;
    }
}

Halvorn::Path Square(double left, double bottom, double size)
{
    return Halvorn::Path(Halvorn::Rect<double, 0u>({left, bottom}, {left + size, bottom + size}));
}

TEST(MillingPrice, FreeContourThroughAndAsCavity)
{
    // One layer: a 10 mm square with a 4 mm square hole, and a second
    // outline that only a cavity mills.
    hvnContour file;
    file.Contours = {{Halvorn::CompositeSurface(Halvorn::BoundedSurface(Square(0, 0, 10)),
                                                {Halvorn::BoundedSurface(Square(3, 3, 4))}),
                      Halvorn::BoundedSurface(Square(20, 0, 10))}};
    const hvnContour::ContourSums through = file.GetContourSums(false);
    EXPECT_NEAR(through.length, 40, 1e-9);
    EXPECT_NEAR(through.area, 100, 1e-6);
    EXPECT_EQ(through.count, 1);
    const hvnContour::ContourSums cavity = file.GetContourSums(true);
    EXPECT_NEAR(cavity.length, 96, 1e-9);
    EXPECT_NEAR(cavity.area, 184, 1e-6);
    EXPECT_EQ(cavity.count, 2);

    const std::pair<bool, double> cases[] = {
        // 40 mm at 5 per metre and one contour at 1.
        {false, 1.2},
        // 96 mm of rim at 2 per metre, 184 mm² at the area factor 10 / 3 and
        // 100 per unit x 0.1 / 1000, two contours at 1.
        {true, 96 * 2 / 1000.0 + 10.0 / 3.0 * 184 * 0.1 * 100 / 1000.0 + 2},
    };
    for (const auto& [asCavity, expected] : cases) {
        const auto panel = PriceTest::OutlinedPanel();
        auto* contour = PriceTest::Place(*panel, std::make_unique<DXFContour>(panel));
        contour->SetFile(&file);
        contour->SetCavity(asCavity, 1000);
        contour->SetScaleFactor(1000);
        contour->SetToolDiameter(3000);
        PriceBaseValues values = PriceTest::Values();
        values.milling.Freikontur = 5, values.milling.FreikonturBasis = 1, values.milling.PlanflaecheRand = 2;
        TPreisFraes calculation(*panel, nullptr, Platte::GetDefaultToolTable(PanelTest::TestSettings()), values,
                                nullptr, "");
        double price = 0;
        calculation.AddElement(*contour, &price);
        contour->SetFile(nullptr);
        EXPECT_NEAR(price, expected, 1e-9) << asCavity;
        EXPECT_EQ(calculation.CategoryCounts[asCavity ? PriceCategory::Pockets : PriceCategory::Through], 1);
    }
}

TEST(MillingPrice, ThreadWithoutPitchKeepsItsFixedAmount)
{
    const auto panel = PriceTest::OutlinedPanel();
    auto* hole = PriceTest::Place(*panel, std::make_unique<Hole>(panel));
    // No thread row lies within 9 micrometres of 3.03 mm: the pitch stays 0
    // and the core diameter is the diameter.
    hole->SetDiameter(3030);
    hole->SetThread(1);
    hole->SetThreadSize(false, 0);
    hole->SetCountersunk(0);
    hole->SetBlindHole(false, hole->GetBlindDepth());
    hole->Update();
    ASSERT_EQ(hole->GetCoreDiameter(), 3030);
    TPreisFraes calculation(*panel, nullptr, Platte::GetDefaultToolTable(PanelTest::TestSettings()),
                            PriceTest::Values(), nullptr, "");
    double price = 0;
    calculation.AddElement(*hole, &price);
    // GewindeBasis 0.25, the bore 3.03 mm x pi at 10 per metre and BohrungBasis 0.1.
    EXPECT_NEAR(price, 0.25 + 3030 * 10 / 1e6 * std::numbers::pi + 0.1, 1e-9);
}

TEST(MillingPrice, CountersinkWithoutCutterAbandonsTheRequest)
{
    const auto panel = PriceTest::OutlinedPanel();
    auto* hole = PriceTest::Place(*panel, std::make_unique<Hole>(panel));
    hole->SetCountersunk(1);
    hole->SetThread(0);
    hole->SetDiameter(2500);
    hole->SetCountersinkValues(false, {.holeDia = 2500, .coneDia = 6000});
    wxString html;
    EXPECT_THROW(panel->CalculatePrice(&html, ""), Halvorn::NotAvailableError);
}

TEST(MillingPrice, BoltsArePricedFromTheCatalogue)
{
    const auto panel = PriceTest::OutlinedPanel();
    auto* known = PriceTest::Place(*panel, std::make_unique<Bolt>(panel));
    auto* unknown = PriceTest::Place(*panel, std::make_unique<Bolt>(panel));
    unknown->SetBoltId("ZZ99");
    wxString html;
    TPreisFraes calculation(*panel, &html, Platte::GetDefaultToolTable(PanelTest::TestSettings()), PriceTest::Values(),
                            PriceTest::SheetBase(&html), "");
    double price = -1;
    calculation.AddElement(*known, &price);
    EXPECT_NEAR(price, 0.35, 1e-9);
    calculation.AddElement(*unknown, &price);
    EXPECT_EQ(price, 0);
    const std::vector<Cells> rows = PriceTest::Rows(calculation.TableText);
    ASSERT_GE(rows.size(), 2u);
    const Cells& first = rows[rows.size() - 2];
    EXPECT_EQ(first[0], "Gewindebolzen");
    EXPECT_EQ(first[3], "Typ: Einpressbolzen / Gewinde: M3 / Länge: 6.00 mm");
    EXPECT_EQ((Cells{rows.back()[0], rows.back()[3], rows.back()[4]}), (Cells{"ZZ99", "", "0.00 EUR"}));
    EXPECT_EQ(calculation.CategoryCounts[PriceCategory::Bolts], 2);
}

TEST(MillingPrice, HelpElementsGroupsAndCustomerOutlinesAddNoRow)
{
    const auto panel = PriceTest::OutlinedPanel(100000, 50000, 2000, 1, true);
    panel->GetBorder()->SetPrintFloodWhite(true);
    auto* help = PriceTest::Place(*panel, std::make_unique<Hole>(panel));
    help->SetFlags(ElementFlags::HelpElement, ElementFlags::HelpElement);
    auto* group = static_cast<Group*>(panel->AppendElement(std::make_unique<Group>(panel)));
    group->AddMember(std::make_unique<Hole>(panel));
    wxString html;
    const std::unique_ptr<TPreis> calculation = panel->CalculatePrice(&html, "");
    ASSERT_TRUE(calculation);
    EXPECT_EQ(calculation->TypeCounts, (std::map<std::int32_t, std::int32_t>{{3, 1}}));
    EXPECT_FALSE(calculation->PrintRequested);
    EXPECT_TRUE(PriceTest::FindRow(calculation->TableText, "Rahmen").empty());
    EXPECT_FALSE(PriceTest::FindRow(calculation->TableText, "Bohrung").empty());
}

TEST(MillingPrice, NoCalculationWithoutOutline)
{
    PriceTest::UsePriceConfiguration();
    const auto panel = std::make_shared<Platte>(PanelTest::TestSettings());
    EXPECT_EQ(panel->CalculatePrice(nullptr, ""), nullptr);
}

} // namespace
