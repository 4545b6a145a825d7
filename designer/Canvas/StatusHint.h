// The hint in the main window's status bar, through which the canvas tells
// the user what the current gesture expects.
#pragma once

#include <wx/colour.h>
#include <wx/string.h>

// Shows the text in the status bar's hint field in the colour (the colour
// is set first); an "&" in the text shows as itself. Nothing without a
// status bar.
void SetStatusHint(const wxString& text, const wxColour& colour);
