// The clipboard format in which panel data (the memory form of the panel
// file) lies on the clipboard between the documents and instances of the
// design program.
#pragma once

#include <wx/dataobj.h>

// The format named "Platewright Datei-Format".
wxDataFormat PanelClipboardFormat();
