// The shop logo shown in the order window's tool row.
#pragma once

#include <wx/string.h>

// The shop logo's member of the resource archive: the overseas shop's at a
// location whose setting begins with "US", else the makers' shop logo of
// the language code ("DE", "EN", "FR", "ES").
wxString LogoImagePath(const wxString& site, const wxString& language);
