/*
 * Asks the X server directly, over a connection that each call opens and closes for itself, so no
 * toolkit has to be running in the test process. One function walks the direct children of the
 * root window and copies the names of the viewable ones; the other deletes a single property of
 * the root window and does nothing without a display.
 */
#include "ShownWindows.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace StartUpTest {

std::vector<std::string> ShownWindowTitles()
{
    std::vector<std::string> titles;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return titles;
    ::Window root = 0;
    ::Window parent = 0;
    ::Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) != 0) {
        for (unsigned i = 0; i < count; ++i) {
            XWindowAttributes attributes;
            char* name = nullptr;
            // The order counts: map_state is filled only when the attributes were read, and a name
            // is fetched only for a viewable window.
            if (XGetWindowAttributes(display, children[i], &attributes) != 0 && attributes.map_state == IsViewable &&
                XFetchName(display, children[i], &name) != 0 && name != nullptr)
                titles.push_back(name);
            if (name != nullptr)
                XFree(name);
        }
        if (children != nullptr)
            XFree(children);
    }
    XCloseDisplay(display);
    return titles;
}

void ForgetCachedVisuals()
{
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return;
    XDeleteProperty(display, DefaultRootWindow(display), XInternAtom(display, "GDK_VISUALS", False));
    XSync(display, False);
    XCloseDisplay(display);
}

} // namespace StartUpTest
