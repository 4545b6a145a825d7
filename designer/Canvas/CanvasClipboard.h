// The program's own clipboard format, in which the canvases copy and paste
// elements.
#pragma once

#include <wx/string.h>

// The name of the program's clipboard format, "Platewright Datei-Format".
const wxString& PanelClipboardFormat();
