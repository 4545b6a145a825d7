// Closing the main window.
#include "MainWin/MainWin.h"

#include "View3D/StepExports.h"

#include "Scripting/ScriptingFrame.h"
#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Options/OptionsElement.h"

#include "Other/GlobalSettings.h"
#include "Other/WindowState.h"
#include "Scripting/Engine/ScriptEngine.h"

#include <wx/aui/auibook.h>

void MainFrame::OnClose(wxCloseEvent& event)
{
    const auto refuse = [&event] {
        if (event.CanVeto())
            event.Veto();
    };
    // A running script resumes on the windows and documents it started
    // with: nothing may close under it.
    if (Scripting::IsScriptRunning()) {
        refuse();
        return;
    }
    // "Abbrechen" in any page's question stops the whole close, with every
    // page still open.
    CloseEveryDocumentOrNone();
    const std::size_t pagesLeft = notebook_->GetPageCount();
    auto* manager = dynamic_cast<ScriptingFrame*>(wxWindow::FindWindowById(WinId::ScriptManager));
    if ((manager != nullptr && !manager->AskSaveChanges()) || !OpenExportDialogs.empty() || pagesLeft > 0) {
        refuse();
        return;
    }
    SaveWindowState(this, "Main", &aui_);
    SaveRememberedFolders();
    if (SettingsStore != nullptr)
        SaveProgramOptions(*SettingsStore, presets_);
    event.Skip();
}
