#include "MainWin/MainFrameInterface.h"

#include "MainWin/MainWin.h"

#include <wx/app.h>
#include <wx/log.h>

void hvnMainFrameInterface::ProcessCmdLine(const wxString& argument)
{
    wxLogTrace(CommandLineTraceMask, "\"%s\"", argument);
    if (TheMainFrame == nullptr)
        return;
    const wxSize client = TheMainFrame->GetClientSize();
    if (TheMainFrame->IsIconized() || client.GetWidth() == 0 || client.GetHeight() == 0) {
        TheMainFrame->Iconize(false);
        TheMainFrame->Restore();
        if (wxTheApp != nullptr)
            wxTheApp->Yield(true);
    }
    TheMainFrame->CmdOpenFile(wxString(argument));
}

bool hvnMainFrameInterface::IsFileChanged(const wxString& path)
{
    return TheMainFrame != nullptr && TheMainFrame->IsOpenFileModified(path);
}

hvnScreenRect hvnMainFrameInterface::GetScreenCoords(const wxString&)
{
    return hvnScreenRect{0, 0, 0, 0};
}
