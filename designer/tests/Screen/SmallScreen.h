// The screen of the window tests of this folder: an X server of their own
// (Xvfb) of 1024 x 768 pixels, the smallest screen the program is made for,
// started before the toolkit and made the process's display, with openbox
// managing it once the toolkit runs, and a desktop panel of 40 pixels at
// its top, as a person's desktop has them.
#pragma once

#include "VirtualDisplay.h"
#include "WindowManager.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include <wx/gdicmn.h>

namespace TestSupport {

inline constexpr int SmallScreenWidth = 1024;
inline constexpr int SmallScreenHeight = 768;
inline constexpr int DesktopPanelHeight = 40;

// Starts Xvfb on the first free display number and points DISPLAY at it;
// the test program ends when none starts. Stopped at the end.
class SmallScreen : public ::testing::Environment {
public:
    void SetUp() override
    {
        server_ = std::make_unique<VirtualDisplay>(std::to_string(SmallScreenWidth) + "x" +
                                                   std::to_string(SmallScreenHeight) + "x24");
        if (server_->Name().empty()) {
            std::fprintf(stderr, "designer_screen_tests: Xvfb did not start\n");
            std::exit(2);
        }
        setenv("DISPLAY", server_->Name().c_str(), 1);
    }
    void TearDown() override { server_.reset(); }

private:
    std::unique_ptr<VirtualDisplay> server_;
};

// Openbox on the process's display from the toolkit's start to the end,
// with a desktop panel along the top of the screen: a dock window that
// reserves its height, which the window manager leaves out of the work
// area.
class ManagedScreen : public ::testing::Environment {
public:
    void SetUp() override
    {
        manager_ = std::make_unique<WindowManager>();
        panel_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
        gtk_window_set_type_hint(GTK_WINDOW(panel_), GDK_WINDOW_TYPE_HINT_DOCK);
        gtk_window_set_decorated(GTK_WINDOW(panel_), FALSE);
        gtk_window_move(GTK_WINDOW(panel_), 0, 0);
        gtk_window_set_default_size(GTK_WINDOW(panel_), SmallScreenWidth, DesktopPanelHeight);
        gtk_widget_realize(panel_);
        // left, right, top, bottom, then the ends of each reserved edge.
        const long strut[12] = {0, 0, DesktopPanelHeight, 0, 0, 0, 0, 0, 0, SmallScreenWidth - 1, 0, 0};
        GdkWindow* window = gtk_widget_get_window(panel_);
        for (const char* name : {"_NET_WM_STRUT_PARTIAL", "_NET_WM_STRUT"})
            gdk_property_change(window, gdk_atom_intern(name, FALSE), gdk_atom_intern("CARDINAL", FALSE), 32,
                                GDK_PROP_MODE_REPLACE, reinterpret_cast<const guchar*>(strut),
                                std::string(name) == "_NET_WM_STRUT" ? 4 : 12);
        gtk_widget_show(panel_);
        WindowManager::WaitFor([] {
            return wxGetClientDisplayRect() ==
                   wxRect(0, DesktopPanelHeight, SmallScreenWidth, SmallScreenHeight - DesktopPanelHeight);
        });
    }
    void TearDown() override
    {
        gtk_widget_destroy(panel_);
        manager_.reset();
    }

private:
    std::unique_ptr<WindowManager> manager_;
    GtkWidget* panel_ = nullptr;
};

} // namespace TestSupport
