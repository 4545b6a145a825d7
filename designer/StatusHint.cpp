/*
 * Shows a text in the status bar's hint label in the given colour and does nothing while there is
 * no bar or label.
 */
#include "StatusHint.h"

#include "StatusBar.h"

#include <wx/stattext.h>

void SetStatusHint(const wxString& text, const wxColour& colour)
{
    if (TheStatusBar == nullptr || TheStatusBar->GetHintLabel() == nullptr)
        return;
    wxStaticText* label = TheStatusBar->GetHintLabel();
    label->SetForegroundColour(colour);
    // Escaped so that an ampersand appears as such instead of marking a shortcut: "A & B" is set
    // as "A && B".
    label->SetLabel(wxControl::EscapeMnemonics(text));
}
