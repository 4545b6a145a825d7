#include "UI/ConfigurationFailureBox.h"

#include <cstdlib>

#include <wx/app.h>
#include <wx/msgdlg.h>

void ShowConfigurationFailureAndExit(const wxString& text)
{
    wxMessageBox(text, "Error", wxOK | wxICON_ERROR, nullptr);
    // wxApp::Exit leaves a running main loop and ends the process with -1
    // before there is one.
    if (wxAppConsole* app = wxAppConsole::GetInstance())
        app->Exit();
    else
        std::exit(-1);
}
