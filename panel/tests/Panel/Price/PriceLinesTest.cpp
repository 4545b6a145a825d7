// The price lines of the elements: names, descriptions, categories, the
// edge machining after its owner and the sides the completion charges.
#include "PriceFixture.h"
#include "SheetCells.h"
#include "TestElement.h"
#include "TestSettings.h"

#include "Font/FontInfoList.h"
#include "IO/ToolTable.h"
#include "Panel/Elements/Bolt.h"
#include "Panel/Elements/DHole.h"
#include "Panel/Elements/DXFContour.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Elements/Plane.h"
#include "Panel/Elements/RectHole.h"
#include "Panel/Elements/SlotCircle.h"
#include "Panel/Elements/TextGravur.h"
#include "Panel/Model/Bevel.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <optional>

using namespace Halvorn::PWCore;
using PriceTest::Cells;

namespace {

// Lengths are in thousandths of a millimetre, as the texts show: a depth of 1000 reads 1.00 mm and
// an edge of 60000 reads 60.00 mm. The outline is added once, and that single call has to give two
// rows, the outline's own and directly below it the one for its edge.
TEST(PriceLines, EdgeMachiningRowFollowsItsOwner)
{
    const auto panel = PriceTest::OutlinedPanel(20000, 10000);
    Border* outline = panel->GetBorder();
    outline->GetBevel()->SetFrontShape(45);
    outline->GetBevel()->SetFrontDepth(1000);
    // The bevel is set before Update and the edge length checked after it. The length is the
    // panel's perimeter: 2 x (20000 + 10000) = 60000.
    outline->Update();
    ASSERT_DOUBLE_EQ(outline->GetBevel()->GetMachinedEdgeLength(), 60000);
    wxString html;
    TPreisFraes calculation(*panel, &html, Platte::GetDefaultToolTable(PanelTest::TestSettings()), PriceTest::Values(),
                            PriceTest::SheetBase(&html), "");
    calculation.AddElement(*outline, nullptr);
    // An element's row has five cells: type name, x, y, description and price, so index 3 is the
    // description and index 4 the price. The constructor has already put rows into the table,
    // which is why the rows under test are counted from the end.
    const std::vector<Cells> rows = PriceTest::Rows(calculation.TableText);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[rows.size() - 2][0], "Rahmen");
    EXPECT_EQ(rows.back()[0], "Kantenb.");
    EXPECT_EQ(rows.back()[3], "Vordere Kante: Fase 45° / Tiefe: 1.00 mm / Länge: 60.00 mm");
    EXPECT_EQ(calculation.CategoryCounts[PriceCategory::EdgeMachining], 1);
    // The edge row is counted under a type number of its own, 60, beside the outline's 2, although
    // one element was added. The map is compared as a whole, so a stray third type would fail here
    // too.
    EXPECT_EQ(calculation.TypeCounts, (std::map<std::int32_t, std::int32_t>{{2, 1}, {60, 1}}));
}

// Three elements go through one calculation in a fixed order, so their rows are the last three:
// the hole, the pocket, then the type without a rule.
TEST(PriceLines, DescriptionsAndCategoriesByType)
{
    const auto panel = PriceTest::OutlinedPanel();
    auto* hole = PriceTest::Place(*panel, std::make_unique<Hole>(panel));
    hole->SetDiameter(4000);
    hole->SetThread(1);
    // With the thread on, the description gives the core instead of the diameter set above: 4.00 -
    // 1.0825 x 0.70 = 3.24 mm.
    hole->SetThreadSize(false, 700);
    hole->SetCountersunk(1);
    hole->SetCountersinkValues(false, {.holeDia = 4000, .coneDia = 8000});
    hole->Update();
    auto* pocket = PriceTest::Place(*panel, std::make_unique<Plane>(panel));
    pocket->SetPocketShape(PlaneShape::CircleInRectangle);
    pocket->SetSize(10000, 10000);
    // The first island dimension is passed back as it was and the second becomes 5000, which the
    // description shows as the circle's diameter of 5.00 mm.
    pocket->SetIslandSize(pocket->GetInnerW(), 5000);
    pocket->SetPocketDepth(500);
    auto* other =
        static_cast<PanelTest::TestElement*>(panel->AppendElement(std::make_unique<PanelTest::TestElement>(panel, 20)));
    wxString html;
    TPreisFraes calculation(*panel, &html, Platte::GetDefaultToolTable(PanelTest::TestSettings()), PriceTest::Values(),
                            PriceTest::SheetBase(&html), "");
    // The casts give the braced list one element type; from three different pointer types the loop
    // could not deduce it.
    for (const Element* element :
         {static_cast<const Element*>(hole), static_cast<const Element*>(pocket), static_cast<const Element*>(other)})
        calculation.AddElement(*element, nullptr);
    const std::vector<Cells> rows = PriceTest::Rows(calculation.TableText);
    ASSERT_GE(rows.size(), 3u);
    const Cells& holeRow = rows[rows.size() - 3];
    EXPECT_EQ(holeRow[0], "Bohrung");
    EXPECT_EQ(holeRow[3], "Durchmesser: 3.24 mm (mit Senkung)"); // the core of M4 x 0.7
    EXPECT_EQ(rows[rows.size() - 2][3], "Kreis (⌀ 5.00 mm) in Rechteck (10.00 mm x 10.00 mm) / Tiefe: 0.50 mm");
    // A type without a rule: empty texts, price 0, no category.
    EXPECT_EQ((Cells{rows.back()[0], rows.back()[3], rows.back()[4]}), (Cells{"", "", "0.00 EUR"}));
    // A hole with both a thread and a countersink is counted once, as a countersink, so Threads
    // stays at 0.
    EXPECT_EQ(calculation.CategoryCounts[PriceCategory::Countersinks], 1);
    EXPECT_EQ(calculation.CategoryCounts[PriceCategory::Threads], 0);
    EXPECT_EQ(calculation.CategoryCounts[PriceCategory::Pockets], 1);
}

// An element of a type the calculation has never heard of: its line is what
// it gives, its price, its share of the categories and its texts.
class OwnPriceElement : public PanelTest::TestElement {
public:
    // 21 is the type number under which the test later expects the rows in TypeCounts.
    OwnPriceElement(std::weak_ptr<ElementPanel> panel, std::optional<double> price, PriceShare share)
        : TestElement(std::move(panel), 21), price_(price), share_(share)
    {
    }
    // No value means no row at all, unlike a price of 0, which still makes a row.
    std::optional<double> MillingPrice(MillingPricing& pricing) const override
    {
        // The returned factor is not used. The call matters for its effect on the calculation: the
        // chosen cutter has to turn up in UsedTools, where the test looks for it at the end.
        pricing.DepthFactor(3000, 3000, ToolKind::Cutter, 1000, true);
        return price_;
    }
    PriceShare GetPriceShare() const override { return share_; }
    // The thickness arrives in thousandths of a millimetre, so the test's panel of 3000 has to
    // come back as "Dicke 3000".
    PriceLineText GetPriceLineText(std::int32_t panelThickness) const override
    {
        return {"Eigen", wxString::Format("Dicke %d", panelThickness)};
    }

private:
    std::optional<double> price_;
    // In order: the category that takes the rounded price, the category whose count goes up (-1
    // for none), and whether the element also counts as a colour infill.
    PriceShare share_;
};

// Three elements cover the cases: a price with different categories for sum and count, a price
// without a count, and no price. They are handed to AddElement directly and are not placed on the
// panel.
TEST(PriceLines, AnElementsOwnPriceShareAndTextsMakeItsLine)
{
    const auto panel = PriceTest::OutlinedPanel(100000, 50000, 3000);
    const OwnPriceElement own(panel, 1.234, {PriceCategory::Pockets, PriceCategory::Printing, true});
    const OwnPriceElement uncounted(panel, 2.5, {PriceCategory::Through, -1, false});
    const OwnPriceElement none(panel, std::nullopt, {PriceCategory::Bolts, PriceCategory::Bolts, true});
    wxString html;
    TPreisFraes calculation(*panel, &html, Platte::GetDefaultToolTable(PanelTest::TestSettings()), PriceTest::Values(),
                            PriceTest::SheetBase(&html), "");
    // The constructor has already filled part of the table and may have added prices, so the state
    // is taken here and the checks below compare against it.
    const std::size_t rowsBefore = PriceTest::Rows(calculation.TableText).size();
    const double totalBefore = calculation.PriceTotal;
    const auto sumsBefore = calculation.CategorySums;
    const auto countsBefore = calculation.CategoryCounts;
    double price = -1;
    calculation.AddElement(own, &price);
    // The caller gets the unrounded 1.234, while the row, the category sum and the total take
    // 1.23.
    EXPECT_DOUBLE_EQ(price, 1.234);
    calculation.AddElement(uncounted, nullptr);
    calculation.AddElement(none, &price);
    // Without a price the out value is still written, so the 1.234 of the first call does not
    // remain in it.
    EXPECT_EQ(price, 0);

    const std::vector<Cells> rows = PriceTest::Rows(calculation.TableText);
    ASSERT_EQ(rows.size(), rowsBefore + 2);
    const Cells& first = rows[rows.size() - 2];
    EXPECT_EQ((Cells{first[0], first[3], first[4]}), (Cells{"Eigen", "Dicke 3000", "1.23 EUR"}));
    EXPECT_EQ(rows.back()[4], "2.50 EUR");
    std::array<double, 20> sums = sumsBefore;
    sums[PriceCategory::Pockets] += 1.23;
    sums[PriceCategory::Through] += 2.5;
    // The doubles can be compared exactly because the expected values repeat the same additions on
    // the same starting values.
    EXPECT_EQ(calculation.CategorySums, sums);
    std::array<std::int32_t, 20> counts = countsBefore;
    ++counts[PriceCategory::Printing];
    ++counts[PriceCategory::ColourInfill];
    EXPECT_EQ(calculation.CategoryCounts, counts);
    // The element that gives no price has no line at all.
    EXPECT_EQ(calculation.TypeCounts, (std::map<std::int32_t, std::int32_t>{{21, 2}}));
    // The total adds the rounded row prices, 1.23 + 2.50 = 3.73; the unrounded ones would give
    // 3.734.
    EXPECT_DOUBLE_EQ(calculation.PriceTotal - totalBefore, 3.73);
    // What the elements' prices used is the calculation's.
    EXPECT_EQ(calculation.UsedTools.count(
                  Platte::GetDefaultToolTable(PanelTest::TestSettings()).FindTool(3000, 3000, ToolKind::Cutter, -1)),
              1u);
}

struct CategoryCase {
    const char* name;
    // Puts the element on the given panel, which owns it. The returned pointer is valid while that
    // panel lives.
    std::function<Element*(const std::shared_ptr<Platte>&)> place;
    int category;
};

// A new panel and a new calculation for each case make one element the sole difference between the
// state before and after. Of the 20 categories exactly one may change.
TEST(PriceLines, MilledElementsCountAndSumInTheirCategory)
{
    const auto hole = [](bool blind, bool thread, bool countersink) {
        // The inner function runs later, in the loop over the cases, when the outer one's
        // parameters are gone. It therefore has to copy the three switches; references to them
        // would dangle.
        return [=](const std::shared_ptr<Platte>& panel) {
            auto* h = PriceTest::Place(*panel, std::make_unique<Hole>(panel));
            h->SetDiameter(4000);
            // The pitch here and the countersink sizes below are set whether or not the feature is
            // switched on, so the category has to follow from the switches and not from the sizes.
            h->SetThreadSize(false, 700);
            h->SetBlindHole(blind, 1200);
            h->SetThread(thread ? 1 : 0);
            h->SetCountersunk(countersink ? 1 : 0);
            h->SetCountersinkValues(false, {.holeDia = 4000, .coneDia = 8000});
            h->Update();
            return h;
        };
    };
    const auto contour = [](bool cavity) {
        return [=](const std::shared_ptr<Platte>& panel) {
            auto* c = PriceTest::Place(*panel, std::make_unique<DXFContour>(panel));
            // The current depth is passed back unchanged, so the two contour cases differ in the
            // cavity switch alone.
            c->SetCavity(cavity, c->GetCavityDepth());
            return c;
        };
    };
    // A thread goes before the blind bottom: a blind hole counts as a pocket, but with a thread it
    // counts under Threads.
    const CategoryCase cases[] = {
        {"through hole", hole(false, false, false), PriceCategory::Through},
        {"blind hole", hole(true, false, false), PriceCategory::Pockets},
        {"threaded hole", hole(false, true, false), PriceCategory::Threads},
        {"blind threaded hole", hole(true, true, false), PriceCategory::Threads},
        {"countersunk hole", hole(false, false, true), PriceCategory::Countersinks},
        {"cut-out", [](const auto& panel) { return PriceTest::Place(*panel, std::make_unique<RectHole>(panel)); },
         PriceCategory::Through},
        {"pocket", [](const auto& panel) { return PriceTest::Place(*panel, std::make_unique<Plane>(panel)); },
         PriceCategory::Pockets},
        {"D-hole", [](const auto& panel) { return PriceTest::Place(*panel, std::make_unique<DHole>(panel)); },
         PriceCategory::Through},
        {"curved slot", [](const auto& panel) { return PriceTest::Place(*panel, std::make_unique<SlotCircle>(panel)); },
         PriceCategory::Through},
        {"free contour", contour(false), PriceCategory::Through},
        {"free contour as a cavity", contour(true), PriceCategory::Pockets},
        {"outline", [](const auto& panel) { return panel->GetBorder(); }, PriceCategory::Outline},
    };
    for (const CategoryCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto panel = PriceTest::OutlinedPanel();
        const Element* element = c.place(panel);
        // Without an html target and a sheet base there is no sheet, but prices, sums and counts
        // are still kept.
        TPreisFraes calculation(*panel, nullptr, Platte::GetDefaultToolTable(PanelTest::TestSettings()),
                                PriceTest::Values(), nullptr, "");
        const auto sumsBefore = calculation.CategorySums;
        const auto countsBefore = calculation.CategoryCounts;
        double price = 0;
        calculation.AddElement(*element, &price);
        for (int category = 0; category < 20; ++category) {
            EXPECT_EQ(calculation.CategoryCounts[category] - countsBefore[category], category == c.category ? 1 : 0)
                << category;
            // AddElement hands out the unrounded price while the sums take whole cents, so the
            // rounding is repeated here. The tolerance absorbs the error of the subtraction.
            const double rounded = std::round(price * 100) / 100;
            EXPECT_NEAR(calculation.CategorySums[category] - sumsBefore[category],
                        category == c.category ? rounded : 0.0, 1e-9)
                << category;
        }
    }
}

// With the shipped fonts: a text is priced by what its font engraves, and a
// text of which the font draws nothing is no row and costs nothing (its
// messages name the characters).
TEST(PriceLines, ATextIsPricedByWhatItsFontEngraves)
{
    // A copy of the settings with another font folder goes to the panel; the tool table below
    // still comes from the unchanged test settings.
    GlobalSettingsRecord program = PanelTest::TestSettings();
    program.FontPath = PW_BUILT_FONT_DIR;
    // One character that the font can draw is enough for a price: in "A中" it is the A, while "中文"
    // has none.
    const struct {
        const char* text;
        bool priced;
    } cases[] = {
        {"Größe €5 µm ±", true},
        {"öäü", true},
        {"中文", false},
        {"A中", true},
    };
    for (const auto& c : cases) {
        const auto panel = PriceTest::OutlinedPanelOf(program);
        auto* text = PriceTest::Place(*panel, std::make_unique<TextGravur>(panel));
        // The literals hold UTF-8 bytes; FromUTF8 decodes them independently of the locale.
        text->SetLines({wxString::FromUTF8(c.text)});
        text->Update();
        wxString html;
        TPreisFraes calculation(*panel, &html, Platte::GetDefaultToolTable(PanelTest::TestSettings()),
                                PriceTest::Values(), PriceTest::SheetBase(&html), "");
        const std::size_t rowsBefore = PriceTest::Rows(calculation.TableText).size();
        double price = -1;
        calculation.AddElement(*text, &price);
        const std::vector<Cells> rows = PriceTest::Rows(calculation.TableText);
        EXPECT_EQ(rows.size(), rowsBefore + (c.priced ? 1u : 0u)) << c.text;
        EXPECT_EQ(price > 0, c.priced) << c.text << " " << price;
        EXPECT_EQ(calculation.CategoryCounts[PriceCategory::Engravings], c.priced ? 1 : 0) << c.text;
        // The description carries the text as entered, so for "A中" it also contains the character
        // that is not engraved.
        if (c.priced)
            EXPECT_EQ(rows.back()[3], c.text);
    }
}

// Describes one hole or bolt and the results expected for it. The edge codes come last and default
// to 0, no edge, so a case without edges ends before them, and one with a front edge alone has to
// spell out the 0 for the back.
struct SideCase {
    const char* name;
    std::int32_t material;
    bool customer;
    bool bolt;
    const char* boltId;
    std::int32_t flags;
    bool backSide, frontAfter, backAfter;
    std::int32_t backEdge = 0;  // the back edge's shape code
    std::int32_t frontEdge = 0; // the front edge's shape code
};

// The three results are independent: work on the back, work on the front after the finish and work
// on the back after it. The same flags can land in different ones: reversed and milled afterwards
// on material 2 is BackAfterFinish, but on customer material it is BackSideWork.
TEST(PriceLines, SidesOfTheWorkThatTheCompletionCharges)
{
    constexpr std::int32_t back = ElementFlags::ReverseSide, late = ElementFlags::MillAfterwards;
    const SideCase cases[] = {
        {"reversed hole", 1, false, false, "", back, true, false, false},
        {"reversed hole after coating", 2, false, false, "", back | late, false, false, true},
        {"front hole after coating", 2, false, false, "", late, false, true, false},
        {"after coating of customer material", 2, true, false, "", back | late, true, false, false},
        {"reversed stud after an uncoated finish", 1, false, true, "GU30", back | late, true, false, false},
        {"reversed press nut", 1, false, true, "MU30", back, false, false, false},
        // The back edge of a hole milled after coating lies on the back.
        {"back edge after coating", 2, false, false, "", late, false, true, true, 45},
        {"back edge", 1, false, false, "", 0, true, false, false, 45},
        // The front edge of a reversed hole lies on the back with it.
        {"front edge of a reversed hole after coating", 2, false, false, "", back | late, false, false, true, 0, 45},
        // A coating value without coating: a hole milled afterwards counts,
        // a stud does not.
        {"hole after a coating value", 3, false, false, "", late, false, true, false},
        {"stud after a coating value", 3, false, true, "GU30", late, false, false, false},
    };
    for (const SideCase& c : cases) {
        const auto panel = PriceTest::OutlinedPanel(100000, 50000, 2000, c.material, c.customer);
        Element* element = nullptr;
        if (c.bolt) {
            auto* bolt = PriceTest::Place(*panel, std::make_unique<Bolt>(panel));
            // The nut gets another type before its id, while the GU30 stud keeps the type a new
            // Bolt starts with. The results differ as well: the reversed nut charges no side, the
            // reversed stud on material 1 charges the back.
            if (std::string(c.boltId) == "MU30")
                bolt->SetType("MUPIN1");
            bolt->SetBoltId(c.boltId);
            bolt->Update();
            element = bolt;
        } else {
            element = PriceTest::Place(*panel, std::make_unique<Hole>(panel));
        }
        element->SetFlags(back | late, c.flags);
        if (c.backEdge != 0 || c.frontEdge != 0) {
            // Both depths are set, but one of the two shape codes is 0 in each of these cases, so
            // a single edge is machined.
            element->GetBevel()->SetBackShape(c.backEdge);
            element->GetBevel()->SetBackDepth(500);
            element->GetBevel()->SetFrontShape(c.frontEdge);
            element->GetBevel()->SetFrontDepth(400);
            element->GetBevel()->Update();
            // Without an active bevel the expectations below would be checked on a plain hole, so
            // the test stops here.
            ASSERT_TRUE(element->HasActiveBevel());
        }
        TPreisFraes calculation(*panel, nullptr, Platte::GetDefaultToolTable(PanelTest::TestSettings()),
                                PriceTest::Values(), nullptr, "");
        calculation.AddElement(*element, nullptr);
        EXPECT_EQ(calculation.BackSideWork, c.backSide) << c.name;
        EXPECT_EQ(calculation.FrontAfterFinish, c.frontAfter) << c.name;
        EXPECT_EQ(calculation.BackAfterFinish, c.backAfter) << c.name;
        // The box is compared where late work on the back is expected; for the other cases its
        // content is left open.
        if (c.backAfter) {
            // The position is that of the reference point, so the offset is taken off to reach the
            // lower corner. The box has the element's own size: a bevelled edge does not widen it.
            const Halvorn::Point<long, 3u> lower(element->GetPosition().x - element->GetRefOffset().x,
                                                 element->GetPosition().y - element->GetRefOffset().y);
            EXPECT_EQ(calculation.BackAfterFinishBox.min, lower);
            const Halvorn::Point<long, 3u> upper(lower.x + element->GetSize().x, lower.y + element->GetSize().y);
            EXPECT_EQ(calculation.BackAfterFinishBox.max, upper);
        }
    }
}

} // namespace
