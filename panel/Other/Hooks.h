// The panel library opens no windows: it reports the progress of long
// operations and shows numbered hints through handlers that each program
// installs at start-up. Without handlers the hooks do nothing, so the library
// also runs in programs without a user interface. The handlers open windows:
// they run on the window thread only. Called on another thread (a
// computation that runs beside the windows, such as a DXF import's
// recognition), a box or hint is handed to the window thread to be shown
// there once it is free, and the progress hooks do nothing.
#pragma once

#include <cstdint>
#include <functional>

#include <wx/string.h>

class wxWindow;

// The hint handler: hint number (10000 to 10019 in use), mandatory flag (the
// user may not switch it off), parent window or null. Installed by assigning
// it; the previous handler is destroyed.
using HintHandler = std::function<void(std::int32_t hint, bool mandatory, wxWindow* parent)>;
extern HintHandler HintHook;

// Begin: title, first flag, second flag (non-zero: a second bar), context or null.
using ProgressBeginHandler = std::function<void(const wxString& title, int first, int second, void* context)>;
// Update: bar (0 main, 1 second), percentage 0 to 100, text (empty: keep the
// current one); true when the user asked to stop.
using ProgressUpdateHandler = std::function<bool(int bar, int percent, const wxString& text)>;
using ProgressEndHandler = std::function<void()>;

// The message-box handler: text, caption and the toolkit's style bits (wxOK,
// wxICON_WARNING ...). Without one no box is shown.
using MessageBoxHandler = std::function<void(const wxString& text, const wxString& caption, long style)>;
extern MessageBoxHandler MessageBoxHook;

// Calls the message-box handler when one is installed.
void ShowMessageBox(const wxString& text, const wxString& caption, long style);

// While set, hints are not shown: code that changes elements on the user's
// behalf sets it around changes the user did not make. One flag per thread,
// so that a computation beside the windows neither sets nor reads the
// window thread's.
extern thread_local bool SuppressHints;

// Calls the hint handler when one is installed and hints are not
// suppressed.
void ShowHintMessage(std::int32_t hint, bool mandatory, wxWindow* parent);

// Calls the begin handler with a copy of the title when one is installed.
void ProgressBegin(const wxString& title, int first, int second, void* context);

// The update handler's answer; false (go on) when none is installed.
bool ProgressUpdate(int bar, int percent, const wxString& text);

// Calls the end handler when one is installed.
void ProgressEnd();

// Replaces all three progress handlers by copies of the given ones (begin,
// update, end, in that order); the previous handlers are destroyed.
void InstallProgressHandlers(const ProgressBeginHandler& begin, const ProgressUpdateHandler& update,
                             const ProgressEndHandler& end);

// The error box handler: shows the text in a box captioned "Error" with the
// error icon. Installed by assigning it.
using ErrorBoxHandler = std::function<void(const wxString& text)>;
extern ErrorBoxHandler ErrorBoxHook;

// Calls the error box handler; without one the text goes to the log as an
// error.
void ShowErrorBox(const wxString& text);
