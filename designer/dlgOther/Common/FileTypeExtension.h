// A save dialog whose file name follows the chosen file type: choosing
// another type in the dialog gives the typed name that type's extension,
// and the file is written under the type's own extension whatever was typed.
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

// The name a file of a type is written under, the type's own extensions
// given without the dot, the first the one it takes ("plw"; "stp", "step"):
// the chosen name as it is when its extension is one of them (in any
// letters: "front.PDF" names another file than "front.pdf"); otherwise the
// first extension in place of the one typed or added where none was, so
// that no file takes the name of a file of another kind (a panel file
// "front.plw" for an export, a DXF export "front.dxf" for a panel file).
wxString WithOwnExtension(const wxString& chosen, const std::vector<wxString>& ownExtensions);
