// The placement of the top-level windows between runs: SaveWindowState
// stores a window's maximised and shown state, position, size and docking
// layout in the settings store (group SettingsRoot + "/WindowState/" + the
// window's name: "Main", "Property", "3D-<n>"), RestoreWindowState reads
// them back and keeps the restored window on a display. BringToFront raises
// a window above those of other programs.
#pragma once

#include <optional>
#include <vector>

#include <wx/gdicmn.h>
#include <wx/string.h>

class wxAuiManager;
class wxConfigBase;
class wxTopLevelWindow;

// The settings group of the window name.
wxString WindowStateGroup(const wxString& name);

// What fitting a window to the displays does with it.
struct WindowFit {
    enum Kind {
        Unchanged, // it lies on a display
        Moved,     // it moves to the position with the size
        Centred,   // it lies on none: centre it on the screen with the size
    };
    Kind kind = Unchanged;
    wxPoint position;
    wxSize size;
};

// Fits the window rectangle to the client areas of the displays (in the
// toolkit's order), by its top-left, top-right and bottom-right corners,
// each with the last area that contains it. First a window larger than
// the area of its top-left corner (else of its top-right, else the first
// area) shrinks to it. Then top-left and bottom-right contained leave it
// in place; top-left alone moves it up and left until it ends one pixel
// inside that area, but never past the area's left and top edges;
// bottom-right alone moves it right and down onto its area's left and top
// edges; top-right alone moves it right onto its area and up as top-left
// does; none centres it. No areas leave it.
WindowFit FitWindowToDisplays(const wxRect& window, const std::vector<wxRect>& clientAreas);

// Writes "Maximized", "Visible", "X" and "Y" and, when the window is not
// maximised, "Width" and "Height" (a maximised window keeps the normal size
// stored before) into the window's group, and the manager's layout as
// "Perspective" when one is given, into the program's settings store.
// Nothing without a store (null).
void SaveWindowState(wxConfigBase* store, wxTopLevelWindow* window, const wxString& name, wxAuiManager* manager);

// Moves the window to the stored "X" and "Y" when both are there, sizes it
// by "Width" and "Height" (the default size, 1200 x 800 unless given, when
// one is missing) and fits it to the displays (no larger than the client
// area it is shown on), then maximises it by
// "Maximized" (else by the default), so that a maximised window keeps that
// normal size to return to (the first restore that leaves it smaller, as a
// window manager does for a window maximised before it was mapped, gives
// it that size back); shows it when "Visible" (else the default) says
// so (a window already shown is never hidden); loads the stored layout into
// the manager. The place it asked the window to open at: the stored one (or
// where fitting moved it), none for a window without a stored place, one
// centred or a maximised one. All of it from the program's settings store;
// without one (null) the window is left as it is and none is given.
std::optional<wxPoint> RestoreWindowState(wxConfigBase* store, wxTopLevelWindow* window, const wxString& name,
                                          wxAuiManager* manager, bool defaultMaximized, bool defaultShown,
                                          const wxSize& defaultSize = wxSize(1200, 800));

// For a window (shown or not yet) that asks to open at the place, and that the
// program does not move itself soon after showing it: a window manager may
// put a new window where its own rules say, and follows a move asked for
// once it has placed it. So the first time the shown window is seen
// elsewhere than at that place (at its first move, or a second after it
// was shown, when the window manager placed it without a move), it moves
// there, once, at the size it had when it was seen elsewhere; a maximised
// or minimised window is left as it is.
void KeepPlaceAskedFor(wxTopLevelWindow* window, const wxPoint& place);

// The manager's layout as "Perspective" of the window's group in the store;
// nothing without a store or manager.
void SavePerspective(wxConfigBase* store, wxAuiManager* manager, const wxString& name);
// Loads the store's "Perspective" into the manager when there is one;
// nothing without a store or manager.
void RestorePerspective(wxConfigBase* store, wxAuiManager* manager, const wxString& name);

// Restores a minimised window, raises it and, when it did not become the
// active window, asks for the user's attention. Whether it is the active
// window now.
bool BringToFront(wxTopLevelWindow* window);
