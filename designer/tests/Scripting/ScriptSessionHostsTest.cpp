// Two script sessions of the design program, each with a host window of its
// own (one canvas, one web-shop client) and its own engine: a script run in
// each moves the origin through its own canvas and queues its panel file in
// its own web shop, and a canvas of the other session's window counts as
// none.
#include "TestScriptSession.h"

#include "IO/Orders/Webshop.h"
#include "Panel/Platte.h"
#include "Scripting/DesignerScriptSession.h"
#include "Scripting/Engine/ScriptEngine.h"
#include "Scripting/Engine/ScriptError.h"
#include "Scripting/Globals/RunScriptText.h"
#include "Scripting/InstallScriptHooks.h"
#include "Scripting/ScriptHost.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <boost/any.hpp>

namespace {

using Point = Halvorn::Point<long, 3u>;

// A canvas of the test around its panel: notes the origins it is asked to
// move the panel to.
class OriginCanvas : public ScriptHost {
public:
    explicit OriginCanvas(std::shared_ptr<Halvorn::PWCore::Platte> panel) : panel_(std::move(panel)) {}
    void SetOrigin(const Point& origin) override { origins.push_back(origin); }
    std::shared_ptr<Halvorn::PWCore::Platte> GetPanel() const override { return panel_; }
    void RecalcAndRefresh() override {}
    void UpdatePropertyPane(bool) override {}
    void ZoomTo(const Point&, const Point&, const Point&) override {}
    wxString GetDisplayName() const override { return "test.plw"; }
    void ZoomToPanel() override {}
    wxString GetFileName() const override { return wxString(); }
    bool SaveBeforeOrder() override { return true; }

    std::vector<Point> origins;

private:
    std::shared_ptr<Halvorn::PWCore::Platte> panel_;
};

// What one session's host window shows: its canvas and its web-shop client.
struct TestHost {
    std::shared_ptr<Halvorn::PWCore::Platte> panel =
        std::make_shared<Halvorn::PWCore::Platte>(PanelTest::TestSettings());
    OriginCanvas canvas{panel};
    Halvorn::WebshopAccess webshop{PanelTest::TestSettings(), [](std::int32_t, boost::any, boost::any) {},
                                   boost::any()};

    ScriptHostWindow Window()
    {
        ScriptHostWindow window;
        window.Canvases = [this] { return std::vector<ScriptHost*>{&canvas}; };
        window.Webshop = [this] { return &webshop; };
        return window;
    }
    std::vector<std::string> Queued() const
    {
        std::vector<std::string> files;
        for (const Halvorn::UploadEntry& entry : webshop.Queue())
            files.push_back(entry.file.GetFullPath().utf8_string());
        return files;
    }
};

// The script's printed text, or its errors.
std::string RunIn(DesignerScriptSession& session, const std::string& script)
{
    const Scripting::ScriptRunResult result =
        Scripting::RunScriptText(session, wxString::FromUTF8(script), "%s", nullptr, nullptr);
    return result.ran ? result.printed.utf8_string() : result.errors.utf8_string();
}

// The web-shop mode of the test program's record, for the test's life.
class WebshopMode {
public:
    WebshopMode() : previous_(PanelTest::TestSettings().UseWebshop) { PanelTest::TestSettings().UseWebshop = true; }
    ~WebshopMode() { PanelTest::TestSettings().UseWebshop = previous_; }
    WebshopMode(const WebshopMode&) = delete;
    WebshopMode& operator=(const WebshopMode&) = delete;

private:
    bool previous_;
};

const char* const MoveAndOrder = "frontpanel.SetOrigin(%s); OrderAddFrontpanelFile('%s', 1);";

std::string Script(const std::string& origin, const std::string& file)
{
    return wxString::Format(MoveAndOrder, origin, file).utf8_string();
}

TEST(ScriptSessionHosts, AScriptOfEachSessionReachesOnlyItsOwnWindow)
{
    const WebshopMode shop;
    TestHost first;
    TestHost second;
    DesignerScriptSession& program = ScriptTest::DesignSession();
    program.SetHostWindow(first.Window());
    program.SetScriptFrontpanel(first.panel, "first", &first.canvas);
    // The other session with its own engine, on a thread of its own as an
    // engine needs.
    std::string otherRun;
    std::string otherStart;
    std::thread([&] {
        DesignerScriptSession other(PanelTest::TestSettings());
        InstallScriptHooks(other);
        try {
            Scripting::InitScriptEngine(other);
        } catch (const Scripting::ScriptError& error) {
            otherStart = error.Message().utf8_string();
            return;
        }
        other.SetHostWindow(second.Window());
        other.SetScriptFrontpanel(second.panel, "second", &second.canvas);
        otherRun = RunIn(other, Script("30, 40", "/p/second.plw"));
        Scripting::ShutdownScriptEngine(other);
    }).join();
    ASSERT_EQ(otherStart, "");
    const std::string programRun = RunIn(program, Script("10, 20", "/p/first.plw"));

    // A handle of this session whose canvas only the other window shows:
    // the panel's own origin moves, the other canvas is not asked.
    program.SetScriptFrontpanel(second.panel, "second", &second.canvas);
    const std::string crossRun = RunIn(program, "void frontpanel.SetOrigin(5, 6);");
    program.ClearCurrentFrontpanel();
    program.SetHostWindow({});

    EXPECT_EQ(otherRun, "undefined");
    EXPECT_EQ(programRun, "undefined");
    EXPECT_EQ(crossRun, "undefined");
    EXPECT_EQ(first.canvas.origins, std::vector<Point>{Point(10000, 20000)});
    EXPECT_EQ(second.canvas.origins, std::vector<Point>{Point(30000, 40000)});
    EXPECT_EQ(second.panel->GetSettings().Origin, Point(5000, 6000));
    EXPECT_EQ(first.Queued(), std::vector<std::string>{"/p/first.plw"});
    EXPECT_EQ(second.Queued(), std::vector<std::string>{"/p/second.plw"});
}

} // namespace
