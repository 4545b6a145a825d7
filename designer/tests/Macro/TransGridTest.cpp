// The translation grid: its setup, the widths it gives its labels and its
// column, and its size events before the setup.
#include "Macro/TransGrid.h"

#include "UiTestSupport.h"

#include <gtest/gtest.h>

#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/panel.h>

namespace {

TEST(TransGridWidths, LabelsGetTheWidestPlusNineAndTheColumnTheRest)
{
    const struct {
        int widest, client;
        TransGridWidths expected;
    } cases[] = {
        {60, 300, {69, 210}}, {60, 99, {69, 10}}, // below widest + 40
        {60, 100, {69, 10}},  {60, 101, {69, 11}}, {0, 300, {9, 270}},
    };
    for (const auto& c : cases) {
        const TransGridWidths widths = TransGridWidthsFor(c.widest, c.client);
        EXPECT_EQ(widths.rowLabels, c.expected.rowLabels) << c.widest << " " << c.client;
        EXPECT_EQ(widths.column, c.expected.column) << c.widest << " " << c.client;
    }
}

TEST(TransGrid, TheSetupMakesSevenRowsOfOneNameColumn)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "grid", wxDefaultPosition, wxSize(400, 300));
    auto* grid = new hvnTransGrid(new wxPanel(frame), 10003, wxDefaultPosition, wxSize(300, 150));
    EXPECT_TRUE(grid->IsSetUp());
    EXPECT_EQ(grid->GetNumberRows(), 7);
    EXPECT_EQ(grid->GetNumberCols(), 1);
    EXPECT_EQ(grid->GetColLabelValue(0), "Name");
    EXPECT_FALSE(grid->CanDragGridSize());
    EXPECT_FALSE(grid->CanDragColSize(0));
    const int textHeight = grid->GetDefaultRowSize();
    EXPECT_GT(textHeight, 0);
    EXPECT_EQ(grid->GetColLabelSize(), textHeight);
    EXPECT_EQ(grid->GetSize().y, 4 * textHeight);

    // A resize fits the label column to the widest label.
    grid->SetRowLabelValue(0, "Deutsch");
    grid->SetRowLabelValue(1, "Spanisch (Lateinamerika)");
    grid->SetSize(320, 150);
    wxSizeEvent size(grid->GetSize(), grid->GetId());
    size.SetEventObject(grid);
    grid->GetEventHandler()->ProcessEvent(size);
    wxClientDC dc(grid);
    dc.SetFont(grid->GetLabelFont());
    const int widest = dc.GetTextExtent("Spanisch (Lateinamerika)").x;
    EXPECT_EQ(grid->GetRowLabelSize(), widest + 9);
    EXPECT_EQ(grid->GetColSize(0), std::max(grid->GetClientSize().x - widest - 30, 10));
    frame->Destroy();
    TestSupport::Settle();
}

TEST(TransGrid, SizeEventsBeforeTheSetupChangeNothing)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "grid");
    auto* grid = new hvnTransGrid;
    grid->Create(new wxPanel(frame), 10003, wxDefaultPosition, wxSize(300, 150));
    grid->CreateGrid(2, 1);
    const int labels = grid->GetRowLabelSize();
    const int column = grid->GetColSize(0);
    wxSizeEvent size(wxSize(500, 150), grid->GetId());
    grid->OnSize(size);
    EXPECT_FALSE(grid->IsSetUp());
    EXPECT_EQ(grid->GetRowLabelSize(), labels);
    EXPECT_EQ(grid->GetColSize(0), column);
    frame->Destroy();
    TestSupport::Settle();
}

} // namespace
