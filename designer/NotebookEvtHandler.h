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
    // window's, and the command states are refreshed.
    void OnPageChanged(wxAuiNotebookEvent& event);
    // A page was closed: the command states are refreshed; once the last
    // page is gone, the title names no document and the panes are emptied.
    void OnPageClosed(wxAuiNotebookEvent& event);

private:
    MainFrame* frame_;
    wxAuiNotebook* notebook_;
};
