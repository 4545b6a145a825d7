// The panel scripts work on: the current script panel with its document
// name and the canvas that shows it. The canvas at the top of the program
// implements ScriptHost, the little the script layer asks of it.
#pragma once

#include "Geometry/Point.h"

#include <memory>

#include <wx/string.h>

namespace Halvorn::PWCore {
class Platte;
}

class ScriptHost {
public:
    virtual ~ScriptHost() = default;
    // Moves the panel's origin to the point (micrometres) and shows it.
    virtual void SetOrigin(const Halvorn::Point<long, 3u>& origin) = 0;
};

// Makes the panel, shown by the canvas (null for none), the current script
// panel under the document name.
void SetScriptFrontpanel(std::shared_ptr<Halvorn::PWCore::Platte> panel, const wxString& documentName,
                         ScriptHost* canvas);
// The current script panel; empty before the first canvas.
std::shared_ptr<Halvorn::PWCore::Platte> ScriptFrontpanel();
// Its document name; empty for none.
wxString ScriptFrontpanelName();
// The canvas of the current script panel; null once that canvas is gone.
ScriptHost* ScriptFrontpanelCanvas();
// Forgets the canvas when it is the current script panel's (the panel and
// its name stay, a script may still hold the panel).
void ForgetScriptCanvas(const ScriptHost* canvas);
