// The order window's size: a stored size larger than the screen is fitted
// to it; at 1000 x 650 every control of every page can be scrolled to; the
// window reopens where it was closed, on a bare X server and under a window
// manager that frames it.
#include "MainWinHarness.h"
#include "WindowManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <wx/display.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>

namespace {

using MainWinTest::Installation;
using TestSupport::ChildOutput;
using TestSupport::Report;

std::string RectText(const wxRect& rect)
{
    return std::to_string(rect.x) + "," + std::to_string(rect.y) + " " + std::to_string(rect.width) + "x" +
           std::to_string(rect.height);
}

// The shown controls below the window that cannot be reached: outside the
// area the content panel scrolls over, or (with a page) cut off by the page
// that holds them. Each as its class and label.
void Unreachable(wxWindow* window, wxScrolledWindow* content, wxWindow* page, std::string& cut)
{
    for (wxWindow* child : window->GetChildren()) {
        if (!child->IsShown())
            continue;
        const wxRect screen = child->GetScreenRect();
        const wxPoint inContent = content->CalcUnscrolledPosition(content->ScreenToClient(screen.GetPosition()));
        const wxRect virtualArea(wxPoint(0, 0), content->GetVirtualSize());
        bool reached = virtualArea.Contains(wxRect(inContent, screen.GetSize()));
        if (page != nullptr)
            reached = reached && wxRect(wxPoint(0, 0), page->GetClientSize())
                                     .Contains(wxRect(page->ScreenToClient(screen.GetPosition()), screen.GetSize()));
        if (!reached)
            cut += wxString(child->GetClassInfo()->GetClassName()).utf8_string() + " '" +
                   child->GetLabel().utf8_string() + "'; ";
        // The article views scroll their own pages.
        if (dynamic_cast<wxScrolledWindow*>(child) == nullptr &&
            wxString(child->GetClassInfo()->GetClassName()) != "ArticlesView")
            Unreachable(child, content, page, cut);
    }
}

void SmallWindow()
{
    MainWin* window = MainWinTest::StartWindow();
    if (window == nullptr)
        return;
    const int index = wxDisplay::GetFromWindow(window);
    const wxRect area = wxDisplay(index == wxNOT_FOUND ? 0u : static_cast<unsigned>(index)).GetClientArea();
    Report("fitted", area.Contains(window->GetRect()) ? std::string("inside") : RectText(window->GetRect()));

    window->SetSize(wxRect(60, 40, 1000, 650));
    MainWinTest::WaitFor([&] { return window->GetSize() == wxSize(1000, 650); });
    wxScrolledWindow* content = window->GetContentPanel();
    for (int page = 0; page < MainWin::kPageCount; ++page) {
        window->GetNotebook()->ChangeSelection(static_cast<std::size_t>(page));
        // GTK gives a page that comes to the front its size a moment later.
        wxWindow* shown = window->GetPage(page);
        MainWinTest::WaitFor([&] {
            const wxSize room = window->GetNotebook()->GetClientSize();
            return shown->GetSize().x <= room.x && shown->GetSize().y <= room.y;
        });
        std::string cut;
        Unreachable(window->GetPage(page), content, window->GetPage(page), cut);
        Report("page-" + std::to_string(page), cut.empty() ? std::string("reachable") : cut);
        MainWinTest::SavePicture(window, "picture-" + std::to_string(page), "small-page-" + std::to_string(page));
    }
    // The tool row's last button, too.
    std::string cut;
    Unreachable(content, content, nullptr, cut);
    Report("content", cut.empty() ? std::string("reachable") : cut);
    Report("scrolls", content->GetVirtualSize().x > content->GetClientSize().x ||
                              content->GetVirtualSize().y > content->GetClientSize().y
                          ? "scrolls"
                          : "fits");
    TestSupport::ClickButton(window, MainWin::kExitButtonId);
}
const bool kSmallWindow = TestSupport::RegisterChild("MainWinSmallWindow", SmallWindow);

// At 1024 x 700 the German window is no wider than the screen: no page
// needs the content to scroll sideways.
void GermanAt1024()
{
    MainWin* window = MainWinTest::StartWindow();
    if (window == nullptr)
        return;
    window->SetSize(wxRect(0, 0, 1024, 700));
    MainWinTest::WaitFor([&] { return window->GetSize() == wxSize(1024, 700); });
    wxScrolledWindow* content = window->GetContentPanel();
    std::string wide;
    for (int page = 0; page < MainWin::kPageCount; ++page) {
        window->GetNotebook()->ChangeSelection(static_cast<std::size_t>(page));
        MainWinTest::WaitFor([&] { return window->GetPage(page)->IsShownOnScreen(); });
        window->Layout();
        content->FitInside();
        for (int i = 0; i < 10; ++i)
            wxYield();
        if (content->GetVirtualSize().x > content->GetClientSize().x)
            wide += "page " + std::to_string(page) + ": " + std::to_string(content->GetVirtualSize().x) + " > " +
                    std::to_string(content->GetClientSize().x) + "; ";
    }
    Report("wide", wide.empty() ? std::string("fits") : wide);
    MainWinTest::SavePicture(window, "picture", "german-1024-overview");
}
const bool kGermanAt1024 = TestSupport::RegisterChild("MainWinGermanAt1024", GermanAt1024);

void Reopened()
{
    MainWin* window = MainWinTest::StartWindow();
    if (window == nullptr)
        return;
    Report("reopened", RectText(window->GetRect()));
}
const bool kReopened = TestSupport::RegisterChild("MainWinReopened", Reopened);

TEST(WindowSizeTest, TheWindowFitsTheScreenScrollsWhenSmallAndReopensWhereItWas)
{
    Installation installation;
    installation.program.Write("home/.Platewright/Platewright.conf",
                               "[GlobalOptions]\nLanguage=0\n[WindowState/Order-Main]\nX=300\nY=200\nWidth=2400\n"
                               "Height=1600\nMaximized=0\nVisible=1\n");
    // As the program starts: with scroll bars that stay (OrderMain.cpp).
    const ChildOutput out = installation.Run("MainWinSmallWindow", {"GTK_OVERLAY_SCROLLING=0"});
    ASSERT_EQ(out["fitted"], "inside") << out.raw;
    for (int page = 0; page < MainWin::kPageCount; ++page) {
        const std::string key = "page-" + std::to_string(page);
        EXPECT_EQ(out[key], "reachable") << key;
        std::printf("order window at 1000 x 650, page %d: %s\n", page, out["picture-" + std::to_string(page)].c_str());
    }
    EXPECT_EQ(out["content"], "reachable");
    EXPECT_EQ(out["scrolls"], "scrolls");
    EXPECT_EQ(installation.Run("MainWinReopened")["reopened"], "60,40 1000x650");
}

// Where the window manager shows the window: the top-left of its frame on
// the screen and the window's size.
std::string FramePlace(MainWin* window)
{
    GdkWindow* gdk = gtk_widget_get_window(window->GetHandle());
    if (gdk == nullptr)
        return "unmapped";
    GdkRectangle frame{};
    gdk_window_get_frame_extents(gdk, &frame);
    return RectText(wxRect(frame.x, frame.y, window->GetSize().x, window->GetSize().y));
}

// Waits until the window manager has framed the shown window and its place
// has stayed for half a second (at most ten seconds).
void WaitForFrame(MainWin* window)
{
    MainWinTest::WaitFor([&] { return window->IsShownOnScreen(); });
    std::string place;
    int still = 0;
    for (int i = 0; i < 200 && still < 10; ++i) {
        for (int k = 0; k < 5; ++k)
            wxYield();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const std::string now = FramePlace(window);
        still = now == place ? still + 1 : 0;
        place = now;
    }
}

// Waits (at most ten seconds) for a window manager on the display and
// reports its name.
void WaitForWindowManager()
{
    GdkScreen* screen = gdk_screen_get_default();
    for (int i = 0; i < 200 && std::string(gdk_x11_screen_get_window_manager_name(screen)) == "unknown"; ++i) {
        wxYield();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    Report("manager", gdk_x11_screen_get_window_manager_name(screen));
}

// The window put at a place of the screen, then closed with the exit
// button, as a person leaves it.
void PlacedAndClosed()
{
    WaitForWindowManager();
    MainWin* window = MainWinTest::StartWindow();
    if (window == nullptr)
        return;
    WaitForFrame(window);
    window->SetSize(wxRect(230, 170, 980, 640));
    WaitForFrame(window);
    Report("left", FramePlace(window));
    TestSupport::ClickButton(window, MainWin::kExitButtonId);
}
const bool kPlacedAndClosed = TestSupport::RegisterChild("MainWinPlacedAndClosed", PlacedAndClosed);

void ReopenedFramed()
{
    WaitForWindowManager();
    MainWin* window = MainWinTest::StartWindow();
    if (window == nullptr)
        return;
    WaitForFrame(window);
    Report("reopened", FramePlace(window));
}
const bool kReopenedFramed = TestSupport::RegisterChild("MainWinReopenedFramed", ReopenedFramed);

TEST(WindowSizeTest, UnderAWindowManagerTheWindowReopensWhereItWasLeft)
{
    Installation installation;
    const MainWinTest::OwnDisplay display;
    ASSERT_FALSE(display.Environment().empty());
    const TestSupport::WindowManager manager(display.Name());
    const ChildOutput left = installation.Run("MainWinPlacedAndClosed", {display.Environment()});
    ASSERT_EQ(left["manager"], "Openbox") << left.raw;
    ASSERT_NE(left["left"], "") << left.raw;
    const ChildOutput out = installation.Run("MainWinReopenedFramed", {display.Environment()});
    EXPECT_EQ(out["reopened"], left["left"]) << out.raw;
}

TEST(WindowSizeTest, TheGermanWindowFitsTenTwentyFourBySevenHundred)
{
    Installation installation("DE01", 0);
    const ChildOutput out = installation.Run("MainWinGermanAt1024", {"GTK_OVERLAY_SCROLLING=0"});
    EXPECT_EQ(out["wide"], "fits") << out.raw;
    std::printf("German overview at 1024 x 700: %s\n", out["picture"].c_str());
}

} // namespace
