// The programs' answer to a configuration file that cannot be read: an error
// box with the texts, then the end of the application.
#pragma once

#include <wx/string.h>

// Shows the text in a modal box captioned "Error" with the error icon and no
// owner window, then ends the application: its main loop is asked to exit,
// or, when none runs yet, the process ends with exit code -1.
void ShowConfigurationFailureAndExit(const wxString& text);
