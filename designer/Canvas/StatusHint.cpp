/*
 * Passes a hint on to the canvas's host, or drops it without one.
 */
#include "Canvas/StatusHint.h"

#include "Canvas/CanvasHost.h"

void SetStatusHint(CanvasHost* host, const wxString& text, const wxColour& colour)
{
    if (host != nullptr)
        host->ShowStatusHint(text, colour);
}
