// What the program's small modal dialogs share in their making: creation
// with events kept inside the dialog, fitting and centring, the standard
// "&OK"/"&Cancel" row, and the dialog builder's static queries.
#pragma once

#include <functional>

#include <wx/bitmap.h>
#include <wx/icon.h>
#include <wx/string.h>

class wxDialog;
class wxSizer;
class wxStdDialogButtonSizer;
class wxWindow;

// Sets the extra style that keeps command events inside the dialog, creates
// its window under the name "dialog", builds its controls, fits it to its
// sizer (which also sets its minimum size), when it has one, and centres it
// on the screen; false when the window cannot be made.
bool BuildDialog(wxDialog* dialog, wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                 const wxSize& size, long style, const std::function<void()>& createControls);
// The standard button row with "&OK" (the default button unless
// okIsDefault is false) and "&Cancel", realised, texts translated.
wxStdDialogButtonSizer* OkCancelRow(wxDialog* dialog, bool okIsDefault = true);

// The dialog builder's queries: tool tips are shown, no bitmap or icon
// resources exist.
struct DialogBuilderQueries {
    static bool ShowToolTips() { return true; }
    static wxBitmap GetBitmapResource(const wxString&) { return wxNullBitmap; }
    static wxIcon GetIconResource(const wxString&) { return wxNullIcon; }
};
