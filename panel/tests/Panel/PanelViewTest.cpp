// The panel's view mapping, fitting and extents, grid snapping and the
// snap search on the outline.
#include "PanelConfiguration.h"
#include "TestElement.h"

#include "Panel/Elements/Border.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Platte.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Halvorn::PWCore;
using Halvorn::Point;
using Pixel = Point<long, 3u>;

namespace {

// Gives each test a new panel, test boxes and a way to set the view's extents directly. Box sizes
// and extents are in millimetres, while positions and the points to be mapped are in micrometres.
struct PanelView : testing::Test {
    PanelView() { PanelTest::UseConfiguration(); }

    Element* AddBox(std::int32_t x, std::int32_t y, double w, double h, std::int32_t flags = 0)
    {
        auto element = std::make_unique<PanelTest::TestElement>(panel);
        element->surfaces = {PanelTest::RectangleSurface(0, 0, w, h)};
        element->SetFlags(-1, flags);
        element->SetPosition({x, y});
        // Ownership moves to the panel here, so everything afterwards goes through the returned
        // pointer.
        Element* e = panel->AppendElement(std::move(element));
        e->Update();
        return e;
    }
    void Extents(double x0, double y0, double x1, double y1)
    {
        panel->GetView().SetExtents(Halvorn::Box({x0, y0}, {x1, y1}));
    }

    std::shared_ptr<Platte> panel = PanelTest::MakePanel();
};

TEST_F(PanelView, NewPanelMapsTheOriginToTheBottomOfItsWindow)
{
    // Screen y grows downwards and panel y upwards, so the panel's origin lands at the lower edge,
    // at the large y value.
    EXPECT_EQ(panel->ToScreen({0, 0}), (Pixel{0, 10000}));
}

TEST_F(PanelView, FitFillsTheWindowWithinItsMargins)
{
    Extents(0, 0, 100, 50);
    panel->SetViewSize({1000, 500}, {0, 0});
    // The margins of 20 and 10 pixels on each side leave 960 x 480 pixels. 100000 / 960 and 50000
    // / 480 are the same scale, about 104.17 micrometres per pixel, so this extent fills both
    // directions.
    EXPECT_DOUBLE_EQ(panel->GetView().GetViewScale(), 50000.0 / 480.0);
    EXPECT_EQ(panel->GetView().GetViewOffsetX(), 20);
    EXPECT_EQ(panel->GetView().GetViewOffsetY(), 10);
    EXPECT_EQ(panel->ToScreen({0, 0}), (Pixel{20, 490}));
    EXPECT_EQ(panel->ToScreen({100000, 50000}), (Pixel{980, 10}));
    for (const Pixel& p : std::vector<Pixel>{{0, 0}, {12345, 6789}, {-5000, 42000}}) {
        // Screen points are whole pixels, so the way there and back may miss the start by up to
        // one pixel, which is one scale value in micrometres.
        const Pixel back = panel->ToPanel(panel->ToScreen(p));
        EXPECT_LE(std::abs(back.x - p.x), panel->GetView().GetViewScale());
        EXPECT_LE(std::abs(back.y - p.y), panel->GetView().GetViewScale());
    }
}

TEST_F(PanelView, UnmappableViewsChangeNothing)
{
    Extents(0, 0, 100, 50);
    panel->SetViewSize({1000, 500}, {0, 0});
    const double scale = panel->GetView().GetViewScale();
    // A window no larger than its margins, and an extent without width.
    panel->SetViewSize({1000, 500}, {0, 1200});
    EXPECT_EQ(panel->GetView().GetViewScale(), scale);
    EXPECT_EQ(panel->GetView().GetViewOffsetX(), 20);
    Extents(5, 0, 5, 50);
    panel->SetViewSize({2000, 500}, {0, 0});
    EXPECT_EQ(panel->GetView().GetViewScale(), scale);

    // A fixed scale of 0 keeps the scale; offsets (-1, -1) are centred.
    Extents(0, 0, 100, 50);
    panel->SetViewScale({1000, 500}, -1, -1, 0);
    EXPECT_EQ(panel->GetView().GetViewScale(), scale);
    EXPECT_TRUE(panel->GetView().IsScaleFixed());
    // At the kept scale the 100 mm take 960 pixels, so centring leaves (1000 - 960) / 2 on the
    // left. Explicit offsets and a scale other than 0 are taken as given further down.
    EXPECT_EQ(panel->GetView().GetViewOffsetX(), static_cast<std::int32_t>((1000 - 100000 / scale) * 0.5));
    panel->SetViewScale({1000, 500}, 7, 8, 200);
    EXPECT_EQ(panel->GetView().GetViewScale(), 200);
    EXPECT_EQ(panel->GetView().GetViewOffsetX(), 7);
}

TEST_F(PanelView, SnapToGridMovesToTheNearestLine)
{
    struct Case {
        std::int32_t offset;
        std::int32_t x;
        std::int32_t expected;
    };
    // The grid step is 500. With offset 100 the lines are at 100 and 600, and 340 is 240 away from
    // the first, so it goes to 100. Exact halves move away from zero: 250 becomes 500 and -250
    // becomes -500.
    for (const Case c : {Case{100, 340, 100}, Case{0, 240, 0}, Case{0, 260, 500}, Case{0, 250, 500},
                         Case{0, -250, -500}, Case{0, -260, -500}, Case{0, -240, 0}}) {
        SCOPED_TRACE(testing::Message() << "offset " << c.offset << " x " << c.x);
        panel->GetSettings().GridOffset = {c.offset, c.offset};
        Pixel p{c.x, c.x};
        panel->SnapToGrid(p);
        EXPECT_EQ(p, (Pixel{c.expected, c.expected}));
    }
    // A step of 0 in one direction switches snapping off for both: y stays at 456 although its own
    // step of 500 would have moved it to 500.
    panel->GetSettings().GridSize = {0, 500};
    Pixel p{123, 456};
    panel->SnapToGrid(p);
    EXPECT_EQ(p, (Pixel{123, 456}));
}

TEST_F(PanelView, InsertionsInABatchUpdateTheExtentsOnceAtTheOutermostEnd)
{
    AddBox(5000, 3000, 1, 1);
    // With an empty box the extents come from the elements alone, here up to (6, 4). This is the
    // known state the batches are measured against.
    panel->UpdateExtents(Halvorn::Box());
    const auto insert = [this](std::int32_t x, std::int32_t y) {
        auto element = std::make_unique<PanelTest::TestElement>(panel);
        element->surfaces = {PanelTest::RectangleSurface(0, 0, 2, 3)};
        element->SetPosition({x, y});
        element->Update();
        // The index 99 is far beyond the number of elements; the element is still inserted and
        // counts for the extents.
        panel->InsertElementAt(std::move(element), 99);
    };
    {
        // A batch lasts as long as its object, so it needs a name and a scope; an unnamed
        // temporary would end at once. Closing the inner one must not update anything while the
        // outer one is open.
        const Platte::ExtentsBatch outer(*panel);
        {
            const Platte::ExtentsBatch inner(*panel);
            insert(40000, 7000);
        }
        EXPECT_EQ(panel->GetView().GetExtents().second, (Halvorn::Point<double, 0u>{6, 4}));
    }
    // The inserted box ends at 40 + 2 = 42 and 7 + 3 = 10, which shows up when the outer batch
    // closes.
    EXPECT_EQ(panel->GetView().GetExtents().second, (Halvorn::Point<double, 0u>{42, 10}));
    // Without a batch an insertion updates them at once; a batch without
    // insertion leaves them as they are.
    insert(50000, 1000);
    EXPECT_EQ(panel->GetView().GetExtents().second.x, 52);
    // These extents fit no element on purpose: had the idle batch recalculated them, the upper
    // corner would be back at 52.
    Extents(0, 0, 1, 1);
    {
        const Platte::ExtentsBatch idle(*panel);
    }
    EXPECT_EQ(panel->GetView().GetExtents().second, (Halvorn::Point<double, 0u>{1, 1}));
}

TEST_F(PanelView, ExtentsFollowTheFilters)
{
    EXPECT_TRUE(panel->GetPanelExtents(0).IsEmpty());
    AddBox(5000, 5000, 1, 1);
    AddBox(20000, 1000, 2, 2, ElementFlags::HelpElement);
    // Filter 0 joins both boxes: x from 5 to 22, y from 1 to 6. Filter 2 leaves out the help
    // element, so the upper corner falls back to that of the first box.
    const Halvorn::Box all = panel->GetPanelExtents(0);
    EXPECT_EQ(all.first, (Halvorn::Point<double, 0u>{5, 1}));
    EXPECT_EQ(all.second, (Halvorn::Point<double, 0u>{22, 6}));
    EXPECT_EQ(panel->GetPanelExtents(2).second, (Halvorn::Point<double, 0u>{6, 6}));
    const Halvorn::Box outlineOnly = panel->GetPanelExtents(4); // no outline: the first position alone
    EXPECT_EQ(outlineOnly.first, outlineOnly.second);

    panel->UpdateExtents(Halvorn::Box({0, 0}, {100, 0})); // no height: ignored
    EXPECT_EQ(panel->GetView().GetExtents().second.x, 22);
    panel->UpdateExtents(Halvorn::Box({0, 0}, {100, 1}));
    EXPECT_EQ(panel->GetView().GetExtents().first.x, 0);
    EXPECT_EQ(panel->GetView().GetExtents().second.x, 100);
    // The given box is joined with the elements instead of replacing them: its y range 0 to 1 and
    // theirs of 1 to 6 make 6000 micrometres, while the width of 100 mm comes from the box.
    EXPECT_EQ(panel->GetPanelSize(false), (Pixel{100000, 6000}));
}

TEST_F(PanelView, OutlineSnapPrefersTheNearerAndTheFirstOfEqualOnes)
{
    auto* outline = static_cast<Border*>(panel->AppendElement(std::make_unique<Border>(panel)));
    outline->SetSize(100000, 50000);
    outline->Update();
    panel->SetViewScale({1000, 1000}, 0, 0, 200); // 100 pixels catch 20 mm
    Pixel position;
    std::int32_t kind = 0;
    std::int32_t value = 0;
    Pixel first;
    Pixel second;
    // 1 mm from the corner (100, 50), 2 mm from the edge midpoint (100, 25).
    ASSERT_TRUE(panel->FindSnapPoint({99000, 49000}, 5, position, kind, first, second, value));
    EXPECT_EQ(position, (Pixel{100000, 50000}));
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(value, 2);
    // Equally far from the corner (0, 0) and the midpoint (0, 25): the corner.
    ASSERT_TRUE(panel->FindSnapPoint({0, 12500}, 5, position, kind, first, second, value));
    EXPECT_EQ(position, (Pixel{0, 0}));
    // The corner is 12.5 mm away, or 62.5 pixels at this scale. That is within reach with a catch
    // value of 5 and out of reach with 2.
    EXPECT_FALSE(panel->FindSnapPoint({0, 12500}, 2, position, kind, first, second, value));
    EXPECT_FALSE(panel->FindSnapPoint({500000, 500000}, 5, position, kind, first, second, value));
}

} // namespace
