// The error list in a window of its own: headings by unit and mode, the
// rows' texts and severity colours, a message whose element is gone, the
// selection between rows and panel both ways, and the rows' tooltip.
#include "dlgOther/Panes/ErrorListCtrl.h"

#include "Other/GlobalSettings.h"
#include "Support/Goof.h"
#include "TestSettings.h"

#include "MessagePanel.h"
#include "Support/WindowLayout.h"
#include "UiTestSupport.h"
#include "UserInput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <wx/frame.h>
#include <wx/sizer.h>

using Halvorn::PWCore::Element;
using Halvorn::PWCore::MessageList;

namespace {

// Fixture for the list tests: it puts an ErrorListCtrl in report mode into a frame that is really
// shown, so that row rectangles, column widths and mouse hits can be checked. The tests build
// messages with About() on the elements of the inherited panel, hand them to SetMessages() and
// read the outcome back through the plain wxListCtrl calls. The helpers work on row indexes, which
// follow the order in which a test pushed its messages.
struct ErrorList : testing::Test, TestSupport::MessagePanel {
    ErrorList()
    {
        frame = new wxFrame(nullptr, wxID_ANY, "Meldungen", wxDefaultPosition, wxSize(700, 300));
        list = new ErrorListCtrl(frame, 10279, wxDefaultPosition, wxDefaultSize, wxLC_REPORT);
        frame->Show();
        TestSupport::WaitForLayout(list);
    }
    ~ErrorList() override
    {
        // The list is a child of the frame and is deleted with it. wxWidgets deletes a destroyed
        // top-level window only later, from event processing, so Settle() has to come after
        // Destroy().
        frame->Destroy();
        TestSupport::Settle();
    }

    std::vector<wxString> Headings() const
    {
        std::vector<wxString> headings;
        for (int column = 0; column < list->GetColumnCount(); ++column) {
            wxListItem item;
            // The mask tells GetColumn() which fields are wanted; the text is filled in only
            // because it is asked for here.
            item.SetMask(wxLIST_MASK_TEXT);
            list->GetColumn(column, item);
            headings.push_back(item.GetText());
        }
        return headings;
    }

    void SelectRow(long row, bool selected)
    {
        // The last argument names the state bits to change and the one before it their new values.
        // Passing 0 with the same mask therefore deselects the row and leaves its other states,
        // such as the focus, as they are.
        list->SetItemState(row, selected ? wxLIST_STATE_SELECTED : 0, wxLIST_STATE_SELECTED);
    }

    std::vector<long> SelectedRows() const
    {
        std::vector<long> rows;
        // Rows are collected in ascending order, so tests can compare the result with a sorted
        // literal such as {0, 2}.
        for (long row = 0; row < list->GetItemCount(); ++row)
            if (list->GetItemState(row, wxLIST_STATE_SELECTED) != 0)
                rows.push_back(row);
        return rows;
    }

    // The left button clicked on the middle of the row, as a user clicks.
    void ClickRow(long row)
    {
        wxRect rect;
        // A failed ASSERT leaves only this helper, not the calling test, which goes on with its
        // own checks.
        ASSERT_TRUE(list->GetItemRect(row, rect));
        wxWindow* rows = RowsWindow();
        ASSERT_NE(rows, nullptr);
        // GetItemRect() answers in the list's coordinates, but the click goes to the child window
        // that holds the rows. The point is converted by way of the screen, which takes out the
        // offset between the two windows. A row at y 20 with height 24 is hit at y 32, five pixels
        // in from its left edge.
        TestSupport::ClickAt(
            rows, rows->ScreenToClient(list->ClientToScreen(rect.GetPosition() + wxSize(5, rect.height / 2))));
    }

    // The window of the list's rows: the list's largest child; the header
    // is the other.
    wxWindow* RowsWindow() const
    {
        // Height decides which child counts as the largest. The result stays null if the list has
        // no children, so callers check it before use.
        wxWindow* rows = nullptr;
        for (wxWindow* child : list->GetChildren())
            if (rows == nullptr || child->GetSize().y > rows->GetSize().y)
                rows = child;
        return rows;
    }

    // The mouse moved over the list's rows to the point of the list.
    void MoveMouseTo(const wxPoint& point)
    {
        wxWindow* rows = nullptr;
        // The rows' window is the list's largest child; the header is the
        // other.
        for (wxWindow* child : list->GetChildren())
            if (rows == nullptr || child->GetSize().y > rows->GetSize().y)
                rows = child;
        ASSERT_NE(rows, nullptr);
        // The event is handed straight to the window's handlers and the real pointer stays where
        // it is. The position must be in the coordinates of the rows' window, because that is how
        // a handler reads a motion event.
        wxMouseEvent motion(wxEVT_MOTION);
        motion.SetPosition(rows->ScreenToClient(list->ClientToScreen(point)));
        motion.SetEventObject(rows);
        rows->ProcessWindowEvent(motion);
    }

    wxFrame* frame = nullptr;
    ErrorListCtrl* list = nullptr;
};

TEST_F(ErrorList, HeadingsFollowTheUnitAndTheMode)
{
    const struct {
        LengthUnit unit;
        bool messagesOnly;
        std::vector<wxString> headings;
    } cases[] = {
        {UnitMillimeter, false, {"Element", "X[mm]", "Y[mm]", "Meldung"}},
        {UnitInch, false, {"Element", "X['']", "Y['']", "Meldung"}},
        {UnitPoint, false, {"Element", "X[pt]", "Y[pt]", "Meldung"}},
        {UnitMillimeter, true, {"Meldung"}},
    };
    MessageList none;
    for (const auto& c : cases) {
        // The cases run on one list without clearing it in between, so each call must replace the
        // columns of the one before. The last case goes from four columns down to one.
        list->SetMessages(none, c.unit, c.messagesOnly);
        EXPECT_EQ(Headings(), c.headings) << c.unit << c.messagesOnly;
        EXPECT_EQ(list->GetItemCount(), 0);
        // The list refers to the caller's MessageList itself and not to a copy; the addresses are
        // compared.
        EXPECT_EQ(list->GetMessages(), &none);
    }
    // 3 is not an accepted unit. The call throws, and the column left by the last case is gone
    // too, so a failed call leaves the list without columns rather than with the old ones.
    EXPECT_THROW(list->SetMessages(none, 3, false), Halvorn::NotAvailableError);
    EXPECT_EQ(list->GetColumnCount(), 0);
    list->Clear();
    EXPECT_EQ(list->GetMessages(), nullptr);
    EXPECT_EQ(list->GetName(), "listCtrl");
}

TEST_F(ErrorList, RowsShowTheElementItsPositionAndTheTextInTheSeverityColour)
{
    // Severities 0 and 1 share one green, 2 is blue, 3 and 4 are red. The admin flag 0x04 matters
    // for severity 3 alone, which turns from red to magenta; 2 and 4 keep their colour with it.
    const struct {
        std::int32_t severity;
        std::int32_t admin;
        wxColour colour;
    } cases[] = {
        {0, 0, wxColour(48, 112, 16)},  {1, 0, wxColour(48, 112, 16)},  {2, 0, wxColour(0, 0, 255)},
        {2, 0x04, wxColour(0, 0, 255)}, {3, 0, wxColour(255, 0, 0)},    {3, 0x04, wxColour(255, 0, 255)},
        {4, 0, wxColour(255, 0, 0)},    {4, 0x04, wxColour(255, 0, 0)},
    };
    // The settings live outside the fixture, so the old flags are kept here and put back after the
    // loop. Otherwise later tests would see the flags of the last case.
    const std::int32_t admin = PanelTest::TestSettings().AdminFlags;
    for (const auto& c : cases) {
        PanelTest::TestSettings().AdminFlags = c.admin;
        MessageList messages;
        messages.push_back(About({right}, c.severity, "zu nah am Rand"));
        list->SetMessages(messages, UnitMillimeter, false);
        EXPECT_EQ(list->GetItemTextColour(0), c.colour) << c.severity << " " << c.admin;
    }
    PanelTest::TestSettings().AdminFlags = admin;

    MessageList messages;
    messages.push_back(About({right}, 2, "zu nah am Rand"));
    list->SetMessages(messages, UnitInch, false);
    EXPECT_EQ(list->GetItemText(0, 0), "Bohrung");
    // The element sits at x 90 mm and y 40 mm: 90 / 25.4 gives 3.5433 and 40 / 25.4 gives 1.5748,
    // shown with four decimals and without the unit, which stands in the heading.
    EXPECT_EQ(list->GetItemText(0, 1), "3.5433");
    EXPECT_EQ(list->GetItemText(0, 2), "1.5748");
    EXPECT_EQ(list->GetItemText(0, 3), "zu nah am Rand");
    list->SetMessages(messages, UnitMillimeter, true);
    // With messages only, the text moves from column 3 to column 0, as the element and position
    // columns are not there.
    EXPECT_EQ(list->GetItemText(0, 0), "zu nah am Rand");

    // A message of two lines is shown on one, the whole of it in its column.
    const struct {
        const char* text;
        // The expected row has a single space where the text had a blank and a line break, and
        // nothing where the text ended with a line break.
        const char* row;
    } lines[] = {
        {"Warnung: Die Bohrung liegt zu nah am Rand der Frontplatte. \nDer Steg zum Rand sollte 2,0 mm breit sein.",
         "Warnung: Die Bohrung liegt zu nah am Rand der Frontplatte. Der Steg zum Rand sollte 2,0 mm breit sein."},
        {"Erste Zeile\nzweite Zeile\n", "Erste Zeile zweite Zeile"},
    };
    for (const auto& c : lines) {
        MessageList twoLines;
        twoLines.push_back(About({right}, 2, c.text));
        list->SetMessages(twoLines, UnitMillimeter, false);
        EXPECT_EQ(list->GetItemText(0, 3), c.row);
        // The column must be at least as wide as the folded text. Measuring only the first line of
        // the message would make it too narrow.
        EXPECT_GE(list->GetColumnWidth(3), list->GetTextExtent(c.row).x) << c.row;
        list->SetMessages(twoLines, UnitMillimeter, true);
        EXPECT_EQ(list->GetItemText(0, 0), c.row);
    }
}

TEST_F(ErrorList, AMessageWhoseElementIsGoneStopsTheFullList)
{
    MessageList messages;
    messages.push_back(About({left}, 3, "erste"));
    messages.push_back(About({right}, 3, "zweite"));
    // The second message is given an id that no element of the panel has. This must happen before
    // the third message is pushed, as back() means the last one.
    messages.back().elementIds = {12345};
    messages.push_back(About({middle}, 3, "dritte"));
    // A try block is used instead of EXPECT_THROW because both texts of the error are checked: the
    // internal one is set, the one for customers is empty.
    try {
        list->SetMessages(messages, UnitMillimeter, false);
        ADD_FAILURE() << "no error";
    } catch (const Halvorn::RuntimeError& error) {
        EXPECT_EQ(error.Message(), "Error in ErrorListCtrl: element pointer missing");
        EXPECT_EQ(error.CustomerMessage(), "");
    }
    // Filling stops at the broken message: the row before it stays and the valid third message
    // gets no row. The list already refers to the new messages at that point.
    EXPECT_EQ(list->GetItemCount(), 1);
    EXPECT_EQ(list->GetMessages(), &messages);
    // Messages only need no element.
    list->SetMessages(messages, UnitMillimeter, true);
    EXPECT_EQ(list->GetItemCount(), 3);
}

TEST_F(ErrorList, SelectedRowsSelectTheirElementsOnThePanel)
{
    MessageList messages;
    messages.push_back(About({left, right}, 3, "zu nah"));
    messages.push_back(About({right}, 2, "am Rand"));
    messages.push_back(About({group}, 3, "Gruppe"));
    messages.push_back(About({middle}, 3, "mitte"));
    MessageList edge = EdgeMachiningMessages();
    // Rows 0 to 3 are the messages pushed above, so the first edge machining message becomes row
    // 4. Selecting that row below relies on there being at least one.
    ASSERT_FALSE(edge.empty());
    messages.Append(std::move(edge));
    list->SetMessages(messages, UnitMillimeter, false);
    const auto selection = [this] { return panel->GetSelection(); };

    // Two rows about one element select it once.
    SelectRow(0, true);
    SelectRow(1, true);
    list->SelectElementsOfSelectedRows(*panel);
    // Row 0 brings left and right, row 1 brings right again; the result holds right once.
    EXPECT_EQ(selection(), (std::vector<Element*>{left, right}));

    // A group is no element of the panel's: nothing.
    SelectRow(0, false);
    SelectRow(1, false);
    SelectRow(2, true);
    list->SelectElementsOfSelectedRows(*panel);
    // The panel still had left and right selected from the step before, so an empty selection
    // shows that the old one is cleared and not merely left without additions.
    EXPECT_TRUE(selection().empty());

    // The edge machining's message selects the element that carries it.
    SelectRow(2, false);
    SelectRow(4, true);
    list->SelectElementsOfSelectedRows(*panel);
    EXPECT_EQ(selection(), std::vector<Element*>{bevelled});

    // No row: nothing selected; messages only: the panel is left alone.
    SelectRow(4, false);
    list->SelectElementsOfSelectedRows(*panel);
    EXPECT_TRUE(selection().empty());
    // An element is selected by hand first, so that a panel left alone can be told from one that
    // was cleared. Row 0 is about left and right; had it been applied, middle would no longer be
    // the selection.
    panel->SelectElement(middle, false, true, false);
    list->SetMessages(messages, UnitMillimeter, true);
    SelectRow(0, true);
    list->SelectElementsOfSelectedRows(*panel);
    EXPECT_EQ(selection(), std::vector<Element*>{middle});
}

TEST_F(ErrorList, ThePanelsSelectionSelectsTheRowsUnderTheGuard)
{
    MessageList messages;
    messages.push_back(About({left, right}, 3, "zu nah"));
    messages.push_back(About({middle}, 3, "mitte"));
    messages.push_back(About({right}, 2, "am Rand"));
    list->SetMessages(messages, UnitMillimeter, false);
    // A handler as the main window's: it leaves the panel alone while the
    // list selects rows itself.
    std::vector<bool> guarded;
    // Selecting rows raises these events while the list is still changing its rows. Without the
    // check of IsSelectingRows() the handler would send a half-changed row selection back to the
    // panel and overwrite what the panel has selected.
    const auto handler = [&](wxListEvent& event) {
        guarded.push_back(list->IsSelectingRows());
        if (!list->IsSelectingRows())
            list->SelectElementsOfSelectedRows(*panel);
        event.Skip();
    };
    list->Bind(wxEVT_LIST_ITEM_SELECTED, handler);
    list->Bind(wxEVT_LIST_ITEM_DESELECTED, handler);

    list->SelectRowsOfElements({right});
    // right is the second element of message 0 and the only one of message 2, so a row is selected
    // if any of its elements is asked for.
    EXPECT_EQ(SelectedRows(), (std::vector<long>{0, 2}));
    panel->SelectElement(middle, false, true, false);
    // No elements means no rows. Middle was selected on the panel just before, so an unguarded
    // event would show as a changed panel selection below.
    list->SelectRowsOfElements({});
    EXPECT_TRUE(SelectedRows().empty());
    // all_of() is true for an empty range, so the next check says something only if the handler
    // was called at all.
    EXPECT_FALSE(guarded.empty());
    EXPECT_TRUE(std::all_of(guarded.begin(), guarded.end(), [](bool set) { return set; }));
    EXPECT_EQ(panel->GetSelection(), std::vector<Element*>{middle});
    EXPECT_FALSE(list->IsSelectingRows());

    list->SelectRowsOfElements({middle, left});
    EXPECT_EQ(SelectedRows(), (std::vector<long>{0, 1}));
    // Deselecting must be guarded as well: the panel keeps middle although no row is selected any
    // more.
    list->DeselectAllRows();
    EXPECT_TRUE(SelectedRows().empty());
    EXPECT_EQ(panel->GetSelection(), std::vector<Element*>{middle});
}

// A list filled row by row, as the pane was filled before it drew only the
// rows in view: what the pane shows must be what this one shows.
void FillRowByRow(wxListCtrl& list, MessageList& messages, LengthUnit unit, bool messagesOnly)
{
    // ClearAll() removes the columns along with the rows, which is needed because the mode may
    // change the number of columns.
    list.ClearAll();
    const wxString abbreviation = GetUnitInfo(unit).symbol;
    if (messagesOnly) {
        list.InsertColumn(0, "Meldung", wxLIST_FORMAT_LEFT, wxLIST_AUTOSIZE);
    } else {
        list.InsertColumn(0, "Element", wxLIST_FORMAT_LEFT, wxLIST_AUTOSIZE);
        list.InsertColumn(1, "X[" + abbreviation + "]", wxLIST_FORMAT_RIGHT, wxLIST_AUTOSIZE);
        list.InsertColumn(2, "Y[" + abbreviation + "]", wxLIST_FORMAT_RIGHT, wxLIST_AUTOSIZE);
        list.InsertColumn(3, "Meldung", wxLIST_FORMAT_LEFT, wxLIST_AUTOSIZE);
    }
    long row = 0;
    for (const auto& message : messages) {
        // In the full mode each message needs an element that still exists, as the pointer is used
        // below without a check. With messages only it is not touched.
        const Element* first = message.GetFirstElement();
        if (messagesOnly) {
            // The text goes in as it is, without the folding of line breaks that the pane does.
            // Comparisons with the pane therefore hold for messages of one line.
            list.InsertItem(row, message.text);
        } else {
            list.InsertItem(row, message.GetDisplayName(first));
            list.SetItem(row, 1, FormatLength(unit, static_cast<std::int32_t>(first->GetPosition().x), false));
            list.SetItem(row, 2, FormatLength(unit, static_cast<std::int32_t>(first->GetPosition().y), false));
            list.SetItem(row, 3, message.text);
        }
        list.SetItemTextColour(row, GetSeverityColour(message));
        ++row;
    }
    // Each column gets the wider of its content and its heading. Each automatic width is set and
    // then read back as pixels: content 40 and heading 55 end as 55. With no rows the heading
    // still gives a usable width.
    for (int column = 0; column < list.GetColumnCount(); ++column) {
        list.SetColumnWidth(column, wxLIST_AUTOSIZE);
        const int content = list.GetColumnWidth(column);
        list.SetColumnWidth(column, wxLIST_AUTOSIZE_USEHEADER);
        list.SetColumnWidth(column, std::max(content, list.GetColumnWidth(column)));
    }
}

// Every cell's text, every row's colour and every column's width.
std::vector<std::string> Shown(const wxListCtrl& list)
{
    // The widths come first, then one string per row, such as "#FF0000 | text" for a row of
    // severity 3 with messages only. Plain strings keep a failed comparison readable.
    std::vector<std::string> shown;
    for (int column = 0; column < list.GetColumnCount(); ++column)
        shown.push_back("width " + std::to_string(list.GetColumnWidth(column)));
    for (long row = 0; row < list.GetItemCount(); ++row) {
        std::string line = list.GetItemTextColour(row).GetAsString(wxC2S_HTML_SYNTAX).utf8_string();
        for (int column = 0; column < list.GetColumnCount(); ++column)
            line += " | " + list.GetItemText(row, column).utf8_string();
        shown.push_back(line);
    }
    return shown;
}

// Refreshes that replace some messages, move an element, remove a row while
// another changes, add rows and change the unit and the mode show what a list
// filled anew row by row shows.
TEST_F(ErrorList, RefreshesShowWhatAListFilledRowByRowShows)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    list->SetMinSize(wxSize(600, 120));
    // The reference is a child of the same frame, so it goes with it and needs no deletion of its
    // own.
    auto* reference = new wxListCtrl(frame, wxID_ANY, wxDefaultPosition, wxSize(600, 120), wxLC_REPORT);
    reference->SetMinSize(wxSize(600, 120));
    sizer->Add(list, 0, wxALL, 4);
    sizer->Add(reference, 0, wxALL, 4);
    frame->SetSizer(sizer);
    frame->Layout();
    TestSupport::WaitForLayout(reference);

    // Rows come in the order left, right, middle, bevelled. The first parameter is the text for
    // middle; the second drops the row of right, so the rows after it move up by one.
    const auto aboutAll = [this](const char* changed, bool removeSecond) {
        MessageList messages;
        messages.push_back(About({left}, 3, "Die Bohrung liegt zu nah am Rand."));
        if (!removeSecond)
            messages.push_back(About({right}, 2, "zweite"));
        messages.push_back(About({middle}, 4, changed));
        messages.push_back(About({bevelled}, 1, "tiefer als die Platte"));
        return messages;
    };
    const struct {
        const char* step;
        // The messages are made by a function so that each step's side effects happen when its
        // turn comes. Built all at once, the moved element would already be in its new place
        // during the first step.
        std::function<MessageList()> messages;
        LengthUnit unit;
        bool messagesOnly;
    } steps[] = {
        {"first", [&] { return aboutAll("mitte", false); }, UnitMillimeter, false},
        {"one text replaced", [&] { return aboutAll("eine deutlich längere Meldung in der Mitte", false); },
         UnitMillimeter, false},
        {"a row removed while another changes", [&] { return aboutAll("kurz", true); }, UnitMillimeter, false},
        {"an element moved",
         [&] {
             // The texts are the same as in the step before; only the position differs. A refresh
             // that compared nothing but message texts would keep the old coordinates.
             middle->SetPosition({61000, 27500});
             return aboutAll("kurz", true);
         },
         UnitMillimeter, false},
        {"rows added",
         [&] {
             MessageList messages = aboutAll("kurz", false);
             messages.push_back(About({right, left}, 0, "noch eine"));
             return messages;
         },
         UnitMillimeter, false},
        {"inch", [&] { return aboutAll("kurz", false); }, UnitInch, false},
        {"messages only", [&] { return aboutAll("kurz", false); }, UnitInch, true},
        {"none", [] { return MessageList(); }, UnitMillimeter, false},
    };
    for (const auto& step : steps) {
        MessageList messages = step.messages();
        // The user's click on the first row is forgotten with the refresh.
        if (list->GetItemCount() > 0) {
            // Only the first step finds an empty list and skips the click. In the later ones the
            // row is selected before the refresh, so the check for an empty selection afterwards
            // has something to prove.
            ClickRow(0);
            EXPECT_EQ(SelectedRows(), std::vector<long>{0}) << step.step;
        }
        list->SetMessages(messages, step.unit, step.messagesOnly);
        FillRowByRow(*reference, messages, step.unit, step.messagesOnly);
        TestSupport::Settle();
        EXPECT_EQ(Shown(*list), Shown(*reference)) << step.step;
        EXPECT_TRUE(SelectedRows().empty()) << step.step;
        // Both lists as a person sees them, the pane above.
        if (std::string(step.step) == "rows added") {
            // Refresh() only marks the frame for repainting and Update() paints it at once, so the
            // picture shows the rows of this step.
            frame->Refresh();
            frame->Update();
            TestSupport::Settle();
            EXPECT_TRUE(
                TestSupport::SaveWindowPicture(frame, std::string(PW_SCREENSHOT_DIR) + "/error-list-refreshed.png"));
        }
    }
}

TEST_F(ErrorList, TheTooltipIsTheTextOfTheRowUnderTheMouse)
{
    MessageList messages;
    messages.push_back(About({left}, 3, "Die Bohrung liegt zu nah am Rand."));
    messages.push_back(About({right}, 2, "zweite"));
    list->SetMessages(messages, UnitMillimeter, false);
    TestSupport::Settle();
    wxRect row;
    ASSERT_TRUE(list->GetItemRect(0, row));
    MoveMouseTo(wxPoint(row.x + 5, row.y + row.height / 2));
    EXPECT_EQ(list->GetToolTipText(), "Die Bohrung liegt zu nah am Rand.");
    ASSERT_TRUE(list->GetItemRect(1, row));
    MoveMouseTo(wxPoint(row.x + 5, row.y + row.height / 2));
    EXPECT_EQ(list->GetToolTipText(), "zweite");
    // The list has two rows, so a point three row heights below the second one lies on no row. The
    // tooltip must then be removed altogether, not left with the last text or set to an empty one.
    MoveMouseTo(wxPoint(row.x + 5, row.GetBottom() + 3 * row.height));
    EXPECT_EQ(list->GetToolTip(), nullptr);
}

} // namespace
