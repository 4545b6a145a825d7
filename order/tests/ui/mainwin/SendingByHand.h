// What the tests that send an order as a person does share: a fake order
// server on 127.0.0.1 that counts the requests and holds them until the
// test lets them go, clicks and keys through the X server (they reach the
// window under the pointer or the one that has the keyboard focus, as the
// window manager decides), the window manager's close as a task bar asks
// for it, and an event loop that runs a child's steps on a timer.
#pragma once

#include "MainWinHarness.h"

#include "FakeServer.h"
#include "TestSettings.h"
#include "WindowManager.h"

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <X11/Xlib.h>

#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/string.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>

namespace SendingByHand {

// The order server over HTTPS, the upload's address: the requests that
// reached it, counted as they arrive, and held, before their body is read,
// until the test lets them go. Its answer is "4711" unless the test gives
// its own.
class HeldServer {
public:
    HeldServer() : HeldServer([](const TestSupport::RecordedRequest&) { return TestSupport::CannedReply{200, "4711"}; })
    {
    }
    explicit HeldServer(TestSupport::FakeServer::ReplyFunction reply)
        : server_(certificates_.Certificate(), certificates_.Key(), std::move(reply))
    {
        server_.HoldRequests();
        PanelTest::TestSettings().Services.CAFile = wxString::FromUTF8(certificates_.Authority());
        MainWinTest::Eval("(set upload-url \"https://" + server_.HostAndPath("/upload") + "\")");
    }

    // Holds the requests that arrive from now on.
    void Hold() { server_.HoldRequests(); }
    // Lets every request go, now and until the next Hold.
    void Open() { server_.ReleaseRequests(); }
    // How many requests have reached the server, the held ones among them.
    int Received() const { return static_cast<int>(server_.Arrived()); }
    // The bytes of the parts of the requests read so far.
    std::size_t Bytes() const
    {
        std::size_t bytes = 0;
        for (const TestSupport::RecordedRequest& request : server_.Requests())
            for (const TestSupport::RecordedPart& part : request.parts)
                bytes += part.content.size();
        return bytes;
    }

private:
    TestSupport::TestCertificates certificates_;
    TestSupport::FakeServer server_;
};

// A click of the mouse in the middle of the rectangle of the screen.
inline void ClickOnScreen(const wxRect& rect)
{
    TestSupport::WindowManager::ClickAt(wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2));
}

// The button of the native dialog for the response, clicked on the screen;
// false when the dialog has no such button on the screen.
inline bool ClickDialogButton(GtkDialog* dialog, int response)
{
    GtkWidget* button = gtk_dialog_get_widget_for_response(dialog, response);
    if (button == nullptr || !gtk_widget_get_mapped(button))
        return false;
    GtkAllocation place{};
    gtk_widget_get_allocation(button, &place);
    int x = 0;
    int y = 0;
    gdk_window_get_origin(gtk_widget_get_window(button), &x, &y);
    ClickOnScreen(wxRect(x + place.x, y + place.y, place.width, place.height));
    return true;
}

// A key pressed and let go through the X server, with the modifiers held:
// it reaches the window that has the keyboard focus.
inline void PressKey(int key, int modifiers = wxMOD_NONE)
{
    wxUIActionSimulator keys;
    keys.Char(key, modifiers);
    TestSupport::Settle();
}

// Asks the window manager to close the window, as a task bar or a pager
// does (_NET_CLOSE_WINDOW); the window manager sends the window its delete
// request.
inline void AskWindowManagerToClose(wxTopLevelWindow* window)
{
    GdkWindow* gdk = gtk_widget_get_window(window->GetHandle());
    Display* display = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = GDK_WINDOW_XID(gdk);
    event.xclient.message_type = XInternAtom(display, "_NET_CLOSE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = CurrentTime;
    event.xclient.data.l[1] = 2; // a pager or a task bar asks
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display);
    TestSupport::Settle();
}

// Whether no dialog is open: no native message box, no modal dialog.
inline bool NoDialogOpen()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog != nullptr && dialog->IsModal())
            return false;
    return TestSupport::ShownMessageDialog() == nullptr;
}

// Whether a native message box is shown and has the keyboard, so that a key
// pressed now reaches it.
inline bool ShownBoxHasKeys()
{
    GtkDialog* box = TestSupport::ShownMessageDialog();
    return box != nullptr && gtk_window_is_active(GTK_WINDOW(box));
}

// Saves the screen's picture of the shown native message box, its frame
// included, as "main-<name>.png" in the screenshot folder and reports its
// path under the key.
inline void SaveBoxPicture(const std::string& key, const std::string& name)
{
    GtkDialog* box = TestSupport::ShownMessageDialog();
    GdkRectangle frame{};
    if (box != nullptr)
        gdk_window_get_frame_extents(gtk_widget_get_window(GTK_WIDGET(box)), &frame);
    const std::string path = std::string(PW_SCREENSHOT_DIR) + "/main-" + name + ".png";
    const bool saved = box != nullptr && TestSupport::WindowManager::SaveScreenPicture(
                                             wxRect(frame.x, frame.y, frame.width, frame.height), path);
    TestSupport::Report(key, saved ? path : "not saved");
}

// The shown native message box's text, or empty without one.
inline std::string ShownBoxText()
{
    GtkDialog* box = TestSupport::ShownMessageDialog();
    return box != nullptr ? TestSupport::MessageBoxText(box) : std::string();
}

// Runs the event loop and the step on every tick (each 50 ms) until it
// returns true. When that has not happened within the seconds, the child
// reports where it stopped (what describes it) and ends.
inline void RunSteps(const std::function<bool()>& step, const std::function<std::string()>& where, int seconds = 60)
{
    wxGUIEventLoop loop;
    bool busy = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    wxTimer tick;
    tick.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (busy)
            return;
        busy = true;
        // The steps end once they are done and no dialog's own loop runs
        // inside this one.
        if (step() && wxEventLoopBase::GetActive() == &loop)
            loop.Exit();
        else if (std::chrono::steady_clock::now() > deadline) {
            TestSupport::Report("stuck", where());
            std::fflush(stdout);
            std::_Exit(4);
        }
        busy = false;
    });
    tick.Start(50);
    loop.Run();
}

// The order window of a child on a display with a window manager: started
// in the home with the small panels, the basket watch quiet, framed and
// still on the screen.
inline MainWin* OpenFramedWindow()
{
    wxSetWorkingDirectory(wxGetenv("HOME"));
    wxGetApp().UsePanelReader(MainWinTest::SmallPanelFacts);
    MainWin* window = MainWinTest::StartWindow();
    if (window == nullptr)
        return nullptr;
    static wxEvtHandler nowhere;
    wxGetApp().GetBasketTimer()->SetOwner(&nowhere);
    TestSupport::WindowManager::WaitForFrame(*window);
    TestSupport::WindowManager::WaitUntilStill(*window);
    return window;
}

// Does the action from the event loop, not from the step that asks for it:
// a box it opens runs its own loop, in which the steps go on.
inline void Later(std::function<void()> action)
{
    wxGetApp().CallAfter(std::move(action));
}

inline wxWindow* SendButton(MainWin* window)
{
    return window->FindWindow(MainWin::kSendOrderId);
}

// The framed window with the basket of the files, ready to send on its
// overview page.
inline MainWin* ReadyWindow(const std::vector<std::string>& files)
{
    MainWin* window = SendingByHand::OpenFramedWindow();
    if (window == nullptr)
        return nullptr;
    MainWinTest::ReadyToSend(window, files);
    TestSupport::WindowManager::WaitUntilStill(*window);
    return window;
}

// Clicks "Bestellung online abschicken..." and answers "Bestellung jetzt
// abschicken?" with a click on Yes; true once the upload runs.
class SendClick {
public:
    explicit SendClick(MainWin* window) : window_(window) {}
    bool Step()
    {
        switch (state_) {
        case 0:
            Later([this] { ClickOnScreen(SendButton(window_)->GetScreenRect()); });
            state_ = 1;
            return false;
        case 1:
            if (ShownBoxText().find("Bestellung jetzt abschicken?") == std::string::npos)
                return false;
            Later([] { ClickDialogButton(TestSupport::ShownMessageDialog(), GTK_RESPONSE_YES); });
            state_ = 2;
            return false;
        default:
            return wxGetApp().IsSending();
        }
    }

private:
    MainWin* window_;
    int state_ = 0;
};

} // namespace SendingByHand
