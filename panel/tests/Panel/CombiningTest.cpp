// Combining elements: overlapping pockets into a free contour, through cuts
// into the panel outline, each in one undo step.
#include "EditingPanel.h"

#include "Panel/Elements/DXFContour.h"
#include "Panel/Elements/Plane.h"
#include "Panel/Elements/RectHole.h"
#include "Panel/Model/Bevel.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/UndoStep.h"

#include <gtest/gtest.h>

using namespace Halvorn::PWCore;

namespace {

// The helpers append elements directly and return pointers to what the panel owns. Tests take
// their undo count and their bytes after these calls, so that only the combining is measured.
struct Combining : PanelTest::EditingPanel {
    // The position is the centre of the circle: a pocket at x 30000 with diameter 10000 reaches
    // from 25000 to 35000.
    Element* AddPocket(std::int32_t x, std::int32_t y, std::int32_t diameter, std::int32_t depth)
    {
        auto pocket = std::make_unique<Plane>(panel);
        pocket->SetPocketShape(PlaneShape::Circle);
        pocket->SetSize(diameter, diameter);
        pocket->SetPocketDepth(depth);
        pocket->SetUnitSystem(0);
        pocket->SetPosition({x, y});
        pocket->Update();
        Element* added = panel->AppendElement(std::move(pocket));
        // The local pointer is empty after the move, so the id is settled through the element that
        // now lies in the panel.
        panel->MakeIdsUnique(*added);
        return added;
    }

    // The position is the centre here too, so a cut-out centred on an edge of the outline lies
    // half outside it.
    Element* AddCutOut(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height)
    {
        auto cutOut = std::make_unique<RectHole>(panel);
        cutOut->SetSize(width, height);
        cutOut->SetUnitSystem(0);
        cutOut->SetPosition({x, y});
        cutOut->Update();
        Element* added = panel->AppendElement(std::move(cutOut));
        panel->MakeIdsUnique(*added);
        return added;
    }

    Element* AddRoundHole(std::int32_t x, std::int32_t y, std::int32_t diameter)
    {
        Element* added = panel->AppendElement(MakeHole(x, y, diameter));
        panel->MakeIdsUnique(*added);
        return added;
    }

    // Combined elements stay on the panel and are only flagged as help elements, so their pointers
    // can still be read after combining.
    static bool IsHelp(const Element* element) { return (element->GetFlags() & ElementFlags::HelpElement) != 0; }
};

} // namespace

TEST_F(Combining, OverlappingPocketsBecomeOneFreeContour)
{
    Element* a = AddPocket(30000, 25000, 10000, 1000);
    // The centres are 6 mm apart, less than the diameter of 10 mm, so the two circles overlap.
    Element* b = AddPocket(36000, 25000, 10000, 1000);
    const auto before = Bytes();
    const std::int32_t undoSteps = panel->GetUndoCount();

    // Mode 0 joins the elements into a free contour; the tests with mode 1 cut them out of the
    // outline.
    panel->CombineElements({a, b}, 0);

    ASSERT_EQ(panel->GetUndoCount(), undoSteps + 1);
    // The new contour is appended last. The assertion on the cast stops the test before a null
    // pointer is used.
    auto* contour = dynamic_cast<DXFContour*>(TopLevel().back());
    ASSERT_NE(contour, nullptr);
    EXPECT_EQ(contour->GetFile()->Name,
              wxString::Format("contour#%u.dxf", static_cast<unsigned>(contour->GetFile()->FileId)));
    EXPECT_EQ(contour->GetDepth(), 1000);
    EXPECT_TRUE(contour->IsCavity());
    // The union spans both circles: 25 to 41 mm by 20 to 30 mm.
    EXPECT_NEAR(contour->GetSize().x, 16000, 20);
    EXPECT_NEAR(contour->GetSize().y, 10000, 20);
    // The middle of 25 and 41 mm is 33 mm.
    EXPECT_NEAR(contour->GetPosition().x, 33000, 20);
    EXPECT_TRUE(IsHelp(a));
    EXPECT_TRUE(IsHelp(b));
    EXPECT_FALSE(IsHelp(contour));
    EXPECT_EQ(panel->GetSelection(), (std::vector<Element*>{contour}));

    panel->Undo();
    // After the undo the contour is only looked up by its pointer, not read through it.
    EXPECT_FALSE(panel->ContainsElement(contour));
    EXPECT_FALSE(IsHelp(a));
    EXPECT_FALSE(IsHelp(b));
    EXPECT_EQ(Bytes(), before);
}

TEST_F(Combining, NothingToCombineChangesNothing)
{
    // Pockets of different depths, pockets apart, and for the outline a
    // hole that lies inside it without touching its edge.
    Element* shallow = AddPocket(30000, 25000, 10000, 1000);
    // This pocket overlaps the shallow one, so the depth alone, 1500 against 1000, keeps them from
    // combining. The next one has the same depth but starts 30 mm beyond the shallow one's edge.
    Element* deep = AddPocket(36000, 25000, 10000, 1500);
    Element* apart = AddPocket(70000, 25000, 10000, 1000);
    const struct {
        const char* name;
        std::vector<Element*> elements;
        std::int32_t mode;
    } cases[] = {{"different depths", {shallow, deep}, 0}, {"apart", {shallow, apart}, 0}, {"inside", {first}, 1}};
    // One snapshot serves all cases, because none of them may alter the panel.
    const auto before = Bytes();
    const std::int32_t undoSteps = panel->GetUndoCount();
    for (const auto& c : cases) {
        panel->CombineElements(c.elements, c.mode);
        EXPECT_EQ(panel->GetUndoCount(), undoSteps) << c.name;
        EXPECT_EQ(Bytes(), before) << c.name;
    }
}

TEST_F(Combining, AStripCutOffMakesTheOutlineSmallerAndMovesTheRest)
{
    // A cut-out 20 mm wide over each edge in turn takes 10 mm off: the
    // outline becomes the smaller rectangle the right way round, and the
    // hole at (20, 20) moves with the outline's lower left corner.
    const struct {
        // The strips overhang the 100 x 50 mm outline at both ends, so no corner is left over. The
        // bottom one covers y from -10 to 10 mm: the height drops to 40 mm and the hole's y from
        // 20 to 10 mm. Cuts at the top and right leave the lower left corner, and with it the
        // hole, in place.
        const char* edge;
        long x, y;
        std::int32_t width, height;
        std::int32_t outlineWidth, outlineHeight;
        Point hole;
    } cases[] = {{"bottom", 50000, 0, 120000, 20000, 100000, 40000, {20000, 10000}},
                 {"top", 50000, 50000, 120000, 20000, 100000, 40000, {20000, 20000}},
                 {"left", 0, 25000, 20000, 70000, 90000, 50000, {10000, 20000}},
                 {"right", 100000, 25000, 20000, 70000, 90000, 50000, {20000, 20000}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edge);
        Element* strip = AddCutOut(c.x, c.y, c.width, c.height);
        // Taken with the strip already on the panel, since the undo brings back that state and not
        // the one before the strip.
        const auto before = Bytes();
        const std::int32_t undoSteps = panel->GetUndoCount();

        panel->CombineElements({strip}, 1);

        ASSERT_EQ(panel->GetUndoCount(), undoSteps + 1);
        EXPECT_EQ(outline->GetBorderShape(), BorderShape::Rectangle);
        EXPECT_NEAR(outline->GetWidth(), c.outlineWidth, 2);
        EXPECT_NEAR(outline->GetHeight(), c.outlineHeight, 2);
        EXPECT_NEAR(first->GetPosition().x, c.hole.x, 2);
        EXPECT_NEAR(first->GetPosition().y, c.hole.y, 2);
        EXPECT_TRUE(IsHelp(strip));
        EXPECT_FALSE(IsHelp(outline));

        panel->Undo();
        EXPECT_EQ(Bytes(), before);
        panel->ClearSelection(0);
        // The undo leaves the strip as an ordinary cut-out, so it is taken off before the next
        // case. The selection is cleared first so that it cannot still hold the strip.
        panel->UnlinkElement(strip);
    }
}

TEST_F(Combining, ARoundCutAcrossACornerGivesAContourOutline)
{
    // The circle's centre is the upper right corner itself, so only a quarter of it, with a radius
    // of 10 mm, lies inside the outline.
    Element* corner = AddRoundHole(100000, 50000, 20000);
    const std::int32_t refPoint = outline->GetRefPoint();

    panel->CombineElements({corner}, 1);

    EXPECT_EQ(outline->GetBorderShape(), BorderShape::Contour);
    ASSERT_NE(outline->GetDXFFile(), nullptr);
    EXPECT_EQ(outline->GetDXFFile()->Name,
              wxString::Format("panel_#%u.dxf", static_cast<unsigned>(outline->GetDXFFile()->FileId)));
    EXPECT_EQ(outline->GetRefPoint(), refPoint);
    EXPECT_TRUE(IsHelp(corner));
    // A quarter of the 20 mm circle is gone from the 100 x 50 mm panel.
    const Halvorn::Point<long, 3u> size = outline->GetSize();
    // The size stays the same because the right edge below 40 mm and the top edge left of 90 mm
    // still reach the old limits.
    EXPECT_NEAR(size.x, 100000, 20);
    EXPECT_NEAR(size.y, 50000, 20);
}

TEST_F(Combining, TheFreeContourTakesTheSmallestToolAndTheCommonEdgeMachining)
{
    // Edge machining carried over only where every pocket has the same;
    // otherwise message 4 on the free contour.
    const BevelSettings chamfer{45, 0, 500, 0, false};
    const struct {
        const char* name;
        bool bevelOnBoth;
        bool carried;
    } cases[] = {{"both chamfered", true, true}, {"one chamfered", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Element* a = AddPocket(30000, 25000, 10000, 1000);
        Element* b = AddPocket(36000, 25000, 10000, 1000);
        // The automatic tool choice is switched off before each diameter is set. The tools differ,
        // so the expected 2000 shows that the smaller one is taken.
        for (auto [pocket, tool] : {std::pair{a, 2000}, std::pair{b, 3000}}) {
            pocket->SetAutoTool(false);
            pocket->SetToolDiameter(tool);
        }
        // Both pockets get the same settings, so "both chamfered" is the case with common edge
        // machining; with one chamfered there is nothing common to carry over.
        for (Element* pocket : c.bevelOnBoth ? std::vector<Element*>{a, b} : std::vector<Element*>{a}) {
            const Bevel edge(panel, pocket, chamfer);
            pocket->CreateBevel(&edge);
            pocket->Update();
        }
        panel->CombineElements({a, b}, 0);
        auto* contour = dynamic_cast<DXFContour*>(TopLevel().back());
        ASSERT_NE(contour, nullptr);
        EXPECT_EQ(contour->GetToolDiameter(), 2000);
        EXPECT_EQ(contour->HasActiveBevel(), c.carried);
        bool edgeWarning = false;
        // The warning is recognised by a word of its German text, so rewording that message
        // affects this test.
        for (const ElementMessage& message : contour->GetMessages(2))
            edgeWarning |= message.text.Contains(L"Kantenbearbeitung");
        EXPECT_EQ(edgeWarning, !c.carried);
        // Removes the contour but keeps the two pockets. The next case adds a new pair at the same
        // places and passes only that pair to the combining.
        panel->Undo();
    }
}
