// The script buttons of the script toolbar: the button's script from the
// user's or the program's script folder, run in the script environment.
#include "MainWin/MainWin.h"

#include "Canvas/CanvasPlatte.h"
#include "MainWin/ScriptButtonFile.h"

#include "Other/GlobalSettings.h"
#include "Scripting/Engine/ScriptEnv.h"
#include "Scripting/Engine/ScriptError.h"
#include "Scripting/Globals/ScriptJS.h"
#include "Scripting/ScriptDialog.h"

#include <wx/intl.h>
#include <wx/log.h>

void MainFrame::OnToolScriptClick(wxCommandEvent& event)
{
    const auto button = scriptButtons_.find(event.GetId());
    const wxString script = button != scriptButtons_.end() ? button->second.script : wxString();
    const wxString path = FindScriptButtonFile(script, GlobalSettings.UserScriptPath, GlobalSettings.AppScriptPath);
    if (path.empty()) {
        wxLogError(_("Das Skript konnte nicht gefunden werden: %s"), script);
        return;
    }
    wxString text;
    Scripting::ScriptEnv_JS* environment = Scripting::ScriptEnvironment();
    if (ReadScriptButtonFile(path, text) && environment != nullptr) {
        // Its dialogs open over the main window for the run.
        wxWindow* const parent = GetScriptDialogParent();
        SetScriptDialogParent(this);
        try {
            Scripting::Script_JS compiled(*environment, text);
            compiled.run(_(wxString::FromUTF8("\n[Rückgabewert: %s]")), this);
        } catch (const Scripting::ScriptError& error) {
            wxLogError("Error: %s", error.Message());
        }
        SetScriptDialogParent(parent);
    }
    if (CurrentCanvas != nullptr)
        CurrentCanvas->Refresh(true);
}
