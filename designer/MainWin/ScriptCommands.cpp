/*
 * Builds toolbar buttons from the sections of a settings file and runs the matching script when
 * one is clicked. CreateButtons records each button in a map under its tool id and binds the same
 * id to the click handler, which looks the script up there again. A run borrows the frame's script
 * session: its dialog parent is switched for the run and put back afterwards, and an undo object
 * spans the script's work. Script errors go to the log, errors from the settings file into a
 * message box.
 */
#include "MainWin/ScriptCommands.h"

#include "Canvas/CanvasPlatte.h"
#include "MainWin/Actions/ActionBindings.h"
#include "MainWin/MainWin.h"
#include "MainWin/ScriptButtonFile.h"
#include "Scripting/DesignerScriptSession.h"
#include "Scripting/ScriptHost.h"
#include "Scripting/ScriptRunUndo.h"
#include "Scripting/ScriptingFrame.h"

#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Common/ResourceBitmaps.h"

#include "Other/GlobalSettings.h"
#include "Scripting/Engine/ScriptEnv.h"
#include "Scripting/Engine/ScriptError.h"
#include "Scripting/Globals/ScriptJS.h"
#include "Support/Goof.h"
#include "Support/IniFile.h"

#include <memory>

#include <wx/arrstr.h>
#include <wx/artprov.h>
#include <wx/aui/auibar.h>
#include <wx/bitmap.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/weakref.h>
#include <wx/window.h>

void ScriptCommands::BindActions(ActionBindings& bindings)
{
    bindings.Bind(Cmd::Scripts, [this](wxCommandEvent&) {
        ScriptingFrame::Open(&frame_, frame_.Settings(), frame_.GetScriptSession().get(), &frame_.Dialogs());
    });
}

void ScriptCommands::CreateButtons(wxAuiToolBar& toolbar, ActionBindings& bindings)
{
    // Ids rise by one per section, in the order the names are returned: the third section gets the
    // first id plus 2.
    int id = Cmd::ScriptButtonFirst;
    try {
        const Halvorn::IniFile scripts(frame_.Settings().IniPath, "Skripte");
        wxArrayString sections;
        scripts.GetSectionNames(sections);
        for (const wxString& section : sections) {
            const wxString icon = scripts.GetString(section, "Icon", wxString());
            const wxString tooltip = scripts.GetTranslatedString(section, "Tooltip", wxString());
            const wxString script = scripts.GetString(section, "Script", wxString());
            const wxString requirements = scripts.GetString(section, "Requirements", wxString());
            // Both pictures may be left out: no icon shows the toolkit's
            // missing image, no disabled one a greyed normal one; neither
            // is an error.
            const wxBitmap image = icon.empty() ? wxArtProvider::GetBitmap(wxART_MISSING_IMAGE, wxART_TOOLBAR)
                                                : LoadResourceBitmap(frame_.Settings(), icon);
            const wxString disabledIcon = scripts.GetString(section, "Icon_D", wxString());
            const wxBitmap disabled =
                disabledIcon.empty() ? wxNullBitmap : LoadResourceBitmap(frame_.Settings(), disabledIcon);
            buttons_.insert_or_assign(id, ScriptButton(script, requirements));
            toolbar.AddTool(id, wxString(), image, disabled, wxITEM_NORMAL, tooltip, wxString(), nullptr);
            // A range of one id. The handler captures this object, which must therefore outlive
            // the bindings.
            bindings.BindRange(id, id, [this](wxCommandEvent& event) { OnToolScriptClick(event); });
            ++id;
        }
    } catch (const Halvorn::Error& error) {
        wxMessageBox(Halvorn::JoinTexts(error, "\n"), "Error", wxOK | wxICON_ERROR);
    }
}

void ScriptCommands::OnToolScriptClick(wxCommandEvent& event)
{
    const auto button = buttons_.find(event.GetId());
    // An id without a button gives an empty script, for which the lookup returns an empty path, so
    // it ends in the not-found error below.
    const wxString script = button != buttons_.end() ? button->second.script : wxString();
    const wxString path =
        FindScriptButtonFile(script, frame_.Settings().UserScriptPath, frame_.Settings().AppScriptPath);
    if (path.empty()) {
        wxLogError(_("Das Skript konnte nicht gefunden werden: %s"), script);
        return;
    }
    wxString text;
    // Holding the shared pointer keeps the session alive until the handler returns, even if the
    // frame lets go of its own during the run.
    const std::shared_ptr<DesignerScriptSession> session = frame_.GetScriptSession();
    Scripting::ScriptEnv_JS* environment = session != nullptr ? session->Environment() : nullptr;
    if (ReadScriptButtonFile(path, text) && environment != nullptr) {
        // Its dialogs open over the main window for the run; then over the
        // window they opened over before, unless that was destroyed
        // meanwhile.
        const wxWeakRef<wxWindow> parent = session->DialogParent();
        session->SetDialogParent(&frame_);
        ScriptRunUndo undo(*session);
        try {
            Scripting::Script_JS compiled(*environment, text);
            compiled.run(_(wxString::FromUTF8("\n[Rückgabewert: %s]")), &frame_, Scripting::ResultShown::Telling);
        } catch (const Scripting::ScriptError& error) {
            wxLogError("Error: %s", error.Message());
        }
        // Placed after the catch so that it is reached after a ScriptError as well as after a
        // normal run.
        undo.Finish();
        session->SetDialogParent(parent.get());
    }
    // Also reached when the run failed or was skipped; only a script that was not found returns
    // earlier.
    if (frame_.ActiveCanvas() != nullptr)
        frame_.ActiveCanvas()->Refresh(true);
}
