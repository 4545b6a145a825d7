/*
 * Fixes a button's panel flag once, at construction, from its requirements text.
 */
#include "MainWin/ScriptButton.h"

#include <wx/tokenzr.h>

bool RequirementsNeedPanel(const wxString& requirements)
{
    wxStringTokenizer tokens(requirements, ";", wxTOKEN_RET_EMPTY_ALL);
    while (tokens.HasMoreTokens()) {
        wxString token = tokens.GetNextToken();
        // Trim works in place, so "a; panel " matches and "Panel" does not.
        if (token.Trim(true).Trim(false) == "panel")
            return true;
    }
    return false;
}

ScriptButton::ScriptButton(const wxString& scriptPath, const wxString& requirements)
    : script(scriptPath), needsPanel(RequirementsNeedPanel(requirements))
{
}
