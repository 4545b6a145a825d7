// The grips of the canvas selection: hit tests, constrained drags, the grip
// list of a selection and the markers drawn on a memory device context.
#include "Display/GripList.h"
#include "Display/NodeElement.h"
#include "Display/NodeLine.h"
#include "Panel/Platte.h"
#include "Support/Goof.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

#include <memory>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

using namespace Halvorn::PWCore;
using Point = hvnNode::Point;

namespace {

// A panel viewed at 100 micrometres a pixel in a 400 x 300 window without
// offsets: (x, y) micrometres are pixel (x / 100, 300 - y / 100).
std::shared_ptr<Platte> ViewedPanel()
{
    auto panel = std::make_shared<Platte>(PanelTest::TestSettings());
    panel->SetViewScale(Point(400, 300), 0, 0, 100.0);
    return panel;
}

TEST(Grips, HitTestWithinFourPixels)
{
    const std::shared_ptr<Platte> panel = ViewedPanel();
    ASSERT_EQ(panel->ToScreen(Point(10000, 5000)), Point(100, 250));
    GripList grips;
    EXPECT_EQ(grips.HitTest(*panel, Point(100, 250)), -1);
    grips.Add(std::make_unique<hvnNode>(Point(10000, 5000), 1)); // marker at (95, 255)
    EXPECT_EQ(grips.At(0).ScreenPoint(*panel), Point(95, 255));
    const struct {
        Point pixel;
        std::int32_t hit;
    } cases[] = {{{91, 259}, 0}, {{99, 251}, 0}, {{90, 259}, -1}, {{91, 260}, -1}, {{100, 255}, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(grips.HitTest(*panel, c.pixel), c.hit) << c.pixel.x << "," << c.pixel.y;

    // The first grip in list order wins where markers overlap.
    grips.Add(std::make_unique<hvnNode>(Point(10000, 5000), 1));
    EXPECT_EQ(grips.HitTest(*panel, Point(95, 255)), 0);
    EXPECT_EQ(hvnNode(Point(), 7).Offset, Point(5, 5));
    EXPECT_EQ(hvnNode(Point(), 9).Offset, Point(0, 0));
    EXPECT_EQ(hvnNode(Point(), 12).Offset, Point(0, 0));
}

TEST(Grips, DraggedPointsStayOnTheirLine)
{
    const struct {
        Point start;
        Point end;
        Point dragged;
        Point reached;
    } cases[] = {
        {{0, 0}, {20000, 10000}, {6000, 2000}, {4000, 2000}}, // the y parameter 0.2 is below 0.3
        {{0, 0}, {20000, 10000}, {2000, 4000}, {2000, 1000}}, // the x parameter 0.1 is below 0.4
        {{0, 5000}, {10000, 5000}, {7000, 9000}, {7000, 5000}},
        {{3000, 0}, {3000, 8000}, {7000, 6000}, {3000, 6000}},
        {{0, 0}, {3, 3}, {1, 2}, {1, 1}},                      // rounded from 1.0
        {{4000, 4000}, {4000, 4000}, {900, -7}, {4000, 4000}}, // zero length: the start for every drag
    };
    for (const auto& c : cases)
        EXPECT_EQ(hvnNodeLine(c.start, 2, c.start, c.end).ConstrainPoint(c.dragged), c.reached)
            << c.dragged.x << "," << c.dragged.y;
    EXPECT_EQ(hvnNode(Point(), 3).ConstrainPoint(Point(5, 6)), Point(5, 6));
}

TEST(Grips, SelectionGrips)
{
    const GripList grips = MakeBoxGrips(Point(40000, 25000), Point(20000, 15000), true);
    ASSERT_EQ(grips.Size(), 8u);
    const struct {
        std::int32_t direction;
        Point position;
    } expected[] = {{2, {20000, 20000}}, {4, {30000, 25000}}, {6, {40000, 20000}}, {8, {30000, 15000}},
                    {1, {20000, 15000}}, {3, {20000, 25000}}, {5, {40000, 25000}}, {7, {40000, 15000}}};
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(grips.At(i).Direction, expected[i].direction);
        EXPECT_EQ(grips.At(i).Position, expected[i].position) << i;
    }
    // The right edge grip keeps its height, the upper edge grip its x; the
    // corners keep the proportions along their diagonals.
    EXPECT_EQ(grips.At(2).ConstrainPoint(Point(50000, 99000)), Point(50000, 20000));
    EXPECT_EQ(grips.At(1).ConstrainPoint(Point(1000, 30000)), Point(30000, 30000));
    EXPECT_EQ(grips.At(6).ConstrainPoint(Point(42000, 34000)), Point(42000, 26000));
    EXPECT_EQ(grips.At(7).ConstrainPoint(Point(44000, 0)), Point(44000, 13000));
    EXPECT_EQ(MakeBoxGrips(Point(0, 0), Point(10, 10), false).Size(), 4u);
    // A selection of no height: its upper edge grip's line has no length.
    EXPECT_EQ(MakeBoxGrips(Point(0, 0), Point(10000, 0), true).At(1).ConstrainPoint(Point(300, 700)), Point(5000, 0));

    // Nothing selected: no grips.
    EXPECT_EQ(ViewedPanel()->GetSelectionGrips().Size(), 0u);
}

TEST(Grips, MarkersAreFilledExceptOnElementPoints)
{
    const std::shared_ptr<Platte> panel = ViewedPanel();
    wxBitmap bitmap(400, 300, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxBLACK_BRUSH);
    dc.Clear();
    GripList grips;
    grips.Draw(*panel, dc, false);                                                // an empty list draws nothing
    grips.Add(std::make_unique<hvnNode>(Point(10000, 10000), 2));                 // marker centred at (95, 200)
    grips.Add(std::make_unique<hvnNodeElement>(Point(20000, 10000), Point(), 1)); // at (200, 200)
    grips.Draw(*panel, dc, false);
    grips.Add(std::make_unique<hvnNode>(Point(30000, 10000), 4)); // round, at (300, 195)
    grips.At(2).DrawMarker(*panel, dc, true);
    dc.SelectObject(wxNullBitmap);
    const wxImage image = bitmap.ConvertToImage();
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    image.SaveFile(wxString(PW_TEST_OUTPUT_DIR) + "/grip-markers.png", wxBITMAP_TYPE_PNG);

    const auto white = [&](int x, int y) {
        return image.GetRed(x, y) == 255 && image.GetGreen(x, y) == 255 && image.GetBlue(x, y) == 255;
    };
    EXPECT_TRUE(white(95, 200));   // filled
    EXPECT_TRUE(white(90, 195));   // its corner
    EXPECT_FALSE(white(200, 200)); // an element point's marker is an outline
    EXPECT_TRUE(white(195, 200));
    EXPECT_TRUE(white(300, 195));  // the round marker is filled
    EXPECT_FALSE(white(295, 190)); // and has no corners
    EXPECT_FALSE(white(120, 200)); // nothing else drawn
}

} // namespace
