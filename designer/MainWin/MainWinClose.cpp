// Closing the main window.
#include "MainWin/MainWin.h"

#include "Canvas/CanvasPlatte.h"
#include "MainWin/DocumentNotebook.h"
#include "MainWin/DocumentPages.h"
#include "MainWin/FileDialogFolders.h"
#include "View3D/StepExports.h"

#include "Scripting/ScriptingFrame.h"
#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Options/OptionsElement.h"

#include "Other/GlobalSettings.h"
#include "Other/WindowState.h"
#include "Panel/Platte.h"
#include "Scripting/Engine/ScriptEngine.h"

#include <vector>

#include <wx/msgdlg.h>

void MainFrame::OnClose(wxCloseEvent& event)
{
    const auto refuse = [&event] {
        if (event.CanVeto())
            event.Veto();
    };
    // A running script resumes on the windows and documents it started
    // with, and a running export writes the panel it was given: nothing may
    // close under either, and no question is asked before the refusal, which
    // says why the program stays open.
    const bool scriptRuns = Scripting::IsScriptRunning();
    if (scriptRuns || !OpenExportDialogs.empty()) {
        if (event.CanVeto()) {
            const wxString reason =
                scriptRuns ? wxGetTranslation(wxString::FromUTF8(
                                 "Platewright kann nicht beendet werden, solange ein Skript läuft. Warten Sie, bis "
                                 "es fertig ist, oder halten Sie es an."))
                           : wxGetTranslation(wxString::FromUTF8(
                                 "Platewright kann nicht beendet werden, solange ein 3D-Export läuft. Warten Sie, "
                                 "bis er fertig ist, oder brechen Sie ihn ab."));
            wxMessageBox(reason, wxGetTranslation("Achtung"), wxOK | wxICON_INFORMATION, this);
        }
        refuse();
        return;
    }
    // Every question comes before anything closes: "Abbrechen" in any of
    // them (or a save that fails) stops the whole close with every page and
    // the script manager as they were, those answered "Nein" still modified.
    ApplyViewMode();
    const std::vector<hvnCanvasPlatte*> canvases = documents_->Canvases();
    for (hvnCanvasPlatte* canvas : canvases) {
        if (!canvas->AskSaveKeepingMark(hvnCanvasPlatte::ClosingFile)) {
            UpdateCommandStates();
            refuse();
            return;
        }
    }
    auto* manager = dynamic_cast<ScriptingFrame*>(wxWindow::FindWindowById(WinId::ScriptManager));
    if (manager != nullptr && !manager->AskSaveKeepingMark()) {
        refuse();
        return;
    }
    // Every answer given: the close goes ahead.
    if (manager != nullptr)
        manager->MarkUnmodified();
    for (hvnCanvasPlatte* canvas : canvases) {
        canvas->GetPanel()->ClearModified(false);
        ClosePage(canvas);
    }
    UpdateCommandStates();
    if (documents_->PageCount() > 0) {
        refuse();
        return;
    }
    SaveWindowState(this, "Main", &aui_);
    SaveRememberedFolders();
    if (SettingsStore != nullptr)
        SaveProgramOptions(*SettingsStore, pages_->NewPanelPresets());
    event.Skip();
}
