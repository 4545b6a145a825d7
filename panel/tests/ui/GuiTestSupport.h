// Helpers for tests of modal windows: run an action once a window is shown,
// answer the toolkit's native GTK dialogs with their own buttons; the
// picture of a window is the panel tests' SaveWindowPicture.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <wx/timer.h>

#include "UiTestSupport.h"

class wxWindow;
typedef struct _GtkDialog GtkDialog;

namespace TestSupport {

// Keeps the timer of a pending answer; the test holds it while the dialog runs.
using PendingAnswer = std::unique_ptr<wxTimer>;

// Once find() returns a window that is shown on screen, runs act on it (from
// a timer, so while a modal loop runs). When no such window comes within a
// minute, or a dialog other than it stays open for a few seconds, or a
// dialog is still open a few seconds after the action, the test fails and
// every modal dialog is ended.
[[nodiscard]] PendingAnswer WhenShown(std::function<wxWindow*()> find, std::function<void(wxWindow*)> act);

// Once a native GTK dialog is shown, runs act on it; act returns false while
// it waits for the dialog to be ready and is then called again.
[[nodiscard]] PendingAnswer WhenGtkDialogShown(std::function<bool(GtkDialog*)> act);

// The native message box that is shown on the screen, or null.
GtkDialog* ShownMessageDialog();

// Clicks the dialog's button for that GTK response; false when it has none.
bool ClickResponse(GtkDialog* dialog, int response);

// Both texts of a native message box, joined by a line break (the second
// only when it has one).
std::string MessageBoxText(GtkDialog* dialog);

// Sends a button click of the window's child with that id, as the toolkit
// does when the user presses it.
void ClickButton(wxWindow* window, int id);

} // namespace TestSupport
