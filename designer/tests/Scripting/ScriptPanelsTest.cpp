// Script panels in document windows: the titles a script's panel opens
// under, a handle shown once, the current script panel that the canvases
// set (only renamed while a script runs with it), the origin and grid
// through a handle's canvas, which it forgets once the window has closed,
// and a shown panel ordered as its document's file; a tool call acts on
// the panel of the document clicked last.
#include "McpToolRuns.h"
#include "Support/Documents.h"
#include "Support/MainFrameHarness.h"
#include "TestScriptSession.h"
#include "UserInput.h"

#include "Canvas/CanvasPlatte.h"
#include "Panel/Platte.h"
#include "Scripting/Facade/ScriptHooks.h"
#include "Scripting/Facade/ScriptSession.h"
#include "Scripting/FrontpanelExt.h"
#include "Scripting/InstallScriptHooks.h"
#include "Scripting/OrderFunctions.h"
#include "Scripting/ScriptHost.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

#include <wx/aui/auibook.h>
#include <wx/intl.h>

namespace {

using Halvorn::Scripting::FrontpanelExt;
using TestSupport::AddPage;
using TestSupport::ShownMainFrame;

struct ScriptPanels : testing::Test {
    TestSupport::TestSettingsStore store;
    TestSupport::AdminLevel admin{0};
    ShownMainFrame frame{store};

    ~ScriptPanels() override { ScriptTest::Session().ClearCurrentFrontpanel(); }

    std::shared_ptr<FrontpanelExt> NewHandle(const wxString& name) const
    {
        return std::dynamic_pointer_cast<FrontpanelExt>(
            Halvorn::Scripting::CreateFrontpanelExtEx(ScriptTest::DesignSession(), name, 2, 100, 50, 1, 1));
    }
    hvnCanvasPlatte* Selected() const { return frame->GetSelectedCanvas(); }
};

// A session's hooks make its new panels on the session's record, not on the
// test program's: the program's hooks and the defaults alike.
TEST(ScriptPanelHooks, MakeTheSessionsPanelsOnItsRecord)
{
    GlobalSettingsRecord own = PanelTest::TestSettings();
    DesignerScriptSession program(own);
    InstallScriptHooks(program);
    Scripting::ScriptSession plain(own);
    Scripting::InstallDefaultPanelHooks(plain);
    for (Scripting::ScriptSession* session : {static_cast<Scripting::ScriptSession*>(&program), &plain}) {
        const auto empty = session->Hooks().NewFrontpanel();
        const auto sized = session->Hooks().NewFrontpanelEx("sized", 2, 100, 50, 1, 1);
        ASSERT_TRUE(empty && empty->panel && sized && sized->panel);
        EXPECT_EQ(&empty->panel->GetProgramSettings(), &own);
        EXPECT_EQ(&sized->panel->GetProgramSettings(), &own);
    }
}

TEST_F(ScriptPanels, AScriptsPanelOpensUnderTheFirstFreeTitle)
{
    AddPage(*frame.get(), "Panel.plw", false);
    AddPage(*frame.get(), "PANEL-1.PLW", true);
    const auto handle = NewHandle("Panel");
    ASSERT_TRUE(handle);
    EXPECT_EQ(handle->canvas, nullptr);
    ASSERT_TRUE(Halvorn::Scripting::AddFrontpanel(ScriptTest::DesignSession(), handle));
    TestSupport::Settle();
    hvnCanvasPlatte* page = Selected();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetPanel(), handle->panel);
    EXPECT_EQ(page->GetDisplayName(), "Panel-2.plw*");
    EXPECT_TRUE(page->IsUntitled());
    EXPECT_EQ(handle->canvas, static_cast<ScriptHost*>(page));
    EXPECT_EQ(ScriptTest::DesignSession().ScriptFrontpanel(), handle->panel);
    EXPECT_EQ(ScriptTest::DesignSession().ScriptFrontpanelName(), "Panel");
    // Shown once.
    EXPECT_FALSE(Halvorn::Scripting::AddFrontpanel(ScriptTest::DesignSession(), handle));
    EXPECT_EQ(frame->GetNotebook()->GetPageCount(), 3u);

    const auto unnamed = NewHandle("");
    ASSERT_TRUE(Halvorn::Scripting::AddFrontpanel(ScriptTest::DesignSession(), unnamed));
    EXPECT_EQ(unnamed->name, wxGetTranslation("Unbenannt"));
    EXPECT_EQ(Selected()->GetDisplayName(), wxGetTranslation("Unbenannt") + ".plw*");
}

TEST_F(ScriptPanels, APlainHandleOpensOnceToo)
{
    const auto plain = std::make_shared<Scripting::Frontpanel>(PanelTest::TestSettings(), "plain", 2, 100, 50, 1, 1);
    ASSERT_TRUE(Halvorn::Scripting::AddFrontpanel(ScriptTest::DesignSession(), plain));
    EXPECT_EQ(Selected()->GetPanel(), plain->panel);
    EXPECT_FALSE(Halvorn::Scripting::AddFrontpanel(ScriptTest::DesignSession(), plain));
}

TEST_F(ScriptPanels, WhileAScriptRunsFocusOnlyRenamesItsPanel)
{
    hvnCanvasPlatte* first = AddPage(*frame.get(), "first.plw", false);
    hvnCanvasPlatte* second = AddPage(*frame.get(), "second.plw", false);
    ScriptTest::DesignSession().SetScriptFrontpanel(first->GetPanel(), "first", first);
    const std::shared_ptr<Scripting::Frontpanel> running = ScriptTest::Session().CurrentFrontpanel();
    running->busy = true;
    ScriptTest::DesignSession().SetScriptFrontpanel(second->GetPanel(), "second", second);
    EXPECT_EQ(ScriptTest::Session().CurrentFrontpanel(), running);
    EXPECT_EQ(ScriptTest::DesignSession().ScriptFrontpanel(), first->GetPanel());
    EXPECT_EQ(ScriptTest::DesignSession().ScriptFrontpanelName(), "second");
    running->busy = false;
    ScriptTest::DesignSession().SetScriptFrontpanel(second->GetPanel(), "second", second);
    EXPECT_NE(ScriptTest::Session().CurrentFrontpanel(), running);
    EXPECT_EQ(ScriptTest::DesignSession().ScriptFrontpanel(), second->GetPanel());
    EXPECT_EQ(ScriptTest::DesignSession().ScriptFrontpanelCanvas(), static_cast<ScriptHost*>(second));
    ScriptTest::DesignSession().SetScriptFrontpanel(nullptr, "none", nullptr);
    EXPECT_EQ(ScriptTest::Session().CurrentFrontpanel(), nullptr);
}

// Two documents: the one the user clicks is the one a tool call adds its
// hole to, in the session the main window was handed.
TEST_F(ScriptPanels, AToolCallActsOnThePanelOfTheDocumentClickedLast)
{
    hvnCanvasPlatte* first = AddPage(*frame.get(), "first.plw", false);
    hvnCanvasPlatte* second = AddPage(*frame.get(), "second.plw", false);
    const auto count = [](hvnCanvasPlatte* canvas) {
        int elements = 0;
        canvas->GetPanel()->ForEachElement([&elements](Halvorn::PWCore::Element&) { ++elements; }, true);
        return elements;
    };
    const int firstCount = count(first);
    const int secondCount = count(second);
    const std::string addHole = "frontpanel.AddElement(new DrillHole('h', 3), 20, 15);";
    for (hvnCanvasPlatte* clicked : {first, second}) {
        frame->GetNotebook()->SetSelection(static_cast<std::size_t>(frame->GetNotebook()->GetPageIndex(clicked)));
        TestSupport::Settle();
        TestSupport::ClickAt(clicked, wxPoint(clicked->GetClientSize().x / 3, clicked->GetClientSize().y / 4));
        ASSERT_EQ(ScriptTest::DesignSession().ScriptFrontpanel(), clicked->GetPanel()) << clicked->GetDisplayName();
        const Scripting::MCP::CallResult result = McpTest::RunHere(addHole);
        EXPECT_FALSE(result.isError) << result.text;
    }
    EXPECT_EQ(count(first), firstCount + 1);
    EXPECT_EQ(count(second), secondCount + 1);
}

TEST_F(ScriptPanels, OriginAndGridGoThroughALiveCanvasOnly)
{
    const auto handle = NewHandle("shown");
    ASSERT_TRUE(Halvorn::Scripting::AddFrontpanel(ScriptTest::DesignSession(), handle));
    handle->SetOrigin(10.5, -2.25);
    EXPECT_EQ(handle->panel->GetSettings().Origin, (Halvorn::Point<long, 3u>(10500, -2250)));
    handle->SetGrid(true);
    EXPECT_TRUE(handle->panel->GetSettings().GridView);

    frame->ClosePage(Selected());
    TestSupport::Settle();
    EXPECT_EQ(handle->LiveCanvas(), nullptr);
    // The closed window is not touched (the sanitizer would tell); the
    // panel's own values still change.
    handle->SetGrid(false);
    EXPECT_FALSE(handle->panel->GetSettings().GridView);
    handle->SetOrigin(1, 2);
    EXPECT_EQ(handle->panel->GetSettings().Origin, (Halvorn::Point<long, 3u>(1000, 2000)));
    // And it may be shown again.
    EXPECT_TRUE(Halvorn::Scripting::AddFrontpanel(ScriptTest::DesignSession(), handle));
}

} // namespace

namespace {

// OrderAddFrontpanel hands the file of the document that shows the panel
// to the panel file hook; a panel no document shows gives nothing.
TEST_F(ScriptPanels, APanelIsOrderedAsTheFileOfItsDocument)
{
    std::vector<std::string> handed;
    const auto previous = ScriptTest::Session().Hooks().OrderAddFrontpanelFile;
    ScriptTest::Session().Hooks().OrderAddFrontpanelFile = [&](const wxString& file, std::int32_t count) {
        handed.push_back(file.utf8_string() + " " + std::to_string(count));
    };
    hvnCanvasPlatte* page = AddPage(*frame.get(), "shown.plw", false);
    OrderAddFrontpanel(ScriptTest::DesignSession(), std::make_shared<Scripting::Frontpanel>(page->GetPanel(), "shown"),
                       2);
    OrderAddFrontpanel(ScriptTest::DesignSession(),
                       std::make_shared<Scripting::Frontpanel>(
                           std::make_shared<Halvorn::PWCore::Platte>(PanelTest::TestSettings()), "x"),
                       1);
    ScriptTest::Session().Hooks().OrderAddFrontpanelFile = previous;
    EXPECT_EQ(handed, std::vector<std::string>{page->GetFileName().utf8_string() + " 2"});
}

} // namespace
