// A save dialog whose file name follows the chosen file type: choosing
// another type in the dialog gives the typed name that type's extension.
#pragma once

#include <vector>

#include <wx/string.h>

class wxFileDialog;

// From now on, while the dialog lives, a change of its file type replaces
// the extension of the name in its name field (or adds one) by the
// extension of that type, the types' extensions given in the order of the
// dialog's filter (without the dot: "dxf", "svg"). A type past the list, or
// an empty name, leaves the name as it is. The dialog must be a save dialog.
void FollowFileTypeWithExtension(wxFileDialog& dialog, const std::vector<wxString>& extensions);
