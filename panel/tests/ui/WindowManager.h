// A window manager on the test display for as long as it lives (openbox,
// as a person's desktop has one): windows get their title bar with its
// buttons, maximising and restoring are the window manager's, and the
// title bar's close button sends the delete request. With the helpers that
// act through the X server's input, as a person's mouse and keys do.
#pragma once

#include "UiTestSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <utility>
#include <vector>

#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <X11/Xlib.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

extern char** environ;

namespace TestSupport {

class WindowManager {
public:
    // Starts openbox on the process's display (with the further arguments:
    // "--config-file", a file) and waits (at most five seconds) until it
    // manages the screen; a failure to start fails the test.
    explicit WindowManager(std::vector<std::string> arguments = {}) : arguments_(std::move(arguments))
    {
        Start(nullptr, GDK_DISPLAY_XDISPLAY(gdk_display_get_default()));
        Settle();
    }

    // The same on the X server of the display name (":5"), for a process
    // that runs no toolkit of its own and starts the programs that show
    // their windows there.
    explicit WindowManager(const std::string& displayName)
    {
        Display* display = XOpenDisplay(displayName.c_str());
        if (display == nullptr) {
            ADD_FAILURE() << "no X server at " << displayName;
            return;
        }
        Start(displayName.c_str(), display);
        XCloseDisplay(display);
    }

    ~WindowManager()
    {
        if (pid_ != 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        Settle();
    }
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    // The window's frame on the screen, title bar and borders included, as
    // the window manager placed it; the client area alone without a frame.
    static wxRect FrameRect(wxTopLevelWindow& window)
    {
        GdkWindow* gdk = gtk_widget_get_window(window.GetHandle());
        if (gdk == nullptr)
            return wxRect();
        GdkRectangle frame;
        gdk_window_get_frame_extents(gdk, &frame);
        return wxRect(frame.x, frame.y, frame.width, frame.height);
    }

    // The window's client area on the screen.
    static wxRect ClientRect(wxTopLevelWindow& window)
    {
        GdkWindow* gdk = gtk_widget_get_window(window.GetHandle());
        if (gdk == nullptr)
            return wxRect();
        int x = 0;
        int y = 0;
        gdk_window_get_origin(gdk, &x, &y);
        return wxRect(x, y, gdk_window_get_width(gdk), gdk_window_get_height(gdk));
    }

    // Waits (at most three seconds) until the window manager has framed the
    // shown window: its frame is larger than its client area.
    static bool WaitForFrame(wxTopLevelWindow& window)
    {
        for (int i = 0; i < 300; ++i) {
            Settle();
            const wxRect frame = FrameRect(window);
            const wxRect client = ClientRect(window);
            if (window.IsShownOnScreen() && frame.height > client.height && client.height > 1)
                return true;
            wxMilliSleep(10);
        }
        return false;
    }

    // Waits (at most three seconds) until the condition holds; whether it
    // does.
    template <typename Condition>
    static bool WaitFor(Condition condition)
    {
        for (int i = 0; i < 300; ++i) {
            Settle();
            if (condition())
                return true;
            wxMilliSleep(10);
        }
        return condition();
    }

    // Waits (at most three seconds) until the window's frame has kept its
    // place and size on the screen for a fifth of a second; whether it has.
    static bool WaitUntilStill(wxTopLevelWindow& window)
    {
        wxRect last;
        int still = 0;
        for (int i = 0; i < 100 && still < 4; ++i) {
            Settle();
            wxMilliSleep(50);
            Settle();
            const wxRect now = FrameRect(window);
            still = now == last ? still + 1 : 0;
            last = now;
        }
        return still >= 4;
    }

    // A left click of the mouse at the point on the screen.
    static void ClickAt(const wxPoint& point, bool twice = false)
    {
        wxUIActionSimulator mouse;
        mouse.MouseMove(point);
        Settle();
        wxMilliSleep(50);
        if (twice)
            mouse.MouseDblClick();
        else
            mouse.MouseClick();
        Settle();
    }

    // A drag with the left mouse button held from one point on the screen
    // to the other, in small steps as a hand moves.
    static void DragFromTo(const wxPoint& from, const wxPoint& to)
    {
        wxUIActionSimulator mouse;
        mouse.MouseMove(from);
        Settle();
        wxMilliSleep(50);
        mouse.MouseDown();
        Settle();
        wxMilliSleep(50);
        for (int step = 1; step <= 10; ++step) {
            mouse.MouseMove(from + (to - from) * step / 10);
            Settle();
            wxMilliSleep(20);
        }
        mouse.MouseUp();
        Settle();
    }

    // The picture of the part of the screen as a person sees it, window
    // manager's frames included, saved as a PNG file; whether it was saved.
    static bool SaveScreenPicture(const wxRect& area, const std::string& path)
    {
        Settle();
        GdkPixbuf* picture =
            gdk_pixbuf_get_from_window(gdk_get_default_root_window(), area.x, area.y, area.width, area.height);
        if (picture == nullptr)
            return false;
        std::error_code ignored;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
        const bool saved = gdk_pixbuf_save(picture, path.c_str(), "png", nullptr, nullptr) != FALSE;
        g_object_unref(picture);
        return saved;
    }

    // The point in the window's title bar, the given distance left of the
    // frame's right edge (a close button lies at the right end).
    static wxPoint TitleBarPoint(wxTopLevelWindow& window, int fromRight)
    {
        const wxRect frame = FrameRect(window);
        const wxRect client = ClientRect(window);
        const int bottomOfTitle = client.y;
        return wxPoint(frame.GetRight() - fromRight, frame.y + (bottomOfTitle - frame.y) / 2);
    }

private:
    // Starts openbox on the display name (none: the process's own) and
    // waits until it manages the screen of the connection: it owns the
    // screen's manager selection first and names its check window on the
    // root window once it has set itself up.
    void Start(const char* displayName, Display* display)
    {
        char program[] = "openbox";
        char noSession[] = "--sm-disable";
        std::vector<char*> arguments = {program, noSession};
        for (std::string& argument : arguments_)
            arguments.push_back(argument.data());
        arguments.push_back(nullptr);
        std::vector<std::string> variables;
        for (char** variable = environ; *variable != nullptr; ++variable)
            if (displayName == nullptr || std::string(*variable).rfind("DISPLAY=", 0) != 0)
                variables.emplace_back(*variable);
        if (displayName != nullptr)
            variables.push_back(std::string("DISPLAY=") + displayName);
        std::vector<char*> environment;
        for (std::string& variable : variables)
            environment.push_back(variable.data());
        environment.push_back(nullptr);
        if (posix_spawnp(&pid_, program, nullptr, nullptr, arguments.data(), environment.data()) != 0) {
            pid_ = 0;
            ADD_FAILURE() << "openbox did not start";
            return;
        }
        const Atom selection = XInternAtom(display, "WM_S0", False);
        const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
        const auto ready = [&] {
            if (XGetSelectionOwner(display, selection) == None)
                return false;
            Atom type = None;
            int format = 0;
            unsigned long count = 0;
            unsigned long left = 0;
            unsigned char* data = nullptr;
            const bool named = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False,
                                                  AnyPropertyType, &type, &format, &count, &left, &data) == Success &&
                               count == 1;
            if (data != nullptr)
                XFree(data);
            return named;
        };
        bool managed = false;
        for (int i = 0; i < 500 && !(managed = ready()); ++i)
            wxMilliSleep(10);
        if (!managed)
            ADD_FAILURE() << "openbox does not manage the screen";
    }

    std::vector<std::string> arguments_;
    pid_t pid_ = 0;
};

} // namespace TestSupport
