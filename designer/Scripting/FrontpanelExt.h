// Script panels in document windows: the program's panel handle, which also
// knows the canvas that shows its panel, the hooks that make handles for
// scripts, and the hook that opens a script's panel as a new document.
#pragma once

#include "Scripting/Facade/Frontpanel.h"

#include <cstdint>
#include <memory>

#include <wx/string.h>

class DesignerScriptSession;
class ScriptHost;
struct ScriptHostWindow;

namespace Halvorn::Scripting {

class FrontpanelExt : public ::Scripting::Frontpanel {
public:
    using ::Scripting::Frontpanel::Frontpanel;

    // With a live canvas: the canvas moves the panel's origin to (x, y)
    // millimetres rounded to micrometres and redraws (a value without a 32-bit
    // micrometre throws ScriptError "Ungültige Eigenschaft."). Without one:
    // the panel's origin as the base sets it.
    void SetOrigin(double x, double y) override;
    // The base's grid flag; with a live canvas also its view redrawn and the
    // main window's command states.
    void SetGrid(bool on) override;

    // The canvas that shows the panel while it is still open; null when
    // there is none or its window has closed.
    ScriptHost* LiveCanvas() const;

    // The session whose host window's open canvases the canvas is checked
    // against; not owned, it outlives the handle's scripts. Null: no canvas
    // counts as open.
    const DesignerScriptSession* session = nullptr;
    // The canvas showing the panel; not owned, checked against the open
    // canvases before every use.
    ScriptHost* canvas = nullptr;
};

// An open canvas of the host window that shows the panel; null for none or
// without panel.
ScriptHost* CanvasShowing(const ScriptHostWindow& host, const std::shared_ptr<PWCore::Platte>& panel);

// The NewFrontpanel hook of the session: a handle of the session with an
// empty name and no canvas around a new, default-made panel on the
// session's settings record.
std::shared_ptr<::Scripting::Frontpanel> CreateFrontpanelExt(const DesignerScriptSession& session);

// The NewFrontpanelEx hook of the session: the base's new panel of the
// session's settings record and the values (its ScriptError passes on), a
// handle of the session without canvas.
std::shared_ptr<::Scripting::Frontpanel> CreateFrontpanelExtEx(const DesignerScriptSession& session,
                                                               const wxString& name, double thickness, double width,
                                                               double height, std::int32_t material,
                                                               std::int32_t colour);

// The AddFrontpanel hook of the session: opens the handle's panel in a new
// document page of the session's host window
// named after the handle (an empty name becomes the translation of
// "Unbenannt"), "<name>.plw" or the first free "<name>-<i>.plw" for i = 1 to
// 999 (free: no open document's display name, cut at its last "*", equals
// it ignoring case), not yet saved and marked modified; the page becomes
// the current script panel (while a script runs, only the running panel
// takes the name) and the events pending are processed once. False, and
// no page, for a handle whose panel a live canvas already shows (also a
// plain handle's) or without panel or main window; false after the logged
// error "AddFrontpanel: No more panel titles." when no name is free.
bool AddFrontpanel(DesignerScriptSession& session, const std::shared_ptr<::Scripting::Frontpanel>& handle);

} // namespace Halvorn::Scripting
