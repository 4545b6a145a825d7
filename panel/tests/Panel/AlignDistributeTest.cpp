// Aligning and distributing the selection: anchors by edges, centres and
// reference points, the panel and its margins as range, equal gaps, and one
// undo step that takes it all back.
#include "PanelConfiguration.h"
#include "TestElement.h"

#include "Panel/AlignMode.h"
#include "Panel/Elements/Border.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Elements/RectHole.h"
#include "Panel/Model/Element.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Platte.h"
#include "Panel/UndoStep.h"

#include <gtest/gtest.h>

using namespace Halvorn::PWCore;

namespace {

// An outline of 120 x 50 mm at the origin.
struct AlignDistribute : testing::Test {
    // The panel member is built by its initializer before this body runs, so the border can be
    // given it here. The configuration is set before the border is sized.
    AlignDistribute()
    {
        PanelTest::UseConfiguration();
        auto border = std::make_unique<Border>(panel);
        border->SetSize(120000, 50000);
        border->SetThickness(2000);
        border->Update();
        panel->AppendElement(std::move(border));
    }

    // Appends a 3 mm hole and adds it to the selection. The panel takes ownership and the pointer
    // returned only refers to it. The order of calls is the order of selection, which several
    // tests rely on.
    Element* AddHole(std::int32_t x, std::int32_t y)
    {
        auto hole = std::make_unique<Hole>(panel);
        hole->SetDiameter(3000);
        hole->SetPosition({x, y});
        hole->Update();
        Element* placed = panel->AppendElement(std::move(hole));
        panel->SelectElement(placed, false, true, true);
        return placed;
    }

    // A cut-out of the width whose left edge is at left.
    Element* AddCutOut(std::int32_t left, std::int32_t width)
    {
        auto cutOut = std::make_unique<RectHole>(panel);
        cutOut->SetSize(width, 5000);
        cutOut->SetPosition({0, 20000});
        cutOut->Update();
        // The reference offset is read after Update, so the place is set in two steps. Adding it
        // to left makes Left() give exactly left again.
        cutOut->SetPosition({left + cutOut->GetRefOffset().x, 20000});
        Element* placed = panel->AppendElement(std::move(cutOut));
        panel->SelectElement(placed, false, true, true);
        return placed;
    }

    static long Left(const Element& e) { return e.GetPosition().x - e.GetRefOffset().x; }

    std::shared_ptr<Platte> panel = PanelTest::MakePanel();
};

TEST_F(AlignDistribute, CentresSpreadWithinTheSelection)
{
    Element* a = AddHole(0, 10000);
    Element* b = AddHole(10000, 30000);
    Element* c = AddHole(50000, 20000);
    // The outer holes at 0 and 50000 are the range, so the middle one belongs at 25000. None
    // leaves y alone.
    panel->DistributeSelection(AlignMode::Centre, AlignMode::None, 0);
    EXPECT_EQ(a->GetPosition().x, 0);
    EXPECT_EQ(b->GetPosition().x, 25000);
    EXPECT_EQ(c->GetPosition().x, 50000);
    EXPECT_EQ(b->GetPosition().y, 30000) << "the other axis stays";
    // Only an element that really moves is marked changed; a already stands at its target.
    EXPECT_TRUE(b->GetFlags() & ElementFlags::Changed);
    EXPECT_FALSE(a->GetFlags() & ElementFlags::Changed);
    EXPECT_EQ(panel->GetUndoCount(), 1);
    EXPECT_EQ(panel->GetUndoHistory().GetUndoKind(), UndoKind::Repositioned);
    panel->Undo();
    EXPECT_EQ(b->GetPosition().x, 10000);
}

TEST_F(AlignDistribute, RangesAndEqualGaps)
{
    // The three lists run in parallel by selection order: after must be as long as before, and
    // widths too unless it is empty.
    struct Case {
        const char* name;
        std::int32_t reference;
        std::int32_t mode;
        std::vector<long> before; // hole x or, with widths, cut-out left edges
        std::vector<std::int32_t> widths;
        std::vector<long> after;
    };
    // Targets go out by position, not by selection. In "panel" the hole at 7000 is the middle one
    // and gets 60000, while the one at 60000 gets 120000. For equal gaps the span of 100000 less
    // 40000 of widths leaves two gaps of 30000, so the second left edge is 10000 + 30000 = 40000.
    // Equal positions keep the order of selection.
    const Case cases[] = {
        {"panel with margins",
         AlignReference::PanelWithMargins,
         AlignMode::Reference,
         {5000, 7000},
         {},
         {20000, 100000}},
        {"panel", AlignReference::Panel, AlignMode::Reference, {5000, 60000, 7000}, {}, {0, 120000, 60000}},
        {"equal gaps", 0, AlignMode::EqualGaps, {0, 15000, 90000}, {10000, 20000, 10000}, {0, 40000, 90000}},
        {"equal anchors in selection order", 0, AlignMode::Reference, {10000, 10000, 30000}, {}, {10000, 20000, 30000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Elements of earlier cases stay on the panel; clearing the selection keeps them out of
        // this distribution.
        panel->ClearSelection(0);
        std::vector<Element*> elements;
        for (std::size_t i = 0; i < c.before.size(); ++i)
            elements.push_back(c.widths.empty() ? AddHole(c.before[i], 20000) : AddCutOut(c.before[i], c.widths[i]));
        panel->DistributeSelection(c.mode, AlignMode::None, c.reference);
        for (std::size_t i = 0; i < elements.size(); ++i)
            EXPECT_EQ(c.widths.empty() ? elements[i]->GetPosition().x : Left(*elements[i]), c.after[i]) << i;
    }
}

TEST_F(AlignDistribute, VerticalTopsToTheLastSelected)
{
    Element* a = AddHole(10000, 10000);
    Element* b = AddHole(20000, 30000);
    Element* last = AddHole(30000, 25000);
    panel->AlignSelection(AlignMode::None, AlignMode::Low, AlignReference::LastSelected);
    // In y, Low is checked on the edge with the greater y: the lower edge plus the height.
    const long top = last->GetPosition().y - last->GetRefOffset().y + last->GetSize().y;
    for (const Element* e : {a, b, last})
        EXPECT_EQ(e->GetPosition().y - e->GetRefOffset().y + e->GetSize().y, top);
    EXPECT_EQ(last->GetPosition().y, 25000);
    EXPECT_EQ(a->GetPosition().x, 10000);
    // The reference element itself is neither moved nor marked.
    EXPECT_FALSE(last->GetFlags() & ElementFlags::Changed);
    EXPECT_EQ(panel->GetUndoHistory().GetUndoKind(), UndoKind::Repositioned);
}

TEST_F(AlignDistribute, LeftEdgesToTheFirstSelected)
{
    Element* first = AddCutOut(30000, 10000);
    Element* other = AddCutOut(5000, 20000);
    // The widths differ, so equal left edges cannot come from aligned centres, which end at 35000
    // and 40000.
    panel->AlignSelection(AlignMode::Low, AlignMode::None, AlignReference::FirstSelected);
    EXPECT_EQ(Left(*first), 30000);
    EXPECT_EQ(Left(*other), 30000);
}

TEST_F(AlignDistribute, SingleElementByReferenceGoesToThePanelCentre)
{
    Element* hole = AddHole(10000, 10000);
    // A lone element has no other to align to, so the middle of the 120 x 50 mm outline is the
    // target. Both axes share one undo step.
    panel->AlignSelection(AlignMode::Reference, AlignMode::Reference, AlignReference::FirstSelected);
    EXPECT_EQ(hole->GetPosition().x, 60000);
    EXPECT_EQ(hole->GetPosition().y, 25000);
    EXPECT_EQ(panel->GetUndoCount(), 1);
}

TEST_F(AlignDistribute, TooFewElementsChangeNothing)
{
    // Nothing is selected for this call, and just one hole for the distribution below. Adding the
    // hole makes no undo step either, so the count stays 0.
    panel->AlignSelection(AlignMode::Low, AlignMode::Low, 0);
    AddHole(10000, 10000);
    panel->DistributeSelection(AlignMode::Centre, AlignMode::Centre, 0);
    EXPECT_EQ(panel->GetUndoCount(), 0);
}

} // namespace
