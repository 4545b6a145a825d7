// The design program's script session: the panel side's session (engine,
// current script panel, hooks) with the main window's part of the scripts'
// host (ScriptHostWindow), which the main window that is handed the session
// sets and clears again when it goes. The script windows, the tool server,
// the canvases and the session's hooks reach the open canvases, the page
// titles and the web-shop client through it, so that two sessions (two
// main windows, two tests) never see each other's windows. It holds as well
// the window its scripts' dialogs open over and what its script managers
// keep of their size and place from one window to the next.
#pragma once

#include "Scripting/Facade/ScriptSession.h"
#include "Scripting/ScriptHost.h"
#include "Scripting/ScriptingFrameSizes.h"

#include <memory>

#include <wx/string.h>
#include <wx/weakref.h>

class wxWindow;

namespace Halvorn::PWCore {
class Platte;
}

class DesignerScriptSession : public Scripting::ScriptSession {
public:
    // A session without environment, current panel, hooks or host window,
    // on the program's settings record (which must outlive the session).
    explicit DesignerScriptSession(const GlobalSettingsRecord& programSettings);

    // The main window's part of the host; every member empty (no canvases,
    // nothing done) while no main window has set one.
    const ScriptHostWindow& HostWindow() const { return hostWindow_; }
    // Makes the window's part the session's (an empty one: none).
    void SetHostWindow(ScriptHostWindow window) { hostWindow_ = std::move(window); }

    // Makes the panel, shown by the canvas (null for none), the current
    // script panel under the document name: a null panel clears it; while a
    // script runs with the current panel (busy) only that one takes the
    // name; otherwise a new handle (Halvorn::Scripting::FrontpanelExt) of
    // the panel and canvas on this session replaces it.
    void SetScriptFrontpanel(std::shared_ptr<Halvorn::PWCore::Platte> panel, const wxString& documentName,
                             ScriptHost* canvas);
    // The current script panel; null before the first canvas set one.
    std::shared_ptr<Halvorn::PWCore::Platte> ScriptFrontpanel() const;
    // Its document name; empty for none.
    wxString ScriptFrontpanelName() const;
    // The canvas of the current script panel; null for a panel no canvas
    // set and once that canvas is gone.
    ScriptHost* ScriptFrontpanelCanvas() const;
    // Forgets the canvas when it is the current script panel's (the panel
    // and its name stay, a script may still hold the panel).
    void ForgetScriptCanvas(const ScriptHost* canvas);

    // The window the session's script dialogs open over: the last one set,
    // null before any, after a null one and once that window is destroyed.
    wxWindow* DialogParent() const { return dialogParent_.get(); }
    // Makes the window (null: none) the one the dialogs open over.
    void SetDialogParent(wxWindow* parent);

    // The sizes and place the session's script managers keep from one
    // window to the next (ScriptingFrame::Open and the view switch read
    // and write them).
    ScriptingFrameSizes& ManagerSizes() { return managerSizes_; }

private:
    ScriptHostWindow hostWindow_;
    wxWeakRef<wxWindow> dialogParent_;
    ScriptingFrameSizes managerSizes_;
};

// A script editor of the session got (false) or lost (true) the keyboard
// focus: the report goes to its host window (SetScriptEditorFocus), so
// that the plain keys of the menus reach the editor meanwhile; nothing
// without a session or a host window.
void ReportScriptEditorFocus(const DesignerScriptSession* session, bool acceleratorsWanted);
