// Refreshing the open documents after a script run, on canvases of the test
// (ScriptHost) around real panels.
#include "Scripting/PanelViews.h"
#include "Scripting/ScriptHost.h"

#include "Panel/Platte.h"

#include "CheckedElement.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Point = Halvorn::Point<long, 3u>;

// Stands in for an open document. The three calls under test append a word and a comma to one
// string, so a single comparison checks which calls came, how often and in what order. The other
// overrides do nothing or return fixed values.
class RecordingCanvas : public ScriptHost {
public:
    explicit RecordingCanvas(std::shared_ptr<Halvorn::PWCore::Platte> panel) : panel_(std::move(panel)) {}
    void SetOrigin(const Point&) override {}
    std::shared_ptr<Halvorn::PWCore::Platte> GetPanel() const override { return panel_; }
    void RecalcAndRefresh() override { calls += "refresh,"; }
    void UpdatePropertyPane(bool selectErrorRows) override
    {
        calls += selectErrorRows ? "pane(true)," : "pane(false),";
    }
    void ZoomTo(const Point&, const Point&, const Point&) override {}
    wxString GetDisplayName() const override { return "a.plw"; }
    wxString GetFileName() const override { return "/a.plw"; }
    bool SaveBeforeOrder() override { return true; }
    void ZoomToPanel() override { calls += "zoomToPanel,"; }

    std::string calls;

private:
    std::shared_ptr<Halvorn::PWCore::Platte> panel_;
};

// The host's window part over the canvases, the second one active; the
// canvases whose error pane is filled in errorPanes.
class Host {
public:
    explicit Host(std::vector<ScriptHost*> canvases)
    {
        // Both lambdas hold their own copy of the pointer list, so it outlives the constructor's
        // argument. The canvases themselves are not owned and must live as long as the host.
        window.Canvases = [canvases] { return canvases; };
        window.ActiveCanvas = [canvases] { return canvases.size() > 1 ? canvases[1] : nullptr; };
        // Captures this, which is why copying is deleted below: a copied window would go on
        // writing into the first host's errorPanes.
        window.UpdateErrorPane = [this](ScriptHost* canvas) { errorPanes.push_back(canvas); };
    }
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    ScriptHostWindow window;
    std::vector<ScriptHost*> errorPanes;
};

TEST(PanelViews, EveryCanvasIsRefreshedAndZoomedTheActiveOneFillsTheErrorPane)
{
    RecordingCanvas first(std::make_shared<Halvorn::PWCore::Platte>(PanelTest::TestSettings()));
    RecordingCanvas second(std::make_shared<Halvorn::PWCore::Platte>(PanelTest::TestSettings()));
    const Host host({&first, &second});
    RefreshAllPanelViews(host.window);
    // The active canvas gets the same three calls as the other one, pane(false) included; only the
    // error pane tells them apart.
    for (const RecordingCanvas* canvas : {&first, &second})
        EXPECT_EQ(canvas->calls, "refresh,pane(false),zoomToPanel,");
    EXPECT_EQ(host.errorPanes, std::vector<ScriptHost*>{&second});
}

TEST(PanelViews, TheActiveCanvasesElementsAreCheckedBeforeTheErrorPaneIsFilled)
{
    auto shownPanel = std::make_shared<Halvorn::PWCore::Platte>(PanelTest::TestSettings());
    auto behindPanel = std::make_shared<Halvorn::PWCore::Platte>(PanelTest::TestSettings());
    const auto add = [](const std::shared_ptr<Halvorn::PWCore::Platte>& panel) {
        auto element = std::make_unique<PanelTest::CheckedElement>(panel);
        element->raise = {5};
        // The panel takes ownership, so the returned pointer is good only while the panel lives.
        // The cast gives back the test's own type.
        return static_cast<PanelTest::CheckedElement*>(panel->AppendElement(std::move(element)));
    };
    // Placed by a script: never checked.
    PanelTest::CheckedElement* behindElement = add(behindPanel);
    PanelTest::CheckedElement* shownElement = add(shownPanel);
    RecordingCanvas behind(behindPanel);
    RecordingCanvas shown(shownPanel);
    const Host host({&behind, &shown});
    // Fixes the starting point: the one message counted after the refresh must then come from the
    // refresh itself.
    ASSERT_TRUE(shownElement->GetMessages(0).empty());
    RefreshAllPanelViews(host.window);
    EXPECT_EQ(host.errorPanes, std::vector<ScriptHost*>{&shown});
    EXPECT_EQ(shownElement->GetMessages(0).size(), 1u);
    EXPECT_TRUE(behindElement->GetMessages(0).empty()) << "no pane shows it";
}

TEST(PanelViews, WithoutCanvasesOrMainWindowNothingHappens)
{
    // Two kinds of nothing: here none of the window's callbacks has been assigned, while the host
    // below has all three but gives an empty list and a null active canvas. The empty errorPanes
    // shows that the null canvas is not passed on.
    RefreshAllPanelViews(ScriptHostWindow());
    const Host host({});
    RefreshAllPanelViews(host.window);
    EXPECT_TRUE(host.errorPanes.empty());
}

} // namespace
