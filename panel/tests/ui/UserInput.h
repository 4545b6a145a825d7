// Keys pressed and mouse buttons clicked as a user does: GDK events handed
// to the toolkit's own dispatch, keys at the top-level window (so that the
// window's key handling, the focused widget's handlers, its input method
// and the menu accelerators all see them in their real order), clicks at
// the window under the pointer. Unlike the X server's test input they reach
// only the window they are meant for, also while other tests use the same
// display.
#pragma once

#include "UiTestSupport.h"

#include <gtk/gtk.h>

#include <initializer_list>
#include <string>

#include <wx/window.h>

namespace TestSupport {

// Gives the window the keyboard focus, then presses and releases the key
// (a GDK key value: GDK_KEY_Up, GDK_KEY_g, or GDK_KEY_L with Shift) with the
// modifiers held, and lets the window do what follows. Nothing happens when
// the window has no top-level window on the screen.
namespace Detail {

// Presses and releases the key at the top-level GDK window, as PressKey
// does once the focus is where it wants it.
inline void SendKey(GdkWindow* target, guint keyval, GdkModifierType modifiers)
{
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

} // namespace Detail

namespace Detail {

// The top-level GDK window becomes the active one, as a window manager makes
// the window a person types into (another test's window on the same display
// may hold the server's focus).
inline void FocusTopLevel(GdkWindow* target)
{
    GdkDisplay* display = gdk_window_get_display(target);
    GdkEvent* focus = gdk_event_new(GDK_FOCUS_CHANGE);
    focus->focus_change.window = GDK_WINDOW(g_object_ref(target));
    focus->focus_change.send_event = TRUE;
    focus->focus_change.in = TRUE;
    if (GdkDevice* keyboard = gdk_seat_get_keyboard(gdk_display_get_default_seat(display)))
        gdk_event_set_device(focus, keyboard);
    gtk_main_do_event(focus);
    gdk_event_free(focus);
}

} // namespace Detail

inline void PressKey(wxWindow* window, guint keyval, GdkModifierType modifiers = static_cast<GdkModifierType>(0))
{
    GtkWidget* top = gtk_widget_get_toplevel(window->GetHandle());
    GdkWindow* target = top != nullptr ? gtk_widget_get_window(top) : nullptr;
    if (target == nullptr)
        return;
    // The window becomes the active one, and the window gets the keyboard
    // focus.
    Detail::FocusTopLevel(target);
    window->SetFocus();
    Settle();
    Detail::SendKey(target, keyval, modifiers);
}

// Types the name into a native GTK file chooser dialog on the screen as a
// person does, key by key into the field that has the focus (the name field
// of a save chooser): Ctrl+A first, so that the name replaces the one
// offered, then every character (UTF-8), then Return, which accepts the
// chooser. Nothing happens when the dialog is not on the screen.
inline void TypeFileName(GtkWidget* dialog, const std::string& name)
{
    GdkWindow* target = gtk_widget_get_window(dialog);
    if (target == nullptr || !gtk_widget_get_mapped(dialog))
        return;
    Detail::FocusTopLevel(target);
    Settle();
    Detail::SendKey(target, GDK_KEY_a, GDK_CONTROL_MASK);
    for (const char* c = name.c_str(); *c != '\0'; c = g_utf8_next_char(c))
        Detail::SendKey(target, gdk_unicode_to_keyval(g_utf8_get_char(c)), static_cast<GdkModifierType>(0));
    Detail::SendKey(target, GDK_KEY_Return, static_cast<GdkModifierType>(0));
}

// Presses the first key as PressKey does, then the others one after the
// other where the focus then is, as a person types a word.
inline void TypeKeys(wxWindow* window, std::initializer_list<guint> keyvals)
{
    bool first = true;
    for (const guint keyval : keyvals) {
        if (first) {
            PressKey(window, keyval);
            first = false;
            continue;
        }
        GtkWidget* top = gtk_widget_get_toplevel(window->GetHandle());
        if (GdkWindow* target = top != nullptr ? gtk_widget_get_window(top) : nullptr)
            Detail::SendKey(target, keyval, static_cast<GdkModifierType>(0));
    }
}

namespace Detail {

// Sends a left click at (x, y) of the GDK window, in its own coordinates,
// with the modifiers held: the pointer entering it first where asked, then
// moved there, the button pressed and released, each event dispatched and
// followed by what the window does. Without a click only the pointer moves.
inline void ClickInGdkWindow(GdkWindow* target, double x, double y, bool enterFirst,
                             GdkModifierType modifiers = static_cast<GdkModifierType>(0), bool click = true)
{
    GdkDisplay* display = gdk_window_get_display(target);
    GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(display));
    gint originX = 0;
    gint originY = 0;
    gdk_window_get_origin(target, &originX, &originY);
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
            event->motion.state = modifiers;
        } else {
            event->button.window = GDK_WINDOW(g_object_ref(target));
            event->button.send_event = TRUE;
            event->button.time = GDK_CURRENT_TIME;
            event->button.button = 1;
            event->button.state = static_cast<guint>(modifiers) |
                                  (type == GDK_BUTTON_RELEASE ? static_cast<guint>(GDK_BUTTON1_MASK) : 0u);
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
    if (enterFirst)
        send(GDK_ENTER_NOTIFY);
    send(GDK_MOTION_NOTIFY);
    if (!click)
        return;
    for (const GdkEventType type : {GDK_BUTTON_PRESS, GDK_BUTTON_RELEASE})
        send(type);
}

// The window's GDK window that takes its mouse events; null when it is not
// on the screen.
inline GdkWindow* PointerWindow(wxWindow* window)
{
    GdkWindow* target = window->GTKGetDrawingWindow();
    if (target == nullptr && window->GetHandle() != nullptr)
        target = gtk_widget_get_window(window->GetHandle());
    return target;
}

} // namespace Detail

// Moves the pointer to the point of the window's client area and clicks the
// left button there with the modifiers held (GDK_SHIFT_MASK, ...), then lets
// the window do what follows. Nothing happens when the window is not on the
// screen.
inline void ClickAt(wxWindow* window, const wxPoint& point, GdkModifierType modifiers = static_cast<GdkModifierType>(0))
{
    Settle();
    if (GdkWindow* target = Detail::PointerWindow(window))
        Detail::ClickInGdkWindow(target, point.x, point.y, false, modifiers);
}

// Moves the pointer to the point of the window's client area with no button
// held, then lets the window do what follows. Nothing happens when the
// window is not on the screen.
inline void MovePointerTo(wxWindow* window, const wxPoint& point)
{
    Settle();
    if (GdkWindow* target = Detail::PointerWindow(window))
        Detail::ClickInGdkWindow(target, point.x, point.y, false, static_cast<GdkModifierType>(0), false);
}

// Clicks the button (any window whose GTK widget is a GtkButton) in its
// middle as a user does, the pointer entering it first so that GTK's button
// takes the click, and lets the window do what follows; false when it is no
// button on the screen.
inline bool ClickOn(wxWindow* button)
{
    Settle();
    if (button == nullptr || !button->IsShownOnScreen() || !GTK_IS_BUTTON(button->GetHandle()))
        return false;
    GdkWindow* target = gtk_button_get_event_window(GTK_BUTTON(button->GetHandle()));
    if (target == nullptr)
        return false;
    Detail::ClickInGdkWindow(target, gdk_window_get_width(target) / 2.0, gdk_window_get_height(target) / 2.0, true);
    return true;
}

} // namespace TestSupport
