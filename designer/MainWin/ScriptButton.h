// A button of the script toolbar: the script it starts and whether that
// script needs an open panel. The buttons come from the sections of the
// scripts file "Skripte" in the configuration folder.
#pragma once

#include <wx/string.h>

// Whether the requirements, split at ";" into tokens each trimmed of white
// space on both sides, have the token "panel" (exactly, in that letter
// case); empty tokens never match.
bool RequirementsNeedPanel(const wxString& requirements);

struct ScriptButton {
    // The script path and the needs-panel flag of the requirements.
    ScriptButton(const wxString& scriptPath, const wxString& requirements);

    wxString script;
    bool needsPanel = false;
};
