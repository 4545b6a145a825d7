// Closing the main window and its document pages.
#include "MainWin.h"

#include "CanvasPlatte.h"
#include "NotebookEvtHandler.h"
#include "StepExports.h"

#include "Scripting/ScriptingFrame.h"
#include "dlgOther/CommandIds.h"
#include "dlgOther/OptionsElement.h"

#include "Other/GlobalSettings.h"
#include "Other/WindowState.h"
#include "Scripting/ScriptEngine.h"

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
    CloseAllDocuments(nullptr);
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

bool MainFrame::CloseAllDocuments(hvnCanvasPlatte* keep)
{
    bool allClosed = true;
    const std::size_t count = notebook_->GetPageCount();
    std::size_t index = 0;
    for (std::size_t walked = 0; walked < count && index < notebook_->GetPageCount(); ++walked) {
        auto* canvas = dynamic_cast<hvnCanvasPlatte*>(notebook_->GetPage(index));
        if (canvas == nullptr || canvas == keep) {
            ++index;
            continue;
        }
        if (canvas->AskSaveChanges(hvnCanvasPlatte::ClosingFile)) {
            ClosePage(canvas);
        } else {
            allClosed = false;
            ++index;
        }
    }
    UpdateCommandStates();
    return allClosed;
}

void MainFrame::ClosePage(wxWindow* page)
{
    const int index = notebook_->GetPageIndex(page);
    if (index == wxNOT_FOUND)
        return;
    if (selectedCanvas_ == page)
        selectedCanvas_ = nullptr;
    notebook_->DeletePage(static_cast<std::size_t>(index));
    wxAuiNotebookEvent closed(wxEVT_AUINOTEBOOK_PAGE_CLOSED, 0);
    notebookHandler_->OnPageClosed(closed);
}
