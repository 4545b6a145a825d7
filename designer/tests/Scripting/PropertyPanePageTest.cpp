// The property pane after a script's run, by the paste pad and by the tool
// server, over two pages: it shows the selection of the page in view, and
// a value typed into it changes that page only, whatever page was made or
// selected before.
#include "Support/Documents.h"
#include "Support/EventLoopRun.h"
#include "Support/MainFrameHarness.h"
#include "TestScriptSession.h"

#include "Canvas/CanvasPlatte.h"
#include "Scripting/Facade/ScriptSession.h"
#include "Scripting/McpRunner.h"
#include "Scripting/ScriptHost.h"
#include "Scripting/ScriptPastePad.h"
#include "dlgOther/Panes/PanelProperty.h"

#include "Panel/Elements/Hole.h"
#include "Panel/Platte.h"

#include "UserInput.h"

#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/evtloop.h>
#include <wx/propgrid/propgrid.h>
#include <wx/textctrl.h>

namespace {

using Halvorn::PWCore::Hole;
using Halvorn::PWCore::Platte;

using TestSupport::InEventLoop;

// The panel's holes after the outline.
std::vector<Hole*> Holes(const Platte& panel)
{
    std::vector<Hole*> holes;
    for (Halvorn::PWCore::Element* element = panel.GetFirstElement(); element != nullptr; element = element->GetNext())
        if (auto* hole = dynamic_cast<Hole*>(element))
            holes.push_back(hole);
    return holes;
}

// A page of a panel with holes of the diameter (micrometres) at the
// positions, all of them selected.
hvnCanvasPlatte* PageWithSelectedHoles(MainFrame& frame, const wxString& name, std::int32_t diameter,
                                       std::initializer_list<std::pair<std::int32_t, std::int32_t>> positions)
{
    std::shared_ptr<Platte> panel = TestSupport::PanelWithHoles(positions);
    std::vector<Halvorn::PWCore::Element*> selection;
    for (Hole* hole : Holes(*panel)) {
        hole->SetDiameter(diameter);
        hole->Update();
        selection.push_back(hole);
    }
    hvnCanvasPlatte* canvas = frame.AddCanvasPage(name, false, panel);
    panel->SetSelection(selection);
    canvas->PanelChanged(false);
    TestSupport::Settle();
    return canvas;
}

struct PaneOfTheShownPage : testing::Test {
    TestSupport::TestSettingsStore store;
    TestSupport::AdminLevel admin{0};
    TestSupport::ShownMainFrame frame{store};
    hvnCanvasPlatte* shown = nullptr;
    hvnCanvasPlatte* behind = nullptr;

    // The page shown is made first, the one behind it last: a refresh that
    // walks the pages in their order ends on the page behind.
    void SetUp() override
    {
        shown = PageWithSelectedHoles(*frame.get(), "shown.plw", 5000, {{60000, 35000}});
        behind = PageWithSelectedHoles(*frame.get(), "behind.plw", 3000, {{20000, 20000}, {30000, 25000}});
        // Back to the first page with Ctrl+Tab, as a user goes there.
        TestSupport::PressKey(behind, GDK_KEY_Tab, GDK_CONTROL_MASK);
        ASSERT_EQ(frame->GetNotebook()->GetSelection(), 0);
        ASSERT_EQ(frame->GetShownCanvas(), shown);
    }
    ~PaneOfTheShownPage() override { ScriptTest::Session().ClearCurrentFrontpanel(); }

    hvnPanelProperty& Pane() const { return *frame->GetPropertyPane(); }
    std::string Shown(const wxString& row) const
    {
        wxPGProperty* property = Pane().GetGrid()->GetPropertyByName(row);
        return property != nullptr ? property->GetValueAsString().utf8_string() : "<no row>";
    }
};

TEST_F(PaneOfTheShownPage, AfterAScriptsRunThePaneShowsTheShownPageAndAnEditChangesOnlyIt)
{
    struct Run {
        const char* by;
        std::function<void(const std::string&, ScriptPastePad&)> run;
    };
    const std::vector<Run> runs = {
        {"paste pad",
         [](const std::string& script, ScriptPastePad& pad) {
             pad.GetEditor()->SetValue(wxString::FromUTF8(script));
             InEventLoop([&] { TestSupport::ClickOn(pad.GetStartButton()); });
         }},
        {"tool server",
         [](const std::string& script, ScriptPastePad&) {
             auto promise = std::make_shared<std::promise<Scripting::MCP::CallResult>>();
             auto result = promise->get_future();
             Scripting::MCP::DiagnosticKeySet keys;
             InEventLoop([&] { Scripting::MCP::RunJsOnUiThread(&ScriptTest::DesignSession(), script, promise, keys); });
             EXPECT_FALSE(result.get().isError);
         }},
    };
    auto* pad = new ScriptPastePad(frame->GetScriptSession().get(), frame.get(), 10301, "pad", wxDefaultPosition,
                                   wxSize(500, 400), wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU | wxRESIZE_BORDER);
    pad->Show();
    const std::shared_ptr<Platte> shownPanel = shown->GetPanel();
    const std::shared_ptr<Platte> behindPanel = behind->GetPanel();
    ASSERT_EQ(Pane().Panel.get(), shownPanel.get());
    const std::string shownDiameter = Shown("Diameter");
    ASSERT_NE(shownDiameter, "<no row>");
    int holesAdded = 0;
    for (const Run& run : runs) {
        ScriptTest::DesignSession().SetScriptFrontpanel(shownPanel, "shown", shown);
        run.run("frontpanel.AddElement(new DrillHole('s', 2), 80, 40);", *pad);
        TestSupport::Settle();
        ++holesAdded;
        ASSERT_EQ(Holes(*shownPanel).size(), 1u + holesAdded) << run.by << ": the hole lands in the shown panel";
        EXPECT_EQ(Pane().Panel.get(), shownPanel.get()) << run.by;
        EXPECT_EQ(frame->PropertyPaneCanvas(), shown) << run.by;
        EXPECT_EQ(Shown("Diameter"), shownDiameter) << run.by;
        EXPECT_EQ(Shown("X"), "60.00 mm") << run.by;
    }
    // A value typed into the pane reaches the shown page's selected hole
    // only.
    Pane().GetGrid()->ChangePropertyValue("Diameter", wxVariant("6.5"));
    TestSupport::Settle();
    EXPECT_EQ(Holes(*shownPanel)[0]->GetDiameter(), 6500);
    for (const Hole* hole : Holes(*behindPanel))
        EXPECT_EQ(hole->GetDiameter(), 3000);
    EXPECT_EQ(Holes(*behindPanel)[0]->GetPosition(), (Halvorn::Point<long, 3u>(20000, 20000)));
    pad->Destroy();
}

} // namespace
