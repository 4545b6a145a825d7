/*
 * Passes requests from outside the window on to the main frame, and does without it when there is
 * none.
 */
#include "MainWin/MainFrameInterface.h"

#include "MainWin/MainWin.h"

#include <wx/app.h>
#include <wx/log.h>
#include <wx/weakref.h>

void hvnMainFrameInterface::ProcessCmdLine(const wxString& argument)
{
    wxLogTrace(CommandLineTraceMask, "\"%s\"", argument);
    if (!frame_)
        return;
    const wxSize client = frame_->GetClientSize();
    // A minimised window has no usable client area, so it is restored before the document opens.
    // Yield handles the pending events of the restoring first; its true argument keeps a nested
    // call from asserting.
    if (frame_->IsIconized() || client.GetWidth() == 0 || client.GetHeight() == 0) {
        frame_->Iconize(false);
        frame_->Restore();
        if (wxTheApp != nullptr)
            wxTheApp->Yield(true);
    }
    frame_->CmdOpenFile(wxString(argument));
}

bool hvnMainFrameInterface::IsFileChanged(const wxString& path)
{
    return frame_ && frame_->IsOpenFileModified(path);
}

hvnScreenRect hvnMainFrameInterface::GetScreenCoords(const wxString&)
{
    return hvnScreenRect{0, 0, 0, 0};
}
