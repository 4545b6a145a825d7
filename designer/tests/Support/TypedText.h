// A text typed key by key as a person types it: each character's key
// pressed and released at the window's top-level window, so that the
// window's key handling, the focused control and its input method see the
// keys in their real order.
#pragma once

#include "UserInput.h"

#include <string>

#include <gdk/gdk.h>
#include <gtk/gtk.h>

#include <wx/window.h>

namespace TestSupport {

// Where the typing starts: where the keyboard's focus now is (after a click
// into a cell, say), or in the window, given the focus as PressKey gives it.
enum class TypingStart {
    AtTheFocus,
    FocusingTheWindow
};

// Types the text's characters (ASCII; '\t' is Tab and '\n' Return), each a
// key pressed and released with no modifier, and lets the window do what
// follows each. Nothing happens when the window has no top-level window on
// the screen.
inline void TypeText(wxWindow* window, const std::string& text, TypingStart start = TypingStart::AtTheFocus)
{
    GtkWidget* top = gtk_widget_get_toplevel(window->GetHandle());
    GdkWindow* target = top != nullptr ? gtk_widget_get_window(top) : nullptr;
    if (target == nullptr)
        return;
    bool first = true;
    for (const char c : text) {
        const guint key = c == '\t'   ? GDK_KEY_Tab
                          : c == '\n' ? GDK_KEY_Return
                                      : gdk_unicode_to_keyval(static_cast<unsigned char>(c));
        if (first && start == TypingStart::FocusingTheWindow)
            PressKey(window, key);
        else
            Detail::SendKey(target, key, static_cast<GdkModifierType>(0));
        first = false;
    }
}

} // namespace TestSupport
