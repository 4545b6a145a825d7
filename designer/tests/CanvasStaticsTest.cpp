/*
 * Tests two pieces the canvas code relies on: the custom event types and OpenCanvasList. Event
 * types are bound on a plain wxEvtHandler and sent through it, with no window involved. The list
 * holds canvas pointers and is given PanelOf at each search to learn which panel a canvas shows,
 * so the bare classes below are enough for it. The canvases live on the test's stack, and each is
 * removed again before the test ends.
 */
#include "Canvas/CanvasEvents.h"
#include "Canvas/OpenCanvasList.h"
#include "Display/CacheRefreshEvent.h"

#include <gtest/gtest.h>

#include <vector>

// Stand-ins for the panel and the canvas, which only the list's user knows.
namespace Halvorn::PWCore {
class Platte {};
} // namespace Halvorn::PWCore

class hvnCanvasPlatte {
public:
    const Halvorn::PWCore::Platte* panel = nullptr;
};

namespace {

const Halvorn::PWCore::Platte* PanelOf(const hvnCanvasPlatte& canvas)
{
    return canvas.panel;
}

TEST(CanvasStatics, EventTypesAreDistinctAndDispatched)
{
    // Less-than already implies that these two differ, so two more comparisons cover all three
    // pairs.
    EXPECT_LT(static_cast<wxEventType>(hvnEVT_PROPERTY_CHANGED), static_cast<wxEventType>(hvnEVT_FOCUS_CANVAS));
    EXPECT_NE(static_cast<wxEventType>(hvnEVT_CACHE_REFRESH), static_cast<wxEventType>(hvnEVT_PROPERTY_CHANGED));
    EXPECT_NE(static_cast<wxEventType>(hvnEVT_CACHE_REFRESH), static_cast<wxEventType>(hvnEVT_FOCUS_CANVAS));

    wxEvtHandler handler;
    std::vector<wxEventType> seen;
    for (const auto* type : {&hvnEVT_PROPERTY_CHANGED, &hvnEVT_FOCUS_CANVAS, &hvnEVT_CACHE_REFRESH})
        handler.Bind(*type, [&seen](wxCommandEvent& event) { seen.push_back(event.GetEventType()); });
    // The handlers are bound without an id, so the id 4711 does not keep the event from them.
    wxCommandEvent focus(hvnEVT_FOCUS_CANVAS, 4711);
    handler.ProcessEvent(focus);
    wxCommandEvent refresh(hvnEVT_CACHE_REFRESH);
    handler.ProcessEvent(refresh);
    EXPECT_EQ(seen, (std::vector<wxEventType>{hvnEVT_FOCUS_CANVAS, hvnEVT_CACHE_REFRESH}));
}

TEST(CanvasStatics, OpenCanvasesFindTheCanvasOfAPanel)
{
    OpenCanvasList list;
    EXPECT_EQ(list.Count(), 0u);
    const Halvorn::PWCore::Platte first, second, unshown;
    EXPECT_EQ(list.FindCanvasForPanel(&first, PanelOf), nullptr);

    // Canvases a and c show the same panel: the one added first is found, and c only once a is
    // removed.
    hvnCanvasPlatte a{&first}, b{&second}, c{&first};
    list.Add(&a);
    list.Add(&b);
    list.Add(&c);
    EXPECT_EQ(list.FindCanvasForPanel(&first, PanelOf), &a);
    EXPECT_EQ(list.FindCanvasForPanel(&second, PanelOf), &b);
    EXPECT_EQ(list.FindCanvasForPanel(&unshown, PanelOf), nullptr);

    list.Remove(&a);
    EXPECT_EQ(list.FindCanvasForPanel(&first, PanelOf), &c);
    list.Remove(&b);
    list.Remove(&c);
    EXPECT_EQ(list.Count(), 0u);
}

} // namespace
