// The price lines of the elements: names, descriptions, categories, the
// edge machining after its owner and the sides the completion charges.
#include "PriceFixture.h"
#include "SheetCells.h"
#include "TestElement.h"

#include "Font/FontInfoList.h"
#include "Panel/Elements/Bolt.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Elements/Plane.h"
#include "Panel/Elements/TextGravur.h"
#include "Panel/Model/Bevel.h"

#include <gtest/gtest.h>

using namespace Halvorn::PWCore;
using PriceTest::Cells;

namespace {

TEST(PriceLines, EdgeMachiningRowFollowsItsOwner)
{
    const auto panel = PriceTest::OutlinedPanel(20000, 10000);
    Border* outline = panel->GetBorder();
    outline->GetBevel()->SetFrontShape(45);
    outline->GetBevel()->SetFrontDepth(1000);
    outline->Update();
    ASSERT_DOUBLE_EQ(outline->GetBevel()->GetMachinedEdgeLength(), 60000);
    wxString html;
    TPreisFraes calculation(*panel, &html, Platte::GetDefaultToolTable(), "Preise", "");
    calculation.AddElement(*outline, nullptr);
    const std::vector<Cells> rows = PriceTest::Rows(calculation.TableText);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[rows.size() - 2][0], "Rahmen");
    EXPECT_EQ(rows.back()[0], "Kantenb.");
    EXPECT_EQ(rows.back()[3], "Vordere Kante: Fase 45° / Tiefe: 1.00 mm / Länge: 60.00 mm");
    EXPECT_EQ(calculation.CategoryCounts[PriceCategory::EdgeMachining], 1);
    EXPECT_EQ(calculation.TypeCounts, (std::map<std::int32_t, std::int32_t>{{2, 1}, {60, 1}}));
}

TEST(PriceLines, DescriptionsAndCategoriesByType)
{
    const auto panel = PriceTest::OutlinedPanel();
    auto* hole = PriceTest::Place(*panel, std::make_unique<Hole>(panel));
    hole->Diameter = 4000;
    hole->CoreDiameter = 3400;
    hole->Pitch = 700;
    hole->Thread = 1;
    hole->Countersunk = 1;
    hole->ConeDia = 8000;
    hole->SinkDepth = hole->ConeDepth = 0;
    auto* pocket = PriceTest::Place(*panel, std::make_unique<Plane>(panel));
    pocket->Shape = PlaneShape::CircleInRectangle;
    pocket->Width = pocket->Height = 10000;
    pocket->InnerH = 5000;
    pocket->Depth = 500;
    auto* other =
        static_cast<PanelTest::TestElement*>(panel->AppendElement(std::make_unique<PanelTest::TestElement>(panel, 20)));
    wxString html;
    TPreisFraes calculation(*panel, &html, Platte::GetDefaultToolTable(), "Preise", "");
    for (const Element* element :
         {static_cast<const Element*>(hole), static_cast<const Element*>(pocket), static_cast<const Element*>(other)})
        calculation.AddElement(*element, nullptr);
    const std::vector<Cells> rows = PriceTest::Rows(calculation.TableText);
    ASSERT_GE(rows.size(), 3u);
    const Cells& holeRow = rows[rows.size() - 3];
    EXPECT_EQ(holeRow[0], "Bohrung");
    EXPECT_EQ(holeRow[3], "Durchmesser: 3.40 mm (mit Senkung)");
    EXPECT_EQ(rows[rows.size() - 2][3], "Kreis (⌀ 5.00 mm) in Rechteck (10.00 mm x 10.00 mm) / Tiefe: 0.50 mm");
    // A type without a rule: empty texts, price 0, no category.
    EXPECT_EQ((Cells{rows.back()[0], rows.back()[3], rows.back()[4]}), (Cells{"", "", "0.00 EUR"}));
    EXPECT_EQ(calculation.CategoryCounts[PriceCategory::Countersinks], 1);
    EXPECT_EQ(calculation.CategoryCounts[PriceCategory::Threads], 0);
    EXPECT_EQ(calculation.CategoryCounts[PriceCategory::Pockets], 1);
}

// With the shipped fonts: a text is priced by what its font engraves, and a
// text of which the font draws nothing is no row and costs nothing (its
// messages name the characters).
TEST(PriceLines, ATextIsPricedByWhatItsFontEngraves)
{
    FontInfoList::Get(PW_BUILT_FONT_DIR, PW_SHIPPED_CONFIG_DIR);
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
        const auto panel = PriceTest::OutlinedPanel();
        auto* text = PriceTest::Place(*panel, std::make_unique<TextGravur>(panel));
        text->SetLines({wxString::FromUTF8(c.text)});
        text->Update();
        wxString html;
        TPreisFraes calculation(*panel, &html, Platte::GetDefaultToolTable(), "Preise", "");
        const std::size_t rowsBefore = PriceTest::Rows(calculation.TableText).size();
        double price = -1;
        calculation.AddElement(*text, &price);
        const std::vector<Cells> rows = PriceTest::Rows(calculation.TableText);
        EXPECT_EQ(rows.size(), rowsBefore + (c.priced ? 1u : 0u)) << c.text;
        EXPECT_EQ(price > 0, c.priced) << c.text << " " << price;
        EXPECT_EQ(calculation.CategoryCounts[PriceCategory::Engravings], c.priced ? 1 : 0) << c.text;
        if (c.priced)
            EXPECT_EQ(rows.back()[3], c.text);
    }
}

struct SideCase {
    const char* name;
    std::int32_t material;
    bool customer;
    bool bolt;
    const char* boltId;
    std::int32_t flags;
    bool backSide, frontAfter, backAfter;
    std::int32_t backEdge = 0; // the back edge's shape code
};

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
    };
    for (const SideCase& c : cases) {
        const auto panel = PriceTest::OutlinedPanel(100000, 50000, 2000, c.material, c.customer);
        Element* element = nullptr;
        if (c.bolt) {
            auto* bolt = PriceTest::Place(*panel, std::make_unique<Bolt>(panel));
            if (std::string(c.boltId) == "MU30")
                bolt->SetType("MUPIN1");
            bolt->SetBoltId(c.boltId);
            bolt->Update();
            element = bolt;
        } else {
            element = PriceTest::Place(*panel, std::make_unique<Hole>(panel));
        }
        element->SetFlags(back | late, c.flags);
        if (c.backEdge != 0) {
            element->GetBevel()->SetBackShape(c.backEdge);
            element->GetBevel()->SetBackDepth(500);
            element->GetBevel()->Update();
            ASSERT_TRUE(element->HasActiveBevel());
        }
        TPreisFraes calculation(*panel, nullptr, Platte::GetDefaultToolTable(), "Preise", "");
        calculation.AddElement(*element, nullptr);
        EXPECT_EQ(calculation.BackSideWork, c.backSide) << c.name;
        EXPECT_EQ(calculation.FrontAfterFinish, c.frontAfter) << c.name;
        EXPECT_EQ(calculation.BackAfterFinish, c.backAfter) << c.name;
        if (c.backAfter) {
            const Halvorn::Point<long, 3u> lower(element->GetPosition().x - element->GetRefOffset().x,
                                                 element->GetPosition().y - element->GetRefOffset().y);
            EXPECT_EQ(calculation.BackAfterFinishBox.min, lower);
            const Halvorn::Point<long, 3u> upper(lower.x + element->GetSize().x, lower.y + element->GetSize().y);
            EXPECT_EQ(calculation.BackAfterFinishBox.max, upper);
        }
    }
}

} // namespace
