// The extension by which the order window tells panel and basket files.
#pragma once

#include <wx/string.h>

// The extension of the path's file name: the text after the last dot of
// its last component (".plw" gives "plw"), empty without a dot.
wxString FileNameExtension(const wxString& path);
