// Two canvases, each made with a host of its own: what each asks of the
// window around it reaches its own host and never the other's: the reports,
// the script session whose current panel it sets, the list of open
// canvases, the property pane and the tools' cursors.
#include "Support/CanvasWindow.h"

#include "Canvas/CanvasHost.h"
#include "Canvas/OpenCanvasList.h"
#include "Canvas/ToolCursors.h"
#include "Scripting/DesignerScriptSession.h"
#include "View3D/ExportDialogList.h"
#include "dlgOther/Panes/PanelProperty.h"

#include "TestSettings.h"

#include <gtest/gtest.h>

#include <wx/aui/framemanager.h>
#include <wx/event.h>
#include <wx/frame.h>

using namespace CanvasTest;

namespace {

// A host that notes what its canvases report: the active canvas, the page
// steps, the status hints and the command state refreshes; with a script
// session of its own, and its own list of canvases, property pane canvas
// and cursors (none unless loaded).
class RecordingHost : public CanvasHost {
public:
    // A session for each host, handed out by GetScriptSession as a shared pointer. With one
    // session between both hosts the second canvas would replace the first one's panel, and the
    // script test could not tell whose canvas had set it.
    std::shared_ptr<DesignerScriptSession> session = std::make_shared<DesignerScriptSession>(PanelTest::TestSettings());
    // Null until a canvas reports through SetActiveCanvas; the tests themselves do not write it,
    // so a value here proves that a report reached this host. It is a bare pointer that owns
    // nothing: the canvas has to take itself out before it ends.
    hvnCanvasPlatte* active = nullptr;
    hvnCanvasPlatte* propertyCanvas = nullptr;
    OpenCanvasList canvases;
    std::unique_ptr<ToolCursors> cursors;
    int nextPages = 0;
    int previousPages = 0;
    int commandStates = 0;
    wxString hint;

    // window_ is only default-constructed and no Create call follows, so under wxWidgets it has no
    // native window behind it.
    wxWindow* HostWindow() override { return &window_; }
    ExportDialogList& ExportDialogs() override { return exports_; }
    void ShowStatusText(const wxString&, int) override {}
    void ShowStatusHint(const wxString& text, const wxColour&) override { hint = text; }
    void UpdateErrorPane(hvnCanvasPlatte*) override {}
    ErrorListCtrl* GetErrorList() const override { return nullptr; }
    hvnAuftragsdaten* GetOrderDataPane() const override { return nullptr; }
    void UpdateMeasureValues(const Halvorn::Point<long, 3u>&, const Halvorn::Point<long, 3u>&, std::int32_t) override {}
    wxAuiManager& GetAuiManager() override { return aui_; }
    wxMenu* GetElementContextMenu() const override { return nullptr; }
    void UpdateCommandStates() override { ++commandStates; }
    void SetAcceleratorsWanted(bool) override {}
    void SetAcceleratorLabels(bool, bool) override {}
    bool RunPlainKeyShortcut(int, int) override { return false; }
    void SetFrameTitle(const wxString&) override {}
    void UpdatePageTitle(wxWindow*) override {}
    void AddRecentFile(const wxString&) override {}
    hvnCanvasPlatte* AddCanvasPage(const wxString&, bool, const std::shared_ptr<Halvorn::PWCore::Platte>&) override
    {
        return nullptr;
    }
    void ClosePage(wxWindow*) override {}
    // This and GetSelectedCanvas stay null even while active is set, and SetSelectedCanvas drops
    // its argument. The canvas last reported can be read from active, not from here.
    hvnCanvasPlatte* GetShownCanvas() const override { return nullptr; }
    hvnCanvasPlatte* GetSelectedCanvas() const override { return nullptr; }
    void SetSelectedCanvas(hvnCanvasPlatte*) override {}
    hvnCanvasPlatte* ActiveCanvas() const override { return active; }
    void SetActiveCanvas(hvnCanvasPlatte* canvas) override { active = canvas; }
    void SelectNextPage() override { ++nextPages; }
    void SelectPreviousPage() override { ++previousPages; }
    // Returned by reference, so what is entered or removed through it changes this host's own
    // list; through a copy the list the tests read would stay empty.
    OpenCanvasList& OpenCanvases() override { return canvases; }
    hvnCanvasPlatte* PropertyPaneCanvas() const override { return propertyCanvas; }
    void SetPropertyPaneCanvas(hvnCanvasPlatte* canvas) override { propertyCanvas = canvas; }
    const ToolCursors* Cursors() const override { return cursors.get(); }
    // Takes the asked-for revision as free whatever the first two numbers are: 3 gives 3.
    int FindFreeRevision(int, int, int revision) const override { return revision; }
    void OpenOrderPosition(int, int, int) override {}
    void OpenPositionByKey(int) override {}
    void ImportFreeContour(const Halvorn::Point<long, 3u>&) override {}
    std::shared_ptr<DesignerScriptSession> GetScriptSession() const override { return session; }

private:
    wxWindow window_;
    ExportDialogList exports_;
    wxAuiManager aui_;
};

// Shift picks the direction: without it the canvas asks for the next page, with it for the
// previous one. The callers keep the event in a variable because wxWidgets handlers take it by
// non-const reference, and hand it straight to OnKeyDown, so no window needs the focus.
wxKeyEvent CtrlTab(bool shift)
{
    wxKeyEvent event(wxEVT_KEY_DOWN);
    event.m_keyCode = WXK_TAB;
    event.m_controlDown = true;
    event.m_shiftDown = shift;
    return event;
}

TEST(CanvasHost, EachCanvasReportsToTheHostItWasMadeWith)
{
    // The hosts are declared before the windows and so are destroyed after them. A canvas still
    // reports to its host while it ends, as the null in second.active shows below; in the opposite
    // order it would write to a host already gone.
    RecordingHost first;
    RecordingHost second;
    CanvasWindow a(MakePanel({{20000, 10000}}), wxString(), &first);
    {
        CanvasWindow b(MakePanel({}), wxString(), &second);
        EXPECT_EQ(first.active, &a.Canvas());
        EXPECT_EQ(second.active, &b.Canvas());

        wxKeyEvent forward = CtrlTab(false);
        a.Canvas().OnKeyDown(forward);
        wxKeyEvent back = CtrlTab(true);
        b.Canvas().OnKeyDown(back);
        EXPECT_EQ(first.nextPages, 1);
        EXPECT_EQ(first.previousPages, 0);
        EXPECT_EQ(second.nextPages, 0);
        EXPECT_EQ(second.previousPages, 1);

        // Making the canvases may already have raised the counts, so the step is measured from
        // here. The silent host must keep its exact count; for the other any rise will do, as the
        // number of refreshes in one step is not fixed.
        const int firstStates = first.commandStates;
        const int secondStates = second.commandStates;
        first.hint.clear();
        second.hint.clear();
        b.Canvas().StartMeasureMode();
        EXPECT_EQ(first.commandStates, firstStates);
        EXPECT_GT(second.commandStates, secondStates);
        EXPECT_TRUE(first.hint.empty());
        EXPECT_FALSE(second.hint.empty());
    }
    // The canvas that went left its own host, not the other's.
    EXPECT_EQ(second.active, nullptr);
    EXPECT_EQ(first.active, &a.Canvas());
}

TEST(CanvasHost, ACanvasOfNoHostReportsToNoneWhileAnotherHasOne)
{
    RecordingHost host;
    CanvasWindow hosted(MakePanel({}), wxString(), &host);
    CanvasWindow alone(MakePanel({}));
    EXPECT_EQ(alone.Canvas().Host(), nullptr);
    // The canvas without a host was made last, yet the host still names its own: creation alone
    // must not touch a host that was not passed in.
    EXPECT_EQ(host.active, &hosted.Canvas());
    host.hint.clear();
    wxKeyEvent forward = CtrlTab(false);
    // Host() is null for this canvas, so what these two calls would report has to be dropped,
    // neither sent through the null pointer nor passed to the one host that exists.
    alone.Canvas().OnKeyDown(forward);
    alone.Canvas().StartMeasureMode();
    EXPECT_EQ(host.nextPages, 0);
    EXPECT_TRUE(host.hint.empty());
}

// Each canvas makes its panel, under its document's name, the current script
// panel of its own host's session; one that goes leaves no pointer to it
// there, and its view's end lets go of the panel, in that session alone.
TEST(CanvasHost, EachCanvasSetsTheScriptPanelOfItsHostsSessionOnly)
{
    RecordingHost first;
    RecordingHost second;
    const auto firstPanel = MakePanel({{20000, 10000}});
    CanvasWindow a(firstPanel, "/tmp/front.plw", &first);
    // Declared outside the block so that the view outlives its canvas. That separates two steps:
    // the canvas's end clears the canvas pointer in the session, the view's end clears the panel.
    std::shared_ptr<Halvorn::PWCore::PanelDisplayManager> secondView;
    const auto secondPanel = MakePanel({});
    {
        CanvasWindow b(secondPanel, "/tmp/back.plw", &second);
        secondView = b.Canvas().GetView();
        EXPECT_EQ(first.session->ScriptFrontpanel(), firstPanel);
        // The script name is the file name without folder and extension: /tmp/front.plw gives
        // front.
        EXPECT_EQ(first.session->ScriptFrontpanelName(), "front");
        // The cast yields the address of the canvas's ScriptHost base, which is the type the
        // session is compared in and may differ from the address of the whole canvas.
        EXPECT_EQ(first.session->ScriptFrontpanelCanvas(), static_cast<ScriptHost*>(&a.Canvas()));
        EXPECT_EQ(second.session->ScriptFrontpanel(), secondPanel);
        EXPECT_EQ(second.session->ScriptFrontpanelName(), "back");
        EXPECT_EQ(second.session->ScriptFrontpanelCanvas(), static_cast<ScriptHost*>(&b.Canvas()));
        // The focus makes it current again, in its own session.
        second.session->ClearCurrentFrontpanel();
        // The session was cleared just before, so the panel found afterwards can only come from
        // this event. ProcessEvent runs the handlers before it returns; the check needs no event
        // loop and no real focus on the desktop.
        wxFocusEvent focus(wxEVT_SET_FOCUS, b.Canvas().GetId());
        focus.SetEventObject(&b.Canvas());
        b.Canvas().GetEventHandler()->ProcessEvent(focus);
        EXPECT_EQ(second.session->ScriptFrontpanel(), secondPanel);
        EXPECT_EQ(first.session->ScriptFrontpanel(), firstPanel);
    }
    // The view still shows the panel: it stays, without the canvas.
    EXPECT_EQ(second.session->ScriptFrontpanelCanvas(), nullptr);
    EXPECT_EQ(second.session->ScriptFrontpanel(), secondPanel);
    // secondPanel still owns the panel at this point, so the null that follows cannot come from
    // the panel's own destruction: the session has let go of it because the view was released.
    secondView.reset();
    EXPECT_EQ(second.session->ScriptFrontpanel(), nullptr);
    EXPECT_EQ(first.session->ScriptFrontpanel(), firstPanel);
    EXPECT_EQ(first.session->ScriptFrontpanelCanvas(), static_cast<ScriptHost*>(&a.Canvas()));
}

TEST(CanvasHost, EachHostListsItsOwnCanvasesInTheOrderOfTheirCreation)
{
    RecordingHost first;
    RecordingHost second;
    CanvasWindow a(MakePanel({}), wxString(), &first);
    CanvasWindow alone(MakePanel({}));
    {
        CanvasWindow b(MakePanel({}), wxString(), &second);
        // Made after a canvas of the other host and one of none, neither of which may appear in
        // the first list: it holds a, then c. At the end of the block c goes before b, and each
        // has to leave its own list.
        CanvasWindow c(MakePanel({}), wxString(), &first);
        EXPECT_EQ(first.canvases.Canvases(), (std::list<hvnCanvasPlatte*>{&a.Canvas(), &c.Canvas()}));
        EXPECT_EQ(second.canvases.Canvases(), std::list<hvnCanvasPlatte*>{&b.Canvas()});
    }
    EXPECT_EQ(first.canvases.Canvases(), std::list<hvnCanvasPlatte*>{&a.Canvas()});
    EXPECT_EQ(second.canvases.Count(), 0u);
}

TEST(CanvasHost, EachPropertyPaneShowsAndChangesTheCanvasOfItsOwnWindow)
{
    RecordingHost first;
    RecordingHost second;
    CanvasWindow a(MakePanel({{20000, 10000}}), wxString(), &first);
    // Made with plain new and no delete: the parent frame owns its child windows and destroys
    // them. paneA may therefore be used as long as the first window lives, paneB only inside the
    // block.
    auto* paneA = new hvnPanelProperty(a.Dialogs(), &a.Frame(), wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "p");
    a.Canvas().UpdatePropertyPane(false);
    {
        CanvasWindow b(MakePanel({}), wxString(), &second);
        auto* paneB = new hvnPanelProperty(b.Dialogs(), &b.Frame(), wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "p");
        b.Canvas().UpdatePropertyPane(false);
        EXPECT_EQ(first.propertyCanvas, &a.Canvas());
        EXPECT_EQ(second.propertyCanvas, &b.Canvas());
        EXPECT_EQ(paneA->Panel, a.Canvas().GetPanel());
        EXPECT_EQ(paneB->Panel, b.Canvas().GetPanel());

        // A change in the first pane reaches the first canvas only.
        const int firstStates = first.commandStates;
        const int secondStates = second.commandStates;
        ASSERT_TRUE(paneA->ChangeHook);
        // Calling the hook stands for an edit in the pane, without filling in a field. The counts
        // are read after Settle, so that a refresh arriving late, in the wrong window too, is
        // still noticed.
        paneA->ChangeHook();
        CanvasWindow::Settle();
        EXPECT_GT(first.commandStates, firstStates);
        EXPECT_EQ(second.commandStates, secondStates);
    }
    // The canvas that went let go of its own window's pane only.
    EXPECT_EQ(second.propertyCanvas, nullptr);
    EXPECT_EQ(first.propertyCanvas, &a.Canvas());
    EXPECT_EQ(paneA->Panel, a.Canvas().GetPanel());
}

TEST(CanvasHost, EachCanvasShowsTheCursorsOfItsHostAndOneOfNoneTheToolkits)
{
    RecordingHost first;
    RecordingHost second;
    first.cursors = std::make_unique<ToolCursors>(PanelTest::TestSettings());
    second.cursors = std::make_unique<ToolCursors>(PanelTest::TestSettings());
    CanvasWindow a(MakePanel({}), wxString(), &first);
    CanvasWindow b(MakePanel({}), wxString(), &second);
    CanvasWindow alone(MakePanel({}));
    // The measuring tool without crosswire shows slot 37.
    for (CanvasWindow* window : {&a, &b, &alone}) {
        // The crosswire decides the slot: with it the measuring tool takes 38 instead of 37, and
        // the comparisons below would look at the wrong cursor.
        window->Panel().GetSettings().CrossWire = false;
        window->Canvas().StartMeasureMode();
        window->Canvas().UpdateCursor(0);
    }
    ASSERT_TRUE(a.Canvas().GetCursor().IsOk());
    // IsSameAs compares the shared data behind the objects, not the picture. Both hosts load their
    // cursors from the same settings, yet each set has data of its own, so the comparison tells
    // which host a cursor came from. Two invalid cursors without data would also count as the
    // same, hence the IsOk check first.
    EXPECT_TRUE(a.Canvas().GetCursor().IsSameAs(*first.cursors->Get(37)));
    EXPECT_FALSE(a.Canvas().GetCursor().IsSameAs(*second.cursors->Get(37)));
    EXPECT_TRUE(b.Canvas().GetCursor().IsSameAs(*second.cursors->Get(37)));
    EXPECT_FALSE(alone.Canvas().GetCursor().IsSameAs(*first.cursors->Get(37)));
    EXPECT_FALSE(alone.Canvas().GetCursor().IsSameAs(*second.cursors->Get(37)));
    EXPECT_TRUE(alone.Canvas().GetCursor().IsOk());
}

} // namespace
