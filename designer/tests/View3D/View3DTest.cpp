// The 3D view of real panels under Xvfb (Mesa's software GL): opening from
// the panel view, the model shown when its build is complete, the standard
// views and projection tools, the display options of one window or of
// all, refreshing after a change, a builder's error, "Abbrechen", closing
// during a build, and closing one window of two and the last. Pictures
// "view3d-*.png" in the build folder's screenshots.
#include "MainWin/Actions/ActionLayouts.h"
#include "MainWin/Actions/ActionMenus.h"
#include "View3D/DeferredRelease.h"
#include "View3D/Display3DWin.h"
#include "View3D/OCC3DFrame.h"

#include "Model3D/FaceImage.h"
#include "Other/UserNotices.h"
#include "Panel/Elements/Border.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Elements/Plane.h"
#include "Panel/PanelDisplayManager.h"
#include "Panel/Platte.h"
#include "RecordedNotices.h"
#include "TestSettings.h"
#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Common/ContextMenus.h"
#include "dlgOther/View3D/DisplayOptions3DPanel.h"

#include "Support/ModalRuns.h"
#include "Support/StoreDialogHost.h"
#include "Support/ViewerWindow.h"
#include "UiTestSupport.h"

#include <gtest/gtest.h>

#include <AIS_Shape.hxx>
#include <TopExp_Explorer.hxx>

#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>

#include <wx/aui/auibar.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/gauge.h>
#include <wx/statusbr.h>

using namespace Halvorn::PWCore;
using TestSupport::Settle;

namespace {

using Pt = Halvorn::Point<long, 3u>;

// 100 × 50 × 2 mm with four holes and a pocket (and any further holes).
std::shared_ptr<Platte> MakePanel(int extraHoles = 0)
{
    auto panel = std::make_shared<Platte>(PanelTest::TestSettings());
    auto* outline = static_cast<Border*>(panel->AppendElement(std::make_unique<Border>(panel)));
    outline->SetSize(100000, 50000);
    outline->SetThickness(2000);
    outline->Update();
    std::vector<Pt> holes{{8000, 8000}, {92000, 8000}, {8000, 42000}, {92000, 42000}};
    for (int i = 0; i < extraHoles; ++i)
        holes.push_back({20000 + (i % 30) * 2000, 15000 + (i / 30) * 2000});
    for (const Pt& p : holes) {
        Element* hole = panel->AppendElement(std::make_unique<Hole>(panel));
        hole->SetPosition(p);
        hole->Update();
    }
    auto pocket = std::make_unique<Plane>(panel);
    pocket->SetPocketDepth(1000);
    pocket->SetPosition({50000, 25000});
    pocket->Update();
    panel->AppendElement(std::move(pocket));
    panel->UpdateExtents(Halvorn::Box());
    panel->ClearModified(true);
    return panel;
}

bool WaitFor(const std::function<bool()>& done, int milliseconds = 120000)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        wxTheApp->ProcessPendingEvents();
        Settle();
        wxMilliSleep(5);
    }
    return true;
}

// The faces of everything the canvas shows.
int ShownFaces(const Halvorn::OciCanvas& canvas)
{
    int faces = 0;
    for (const auto& object : canvas.Shown())
        if (auto shape = opencascade::handle<AIS_Shape>::DownCast(object))
            for (TopExp_Explorer it(shape->Shape(), TopAbs_FACE); it.More(); it.Next())
                ++faces;
    return faces;
}

// A test's dialogs' host that makes the 3D window's tools and help menu of
// the main window's actions, as the program's host does.
class ActionsHost : public TestSupport::StoreDialogHost {
public:
    using StoreDialogHost::StoreDialogHost;
    wxMenu* CreatePopupMenu(PopupMenuKind kind) const override { return BuildPopupMenu(kind); }
    void AddView3DTools(wxAuiToolBar& toolbar) const override { ::AddView3DTools(ProgramSettings(), toolbar); }
};

class View3DTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        parent = new wxFrame(nullptr, wxID_ANY, "main");
        parent->Show();
    }
    void TearDown() override
    {
        for (auto& view : OpenViewList(*views))
            view.view->Frame()->Close(true);
        Settle();
        parent->Destroy();
        Settle();
        releases->JoinAll();
    }

    // Opens the view of the panel view and waits for the complete model.
    Display3DWin& OpenComplete(const std::shared_ptr<PanelDisplayManager>& registry, const wxString& name)
    {
        const std::size_t before = views->size();
        Display3DWin::Open(views, registry, parent, name, options, releases, host);
        EXPECT_EQ(views->size(), before + 1);
        Display3DWin& view = *views->back().view;
        EXPECT_TRUE(WaitFor([&] {
            return !view.Frame()->Canvas()->Shown().empty() && view.Frame()->GetStatusBar()->GetStatusText(0).empty();
        }));
        Settle();
        return view;
    }

    void Command(OCC3DFrame& frame, int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        frame.GetEventHandler()->ProcessEvent(event);
    }

    TestSupport::TestSettingsStore store;
    // The windows' hints and "as default" go to the test's store.
    ActionsHost host{store.get()};
    wxFrame* parent = nullptr;
    // The record the views start from, as the main window shares it.
    std::shared_ptr<Win3DOptions> options = std::make_shared<Win3DOptions>(DefaultWin3DOptions);
    // The releases of the test's 3D windows, joined at its end.
    std::shared_ptr<DeferredRelease> releases = std::make_shared<DeferredRelease>();
    PanelTest::RecordedNotices notices;
    // The test's open views, as the program's context keeps them.
    std::shared_ptr<OpenViewList> views = std::make_shared<OpenViewList>();
};

TEST_F(View3DTest, TheModelIsShownInTheInitialViewAndTurnsToTheFront)
{
    auto registry = PanelDisplayManager::Create(MakePanel(), wxString());
    Display3DWin& view = OpenComplete(registry, "panel.plw");
    OCC3DFrame& frame = *view.Frame();
    EXPECT_EQ(frame.GetTitle(), "3D-Ansicht");
    EXPECT_EQ(frame.GetStatusBar()->GetStatusText(1), " panel.plw");
    ASSERT_EQ(registry->Displays().size(), 1u);
    EXPECT_FALSE(registry->Displays().front().active);
    EXPECT_GT(ShownFaces(*frame.Canvas()), 6);
    TestSupport::KeepWindowWithView(frame, *frame.Canvas(), "view3d-initial.png");
    Command(frame, 10305);
    EXPECT_NEAR(frame.Canvas()->View()->Camera()->Direction().Z(), -1.0, 1e-12);
    Settle();
    TestSupport::KeepWindowWithView(frame, *frame.Canvas(), "view3d-front.png");
    Command(frame, 10306);
    EXPECT_NEAR(frame.Canvas()->View()->Camera()->Direction().Z(), 1.0, 1e-12);
}

TEST_F(View3DTest, AResultIsShownOnceThoughItsAnswerEventsQueuedUp)
{
    auto registry = PanelDisplayManager::Create(MakePanel(), wxString());
    Display3DWin& view = OpenComplete(registry, "panel.plw");
    Halvorn::OciCanvas& canvas = *view.Frame()->Canvas();
    const auto shown = canvas.Shown();
    ASSERT_FALSE(shown.empty());
    // An answer event of the view's first build that brings no newer
    // result, as those queued behind the one that showed it.
    wxCommandEvent again(EVT_3DWIN_ANSWER);
    again.SetInt(0);
    view.ProcessEvent(again);
    Settle();
    EXPECT_EQ(canvas.Shown(), shown);
    // F5 builds anew: the new result replaces the presentations.
    wxKeyEvent f5(wxEVT_KEY_DOWN);
    f5.m_keyCode = WXK_F5;
    view.Frame()->GetEventHandler()->ProcessEvent(f5);
    EXPECT_TRUE(WaitFor([&] { return !canvas.Shown().empty() && canvas.Shown() != shown; }));
}

TEST_F(View3DTest, TheFaqOfTheHelpMenuIsAnsweredByTheMainWindow)
{
    int faqs = 0;
    parent->Bind(
        wxEVT_MENU, [&](wxCommandEvent&) { ++faqs; }, 10274);
    auto registry = PanelDisplayManager::Create(MakePanel(), wxString());
    OCC3DFrame& frame = *OpenComplete(registry, "panel.plw").Frame();
    Command(frame, 10274);
    EXPECT_EQ(faqs, 1);
}

TEST_F(View3DTest, TheToolsAreThoseOfTheHostTheWindowIsMadeOn)
{
    OCC3DFrame& withActions = *OpenComplete(PanelDisplayManager::Create(MakePanel(), wxString()), "a.plw").Frame();
    TestSupport::StoreDialogHost plain{store.get()};
    Display3DWin::Open(views, PanelDisplayManager::Create(MakePanel(), wxString()), parent, "b.plw", options, releases,
                       plain);
    ASSERT_EQ(views->size(), 2u);
    OCC3DFrame& without = *views->back().view->Frame();
    EXPECT_EQ(withActions.ToolBar()->GetToolCount(), View3DToolbarLayout().size());
    EXPECT_NE(withActions.ToolBar()->FindTool(10308), nullptr);
    EXPECT_EQ(without.ToolBar()->GetToolCount(), 0u);
    // Its help button has no menu to show, and shows none.
    Command(without, Cmd::HelpMenu3D);
}

TEST_F(View3DTest, TheProjectionToolsMirrorTheCamera)
{
    auto registry = PanelDisplayManager::Create(MakePanel(), wxString());
    OCC3DFrame& frame = *OpenComplete(registry, "panel.plw").Frame();
    wxAuiToolBar& tools = *frame.ToolBar();
    EXPECT_TRUE(tools.GetToolToggled(10308));
    Command(frame, 10308);
    EXPECT_TRUE(tools.GetToolToggled(10308));
    EXPECT_FALSE(tools.GetToolToggled(10309));
    EXPECT_EQ(frame.Canvas()->GetOptions().projectionMode, 0);
    wxKeyEvent f7(wxEVT_KEY_DOWN);
    f7.m_keyCode = WXK_F7;
    frame.GetEventHandler()->ProcessEvent(f7);
    EXPECT_FALSE(tools.GetToolToggled(10308));
    EXPECT_TRUE(tools.GetToolToggled(10309));
}

TEST_F(View3DTest, TheCommandAgainKeepsOneWindowAndAChangeShowsAfterF5)
{
    auto registry = PanelDisplayManager::Create(MakePanel(), wxString());
    Display3DWin& view = OpenComplete(registry, "panel.plw");
    const int faces = ShownFaces(*view.Frame()->Canvas());
    Element* hole = registry->panel->AppendElement(std::make_unique<Hole>(registry->panel));
    hole->SetPosition(Pt{30000, 25000});
    hole->Update();
    registry->RedrawActiveModels();
    WaitFor([] { return false; }, 500);
    EXPECT_EQ(ShownFaces(*view.Frame()->Canvas()), faces);

    wxKeyEvent f5(wxEVT_KEY_DOWN);
    f5.m_keyCode = WXK_F5;
    view.Frame()->GetEventHandler()->ProcessEvent(f5);
    EXPECT_TRUE(WaitFor([&] { return ShownFaces(*view.Frame()->Canvas()) > faces; }));

    Display3DWin::Open(views, registry, parent, "panel.plw", options, releases, host);
    EXPECT_EQ(views->size(), 1u);
    EXPECT_EQ(registry->Displays().size(), 1u);
}

TEST_F(View3DTest, SettingsApplyToThisWindowOrToAllWhenTicked)
{
    auto first = PanelDisplayManager::Create(MakePanel(), wxString());
    auto second = PanelDisplayManager::Create(MakePanel(), wxString());
    OCC3DFrame& one = *OpenComplete(first, "one.plw").Frame();
    OCC3DFrame& two = *OpenComplete(second, "two.plw").Frame();
    const Win3DOptions chosen{0xff0000ffu, 0xff00ff00u, 1, 2, 1};
    for (bool tick : {false, true}) {
        TestSupport::ModalRuns runs([&](wxDialog& dialog) {
            auto& settings = dynamic_cast<DisplayOptions3DPanel&>(dialog);
            EXPECT_EQ(settings.GetId(), 18500);
            settings.Options()->SetValues(chosen);
            settings.Options()->SetCheck(Options3DId::AsDefault, tick);
            dialog.EndModal(wxID_OK);
        });
        Command(one, 10311);
        EXPECT_EQ(one.Canvas()->GetOptions(), chosen);
        EXPECT_EQ(two.Canvas()->GetOptions() == chosen, tick);
        EXPECT_EQ(*options == chosen, tick);
        EXPECT_EQ(store->HasEntry("/DisplayOptions3D/WindowGradient"), tick);
        EXPECT_TRUE(one.ToolBar()->GetToolToggled(10309));
    }
    // A view opened afterwards starts from the record the tick changed.
    auto third = PanelDisplayManager::Create(MakePanel(), wxString());
    EXPECT_EQ(OpenComplete(third, "three.plw").Frame()->Canvas()->GetOptions(), chosen);
}

TEST_F(View3DTest, ABuilderErrorIsBoxedAndClosesTheWindow)
{
    auto registry = PanelDisplayManager::Create(MakePanel(), wxString());
    auto view = std::make_shared<Display3DWin>(views, registry, parent, "3D-1", options, releases, host);
    view->StartViewer();
    views->push_back({view.get(), view});
    Display3DWin* controller = view.get();
    view.reset();
    EXPECT_EQ(registry->Displays().size(), 1u);
    auto* error = new wxCommandEvent(EVT_3DWIN_ERROR);
    error->SetClientData(new wxString("kaputt"));
    controller->QueueEvent(error);
    EXPECT_TRUE(WaitFor([this] { return views->empty(); }, 5000));
    ASSERT_EQ(notices.messageBoxes.size(), 1u);
    EXPECT_EQ(notices.messageBoxes[0].text, "kaputt");
    EXPECT_EQ(notices.messageBoxes[0].caption, "Message");
    EXPECT_TRUE(registry->Displays().empty());
}

TEST_F(View3DTest, ClosingDuringABuildReturnsAtOnceAndTheExitWaits)
{
    auto registry = PanelDisplayManager::Create(MakePanel(40), wxString());
    Display3DWin::Open(views, registry, parent, "big.plw", options, releases, host);
    ASSERT_EQ(views->size(), 1u);
    const auto start = std::chrono::steady_clock::now();
    views->back().view->Frame()->Close(false);
    Settle();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_TRUE(views->empty());
    EXPECT_TRUE(registry->Displays().empty());
    EXPECT_GE(releases->Pending(), 1u);
    releases->JoinAll();
    EXPECT_EQ(releases->Pending(), 0u);
}

// A build held in its first cut: "Abbrechen" hides the progress pane and
// stops the model from growing, whatever the held build delivers later; F5
// builds the complete model again.
TEST_F(View3DTest, AbbrechenStopsTheGrowingModelAndF5BuildsItAgain)
{
    auto registry = PanelDisplayManager::Create(MakePanel(), wxString());
    for (int i = 0; i < 12; ++i) {
        auto hole = std::make_unique<Hole>(registry->panel);
        hole->SetBlindHole(true, hole->GetBlindDepth());
        hole->SetPosition(Pt{15000 + i * 6000, 30000 + (i % 3) * 3000});
        hole->Update();
        registry->panel->AppendElement(std::move(hole));
    }
    auto view = std::make_shared<Display3DWin>(views, registry, parent, "3D-1", options, releases, host);
    // The worker waits at the second element of its first cut; shared, as
    // the held builder may outlive the test's body.
    auto hold = std::make_shared<std::atomic<bool>>(true);
    auto checked = std::make_shared<std::atomic<int>>(0);
    view->Context()->builder->SetCutCheck([hold, checked](const Image&) {
        if (checked->fetch_add(1) == 1)
            while (*hold)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
    });
    struct Release {
        std::shared_ptr<std::atomic<bool>> hold;
        ~Release() { *hold = false; }
    } release{hold};
    registry->Redraw(*view->Context()->builder);
    view->StartViewer();
    views->push_back({view.get(), view});
    OCC3DFrame& frame = *view->Frame();
    view.reset();
    ASSERT_TRUE(WaitFor([&] { return *checked >= 2; }, 60000));
    // The pane comes half a second into the build.
    EXPECT_TRUE(WaitFor([&] { return frame.ProgressShown(); }, 5000));
    Settle();
    ASSERT_NE(frame.CancelButton(), nullptr);
    EXPECT_TRUE(frame.CancelButton()->IsShownOnScreen());
    EXPECT_EQ(frame.CancelButton()->GetLabel(), "Abbrechen");
    TestSupport::KeepWindowWithView(frame, *frame.Canvas(), "view3d-growing.png");

    wxCommandEvent press(wxEVT_BUTTON, frame.CancelButton()->GetId());
    press.SetEventObject(frame.CancelButton());
    frame.CancelButton()->GetEventHandler()->ProcessEvent(press);
    Settle();
    EXPECT_FALSE(frame.ProgressShown());
    EXPECT_FALSE(frame.CancelButton()->IsShownOnScreen());
    ASSERT_EQ(registry->Displays().size(), 1u);
    EXPECT_EQ(registry->Displays().front().display, views->back().view->Context()->builder);
    EXPECT_GE(releases->Pending(), 1u);

    // The held build ends and answers into the void.
    *hold = false;
    releases->JoinAll();
    WaitFor([] { return false; }, 300);
    EXPECT_TRUE(frame.Canvas()->Shown().empty());
    EXPECT_TRUE(frame.GetStatusBar()->GetStatusText(0).empty());
    EXPECT_TRUE(notices.messageBoxes.empty());
    TestSupport::KeepWindowWithView(frame, *frame.Canvas(), "view3d-cancelled.png");

    wxKeyEvent f5(wxEVT_KEY_DOWN);
    f5.m_keyCode = WXK_F5;
    frame.GetEventHandler()->ProcessEvent(f5);
    EXPECT_TRUE(
        WaitFor([&] { return !frame.Canvas()->Shown().empty() && frame.GetStatusBar()->GetStatusText(0).empty(); }));
    EXPECT_FALSE(frame.ProgressShown());
    EXPECT_GT(ShownFaces(*frame.Canvas()), 6 + 12);
}

bool SamePicture(const wxImage& a, const wxImage& b)
{
    return a.IsOk() && b.IsOk() && a.GetSize() == b.GetSize() &&
           std::memcmp(a.GetData(), b.GetData(), static_cast<std::size_t>(a.GetWidth()) * a.GetHeight() * 3) == 0;
}

// Closing one of two windows leaves the other drawing its picture as
// before, and after the last one a new window draws the picture the first
// one drew.
TEST_F(View3DTest, ClosingOneOfTwoWindowsAndTheLastKeepsTheOthersDrawing)
{
    auto first = PanelDisplayManager::Create(MakePanel(), wxString());
    auto second = PanelDisplayManager::Create(MakePanel(7), wxString());
    OCC3DFrame& one = *OpenComplete(first, "one.plw").Frame();
    const wxImage onePicture = TestSupport::ViewPicture(one.Canvas()->View());
    OCC3DFrame& two = *OpenComplete(second, "two.plw").Frame();
    const wxImage twoPicture = TestSupport::ViewPicture(two.Canvas()->View());
    ASSERT_TRUE(onePicture.IsOk());
    ASSERT_TRUE(twoPicture.IsOk());
    // The second panel's seven more holes show.
    EXPECT_FALSE(SamePicture(onePicture, twoPicture));

    one.Close(false);
    Settle();
    ASSERT_EQ(views->size(), 1u);
    two.Canvas()->UpdateViewer();
    Settle();
    EXPECT_TRUE(SamePicture(TestSupport::ViewPicture(two.Canvas()->View()), twoPicture));

    two.Close(false);
    Settle();
    ASSERT_TRUE(views->empty());
    OCC3DFrame& again = *OpenComplete(first, "one.plw").Frame();
    const wxImage againPicture = TestSupport::ViewPicture(again.Canvas()->View());
    TestSupport::KeepPicture(againPicture, "view3d-after-the-last-closed.png");
    EXPECT_TRUE(SamePicture(againPicture, onePicture));
}

TEST_F(View3DTest, WindowStatesAreSavedByPosition)
{
    std::vector<std::shared_ptr<PanelDisplayManager>> registries;
    for (int i = 0; i < 3; ++i) {
        registries.push_back(PanelDisplayManager::Create(MakePanel(), wxString()));
        Display3DWin::Open(views, registries.back(), parent, "p.plw", options, releases, host);
    }
    ASSERT_EQ(views->size(), 3u);
    views->front().view->Frame()->Close(false);
    Settle();
    EXPECT_TRUE(store->HasEntry("/WindowState/3D-1/Width"));
    EXPECT_FALSE(store->HasEntry("/WindowState/3D-3/Width"));
    views->back().view->Frame()->Close(false);
    Settle();
    EXPECT_TRUE(store->HasEntry("/WindowState/3D-2/Width"));
    EXPECT_FALSE(store->HasEntry("/WindowState/3D-3/Width"));
}

// Two owners' lists: the position that names a view's window state counts
// the views of its own list only.
TEST_F(View3DTest, EachListNumbersTheWindowStatesOfItsOwnViews)
{
    const auto other = std::make_shared<OpenViewList>();
    std::vector<std::shared_ptr<PanelDisplayManager>> registries;
    for (int i = 0; i < 3; ++i)
        registries.push_back(PanelDisplayManager::Create(MakePanel(), wxString()));
    Display3DWin::Open(views, registries[0], parent, "a.plw", options, releases, host);
    Display3DWin::Open(views, registries[1], parent, "b.plw", options, releases, host);
    Display3DWin::Open(other, registries[2], parent, "c.plw", options, releases, host);
    ASSERT_EQ(views->size(), 2u);
    ASSERT_EQ(other->size(), 1u);
    other->back().view->Frame()->Close(false);
    Settle();
    EXPECT_TRUE(other->empty());
    EXPECT_EQ(views->size(), 2u);
    EXPECT_TRUE(store->HasEntry("/WindowState/3D-1/Width"));
    EXPECT_FALSE(store->HasEntry("/WindowState/3D-3/Width"));
}

} // namespace
