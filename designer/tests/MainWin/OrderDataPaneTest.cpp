// The order-data pane filled from the current canvas: the outline's remark,
// the layout warning, the order text (the revisions of the order held from a
// fake order server on 127.0.0.1) and the filter list of the mode.
#include "Documents.h"
#include "MainFrameHarness.h"

#include "CanvasPlatte.h"
#include "dlgOther/OrderDataPane.h"

#include "IO/Orders/OrderInfo.h"
#include "Other/GlobalSettings.h"
#include "Other/ServiceSettings.h"
#include "Panel/Elements/Border.h"
#include "Panel/Elements/GravurItem.h"

#include "FakeServer.h"

#include <gtest/gtest.h>

using namespace TestSupport;

namespace {

// The order server's lines for the test's lifetime, with short time-outs;
// the held order is forgotten at both ends.
class OrderServer {
public:
    explicit OrderServer(const std::string& lines)
        : server_([lines](const RecordedRequest&) {
              return CannedReply{200, lines};
          }),
          savedService_(ServiceSettings), savedAddress_(GlobalSettings.OrderInfoScript)
    {
        ServiceSettings.ConnectTimeout = 1;
        ServiceSettings.LowSpeedTime = 1;
        ServiceSettings.OrderInfoTimeout = 1;
        GlobalSettings.OrderInfoScript = wxString::FromUTF8("http://" + server_.HostAndPath("/orderinfo"));
        TheOrderInfo().Retrieve(-1, 0);
    }
    ~OrderServer()
    {
        TheOrderInfo().Retrieve(-1, 0);
        ServiceSettings = savedService_;
        GlobalSettings.OrderInfoScript = savedAddress_;
    }
    OrderServer(const OrderServer&) = delete;
    OrderServer& operator=(const OrderServer&) = delete;

private:
    FakeServer server_;
    ServiceSettingsRecord savedService_;
    wxString savedAddress_;
};

} // namespace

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

// A panel of a later revision shows the texts of the revision before it;
// the first revision is the customer's own file.
TEST(OrderDataPane, TheOrderTextIsThatOfThePreviousRevision)
{
    const OrderServer server("line_no|is_plw|max_rev|rev_data\n"
                             "2|1|3|1:Kunde#_#erste Fassung+*#2:Werkstatt#_#Bohrung versetzt+*#3:Kunde#_#neu\n");
    ASSERT_TRUE(TheOrderInfo().Retrieve(4711, 0));
    ShownMainFrame frame;
    hvnCanvasPlatte* canvas = frame->AddCanvasPage("a.plw", true, PanelWithHoles({}));
    hvnAuftragsdaten* pane = frame->GetOrderDataPane();
    ASSERT_NE(pane, nullptr);
    const struct {
        std::int32_t order, line, revision;
        const char* text;
    } cases[] = {
        {4711, 2, 3, "Werkstatt<BR>Bohrung versetzt"},
        {4711, 2, 2, "Kunde<BR>erste Fassung"},
        {4711, 2, 1, "Original Kundendatei"},
        // Not the held order, or a line it lacks: two empty texts.
        {4712, 2, 3, "<BR>"},
        {4711, 9, 3, "<BR>"},
    };
    for (const auto& c : cases) {
        canvas->SetOrderIdentity(wxString::Format("PLW:%d/%d#%d", c.order, c.line, c.revision), c.order, c.line,
                                 c.revision, 0);
        canvas->UpdateOrderDataPane();
        EXPECT_EQ(pane->GetOrderText(), c.text) << c.order << "/" << c.line << "#" << c.revision;
    }
}
