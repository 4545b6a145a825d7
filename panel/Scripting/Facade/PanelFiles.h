// Panels and library macros that scripts read: a panel file loaded into a
// new panel that becomes the current script panel, and a macro of the open
// macro databases inserted into the current script panel. (Writing a panel
// file is Frontpanel::SaveFrontpanel.)
#pragma once

#include "Scripting/Facade/Frontpanel.h"
#include "Scripting/Facade/ScriptElement.h"

#include <memory>

#include <wx/string.h>

namespace Scripting {

class ScriptSession;

// A new handle from the NewFrontpanel hook with the panel file read into
// its panel (the path exactly as given), the file's panel information
// applied (the old ground-edge entry converted) and the name set; it
// becomes the session's current script panel. Null when the file cannot be read (the
// reader's error logged) or the hook gives no panel; the current script
// panel then stays.
std::shared_ptr<Frontpanel> LoadFrontpanel(ScriptSession& session, const wxString& path, const wxString& name);

// The macro of the path ("category/.../macro") inserted into the session's
// current script panel with selection, one undo step and validation, from the first
// open macro database of the session's list (its MacroFiles hook) that
// yields it; its wrapper. A database without the
// path, one whose insertion the panel refuses or whose access fails is
// passed over. Throws ScriptError "No active frontpanel. ..." (as
// RequireCurrentPanel) when a database is open and there is no current
// panel, "Macro not found: <path>" when no database yields it (also
// without list).
std::unique_ptr<Element> LoadMacro(ScriptSession& session, const wxString& path);

} // namespace Scripting
