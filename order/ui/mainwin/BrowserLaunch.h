// Pages of the order window opened in the desktop's browser.
#pragma once

#include <wx/string.h>

// Opens the address in the default browser under the busy cursor; true when
// it was opened. When it was not, one error says so in the program's
// language, "Die Adresse "%s" konnte nicht im Browser geöffnet werden.",
// with what the toolkit reported (in its own words) below it.
bool LaunchBrowser(const wxString& address);
