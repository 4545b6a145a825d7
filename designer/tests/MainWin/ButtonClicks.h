// A button clicked as a user clicks it: the pointer moved onto the
// button's middle and the left button pressed and released there, as GDK
// events handed to the toolkit's own dispatch, so that GTK's button takes
// the click and the window sees what a real click makes of it. Unlike the
// X server's test input the events reach only the button they are meant
// for, also while other tests use the same display.
#pragma once

#include "UiTestSupport.h"

#include <gtk/gtk.h>

#include <wx/window.h>

namespace TestSupport {

// Clicks the button (any window whose GTK widget is a GtkButton) and lets
// the window do what follows; false when it is no button on the screen.
inline bool ClickOn(wxWindow* button)
{
    Settle();
    if (button == nullptr || !button->IsShownOnScreen() || !GTK_IS_BUTTON(button->GetHandle()))
        return false;
    GdkWindow* target = gtk_button_get_event_window(GTK_BUTTON(button->GetHandle()));
    if (target == nullptr)
        return false;
    GdkDisplay* display = gdk_window_get_display(target);
    GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(display));
    gint originX = 0;
    gint originY = 0;
    gdk_window_get_origin(target, &originX, &originY);
    const double x = gdk_window_get_width(target) / 2.0;
    const double y = gdk_window_get_height(target) / 2.0;
    const auto send = [&](GdkEventType type) {
        GdkEvent* event = gdk_event_new(type);
        if (type == GDK_ENTER_NOTIFY) {
            event->crossing.window = GDK_WINDOW(g_object_ref(target));
            event->crossing.send_event = TRUE;
            event->crossing.time = GDK_CURRENT_TIME;
            event->crossing.x = x;
            event->crossing.y = y;
            event->crossing.x_root = originX + x;
            event->crossing.y_root = originY + y;
            event->crossing.mode = GDK_CROSSING_NORMAL;
            event->crossing.detail = GDK_NOTIFY_ANCESTOR;
        } else if (type == GDK_MOTION_NOTIFY) {
            event->motion.window = GDK_WINDOW(g_object_ref(target));
            event->motion.send_event = TRUE;
            event->motion.time = GDK_CURRENT_TIME;
            event->motion.x = x;
            event->motion.y = y;
            event->motion.x_root = originX + x;
            event->motion.y_root = originY + y;
        } else {
            event->button.window = GDK_WINDOW(g_object_ref(target));
            event->button.send_event = TRUE;
            event->button.time = GDK_CURRENT_TIME;
            event->button.button = 1;
            event->button.state = type == GDK_BUTTON_RELEASE ? GDK_BUTTON1_MASK : 0;
            event->button.x = x;
            event->button.y = y;
            event->button.x_root = originX + x;
            event->button.y_root = originY + y;
        }
        if (pointer != nullptr)
            gdk_event_set_device(event, pointer);
        gtk_main_do_event(event);
        gdk_event_free(event);
        Settle();
    };
    for (const GdkEventType type : {GDK_ENTER_NOTIFY, GDK_MOTION_NOTIFY, GDK_BUTTON_PRESS, GDK_BUTTON_RELEASE})
        send(type);
    return true;
}

} // namespace TestSupport
