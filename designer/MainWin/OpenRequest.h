// The texts by which something is asked to be opened: a panel file, an
// order reference ("PLW:..."), either of them behind the address prefix
// "PLW://" of a link.
#pragma once

#include <wx/string.h>

// The text without a leading "PLW://" in any letter case and then without
// one "/" at its end; any other text as it is.
wxString StripOrderAddress(const wxString& text);

// The reference of an order position: "PLW:", "T[<level>]" for a test level
// above 0, the order number, "/" and the line, and "#" with the revision
// when it is above 0 ("PLW:T[1]4711/10", "PLW:4711/20#3").
wxString OrderPositionReference(int testLevel, int orderNumber, int line, int revision);

// The error for a folder asked to be opened as a panel file: "'<path>' ist
// ein Ordner, keine Frontplattendatei." in the user's language.
wxString FolderNotPanelFileText(const wxString& path);
