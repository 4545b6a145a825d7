// The main window's part of the script host, which it sets on its script
// session: each slot does what the main window itself does, and gives
// nothing once there is no main window, whose session then has none.
#include "Support/Documents.h"
#include "Support/MainFrameHarness.h"

#include "Canvas/CanvasPlatte.h"
#include "Canvas/OpenCanvasList.h"

#include "MainWin/MainScriptHost.h"
#include "Scripting/DesignerScriptSession.h"
#include "dlgOther/Common/CommandIds.h"

#include "Support/Goof.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include <wx/aui/auibook.h>
#include <wx/menu.h>
#include <wx/weakref.h>

using TestSupport::AddPage;
using TestSupport::AdminLevel;
using TestSupport::PanelWithHoles;
using TestSupport::ShownMainFrame;
using TestSupport::TestSettingsStore;

namespace {

// Calls the slots that the main window sets on its script session and compares each result with
// what the window itself reports or shows. The first test runs through a table of slots against
// one window, whose state carries over from case to case. The second keeps a set of slots beyond
// the window's life, and the third swaps the session under a living window. A slot named without
// parentheses is tested for being set; with parentheses it is called.
wxString TabText(const MainFrame& frame, hvnCanvasPlatte* canvas)
{
    return frame.GetNotebook()->GetPageText(static_cast<std::size_t>(frame.GetNotebook()->GetPageIndex(canvas)));
}

wxString MenuLabel(MainFrame& frame, int id)
{
    return frame.GetMenuBar()->GetLabel(id);
}

// Returns a reference into the window's own list, valid only as long as that list is unchanged. A
// missing id throws instead of reading past the end.
const PlainKeyShortcut& PlainKey(const MainFrame& frame, int id)
{
    const std::vector<PlainKeyShortcut>& keys = frame.GetPlainKeyShortcuts();
    const auto found = std::find_if(keys.begin(), keys.end(), [id](const PlainKeyShortcut& k) { return k.id == id; });
    if (found == keys.end())
        throw Halvorn::Bug("no plain key");
    return *found;
}

} // namespace

TEST(ScriptHostWindow, EachSlotDoesWhatTheMainWindowDoes)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const ShownMainFrame frame(store);
    MainFrame& main = *frame.get();
    // The pages get the indices 0 and 1 in this order; the cases below rely on index 0 being the
    // first canvas.
    hvnCanvasPlatte* first = AddPage(main, "Erste.plw", false);
    hvnCanvasPlatte* second = AddPage(main, "Zweite.plw", false);
    TestSupport::Settle();
    ASSERT_NE(main.GetScriptSession(), nullptr);
    const ScriptHostWindow& host = main.GetScriptSession()->HostWindow();

    // The order of the cases counts. "Canvases" expects exactly two pages and must run before
    // "AddCanvasPage" adds a third. That new page is then selected, so "UpdateCommandStates" has a
    // real change to make when it goes back to page 0.
    const struct {
        const char* slot;
        std::function<void()> check;
    } cases[] = {
        {"Window", [&] { EXPECT_EQ(host.Window(), &main); }},
        {"Icon",
         [&] {
             // Icons are compared by width and height, not by their pixels.
             const wxIcon icon = host.Icon();
             ASSERT_TRUE(icon.IsOk());
             EXPECT_EQ(icon.GetWidth(), main.GetIcon().GetWidth());
             EXPECT_EQ(icon.GetHeight(), main.GetIcon().GetHeight());
         }},
        {"Canvases",
         [&] {
             std::vector<ScriptHost*> expected;
             for (hvnCanvasPlatte* canvas : main.OpenCanvases().Canvases())
                 expected.push_back(canvas);
             EXPECT_EQ(host.Canvases(), expected);
             EXPECT_EQ(host.Canvases(), (std::vector<ScriptHost*>{first, second}));
         }},
        {"ActiveCanvas", [&] { EXPECT_EQ(host.ActiveCanvas(), static_cast<ScriptHost*>(main.ActiveCanvas())); }},
        {"UpdateErrorPane",
         [&] {
             // The pane is shown first; otherwise the check that a null canvas hides it could pass
             // without the slot doing anything.
             main.GetAuiManager().GetPane("ErrorListCtrl").Show();
             host.UpdateErrorPane(nullptr);
             EXPECT_FALSE(main.GetAuiManager().GetPane("ErrorListCtrl").IsShown());
         }},
        {"PageTitle",
         [&] {
             // A text that no document has, so the result can come only from the tab and not from
             // the canvas's name.
             main.GetNotebook()->SetPageText(0, "XXX");
             EXPECT_EQ(host.PageTitle(first), "XXX");
             EXPECT_EQ(host.PageTitle(second), TabText(main, second));
             EXPECT_EQ(host.PageTitle(nullptr), "");
         }},
        {"UpdatePageTitle",
         [&] {
             // Set again here, so that this case does not depend on the one before.
             main.GetNotebook()->SetPageText(0, "XXX");
             host.UpdatePageTitle(first);
             EXPECT_EQ(TabText(main, first), first->GetDisplayName());
             EXPECT_NE(TabText(main, first), "XXX");
             // A null canvas is accepted, as it is for PageTitle.
             host.UpdatePageTitle(nullptr);
         }},
        {"AddCanvasPage",
         [&] {
             const auto panel = PanelWithHoles({{10000, 10000}});
             const std::size_t pages = main.GetNotebook()->GetPageCount();
             ScriptHost* added = host.AddCanvasPage("Skript.plw", true, panel);
             TestSupport::Settle();
             ASSERT_NE(added, nullptr);
             EXPECT_EQ(main.GetNotebook()->GetPageCount(), pages + 1);
             // Compares pointers: the page must hold the very panel it was given, not a copy.
             EXPECT_EQ(added->GetPanel(), panel);
             EXPECT_EQ(host.Canvases().back(), added);
             auto* page = dynamic_cast<hvnCanvasPlatte*>(added);
             ASSERT_NE(page, nullptr);
             EXPECT_TRUE(page->IsUntitled());
             EXPECT_EQ(main.GetNotebook()->GetSelection(), main.GetNotebook()->GetPageIndex(page));
             // A missing panel is treated as a programming error and throws, unlike the null
             // canvas of the title slots.
             EXPECT_THROW(host.AddCanvasPage("Leer.plw", true, nullptr), Halvorn::Bug);
         }},
        {"UpdateCommandStates",
         [&] {
             // The selection changes without its event: only the refresh
             // makes the selected page's canvas the current one.
             main.GetNotebook()->ChangeSelection(0);
             host.UpdateCommandStates();
             EXPECT_EQ(main.ActiveCanvas(), first);
             EXPECT_EQ(host.ActiveCanvas(), first);
         }},
        {"SetScriptEditorFocus",
         [&] {
             // The shortcut holds both texts of the menu entry: plainLabel for when the script
             // editor does not have the focus, label for when it has.
             const PlainKeyShortcut& key = PlainKey(main, Cmd::InsertTextEngraving);
             host.SetScriptEditorFocus(false);
             EXPECT_EQ(MenuLabel(main, key.id), key.plainLabel);
             host.SetScriptEditorFocus(true);
             EXPECT_EQ(MenuLabel(main, key.id), key.label);
         }},
        {"Webshop", [&] { EXPECT_EQ(host.Webshop(), &main.GetWebshop()); }},
    };
    // An ASSERT inside a check leaves only that lambda, so the remaining slots are still tried.
    // The trace adds the slot's name to any failure.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        c.check();
    }
}

TEST(ScriptHostWindow, WithoutAMainWindowTheSlotsGiveNothing)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    // Turns null by itself when the window is destroyed, which the test uses to prove that the
    // window is really gone.
    wxWeakRef<MainFrame> gone;
    // Declared outside the block so that the slots outlive the window they were made for.
    ScriptHostWindow host;
    {
        const ShownMainFrame frame(store);
        gone = frame.get();
        host = MainScriptHost(*frame.get());
        AddPage(*frame.get(), "Erste.plw", false);
        EXPECT_TRUE(wxGetApp().GetContext().scriptSession->HostWindow().Window);
    }
    // If the window were still alive, the empty answers below would prove nothing, so the test
    // stops here.
    ASSERT_FALSE(gone);
    // The session the window was handed outlives it and keeps nothing of it.
    EXPECT_FALSE(wxGetApp().GetContext().scriptSession->HostWindow().Window);
    EXPECT_FALSE(wxGetApp().GetContext().scriptSession->HostWindow().Canvases);
    // Unlike the session's slots, the ones kept here are still set and can be called; with the
    // window gone they give null or empty values.
    EXPECT_EQ(host.Window(), nullptr);
    EXPECT_FALSE(host.Icon().IsOk());
    EXPECT_TRUE(host.Canvases().empty());
    EXPECT_EQ(host.ActiveCanvas(), nullptr);
    EXPECT_EQ(host.PageTitle(nullptr), "");
    // The panel is a valid one, so the null result comes from the missing window.
    EXPECT_EQ(host.AddCanvasPage("Skript.plw", true, PanelWithHoles({})), nullptr);
    EXPECT_EQ(host.Webshop(), nullptr);
    // These four return nothing to compare. Getting through them without an exception or a crash
    // is the check.
    host.UpdateErrorPane(nullptr);
    host.UpdatePageTitle(nullptr);
    host.UpdateCommandStates();
    host.SetScriptEditorFocus(false);
}

// A session handed in place of the one before takes the window's part; the
// one before keeps none of it.
TEST(ScriptHostWindow, ASessionHandedInPlaceOfAnotherTakesTheWindowsPart)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const ShownMainFrame frame(store);
    // The shared pointer keeps the old session alive after the swap, so its slots can still be
    // looked at.
    const std::shared_ptr<DesignerScriptSession> before = frame->GetScriptSession();
    ASSERT_NE(before, nullptr);
    ASSERT_TRUE(before->HostWindow().Window);
    const auto own = std::make_shared<DesignerScriptSession>(PanelTest::TestSettings());
    frame->UseScriptSession(own);
    EXPECT_EQ(frame->GetScriptSession(), own);
    // The old session must lose its slots; otherwise its scripts would go on acting on a window
    // that now belongs to another session.
    EXPECT_FALSE(before->HostWindow().Window);
    ASSERT_TRUE(own->HostWindow().Window);
    EXPECT_EQ(own->HostWindow().Window(), frame.get());
}
