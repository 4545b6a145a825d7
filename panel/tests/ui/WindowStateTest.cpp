// Window placement between runs with real frames on the test display
// (1280 x 1024, no window manager): what is stored, what a first start
// gives, a maximised window, a window stored off the screen, the shown
// state, and the docking layout.
#include "Other/GlobalSettings.h"
#include "Other/WindowState.h"

#include "UiTestSupport.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/aui/framemanager.h>
#include <wx/config.h>
#include <wx/display.h>
#include <wx/fileconf.h>
#include <wx/frame.h>
#include <wx/sstream.h>
#include <wx/textctrl.h>

namespace {

// A frame whose maximised state the test sets: the test display has no
// window manager that would maximise a window.
class ManagedFrame : public wxFrame {
public:
    using wxFrame::wxFrame;
    bool maximized = false;
    // Only the flag changes and the frame's rectangle stays as it was, so a test that needs a
    // maximised size sets it itself.
    void Maximize(bool maximize) override { maximized = maximize; }
    bool IsMaximized() const override { return maximized; }
};

// googletest builds a new fixture for each test, so the store starts empty and no placement
// carries over. TearDown runs before the members are destroyed, so the frames go while the store
// still exists.
class WindowStateTest : public ::testing::Test {
protected:
    TestSupport::TestSettingsStore store;

    // A frame that the test owns; destroyed at the end.
    ManagedFrame* Frame(const wxPoint& position = wxDefaultPosition, const wxSize& size = wxSize(400, 300))
    {
        // wxWidgets frees a top-level window through Destroy(), so the frame is made with new, and
        // frames_ holds plain pointers for TearDown.
        auto* frame = new ManagedFrame(nullptr, wxID_ANY, "Platewright", position, size);
        frames_.push_back(frame);
        return frame;
    }
    void TearDown() override
    {
        // Destroy() on a top-level window only queues the deletion. The idle processing in
        // Settle() below carries it out, so the frames do not linger into the next test.
        for (ManagedFrame* frame : frames_)
            frame->Destroy();
        TestSupport::Settle();
    }

    long Stored(const wxString& name, const wxString& key) const
    {
        // Read leaves the value alone when the key is missing, so -12345 comes back then and
        // cannot pass for a stored 0.
        long value = -12345;
        store->Read(WindowStateGroup(name) + "/" + key, &value);
        return value;
    }
    bool Has(const wxString& name, const wxString& key) const
    {
        return store->HasEntry(WindowStateGroup(name) + "/" + key);
    }

private:
    std::vector<ManagedFrame*> frames_;
};

} // namespace

TEST_F(WindowStateTest, StoresAndRestoresThePlacement)
{
    wxFrame* frame = Frame(wxPoint(50, 60), wxSize(640, 480));
    frame->Show();
    TestSupport::Settle();
    SaveWindowState(store.get(), frame, "Property", nullptr);
    EXPECT_EQ(WindowStateGroup("Property"), "/WindowState/Property");
    EXPECT_EQ(Stored("Property", "Maximized"), 0);
    EXPECT_EQ(Stored("Property", "Visible"), 1);
    EXPECT_EQ(Stored("Property", "X"), 50);
    EXPECT_EQ(Stored("Property", "Y"), 60);
    EXPECT_EQ(Stored("Property", "Width"), 640);
    EXPECT_EQ(Stored("Property", "Height"), 480);
    EXPECT_FALSE(Has("Property", "Perspective"));

    // This frame starts at 400 x 300 in the default place, so the rectangle expected below can
    // only come from the store.
    wxFrame* again = Frame();
    // With nothing stored, the first flag asks for a maximised start; the second asks for the
    // window to be shown.
    RestoreWindowState(store.get(), again, "Property", nullptr, false, true);
    TestSupport::Settle();
    EXPECT_EQ(again->GetRect(), wxRect(50, 60, 640, 480));
    EXPECT_TRUE(again->IsShown());
    EXPECT_FALSE(again->IsMaximized());
}

// Two programs in one process, each with its own store: a window's state
// goes into the store it is handed and comes back only from there.
TEST_F(WindowStateTest, EachStoreKeepsItsOwnPlacement)
{
    // The braces matter: with round brackets this line would declare a function. A config read
    // from a stream has no file behind it.
    wxStringInputStream none{wxString()};
    wxFileConfig other(none);
    wxFrame* frame = Frame(wxPoint(70, 40), wxSize(520, 330));
    SaveWindowState(store.get(), frame, "Order-Main", nullptr);
    // All four numbers differ from those saved first, so a value that ended up in the wrong store
    // shows.
    frame->SetSize(wxRect(90, 110, 610, 250));
    SaveWindowState(&other, frame, "Order-Main", nullptr);
    EXPECT_EQ(Stored("Order-Main", "X"), 70);
    EXPECT_EQ(Stored("Order-Main", "Width"), 520);
    EXPECT_EQ(other.ReadLong(WindowStateGroup("Order-Main") + "/Y", -1), 110);
    EXPECT_EQ(other.ReadLong(WindowStateGroup("Order-Main") + "/Height", -1), 250);

    wxFrame* first = Frame();
    EXPECT_EQ(RestoreWindowState(store.get(), first, "Order-Main", nullptr, false, false), wxPoint(70, 40));
    EXPECT_EQ(first->GetRect(), wxRect(70, 40, 520, 330));
    wxFrame* second = Frame();
    EXPECT_EQ(RestoreWindowState(&other, second, "Order-Main", nullptr, false, false), wxPoint(90, 110));
    EXPECT_EQ(second->GetRect(), wxRect(90, 110, 610, 250));
}

TEST_F(WindowStateTest, AFirstStartTakesTheDefaults)
{
    wxFrame* property = Frame(wxPoint(20, 30));
    RestoreWindowState(store.get(), property, "Property", nullptr, false, true);
    EXPECT_EQ(property->GetSize(), wxSize(1200, 800));
    // The position stays because the default size fits there: 20 + 1200 = 1220 of 1280 and 30 +
    // 800 = 830 of 1024.
    EXPECT_EQ(property->GetPosition(), wxPoint(20, 30));
    EXPECT_TRUE(property->IsShown());

    // Hanging off the bottom-right, it moves back onto the display.
    wxFrame* low = Frame(wxPoint(500, 600));
    // This is still a first start: it relies on the restore above having written nothing under
    // "Property".
    RestoreWindowState(store.get(), low, "Property", nullptr, false, true);
    const wxRect area = wxDisplay(0u).GetClientArea();
    // From (500, 600) the window would reach 1700 x 1400. GetRight() and GetBottom() name the last
    // pixel inside, so a client area of the full 1280 x 1024 gives (1279 - 1200, 1023 - 800) =
    // (79, 223).
    EXPECT_EQ(low->GetPosition(), wxPoint(area.GetRight() - 1200, area.GetBottom() - 800));

    wxFrame* view = Frame(wxPoint(20, 30));
    RestoreWindowState(store.get(), view, "3D-1", nullptr, false, false);
    EXPECT_FALSE(view->IsShown());

    // Maximised, with the default size to return to.
    ManagedFrame* main = Frame(wxPoint(20, 30), wxSize(400, 300));
    RestoreWindowState(store.get(), main, "Main", nullptr, true, true);
    EXPECT_TRUE(main->IsMaximized());
    EXPECT_TRUE(main->IsShown());
    EXPECT_EQ(main->GetRect(), wxRect(20, 30, 1200, 800));
}

TEST_F(WindowStateTest, AMaximisedWindowKeepsTheNormalSizeStoredBefore)
{
    ManagedFrame* frame = Frame(wxPoint(10, 10), wxSize(700, 500));
    SaveWindowState(store.get(), frame, "3D-1", nullptr);
    frame->Maximize(true);
    // Stands in for the window manager, which would enlarge the window; Maximize() above only set
    // the flag.
    frame->SetSize(1280, 1024);
    // This save must update Maximized but leave the geometry alone, or 1280 x 1024 would replace
    // the 700 x 500 to return to.
    SaveWindowState(store.get(), frame, "3D-1", nullptr);
    EXPECT_EQ(Stored("3D-1", "Maximized"), 1);
    EXPECT_EQ(Stored("3D-1", "Width"), 700);
    EXPECT_EQ(Stored("3D-1", "Height"), 500);

    wxFrame* again = Frame(wxDefaultPosition, wxSize(470, 281));
    RestoreWindowState(store.get(), again, "3D-1", nullptr, false, false);
    EXPECT_TRUE(again->IsMaximized());
    EXPECT_EQ(again->GetRect(), wxRect(10, 10, 700, 500));
}

TEST_F(WindowStateTest, AWindowOffTheScreenIsCentred)
{
    const wxString group = WindowStateGroup("Property");
    // X = 3000 lies beyond the 1280 pixels of the display, although Y = 100 alone would be on it.
    store->Write(group + "/X", 3000L);
    store->Write(group + "/Y", 100L);
    store->Write(group + "/Width", 600L);
    store->Write(group + "/Height", 400L);
    store->Write(group + "/Visible", false);
    wxFrame* frame = Frame();
    frame->Show();
    RestoreWindowState(store.get(), frame, "Property", nullptr, false, true);
    const wxRect area = wxDisplay(0u).GetGeometry();
    // On 1280 x 1024 this is ((1280 - 600) / 2, (1024 - 400) / 2) = (340, 312), with the stored
    // size kept.
    EXPECT_EQ(frame->GetRect(), wxRect((area.width - 600) / 2, (area.height - 400) / 2, 600, 400));
    // A stored hidden state hides no window.
    EXPECT_TRUE(frame->IsShown());
}

TEST_F(WindowStateTest, KeepsTheDockingLayout)
{
    // A stored layout finds its panes by name, so both frames get their panes from this one
    // function.
    auto panes = [](wxFrame* frame, wxAuiManager& manager) {
        manager.SetManagedWindow(frame);
        manager.AddPane(new wxTextCtrl(frame, wxID_ANY, "left"), wxAuiPaneInfo().Name("left").Left());
        manager.AddPane(new wxTextCtrl(frame, wxID_ANY, "right"), wxAuiPaneInfo().Name("right").Right());
        manager.AddPane(new wxTextCtrl(frame, wxID_ANY, "centre"), wxAuiPaneInfo().Name("centre").CenterPane());
        manager.Update();
    };
    wxFrame* frame = Frame(wxPoint(10, 10), wxSize(600, 400));
    wxAuiManager manager;
    panes(frame, manager);
    manager.GetPane("right").Hide();
    manager.Update();
    SaveWindowState(store.get(), frame, "Main", &manager);
    const wxString perspective = store->Read(WindowStateGroup("Main") + "/Perspective", wxString());
    // A hidden pane stays in the stored layout, with its state.
    EXPECT_NE(perspective.Find("name=right"), wxNOT_FOUND);
    // The manager hooks into the frame's event handling and must let go before TearDown destroys
    // the frame.
    manager.UnInit();

    wxFrame* again = Frame();
    wxAuiManager restored;
    panes(again, restored);
    // The pane must start out shown, or finding it hidden after the restore would prove nothing.
    ASSERT_TRUE(restored.GetPane("right").IsShown());
    RestoreWindowState(store.get(), again, "Main", &restored, false, true);
    EXPECT_FALSE(restored.GetPane("right").IsShown());
    EXPECT_TRUE(restored.GetPane("left").IsShown());
    restored.UnInit();
}

TEST_F(WindowStateTest, BringsAWindowToTheFront)
{
    wxFrame* frame = Frame(wxPoint(10, 10));
    frame->Show();
    TestSupport::Settle();
    // As the program does it: from a command while its event loop runs.
    bool front = false;
    // The call is only queued here and runs once OnRun() below has its loop going. Capturing
    // locals by reference works because OnRun() does not return before ExitMainLoop() is called.
    wxTheApp->CallAfter([&] {
        front = BringToFront(frame);
        wxTheApp->ExitMainLoop();
    });
    wxTheApp->OnRun();
    // Without a window manager the frame may not become active, so the result is compared with
    // IsActive() and not with true.
    EXPECT_EQ(front, frame->IsActive());
    EXPECT_FALSE(frame->IsIconized());
    EXPECT_TRUE(frame->IsShown());
}
