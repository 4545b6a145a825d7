// A box that start-up has to show, here that the profiles file does not
// read, opens over the order window under a window manager, not at a corner
// of the screen away from it, and says in German what is wrong with the
// file, the reader's own words after it.
#include "SendingByHand.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include <wx/timer.h>

namespace {

using namespace MainWinTest::ChildWindowTest;

// The rectangle of the native box on the screen.
wxRect BoxRect(GtkDialog* box)
{
    GdkWindow* window = gtk_widget_get_window(GTK_WIDGET(box));
    int x = 0;
    int y = 0;
    gdk_window_get_origin(window, &x, &y);
    return wxRect(x, y, gdk_window_get_width(window), gdk_window_get_height(window));
}

void DamagedProfiles()
{
    std::string where = "never shown";
    std::string text;
    GtkDialog* seen = nullptr;
    auto since = std::chrono::steady_clock::now();
    wxRect last;
    wxTimer answering;
    answering.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        GtkDialog* box = TestSupport::ShownMessageDialog();
        if (box == nullptr)
            return;
        // Measured once the window manager has put it in place.
        const wxRect rect = BoxRect(box);
        if (box != seen || rect != last) {
            seen = box;
            last = rect;
            since = std::chrono::steady_clock::now();
            return;
        }
        if (std::chrono::steady_clock::now() - since < std::chrono::milliseconds(500))
            return;
        const wxPoint middle(rect.x + rect.width / 2, rect.y + rect.height / 2);
        if (wxGetApp().GetMainWin() == nullptr) {
            where = "before the window, at " + std::to_string(middle.x) + "," + std::to_string(middle.y);
        } else {
            wxTopLevelWindow* frame = wxGetApp().GetMainWin()->GetFrame();
            where = TestSupport::WindowManager::FrameRect(*frame).Contains(middle) ? "over the window"
                                                                                   : "away from the window";
        }
        text = TestSupport::MessageBoxText(box);
        SendingByHand::ClickDialogButton(box, GTK_RESPONSE_OK);
    });
    answering.Start(100);
    MainWin* window = SendingByHand::OpenFramedWindow();
    answering.Stop();
    if (window == nullptr)
        return;
    Report("where", where);
    Report("text", text);
}
const bool kDamagedProfiles = TestSupport::RegisterChild("StartBoxDamagedProfiles", DamagedProfiles);

TEST(StartBoxesTest, TheBoxOfADamagedProfilesFileOpensOverTheWindowInGerman)
{
    Installation installation;
    installation.program.Write("home/.Platewright/Order/profiles", "PLATEWRIGHT-ORDER-PROFILES-FILE-1\n(\"Halb\" \"");
    const MainWinTest::OwnDisplay display;
    ASSERT_FALSE(display.Environment().empty());
    const TestSupport::WindowManager manager(display.Name());
    const ChildOutput out = installation.Run("StartBoxDamagedProfiles", {display.Environment()});
    ASSERT_FALSE(out.Has("stuck")) << out.raw;
    EXPECT_EQ(out["where"], "over the window") << out.raw;
    EXPECT_NE(out["text"].find("Konnte Profildaten nicht laden"), std::string::npos) << out["text"];
    EXPECT_NE(out["text"].find("Ein Text ist nicht abgeschlossen. (Unterminated string.)"), std::string::npos)
        << out["text"];
}

} // namespace
