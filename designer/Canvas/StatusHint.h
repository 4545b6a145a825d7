// The hint in the status bar of the window a canvas reports to, through
// which the canvas tells the user what the current gesture expects.
#pragma once

#include <wx/colour.h>
#include <wx/string.h>

class CanvasHost;

// Shows the text in the host's status bar hint field in the colour (the
// colour is set first); an "&" in the text shows as itself. Nothing without
// a host or a status bar.
void SetStatusHint(CanvasHost* host, const wxString& text, const wxColour& colour);
