// The handler pushed onto the main window's document notebook: it hears the
// notebook's page notifications and keeps the main window in step with the
// selected page.
#pragma once

#include <wx/event.h>

class MainFrame;
class wxAuiNotebook;
class wxAuiNotebookEvent;

class NotebookEvtHandler : public wxEvtHandler {
public:
    NotebookEvtHandler(MainFrame* frame, wxAuiNotebook* notebook);

    // The selection changed: the selected page's canvas becomes the main
    // window's, asks for the keyboard focus (queued), and the command
    // states, the panes and the title follow it.
    void OnPageChanged(wxAuiNotebookEvent& event);
    // A tab's close button: the page's canvas asks to save its changes and
    // the close is vetoed when the user cancels.
    void OnPageClose(wxAuiNotebookEvent& event);
    // A page was closed: the command states are refreshed; once the last
    // page is gone, the title names no document and the panes are emptied.
    void OnPageClosed(wxAuiNotebookEvent& event);

private:
    MainFrame* frame_;
    wxAuiNotebook* notebook_;

    wxDECLARE_EVENT_TABLE();
};
