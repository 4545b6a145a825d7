// Refreshing the open documents after a script run, on canvases of the test
// (ScriptHost) around real panels.
#include "Scripting/PanelViews.h"
#include "Scripting/ScriptHost.h"

#include "Panel/Platte.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Point = Halvorn::Point<long, 3u>;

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
    void ZoomTo(const Point& first, const Point& second, const Point& margin) override
    {
        calls += "zoom(" + std::to_string(first.x) + " " + std::to_string(first.y) + " " + std::to_string(second.x) +
                 " " + std::to_string(second.y) + " " + std::to_string(margin.x) + " " + std::to_string(margin.y) +
                 "),";
    }
    wxString GetDisplayName() const override { return "a.plw"; }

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
        ScriptHostWindow window;
        window.Canvases = [canvases] { return canvases; };
        window.ActiveCanvas = [canvases] { return canvases.size() > 1 ? canvases[1] : nullptr; };
        window.UpdateErrorPane = [this](ScriptHost* canvas) { errorPanes.push_back(canvas); };
        InstallScriptHostWindow(window);
    }
    ~Host() { InstallScriptHostWindow({}); }
    std::vector<ScriptHost*> errorPanes;
};

TEST(PanelViews, EveryCanvasIsRefreshedAndZoomedTheActiveOneFillsTheErrorPane)
{
    RecordingCanvas first(std::make_shared<Halvorn::PWCore::Platte>());
    RecordingCanvas second(std::make_shared<Halvorn::PWCore::Platte>());
    const Host host({&first, &second});
    RefreshAllPanelViews();
    for (const RecordingCanvas* canvas : {&first, &second}) {
        const std::shared_ptr<Halvorn::PWCore::Platte> panel = canvas->GetPanel();
        const Halvorn::Box& extents = panel->GetExtents();
        const Point size = panel->GetPanelSize(false);
        const long x = std::lround(std::min(extents.first.x, extents.second.x) * 1000.0);
        const long y = std::lround(std::min(extents.first.y, extents.second.y) * 1000.0);
        EXPECT_EQ(canvas->calls, "refresh,pane(false),zoom(" + std::to_string(x) + " " + std::to_string(y) + " " +
                                     std::to_string(x + size.x) + " " + std::to_string(y + size.y) + " 20 20),");
    }
    EXPECT_EQ(host.errorPanes, std::vector<ScriptHost*>{&second});
}

TEST(PanelViews, WithoutCanvasesOrMainWindowNothingHappens)
{
    RefreshAllPanelViews();
    const Host host({});
    RefreshAllPanelViews();
    EXPECT_TRUE(host.errorPanes.empty());
}

} // namespace
