#include "MainWin/QuitQuestions.h"

#include "MainWin/DocumentNotebook.h"
#include "MainWin/MainWin.h"
#include "Scripting/DesignerScriptSession.h"
#include "Scripting/ScriptHost.h"

#include "Canvas/CanvasPlatte.h"
#include "View3D/ExportDialogList.h"

#include "Scripting/ScriptingFrame.h"
#include "dlgOther/Common/CommandIds.h"

#include "Panel/Platte.h"
#include "Scripting/Engine/ScriptEngine.h"

#include <vector>

#include <wx/msgdlg.h>

bool ClosePagesForQuitting(MainFrame& frame, DocumentNotebook& documents, bool canVeto)
{
    // A running script resumes on the windows and documents it started
    // with, and a running export writes the panel it was given: nothing may
    // close under either, and no question is asked before the refusal, which
    // says why the program stays open.
    const bool scriptRuns = frame.GetScriptSession() != nullptr && frame.GetScriptSession()->IsScriptRunning();
    if (scriptRuns || !frame.ExportDialogs().Empty()) {
        if (canVeto) {
            const wxString reason =
                scriptRuns ? wxGetTranslation(wxString::FromUTF8(
                                 "Platewright kann nicht beendet werden, solange ein Skript läuft. Warten Sie, bis "
                                 "es fertig ist, oder halten Sie es an."))
                           : wxGetTranslation(wxString::FromUTF8(
                                 "Platewright kann nicht beendet werden, solange ein 3D-Export läuft. Warten Sie, "
                                 "bis er fertig ist, oder brechen Sie ihn ab."));
            wxMessageBox(reason, wxGetTranslation("Achtung"), wxOK | wxICON_INFORMATION, &frame);
        }
        return false;
    }
    // Every question comes before anything closes.
    frame.ApplyViewMode();
    const std::vector<hvnCanvasPlatte*> canvases = documents.Canvases();
    for (hvnCanvasPlatte* canvas : canvases) {
        if (!canvas->AskSaveKeepingMark(hvnCanvasPlatte::ClosingFile)) {
            frame.UpdateCommandStates();
            return false;
        }
    }
    auto* manager = dynamic_cast<ScriptingFrame*>(wxWindow::FindWindowById(WinId::ScriptManager));
    if (manager != nullptr && !manager->AskSaveKeepingMark())
        return false;
    // Every answer given: the close goes ahead.
    if (manager != nullptr)
        manager->MarkUnmodified();
    for (hvnCanvasPlatte* canvas : canvases) {
        canvas->GetPanel()->ClearModified(false);
        documents.ClosePage(canvas);
    }
    frame.UpdateCommandStates();
    return documents.PageCount() == 0;
}
