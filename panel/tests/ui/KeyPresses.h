// Keys pressed as a user presses them: GDK key events handed to the
// toolkit's own dispatch at the top-level window, so that the window's key
// handling, the focused widget's handlers, its input method and the menu
// accelerators all see them in their real order. Unlike the X server's test
// keys they reach only the window they are meant for, also while other
// tests use the same display.
#pragma once

#include "UiTestSupport.h"

#include <gtk/gtk.h>

#include <wx/window.h>

namespace TestSupport {

// Gives the window the keyboard focus, then presses and releases the key
// (a GDK key value: GDK_KEY_Up, GDK_KEY_g, or GDK_KEY_L with Shift) with the
// modifiers held, and lets the window do what follows. Nothing happens when
// the window has no top-level window on the screen.
inline void PressKey(wxWindow* window, guint keyval, GdkModifierType modifiers = static_cast<GdkModifierType>(0))
{
    window->SetFocus();
    Settle();
    GtkWidget* top = gtk_widget_get_toplevel(window->GetHandle());
    GdkWindow* target = top != nullptr ? gtk_widget_get_window(top) : nullptr;
    if (target == nullptr)
        return;
    GdkDisplay* display = gdk_window_get_display(target);
    guint16 hardware = 0;
    guint8 group = 0;
    GdkKeymapKey* keys = nullptr;
    gint count = 0;
    if (gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(display), keyval, &keys, &count) && count > 0) {
        hardware = static_cast<guint16>(keys[0].keycode);
        group = static_cast<guint8>(keys[0].group);
    }
    g_free(keys);
    GdkDevice* keyboard = gdk_seat_get_keyboard(gdk_display_get_default_seat(display));
    for (const GdkEventType type : {GDK_KEY_PRESS, GDK_KEY_RELEASE}) {
        GdkEvent* event = gdk_event_new(type);
        event->key.window = GDK_WINDOW(g_object_ref(target));
        event->key.send_event = TRUE;
        event->key.time = GDK_CURRENT_TIME;
        event->key.state = modifiers;
        event->key.keyval = keyval;
        event->key.hardware_keycode = hardware;
        event->key.group = group;
        if (keyboard != nullptr)
            gdk_event_set_device(event, keyboard);
        gtk_main_do_event(event);
        gdk_event_free(event);
        Settle();
    }
}

} // namespace TestSupport
