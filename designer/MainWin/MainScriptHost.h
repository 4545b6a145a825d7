// What the scripting windows see of the main window.
#pragma once

#include "Scripting/ScriptHost.h"

class MainFrame;

// The main window (frame) as the scripting windows' host: the window and its icon,
// the open canvases, the current one, the error pane, the page titles (as
// the notebook shows them) and new pages, the command states, the script
// editors' focus and the web-shop client; each does nothing (or gives
// nothing) once the window is destroyed. The window sets it on its script
// session (MainFrame::UseScriptSession).
ScriptHostWindow MainScriptHost(MainFrame& frame);
