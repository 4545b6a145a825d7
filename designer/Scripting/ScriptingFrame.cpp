#include "Scripting/ScriptingFrame.h"

#include "dlgOther/ResourceBitmaps.h"

ScriptingFrame::ScriptingFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                               const wxSize& size, long style)
    : wxFrame(parent, id, title, pos, size, style)
{
    SetIcon(GetAppIcon("Platewright"));
}

bool ScriptingFrame::AskSaveChanges()
{
    return true;
}
