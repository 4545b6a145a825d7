// The event that asks a window to repaint once the bitmap cache has rendered
// the tiles its drawing asked for. A command event; its type number is
// allocated at start-up.
#pragma once

#include <wx/event.h>

wxDECLARE_EVENT(hvnEVT_CACHE_REFRESH, wxCommandEvent);
