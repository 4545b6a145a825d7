#include "Canvas/StatusHint.h"

#include "Canvas/CanvasHost.h"

void SetStatusHint(const wxString& text, const wxColour& colour)
{
    if (TheCanvasHost() != nullptr)
        TheCanvasHost()->ShowStatusHint(text, colour);
}
