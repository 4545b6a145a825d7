// The order-data pane filled from the current canvas: the outline's remark,
// the layout warning, the order text (the revisions of the order held from a
// fake order server on 127.0.0.1) and the filter list of the mode.
#include "Support/Documents.h"
#include "Support/MainFrameHarness.h"

#include "Canvas/CanvasPlatte.h"
#include "dlgOther/Common/DialogHost.h"
#include "dlgOther/Panes/OrderDataPane.h"

#include "IO/Orders/OrderInfo.h"
#include "Other/ServiceSettings.h"
#include "Panel/Elements/Border.h"
#include "Panel/Elements/GravurItem.h"
#include "TestSettings.h"

#include "FakeServer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <wx/listctrl.h>

using namespace TestSupport;

namespace {

// The order server's lines for the test's lifetime, with short time-outs.
class OrderServer {
public:
    // The lines are captured by copy because requests arrive after the constructor has returned.
    // Members are initialized before the body runs, so the old settings are saved before the body
    // overwrites them.
    explicit OrderServer(const std::string& lines)
        : server_([lines](const RecordedRequest&) {
              // Every request gets the same answer, whatever order it asks for; the order number a
              // test sees is the one it passed to Retrieve.
              return CannedReply{200, lines};
          }),
          savedService_(PanelTest::TestSettings().Services), savedAddress_(PanelTest::TestSettings().OrderInfoScript)
    {
        PanelTest::TestSettings().Services.ConnectTimeout = 1;
        PanelTest::TestSettings().Services.LowSpeedTime = 1;
        PanelTest::TestSettings().Services.OrderInfoTimeout = 1;
        PanelTest::TestSettings().OrderInfoScript = wxString::FromUTF8("http://" + server_.HostAndPath("/orderinfo"));
    }
    // The body runs before the members are destroyed, so the settings no longer name the server's
    // address by the time the server goes.
    ~OrderServer()
    {
        PanelTest::TestSettings().Services = savedService_;
        PanelTest::TestSettings().OrderInfoScript = savedAddress_;
    }
    // A copy would put the saved settings back a second time, so there is none.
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
    panel->GetBorder()->SetRemark("Bitte entgraten");
    hvnCanvasPlatte* canvas = frame->AddCanvasPage("a.plw", true, panel);
    hvnAuftragsdaten* pane = frame->GetOrderDataPane();
    ASSERT_NE(pane, nullptr);

    // The pane does not follow the canvas by itself here: mode, identity and selected line are set
    // first, and UpdateOrderDataPane then carries them over. That is why each block of this test
    // ends its changes with that call.
    canvas->SetProductionHelperMode(0);
    canvas->UpdateOrderDataPane();
    EXPECT_EQ(pane->GetRemark(), "Bitte entgraten");
    EXPECT_EQ(pane->GetWarning(), "Nicht auslegen!") << "nothing is engraved";
    EXPECT_EQ(pane->GetOrderText(), "<BR>") << "no order information is held";
    // The size is asserted because the next line reads the first entry.
    ASSERT_EQ(pane->GetChoiceLabels().size(), 1u);
    EXPECT_EQ(pane->GetChoiceLabels()[0], "Alle Farben");

    // One engraved line in colour 5 is enough to remove the warning and to add a second entry to
    // the filter list, after the one for all colours. Row 1, chosen below, is that new entry.
    auto line = std::make_unique<Halvorn::PWCore::GravurItem>(panel);
    line->SetColor(5);
    line->Update();
    panel->AppendElement(std::move(line));
    canvas->SetOrderIdentity("PLW:4711/2#1", 4711, 2, 1, 0);
    canvas->SetSelectedOrderLine(1);
    canvas->UpdateOrderDataPane();
    EXPECT_TRUE(pane->GetWarning().empty());
    EXPECT_EQ(pane->GetOrderText(), "Original Kundendatei");
    EXPECT_EQ(pane->GetChoiceValues().size(), 2u);
    EXPECT_EQ(pane->GetChoiceRow(), 1);

    // In this mode the list has a single entry of its own, although the engraved line and its
    // colour are still in the panel.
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
    // In the last column "+*#" ends a revision and "#_#" parts its two texts. Revision 3 is shown
    // with the entry numbered 2, "Werkstatt#_#Bohrung versetzt", which becomes
    // "Werkstatt<BR>Bohrung versetzt"; its own entry, "neu", does not appear.
    const OrderServer server("line_no|is_plw|max_rev|rev_data\n"
                             "2|1|3|1:Kunde#_#erste Fassung+*#2:Werkstatt#_#Bohrung versetzt+*#3:Kunde#_#neu\n");
    ShownMainFrame frame;
    // The order has to be held before the canvas asks for its text. If fetching failed, all cases
    // but that of revision 1 would be misleading, so the test stops here.
    ASSERT_TRUE(frame->OrderLines()->Retrieve(4711, 0, PanelTest::TestSettings().OrderInfoScript,
                                              PanelTest::TestSettings().Services));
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
    // One canvas takes all identities in turn, so each text must replace the one before, including
    // the change from a found text back to the empty pair.
    for (const auto& c : cases) {
        canvas->SetOrderIdentity(wxString::Format("PLW:%d/%d#%d", c.order, c.line, c.revision), c.order, c.line,
                                 c.revision, 0);
        canvas->UpdateOrderDataPane();
        EXPECT_EQ(pane->GetOrderText(), c.text) << c.order << "/" << c.line << "#" << c.revision;
    }
}

namespace {

// Records what the pane asks of the program, as the main window's dialogs'
// host.
class RecordingHost : public DialogHost {
public:
    // Declaring the copy constructor, even as deleted, suppresses the implicit default
    // constructor, so it is asked for explicitly.
    RecordingHost() = default;
    RecordingHost(const RecordingHost&) = delete;
    RecordingHost& operator=(const RecordingHost&) = delete;

    // The host has no panel, canvas or window to offer. These overrides give neutral answers or do
    // nothing, and only the three further down leave a record.
    std::shared_ptr<Halvorn::PWCore::Platte> CurrentPanel() const override { return nullptr; }
    bool CanvasHasFocus() const override { return false; }
    void FocusCanvas() override {}
    void RefreshOrderDataPane() override {}
    void RefreshErrorPane() override {}
    void SetAcceleratorsWanted(bool) override {}
    void ImportDxfOutline(hvnEditElementDlg&) override {}
    wxWindow* MainWindow() const override { return nullptr; }
    // The call is noted before onOpen runs, so anything the callback sets off would appear after
    // it in the list.
    void OpenOrderPosition(int position, int testLevel, int revision) override
    {
        calls.push_back(wxString::Format("open %d %d %d", position, testLevel, revision).utf8_string());
        // Most tests leave the callback unset, and calling an empty std::function throws.
        if (onOpen)
            onOpen();
    }
    void SelectOrderDataRow(const wxString& value, int row) override
    {
        calls.push_back(wxString::Format("choice %s %d", value, row).utf8_string());
    }
    // Captions have a list of their own, so that a change of title does not disturb the expected
    // sequence of calls.
    void SetOrderDataCaption(const wxString& caption) override { captions.push_back(caption.utf8_string()); }

    std::vector<std::string> calls;
    std::vector<std::string> captions;
    std::function<void()> onOpen;
};

// The row is read over the columns the table has at that moment, so a comparison with an expected
// list also checks their number.
std::vector<std::string> TableRow(wxListCtrl& table, long row)
{
    std::vector<std::string> texts;
    for (int column = 0; column < table.GetColumnCount(); ++column)
        texts.push_back(table.GetItemText(row, column).utf8_string());
    return texts;
}

} // namespace

TEST(OrderDataPane, AnOrderFillsTheTableAndTheCaption)
{
    // The columns come in the server's order and are not shown as sent. Thickness gets one decimal
    // and the lengths two, so 160.5 turns into 160.50; a decimal comma is accepted, 3,5 giving
    // 3.5. In the last column the small "t" gives "j", the capital "T" gives "n".
    const OrderServer server("line_no|is_plw|qty|matname|thickness|height|width|max_rev|customer_filename|customermat\n"
                             "1|1|5|Alu eloxiert|2|100|160.5|3|Front.plw|t\n"
                             "2|1|1|Acryl|3,5|50|80|1|Deckel.plw|T\n");
    ShownMainFrame frame;
    hvnAuftragsdaten* pane = frame->GetOrderDataPane();
    ASSERT_NE(pane, nullptr);
    ASSERT_TRUE(frame->OrderLines()->Retrieve(815, 0, PanelTest::TestSettings().OrderInfoScript,
                                              PanelTest::TestSettings().Services));
    // LoadOrder shows the order the window already holds, so it comes after Retrieve.
    pane->LoadOrder();
    wxListCtrl& table = *pane->GetOrderTable();
    // The number is padded to six digits: 815 becomes 000815.
    EXPECT_EQ(pane->GetCaption(), "Auftragsdaten [000815]");
    ASSERT_EQ(table.GetColumnCount(), 9);
    EXPECT_EQ(table.GetItemCount(), 2);
    EXPECT_EQ(TableRow(table, 0),
              (std::vector<std::string>{"1", "5", "Alu eloxiert", "2.0", "100.00", "160.50", "3", "Front.plw", "j"}));
    EXPECT_EQ(TableRow(table, 1),
              (std::vector<std::string>{"2", "1", "Acryl", "3.5", "50.00", "80.00", "1", "Deckel.plw", "n"}));
    // A list item is filled only with what its mask names, so the text has to be requested before
    // the column is read.
    wxListItem header;
    header.SetMask(wxLIST_MASK_TEXT);
    table.GetColumn(4, header);
    EXPECT_EQ(header.GetText(), wxString::FromUTF8("Höhe"));
    frame->ShowOrderDataPane(true);
    Settle();
    std::filesystem::create_directories(PW_SCREENSHOT_DIR);
    EXPECT_TRUE(SaveWindowPicture(frame.get(), std::string(PW_SCREENSHOT_DIR) + "/order-data-pane.png"));

    // The row of the position is marked; another order or position marks
    // none and puts the focus on the first row.
    const struct {
        std::int32_t order, position;
        long selected; // -1: none
    } lines[] = {{815, 2, 1}, {815, 1, 0}, {815, 7, -1}, {816, 1, -1}};
    // Positions are the order's line numbers and rows count from 0, so position 2 is row 1. The
    // cases build on each other: after 815/1 has marked row 0, position 7 has to clear the mark.
    // For order 816 the position number exists in the table, but the order is another one.
    for (const auto& c : lines) {
        pane->SelectLine(c.order, c.position);
        // Starting from -1, the search covers the table from its first row and gives -1 if no row
        // is selected.
        EXPECT_EQ(table.GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), c.selected) << c.position;
        if (c.selected < 0) {
            EXPECT_EQ(table.GetItemState(0, wxLIST_STATE_FOCUSED), wxLIST_STATE_FOCUSED);
        }
    }
    // Marking a row from the program must not leave the pane in the state of opening a position.
    EXPECT_FALSE(pane->IsOpening());

    // Clearing goes further than the table: the order the window holds is dropped as well and its
    // number becomes -1. The columns go with the rows, and the page keeps only its empty frame.
    pane->ClearOrder();
    EXPECT_EQ(frame->OrderLines()->OrderNumber(), -1);
    EXPECT_EQ(table.GetColumnCount(), 0);
    EXPECT_EQ(pane->GetCaption(), "Auftragsdaten");
    EXPECT_EQ(pane->GetChoiceLabels().size(), 0u);
    EXPECT_EQ(pane->GetPage(), "<html><body bgcolor=\"#FFFFFF\"><font size=-1></font></body></html>");
}

// Two main windows in one process: the order one of them fetched is held by
// it alone; the other's pane shows no order.
TEST(OrderDataPane, EachMainWindowHoldsTheOrderItFetched)
{
    const OrderServer server("line_no|is_plw\n3|1\n");
    ShownMainFrame first;
    ShownMainFrame second;
    ASSERT_TRUE(first->OrderLines()->Retrieve(815, 0, PanelTest::TestSettings().OrderInfoScript,
                                              PanelTest::TestSettings().Services));
    first->GetOrderDataPane()->LoadOrder();
    // The second pane is loaded too, so its empty table comes from its own window holding no order
    // and not from a missing call.
    second->GetOrderDataPane()->LoadOrder();
    EXPECT_EQ(first->GetOrderDataPane()->GetCaption(), "Auftragsdaten [000815]");
    EXPECT_EQ(second->GetOrderDataPane()->GetCaption(), "Auftragsdaten");
    EXPECT_EQ(second->OrderLines()->OrderNumber(), -1);
    EXPECT_EQ(second->GetOrderDataPane()->GetOrderTable()->GetItemCount(), 0);
}

TEST(OrderDataPane, PickingARowOpensItsPositionOnce)
{
    const OrderServer server("line_no|is_plw\n3|1\n4|1\n");
    // The window keeps a pointer to the host, so the host is declared first and is destroyed last.
    RecordingHost host;
    ShownMainFrame frame(PanelTest::TestSettings(), nullptr, &host);
    hvnAuftragsdaten* pane = frame->GetOrderDataPane();
    // The second argument, 2, is the test level; it returns as the middle number of the recorded
    // call.
    ASSERT_TRUE(frame->OrderLines()->Retrieve(4711, 2, PanelTest::TestSettings().OrderInfoScript,
                                              PanelTest::TestSettings().Services));
    pane->LoadOrder();
    // A selection while the position opens (the opened document's page
    // becoming active) opens nothing more.
    host.onOpen = [&] {
        wxListEvent again(wxEVT_LIST_ITEM_SELECTED, pane->GetOrderTable()->GetId());
        // Row 0 differs from the row picked below, so a second opening would show up as a call for
        // position 3.
        again.m_itemIndex = 0;
        pane->GetOrderTable()->GetEventHandler()->ProcessEvent(again);
    };
    wxListEvent picked(wxEVT_LIST_ITEM_SELECTED, pane->GetOrderTable()->GetId());
    picked.m_itemIndex = 1;
    // The event is handled before this call returns, nested selection included, so the result can
    // be checked at once.
    pane->GetOrderTable()->GetEventHandler()->ProcessEvent(picked);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"open 4 2 -1"}));
    // The state has to be cleared once the opening is over, or later picks would be ignored.
    EXPECT_FALSE(pane->IsOpening());
}

TEST(OrderDataPane, NotesAndHighlightChoices)
{
    RecordingHost host;
    ShownMainFrame frame(PanelTest::TestSettings(), nullptr, &host);
    hvnAuftragsdaten* pane = frame->GetOrderDataPane();
    // The page does not follow the order of the arguments: the second comes first in blue, then
    // the first in red, then the third in orange. A line break in the blue text also draws a rule,
    // one in the red text does not, and markup in the third passes through as it is.
    pane->ShowNotes("rot\nzwei", "blau\nzwei", "Kunde<BR>neu");
    EXPECT_EQ(pane->GetPage(), "<html><body bgcolor=\"#FFFFFF\"><font size=-1>"
                               "<font color=\"#0000FF\">blau<br><hr>zwei</font><br>"
                               "<font color=\"#FF0000\">rot<br>zwei</font><br>"
                               "<font color=\"#FF8000\">Kunde<BR>neu</font><br></font></body></html>");

    // Labels and values run in parallel and the row number ties them together: row 2 shows "rot"
    // and stands for "1".
    wxArrayString labels, values;
    for (const char* text : {"Alle Farben", "schwarz", "rot"})
        labels.push_back(text);
    for (const char* text : {"-9999", "5", "1"})
        values.push_back(text);
    pane->SetHighlightChoices(labels, values, 2);
    // The canvas's values may go: the pane keeps its own.
    values.clear();
    // The selection starts at row 2, the last of three, so the next one is row 0 and the host
    // hears "choice -9999 0".
    pane->SelectNextChoice();
    EXPECT_EQ(pane->GetChoiceRow(), 0) << "after the last comes the first";
    EXPECT_FALSE(pane->ResetChoice()) << "the first is selected";
    // From row 0 this moves to row 1, which reports "choice 5 1"; the reset then returns to row 0
    // and reports again.
    pane->SelectNextChoice();
    EXPECT_TRUE(pane->ResetChoice());
    EXPECT_EQ(pane->GetChoiceRow(), 0);
    // Three calls in all: neither setting the choices nor the reset that found the first row
    // already selected told the host anything.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"choice -9999 0", "choice 5 1", "choice -9999 0"}));
    // Enable empties the list, which the canvas refills.
    pane->Enable(true);
    EXPECT_EQ(pane->GetChoiceLabels().size(), 0u);
}
