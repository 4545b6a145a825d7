// Closing the main window.
#include "MainWin/MainWin.h"

#include "MainWin/DocumentPages.h"
#include "MainWin/QuitQuestions.h"

#include "dlgOther/Options/OptionsElement.h"

#include "Other/GlobalSettings.h"
#include "Other/WindowState.h"

// Settles the open pages first, so a refused close saves nothing; after saving, Skip lets the
// default handling destroy the window.
void MainFrame::OnClose(wxCloseEvent& event)
{
    if (!ClosePagesForQuitting(*this, *documents_, event.CanVeto())) {
        // wxWidgets asserts if Veto is called on a close that cannot be vetoed.
        if (event.CanVeto())
            event.Veto();
        return;
    }
    SaveWindowState(settingsStore_, this, "Main", &aui_);
    SaveRememberedFolders();
    if (settingsStore_ != nullptr)
        SaveProgramOptions(settings_, *settingsStore_, pages_->NewPanelPresets());
    event.Skip();
}
