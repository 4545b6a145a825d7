// The order-data pane filled from the current canvas: the outline's remark,
// the layout warning, the order text and the filter list of the mode.
#include "Documents.h"
#include "MainFrameHarness.h"

#include "CanvasPlatte.h"
#include "dlgOther/OrderDataPane.h"

#include "Panel/Elements/Border.h"
#include "Panel/Elements/GravurItem.h"

#include <gtest/gtest.h>

using namespace TestSupport;

TEST(OrderDataPane, TheCanvasFillsThePageAndTheList)
{
    ShownMainFrame frame;
    auto panel = PanelWithHoles({});
    panel->GetBorder()->Remark = "Bitte entgraten";
    hvnCanvasPlatte* canvas = frame->AddCanvasPage("a.plw", true, panel);
    hvnAuftragsdaten* pane = frame->GetOrderDataPane();
    ASSERT_NE(pane, nullptr);

    canvas->SetProductionHelperMode(0);
    canvas->UpdateOrderDataPane();
    EXPECT_EQ(pane->GetRemark(), "Bitte entgraten");
    EXPECT_EQ(pane->GetWarning(), "Nicht auslegen!") << "nothing is engraved";
    EXPECT_EQ(pane->GetOrderText(), "<BR>") << "no order information is held";
    ASSERT_EQ(pane->GetChoiceLabels().size(), 1u);
    EXPECT_EQ(pane->GetChoiceLabels()[0], "Alle Farben");

    auto line = std::make_unique<Halvorn::PWCore::GravurItem>(panel);
    line->Color = 5;
    line->Update();
    panel->AppendElement(std::move(line));
    canvas->SetOrderIdentity("PLW:4711/2#1", 4711, 2, 1, 0);
    canvas->SetSelectedOrderLine(1);
    canvas->UpdateOrderDataPane();
    EXPECT_TRUE(pane->GetWarning().empty());
    EXPECT_EQ(pane->GetOrderText(), "Original Kundendatei");
    EXPECT_EQ(pane->GetChoiceValues().size(), 2u);
    EXPECT_EQ(pane->GetChoiceRow(), 1);

    canvas->SetProductionHelperMode(1);
    canvas->UpdateOrderDataPane();
    ASSERT_EQ(pane->GetChoiceLabels().size(), 1u);
    EXPECT_EQ(pane->GetChoiceLabels()[0], "Keine");
    // The pane keeps its own copy of the values.
    canvas->GetOrderDataLines().push_back("changed");
    EXPECT_EQ(pane->GetChoiceValues().size(), 1u);
}
