// What the scripting windows need of the program around them. ScriptHost is
// one open document canvas: the canvas at the top of the program implements
// it. The main window gives the rest (ScriptHostWindow) to the script
// session it is handed (DesignerScriptSession.h): its window and icon, the
// open canvases in the order of their creation, the active one, the error
// pane, the page titles, new pages, the command states, the script editors'
// focus and the web-shop client.
#pragma once

#include "Geometry/Point.h"

#include <functional>
#include <memory>
#include <vector>

#include <wx/icon.h>
#include <wx/string.h>

class wxWindow;

namespace Halvorn {
class WebshopAccess;
}

namespace Halvorn::PWCore {
class Platte;
}

class ScriptHost {
public:
    virtual ~ScriptHost() = default;
    // Moves the panel's origin to the point (micrometres) and shows it.
    virtual void SetOrigin(const Halvorn::Point<long, 3u>& origin) = 0;
    // The panel the canvas shows.
    virtual std::shared_ptr<Halvorn::PWCore::Platte> GetPanel() const = 0;
    // Recomputes the drawing's extent and repaints the whole canvas.
    virtual void RecalcAndRefresh() = 0;
    // Rebuilds the property pane for the canvas's panel and selection; with
    // the flag also selects the matching rows of the error list.
    virtual void UpdatePropertyPane(bool selectErrorRows) = 0;
    // Zooms and scrolls so that the panel rectangle between the points
    // (micrometres) shows inside the window less the margin (pixels).
    virtual void ZoomTo(const Halvorn::Point<long, 3u>& first, const Halvorn::Point<long, 3u>& second,
                        const Halvorn::Point<long, 3u>& margin) = 0;
    // The document's name as its page shows it.
    virtual wxString GetDisplayName() const = 0;
    // Zooms to the whole panel with a margin of 20 pixels.
    virtual void ZoomToPanel() = 0;
    // The full path of the document's file; empty before its first save.
    virtual wxString GetFileName() const = 0;
    // Saves a modified document after telling the user so; whether ordering
    // may go on (false when the user cancelled or the save failed).
    virtual bool SaveBeforeOrder() = 0;
};

// The main window's part, which the main window sets on its script session;
// every member may be empty (no main window), which counts as no canvases
// and does nothing.
struct ScriptHostWindow {
    // The main window.
    std::function<wxWindow*()> Window;
    // The open canvases, in the order of their creation.
    std::function<std::vector<ScriptHost*>()> Canvases;
    // The active canvas; null for none.
    std::function<ScriptHost*()> ActiveCanvas;
    // Fills the error pane with the canvas's messages.
    std::function<void(ScriptHost* canvas)> UpdateErrorPane;
    // The main window's icon.
    std::function<wxIcon()> Icon;
    // The tab text of the canvas's page; empty for a canvas that is no page.
    std::function<wxString(ScriptHost* canvas)> PageTitle;
    // Sets the tab text of the canvas's page to its display name; nothing
    // for a canvas that is no page.
    std::function<void(ScriptHost* canvas)> UpdatePageTitle;
    // A new page for the panel under the name (untitled or not), selected
    // and focused, zoomed to the whole panel; its canvas. Throws
    // Halvorn::Bug for an empty panel.
    std::function<ScriptHost*(const wxString& name, bool untitled,
                              const std::shared_ptr<Halvorn::PWCore::Platte>& panel)>
        AddCanvasPage;
    // Sets the main window's title for the document name (none: the
    // program's name alone).
    std::function<void(const wxString& documentName)> SetFrameTitle;
    // Sets the menus, toolbars and status bar fields from the selected page.
    std::function<void()> UpdateCommandStates;
    // A script editor got (false) or lost (true) the keyboard focus: the
    // plain-key labels and snap keys of the menus follow.
    std::function<void(bool acceleratorsWanted)> SetScriptEditorFocus;
    // The main window's web-shop client; null without a main window.
    std::function<Halvorn::WebshopAccess*()> Webshop;
};
